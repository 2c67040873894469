#pragma once
// The index enumerations of the match rule tables: the slots of the five float-array rule tables,
// the positions of the integer game rules, the rows of the other-team calculation rates and the
// fixed field positions.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

// General match rule and ball-physics constants (SIRuleDefineTBL), 124 slots.
#define ENUM_TYPE SI_RULE_DEFINE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/SI_RULE_DEFINE.def"
#include "engine/enum/EnumDefine.inc"

// Pitcher rule constants (SIPitcherRuleTBL), 49 slots.
#define ENUM_TYPE SIPITCHER_RULE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/SIPITCHER_RULE.def"
#include "engine/enum/EnumDefine.inc"

// Batter rule constants (SIBatterRuleTBL), 24 slots; slots 20 to 23 carry the prefix eBT_.
#define ENUM_TYPE BATTER_RULE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/BATTER_RULE.def"
#include "engine/enum/EnumDefine.inc"

// Defence rule constants (SIDefenseRuleTBL), 21 slots.
#define ENUM_TYPE DEFENSE_RULE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/DEFENSE_RULE.def"
#include "engine/enum/EnumDefine.inc"

// Presentation and input adjustments (SIAdjustRuleTBL), 19 slots.
#define ENUM_TYPE ADJUST_RULE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/ADJUST_RULE.def"
#include "engine/enum/EnumDefine.inc"

// Integer game rules (SIGameRuleTBL), by position in the file.
#define ENUM_TYPE SI_GAME_RULE_DEFINE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/SI_GAME_RULE_DEFINE.def"
#include "engine/enum/EnumDefine.inc"

// Rows of the other-team calculated-match rates (SIOtherTeamGameCalcTBL).
#define ENUM_TYPE SI_OTHER_MATCH_CALC_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/SI_OTHER_MATCH_CALC_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The fixed field positions (SIOBJPositionTBL), home plate at the origin.
#define ENUM_TYPE OBJECT_POSITION
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/OBJECT_POSITION.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark

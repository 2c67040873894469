#pragma once
// The player enumerations that the player and card tables store: positions, pitcher roles, hands,
// card kinds, the position slots, the eight card stats, the growth entries and the pitch slots.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

// Defensive position of a player (-1 none, 0 designated hitter, 1 pitcher to 9 right field).
#define ENUM_TYPE DEF_POSITION
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/DEF_POSITION.def"
#include "engine/enum/EnumDefine.inc"

// Pitcher role: starting, relief, closing.
#define ENUM_TYPE PLAYER_SUB_POSITION
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/PLAYER_SUB_POSITION.def"
#include "engine/enum/EnumDefine.inc"

// Throwing and batting hand: the letter before T throws, the letter before H bats (B both).
#define ENUM_TYPE PLAYER_HAND
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/PLAYER_HAND.def"
#include "engine/enum/EnumDefine.inc"

// Pitching hand and arm slot; 3 to 5 are left-handed pitchers.
#define ENUM_TYPE PITCHER_HAND
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/PITCHER_HAND.def"
#include "engine/enum/EnumDefine.inc"

// Card kind, F grade (0) to S grade (6).
#define ENUM_TYPE PLAYERCARD_KIND
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/PLAYERCARD_KIND.def"
#include "engine/enum/EnumDefine.inc"

// The eleven position slots of a player's position values.
#define ENUM_TYPE PLAYER_POSITION
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/PLAYER_POSITION.def"
#include "engine/enum/EnumDefine.inc"

// The eight stats of a card.
#define ENUM_TYPE NMPLAYER_STAT
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/NMPLAYER_STAT.def"
#include "engine/enum/EnumDefine.inc"

// The fourteen growth entries of a growth type.
#define ENUM_TYPE NMPLAYER_ENCHANT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/NMPLAYER_ENCHANT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The eight pitch slots of a repertoire.
#define ENUM_TYPE PLAYER_PITCH_BALL
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/PLAYER_PITCH_BALL.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark

#pragma once
// What a team's last substitution changed (or that a pitcher change is due), and the kind of
// entrance the score board shows for it.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CHANGED_PLAYER_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/CHANGED_PLAYER_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE CHANGE_PLAYER_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/CHANGE_PLAYER_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The score board's kind of a substitution: E_PITCHER for a pitcher change, E_BATTER for a pinch
// hitter, E_RUNNER for a pinch runner, E_DEFENDER for any other change.
constexpr CHANGE_PLAYER_TYPE ScoreBoardChangeType(CHANGED_PLAYER_TYPE eChanged) {
    switch (eChanged) {
        case CHANGED_PLAYER_TYPE::eCPT_PITCHER2: return CHANGE_PLAYER_TYPE::E_PITCHER;
        case CHANGED_PLAYER_TYPE::eCPT_BATTER: return CHANGE_PLAYER_TYPE::E_BATTER;
        case CHANGED_PLAYER_TYPE::eCPT_RUNNER_1B:
        case CHANGED_PLAYER_TYPE::eCPT_RUNNER_2B:
        case CHANGED_PLAYER_TYPE::eCPT_RUNNER_3B: return CHANGE_PLAYER_TYPE::E_RUNNER;
        default: return CHANGE_PLAYER_TYPE::E_DEFENDER;
    }
}

}  // namespace ballpark

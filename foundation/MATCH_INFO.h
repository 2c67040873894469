#pragma once
// One match's settings and results, with two team entries (away 0, home 1).
// They hold the game mode, the match id, stadium and inning count, and the team entries' identity.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE GAME_MODE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/GAME_MODE.def"
#include "engine/enum/EnumDefine.inc"

// Who controls a side.
#define ENUM_TYPE CONTROL_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "foundation/CONTROL_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class MATCH_TEAM_INFO {
public:
    uint32_t m_GameIndex = 0;
    uint32_t m_TeamUID = 0;
    std::string m_TeamName;
    uint8_t m_ControlType = 0;

    uint8_t CONTROL_TYPE() const { return m_ControlType; }
};

class MATCH_INFO {
public:
    // Game mode none; the two team entries come with Initialize.
    MATCH_INFO() = default;
    virtual ~MATCH_INFO() = default;

    // Makes the two empty team entries, away 0 and home 1.
    void Initialize();
    // Copies every field, both team entries included.
    void Copy(const MATCH_INFO& matchInfo);

    MATCH_TEAM_INFO* AWAY_TEAM() const { return m_TeamInfo[0].get(); }
    MATCH_TEAM_INFO* HOME_TEAM() const { return m_TeamInfo[1].get(); }

    GAME_MODE m_eGameMode = GAME_MODE::eGM_NONE;
    int32_t m_ID = 0;
    int32_t m_Stadium_No = 10000;
    uint8_t m_PlayInningCount = 0;  // number of innings
    std::array<std::unique_ptr<MATCH_TEAM_INFO>, 2> m_TeamInfo;
};

}  // namespace ballpark

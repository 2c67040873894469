#pragma once
// MATCH_INFO: one match's settings and results, owned by the match and read by every mode, the
// engines, the in-game UI and the result screens, with its two team entries MATCH_TEAM_INFO (away 0,
// home 1), and the enumerations of these records.
//
// A new MATCH_INFO has game mode eGM_NONE, stadium 10000 and no team entries; Initialize makes the
// two entries.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"

namespace ballpark {

#define ENUM_TYPE GAME_MODE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/GAME_MODE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE MATCH_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/MATCH_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE EVENT_MATCH_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/EVENT_MATCH_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The play engine kind a lobby asks for.
#define ENUM_TYPE TBE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/TBE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// How the modes choose the stadium: by the match level's grade row, or by number.
#define ENUM_TYPE LOAD_STADIUM_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/LOAD_STADIUM_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// Who controls a side.
#define ENUM_TYPE CONTROL_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "foundation/CONTROL_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// How a match ended.
#define ENUM_TYPE PLAY_END_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/PLAY_END_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The game-end result of one side.
#define ENUM_TYPE GAME_END_RESULT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/GAME_END_RESULT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class MATCH_TEAM_INFO {
public:
    MATCH_TEAM_INFO() = default;

    // Sets the ten fields; the second form leaves the defence level as it is.
    void SetInfo(uint32_t gameIndex, uint32_t teamUID, uint32_t partsGroupID, uint8_t teamLogoNo, uint8_t pitcherRot,
                 uint8_t defenseLevel, const std::string& teamName, uint16_t countryCode, uint8_t leagueLv,
                 const std::string& facebookID);
    void SetInfo(uint32_t gameIndex, uint32_t teamUID, uint32_t partsGroupID, uint8_t teamLogoNo, uint8_t pitcherRot,
                 const std::string& teamName, uint16_t countryCode, uint8_t leagueLv, const std::string& facebookID);

    uint8_t CONTROL_TYPE() const { return m_ControlType; }
    void CONTROL_TYPE(uint8_t value) { m_ControlType = value; }

    uint32_t m_GameIndex = 0;     // the side's key (the account's team key for a user side)
    uint32_t m_TeamUID = 0;       // team uid (also gives the emblem)
    uint32_t m_PartsGroupID = 0;  // uniform parts group
    uint8_t m_TeamLogoNo = 0;
    uint8_t m_PitcherRot = 0;     // starting-pitcher rotation, 0 to 2
    std::string m_TeamName;
    uint16_t m_CountryCode = 0;
    uint8_t m_LeagueLv = 0;
    uint8_t m_Score = 0;
    std::array<uint8_t, 12> m_InningScore{};  // runs per inning
    uint8_t m_DefenseLevel = 0;
    uint8_t m_ControlType = 0;    // a CONTROL_TYPE value
    std::string m_FacebookID;
};

class MATCH_INFO {
public:
    MATCH_INFO() = default;
    virtual ~MATCH_INFO() = default;

    // Makes the two empty team entries, away 0 and home 1.
    void Initialize();
    // Drops both team entries.
    void Destory();
    // Copies every field, both team entries included.
    void Copy(const MATCH_INFO& matchInfo);

    MATCH_TEAM_INFO* AWAY_TEAM() const { return m_TeamInfo[0].get(); }
    MATCH_TEAM_INFO* HOME_TEAM() const { return m_TeamInfo[1].get(); }
    // The entry's parts group and team uid for a side (0 or 1); 0 for another value or a missing entry.
    uint32_t GetPartsGroupID(TEAM_TYPE eTeamType) const;
    uint32_t GetTeamUID(TEAM_TYPE eTeamType) const;
    // Away when the away side is user-controlled, else home (also when neither side is).
    TEAM_TYPE GetMyTeamType() const;
    // Each side's starting-pitcher rotation moves on: 0, 1, 2, 0, ... (a value above 2 becomes 0).
    void ReMatch();
    // Once the game has ended: 1 when the side of that key won, 0 when it lost, 2 on equal scores
    // (scores compare as unsigned bytes); -1 before the end and for a key of neither side.
    int32_t CalcTeamWin(uint32_t teamKey) const;

    PLAY_END_TYPE GAME_END_TYPE() const { return m_PlayEndType; }
    void GAME_END_TYPE(PLAY_END_TYPE value) { m_PlayEndType = value; }
    uint8_t GAME_END_RESULT() const { return m_btGameEndResult; }
    void GAME_END_RESULT(uint8_t value) { m_btGameEndResult = value; }

    uint32_t m_MatchUID = 0;
    GAME_MODE m_eGameMode = GAME_MODE::eGM_NONE;
    MATCH_TYPE m_MatchType = MATCH_TYPE::eMT_NONE;
    EVENT_MATCH_TYPE m_EventMatchType = EVENT_MATCH_TYPE::E_NONE;  // E_CHALLENGE: the event league's challenge
    TPMATCHPLAYER_TYPE m_eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_NONE;
    LOAD_STADIUM_TYPE m_eLoadStadiumType = LOAD_STADIUM_TYPE::eLST_MATCH_LEVEL;
    int32_t m_ID = 0;  // match id (the match uid)
    uint32_t m_MatchCount = 0;
    int32_t m_Stadium_No = 10000;
    bool m_LoadGame = false;  // true would load the day's saved line-up data; nothing sets it
    bool m_IsGameEnd = false;
    uint8_t m_MatchLv = 0;
    uint8_t m_PlayInningCount = 0;  // innings to play; 0 means nine
    std::array<std::unique_ptr<MATCH_TEAM_INFO>, 2> m_TeamInfo;
    PLAY_END_TYPE m_PlayEndType = PLAY_END_TYPE::E_PET_NONE;
    uint8_t m_btGameEndResult = 0;  // a GAME_END_RESULT_TYPE value

private:
    const MATCH_TEAM_INFO* Entry(TEAM_TYPE eTeamType) const;
};

}  // namespace ballpark

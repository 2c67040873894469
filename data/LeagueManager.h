#pragma once
// LeagueManager: the user's league state as the server reports it, reached as
// R27_GLOBAL::LEAGUE_MANAGER(): wins and losses per league grade (ten records, position = grade - 1),
// the season record of the user's team (eleven values by LEAGUE_TEAM_RECORD), the starting-pitcher
// turn, the time left in the season, and the event ("challenge") leagues: their schedules, the
// user's entry in each and the rewards still to collect.
//
// Positions and indices are checked: a record past the tenth, a grade outside 1 to 10 or a value
// index outside the eleven is refused with std::out_of_range and nothing is written.
#include <array>
#include <cstdint>
#include <vector>

#include "data/EVENT_LEAGUE_TYPE.h"
#include "data/LEAGUE_TEAM_RECORD.h"
#include "foundation/Engine.h"
#include "foundation/PitcherRotationOutlet.h"

namespace ballpark {

class STLEAGUE_RECORD {
public:
    std::uint32_t m_Win = 0;
    std::uint32_t m_Lose = 0;
    bool operator==(const STLEAGUE_RECORD&) const = default;
};

// The schedule of one event league.
class EVENT_LEAGUE_INFO {
public:
    EVENT_LEAGUE_TYPE m_LeagueType = EVENT_LEAGUE_TYPE::E_NONE;
    bool m_IsStartEvent = false;            // the league is running
    std::uint32_t m_StartDate_RemainSec = 0;  // seconds until it starts
    std::uint32_t m_EndDate_RemainSec = 0;    // seconds until it ends
    float m_StartTimer = 0;                 // unscaled time when the seconds were received

    // The challenge schedule of a login snapshot, received now: a value below 1 is a league that
    // starts in |seconds|, any other a running league that ends in that many seconds.
    static EVENT_LEAGUE_INFO FromSnapshotSeconds(std::int32_t seconds);
    // Seconds left of the current phase (the end while running, else the start); 0 once passed.
    float GetExpireTime() const;
};

// The user's entry in one challenge league; state 0 ready to join, 1 playing, 2 reward to collect,
// 3 finished.
class CHALLENGE_LEAGUE_DATA {
public:
    std::uint32_t m_LeagueID = 0;
    std::uint8_t m_LeagueType = 0;
    std::uint8_t m_ClearLevel = 0;
    std::uint8_t m_LeagueState = 0;
    std::uint8_t m_LoseCount = 0;
};

// A finished event league whose reward is not collected yet.
class LAST_EVENT_LEAGUE_REWARD_INFO {
public:
    std::uint8_t m_LeagueType = 0;
    std::uint32_t m_LeagueID = 0;
    std::uint8_t m_ClearLevel = 0;
};

// The user's challenge entry and challenge reward records. They are declared with the league records
// and no operation of the client fills them.
class MY_CHALLENGE_INFO {
public:
    std::uint32_t m_UID = 0;
    std::uint8_t m_Result = 0;
    std::uint32_t m_MissionID = 0;
};

class MY_CHALLENGE_REWARD {
public:
    std::uint16_t m_LevelID = 0;
    std::uint8_t m_LevelReward = 0;
    std::uint8_t m_PerfectReward = 0;
    std::array<std::uint8_t, 4> m_btPlayNationOrder{};
};

class LeagueManager : public PitcherRotationOutlet {
public:
    static constexpr int kLeagueGrades = 10;
    static constexpr int kTeamRecordValues = static_cast<int>(LEAGUE_TEAM_RECORD::E_MAX);

    LeagueManager() = default;
    virtual ~LeagueManager() = default;

    // Creates the empty lists and the eleven-value team record.
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }

    // What a login snapshot empties before it fills the manager again: the league records, the
    // event schedules, the challenge entries and the waiting rewards.
    void BeginLoginSnapshot();

    void ClearLeagueRecord() { m_LeagueRecord.clear(); }
    // Appends the record of the next grade; an eleventh is refused.
    void AddLeagueRecord(const STLEAGUE_RECORD& record);
    // The record of a grade by position (grade - 1).
    const STLEAGUE_RECORD& GetLeagueRecord(std::int32_t position) const;
    std::int32_t GetLeagueRecordCount() const { return static_cast<std::int32_t>(m_LeagueRecord.size()); }
    void AddLeagueTeamRecord(std::int32_t index, std::int32_t value);
    std::int32_t GetLeagueTeamRecord(LEAGUE_TEAM_RECORD type) const;
    std::int32_t GetLeagueTeamWinningRate() const;

    void ClearChallengeLeagueList() { m_ChallengeLeagueList.clear(); }
    const CHALLENGE_LEAGUE_DATA* GetChallengeLeagueData(std::uint32_t leagueID) const;
    void AddChallengeLeagueData(const CHALLENGE_LEAGUE_DATA& data);
    bool SetChallengeLeagueState(const CHALLENGE_LEAGUE_DATA& data);
    const std::vector<CHALLENGE_LEAGUE_DATA>& ChallengeLeagueList() const { return m_ChallengeLeagueList; }

    void ClearEventLeagueList() { m_EventLeagueList.clear(); }
    void AddEventLeagueInfo(const EVENT_LEAGUE_INFO& info) { m_EventLeagueList.push_back(info); }
    const std::vector<EVENT_LEAGUE_INFO>& GetEventLeagueList() const { return m_EventLeagueList; }
    std::int32_t GetEventLeagueCount() const { return static_cast<std::int32_t>(m_EventLeagueList.size()); }
    const EVENT_LEAGUE_INFO* GetEventLeagueInfo(EVENT_LEAGUE_TYPE type) const;
    bool IsProgressEventLeague() const;
    float GetEventLeagueExpireTime(EVENT_LEAGUE_TYPE type) const;
    bool CheckEventLeagueState(EVENT_LEAGUE_TYPE type) const;

    void AddEventLeagueInfo(const LAST_EVENT_LEAGUE_REWARD_INFO& info) { m_EventLeagueRewardList.push_back(info); }
    const LAST_EVENT_LEAGUE_REWARD_INFO* GetEventLeagueRewardInfo() const;
    void DeleteEventLeagueRewardInfo(std::uint32_t leagueID);
    void ClearEventLeagueRewardList() { m_EventLeagueRewardList.clear(); }
    const std::vector<LAST_EVENT_LEAGUE_REWARD_INFO>& EventLeagueRewardList() const { return m_EventLeagueRewardList; }

    // The index of the current starting pitcher in the rotation (0-2).
    uint8_t PITCHER_ROT() const override { return m_PitcherRot; }
    void PITCHER_ROT(uint8_t value) { m_PitcherRot = value; }
    std::uint32_t SEASON_END_REMAIN_TIME() const { return m_SeasonEndRemainSec; }
    void SEASON_END_REMAIN_TIME(std::uint32_t value) { m_SeasonEndRemainSec = value; }
    float SEASON_END_START_TIME() const { return m_SeasonEndStartTime; }
    void SEASON_END_START_TIME(float value) { m_SeasonEndStartTime = value; }
    EVENT_LEAGUE_TYPE SELECTED_EVENT_LEAGUE_TYPE() const { return m_SelectedEventType; }
    void SELECTED_EVENT_LEAGUE_TYPE(EVENT_LEAGUE_TYPE value) { m_SelectedEventType = value; }
    std::uint8_t SELECTED_EVENT_LEAGUE_ID() const { return m_SelectedEventLeagueID; }
    void SELECTED_EVENT_LEAGUE_ID(std::uint8_t value) { m_SelectedEventLeagueID = value; }
    std::uint8_t CURRENT_EVENT_LEAGUE_ID() const { return m_CurrentEventLeagueID; }
    void CURRENT_EVENT_LEAGUE_ID(std::uint8_t value) { m_CurrentEventLeagueID = value; }
    std::uint8_t REWARD_EVENT_LEAGUE_ID() const { return m_RewardEventLeagueID; }
    void REWARD_EVENT_LEAGUE_ID(std::uint8_t value) { m_RewardEventLeagueID = value; }

private:
    bool m_bInitialized = false;
    std::vector<STLEAGUE_RECORD> m_LeagueRecord;
    std::array<std::int32_t, kTeamRecordValues> m_LeagueTeamRecord{};
    uint8_t m_PitcherRot = 0;
    std::uint32_t m_SeasonEndRemainSec = 0;
    float m_SeasonEndStartTime = 0;
    std::vector<EVENT_LEAGUE_INFO> m_EventLeagueList;
    std::vector<CHALLENGE_LEAGUE_DATA> m_ChallengeLeagueList;
    std::vector<LAST_EVENT_LEAGUE_REWARD_INFO> m_EventLeagueRewardList;
    std::uint8_t m_SelectedEventLeagueID = 0;
    std::uint8_t m_CurrentEventLeagueID = 0;
    std::uint8_t m_RewardEventLeagueID = 0;
    EVENT_LEAGUE_TYPE m_SelectedEventType = EVENT_LEAGUE_TYPE::E_NONE;
};

}  // namespace ballpark

/*
 * Holds the league state delivered by a login snapshot and answers queries on it: season records,
 * the team's record values, challenge leagues, event countdowns and waiting rewards. A snapshot
 * starts with BeginLoginSnapshot, which empties the lists before the Add methods fill them again.
 * Countdowns are not ticked; each is worked out on request from the seconds received and the time
 * that has passed since. Lookups by ID or type return pointers into the lists, or null when
 * nothing matches, so such a pointer must not be kept across a change to its list.
 */
#include "data/LeagueManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/LobbyUIOutlet.h"
#include "engine/time/Time.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/TINFO.h"

namespace ballpark {

// The sign of the input selects the phase. 300 means the event is running and ends in 300 seconds;
// -90 means it starts in 90 seconds; 0 counts as not started, with nothing left to wait.
EVENT_LEAGUE_INFO EVENT_LEAGUE_INFO::FromSnapshotSeconds(std::int32_t seconds) {
    EVENT_LEAGUE_INFO info;
    info.m_LeagueType = EVENT_LEAGUE_TYPE::E_CHALLENGE;
    info.m_StartTimer = engine::Time::unscaledTime();
    if (seconds < 1) {
        info.m_IsStartEvent = false;
        // Widening before the negation matters for the lowest 32-bit value: -2147483648 has no
        // positive counterpart in int32_t, but 2147483648 fits the unsigned field.
        info.m_StartDate_RemainSec = static_cast<std::uint32_t>(-static_cast<std::int64_t>(seconds));
    } else {
        info.m_IsStartEvent = true;
        info.m_EndDate_RemainSec = static_cast<std::uint32_t>(seconds);
    }
    return info;
}

// Subtracts the time since the snapshot from the length of the current phase and stops at zero.
// 300 seconds received 40 seconds ago give 260. Reaching zero does not change m_IsStartEvent, so a
// waiting event does not turn into a running one here.
float EVENT_LEAGUE_INFO::GetExpireTime() const {
    const auto phase = static_cast<float>(m_IsStartEvent ? m_EndDate_RemainSec : m_StartDate_RemainSec);
    const float left = phase - (engine::Time::unscaledTime() - m_StartTimer);
    return left > 0 ? left : 0;
}

// The team record is zeroed here and not in BeginLoginSnapshot, so on a later snapshot its values
// stay until AddLeagueTeamRecord overwrites them by index.
void LeagueManager::Initialize() {
    BeginLoginSnapshot();
    m_LeagueTeamRecord.fill(0);
    m_bInitialized = true;
}

void LeagueManager::BeginLoginSnapshot() {
    ClearLeagueRecord();
    ClearEventLeagueList();
    ClearChallengeLeagueList();
    // A second snapshot of the run sends every waiting reward again.
    ClearEventLeagueRewardList();
}

// Records are appended, so their position is the order of arrival. The list must be cleared before
// a new set is added, or the limit of kLeagueGrades is reached and this throws.
void LeagueManager::AddLeagueRecord(const STLEAGUE_RECORD& record) {
    if (m_LeagueRecord.size() >= static_cast<std::size_t>(kLeagueGrades))
        throw std::out_of_range("LeagueManager: a league record past grade " + std::to_string(kLeagueGrades));
    m_LeagueRecord.push_back(record);
}

const STLEAGUE_RECORD& LeagueManager::GetLeagueRecord(std::int32_t position) const {
    if (position < 0 || position >= GetLeagueRecordCount())
        throw std::out_of_range("LeagueManager: no league record at position " + std::to_string(position) + " of " +
                                std::to_string(GetLeagueRecordCount()));
    return m_LeagueRecord[static_cast<std::size_t>(position)];
}

void LeagueManager::AddLeagueTeamRecord(std::int32_t index, std::int32_t value) {
    if (index < 0 || index >= kTeamRecordValues)
        throw std::out_of_range("LeagueManager: team record index " + std::to_string(index) + " outside 0 to " +
                                std::to_string(kTeamRecordValues - 1));
    m_LeagueTeamRecord[static_cast<std::size_t>(index)] = value;
}

std::int32_t LeagueManager::GetLeagueTeamRecord(LEAGUE_TEAM_RECORD type) const {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= kTeamRecordValues)
        throw std::out_of_range("LeagueManager: team record index " + std::to_string(index) + " outside 0 to " +
                                std::to_string(kTeamRecordValues - 1));
    return m_LeagueTeamRecord[static_cast<std::size_t>(index)];
}

std::int32_t LeagueManager::GetLeagueTeamWinningRate() const {
    const std::int32_t games = GetLeagueTeamRecord(LEAGUE_TEAM_RECORD::E_GAMES);
    const std::int32_t win = GetLeagueTeamRecord(LEAGUE_TEAM_RECORD::E_WIN);
    const std::int32_t lose = GetLeagueTeamRecord(LEAGUE_TEAM_RECORD::E_LOSE);
    // The second condition guards the division: games may be counted while wins and losses are
    // both zero.
    if (games == 0 || win + lose == 0) return 0;
    const float rate = static_cast<float>(win) / static_cast<float>(win + lose) * 100.0f;
    // The cast drops the fraction: 2 wins and 1 loss give 66.67, returned as 66. Games that were
    // neither won nor lost do not enter the rate.
    return static_cast<std::int32_t>(rate);
}

// ---------------------------------------------------------------- challenge leagues

const CHALLENGE_LEAGUE_DATA* LeagueManager::GetChallengeLeagueData(std::uint32_t leagueID) const {
    for (const CHALLENGE_LEAGUE_DATA& data : m_ChallengeLeagueList)
        if (data.m_LeagueID == leagueID) return &data;
    return nullptr;
}

// Updates a league already held, or appends it when its ID is new. For a held league just the lose
// count and the state are taken over; its other fields keep their first values.
void LeagueManager::AddChallengeLeagueData(const CHALLENGE_LEAGUE_DATA& data) {
    bool held = false;
    for (CHALLENGE_LEAGUE_DATA& entry : m_ChallengeLeagueList) {
        if (entry.m_LeagueID != data.m_LeagueID) continue;
        entry.m_LoseCount = data.m_LoseCount;
        entry.m_LeagueState = data.m_LeagueState;
        held = true;
    }
    if (!held) m_ChallengeLeagueList.push_back(data);
    // State 1 makes this league both the selected and the current one. Other states leave the two
    // IDs untouched, so with several leagues in state 1 the last one added wins.
    if (data.m_LeagueState == 1) {
        m_SelectedEventLeagueID = static_cast<std::uint8_t>(data.m_LeagueID);
        m_CurrentEventLeagueID = static_cast<std::uint8_t>(data.m_LeagueID);
    }
}

// Serves two cases. While a reward ID is set, the call finishes that reward and ignores the data
// passed in; otherwise it copies the new state to the league with the same ID. False means that no
// such league is held.
bool LeagueManager::SetChallengeLeagueState(const CHALLENGE_LEAGUE_DATA& data) {
    if (m_RewardEventLeagueID != 0) {
        DeleteEventLeagueRewardInfo(m_RewardEventLeagueID);
        // Read after the deletion, so the front entry is the next reward waiting. With rewards 3
        // and 5 queued and 3 pending, 3 is removed, 5 becomes pending and the lobby is asked for
        // another popup.
        if (const LAST_EVENT_LEAGUE_REWARD_INFO* next = GetEventLeagueRewardInfo()) {
            m_RewardEventLeagueID = static_cast<std::uint8_t>(next->m_LeagueID);
            if (LobbyUIOutlet* lobby = TINFO::LOBBY_UI_OUTLET())
                lobby->PushUIEvent(UI_EVENT::eUE_EVENT_START_POPUP_OPEN, 0);
        } else {
            // Zero marks that no reward is pending, which lets the next call reach the state
            // update below.
            m_RewardEventLeagueID = 0;
        }
        return true;
    }
    for (CHALLENGE_LEAGUE_DATA& entry : m_ChallengeLeagueList) {
        if (entry.m_LeagueID != data.m_LeagueID) continue;
        entry.m_LeagueState = data.m_LeagueState;
        return true;
    }
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "ChallengeLeagueData not found leagueId = " + std::to_string(data.m_LeagueID));
    return false;
}

// ---------------------------------------------------------------- event schedules and rewards

const EVENT_LEAGUE_INFO* LeagueManager::GetEventLeagueInfo(EVENT_LEAGUE_TYPE type) const {
    for (const EVENT_LEAGUE_INFO& info : m_EventLeagueList)
        if (info.m_LeagueType == type) return &info;
    return nullptr;
}

bool LeagueManager::IsProgressEventLeague() const {
    return std::any_of(m_EventLeagueList.begin(), m_EventLeagueList.end(),
                       [](const EVENT_LEAGUE_INFO& info) { return info.m_IsStartEvent; });
}

// Returns 0 both for an event that has run out and for a type with no entry; CheckEventLeagueState
// tells the two apart.
float LeagueManager::GetEventLeagueExpireTime(EVENT_LEAGUE_TYPE type) const {
    const EVENT_LEAGUE_INFO* info = GetEventLeagueInfo(type);
    return info ? info->GetExpireTime() : 0;
}

// True once the current phase has run out, whether that was the wait for the start or the event
// itself. A type with no entry gives false.
bool LeagueManager::CheckEventLeagueState(EVENT_LEAGUE_TYPE type) const {
    const EVENT_LEAGUE_INFO* info = GetEventLeagueInfo(type);
    return info && info->GetExpireTime() <= 0;
}

const LAST_EVENT_LEAGUE_REWARD_INFO* LeagueManager::GetEventLeagueRewardInfo() const {
    return m_EventLeagueRewardList.empty() ? nullptr : &m_EventLeagueRewardList.front();
}

// Removes the first entry with this ID and keeps the order of the rest; an unknown ID changes
// nothing.
void LeagueManager::DeleteEventLeagueRewardInfo(std::uint32_t leagueID) {
    auto it = std::find_if(m_EventLeagueRewardList.begin(), m_EventLeagueRewardList.end(),
                           [&](const LAST_EVENT_LEAGUE_REWARD_INFO& info) { return info.m_LeagueID == leagueID; });
    if (it != m_EventLeagueRewardList.end()) m_EventLeagueRewardList.erase(it);
}

}  // namespace ballpark

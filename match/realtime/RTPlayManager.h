#pragma once
// RTPlayManager (TINFO::RTPLAY(), made after patching): the online match manager. Held here: the
// opponent's team base info of the current online match, and this plate appearance's record and
// achievement lists, which the turn record fills and the turn result sends. Matchmaking, the action
// lists and the turn snapshots belong to the real-time match work.
#include <cstdint>
#include <vector>

#include "foundation/Engine.h"
#include "match/realtime/SD_USER_TEAM_BASE_INFO.h"

namespace ballpark {

class PlayerCard;

// A record entry of the current plate appearance.
struct RTPlayTurnRecord {
    uint32_t m_TeamIndex = 0;  // the card's team key
    uint32_t m_CardUID = 0;
    uint8_t m_CardType = 0;
    uint8_t m_Type = 0;  // the record kind
    uint8_t m_AddCount = 0;
    bool operator==(const RTPlayTurnRecord&) const = default;
};

// An achievement entry: it counts for the team.
struct RTPlayTurnAchievement {
    uint32_t m_TeamIndex = 0;
    uint8_t m_Type = 0;
    uint8_t m_AddCount = 0;
    bool operator==(const RTPlayTurnAchievement&) const = default;
};

class RTPlayManager {
public:
    RTPlayManager() = default;
    virtual ~RTPlayManager() = default;

    // The opponent's team base info of the current online match as received from the server.
    SD_USER_TEAM_BASE_INFO& VsTeamGetTeamBaseInfo() { return m_VsTeamBaseInfo; }
    const SD_USER_TEAM_BASE_INFO& VsTeamGetTeamBaseInfo() const { return m_VsTeamBaseInfo; }
    // Clears the opponent's data in place.
    void ClearVSTeamInfo() { m_VsTeamBaseInfo = SD_USER_TEAM_BASE_INFO(); }

    // Appends the card's team key, unique id and card type with the kind and the count.
    void AddRecord(const PlayerCard& card, uint8_t kind, int32_t count);
    // Appends the card's team key with the kind and the count.
    void AddAchievement(const PlayerCard& card, uint8_t kind, int32_t count);
    const std::vector<RTPlayTurnRecord>& RECORD_LIST() const { return m_RecordList; }
    const std::vector<RTPlayTurnAchievement>& ACHIEVEMENT_LIST() const { return m_AchievementList; }
    // Both lists emptied, as at a turn's start.
    void ClearTurnRecord() {
        m_RecordList.clear();
        m_AchievementList.clear();
    }

private:
    SD_USER_TEAM_BASE_INFO m_VsTeamBaseInfo;
    std::vector<RTPlayTurnRecord> m_RecordList;
    std::vector<RTPlayTurnAchievement> m_AchievementList;
};

}  // namespace ballpark

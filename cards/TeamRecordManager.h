#pragma once
// The team record store: league standings per team id (games, wins, draws, losses, streak, rank
// points) with winning rates, games behind, a consistency check, the streak rule and a rank order.
// Reached as R27_GLOBAL::TEAM_RECORD_MANAGER(). Records enumerate in the order they were stored.
//
// Also the small rows other subsystems use for scores and rankings: TeamScore (a line score),
// TEAM_RANK_DATA, COUNTRY_RANK_DATA, COMMON_RANK_DATA, HONOR_RANK_DATA, HonorRecordData and
// HRDerbyRecordData. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/PlayerRecordManager.h"
#include "engine/collections/OrderedMap.h"
#include "engine/enum/Enum.h"
#include "engine/io/Binary.h"
#include "foundation/Engine.h"
#include "tables/HONOR_RANK_DATA.h"

namespace ballpark {

#define ENUM_TYPE TEAM_RECORD_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/TEAM_RECORD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The same positions as TEAM_RECORD_TYPE, as the ranking rows name them.
#define ENUM_TYPE E_TEAM_RECORD_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/E_TEAM_RECORD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE E_COUNTRY_RECORD_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/E_COUNTRY_RECORD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The cells of a line score: runs of innings 1-12, then runners, hits, errors, walks.
#define ENUM_TYPE SCORE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/SCORE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// One team's standing. Counter types outside 0-5 throw std::out_of_range.
class TeamRecordData {
public:
    static constexpr int kRecordCount = 6;

    TeamRecordData() = default;
    virtual ~TeamRecordData() = default;

    uint32_t USER_INDEX() const { return m_UserIndex; }
    void USER_INDEX(uint32_t value) { m_UserIndex = value; }
    uint32_t TEAM_ID() const { return m_TeamID; }
    void TEAM_ID(uint32_t value) { m_TeamID = value; }
    const std::string& TEAM_NAME() const { return m_TeamName; }
    void TEAM_NAME(const std::string& value) { m_TeamName = value; }
    uint8_t CUR_RANK() const { return m_Rank; }
    void CUR_RANK(uint8_t value) { m_Rank = value; }

    void AddRecord(TEAM_RECORD_TYPE type, int32_t value);
    int32_t GetRecord(TEAM_RECORD_TYPE type) const { return m_RecordList[Slot(type)]; }
    void ClearRecord() { m_RecordList.fill(0); }

    // wins / (wins + losses); 0 without games or without wins and losses (draws do not count).
    float GetWinningRate() const;
    // The same in thousandths, truncated.
    int32_t GetWinningRate_INT() const;
    // ((topLose - topWin) + (wins - losses)) x 0.5: 0 for the leader, negative behind it.
    float GetGameBehind(int32_t topTeamWin, int32_t topTeamLose) const;
    // Wins + draws + losses equal the games; otherwise logs the mismatch and answers false.
    bool CheckRecord() const;

    static std::size_t Slot(TEAM_RECORD_TYPE type);

    uint32_t m_UserIndex = 0;
    uint32_t m_TeamID = 0;
    std::string m_TeamName;
    uint8_t m_Rank = 0;
    std::array<int32_t, kRecordCount> m_RecordList{};
};

using TeamRecordPtr = std::shared_ptr<TeamRecordData>;
using TeamRecordList = std::vector<TeamRecordPtr>;

class TeamRecordManager {
public:
    TeamRecordManager() = default;
    virtual ~TeamRecordManager() = default;

    // Creates one empty dictionary (the single record set).
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }
    void Clear();
    void ResetSeason(RECORD_TYPE eType);

    // The amount to add to a stored streak for a new one.
    static int32_t GetStreak(int32_t PrevStreak, int32_t addStreak);
    // Merges a team's result into set 0 (the first result of a team is stored itself); any other set
    // is logged and changes nothing. The stored record is checked afterwards.
    void AddTeamRecord(RECORD_TYPE eType, TeamRecordPtr rData);
    // Stores the record object itself in set 0; false (refused) when the team id is present.
    bool SetTeamRecord(RECORD_TYPE eType, TeamRecordPtr rData);
    TeamRecordData* FindTeamRecord(RECORD_TYPE eType, uint32_t findKey) const;
    // Places 1, 2, ... by thousandths of the winning rate, ties in storing order (the place wraps
    // after 255).
    void CalcTeamRank(RECORD_TYPE eType);
    // The records by winning rate, then wins, then storing order; none for an empty set.
    std::optional<TeamRecordList> GetTeamListByRank(RECORD_TYPE eType) const;
    uint8_t GetCurrentRank(RECORD_TYPE eType, uint32_t findKey) const;
    bool QueryTeamRecord(int32_t /*eRecordType*/) const { return false; }

    std::vector<OrderedMap<uint32_t, TeamRecordPtr>> m_TeamRecordList;

private:
    OrderedMap<uint32_t, TeamRecordPtr>& Set(RECORD_TYPE eType);
    const OrderedMap<uint32_t, TeamRecordPtr>& Set(RECORD_TYPE eType) const;

    bool m_bInitialized = false;
};

// A line score: 16 bytes by SCORE_TYPE.
class TeamScore {
public:
    static constexpr int kScoreCount = 16;

    void SetScore(SCORE_TYPE eSType, uint8_t value) { m_Score[Slot(eSType)] = value; }
    uint8_t GetScore(SCORE_TYPE eSType) const { return m_Score[Slot(eSType)]; }
    static std::size_t Slot(SCORE_TYPE eSType);

    std::array<uint8_t, kScoreCount> m_Score{};
};

// The rank change of a team or country that is new to the list.
inline constexpr int32_t kRankVarNewEntry = 100000000;

// One team in a team ranking (rank 0: an empty row).
class TEAM_RANK_DATA {
public:
    uint32_t m_TeamDBKey = 0;
    int32_t m_RankVar = 0;
    uint32_t m_Rank = 0;
    std::string m_Name;
    uint16_t m_CountryCode = 0;
    std::array<uint32_t, 6> m_Record{};

    float GetWinningRate() const;
    // The row is the signed-in user's team.
    bool IsMe() const;
};

// One country in a country ranking: its rank points and number of member teams.
class COUNTRY_RANK_DATA {
public:
    int32_t m_RankVar = 0;
    uint32_t m_Rank = 0;
    uint16_t m_CountryCode = 0;
    std::array<uint32_t, 2> m_Record{};

    bool IsMe() const;
};

// One row of the ranking popup's team and country lists (rank 0: the gap row).
class COMMON_RANK_DATA {
public:
    int32_t m_SlotIndex = 0;
    uint32_t m_Rank = 0;
    int32_t m_RankVar = 0;
    std::string m_Name;
    uint16_t m_CountryCode = 0;
    uint32_t m_RankPoint = 0;
    bool m_IsMe = false;

    // The rank-list answer's row: rank (uint32), rank change (int32), country code (uint16), name
    // (uint16 byte count, UTF-16LE), rank points (uint32). Slot index and m_IsMe are the popup's.
    static COMMON_RANK_DATA Read(BinaryReader& in);
    void Write(BinaryWriter& out) const;
};

class HonorRecordData {
public:
    uint32_t m_UID = 0;
    uint16_t m_TopRanker_CountryCode = 0;
    uint32_t m_TopRanker_Record = 0;
    std::string m_TopRanker_Name;
    uint32_t m_MyRecord = 0;
    uint32_t m_MyRank = 0;
};

// One entry of the home-run derby ranking.
class HRDerbyRecordData {
public:
    uint32_t m_Rank = 0;
    uint16_t m_RegionID = 0;
    std::string m_TeamName;
    uint32_t m_Score = 0;
    uint8_t m_Dist = 0;  // metres
    bool m_bPlayer = false;
};

}  // namespace ballpark

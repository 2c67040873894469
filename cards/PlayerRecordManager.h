#pragma once
// The player record store: per-player batting and pitching counters keyed by team and card, a
// season set and today's match, each split into batters and pitchers, with the derived rates,
// leader lists, the user's team title holders, per-team sorted season lists, play points per match
// and today's most valuable player. Reached as R27_GLOBAL::PLAYER_RECORD_MANAGER().
//
// A record's key is BuildCompositeID::ConvertToLID(team DB key, card table id): one record per
// (team, table card) pair; the card's unique id is not part of it. Every dictionary enumerates in
// the order its records were added, and every ordering below is a stable sort falling back on it.
// Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/RecordRates.h"
#include "cards/SD_CALC_PLAYER_BASE.h"
#include "engine/collections/OrderedMap.h"
#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

class PlayerCard;

// The counters of a player record: a batter uses 0-15, a pitcher 16-31.
#define ENUM_TYPE PLAYER_RECORD_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/PLAYER_RECORD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The record sets; only set 0 exists.
#define ENUM_TYPE RECORD_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/RECORD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The title statistics (batting 0-4, pitching 5-9).
#define ENUM_TYPE SEASON_TITLEHOLD_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/SEASON_TITLEHOLD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The keys a team's season list can be sorted by.
#define ENUM_TYPE SEASON_PERSONAL_RECORD_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/SEASON_PERSONAL_RECORD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// One player's record: sixteen counters and the identity of the player (shared, never copied).
class PlayerRecordData {
public:
    static constexpr int kRecordCount = 16;

    PlayerRecordData() = default;
    virtual ~PlayerRecordData() = default;

    // Sets the base and zeroes the counters (the flag is not kept).
    void Initialize(std::shared_ptr<SD_CALC_PLAYER_BASE> baseInfo, bool bPitcher);
    const std::shared_ptr<SD_CALC_PLAYER_BASE>& PLAYER_BASE() const { return m_BaseInfo; }

    // Counters take a type in either form: 16-31 use the slot of type - 16. A type outside 0-31
    // throws std::out_of_range.
    void SetRecord(PLAYER_RECORD_TYPE type, int32_t value) { m_RecordList[Slot(type)] = value; }
    void AddRecord(PLAYER_RECORD_TYPE type, int32_t value) {
        int32_t& counter = m_RecordList[Slot(type)];
        counter = RecordRates::Add32(counter, value);
    }
    int32_t GetRecord(PLAYER_RECORD_TYPE type) const { return m_RecordList[Slot(type)]; }
    int32_t GetRecordCount() const { return kRecordCount; }
    void ClearRecord() { m_RecordList.fill(0); }

    int32_t GetHits() const;
    int32_t GetAB() const;
    float GetBA() const;
    float GetOBP() const;
    float GetSLG() const;
    float GetOPS() const { return GetOBP() + GetSLG(); }
    float GetERA() const;
    float GetWHIP() const;
    float GetInningCount() const;
    // The record is of team userIndex and has played (games above 0).
    bool IsPlayedPlayer(uint32_t userIndex) const;
    bool IsMinimumAB(int32_t /*matchCount*/) const { return true; }
    bool IsMinimumInning(int32_t /*matchCount*/) const { return true; }

    static int Slot(PLAYER_RECORD_TYPE type);

    std::shared_ptr<SD_CALC_PLAYER_BASE> m_BaseInfo;
    std::array<int32_t, kRecordCount> m_RecordList{};
};

using PlayerRecordPtr = std::shared_ptr<PlayerRecordData>;
using PlayerRecordList = std::vector<PlayerRecordPtr>;
using PlayerRecordMap = OrderedMap<uint64_t, PlayerRecordPtr>;

class PlayerRecordManager {
public:
    static constexpr int kTitleCount = 10;

    PlayerRecordManager() = default;
    virtual ~PlayerRecordManager() = default;

    // The record key of a team and a table card.
    static uint64_t RecordKey(uint32_t teamDBKey, uint32_t tblCardID);
    static uint64_t RecordKey(const SD_CALC_PLAYER_BASE& base) { return RecordKey(base.m_TeamDBKey, base.m_TblCardID); }

    // ---- set-up and clearing ----
    // Creates the record sets and today's records (all empty) and the ten title slots (0).
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }
    // Empties the season set 0 and today's records and zeroes the title slots (not the count).
    void Clear();
    // Empties one season set and zeroes the title slots.
    void ResetSeason(RECORD_TYPE eType);
    void ClearTodayMatchRecord();

    // ---- season writes ----
    // Stores the record object itself; a key already present is logged and the first one kept.
    void SetPlayerRecord(RECORD_TYPE eType, bool bPitcher, PlayerRecordPtr rData);
    // Folds the positive counters of types 0-15 (batter) or 16-31 (pitcher) into the set; a new
    // key gets a record sharing rData's base.
    void AddBatterRecord(RECORD_TYPE eType, const PlayerRecordData& rData);
    void AddPitcherRecord(RECORD_TYPE eType, const PlayerRecordData& rData);
    // Renames the base of that record (and of every record sharing it); nothing when absent.
    void ChangePlayerName(RECORD_TYPE eType, bool bPitcher, uint32_t teamDBKey, uint32_t tblCardID,
                          const std::string& name);

    // ---- today's writes ----
    // Stores the record object itself as today's pitcher (base m_IsPitcher 1) or batter record.
    void SetTodayPlayerRecord(RECORD_TYPE eType, PlayerRecordPtr rData);
    void AddBatterTodayRecord(const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type, int32_t addValue);
    void AddPitcherTodayRecord(const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type, int32_t addValue);
    void SetPitcherTodayRecord(const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type, int32_t value);

    // ---- reads by card (an absent record gives the default) ----
    PlayerRecordData* GetPitcherTodayRecord(const PlayerCard* cardInfo) const;
    int32_t GetPitcherTodayRecord(const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type) const;
    int32_t GetBatterTodayRecord(const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type) const;
    int32_t GetPitcherRecord(RECORD_TYPE eType, const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type) const;
    float GetPitcherRecord_ERA(RECORD_TYPE eType, const PlayerCard* cardInfo) const;
    int32_t GetBatterRecord(RECORD_TYPE eType, const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type) const;
    float GetBatterRecord_BA(RECORD_TYPE eType, const PlayerCard* cardInfo) const;
    // "hits/at-bats" of today's batter record, "0/0" without at-bats.
    std::string GetBatterRecord_Today(const PlayerCard* cardInfo) const;
    int32_t GetTodayBatterHits(const PlayerCard* cardInfo) const;
    float GetTodayBatterBA(const PlayerCard* cardInfo) const;

    // ---- lists and team sums ----
    // The first ten of the records the title keeps, ranked by its key; none when the dictionary
    // chosen by bPitcher is empty. A type outside 0-9 throws std::out_of_range.
    std::optional<PlayerRecordList> GetTopRanker10(RECORD_TYPE eType, bool bPitcher, SEASON_TITLEHOLD_TYPE type) const;
    // The index (0-9) of the first entry of the user's team tied with the leader, or -1.
    int32_t IsTopRankerInMyTeam(SEASON_TITLEHOLD_TYPE type, const PlayerRecordList& rankerList) const;
    // The titles held by the user's team: TITLE_HOLDER_COUNT and MYTEAM_TITLE_HOLDER_LIST after it.
    void CalcTitleHolder(RECORD_TYPE eType);
    uint8_t TITLE_HOLDER_COUNT() const { return m_TitleHolderCount; }
    const std::array<uint32_t, kTitleCount>& MYTEAM_TITLE_HOLDER_LIST() const { return m_TitleHolderList; }
    int32_t GetPlayerRecordCount(RECORD_TYPE eType, uint32_t userIndex, bool bPitcher) const;
    // Team userIndex's played records sorted by type; none when the dictionary is empty.
    std::optional<PlayerRecordList> GetPlayersSeasonRecord(RECORD_TYPE eType, uint32_t userIndex, bool bPitcher,
                                                           SEASON_PERSONAL_RECORD_TYPE type) const;
    std::optional<PlayerRecordList> GetPlayersRecord(RECORD_TYPE eType, uint32_t userIndex, bool bPitcher) const;
    std::optional<PlayerRecordList> GetTodayRecord(uint32_t userIndex, bool bPitcher) const;
    int32_t GetTodayHitsCount(uint32_t userIndex) const;
    int32_t GetTodayBallsCount(uint32_t userIndex) const;
    int32_t GetTotalRuns(RECORD_TYPE eType, uint32_t teamDBKey) const;
    int32_t GetTotalPRuns(RECORD_TYPE eType, uint32_t teamDBKey) const;
    // Adds today's play points of team userIndex (a second call adds them again).
    void CalcTodayPlayPoint(uint32_t userIndex);
    // The card uid of today's most valuable player (0: none); a tie goes to the pitcher.
    uint32_t GetTodayMvpCardID(uint32_t userIndex) const;

    std::vector<PlayerRecordMap> m_BatterRecordList;
    std::vector<PlayerRecordMap> m_PitcherRecordList;
    PlayerRecordMap m_BatterTodayRecord;
    PlayerRecordMap m_PitcherTodayRecord;
    uint8_t m_TitleHolderCount = 0;
    std::array<uint32_t, kTitleCount> m_TitleHolderList{};

private:
    PlayerRecordMap& Season(RECORD_TYPE eType, bool bPitcher);
    const PlayerRecordMap& Season(RECORD_TYPE eType, bool bPitcher) const;
    static const PlayerRecordData* Find(const PlayerRecordMap& map, const PlayerCard* cardInfo);
    // Today's record of the card, created (and stored) when absent; created tells which.
    PlayerRecordData& TodayRecord(PlayerRecordMap& map, const PlayerCard& cardInfo, bool bPitcher, bool& created);
    void FoldRecord(PlayerRecordMap& map, const PlayerRecordData& rData, int firstType);
    static void StoreOnce(PlayerRecordMap& map, PlayerRecordPtr rData);

    bool m_bInitialized = false;
};

}  // namespace ballpark

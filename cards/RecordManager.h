#pragma once
// The card record store: one PLAYER_CARD_RECORD (a card uid and 15 counters) per card in each of
// ten kinds (career, season, today's match, and the same for the opposing team), reached as
// R27_GLOBAL::RECORD_MANAGER(). Every kind enumerates in the order its records were added.
//
// The server sends records in blocks: a one-byte record count, then per record the card uid and
// the 15 counters in index order, every value 4 bytes little-endian (ReadRecordBlock).
//
// Also the season team totals SEASON_TOTAL_RECORD_INFO with the user's title holders. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerRecordManager.h"
#include "cards/RecordRates.h"
#include "engine/collections/OrderedMap.h"
#include "engine/enum/Enum.h"
#include "engine/io/Binary.h"
#include "foundation/Engine.h"

namespace ballpark {

// The ten kinds of records; even kinds hold batters, odd kinds pitchers.
#define ENUM_TYPE RECORD_DATA_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/RECORD_DATA_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The counters of a batter record.
#define ENUM_TYPE BATTER_RECORD_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/BATTER_RECORD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The counters of a pitcher record.
#define ENUM_TYPE PITCHER_RECORD_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/PITCHER_RECORD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// A season's team totals.
#define ENUM_TYPE SEASON_TOTAL_RECORD_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/SEASON_TOTAL_RECORD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// One card's record: the card uid and 15 counters, indexed by BATTER_RECORD_TYPE or
// PITCHER_RECORD_TYPE as plain ints (an index outside 0-14 throws std::out_of_range).
class PLAYER_CARD_RECORD {
public:
    static constexpr int kRecordCount = 15;

    PLAYER_CARD_RECORD() = default;
    explicit PLAYER_CARD_RECORD(uint32_t cardUID) : m_CardUID(cardUID) {}
    virtual ~PLAYER_CARD_RECORD() = default;

    void ClearRecord() { m_RecordList.fill(0); }
    void SetRecord(int32_t type, int32_t value) { m_RecordList[Slot(type)] = value; }
    void AddRecord(int32_t type, int32_t value) {
        int32_t& counter = m_RecordList[Slot(type)];
        counter = RecordRates::Add32(counter, value);
    }
    int32_t GetRecord(int32_t type) const { return m_RecordList[Slot(type)]; }

    int32_t GetHits() const;
    int32_t GetAB() const;
    float GetBA() const;
    float GetOBP() const;
    float GetSLG() const;
    float GetOPS() const { return GetOBP() + GetSLG(); }
    float GetERA() const;
    float GetWHIP() const;
    float GetInningCount() const;

    // One record of a server block: uid, then the 15 counters (little-endian, 4 bytes each).
    static PLAYER_CARD_RECORD Read(BinaryReader& in);
    void Write(BinaryWriter& out) const;

    static std::size_t Slot(int32_t type);

    uint32_t m_CardUID = 0;
    std::array<int32_t, kRecordCount> m_RecordList{};
};

using CardRecordPtr = std::shared_ptr<PLAYER_CARD_RECORD>;
using CardRecordList = std::vector<CardRecordPtr>;

class RecordManager {
public:
    static constexpr int kKindCount = 10;

    RecordManager() = default;
    virtual ~RecordManager() = default;

    // Creates the ten empty dictionaries.
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }

    // Empties one kind; E_MAX empties all ten.
    void ClearRecord(RECORD_DATA_TYPE type);
    // Stores the record object itself under its uid; a uid already present is logged and the first
    // record kept.
    void SetRecord(RECORD_DATA_TYPE type, CardRecordPtr recordData);
    // Folds the positive counters of a record into the kind (a new uid gets a new record).
    void AddRecord(RECORD_DATA_TYPE type, const PLAYER_CARD_RECORD& recordData);
    // Adds to one counter of a card (any sign); a new record when the card has none.
    void AddRecord(RECORD_DATA_TYPE type, uint32_t cardUID, int32_t rType, int32_t value);
    // All records of the kind in insertion order (empty when there are none).
    CardRecordList GetRecordList(RECORD_DATA_TYPE type) const;
    PLAYER_CARD_RECORD* GetRecord(RECORD_DATA_TYPE type, uint32_t cardUID) const;
    int32_t GetRecordCount(RECORD_DATA_TYPE type, uint32_t cardUID, int32_t rType) const;
    // "hits/at-bats" when the card has at-bats in that kind, else "0/0".
    std::string GetBatterRecord_Today(RECORD_DATA_TYPE type, uint32_t cardUID) const;

    // A whole server block: the one-byte count and the records. The block is read to its end before
    // the store changes, so a cut block (EndOfStream) leaves the kind as it was.
    static std::vector<PLAYER_CARD_RECORD> ReadRecordBlock(BinaryReader& in);
    // Writes a block; more than 255 records throw std::length_error.
    static void WriteRecordBlock(BinaryWriter& out, const std::vector<PLAYER_CARD_RECORD>& records);
    // Reads a block and stores each record with SetRecord (the game-info notice).
    void SetRecordBlock(RECORD_DATA_TYPE type, BinaryReader& in);
    // Reads a block and folds each record with AddRecord (the opposing team's detail info).
    void AddRecordBlock(RECORD_DATA_TYPE type, BinaryReader& in);

    std::array<OrderedMap<uint32_t, CardRecordPtr>, kKindCount> m_RecordList;

private:
    OrderedMap<uint32_t, CardRecordPtr>& Kind(RECORD_DATA_TYPE type);
    const OrderedMap<uint32_t, CardRecordPtr>& Kind(RECORD_DATA_TYPE type) const;

    bool m_bInitialized = false;
};

// One card's titles of a season: how many times it won each title of its group (batting titles
// E_BA..E_HIT, or pitching titles E_ERA..E_HOLD as slots 0-4).
class SEASON_TITLE_HOLDER_INFO {
public:
    static constexpr int kTitleSlots = 5;

    bool m_IsPitcher = false;
    uint32_t m_CardUID = 0;
    std::array<uint16_t, kTitleSlots> m_TitleHolder{};
};

// A season's team totals (rate and averages kept as thousandths) and its title holders.
class SEASON_TOTAL_RECORD_INFO {
public:
    static constexpr int kTotalCount = 10;

    SEASON_TOTAL_RECORD_INFO() = default;
    virtual ~SEASON_TOTAL_RECORD_INFO() = default;

    // Types outside 0-9 throw std::out_of_range.
    void SetSeasonTotalRecord(SEASON_TOTAL_RECORD_TYPE type, uint32_t value) { m_TotalRecordList[Slot(type)] = value; }
    void AddSeasonTotalRecord(SEASON_TOTAL_RECORD_TYPE type, uint32_t value) { m_TotalRecordList[Slot(type)] += value; }
    uint32_t GetSeasonTotalRecord(SEASON_TOTAL_RECORD_TYPE type) const { return m_TotalRecordList[Slot(type)]; }
    // Win rate and average runs (scored and allowed) in thousandths; all 0 without games.
    void CalcSeasonTotalRecord();

    void SetTitleHolderRecord(const SEASON_TITLE_HOLDER_INFO& addData) { m_TitleHolderList.push_back(addData); }
    // One more title of slot type (0-4) for the card; a card not in the user's collection is ignored.
    void AddTitleHolderRecord(uint32_t cardUID, int32_t type);
    // Titles won of a SEASON_TITLEHOLD_TYPE (0-9) over the batter or pitcher entries.
    int32_t GetTitleHolderCount(SEASON_TITLEHOLD_TYPE type) const;
    int32_t GetPlayerRecordCount(bool bPitcher) const;
    const SEASON_TITLE_HOLDER_INFO* GetPlayerRecord(bool /*bPitcher*/, int32_t /*titleType*/) const { return nullptr; }
    const std::vector<SEASON_TITLE_HOLDER_INFO>& TITLE_HOLDER_LIST() const { return m_TitleHolderList; }

    std::array<uint32_t, kTotalCount> m_TotalRecordList{};
    std::vector<SEASON_TITLE_HOLDER_INFO> m_TitleHolderList;

private:
    static std::size_t Slot(SEASON_TOTAL_RECORD_TYPE type);
};

}  // namespace ballpark

/*
 * Turns raw per-card counters into batting and pitching rates, and keeps the records per kind,
 * keyed by card uid. Server blocks are decoded by ReadRecordBlock and then go through SetRecord,
 * which keeps the first record of a uid, or AddRecord, which sums into it. Kind holds the range
 * check of a record kind, so a bad kind throws before anything is stored. The season totals stand
 * apart: their counters are filled first, and CalcSeasonTotalRecord must then run to refresh the
 * rates derived from them.
 */
#include "cards/RecordManager.h"

#include <algorithm>
#include <stdexcept>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

namespace {

using B = BATTER_RECORD_TYPE;
using P = PITCHER_RECORD_TYPE;
using RecordRates::Add32;

int32_t Rec(const PLAYER_CARD_RECORD& r, B type) { return r.GetRecord(static_cast<int32_t>(type)); }
int32_t Rec(const PLAYER_CARD_RECORD& r, P type) { return r.GetRecord(static_cast<int32_t>(type)); }

}  // namespace

// ---- PLAYER_CARD_RECORD ----

std::size_t PLAYER_CARD_RECORD::Slot(int32_t type) {
    if (type < 0 || type >= kRecordCount)
        throw std::out_of_range("PLAYER_CARD_RECORD: no counter " + std::to_string(type));
    return static_cast<std::size_t>(type);
}

int32_t PLAYER_CARD_RECORD::GetHits() const {
    return Add32(Add32(Rec(*this, B::E_HIT1), Rec(*this, B::E_HIT2)), Add32(Rec(*this, B::E_HIT3), Rec(*this, B::E_HOMERUN)));
}

int32_t PLAYER_CARD_RECORD::GetAB() const { return Add32(Rec(*this, B::E_BATS), -static_cast<int64_t>(Rec(*this, B::E_BALLS))); }

float PLAYER_CARD_RECORD::GetBA() const {
    const int32_t ab = GetAB();
    // No at-bats, or a negative count, ends here as 0, before Divide could return an infinity or a
    // negative rate.
    if (ab < 1) return 0.0f;
    return std::min(RecordRates::Divide(GetHits(), ab), 1.0f);
}

// Unlike GetBA, this divides by the full E_BATS: 3 hits and 2 E_BALLS in 10 E_BATS give 0.5, while
// the average is 3 / 8 = 0.375. An empty record is 0 / 0, which Divide reads as 0.
float PLAYER_CARD_RECORD::GetOBP() const {
    return RecordRates::Divide(static_cast<int64_t>(GetHits()) + Rec(*this, B::E_BALLS), Rec(*this, B::E_BATS));
}

float PLAYER_CARD_RECORD::GetSLG() const {
    // Summed in 64 bits so the weights cannot overflow. One hit of each kind is 1 + 2 + 3 + 4 = 10
    // bases, which over 20 at-bats is 0.5.
    const int64_t bases = static_cast<int64_t>(Rec(*this, B::E_HIT1)) + 2LL * Rec(*this, B::E_HIT2) +
                          3LL * Rec(*this, B::E_HIT3) + 4LL * Rec(*this, B::E_HOMERUN);
    return RecordRates::Divide(bases, GetAB());
}

float PLAYER_CARD_RECORD::GetERA() const {
    // Runs per three outs: 4 runs in 6 outs give 12 / 6 = 2.0. The division needs no zero test, as
    // PitchingRate turns runs without an out into 99.99 and 0 / 0 into 0.
    const float value = static_cast<float>(static_cast<int64_t>(Rec(*this, P::E_RUNS)) * 3) /
                        static_cast<float>(Rec(*this, P::E_OUTS));
    return RecordRates::PitchingRate(value);
}

float PLAYER_CARD_RECORD::GetWHIP() const {
    const float runners = static_cast<float>(static_cast<int64_t>(Rec(*this, P::E_HITS)) + Rec(*this, P::E_BALLS));
    // Fractional innings, not the scorebook form of GetInningCount: 4 outs are 1.33 here, where
    // 1.1 would skew the rate.
    const float innings = static_cast<float>(Rec(*this, P::E_OUTS)) / 3.0f;
    return RecordRates::PitchingRate(runners / innings);
}

float PLAYER_CARD_RECORD::GetInningCount() const { return RecordRates::InningCount(Rec(*this, P::E_OUTS)); }

// Must mirror Write field for field; the stream carries no tags, so a changed order misreads what
// follows.
PLAYER_CARD_RECORD PLAYER_CARD_RECORD::Read(BinaryReader& in) {
    PLAYER_CARD_RECORD record(in.ReadUInt32());
    for (int32_t& counter : record.m_RecordList) counter = in.ReadInt32();
    return record;
}

void PLAYER_CARD_RECORD::Write(BinaryWriter& out) const {
    out.WriteUInt32(m_CardUID);
    for (int32_t counter : m_RecordList) out.WriteInt32(counter);
}

// ---- RecordManager ----

void RecordManager::Initialize() {
    for (auto& kind : m_RecordList) kind.Clear();
    m_bInitialized = true;
}

OrderedMap<uint32_t, CardRecordPtr>& RecordManager::Kind(RECORD_DATA_TYPE type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kKindCount)
        throw std::out_of_range("RecordManager: no record kind " + Enum<RECORD_DATA_TYPE>::ToString(type));
    return m_RecordList[static_cast<std::size_t>(index)];
}

const OrderedMap<uint32_t, CardRecordPtr>& RecordManager::Kind(RECORD_DATA_TYPE type) const {
    return const_cast<RecordManager*>(this)->Kind(type);
}

void RecordManager::ClearRecord(RECORD_DATA_TYPE type) {
    // E_MAX means the whole store and must be caught before Kind, which looks up a single kind.
    if (type == RECORD_DATA_TYPE::E_MAX) {
        for (auto& kind : m_RecordList) kind.Clear();
        return;
    }
    Kind(type).Clear();
}

void RecordManager::SetRecord(RECORD_DATA_TYPE type, CardRecordPtr recordData) {
    if (!recordData) throw std::invalid_argument("RecordManager: SetRecord without a record");
    auto& kind = Kind(type);
    const uint32_t uid = recordData->m_CardUID;
    if (kind.ContainsKey(uid)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "CardUID is duplication id = " + std::to_string(uid));
        return;
    }
    kind.Add(uid, std::move(recordData));
}

// Zero and negative counters are skipped: folding -2 into 5 leaves 5. An unknown uid gets an entry
// even when no counter is positive.
void RecordManager::AddRecord(RECORD_DATA_TYPE type, const PLAYER_CARD_RECORD& recordData) {
    auto& kind = Kind(type);
    CardRecordPtr* stored = kind.Find(recordData.m_CardUID);
    CardRecordPtr created;
    PLAYER_CARD_RECORD* target = stored ? stored->get() : nullptr;
    if (!target) {
        created = std::make_shared<PLAYER_CARD_RECORD>(recordData.m_CardUID);
        target = created.get();
    }
    for (int i = 0; i < PLAYER_CARD_RECORD::kRecordCount; ++i)
        if (recordData.GetRecord(i) > 0) target->AddRecord(i, recordData.GetRecord(i));
    // A new record is stored only after the fold is complete; a known card was changed in place.
    if (created) kind.Add(recordData.m_CardUID, std::move(created));
}

void RecordManager::AddRecord(RECORD_DATA_TYPE type, uint32_t cardUID, int32_t rType, int32_t value) {
    auto& kind = Kind(type);
    PLAYER_CARD_RECORD::Slot(rType);  // a bad counter stores nothing
    if (CardRecordPtr* stored = kind.Find(cardUID)) {
        (*stored)->AddRecord(rType, value);
        return;
    }
    auto record = std::make_shared<PLAYER_CARD_RECORD>(cardUID);
    record->SetRecord(rType, value);
    kind.Add(cardUID, std::move(record));
}

// The list shares the record objects with the store, so it survives a ClearRecord, and changes
// made through it reach records still stored.
CardRecordList RecordManager::GetRecordList(RECORD_DATA_TYPE type) const {
    CardRecordList list;
    for (const auto& entry : Kind(type)) list.push_back(entry.second);
    return list;
}

// The pointer is borrowed from the store and may dangle once the kind is cleared. Null means the
// card has no record in this kind.
PLAYER_CARD_RECORD* RecordManager::GetRecord(RECORD_DATA_TYPE type, uint32_t cardUID) const {
    const CardRecordPtr* stored = Kind(type).Find(cardUID);
    return stored ? stored->get() : nullptr;
}

// A missing card and a zero counter both give 0. The counter index is checked only when the card
// has a record.
int32_t RecordManager::GetRecordCount(RECORD_DATA_TYPE type, uint32_t cardUID, int32_t rType) const {
    const PLAYER_CARD_RECORD* record = GetRecord(type, cardUID);
    return record ? record->GetRecord(rType) : 0;
}

std::string RecordManager::GetBatterRecord_Today(RECORD_DATA_TYPE type, uint32_t cardUID) const {
    const PLAYER_CARD_RECORD* record = GetRecord(type, cardUID);
    if (record && record->GetAB() > 0) return Format("{0}/{1}", record->GetHits(), record->GetAB());
    return "0/0";
}

std::vector<PLAYER_CARD_RECORD> RecordManager::ReadRecordBlock(BinaryReader& in) {
    const uint8_t count = in.ReadByte();
    std::vector<PLAYER_CARD_RECORD> records;
    records.reserve(count);
    for (uint8_t i = 0; i < count; ++i) records.push_back(PLAYER_CARD_RECORD::Read(in));
    return records;
}

void RecordManager::WriteRecordBlock(BinaryWriter& out, const std::vector<PLAYER_CARD_RECORD>& records) {
    // Checked before the first byte goes out, so a refused block writes nothing.
    if (records.size() > 255)
        throw std::length_error("RecordManager: a record block holds at most 255 records, not " +
                                std::to_string(records.size()));
    out.WriteByte(static_cast<uint8_t>(records.size()));
    for (const PLAYER_CARD_RECORD& record : records) record.Write(out);
}

void RecordManager::SetRecordBlock(RECORD_DATA_TYPE type, BinaryReader& in) {
    // Called just for its range check: a bad kind throws before a byte of the block is consumed.
    Kind(type);
    for (PLAYER_CARD_RECORD& record : ReadRecordBlock(in))
        SetRecord(type, std::make_shared<PLAYER_CARD_RECORD>(std::move(record)));
}

void RecordManager::AddRecordBlock(RECORD_DATA_TYPE type, BinaryReader& in) {
    Kind(type);
    for (const PLAYER_CARD_RECORD& record : ReadRecordBlock(in)) AddRecord(type, record);
}

// ---- SEASON_TOTAL_RECORD_INFO ----

std::size_t SEASON_TOTAL_RECORD_INFO::Slot(SEASON_TOTAL_RECORD_TYPE type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kTotalCount)
        throw std::out_of_range("SEASON_TOTAL_RECORD_INFO: no total " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

void SEASON_TOTAL_RECORD_INFO::CalcSeasonTotalRecord() {
    using S = SEASON_TOTAL_RECORD_TYPE;
    // Scales before truncating to keep three decimals: 2 of 3 gives 666. The calls below rule out
    // a zero divisor.
    auto thousandths = [](uint32_t num, uint32_t den) {
        return RecordRates::Truncate<uint32_t>(static_cast<float>(num) * 1000.0f / static_cast<float>(den));
    };
    const uint32_t games = GetSeasonTotalRecord(S::E_GAME);
    if (games == 0) {
        SetSeasonTotalRecord(S::E_WIN_RATE, 0);
        SetSeasonTotalRecord(S::E_AVG_RUNS, 0);
        SetSeasonTotalRecord(S::E_AVG_P_RUNS, 0);
        return;
    }
    const uint32_t win = GetSeasonTotalRecord(S::E_WIN);
    // Games neither won nor lost stay out of the rate: 6 wins and 4 losses in 12 games give 600,
    // while the run averages still divide by all 12.
    const uint32_t decided = win + GetSeasonTotalRecord(S::E_LOSE);
    SetSeasonTotalRecord(S::E_WIN_RATE, decided == 0 ? 0 : thousandths(win, decided));
    SetSeasonTotalRecord(S::E_AVG_RUNS, thousandths(GetSeasonTotalRecord(S::E_RUNS), games));
    SetSeasonTotalRecord(S::E_AVG_P_RUNS, thousandths(GetSeasonTotalRecord(S::E_P_RUNS), games));
}

void SEASON_TOTAL_RECORD_INFO::AddTitleHolderRecord(uint32_t cardUID, int32_t type) {
    if (type < 0 || type >= SEASON_TITLE_HOLDER_INFO::kTitleSlots)
        throw std::out_of_range("SEASON_TOTAL_RECORD_INFO: no title slot " + std::to_string(type));
    const auto slot = static_cast<std::size_t>(type);
    for (SEASON_TITLE_HOLDER_INFO& entry : m_TitleHolderList) {
        if (entry.m_CardUID == cardUID) {
            ++entry.m_TitleHolder[slot];
            return;
        }
    }
    // A first title needs the card itself, since the entry fixes its batter or pitcher group here.
    // With no manager or no card the title is dropped.
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    const PlayerCard* card = cards ? cards->GetPlayerCard(cardUID) : nullptr;
    if (!card) return;
    SEASON_TITLE_HOLDER_INFO entry;
    entry.m_CardUID = cardUID;
    entry.m_IsPitcher = card->IsMainPitcher();
    entry.m_TitleHolder[slot] = 1;
    m_TitleHolderList.push_back(entry);
}

int32_t SEASON_TOTAL_RECORD_INFO::GetTitleHolderCount(SEASON_TITLEHOLD_TYPE title) const {
    const int32_t type = static_cast<int32_t>(title);
    if (type < 0 || type >= 2 * SEASON_TITLE_HOLDER_INFO::kTitleSlots)
        throw std::out_of_range("SEASON_TOTAL_RECORD_INFO: no title type " + std::to_string(type));
    // Types 0-4 are batter slots and 5-9 pitcher slots, so type 7 becomes pitcher slot 2. Both
    // groups reuse the same slot numbers, hence the group test in the loop.
    const bool pitcher = type >= SEASON_TITLE_HOLDER_INFO::kTitleSlots;
    const auto slot = static_cast<std::size_t>(pitcher ? type - SEASON_TITLE_HOLDER_INFO::kTitleSlots : type);
    int32_t sum = 0;
    for (const SEASON_TITLE_HOLDER_INFO& entry : m_TitleHolderList)
        if (entry.m_IsPitcher == pitcher) sum += entry.m_TitleHolder[slot];
    return sum;
}

// Counts list entries, not titles won: an entry with three titles adds 1.
int32_t SEASON_TOTAL_RECORD_INFO::GetPlayerRecordCount(bool bPitcher) const {
    return static_cast<int32_t>(std::count_if(m_TitleHolderList.begin(), m_TitleHolderList.end(),
                                              [bPitcher](const SEASON_TITLE_HOLDER_INFO& e) { return e.m_IsPitcher == bPitcher; }));
}

}  // namespace ballpark

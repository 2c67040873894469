/*
 * Gathers per-player counters into season sets and today's match, then derives rates, rankings,
 * title holders, play points and a best player from them. Writes arrive as whole records, as
 * season folds or as single-counter changes for a card, and land in an ordered dictionary under a
 * key built from team and table card. Reads find a record by card, or copy shared pointers into a
 * list that is filtered and stably sorted, leaving the dictionaries in insertion order. Initialize
 * must run before any season access, because it creates the sets that Season indexes.
 * CalcTodayPlayPoint must run before GetTodayMvpCardID, which compares the points it adds.
 */
#include "cards/PlayerRecordManager.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "cards/CardTables.h"
#include "cards/PlayerCard.h"
#include "cards/RecordRates.h"
#include "engine/text/Format.h"
#include "foundation/BuildCompositeID.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"

namespace ballpark {

namespace {

using T = PLAYER_RECORD_TYPE;
using RecordRates::Add32;
using RecordRates::Mul32;

int32_t Rec(const PlayerRecordData& r, T type) { return r.GetRecord(type); }

// The user's team key, when an account is signed in.
std::optional<uint32_t> MyTeamKey() {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    // Without an account there is no team to match, and IsTopRankerInMyTeam turns the empty result
    // into -1.
    if (!account) return std::nullopt;
    return account->m_TeamDBKey;
}

// Records of a dictionary in insertion order.
PlayerRecordList ToList(const PlayerRecordMap& map) {
    // The list copies pointers, not records, so sorting it leaves the dictionary order alone while
    // a write through an entry still reaches the stored record.
    PlayerRecordList list;
    list.reserve(map.size());
    for (const auto& entry : map) list.push_back(entry.second);
    return list;
}

// Keeps the records of one team that have a game counted, in insertion order. The pointers are
// shared with the dictionary, which is how CalcTodayPlayPoint can add points through this list.
PlayerRecordList Played(const PlayerRecordMap& map, uint32_t userIndex) {
    PlayerRecordList list;
    for (const auto& entry : map)
        if (entry.second->IsPlayedPlayer(userIndex)) list.push_back(entry.second);
    return list;
}

// A sort key: double holds every int32 counter and every float rate exactly.
using Key = std::function<double(const PlayerRecordData&)>;

// The type is captured by value, so the key outlives this call and can sit in the static rule
// table.
Key Counter(T type) {
    return [type](const PlayerRecordData& r) { return static_cast<double>(r.GetRecord(type)); };
}

// Ranks from high to low unless ascending is set, so a key given alone means the largest value
// comes first.
struct SortKey {
    Key key;
    bool ascending = false;
};

// Stable sort by the keys in turn (ties of a key fall on the next, then on the list order).
void StableSort(PlayerRecordList& list, const std::vector<SortKey>& keys) {
    std::stable_sort(list.begin(), list.end(), [&](const PlayerRecordPtr& a, const PlayerRecordPtr& b) {
        for (const SortKey& k : keys) {
            const double va = k.key(*a);
            const double vb = k.key(*b);
            // Only an exact tie passes to the next key. With keys RBI then home runs, 100/30 goes
            // before 100/25, and 101/0 goes before both.
            if (va == vb) continue;
            return k.ascending ? va < vb : va > vb;
        }
        // Records equal on every key must compare as not less in both directions; stable_sort then
        // keeps their list order.
        return false;
    });
}

// These wrappers widen the int or float results to double, so rates and counters fit the same Key
// type.
double BA(const PlayerRecordData& r) { return r.GetBA(); }
double ERA(const PlayerRecordData& r) { return r.GetERA(); }
double Hits(const PlayerRecordData& r) { return r.GetHits(); }

// Describes how one title is ranked: which season dictionary it reads, by which key, in which
// direction and with which filter.
struct TitleRule {
    bool pitcher;        // ranks the season pitchers
    Key key;
    bool ascending;
    bool positiveOnly;   // keeps the records whose key is above 0
};

// The leader-list rule of a title (its key is also the tie test of IsTopRankerInMyTeam).
const TitleRule& RuleOf(SEASON_TITLEHOLD_TYPE type) {
    // The position in this table is the numeric value of the title type, so the rows must stay in
    // enum order: five batting rows, then five pitching rows. The table is built once, on the
    // first call, and callers may hold references into it.
    static const std::array<TitleRule, 10> rules = {{
        {false, BA, false, false},
        {false, Counter(T::ePRT_B_HOMERUN), false, true},
        {false, Counter(T::ePRT_B_RBI), false, true},
        {false, Counter(T::ePRT_B_STEAL_SUCCESS), false, true},
        {false, Hits, false, true},
        {true, ERA, true, false},
        {true, Counter(T::ePRT_P_WIN), false, true},
        {true, Counter(T::ePRT_P_STRIKEOUTS), false, true},
        {true, Counter(T::ePRT_P_SAVE), false, true},
        {true, Counter(T::ePRT_P_HOLD), false, true},
    }};
    const int index = static_cast<int>(type);
    // The bound must follow the table size. Without this check a value such as 10 would read past
    // the last row.
    if (index < 0 || index > 9)
        throw std::out_of_range("PlayerRecordManager: no title type " + Enum<SEASON_TITLEHOLD_TYPE>::ToString(type));
    return rules[static_cast<std::size_t>(index)];
}

// The title orderings of CalcTitleHolder: each title's keys, then insertion order.
std::vector<SortKey> TitleKeys(SEASON_TITLEHOLD_TYPE type) {
    // The first key of each title has to match its key in RuleOf. IsTopRankerInMyTeam scans from
    // the front while entries tie with the leader on that key, so a different first key would
    // scatter the tied records. The later keys only decide who stands first among the tied.
    const SortKey hr{Counter(T::ePRT_B_HOMERUN)}, rbi{Counter(T::ePRT_B_RBI)},
        steal{Counter(T::ePRT_B_STEAL_SUCCESS)}, hits{Hits};
    const SortKey win{Counter(T::ePRT_P_WIN)}, sout{Counter(T::ePRT_P_STRIKEOUTS)}, save{Counter(T::ePRT_P_SAVE)},
        hold{Counter(T::ePRT_P_HOLD)};
    using S = SEASON_TITLEHOLD_TYPE;
    switch (type) {
        case S::E_BA: return {{BA}};
        case S::E_HOMERUN: return {hr};
        case S::E_RBI: return {rbi, hr};
        case S::E_STEAL: return {steal, rbi, hr};
        case S::E_HIT: return {hits, steal, rbi, hr};
        case S::E_ERA: return {{ERA, true}};
        case S::E_WIN: return {win};
        case S::E_SOUT: return {sout, win};
        case S::E_SAVE: return {save, sout, win};
        case S::E_HOLD: return {hold, save, sout, win};
        // No keys means that StableSort leaves the list in insertion order.
        default: return {};
    }
}

// The key of a team season list, or none for a type outside the table.
std::optional<SortKey> SeasonKey(SEASON_PERSONAL_RECORD_TYPE type) {
    using S = SEASON_PERSONAL_RECORD_TYPE;
    // Each case yields a descending key except E_P_ERA, where the lowest value comes first.
    // E_B_HIT1 ranks by its own counter alone, not by the sum that GetHits returns.
    switch (type) {
        case S::E_B_GAMES: return SortKey{Counter(T::ePRT_B_GAMES)};
        case S::E_B_BA: return SortKey{BA};
        case S::E_B_BATS: return SortKey{Counter(T::ePRT_B_BATS)};
        case S::E_B_HIT1: return SortKey{Counter(T::ePRT_B_HIT1)};
        case S::E_B_HIT2: return SortKey{Counter(T::ePRT_B_HIT2)};
        case S::E_B_HIT3: return SortKey{Counter(T::ePRT_B_HIT3)};
        case S::E_B_HR: return SortKey{Counter(T::ePRT_B_HOMERUN)};
        case S::E_B_BALLS: return SortKey{Counter(T::ePRT_B_BALLS)};
        case S::E_B_RBI: return SortKey{Counter(T::ePRT_B_RBI)};
        case S::E_B_RUNS: return SortKey{Counter(T::ePRT_B_RUNS)};
        case S::E_B_STEAL: return SortKey{Counter(T::ePRT_B_STEAL_SUCCESS)};
        case S::E_B_OBP: return SortKey{[](const PlayerRecordData& r) { return static_cast<double>(r.GetOBP()); }};
        case S::E_B_SLG: return SortKey{[](const PlayerRecordData& r) { return static_cast<double>(r.GetSLG()); }};
        case S::E_B_OPS:
            // The same sum as GetOPS, taken in float and widened afterwards.
            return SortKey{[](const PlayerRecordData& r) { return static_cast<double>(r.GetOBP() + r.GetSLG()); }};
        case S::E_P_GAMES: return SortKey{Counter(T::ePRT_P_GAMES)};
        case S::E_P_ERA: return SortKey{ERA, true};
        case S::E_P_INNING:
            return SortKey{[](const PlayerRecordData& r) { return static_cast<double>(r.GetInningCount()); }};
        case S::E_P_WIN: return SortKey{Counter(T::ePRT_P_WIN)};
        case S::E_P_LOSE: return SortKey{Counter(T::ePRT_P_LOSE)};
        case S::E_P_HOLD: return SortKey{Counter(T::ePRT_P_HOLD)};
        case S::E_P_SAVE: return SortKey{Counter(T::ePRT_P_SAVE)};
        case S::E_P_SOUTS: return SortKey{Counter(T::ePRT_P_STRIKEOUTS)};
        case S::E_P_RUNS: return SortKey{Counter(T::ePRT_P_RUNS)};
        case S::E_P_BALLS: return SortKey{Counter(T::ePRT_P_BALLS)};
        case S::E_P_HITS: return SortKey{Counter(T::ePRT_P_HITS)};
        case S::E_P_HR: return SortKey{Counter(T::ePRT_P_HOMERUN)};
        case S::E_P_WHIP: return SortKey{[](const PlayerRecordData& r) { return static_cast<double>(r.GetWHIP()); }};
        case S::E_P_QS: return SortKey{Counter(T::ePRT_P_QS)};
    }
    return std::nullopt;
}

// Picks out the pitcher counters that AddPitcherTodayRecord stops raising once they stand at 1 or
// more. Other types, such as strikeouts, accumulate through the match.
bool IsOncePerMatch(T type) {
    switch (type) {
        case T::ePRT_P_GAMES:
        case T::ePRT_P_QS:
        case T::ePRT_P_WIN:
        case T::ePRT_P_LOSE:
        case T::ePRT_P_SAVE:
        case T::ePRT_P_HOLD:
        case T::ePRT_P_CG:
        case T::ePRT_P_SHO:
            return true;
        default:
            return false;
    }
}

void LogDuplicate(uint64_t key) {
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "compositeID is duplication id = " + std::to_string(key));
}

void LogNoPitcherCard() { LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "AddPitcherTodayRecord cardInfo = null"); }

// The first record of today's list ordered by points (descending), then by the three-way comparison
// of its team key with userIndex, then insertion order; none for an empty dictionary.
const PlayerRecordData* BestOfToday(const PlayerRecordMap& map, T pointType, uint32_t userIndex) {
    PlayerRecordList list = ToList(map);
    if (list.empty()) return nullptr;
    auto side = [userIndex](const PlayerRecordData& r) {
        const uint32_t key = r.PLAYER_BASE()->m_TeamDBKey;
        // The three values sort ascending after points. For userIndex 7, tied records of teams 3,
        // 7 and 9 get -1, 0 and 1 and come out in that order.
        return key < userIndex ? -1 : (key == userIndex ? 0 : 1);
    };
    StableSort(list, {SortKey{Counter(pointType)},
                      SortKey{[&](const PlayerRecordData& r) { return static_cast<double>(side(r)); }, true}});
    // The raw pointer outlives the local list because the dictionary still owns a share of the
    // record. It is good only while the record stays stored.
    return list.front().get();
}

}  // namespace

// ---- PlayerRecordData ----

void PlayerRecordData::Initialize(std::shared_ptr<SD_CALC_PLAYER_BASE> baseInfo, bool /*bPitcher*/) {
    // The base is shared with whoever else holds the pointer, so a later change of the name shows
    // in every record that uses it. A null base is accepted here, but StoreOnce and FoldRecord
    // refuse such a record.
    m_BaseInfo = std::move(baseInfo);
    m_RecordList.fill(0);
}

int PlayerRecordData::Slot(PLAYER_RECORD_TYPE type) {
    // Maps both halves of the enum onto the same sixteen counters: type 3 and type 19 both give
    // slot 3. A record does not know which half it holds, so batting rates make sense only for
    // batter records and pitching rates only for pitcher records.
    const int value = static_cast<int>(type);
    if (value < 0 || value >= static_cast<int>(T::ePRT_MAX))
        throw std::out_of_range("PlayerRecordData: no record type " + std::to_string(value));
    return value < kRecordCount ? value : value - kRecordCount;
}

int32_t PlayerRecordData::GetHits() const {
    return Add32(Add32(Rec(*this, T::ePRT_B_HIT1), Rec(*this, T::ePRT_B_HIT2)),
                 Add32(Rec(*this, T::ePRT_B_HIT3), Rec(*this, T::ePRT_B_HOMERUN)));
}

int32_t PlayerRecordData::GetAB() const {
    // Plate appearances less balls and sacrifice hits: 5 bats with 1 ball and 1 sacrifice give 3.
    // Widening to 64 bits before the minus sign keeps the negation and subtraction from
    // overflowing.
    return Add32(Rec(*this, T::ePRT_B_BATS), -static_cast<int64_t>(Rec(*this, T::ePRT_B_BALLS)) -
                                                 Rec(*this, T::ePRT_B_SACRIFICE_HIT));
}

float PlayerRecordData::GetBA() const {
    const int32_t ab = GetAB();
    // No at-bats, or a negative count from inconsistent counters, gives 0 instead of reaching the
    // division.
    if (ab < 1) return 0.0f;
    // The cap holds the average within 1.0 when the counters disagree: 3 hits in 2 at-bats would
    // otherwise give 1.5.
    return std::min(RecordRates::Divide(GetHits(), ab), 1.0f);
}

float PlayerRecordData::GetOBP() const {
    // Balls count in both parts here, unlike in GetAB. With 5 bats, 1 hit, 1 ball and 1 sacrifice
    // the rate is 2 / 4 = 0.5. The sums are 64-bit so that large counters cannot overflow.
    return RecordRates::Divide(static_cast<int64_t>(GetHits()) + Rec(*this, T::ePRT_B_BALLS),
                               static_cast<int64_t>(Rec(*this, T::ePRT_B_BATS)) - Rec(*this, T::ePRT_B_SACRIFICE_HIT));
}

float PlayerRecordData::GetSLG() const {
    // Weights each hit by the bases it is worth: one single and one home run make 5 bases, and
    // over 4 at-bats that is 1.25. Unlike the batting average, the result is not capped here.
    const int64_t bases = static_cast<int64_t>(Rec(*this, T::ePRT_B_HIT1)) + 2LL * Rec(*this, T::ePRT_B_HIT2) +
                          3LL * Rec(*this, T::ePRT_B_HIT3) + 4LL * Rec(*this, T::ePRT_B_HOMERUN);
    return RecordRates::Divide(bases, GetAB());
}

float PlayerRecordData::GetERA() const {
    // Three outs make an inning, so runs * 3 / outs is runs per inning: 4 runs over 6 outs give
    // 2.0 before PitchingRate. The division is in floating point, so zero outs yield infinity or
    // NaN instead of a trap, and PitchingRate receives that value.
    const float value = static_cast<float>(static_cast<int64_t>(Rec(*this, T::ePRT_P_RUNS)) * 3) /
                        static_cast<float>(Rec(*this, T::ePRT_P_OUTS));
    return RecordRates::PitchingRate(value);
}

float PlayerRecordData::GetWHIP() const {
    const float runners = static_cast<float>(static_cast<int64_t>(Rec(*this, T::ePRT_P_HITS)) + Rec(*this, T::ePRT_P_BALLS));
    // Outs become fractional innings: 6 outs are 2.0 innings, and 3 runners then give 1.5. With
    // zero outs the quotient below is infinity or NaN, passed on to PitchingRate as in GetERA.
    const float innings = static_cast<float>(Rec(*this, T::ePRT_P_OUTS)) / 3.0f;
    return RecordRates::PitchingRate(runners / innings);
}

float PlayerRecordData::GetInningCount() const { return RecordRates::InningCount(Rec(*this, T::ePRT_P_OUTS)); }

bool PlayerRecordData::IsPlayedPlayer(uint32_t userIndex) const {
    // Slot 0 holds the games counter in both the batter and the pitcher layout, so one test serves
    // both kinds. A record without a base belongs to no team and counts as not played.
    return m_BaseInfo && userIndex == m_BaseInfo->m_TeamDBKey && m_RecordList[0] > 0;
}

// ---- PlayerRecordManager: set-up ----

uint64_t PlayerRecordManager::RecordKey(uint32_t teamDBKey, uint32_t tblCardID) {
    return BuildCompositeID::ConvertToLID(teamDBKey, tblCardID);
}

void PlayerRecordManager::Initialize() {
    // Until this runs both vectors are empty, so Season throws for every set, and so do Clear and
    // the season reads and writes. Running it again drops the season records and today's.
    m_BatterRecordList.assign(static_cast<std::size_t>(RECORD_TYPE::eRT_MAX), PlayerRecordMap{});
    m_PitcherRecordList.assign(static_cast<std::size_t>(RECORD_TYPE::eRT_MAX), PlayerRecordMap{});
    m_BatterTodayRecord.Clear();
    m_PitcherTodayRecord.Clear();
    m_TitleHolderList.fill(0);
    m_bInitialized = true;
}

PlayerRecordMap& PlayerRecordManager::Season(RECORD_TYPE eType, bool bPitcher) {
    std::vector<PlayerRecordMap>& sets = bPitcher ? m_PitcherRecordList : m_BatterRecordList;
    const int index = static_cast<int>(eType);
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. The limit is the current vector size, which is 0 before Initialize.
    if (index < 0 || static_cast<std::size_t>(index) >= sets.size())
        throw std::out_of_range("PlayerRecordManager: no record set " + Enum<RECORD_TYPE>::ToString(eType));
    return sets[static_cast<std::size_t>(index)];
}

const PlayerRecordMap& PlayerRecordManager::Season(RECORD_TYPE eType, bool bPitcher) const {
    // Casting away const is sound here: the other overload changes nothing, and the result is
    // handed back as a const reference.
    return const_cast<PlayerRecordManager*>(this)->Season(eType, bPitcher);
}

void PlayerRecordManager::Clear() {
    // Both lookups go through Season, so calling this before Initialize throws before anything is
    // emptied.
    Season(RECORD_TYPE::eRT_INSTANCE_RECORD, false).Clear();
    Season(RECORD_TYPE::eRT_INSTANCE_RECORD, true).Clear();
    m_BatterTodayRecord.Clear();
    m_PitcherTodayRecord.Clear();
    m_TitleHolderList.fill(0);
}

void PlayerRecordManager::ResetSeason(RECORD_TYPE eType) {
    Season(eType, false).Clear();
    Season(eType, true).Clear();
    // There is one title list, not one per set, so resetting any set zeroes it. Today's records
    // are left as they are.
    m_TitleHolderList.fill(0);
}

void PlayerRecordManager::ClearTodayMatchRecord() {
    m_BatterTodayRecord.Clear();
    m_PitcherTodayRecord.Clear();
}

// ---- season writes ----

void PlayerRecordManager::StoreOnce(PlayerRecordMap& map, PlayerRecordPtr rData) {
    // The key is built from the base, so a record without one has no place in the dictionary. It
    // is refused before anything changes.
    if (!rData || !rData->PLAYER_BASE())
        throw std::invalid_argument("PlayerRecordManager: a record without a player base cannot be stored");
    const uint64_t key = RecordKey(*rData->PLAYER_BASE());
    if (map.ContainsKey(key)) {
        LogDuplicate(key);
        return;
    }
    // The key was computed above, before the move empties rData.
    map.Add(key, std::move(rData));
}

void PlayerRecordManager::SetPlayerRecord(RECORD_TYPE eType, bool bPitcher, PlayerRecordPtr rData) {
    // The manager shares the caller's object instead of copying it, so later folds into this key
    // also change what the caller holds.
    StoreOnce(Season(eType, bPitcher), std::move(rData));
}

void PlayerRecordManager::FoldRecord(PlayerRecordMap& map, const PlayerRecordData& rData, int firstType) {
    if (!rData.PLAYER_BASE())
        throw std::invalid_argument("PlayerRecordManager: a record without a player base cannot be folded");
    const uint64_t key = RecordKey(*rData.PLAYER_BASE());
    PlayerRecordPtr* stored = map.Find(key);
    PlayerRecordData* target = stored ? stored->get() : nullptr;
    PlayerRecordPtr created;
    // A player new to this set gets a fresh record with zeroed counters and not rData itself, so
    // later folds do not alter the caller's counters. The base, however, is shared.
    if (!target) {
        created = std::make_shared<PlayerRecordData>();
        created->Initialize(rData.PLAYER_BASE(), firstType != 0);
        target = created.get();
    }
    for (int i = 0; i < PlayerRecordData::kRecordCount; ++i) {
        // firstType is 0 for batters and 16 for pitchers, so the loop covers one half of the enum
        // and each type lands in slot i of both records.
        const auto type = static_cast<T>(firstType + i);
        const int32_t value = rData.GetRecord(type);
        // Folding can only add: a stored 3 with an incoming 2 goes through AddRecord, while an
        // incoming -1 is skipped and the 3 stays.
        if (value > 0) target->AddRecord(type, value);
    }
    // The new record is stored after its counters are filled, and it is stored even if no counter
    // was positive.
    if (created) map.Add(key, std::move(created));
}

void PlayerRecordManager::AddBatterRecord(RECORD_TYPE eType, const PlayerRecordData& rData) {
    FoldRecord(Season(eType, false), rData, 0);
}

void PlayerRecordManager::AddPitcherRecord(RECORD_TYPE eType, const PlayerRecordData& rData) {
    FoldRecord(Season(eType, true), rData, static_cast<int>(T::ePRT_P_GAMES));
}

void PlayerRecordManager::ChangePlayerName(RECORD_TYPE eType, bool bPitcher, uint32_t teamDBKey, uint32_t tblCardID,
                                           const std::string& name) {
    PlayerRecordPtr* record = Season(eType, bPitcher).Find(RecordKey(teamDBKey, tblCardID));
    // The name is written through the shared base; the key holds no name, so the record stays
    // where it is.
    if (record && (*record)->PLAYER_BASE()) (*record)->PLAYER_BASE()->m_playerName = name;
}

// ---- today's writes ----

void PlayerRecordManager::SetTodayPlayerRecord(RECORD_TYPE /*eType*/, PlayerRecordPtr rData) {
    if (!rData || !rData->PLAYER_BASE())
        throw std::invalid_argument("PlayerRecordManager: a record without a player base cannot be stored");
    // The flag in the base, not the caller, picks the dictionary; any value other than 1 goes to
    // the batters. The reference is to a member of the manager, so it stays valid when rData is
    // moved on the next line.
    PlayerRecordMap& today = rData->PLAYER_BASE()->m_IsPitcher == 1 ? m_PitcherTodayRecord : m_BatterTodayRecord;
    StoreOnce(today, std::move(rData));
}

PlayerRecordData& PlayerRecordManager::TodayRecord(PlayerRecordMap& map, const PlayerCard& cardInfo, bool bPitcher,
                                                   bool& created) {
    // The key leaves out the unique id, so two cards of one team with the same table id share a
    // record, which keeps the unique id of the card that created it.
    const uint64_t key = RecordKey(cardInfo.TEAM_DBKEY(), cardInfo.TBL_CARD_ID());
    if (PlayerRecordPtr* stored = map.Find(key)) {
        created = false;
        return **stored;
    }
    auto base = std::make_shared<SD_CALC_PLAYER_BASE>();
    // The identity is filled in once, when the record is created; a later call for the same key
    // returns the stored record without refreshing the level or name.
    base->m_TeamDBKey = cardInfo.TEAM_DBKEY();
    base->m_CardUID = cardInfo.UNIQUE_ID();
    base->m_TblCardID = cardInfo.TBL_CARD_ID();
    base->m_Level = cardInfo.CUR_LEVEL();
    base->m_playerName = cardInfo.BASE_INFO() ? cardInfo.BASE_INFO()->m_Name : std::string();
    base->m_IsPitcher = bPitcher ? 1 : 0;
    auto record = std::make_shared<PlayerRecordData>();
    record->Initialize(std::move(base), bPitcher);
    // The reference is taken before the move. It stays valid because the record lives on the heap
    // and the dictionary takes over its ownership.
    PlayerRecordData& result = *record;
    map.Add(key, std::move(record));
    created = true;
    return result;
}

void PlayerRecordManager::AddBatterTodayRecord(const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type, int32_t addValue) {
    if (!cardInfo) return;
    PlayerRecordData::Slot(type);  // a bad type stores nothing
    bool created = false;
    PlayerRecordData& record = TodayRecord(m_BatterTodayRecord, *cardInfo, false, created);
    // A negative value may correct an existing counter, taking 2 down to 1, but it cannot start a
    // fresh record below zero. In that case the new record is still stored, with its counters at
    // 0.
    if (created ? addValue > 0 : addValue != 0) record.AddRecord(type, addValue);
}

void PlayerRecordManager::AddPitcherTodayRecord(const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type, int32_t addValue) {
    if (!cardInfo) {
        LogNoPitcherCard();
        return;
    }
    PlayerRecordData::Slot(type);
    bool created = false;
    PlayerRecordData& record = TodayRecord(m_PitcherTodayRecord, *cardInfo, true, created);
    if (created) {
        // The record exists from here on even if the value is not positive and nothing is added.
        if (addValue > 0) record.AddRecord(type, addValue);
        return;
    }
    // Unlike the batter version, this one never lowers a counter; SetPitcherTodayRecord is the way
    // to do that.
    if (addValue < 1) return;
    // A repeated report changes nothing: with the win counter at 1, another win is dropped, while
    // a strikeout takes 4 to 5.
    if (IsOncePerMatch(type) && record.GetRecord(type) >= 1) return;
    record.AddRecord(type, addValue);
}

void PlayerRecordManager::SetPitcherTodayRecord(const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type, int32_t value) {
    if (!cardInfo) {
        LogNoPitcherCard();
        return;
    }
    PlayerRecordData::Slot(type);
    bool created = false;
    // Overwrites the counter with any value, zero and negatives included, and skips the
    // once-per-match test. A missing record is created even to hold a 0.
    TodayRecord(m_PitcherTodayRecord, *cardInfo, true, created).SetRecord(type, value);
}

// ---- reads by card ----

const PlayerRecordData* PlayerRecordManager::Find(const PlayerRecordMap& map, const PlayerCard* cardInfo) {
    // Covers the null card for the card-based reads, so they fall back to their default without
    // testing it themselves.
    if (!cardInfo) return nullptr;
    const PlayerRecordPtr* record = map.Find(RecordKey(cardInfo->TEAM_DBKEY(), cardInfo->TBL_CARD_ID()));
    return record ? record->get() : nullptr;
}

PlayerRecordData* PlayerRecordManager::GetPitcherTodayRecord(const PlayerCard* cardInfo) const {
    // The caller gets a writable pointer into the stored record even from a const manager. It must
    // not be kept past Clear or ClearTodayMatchRecord, which may destroy the record.
    return const_cast<PlayerRecordData*>(Find(m_PitcherTodayRecord, cardInfo));
}

int32_t PlayerRecordManager::GetPitcherTodayRecord(const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type) const {
    const PlayerRecordData* record = Find(m_PitcherTodayRecord, cardInfo);
    return record ? record->GetRecord(type) : 0;
}

int32_t PlayerRecordManager::GetBatterTodayRecord(const PlayerCard* cardInfo, PLAYER_RECORD_TYPE type) const {
    const PlayerRecordData* record = Find(m_BatterTodayRecord, cardInfo);
    return record ? record->GetRecord(type) : 0;
}

int32_t PlayerRecordManager::GetPitcherRecord(RECORD_TYPE eType, const PlayerCard* cardInfo,
                                              PLAYER_RECORD_TYPE type) const {
    // Season is evaluated before Find, so an unknown set throws even for a null card, whereas an
    // absent record just gives 0.
    const PlayerRecordData* record = Find(Season(eType, true), cardInfo);
    return record ? record->GetRecord(type) : 0;
}

float PlayerRecordManager::GetPitcherRecord_ERA(RECORD_TYPE eType, const PlayerCard* cardInfo) const {
    const PlayerRecordData* record = Find(Season(eType, true), cardInfo);
    return record ? record->GetERA() : 0.0f;
}

int32_t PlayerRecordManager::GetBatterRecord(RECORD_TYPE eType, const PlayerCard* cardInfo,
                                             PLAYER_RECORD_TYPE type) const {
    const PlayerRecordData* record = Find(Season(eType, false), cardInfo);
    return record ? record->GetRecord(type) : 0;
}

float PlayerRecordManager::GetBatterRecord_BA(RECORD_TYPE eType, const PlayerCard* cardInfo) const {
    const PlayerRecordData* record = Find(Season(eType, false), cardInfo);
    return record ? record->GetBA() : 0.0f;
}

std::string PlayerRecordManager::GetBatterRecord_Today(const PlayerCard* cardInfo) const {
    const PlayerRecordData* record = Find(m_BatterTodayRecord, cardInfo);
    // The test is on at-bats, not on the record: a batter with 1 bat that was a ball has 0 at-bats
    // and shows 0/0.
    if (record && record->GetAB() > 0) return Format("{0}/{1}", record->GetHits(), record->GetAB());
    return "0/0";
}

int32_t PlayerRecordManager::GetTodayBatterHits(const PlayerCard* cardInfo) const {
    const PlayerRecordData* record = Find(m_BatterTodayRecord, cardInfo);
    return record ? record->GetHits() : 0;
}

float PlayerRecordManager::GetTodayBatterBA(const PlayerCard* cardInfo) const {
    const PlayerRecordData* record = Find(m_BatterTodayRecord, cardInfo);
    return record ? record->GetBA() : 0.0f;
}

// ---- lists ----

std::optional<PlayerRecordList> PlayerRecordManager::GetTopRanker10(RECORD_TYPE eType, bool bPitcher,
                                                                    SEASON_TITLEHOLD_TYPE type) const {
    // Looked up first, so a bad title type throws even when the season is empty.
    const TitleRule& rule = RuleOf(type);
    if (Season(eType, bPitcher).empty()) return std::nullopt;
    PlayerRecordList list;
    for (const auto& entry : Season(eType, rule.pitcher)) {
        // Counting titles drop records at 0, which can leave an empty list rather than no list.
        // The two rate titles keep them, so an ERA of 0.0 stays in and ranks first.
        if (!rule.positiveOnly || rule.key(*entry.second) > 0) list.push_back(entry.second);
    }
    StableSort(list, {SortKey{rule.key, rule.ascending}});
    // The cut comes after the sort, so records tied at tenth place are kept or dropped by
    // insertion order.
    if (list.size() > 10) list.resize(10);
    return list;
}

int32_t PlayerRecordManager::IsTopRankerInMyTeam(SEASON_TITLEHOLD_TYPE type, const PlayerRecordList& rankerList) const {
    const int index = static_cast<int>(type);
    // A bad type gives -1 here and never reaches RuleOf, which would throw. The empty test also
    // protects the reads of front() below.
    if (index < 0 || index > 9 || rankerList.empty()) return -1;
    const std::optional<uint32_t> myTeam = MyTeamKey();
    if (!myTeam) return -1;
    // The list must already be ranked by this title's key; nothing here sorts it or checks its
    // order.
    const Key& key = RuleOf(type).key;
    auto isMine = [&](const PlayerRecordPtr& r) { return r->PLAYER_BASE() && r->PLAYER_BASE()->m_TeamDBKey == *myTeam; };
    const double leader = key(*rankerList.front());
    if (isMine(rankerList.front())) return 0;
    for (std::size_t i = 1; i < 10 && i < rankerList.size(); ++i) {
        // The scan ends at the first entry that does not tie the leader. For home runs 30, 30, 28,
        // a user's player in second place gives 1, and one in third place gives -1.
        if (key(*rankerList[i]) != leader) return -1;
        if (isMine(rankerList[i])) return static_cast<int32_t>(i);
    }
    return -1;
}

void PlayerRecordManager::CalcTitleHolder(RECORD_TYPE eType) {
    // Both results are cleared before any award, so the early return below cannot leave titles
    // from an earlier call.
    m_TitleHolderCount = 0;
    m_TitleHolderList.fill(0);
    auto award = [this](const PlayerRecordMap& map, int first) {
        // The five titles of a group are consecutive enum values: 0-4 for batters and 5-9 for
        // pitchers. The value also serves as the slot in the title list.
        for (int t = first; t < first + 5; ++t) {
            const auto title = static_cast<SEASON_TITLEHOLD_TYPE>(t);
            PlayerRecordList ordering = ToList(map);
            // The whole dictionary is ranked with the tie-breaking keys, so when several of the
            // user's players tie for the lead, the one ahead on the secondary keys takes the
            // title.
            StableSort(ordering, TitleKeys(title));
            const int32_t i = IsTopRankerInMyTeam(title, ordering);
            if (i < 0) continue;
            ++m_TitleHolderCount;
            // A non-negative index means the entry was matched through its base, so the base is
            // not null here.
            m_TitleHolderList[static_cast<std::size_t>(t)] = ordering[static_cast<std::size_t>(i)]->PLAYER_BASE()->m_CardUID;
        }
    };
    const PlayerRecordMap& pitchers = Season(eType, true);
    if (!pitchers.empty()) award(pitchers, static_cast<int>(SEASON_TITLEHOLD_TYPE::E_ERA));
    const PlayerRecordMap& batters = Season(eType, false);
    if (batters.empty()) return;
    award(batters, static_cast<int>(SEASON_TITLEHOLD_TYPE::E_BA));
}

int32_t PlayerRecordManager::GetPlayerRecordCount(RECORD_TYPE eType, uint32_t userIndex, bool bPitcher) const {
    return static_cast<int32_t>(Played(Season(eType, bPitcher), userIndex).size());
}

std::optional<PlayerRecordList> PlayerRecordManager::GetPlayersSeasonRecord(RECORD_TYPE eType, uint32_t userIndex,
                                                                            bool bPitcher,
                                                                            SEASON_PERSONAL_RECORD_TYPE type) const {
    const PlayerRecordMap& map = Season(eType, bPitcher);
    if (map.empty()) return std::nullopt;
    PlayerRecordList list = Played(map, userIndex);
    // A type without a key leaves the list in insertion order. An empty dictionary was reported
    // above as no list, while a team without played records gets an empty one.
    if (const std::optional<SortKey> key = SeasonKey(type)) StableSort(list, {*key});
    return list;
}

std::optional<PlayerRecordList> PlayerRecordManager::GetPlayersRecord(RECORD_TYPE eType, uint32_t userIndex,
                                                                      bool bPitcher) const {
    const PlayerRecordMap& map = Season(eType, bPitcher);
    if (map.empty()) return std::nullopt;
    return Played(map, userIndex);
}

std::optional<PlayerRecordList> PlayerRecordManager::GetTodayRecord(uint32_t userIndex, bool bPitcher) const {
    const PlayerRecordMap& map = bPitcher ? m_PitcherTodayRecord : m_BatterTodayRecord;
    if (map.empty()) return std::nullopt;
    return Played(map, userIndex);
}

int32_t PlayerRecordManager::GetTodayHitsCount(uint32_t userIndex) const {
    int32_t sum = 0;
    // The sum covers players with a game counted today; hits on a record whose games counter is
    // still 0 are left out.
    for (const PlayerRecordPtr& r : Played(m_BatterTodayRecord, userIndex)) sum = Add32(sum, r->GetHits());
    return sum;
}

int32_t PlayerRecordManager::GetTodayBallsCount(uint32_t userIndex) const {
    int32_t sum = 0;
    for (const PlayerRecordPtr& r : Played(m_BatterTodayRecord, userIndex)) sum = Add32(sum, r->GetRecord(T::ePRT_B_BALLS));
    return sum;
}

int32_t PlayerRecordManager::GetTotalRuns(RECORD_TYPE eType, uint32_t teamDBKey) const {
    int32_t sum = 0;
    for (const PlayerRecordPtr& r : Played(Season(eType, false), teamDBKey)) sum = Add32(sum, r->GetRecord(T::ePRT_B_RUNS));
    return sum;
}

int32_t PlayerRecordManager::GetTotalPRuns(RECORD_TYPE eType, uint32_t teamDBKey) const {
    int32_t sum = 0;
    for (const PlayerRecordPtr& r : Played(Season(eType, true), teamDBKey)) sum = Add32(sum, r->GetRecord(T::ePRT_P_RUNS));
    return sum;
}

void PlayerRecordManager::CalcTodayPlayPoint(uint32_t userIndex) {
    using R = SI_GAME_RULE_DEFINE;
    const int32_t ballPoint = CardTables::GameRule(R::POINTBYBALLCOUNT);
    const int32_t pitcherBase = CardTables::GameRule(R::PITCHER_BASIC_EXP);
    const int32_t outPoint = CardTables::GameRule(R::E_OUT_POINT);
    const int32_t strikeOutPoint = CardTables::GameRule(R::E_STRITEOUT_POINT);
    for (const PlayerRecordPtr& r : Played(m_PitcherTodayRecord, userIndex)) {
        // With a base of 10 and points of 1 per ball, 2 per out and 3 per strikeout, a pitcher
        // with 20 balls, 6 outs and 4 strikeouts earns 10 + 20 + 12 + 12 = 54.
        const int32_t add = Add32(Add32(pitcherBase, Mul32(r->GetRecord(T::ePRT_P_BALL_COUNT), ballPoint)),
                                  Add32(Mul32(r->GetRecord(T::ePRT_P_OUTS), outPoint),
                                        Mul32(r->GetRecord(T::ePRT_P_STRIKEOUTS), strikeOutPoint)));
        // Added to the stored record through the shared pointer, on top of points already there,
        // so this should run once per match.
        r->AddRecord(T::ePRT_P_POINT, add);
    }
    const int32_t batterBase = CardTables::GameRule(R::BATTER_BASIC_EXP);
    const int32_t hit1 = CardTables::GameRule(R::E_HIT_POINT);
    const int32_t hit2 = CardTables::GameRule(R::E_2BASE_POINT);
    const int32_t hit3 = CardTables::GameRule(R::E_3BASE_POINT);
    const int32_t homeRun = CardTables::GameRule(R::E_HOMERUN_POINT);
    for (const PlayerRecordPtr& r : Played(m_BatterTodayRecord, userIndex)) {
        // With a base of 10, 1 per ball, 5 per single and 20 per home run, a batter with 12 balls,
        // 2 singles and 1 home run earns 10 + 12 + 10 + 20 = 52.
        int32_t add = Add32(batterBase, Mul32(r->GetRecord(T::ePRT_B_BALL_COUNT), ballPoint));
        add = Add32(add, Add32(Mul32(r->GetRecord(T::ePRT_B_HIT1), hit1), Mul32(r->GetRecord(T::ePRT_B_HIT2), hit2)));
        add = Add32(add, Add32(Mul32(r->GetRecord(T::ePRT_B_HIT3), hit3), Mul32(r->GetRecord(T::ePRT_B_HOMERUN), homeRun)));
        r->AddRecord(T::ePRT_B_POINT, add);
    }
}

uint32_t PlayerRecordManager::GetTodayMvpCardID(uint32_t userIndex) const {
    int32_t points = 0;
    uint32_t candidate = 0;
    // Players of both teams compete; userIndex affects only the order among equal points. A
    // pitcher becomes the candidate even at 0 points.
    if (const PlayerRecordData* pitcher = BestOfToday(m_PitcherTodayRecord, T::ePRT_P_POINT, userIndex)) {
        points = pitcher->GetRecord(T::ePRT_P_POINT);
        candidate = pitcher->PLAYER_BASE()->m_CardUID;
    }
    if (const PlayerRecordData* batter = BestOfToday(m_BatterTodayRecord, T::ePRT_B_POINT, userIndex)) {
        // The batter must be strictly ahead: 55 beats a pitcher's 54, but 54 does not. With no
        // pitcher recorded the batter still needs more than 0, otherwise the result is 0.
        if (batter->GetRecord(T::ePRT_B_POINT) > points) candidate = batter->PLAYER_BASE()->m_CardUID;
    }
    return candidate;
}

}  // namespace ballpark

/*
 * Keeps team records in one set per RECORD_TYPE, keyed by team id, and ranks teams by winning
 * rate. Initialize sizes the list that Set checks its index against, so it comes first.
 * AddTeamRecord folds a result into the stored counters and has CheckRecord log a games count that
 * does not add up. It does not refresh ranks: CalcTeamRank writes them into the stored records,
 * and GetCurrentRank just reads them back. The score and ranking rows at the end work
 * independently of the sets.
 */
#include "cards/TeamRecordManager.h"

#include <algorithm>
#include <stdexcept>

#include "cards/RecordRates.h"
#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/PacketString.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"

namespace ballpark {

namespace {

using T = TEAM_RECORD_TYPE;

// wins / (wins + losses) in 32-bit floats, with the rule's zero cases.
template <class Int>
float WinningRate(Int games, Int wins, Int losses) {
    // Draws are left out of the divisor: 6 wins, 2 draws and 4 losses give 6 / 10 = 0.6. The sum
    // is widened so that large counters cannot overflow it.
    const int64_t decided = static_cast<int64_t>(wins) + static_cast<int64_t>(losses);
    if (games == 0 || decided == 0) return 0.0f;
    return static_cast<float>(wins) / static_cast<float>(decided);
}

}  // namespace

// ---- TeamRecordData ----

std::size_t TeamRecordData::Slot(TEAM_RECORD_TYPE type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kRecordCount) throw std::out_of_range("TeamRecordData: no counter " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

void TeamRecordData::AddRecord(TEAM_RECORD_TYPE type, int32_t value) {
    int32_t& counter = m_RecordList[Slot(type)];
    counter = RecordRates::Add32(counter, value);
}

float TeamRecordData::GetWinningRate() const {
    return WinningRate(GetRecord(T::eTRT_GAMES), GetRecord(T::eTRT_WIN), GetRecord(T::eTRT_LOSE));
}

int32_t TeamRecordData::GetWinningRate_INT() const {
    const int32_t wins = GetRecord(T::eTRT_WIN);
    const int64_t decided = static_cast<int64_t>(wins) + GetRecord(T::eTRT_LOSE);
    if (GetRecord(T::eTRT_GAMES) == 0 || decided == 0) return 0;
    // This is the sort key of the rankings. The remainder is cut off, so 2 wins and 1 loss give
    // 666, and teams less than a thousandth apart can tie.
    return RecordRates::Truncate<int32_t>(static_cast<float>(wins) * 1000.0f / static_cast<float>(decided));
}

float TeamRecordData::GetGameBehind(int32_t topTeamWin, int32_t topTeamLose) const {
    // Half the difference of the win-loss margins, negative for a team behind the top: against a
    // top team at 10-5, a team at 8-7 gets (5 - 10) + (8 - 7) = -4, so -2.0.
    const int64_t gap = (static_cast<int64_t>(topTeamLose) - topTeamWin) +
                        (static_cast<int64_t>(GetRecord(T::eTRT_WIN)) - GetRecord(T::eTRT_LOSE));
    return static_cast<float>(gap) * 0.5f;
}

// Only reports: a mismatch is logged and returned as false, while the counters stay as they are.
bool TeamRecordData::CheckRecord() const {
    const int64_t sum = static_cast<int64_t>(GetRecord(T::eTRT_WIN)) + GetRecord(T::eTRT_DRAW) + GetRecord(T::eTRT_LOSE);
    const int32_t games = GetRecord(T::eTRT_GAMES);
    if (sum == games) return true;
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                          Format("매치 카운트 불일치 --- 승 무 패 총 매치 = {0} 현재 매치 = {1}", sum, games));
    return false;
}

// ---- TeamRecordManager ----

void TeamRecordManager::Initialize() {
    m_TeamRecordList.assign(static_cast<std::size_t>(RECORD_TYPE::eRT_MAX), {});
    m_bInitialized = true;
}

OrderedMap<uint32_t, TeamRecordPtr>& TeamRecordManager::Set(RECORD_TYPE eType) {
    const int index = static_cast<int>(eType);
    if (index < 0 || static_cast<std::size_t>(index) >= m_TeamRecordList.size())
        throw std::out_of_range("TeamRecordManager: no record set " + Enum<RECORD_TYPE>::ToString(eType));
    return m_TeamRecordList[static_cast<std::size_t>(index)];
}

const OrderedMap<uint32_t, TeamRecordPtr>& TeamRecordManager::Set(RECORD_TYPE eType) const {
    return const_cast<TeamRecordManager*>(this)->Set(eType);
}

void TeamRecordManager::Clear() { Set(RECORD_TYPE::eRT_INSTANCE_RECORD).Clear(); }

void TeamRecordManager::ResetSeason(RECORD_TYPE eType) { Set(eType).Clear(); }

// Returns the amount to add to the stored run, not the new run. On a run of 3, a loss of -1 gives
// -1 - 3 = -4, and adding that leaves -1; a win of 1 gives 1 and makes 4.
int32_t TeamRecordManager::GetStreak(int32_t PrevStreak, int32_t addStreak) {
    const bool winning = PrevStreak >= 1;
    const bool won = addStreak > 0;
    // A run of the same kind lengthens; a change of kind replaces the stored run by the new one.
    if (winning == won) return addStreak;
    return RecordRates::Add32(addStreak, -static_cast<int64_t>(PrevStreak));
}

void TeamRecordManager::AddTeamRecord(RECORD_TYPE eType, TeamRecordPtr rData) {
    // Tested before the null check, so a wrong type is logged and dropped even without a record.
    if (eType != RECORD_TYPE::eRT_INSTANCE_RECORD) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "AddTeamRecord RECORD_TYPE Error!! Type = " + Enum<RECORD_TYPE>::ToString(eType));
        return;
    }
    if (!rData) throw std::invalid_argument("TeamRecordManager: AddTeamRecord without a record");
    auto& set = Set(eType);
    TeamRecordPtr* stored = set.Find(rData->m_TeamID);
    if (!stored) {
        const uint32_t teamID = rData->m_TeamID;
        // The caller's object itself is stored, so later folds change it too. rData may be empty
        // after the move, hence the fresh lookup for the check.
        set.Add(teamID, std::move(rData));
        (*set.Find(teamID))->CheckRecord();
        return;
    }
    TeamRecordData& target = **stored;
    for (int i = 0; i < TeamRecordData::kRecordCount; ++i) {
        const auto type = static_cast<T>(i);
        const int32_t value = rData->GetRecord(type);
        // A zero must not reach GetStreak, which would take it for a loss and end a winning run: 3
        // would become 0.
        if (value == 0) continue;
        target.AddRecord(type, type == T::eTRT_STREAK ? GetStreak(target.GetRecord(type), value) : value);
    }
    target.CheckRecord();
}

bool TeamRecordManager::SetTeamRecord(RECORD_TYPE /*eType*/, TeamRecordPtr rData) {
    if (!rData) throw std::invalid_argument("TeamRecordManager: SetTeamRecord without a record");
    const uint32_t teamID = rData->m_TeamID;
    return Set(RECORD_TYPE::eRT_INSTANCE_RECORD).TryAdd(teamID, std::move(rData));
}

TeamRecordData* TeamRecordManager::FindTeamRecord(RECORD_TYPE eType, uint32_t findKey) const {
    const TeamRecordPtr* stored = Set(eType).Find(findKey);
    return stored ? stored->get() : nullptr;
}

void TeamRecordManager::CalcTeamRank(RECORD_TYPE eType) {
    const auto& set = Set(eType);
    if (set.empty()) return;
    // Sorts a copy of the pointers, so the set keeps its order while the ranks land in the stored
    // records.
    TeamRecordList list = set.Values();
    std::stable_sort(list.begin(), list.end(), [](const TeamRecordPtr& a, const TeamRecordPtr& b) {
        return a->GetWinningRate_INT() > b->GetWinningRate_INT();
    });
    // Ranks start at 1 and are not shared: tied teams get successive numbers in the order the set
    // lists them.
    uint8_t rank = 0;
    for (const TeamRecordPtr& record : list) record->m_Rank = ++rank;
}

std::optional<TeamRecordList> TeamRecordManager::GetTeamListByRank(RECORD_TYPE eType) const {
    const auto& set = Set(eType);
    if (set.empty()) return std::nullopt;
    TeamRecordList list = set.Values();
    std::stable_sort(list.begin(), list.end(), [](const TeamRecordPtr& a, const TeamRecordPtr& b) {
        const int32_t ra = a->GetWinningRate_INT(), rb = b->GetWinningRate_INT();
        // Wins break a tie here but not in CalcTeamRank, so the list order can differ from m_Rank.
        if (ra != rb) return ra > rb;
        return a->GetRecord(T::eTRT_WIN) > b->GetRecord(T::eTRT_WIN);
    });
    return list;
}

uint8_t TeamRecordManager::GetCurrentRank(RECORD_TYPE eType, uint32_t findKey) const {
    const TeamRecordData* record = FindTeamRecord(eType, findKey);
    // A team without a record reads as 0, a value below the first rank CalcTeamRank gives.
    return record ? record->m_Rank : 0;
}

// ---- line score and ranking rows ----

std::size_t TeamScore::Slot(SCORE_TYPE eSType) {
    const int index = static_cast<int>(eSType);
    if (index < 0 || index >= kScoreCount) throw std::out_of_range("TeamScore: no score cell " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

float TEAM_RANK_DATA::GetWinningRate() const {
    using R = E_TEAM_RECORD_TYPE;
    return WinningRate(m_Record[static_cast<std::size_t>(R::E_GAMES)], m_Record[static_cast<std::size_t>(R::E_WIN)],
                       m_Record[static_cast<std::size_t>(R::E_LOSE)]);
}

bool TEAM_RANK_DATA::IsMe() const {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    // Without account info no row counts as the user's own.
    return account && m_TeamDBKey == account->m_TeamDBKey;
}

bool COUNTRY_RANK_DATA::IsMe() const {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    return account && m_CountryCode == account->m_CountryCode;
}

// The order of these reads is the row's wire format and must stay in step with Write.
COMMON_RANK_DATA COMMON_RANK_DATA::Read(BinaryReader& in) {
    COMMON_RANK_DATA row;
    row.m_Rank = in.ReadUInt32();
    row.m_RankVar = in.ReadInt32();
    row.m_CountryCode = in.ReadUInt16();
    row.m_Name = ReadPacketString(in);
    row.m_RankPoint = in.ReadUInt32();
    return row;
}

void COMMON_RANK_DATA::Write(BinaryWriter& out) const {
    out.WriteUInt32(m_Rank);
    out.WriteInt32(m_RankVar);
    out.WriteUInt16(m_CountryCode);
    WritePacketString(out, m_Name);
    out.WriteUInt32(m_RankPoint);
}

}  // namespace ballpark

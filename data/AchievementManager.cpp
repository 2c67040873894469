/*
 * Keeps the achievements by id and carries each from login to reward. FromSnapshot builds the
 * record that InsertAchievement stores, AddAchievementCount counts local events on it,
 * UpdateAchievement lays the server's count over the local one, and ApplyReward either marks it
 * received or puts its successor in its place. Category and condition come from the
 * NMAchievementTBL row, so a record without a row keeps E_NONE for both.
 */
#include "data/AchievementManager.h"

#include <algorithm>

#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMAchievementTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {
namespace {

// Group ids above this mark a category's header achievement.
constexpr std::uint16_t kHeaderGroupID = 99;

// The sum is taken in 64 bits, so a large count plus a large value cannot overflow before the goal
// caps it. Only the upper end is limited.
std::int32_t AddUpToGoal(std::int32_t now, std::int32_t value, std::int32_t goal) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(goal, static_cast<std::int64_t>(now) + value));
}

}  // namespace

AchievementData AchievementData::FromSnapshot(std::uint32_t uid, std::int32_t nowCount, std::int32_t goalCount,
                                              std::uint8_t btRewardRecv) {
    AchievementData data;
    data.m_UID = uid;
    data.m_NowCount = nowCount;
    data.m_GoalCount = goalCount;
    // Exactly 1 means received; every other value of the byte reads as not received.
    data.IsRewardRecv = btRewardRecv == 1;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMAchievementTBL* table = tables ? tables->GetTable<NMAchievementTBL>(TBL::eTBL_NMACHIEVEMENT_TBL) : nullptr;
    // Without the registry, the table or the row, the record keeps its default category and
    // condition, and IsComplete stays false even when the count has reached the goal.
    if (const NM_ACHIEVEMENT_INFO* row = table ? table->GetAchievementData(uid) : nullptr) {
        data.m_Category = static_cast<E_ACHIEVEMENT_CATEGORY>(row->m_Category);
        data.m_Condition = static_cast<E_ACHIEVEMENT_CONDITION_TYPE>(row->m_Condition);
        data.IsMainSlot = row->m_GroupID > kHeaderGroupID;
        data.IsComplete = nowCount >= goalCount;
    }
    return data;
}

// With 8 of 10 and a value of 5, the sum 13 passes the goal, so IsComplete is set and the count
// stops at 10; the next call finds 10 >= 10 and returns false.
bool AchievementData::AddNowCount(std::int32_t value) {
    if (m_NowCount >= m_GoalCount) return false;
    if (static_cast<std::int64_t>(m_NowCount) + value >= m_GoalCount) IsComplete = true;
    m_NowCount = AddUpToGoal(m_NowCount, value, m_GoalCount);
    return true;
}

void AchievementManager::Initialize() {
    Clear();
    m_bInitialized = true;
}

void AchievementManager::Clear() {
    m_AchievementList.Clear();
    m_HonorRankList.clear();
}

// Returns copies in map order, so changes to the result do not reach the held records.
std::vector<AchievementData> AchievementManager::ACHIEVEMENT_LIST() const {
    std::vector<AchievementData> out;
    out.reserve(m_AchievementList.size());
    for (const auto& [id, data] : m_AchievementList) out.push_back(data);
    return out;
}

void AchievementManager::InsertAchievement(const AchievementData& data) { m_AchievementList.Set(data.m_UID, data); }

void AchievementManager::DeleteAchievement(std::uint32_t achievementUID) { m_AchievementList.Remove(achievementUID); }

void AchievementManager::UpdateAchievement(std::uint32_t achievementUID, std::int32_t nowCount, bool bRecvReward) {
    AchievementData* data = m_AchievementList.Find(achievementUID);
    if (!data) return;
    // A difference means the local counting and the server disagree; it is logged, and the
    // server's count is then taken over.
    if (data->m_NowCount != nowCount)
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "AchievementManager UpdateDailyMission not matched nowCount client = " +
                                                       std::to_string(data->m_NowCount) +
                                                       " server = " + std::to_string(nowCount));
    data->m_NowCount = nowCount;
    // Completion is only ever raised here: a lower count from the server leaves a completed record
    // complete.
    if (nowCount >= data->m_GoalCount) data->IsComplete = true;
    data->IsRewardRecv = bRecvReward;
}

void AchievementManager::ApplyReward(std::uint32_t achievementUID, std::uint32_t nextID, std::int32_t count,
                                     bool bExpendNext) {
    // No successor: count is the final progress of the rewarded achievement itself. With a
    // successor the same argument is the new goal instead.
    if (nextID == 0) {
        UpdateAchievement(achievementUID, count, true);
        return;
    }
    // The removal has to come directly before the insertion below, because the map gives the freed
    // place to the next record added.
    DeleteAchievement(achievementUID);
    AchievementData next;
    next.m_UID = nextID;
    next.m_NowCount = 0;
    next.m_GoalCount = count;
    next.IsRewardRecv = false;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMAchievementTBL* table = tables ? tables->GetTable<NMAchievementTBL>(TBL::eTBL_NMACHIEVEMENT_TBL) : nullptr;
    if (const NM_ACHIEVEMENT_INFO* row = table ? table->GetAchievementData(nextID) : nullptr) {
        next.m_Category = static_cast<E_ACHIEVEMENT_CATEGORY>(row->m_Category);
        next.m_Condition = static_cast<E_ACHIEVEMENT_CONDITION_TYPE>(row->m_Condition);
        next.IsMainSlot = false;
        next.IsComplete = false;
        next.IsExpend = bExpendNext;
    }
    InsertAchievement(next);
}

// Sets the flag on every record of the category, header and steps alike, so they fold and unfold
// together.
void AchievementManager::SetExpend(E_ACHIEVEMENT_CATEGORY category, bool bExpend) {
    for (auto& [id, data] : m_AchievementList)
        if (data.m_Category == category) data.IsExpend = bExpend;
}

// Counts the rewards waiting to be collected: complete, but not yet received.
std::int32_t AchievementManager::GetAchievementRewardCount(E_ACHIEVEMENT_CATEGORY category) const {
    std::int32_t count = 0;
    for (const auto& [id, data] : m_AchievementList)
        if (data.m_Category == category && data.IsComplete && !data.IsRewardRecv) ++count;
    return count;
}

std::uint32_t AchievementManager::AddAchievementCount(E_ACHIEVEMENT_CONDITION_TYPE condition, std::int32_t value) {
    for (auto& [id, data] : m_AchievementList) {
        if (data.m_Condition != condition) continue;
        data.AddNowCount(value);
        return id;
    }
    return 0;
}

E_ACHIEVEMENT_CONDITION_TYPE AchievementManager::ClearCountCondition(E_ACHIEVEMENT_CATEGORY category) {
    switch (category) {
        case E_ACHIEVEMENT_CATEGORY::E_BATTER: return E_ACHIEVEMENT_CONDITION_TYPE::E_CLEAR_COUNT_BATTER;
        case E_ACHIEVEMENT_CATEGORY::E_HOMERUN: return E_ACHIEVEMENT_CONDITION_TYPE::E_CLEAR_COUNT_HR;
        case E_ACHIEVEMENT_CATEGORY::E_DEFENSE: return E_ACHIEVEMENT_CONDITION_TYPE::E_CLEAR_COUNT_DEFENSE;
        case E_ACHIEVEMENT_CATEGORY::E_TEAM: return E_ACHIEVEMENT_CONDITION_TYPE::E_CLEAR_COUNT_TEAM;
        case E_ACHIEVEMENT_CATEGORY::E_RANK: return E_ACHIEVEMENT_CONDITION_TYPE::E_CLEAR_COUNT_RANK;
        case E_ACHIEVEMENT_CATEGORY::E_ETC: return E_ACHIEVEMENT_CONDITION_TYPE::E_CLEAR_COUNT_ETC;
        default: return E_ACHIEVEMENT_CONDITION_TYPE::E_NONE;
    }
}

}  // namespace ballpark

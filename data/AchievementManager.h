#pragma once
// AchievementManager: the achievements (a counter towards a goal each, grouped by category with one
// header per category) and the honour rank list, reached as R27_GLOBAL::ACHIEVEMENT_MANAGER(). It
// also counts the events the client itself witnesses (card upgrades 23, package purchases 24, the
// clear counts 94 to 99); the caller reports the counted achievement to the server.
//
// The achievements are kept by id in arrival order; a record added right after another was removed
// takes the removed record's place (OrderedMap), so the next achievement of a series keeps the place
// of the one it follows. An id that arrives while held replaces the held record in its place.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/E_ACHIEVEMENT_CATEGORY.h"
#include "tables/E_ACHIEVEMENT_CONDITION_TYPE.h"
#include "tables/HONOR_RANK_DATA.h"

namespace ballpark {

class AchievementData {
public:
    std::uint32_t m_UID = 0;  // NMAchievementTBL row
    E_ACHIEVEMENT_CATEGORY m_Category = E_ACHIEVEMENT_CATEGORY::E_NONE;
    E_ACHIEVEMENT_CONDITION_TYPE m_Condition = E_ACHIEVEMENT_CONDITION_TYPE::E_NONE;
    std::int32_t m_GoalCount = 0;
    std::int32_t m_NowCount = 0;
    bool IsMainSlot = false;    // the category's header: its row's group id is above 99
    bool IsExpend = false;      // the category is unfolded in the list
    bool IsRewardNew = false;
    bool IsComplete = false;
    bool IsRewardRecv = false;

    std::uint32_t ACHIEVEMENT_ID() const { return m_UID; }
    void ACHIEVEMENT_ID(std::uint32_t value) { m_UID = value; }
    E_ACHIEVEMENT_CATEGORY CATEGORY() const { return m_Category; }
    void CATEGORY(E_ACHIEVEMENT_CATEGORY value) { m_Category = value; }
    E_ACHIEVEMENT_CONDITION_TYPE CONDITION() const { return m_Condition; }
    void CONDITION(E_ACHIEVEMENT_CONDITION_TYPE value) { m_Condition = value; }
    std::int32_t CUR_GOAL_COUNT() const { return m_GoalCount; }
    void CUR_GOAL_COUNT(std::int32_t value) { m_GoalCount = value; }
    std::int32_t CUR_NOW_COUNT() const { return m_NowCount; }
    void CUR_NOW_COUNT(std::int32_t value) { m_NowCount = value; }
    bool IS_MAIN_SLOT() const { return IsMainSlot; }
    void IS_MAIN_SLOT(bool value) { IsMainSlot = value; }
    bool IS_EXPEND() const { return IsExpend; }
    void IS_EXPEND(bool value) { IsExpend = value; }
    bool IS_REWARD_NEW() const { return IsRewardNew; }
    void IS_REWARD_NEW(bool value) { IsRewardNew = value; }
    bool IS_COMPLETE() const { return IsComplete; }
    void IS_COMPLETE(bool value) { IsComplete = value; }
    bool IS_REWARD_RECV() const { return IsRewardRecv; }
    void IS_REWARD_RECV(bool value) { IsRewardRecv = value; }

    // An achievement of the login snapshot; category, condition, header and completion come from
    // its table row when there is one (the registry's NMAchievementTBL).
    static AchievementData FromSnapshot(std::uint32_t uid, std::int32_t nowCount, std::int32_t goalCount,
                                        std::uint8_t btRewardRecv);
    // Adds to the progress, up to the goal, completing it there; false and no change once reached.
    bool AddNowCount(std::int32_t value);
};

class AchievementManager {
public:
    AchievementManager() = default;
    virtual ~AchievementManager() = default;
    // Creates the empty map and list.
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }

    void Clear();
    std::vector<AchievementData> ACHIEVEMENT_LIST() const;
    const std::vector<HONOR_RANK_DATA>& HONOR_RANK_LIST() const { return m_HonorRankList; }
    bool IS_RECV_HONOR_DATA() const { return !m_HonorRankList.empty(); }
    void InsertAchievement(const AchievementData& data);
    void DeleteAchievement(std::uint32_t achievementUID);
    const AchievementData* GetAchievement(std::uint32_t achievementUID) const { return m_AchievementList.Find(achievementUID); }
    void UpdateAchievement(std::uint32_t achievementUID, std::int32_t nowCount, bool bRecvReward);
    void SetExpend(E_ACHIEVEMENT_CATEGORY category, bool bExpend);
    std::int32_t GetAchievementRewardCount(E_ACHIEVEMENT_CATEGORY category) const;
    // Counts one local event on the first achievement of that condition in map order and returns its
    // id (also when it was complete already); 0 when no achievement has the condition.
    std::uint32_t AddAchievementCount(E_ACHIEVEMENT_CONDITION_TYPE condition, std::int32_t value);
    void InsertHonorRankData(const HONOR_RANK_DATA& data) { m_HonorRankList.push_back(data); }
    // Empties the honour rank list (a new honour answer replaces it whole).
    void ClearHonorRankData() { m_HonorRankList.clear(); }
    // A collected reward as the reward answer reports it: with a next id the rewarded achievement
    // gives its place to its successor (current count 0, goal = count, reward not received; category
    // and condition from the successor's table row, as a step, not complete, expanded as asked);
    // without one the rewarded achievement takes the count and is marked received.
    void ApplyReward(std::uint32_t achievementUID, std::uint32_t nextID, std::int32_t count, bool bExpendNext);

    // The clear-count condition (94 to 99) a collected reward of that category counts; E_NONE for
    // any other category.
    static E_ACHIEVEMENT_CONDITION_TYPE ClearCountCondition(E_ACHIEVEMENT_CATEGORY category);

private:
    bool m_bInitialized = false;
    OrderedMap<std::uint32_t, AchievementData> m_AchievementList;
    std::vector<HONOR_RANK_DATA> m_HonorRankList;
};

}  // namespace ballpark

#pragma once
// MissionManager: the user's daily missions (a counter towards a goal each, complete, reward
// collected, completion alarm shown) and the countdown to the next daily reset, reached as
// R27_GLOBAL::MISSION_MANAGER(). Only daily missions are kept, in arrival order.
#include <cstdint>
#include <vector>

#include "data/MISSION_CATEGORY.h"
#include "foundation/Engine.h"

namespace ballpark {

class MissionData {
public:
    std::uint32_t m_UID = 0;  // SIMissionTBL row
    MISSION_CATEGORY m_Category = MISSION_CATEGORY::E_NONE;
    std::int32_t m_GoalCount = 0;
    std::int32_t m_NowCount = 0;
    bool IsComplete = false;
    bool IsRecv = false;       // reward collected
    bool IsShowAlarm = false;  // completion alarm shown

    std::uint32_t MISSION_ID() const { return m_UID; }
    void MISSION_ID(std::uint32_t value) { m_UID = value; }
    MISSION_CATEGORY CATEGORY() const { return m_Category; }
    void CATEGORY(MISSION_CATEGORY value) { m_Category = value; }
    std::int32_t CUR_GOAL_COUNT() const { return m_GoalCount; }
    void CUR_GOAL_COUNT(std::int32_t value) { m_GoalCount = value; }
    std::int32_t CUR_NOW_COUNT() const { return m_NowCount; }
    void CUR_NOW_COUNT(std::int32_t value) { m_NowCount = value; }
    bool IS_COMPLETE() const { return IsComplete; }
    void IS_COMPLETE(bool value) { IsComplete = value; }
    bool IS_RECV() const { return IsRecv; }
    void IS_RECV(bool value) { IsRecv = value; }
    bool IS_SHOW_ALARM() const { return IsShowAlarm; }
    void IS_SHOW_ALARM(bool value) { IsShowAlarm = value; }

    // A mission of the login snapshot: complete once its progress reaches or passes the goal.
    static MissionData FromSnapshot(std::uint32_t uid, std::int32_t nowCount, std::int32_t goalCount, std::uint8_t btRecv);
    // Adds to the progress, up to the goal; false and no change once the goal is reached.
    bool AddNowCount(std::int32_t value);
};

class MissionManager {
public:
    // Seconds from a new day to the next daily reset (20 hours).
    static constexpr std::uint32_t kDailyResetSeconds = 72000;

    MissionManager() = default;
    virtual ~MissionManager() = default;
    // Creates the empty list.
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }

    void Clear() { m_DailyMissionList.clear(); }
    void ClearDailyMission() { m_DailyMissionList.clear(); }
    // Appends a daily mission; any other category is ignored.
    void InsertMission(const MissionData& data);
    const std::vector<MissionData>& DAILY_MISSION_LIST() const { return m_DailyMissionList; }
    std::int32_t DAILY_MISSION_COUNT() const { return static_cast<std::int32_t>(m_DailyMissionList.size()); }
    std::int32_t GetDailyMissionCompleteCount() const;
    bool IsDailyMissionAllComplete() const;
    // Complete missions over the account's mission slots; 0 without slots.
    float GetDailyMissionProgressRate() const;
    // The levels of the missions' table rows, summed in full.
    std::uint32_t GetDailyMissionTotalLevel() const;
    float GetDailyMissionElapsedTime() const;
    std::vector<MissionData> GetProgressMissionList() const;
    std::vector<MissionData> GetShowAlarmMissionList() const;
    bool IsNeedMissionAlarm() const { return !GetShowAlarmMissionList().empty(); }
    void EndShowAlarm();
    void StartDailyMission();
    void UpdateDailyMission(std::uint32_t missionUID, std::int32_t nowCount, bool IsRecv);

    bool RECV_DAILY_MISSION_REWARD() const { return m_RecvDailyMissionReward; }
    void RECV_DAILY_MISSION_REWARD(bool value) { m_RecvDailyMissionReward = value; }
    std::uint32_t DAILY_MISSION_REMAIN_SEC() const { return m_DailyMissionRemainSec; }
    void DAILY_MISSION_REMAIN_SEC(std::uint32_t value) { m_DailyMissionRemainSec = value; }
    float DAILY_MISSION_START_TIME() const { return m_DailyMissionStartTime; }
    void DAILY_MISSION_START_TIME(float value) { m_DailyMissionStartTime = value; }

private:
    bool m_bInitialized = false;
    std::vector<MissionData> m_DailyMissionList;
    std::uint32_t m_DailyMissionRemainSec = 0;
    float m_DailyMissionStartTime = 0;
    bool m_RecvDailyMissionReward = false;
};

}  // namespace ballpark

/*
 * Builds mission entries from server counts, holds the daily ones in one list and answers
 * questions about them by scanning it. Entries come in through FromSnapshot and InsertMission, and
 * UpdateDailyMission later overwrites their progress. IsComplete and IsShowAlarm together decide
 * which completions are still to be announced, until EndShowAlarm marks them.
 */
#include "data/MissionManager.h"

#include <algorithm>
#include <string>

#include "engine/time/Time.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "tables/SIMissionTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

MissionData MissionData::FromSnapshot(std::uint32_t uid, std::int32_t nowCount, std::int32_t goalCount,
                                      std::uint8_t btRecv) {
    MissionData data;
    data.m_UID = uid;
    data.m_Category = MISSION_CATEGORY::E_DAILY;
    data.m_NowCount = nowCount;
    data.m_GoalCount = goalCount;
    data.IsComplete = nowCount >= goalCount;
    data.IsRecv = btRecv == 1;
    // A collected reward implies a seen alarm. A mission complete but not collected, say 5 of 5
    // with btRecv 0, stays false and is announced after login.
    data.IsShowAlarm = data.IsRecv;
    return data;
}

bool MissionData::AddNowCount(std::int32_t value) {
    if (m_NowCount >= m_GoalCount) return false;
    // The sum is taken in 64 bits so a large value cannot overflow before the cap: 8 plus 5
    // towards 10 stores 10. IsComplete stays as it was.
    m_NowCount = static_cast<std::int32_t>(
        std::min<std::int64_t>(m_GoalCount, static_cast<std::int64_t>(m_NowCount) + value));
    return true;
}

void MissionManager::Initialize() {
    Clear();
    m_bInitialized = true;
}

void MissionManager::InsertMission(const MissionData& data) {
    if (data.m_Category == MISSION_CATEGORY::E_DAILY) m_DailyMissionList.push_back(data);
}

std::int32_t MissionManager::GetDailyMissionCompleteCount() const {
    return static_cast<std::int32_t>(std::count_if(m_DailyMissionList.begin(), m_DailyMissionList.end(),
                                                   [](const MissionData& m) { return m.IsComplete; }));
}

bool MissionManager::IsDailyMissionAllComplete() const {
    // An empty list also gives true.
    return std::all_of(m_DailyMissionList.begin(), m_DailyMissionList.end(),
                       [](const MissionData& m) { return m.IsComplete; });
}

float MissionManager::GetDailyMissionProgressRate() const {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    const std::uint8_t slots = account ? account->m_MissionSlotCnt : 0;
    if (slots == 0) return 0;
    // Divides by the account's slots, not by the list length: 2 complete with 4 slots is 0.5.
    return static_cast<float>(GetDailyMissionCompleteCount()) / static_cast<float>(slots);
}

std::uint32_t MissionManager::GetDailyMissionTotalLevel() const {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIMissionTBL* table = tables ? tables->GetTable<SIMissionTBL>(TBL::eTBL_SIMISSION_TBL) : nullptr;
    if (!table) return 0;
    std::uint32_t total = 0;
    for (const MissionData& mission : m_DailyMissionList)
        if (const SI_MISSION_INFO* row = table->GetMissionData(mission.m_UID)) total += row->m_Level;
    return total;
}

// Returns the seconds left, not those elapsed: 600 received at time 100 gives 450 at time 250. It
// goes negative once the time has passed.
float MissionManager::GetDailyMissionElapsedTime() const {
    return static_cast<float>(m_DailyMissionRemainSec) - (engine::Time::unscaledTime() - m_DailyMissionStartTime);
}

// Returns copies, including complete missions whose reward is not collected yet.
std::vector<MissionData> MissionManager::GetProgressMissionList() const {
    std::vector<MissionData> out;
    for (const MissionData& m : m_DailyMissionList)
        if (!m.IsRecv) out.push_back(m);
    return out;
}

std::vector<MissionData> MissionManager::GetShowAlarmMissionList() const {
    std::vector<MissionData> out;
    for (const MissionData& m : m_DailyMissionList)
        if (m.IsComplete && !m.IsShowAlarm) out.push_back(m);
    return out;
}

void MissionManager::EndShowAlarm() {
    // Incomplete missions keep their flag, so finishing one later still raises the alarm.
    for (MissionData& m : m_DailyMissionList)
        if (m.IsComplete) m.IsShowAlarm = true;
}

void MissionManager::StartDailyMission() {
    m_DailyMissionRemainSec = kDailyResetSeconds;
    m_RecvDailyMissionReward = false;
}

void MissionManager::UpdateDailyMission(std::uint32_t missionUID, std::int32_t nowCount, bool IsRecv) {
    for (MissionData& m : m_DailyMissionList) {
        if (m.m_UID != missionUID) continue;
        // A mismatch is just logged; the server's count wins.
        if (m.m_NowCount != nowCount)
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "MissionManager UpdateDailyMission not matched nowCount client = " +
                                                           std::to_string(m.m_NowCount) +
                                                           " server = " + std::to_string(nowCount));
        m.m_NowCount = nowCount;
        m.IsRecv = IsRecv;
        // The flag is set but not cleared here, so a lower count later does not take completion
        // back.
        if (nowCount >= m.m_GoalCount) m.IsComplete = true;
    }
}

}  // namespace ballpark

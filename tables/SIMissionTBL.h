#pragma once
// SIMissionTBL: the missions with their levels and rewards (table 55, eTBL_SIMISSION_TBL), in a
// dictionary by mission id, and a sorted list that SortMissionList rebuilds for a level.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SI_MISSION_INFO {
public:
    std::uint32_t m_UID = 0;
    std::uint32_t m_NameStrID = 0;
    std::uint32_t m_DescStrID = 0;
    std::uint8_t m_Level = 0;   // the mission manager adds up the levels of the day's missions
    std::uint8_t m_Type = 0;
    std::uint16_t m_Count = 0;  // the count to reach
    std::uint32_t m_RewardID = 0;  // an SIRewardTBL id

    // 7 fields; 20 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_NameStrID)(m_DescStrID)(m_Level)(m_Type)(m_Count)(m_RewardID);
    }
    bool operator==(const SI_MISSION_INFO&) const = default;
};

class SIMissionTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The mission of that id, or nullptr.
    const SI_MISSION_INFO* GetMissionData(std::uint32_t missionID) const;
    // Rebuilds m_SortedMissionList: every mission for level 0, else those of that level, in load order.
    void SortMissionList(std::uint8_t level);
    // Entry index of the sorted list, or nullptr outside it.
    const SI_MISSION_INFO* GetSortedMissionData(std::int32_t index) const;
    // 0 until the first SortMissionList.
    std::int32_t GetSortedMissionListCount() const { return static_cast<std::int32_t>(m_SortedMissionList.size()); }

    OrderedMap<std::uint32_t, SI_MISSION_INFO> m_MissionTBL;
    std::vector<const SI_MISSION_INFO*> m_SortedMissionList;
};

}  // namespace ballpark

/*
 * Keeps missions in a map keyed by m_UID and serves them by id or by position in a filtered list.
 * The filtered list is not filled by loading: SortMissionList has to run after a load and before
 * GetSortedMissionData can return anything.
 */
#include "tables/SIMissionTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIMissionTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_MissionTBL, &SI_MISSION_INFO::m_UID);
    return true;
}

void SIMissionTBL::Destroy() {}

void SIMissionTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_MissionTBL); }

void SIMissionTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_MissionTBL, &SI_MISSION_INFO::m_UID);
}

const SI_MISSION_INFO* SIMissionTBL::GetMissionData(std::uint32_t missionID) const { return m_MissionTBL.Find(missionID); }

void SIMissionTBL::SortMissionList(std::uint8_t level) {
    std::vector<const SI_MISSION_INFO*> list;
    for (const auto& [id, row] : m_MissionTBL) {
        // Stores the address of the map's own row, not a copy, so the list is usable only while
        // those rows stay in place.
        if (level == 0 || row.m_Level == level) list.push_back(&row);
    }
    // Replaces the previous selection whole; a level without missions leaves an empty list.
    m_SortedMissionList = std::move(list);
}

const SI_MISSION_INFO* SIMissionTBL::GetSortedMissionData(std::int32_t index) const {
    if (index < 0 || index >= GetSortedMissionListCount()) return nullptr;
    return m_SortedMissionList[static_cast<std::size_t>(index)];
}

}  // namespace ballpark

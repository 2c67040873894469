/*
 * Finds regions by id, by country and region, by chance or by position in a list prepared for one
 * country. The lookups scan the shared rows from the start and return pointers into that vector,
 * so a result holds only until the rows are changed or replaced. SortRegion has to run before
 * GetRegionInfoByIndex has anything to give.
 */
#include "tables/SIRegionNameTBL.h"

#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SIRegionNameTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_RegionNameTBL());
    return true;
}

void SIRegionNameTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_RegionNameTBL()); }

void SIRegionNameTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_RegionNameTBL()); }

const SI_REGION_NAME_INFO* SIRegionNameTBL::GetRegionInfo(std::uint16_t uID) {
    for (const SI_REGION_NAME_INFO& info : m_RegionNameTBL()) {
        if (info.m_UID == uID) return &info;
    }
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, engine::Format("SIRegionNameTBL not find uID = {0}", uID));
    return nullptr;
}

const SI_REGION_NAME_INFO* SIRegionNameTBL::GetRegionInfo(std::uint16_t countryCode, std::uint8_t regionID) {
    for (const SI_REGION_NAME_INFO& info : m_RegionNameTBL()) {
        if (info.m_CountryCode == countryCode && info.m_RegionID == regionID) return &info;
    }
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, engine::Format("SIRegionNameTBL not find countryCode = {0} region = {1}",
                                                              countryCode, regionID));
    return nullptr;
}

const SI_REGION_NAME_INFO* SIRegionNameTBL::GetRandomRegionInfo() {
    const std::vector<SI_REGION_NAME_INFO>& rows = m_RegionNameTBL();
    // An empty table leaves no index to draw, so it is answered before the bound is formed.
    if (rows.empty()) return nullptr;
    return &rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

// No reordering takes place: the rows are filtered, and the list of the previous country is
// dropped first. The list holds pointers into the shared rows, so it has to be built again after a
// load. A country with rows for regions 0, 2 and 1 gives the list 2, 1.
void SIRegionNameTBL::SortRegion(std::uint16_t countryCode) {
    m_SortRegionNameList.clear();
    for (const SI_REGION_NAME_INFO& info : m_RegionNameTBL()) {
        if (info.m_CountryCode == countryCode && info.m_RegionID != 0) m_SortRegionNameList.push_back(&info);
    }
}

const SI_REGION_NAME_INFO* SIRegionNameTBL::GetRegionInfoByIndex(std::int32_t index) const {
    // The sign is tested before the cast to std::size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= GetSortedRegionListCount()) return nullptr;
    return m_SortRegionNameList[static_cast<std::size_t>(index)];
}

}  // namespace ballpark

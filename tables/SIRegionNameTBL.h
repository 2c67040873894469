#pragma once
// SIRegionNameTBL: the regions of each country with the id of their display name (table 54,
// eTBL_SIREGION_NAME_TBL). Region 0 of a country is the entry of the country as a whole.
//
//     const SI_REGION_NAME_INFO* region = table->GetRegionInfo(410, 3);   // nullptr (logged) when absent
//
// The rows are shared by every object of the class; a new object replaces them. The sorted list of
// one country (SortRegion) belongs to each object.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

struct SI_REGION_NAME_INFO {
    std::uint16_t m_UID = 0;          // stored as a team's region code
    std::uint8_t m_ContinentID = 0;
    std::uint16_t m_CountryCode = 0;
    std::uint8_t m_RegionID = 0;      // 0: the country as a whole
    std::uint32_t m_NameStrID = 0;    // NMStringTBL id of the display name

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_ContinentID)(m_CountryCode)(m_RegionID)(m_NameStrID);
    }
    bool operator==(const SI_REGION_NAME_INFO&) const = default;
};

class SIRegionNameTBL : public TBLObject {
public:
    SIRegionNameTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The first row of the id; nullptr after the red error line "SIRegionNameTBL not find uID = {0}".
    static const SI_REGION_NAME_INFO* GetRegionInfo(std::uint16_t uID);
    // The first row of the country and region; nullptr after the red error line
    // "SIRegionNameTBL not find countryCode = {0} region = {1}".
    static const SI_REGION_NAME_INFO* GetRegionInfo(std::uint16_t countryCode, std::uint8_t regionID);
    // A row drawn uniformly (engine Random) from the whole table, the last row included; nullptr
    // for an empty table.
    static const SI_REGION_NAME_INFO* GetRandomRegionInfo();

    // Keeps the rows of the country whose region is not 0, in table order.
    void SortRegion(std::uint16_t countryCode);
    std::int32_t GetSortedRegionListCount() const { return static_cast<std::int32_t>(m_SortRegionNameList.size()); }
    // The sorted row at the position; nullptr outside the list.
    const SI_REGION_NAME_INFO* GetRegionInfoByIndex(std::int32_t index) const;

    static std::vector<SI_REGION_NAME_INFO>& m_RegionNameTBL() { return decltype(m_Shared)::Get(); }

private:
    TBLStaticContainer<SIRegionNameTBL, std::vector<SI_REGION_NAME_INFO>> m_Shared;
    std::vector<const SI_REGION_NAME_INFO*> m_SortRegionNameList;
};

}  // namespace ballpark

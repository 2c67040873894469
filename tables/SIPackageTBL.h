#pragma once
// SIPackageTBL: packages as up to ten item and count pairs (table 58, eTBL_SIPACKAGE_ITEM_TBL);
// a dictionary by package id held by the table object.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SI_PACKAGE_ITEM_INFO {
public:
    std::uint32_t m_UID = 0;
    std::array<std::uint32_t, 10> m_ItemUID{};    // 0: an empty entry
    std::array<std::uint32_t, 10> m_ItemCount{};

    // 21 fields: the id, then ten (item, count) pairs; 84 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        for (std::size_t k = 0; k < m_ItemUID.size(); ++k) io(m_ItemUID[k])(m_ItemCount[k]);
    }
    bool operator==(const SI_PACKAGE_ITEM_INFO&) const = default;
};

class SIPackageTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The row of a package id; nullptr after the red error line
    // "GetPackageItemInfo not found packageID = <id>".
    const SI_PACKAGE_ITEM_INFO* GetPackageItemInfo(std::uint32_t packageID) const;
    // The number of non-zero item ids among all ten entries; 0 (and no log line) for an absent id.
    int GetPackageItemCount(std::uint32_t packageID) const;

    OrderedMap<std::uint32_t, SI_PACKAGE_ITEM_INFO> m_PackageItemInfoTBL;
};

}  // namespace ballpark

/*
 * Loads packages into a map keyed by m_UID and answers with a whole row or with its number of
 * filled entries. Both lookups search the same map, but only GetPackageItemInfo logs a miss.
 */
#include "tables/SIPackageTBL.h"

#include "foundation/LOG_MANAGER.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SIPackageTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PackageItemInfoTBL, &SI_PACKAGE_ITEM_INFO::m_UID);
    return true;
}

void SIPackageTBL::Destroy() {}

void SIPackageTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PackageItemInfoTBL); }

void SIPackageTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PackageItemInfoTBL, &SI_PACKAGE_ITEM_INFO::m_UID);
}

const SI_PACKAGE_ITEM_INFO* SIPackageTBL::GetPackageItemInfo(std::uint32_t packageID) const {
    const SI_PACKAGE_ITEM_INFO* row = m_PackageItemInfoTBL.Find(packageID);
    if (!row) LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "GetPackageItemInfo not found packageID = " + std::to_string(packageID));
    return row;
}

int SIPackageTBL::GetPackageItemCount(std::uint32_t packageID) const {
    const SI_PACKAGE_ITEM_INFO* row = m_PackageItemInfoTBL.Find(packageID);
    if (!row) return 0;
    int count = 0;
    for (std::uint32_t item : row->m_ItemUID) {
        // Empty entries may stand between filled ones, so the count is not a bound for indexing:
        // items 7, 0, 9 followed by zeros give 2, yet the last item is at index 2.
        if (item != 0) ++count;
    }
    return count;
}

}  // namespace ballpark

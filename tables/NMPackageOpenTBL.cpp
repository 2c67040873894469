/*
 * Fills, writes and searches a single list of rows shared by the whole class, so FindData is
 * static and needs no table object. Text and binary loads feed the same list, and lookups see its
 * current content.
 */
#include "tables/NMPackageOpenTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMPackageOpenTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PackageOpenList());
    return true;
}

void NMPackageOpenTBL::Destroy() {}

void NMPackageOpenTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PackageOpenList()); }

void NMPackageOpenTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_PackageOpenList()); }

const NM_PACKAGE_OPEN_DATA* NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE type, std::uint8_t Level) {
    for (const NM_PACKAGE_OPEN_DATA& row : m_PackageOpenList()) {
        // The result points into the shared vector, so growing or replacing the list can
        // invalidate it.
        if (row.m_Type == type && row.m_Level == Level) return &row;
    }
    return nullptr;
}

}  // namespace ballpark

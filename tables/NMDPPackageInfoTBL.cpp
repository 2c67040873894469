/*
 * Loads package contents into a class-wide dictionary, with text and binary rows keyed alike by
 * m_UID.
 */
#include "tables/NMDPPackageInfoTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMDPPackageInfoTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_DPPackInfoLIst(), &NM_DP_PACK_INFO::m_UID);
    return true;
}

void NMDPPackageInfoTBL::Destroy() {}

void NMDPPackageInfoTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_DPPackInfoLIst()); }

void NMDPPackageInfoTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_DPPackInfoLIst(), &NM_DP_PACK_INFO::m_UID);
}

// Static, so it needs no table object at hand; it searches the list that all objects of the class
// share.
const NM_DP_PACK_INFO* NMDPPackageInfoTBL::FindPackInfo(std::uint32_t itemID) { return m_DPPackInfoLIst().Find(itemID); }

}  // namespace ballpark

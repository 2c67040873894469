#include "tables/NMDPPackageInfoTBL.h"

namespace ballpark {

bool NMDPPackageInfoTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMDPPackageInfoTBL::Destroy() {}

void NMDPPackageInfoTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMDPPackageInfoTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

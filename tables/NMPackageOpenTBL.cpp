#include "tables/NMPackageOpenTBL.h"

namespace ballpark {

bool NMPackageOpenTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMPackageOpenTBL::Destroy() {}

void NMPackageOpenTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMPackageOpenTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

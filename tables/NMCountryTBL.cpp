#include "tables/NMCountryTBL.h"

namespace ballpark {

bool NMCountryTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMCountryTBL::Destroy() {}

void NMCountryTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMCountryTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

#include "tables/SICountryTBL.h"

namespace ballpark {

bool SICountryTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SICountryTBL::Destroy() {}

void SICountryTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SICountryTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

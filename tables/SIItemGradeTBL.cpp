#include "tables/SIItemGradeTBL.h"

namespace ballpark {

bool SIItemGradeTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIItemGradeTBL::Destroy() {}

void SIItemGradeTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIItemGradeTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

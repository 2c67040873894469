#include "tables/SIMatchGradeTBL.h"

namespace ballpark {

bool SIMatchGradeTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIMatchGradeTBL::Destroy() {}

void SIMatchGradeTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIMatchGradeTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

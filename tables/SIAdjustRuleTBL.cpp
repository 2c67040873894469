#include "tables/SIAdjustRuleTBL.h"

namespace ballpark {

bool SIAdjustRuleTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIAdjustRuleTBL::Destroy() {}

void SIAdjustRuleTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIAdjustRuleTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

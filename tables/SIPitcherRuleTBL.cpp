#include "tables/SIPitcherRuleTBL.h"

namespace ballpark {

bool SIPitcherRuleTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPitcherRuleTBL::Destroy() {}

void SIPitcherRuleTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPitcherRuleTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

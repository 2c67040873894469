#include "tables/SIGameRuleTBL.h"

namespace ballpark {

bool SIGameRuleTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIGameRuleTBL::Destroy() {}

void SIGameRuleTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIGameRuleTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

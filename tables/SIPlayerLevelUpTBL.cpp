#include "tables/SIPlayerLevelUpTBL.h"

namespace ballpark {

bool SIPlayerLevelUpTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPlayerLevelUpTBL::Destroy() {}

void SIPlayerLevelUpTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPlayerLevelUpTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

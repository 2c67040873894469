#include "tables/SIPlayerAbilityTBL.h"

namespace ballpark {

bool SIPlayerAbilityTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPlayerAbilityTBL::Destroy() {}

void SIPlayerAbilityTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPlayerAbilityTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

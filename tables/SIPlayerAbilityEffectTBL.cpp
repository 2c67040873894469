#include "tables/SIPlayerAbilityEffectTBL.h"

namespace ballpark {

bool SIPlayerAbilityEffectTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIPlayerAbilityEffectTBL::Destroy() {}

void SIPlayerAbilityEffectTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIPlayerAbilityEffectTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

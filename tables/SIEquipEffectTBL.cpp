#include "tables/SIEquipEffectTBL.h"

namespace ballpark {

bool SIEquipEffectTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIEquipEffectTBL::Destroy() {}

void SIEquipEffectTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIEquipEffectTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark

/*
 * Fills the class-wide effect dictionary from text or binary rows keyed by their m_UID; saving
 * names no key, since each row writes its own id.
 */
#include "tables/SIEquipEffectTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIEquipEffectTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_EquipEffectTBL(), &SI_EQUIP_EFFECT_INFO::m_UID);
    return true;
}

void SIEquipEffectTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_EquipEffectTBL()); }

void SIEquipEffectTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_EquipEffectTBL(), &SI_EQUIP_EFFECT_INFO::m_UID);
}

}  // namespace ballpark

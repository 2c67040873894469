/*
 * Loads and saves the skill condition sets keyed by m_UID, with both load paths and the lookup
 * going through the one dictionary from AbilityList(), so rows loaded through one instance are
 * found by the static GetData.
 */
#include "tables/SIPlayerAbilityTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIPlayerAbilityTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, AbilityList(), &SIPLAYER_ABILITY::m_UID);
    return true;
}

void SIPlayerAbilityTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, AbilityList()); }

void SIPlayerAbilityTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, AbilityList(), &SIPLAYER_ABILITY::m_UID);
}

const SIPLAYER_ABILITY* SIPlayerAbilityTBL::GetData(std::uint32_t abilityID) { return AbilityList().Find(abilityID); }

}  // namespace ballpark

/*
 * Loads ability effects into a map keyed by m_UID and turns an effect id into its row or into a
 * line of marked-up text. GetData logs an unknown id, while GetEffectDesc quietly returns an empty
 * string for one.
 */
#include "tables/SIPlayerAbilityEffectTBL.h"

#include "foundation/LOG_MANAGER.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SIPlayerAbilityEffectTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, AbilityEffectList(), &SIPLAYER_ABILITY_EFFECT::m_UID);
    return true;
}

void SIPlayerAbilityEffectTBL::SaveDataBin(const std::string& tblName) {
    TBLRows::SaveBinary(tblName, AbilityEffectList());
}

void SIPlayerAbilityEffectTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, AbilityEffectList(), &SIPLAYER_ABILITY_EFFECT::m_UID);
}

const SIPLAYER_ABILITY_EFFECT* SIPlayerAbilityEffectTBL::GetData(std::uint32_t effectID) {
    const SIPLAYER_ABILITY_EFFECT* row = AbilityEffectList().Find(effectID);
    if (!row) LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "SIPlayerAbilityEffectTBL not find effectID = " + std::to_string(effectID));
    return row;
}

std::string SIPlayerAbilityEffectTBL::GetEffectDesc(std::uint32_t effectID) {
    const SIPLAYER_ABILITY_EFFECT* row = AbilityEffectList().Find(effectID);
    std::string desc;
    if (!row) return desc;
    for (const ABILITY_EFFECT_INFO& effect : row->m_EffectInfo) {
        // Types below 1 add nothing to the text, so a row with only such entries also gives an
        // empty string.
        if (static_cast<std::int32_t>(effect.m_Type) < 1) continue;
        const bool penalty = effect.m_Value < 0;
        desc += penalty ? "[B20B0B]" : "[308E07]";
        desc += " ";
        // A negative number brings its own minus sign, so only the other branch adds a plus; zero
        // counts as a gain.
        desc += (penalty ? " " : " +") + std::to_string(effect.m_Value);
        if (effect.m_ValueUptype == VALUE_UP_TYPE::E_PERCENT) desc += "%";
        // Closes the tag opened for this entry, so each entry carries its own colour.
        desc += "[-]";
    }
    return desc;
}

}  // namespace ballpark

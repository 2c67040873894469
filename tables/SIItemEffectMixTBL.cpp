/*
 * Turns a summed training stat into a bonus or a step number. Both public lookups share one search
 * that picks the row by option type and then the step by threshold, reading the list shared by the
 * whole class, so they need no table object at hand but do need a load first.
 */
#include "tables/SIItemEffectMixTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

namespace {

// The step (0 to 4) the total reaches, or -1; nullptr row when the type has none.
int ReachedStep(E_ITEM_TRAINING_OPTION_TYPE type, std::int32_t total, const SI_ITEM_EFFECT_MIX_INFO*& row) {
    const std::vector<SI_ITEM_EFFECT_MIX_INFO>& rows = SIItemEffectMixTBL::m_ItemEffectMixTBL();
    // Type 0 becomes -1 and is turned away by the next check.
    const int position = static_cast<int>(type) - 1;
    row = nullptr;
    if (position < 0 || position >= static_cast<int>(rows.size())) return -1;
    row = &rows[static_cast<std::size_t>(position)];
    // The first hit is the best one because thresholds fall: with 50, 40, 30, 20, 10 a total of 35
    // stops at s = 2, which GetGrade reports as 3.
    for (int s = 0; s < SI_ITEM_EFFECT_MIX_INFO::kStepCount; ++s) {
        if (total >= static_cast<std::int32_t>(row->m_LimitValue[s])) return s;
    }
    return -1;
}

}  // namespace

bool SIItemEffectMixTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_ItemEffectMixTBL());
    return true;
}

void SIItemEffectMixTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_ItemEffectMixTBL()); }

void SIItemEffectMixTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_ItemEffectMixTBL()); }

std::int32_t SIItemEffectMixTBL::GetItemStat(E_ITEM_TRAINING_OPTION_TYPE type, std::int32_t totalTrainingStat) {
    const SI_ITEM_EFFECT_MIX_INFO* row = nullptr;
    const int step = ReachedStep(type, totalTrainingStat, row);
    // The row may be null when the step is -1, so the step is tested first.
    return step < 0 ? 0 : row->m_StatValue[static_cast<std::size_t>(step)];
}

std::int32_t SIItemEffectMixTBL::GetGrade(E_ITEM_TRAINING_OPTION_TYPE type, std::int32_t totalTrainingStat) {
    const SI_ITEM_EFFECT_MIX_INFO* row = nullptr;
    return ReachedStep(type, totalTrainingStat, row) + 1;
}

}  // namespace ballpark

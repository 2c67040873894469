#include "net/SD_USER_PLAYER_BASE_INFO.h"

#include "foundation/R27_GLOBAL.h"
#include "tables/ItemTypes.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/SIItemEffectMixTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// The NMPLAYER_STAT a training type raises; -1 for none.
constexpr std::array<int, SD_USER_PLAYER_BASE_INFO::kTrainingTypes> kStatOfTraining = {
    -1,  // none
    -1,  // stamina
    5,   // ball control -> control
    7,   // ball speed -> pace
    6,   // mental -> mental
    -1,  // recovery
    -1,  // left contact
    0,   // right contact -> contact
    1,   // power -> power
    2,   // speed -> speed
    3,   // defence -> defense
    4,   // throw -> throw
};

}  // namespace

void SD_USER_PLAYER_BASE_INFO::AddEquipItemStat(const TrainingSum& teamSum, const TrainingSum& playerSum) {
    for (std::size_t i = 0; i < kTrainingTypes; ++i) {
        const std::int32_t total = teamSum[i] + playerSum[i];
        if (total <= 0) continue;
        m_EquipTraingStat[i] = total;
        const int stat = kStatOfTraining[i];
        if (stat >= 0)
            m_EquipStat[static_cast<std::size_t>(stat)] =
                SIItemEffectMixTBL::GetItemStat(static_cast<E_ITEM_TRAINING_OPTION_TYPE>(i), total);
    }
}

bool SD_USER_PLAYER_BASE_INFO::CalcStat() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMPlayerBaseTBL* baseTable = tables ? tables->GetTable<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL) : nullptr;
    const NM_PLAYER_CARD_BASE* base = nullptr;
    const bool found = baseTable && baseTable->FindFromTBL(m_TblCardID, base);
    for (std::size_t i = 0; i < kStats; ++i)
        m_TotalStat[i] = (found ? base->m_BaseStat[i] : 0) + m_LevelStat[i] + m_EquipStat[i];
    return found;
}

}  // namespace ballpark

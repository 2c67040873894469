#include "cards/PlayerCardManager.h"

namespace ballpark {

void PlayerCardManager::Initialize() {
    m_AllCardList.clear();
    m_DefenderList.clear();
    m_EquipPitcherList.clear();
    m_EquipBatterList.clear();
    m_InvenList.clear();
    m_SortInvenList.clear();
    m_AutoSwapList.clear();
    m_bInitialized = true;
}

}  // namespace ballpark

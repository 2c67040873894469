#include "cards/PlayerRecordManager.h"

namespace ballpark {

void PlayerRecordManager::Initialize() {
    m_BatterRecordList.clear();
    m_BatterRecordList.resize(1);
    m_PitcherRecordList.clear();
    m_PitcherRecordList.resize(1);
    m_BatterTodayRecord.clear();
    m_PitcherTodayRecord.clear();
    m_TitleHolderList.fill(0);
    m_bInitialized = true;
}

}  // namespace ballpark

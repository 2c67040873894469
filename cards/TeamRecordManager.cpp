#include "cards/TeamRecordManager.h"

namespace ballpark {

void TeamRecordManager::Initialize() {
    m_TeamRecordList.assign(1, {});
    m_bInitialized = true;
}

}  // namespace ballpark

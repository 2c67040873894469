#include "cards/RecordManager.h"

namespace ballpark {

void RecordManager::Initialize() {
    for (auto& kind : m_RecordList) kind.clear();
    m_bInitialized = true;
}

}  // namespace ballpark

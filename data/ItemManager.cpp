#include "data/ItemManager.h"

#include <stdexcept>

#include "foundation/R27_GLOBAL.h"
#include "tables/TBLManager.h"

namespace ballpark {

void ItemManager::Initialize() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    if (!tables) throw std::logic_error("ItemManager::Initialize needs the table registry");
    for (size_t i = 0; i < kCachedTables.size(); ++i) m_CachedTables[i] = tables->GetTable(kCachedTables[i]);
    m_bInitialized = true;
}

}  // namespace ballpark

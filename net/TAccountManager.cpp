#include "net/TAccountManager.h"

#include <stdexcept>

#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SIInGameUITBL.h"

namespace ballpark {

void TAccountManager::OpenAccountDB() {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    if (!db) throw std::logic_error("OpenAccountDB: no database manager");
    db->OpenAccountDB();
}

bool TAccountManager::GetUIDefine(INGAME_UI_DEFINE eDefine, uint8_t matchLv) const {
    return SIInGameUITBL::UIDefine(eDefine, matchLv);
}

}  // namespace ballpark

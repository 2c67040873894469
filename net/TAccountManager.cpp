#include "net/TAccountManager.h"

#include <stdexcept>

#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SIInGameUITBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

void TAccountManager::OpenAccountDB() {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    if (!db) throw std::logic_error("OpenAccountDB: no database manager");
    db->OpenAccountDB();
}

bool TAccountManager::GetUIDefine(INGAME_UI_DEFINE eDefine, uint8_t matchLv) const {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIInGameUITBL* ui = tables ? tables->GetTable<SIInGameUITBL>(TBL::eTBL_SIINGAME_UI_TBL) : nullptr;
    return ui && ui->GetTBLData(eDefine, matchLv);
}

}  // namespace ballpark

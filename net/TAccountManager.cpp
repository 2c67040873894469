#include "net/TAccountManager.h"

#include <stdexcept>

#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SIInGameUITBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

void TAccountManager::OpenAccountDB() {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    if (!db) throw std::logic_error("OpenAccountDB: no database manager");
    db->OpenAccountDB();
}

bool TAccountManager::GetUIDefine(INGAME_UI_DEFINE eDefine, uint8_t matchLv) const {
    return SIInGameUITBL::UIDefine(eDefine, matchLv);
}

uint8_t TAccountManager::BuildMatchGrade() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIMatchGradeTBL* grades = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
    m_LeagueLevel = grades ? grades->GetGrade(m_AccountInfo.m_Ball) : 1;
    return m_LeagueLevel;
}

}  // namespace ballpark

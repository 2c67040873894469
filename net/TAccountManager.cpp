/*
 * Keeps one account record, fills it through the database manager and derives the league grade
 * from its trophies. BuildMatchGrade stores the grade as a baseline; CheckLeagueLevelVar later
 * compares a fresh grade with it and leaves the baseline alone, so a second check without a
 * rebuild reports the same change again. The database calls throw when there is no manager, while
 * a grade lookup without tables falls back to 1.
 */
#include "net/TAccountManager.h"

#include <stdexcept>

#include "engine/time/Time.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "tables/SIInGameUITBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

DBManager& Database(const char* what) {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    if (!db) throw std::logic_error(std::string(what) + ": no database manager");
    return *db;
}

}  // namespace

TAccountManager::TAccountManager() { m_AccountInfo.SetAddEventValue(0, 0, 0, 0, Time::unscaledTime()); }

void TAccountManager::OpenAccountDB() { Database("OpenAccountDB").OpenAccountDB(); }

void TAccountManager::OpenGameDB() { Database("OpenGameDB").OpenDataBase(m_AccountInfo.m_UserIndex); }

bool TAccountManager::LoadAccount() {
    // On false the signing-in type, name and key keep their earlier values.
    if (!Database("LoadAccount").QueryGameAccountInfo(m_AccountInfo)) return false;
    m_eReqAccountType = static_cast<GAME_ACCOUNT_TYPE>(m_AccountInfo.m_AccountType);
    m_RecvAccountName = m_AccountInfo.m_AccountName;
    m_RecvUniqueKey = m_AccountInfo.m_UniqueKey;
    return true;
}

bool TAccountManager::LoadAccountByType(GAME_ACCOUNT_TYPE type) {
    return Database("LoadAccountByType").QueryGameAccountByType(m_AccountInfo, type);
}

// The league level and its pending change are not touched here.
void TAccountManager::Clear() {
    m_AccountInfo.Clear();
    m_eReqAccountType = GAME_ACCOUNT_TYPE::eGAT_GUEST;
    m_RecvAccountName.clear();
    m_RecvUniqueKey = Guid();
}

bool TAccountManager::GetUIDefine(INGAME_UI_DEFINE eDefine, uint8_t matchLv) const {
    return SIInGameUITBL::UIDefine(eDefine, matchLv);
}

uint8_t TAccountManager::GetMatchGrade() const {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIMatchGradeTBL* grades = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
    return grades ? grades->GetGrade(m_AccountInfo.m_Ball) : 1;
}

uint8_t TAccountManager::BuildMatchGrade() {
    m_btLeagueLevel = GetMatchGrade();
    return m_btLeagueLevel;
}

void TAccountManager::CheckLeagueLevelVar() {
    const uint8_t grade = GetMatchGrade();
    if (grade == m_btLeagueLevel) {
        m_LeaguelevelVar = 0;
        return;
    }
    // Only the direction is kept: from level 3, grade 5 gives 1 and grade 2 gives -1.
    m_LeaguelevelVar = grade > m_btLeagueLevel ? 1 : -1;
    Database("CheckLeagueLevelVar").UpdateLocalSaveForLeagueLevelVar(m_LeaguelevelVar);
}

void TAccountManager::ClearLeagueLevelVar() {
    m_LeaguelevelVar = 0;
    Database("ClearLeagueLevelVar").UpdateLocalSaveForLeagueLevelVar(m_LeaguelevelVar);
}

void TAccountManager::SetTutorialStep(uint8_t step) {
    // The step is recorded before the connection check, so repeating one first set offline returns
    // here and sends nothing.
    if (m_AccountInfo.m_TutorialStep == step) return;
    m_AccountInfo.m_TutorialStep = step;
    // Asked quietly: offline there is nothing to tell, and no not-connected popup is due.
    if (NetworkClient* client = TINFO::NET_CLIENT(); client && client->IsConnected()) client->_REQ_TUTORIAL_UPDATE(step);
}

}  // namespace ballpark

#pragma once
// The signed-in account, reached as TINFO::ACCOUNT().
// It holds the account record, opens the local account database and answers the in-game help
// switches; it signs in to nothing.
#include <cstdint>

#include "foundation/Engine.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "tables/INGAME_UI_DEFINE.h"

namespace ballpark {

class TAccountManager {
public:
    TAccountManager() = default;
    virtual ~TAccountManager() = default;

    SD_GAME_ACCOUNT_INFO& ACCOUNT_INFO() { return m_AccountInfo; }
    const SD_GAME_ACCOUNT_INFO& ACCOUNT_INFO() const { return m_AccountInfo; }

    // Opens the local account database through the database manager (R27_GLOBAL::DB_MANAGER());
    // std::logic_error before the registry made it.
    void OpenAccountDB();
    // Whether the in-game help is on at a match level, from the in-game UI table; false before the
    // tables are loaded.
    bool GetUIDefine(INGAME_UI_DEFINE eDefine, uint8_t matchLv) const;

    // The league grade (from 1) of the account's trophies m_Ball by the match-grade table, stored as
    // the account's league level and returned; 1 before the tables are loaded.
    uint8_t BuildMatchGrade();
    // The league level as BuildMatchGrade last computed it (0 before).
    uint8_t LEAUGE_LEVEL() const { return m_LeagueLevel; }

private:
    SD_GAME_ACCOUNT_INFO m_AccountInfo;
    uint8_t m_LeagueLevel = 0;
};

}  // namespace ballpark

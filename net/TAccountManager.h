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

private:
    SD_GAME_ACCOUNT_INFO m_AccountInfo;
};

}  // namespace ballpark

#pragma once
// The signed-in account, reached as TINFO::ACCOUNT().
// It holds the account record; it signs in to nothing.
#include "foundation/Engine.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"

namespace ballpark {

class TAccountManager {
public:
    TAccountManager() = default;
    virtual ~TAccountManager() = default;

    SD_GAME_ACCOUNT_INFO& ACCOUNT_INFO() { return m_AccountInfo; }
    const SD_GAME_ACCOUNT_INFO& ACCOUNT_INFO() const { return m_AccountInfo; }

private:
    SD_GAME_ACCOUNT_INFO m_AccountInfo;
};

}  // namespace ballpark

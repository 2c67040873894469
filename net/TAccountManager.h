#pragma once
// The signed-in account, reached as TINFO::ACCOUNT().
// It owns the account record for the life of the process (cleared and refilled, never replaced),
// the type, name and key of the account being signed in, and the league level derived from the
// trophies. It opens the local account database and the per-user database and answers the in-game
// help switches.
#include <cstdint>
#include <string>

#include "engine/guid/Guid.h"
#include "foundation/Engine.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "tables/INGAME_UI_DEFINE.h"

namespace ballpark {

class TAccountManager {
public:
    TAccountManager();
    virtual ~TAccountManager() = default;

    SD_GAME_ACCOUNT_INFO& ACCOUNT_INFO() { return m_AccountInfo; }
    const SD_GAME_ACCOUNT_INFO& ACCOUNT_INFO() const { return m_AccountInfo; }

    // The type of the account being signed in or created, and the key and name the server last sent.
    GAME_ACCOUNT_TYPE REQ_ACCOUNT_TYPE() const { return m_eReqAccountType; }
    void REQ_ACCOUNT_TYPE(GAME_ACCOUNT_TYPE value) { m_eReqAccountType = value; }
    const Guid& RECV_UNIQUE_KEY() const { return m_RecvUniqueKey; }
    void RECV_UNIQUE_KEY(const Guid& value) { m_RecvUniqueKey = value; }
    const std::string& RECV_ACCOUNT_NAME() const { return m_RecvAccountName; }
    void RECV_ACCOUNT_NAME(const std::string& value) { m_RecvAccountName = value; }

    // Opens the local account database through the database manager (R27_GLOBAL::DB_MANAGER());
    // std::logic_error before the registry made it.
    void OpenAccountDB();
    // Opens the per-user database of the record's user index; std::logic_error as above.
    void OpenGameDB();
    // Fills the record from the last logged-in row of the account database: false when there is none
    // or the record was already read from it once. On true the record's type, name and key become
    // the signing-in type, the received name and the received key.
    bool LoadAccount();
    // Fills the record from the stored guest row; false when there is none.
    bool LoadAccountByType(GAME_ACCOUNT_TYPE type);
    // A new sign-in: the record cleared, a guest to sign in, nothing received.
    void Clear();

    // Whether the in-game help is on at a match level, from the in-game UI table; false before the
    // tables are loaded.
    bool GetUIDefine(INGAME_UI_DEFINE eDefine, uint8_t matchLv) const;

    // The league grade (from 1) of the account's trophies m_Ball by the match-grade table, stored as
    // the account's league level and returned; 1 before the tables are loaded.
    uint8_t BuildMatchGrade();
    // The same grade, not stored.
    uint8_t GetMatchGrade() const;
    uint8_t LEAUGE_LEVEL() const { return m_btLeagueLevel; }
    // The league change to show after a match: +1 up, -1 down, 0 none.
    int32_t LEAGUE_LEVEL_VAR() const { return m_LeaguelevelVar; }
    // After an online match: the grade of the trophies now against the stored league level; a change
    // is kept and saved in the local save data, no change is kept unsaved. The level stays.
    void CheckLeagueLevelVar();
    // The change shown: 0, saved.
    void ClearLeagueLevelVar();
    // The change restored from the local save data, not saved again.
    void SetLeagueLevelVar(int32_t value) { m_LeaguelevelVar = value; }

    // The lobby guide moved on to `step` by the client: kept in the record and, when it changed,
    // reported to the game channel (R_TUTORIAL_UPDATE), which answers the next login with it.
    // Offline, or with the connection down, the step is only kept.
    void SetTutorialStep(uint8_t step);

private:
    SD_GAME_ACCOUNT_INFO m_AccountInfo;
    GAME_ACCOUNT_TYPE m_eReqAccountType = GAME_ACCOUNT_TYPE::eGAT_GUEST;
    Guid m_RecvUniqueKey;
    std::string m_RecvAccountName;
    uint8_t m_btLeagueLevel = 1;
    int32_t m_LeaguelevelVar = 0;
};

}  // namespace ballpark

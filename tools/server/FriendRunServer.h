#pragma once
// The servers of a two-friend run in one process: the scripted main server with two game channels
// (seats) and the friend mail, and a battle room whose two seats the accepted friend battles name.
//
// The first account to sign in plays from the room's away seat (seat 0), every other account from
// its home seat (seat 1): each account's seat is given to the friend mail at its first login
// (ScriptedFriendMail::SetBattleSeat), so the 4111 of an accepted battle names it. The room's
// lobby takes a login only for an account of the game server with its key and a team, and knows
// that account's team as it stands at the login, built from its stored cards and looks as its play
// notice carries them (AccountBattleTeam), so the opponent's records name the account's own cards.
// After the match the room sends each account back to the game channel of its last login.
//
//     FriendRunServer run(assetsDir);
//     std::cout << run.FirstLine() << std::endl;  // every port the clients need
//     // two clients sign in at run.port(), become friends, one asks for a battle, the other accepts
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "tools/server/BattleRoom.h"
#include "tools/server/ScriptedFriendMail.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::server {

class FriendRunServer {
public:
    static constexpr int kGameSeats = 2;
    static constexpr int kAwaySeat = 0, kHomeSeat = 1;

    // The main server on `mainPort` (0: a free one); the rest as ScriptedGameServer's constructor.
    explicit FriendRunServer(const std::string& assetsDir, const std::string& storeFile = "",
                             std::chrono::seconds lifetime = std::chrono::seconds(60), int mainPort = 0);
    ~FriendRunServer();
    FriendRunServer(const FriendRunServer&) = delete;
    FriendRunServer& operator=(const FriendRunServer&) = delete;

    ScriptedGameServer& Game() { return m_Game; }
    ScriptedFriendMail& FriendMail() { return m_Mail; }
    BattleRoom& Room() { return m_Room; }
    // The main server's port.
    int port() const { return m_Game.port(); }
    // "ballpark-server: friend run, game channels 127.0.0.1:C0 127.0.0.1:C1, battle room home seat
    // 127.0.0.1:HOME, away seat 127.0.0.1:AWAY; listening on 127.0.0.1:MAIN"
    std::string FirstLine();

    void Stop();

private:
    void SignedIn(std::size_t gameSeat, const ScriptedGameServer::Account& account);

    std::string m_AssetsDir;
    ScriptedFriendMail m_Mail;
    BattleRoom m_Room;
    ScriptedGameServer m_Game;  // after the friend mail it borrows
    std::mutex m_Mutex;
    std::optional<std::uint32_t> m_AwayUser;  // the account on the away seat
    std::map<std::string, std::size_t> m_GameSeats;  // each account's game channel, by its name
};

}  // namespace ballpark::server

/*
 * Joins the game server, the friend mail and the battle room of a two-friend run. A sign-in at the
 * game server runs SignedIn, which notes the account's game channel and gives its battle seat's
 * port to the friend mail. The room side finds the channel again by account name through the
 * lookup passed to ServeAccounts.
 */
#include "tools/server/FriendRunServer.h"

#include "tools/server/RoadServer.h"

namespace ballpark::server {

FriendRunServer::FriendRunServer(const std::string& assetsDir, const std::string& storeFile, std::chrono::seconds lifetime,
                                 int mainPort)
    : m_AssetsDir(assetsDir), m_Room(lifetime), m_Game(assetsDir, storeFile, lifetime, mainPort, kGameSeats) {
    m_Mail.SetBattleListener(GameServerDouble::host(), m_Room.Seat(kAwaySeat).port());
    m_Game.UseFriendMail(&m_Mail);
    m_Game.OnSignedIn([this](std::size_t seat, const ScriptedGameServer::Account& account) { SignedIn(seat, account); });
    // SignedIn writes this map, so the lookup takes the same mutex. An account that has not signed
    // in gives nullopt.
    ServeAccounts(m_Room, m_Game, m_AssetsDir, [this](const std::string& name) -> std::optional<std::size_t> {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const auto it = m_GameSeats.find(name);
        if (it == m_GameSeats.end()) return std::nullopt;
        return it->second;
    });
}

FriendRunServer::~FriendRunServer() { Stop(); }

void FriendRunServer::Stop() {
    m_Game.Stop();
    m_Room.Stop();
}

void FriendRunServer::SignedIn(std::size_t gameSeat, const ScriptedGameServer::Account& account) {
    int seat = kHomeSeat;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // A later login overwrites the channel, so the last one counts.
        m_GameSeats[account.m_Name] = gameSeat;
        // The first account keeps the away seat for good, so it gets that seat again when it signs
        // in anew.
        if (!m_AwayUser) m_AwayUser = account.m_UserIndex;
        if (*m_AwayUser == account.m_UserIndex) seat = kAwaySeat;
    }
    m_Mail.SetBattleSeat(static_cast<std::int32_t>(account.m_UserIndex), m_Room.Seat(seat).port());
}

std::string FriendRunServer::FirstLine() {
    const std::string host = GameServerDouble::host() + ":";
    return "ballpark-server: friend run, game channels " + host + std::to_string(m_Game.Channel(0).port()) + " " + host +
           std::to_string(m_Game.Channel(1).port()) + ", battle room home seat " + host +
           std::to_string(m_Room.Seat(kHomeSeat).port()) + ", away seat " + host + std::to_string(m_Room.Seat(kAwaySeat).port()) +
           "; listening on " + host + std::to_string(m_Game.port());
}

}  // namespace ballpark::server

#pragma once
// The servers of the --server road in one process: the scripted main server and game channel, and a
// battle room its game channel sends the matching lobby to (the battle-server request, 4016, is
// answered with the room's away seat). The room's lobby takes a login only for an account of the
// game server with its key and a team (ServeAccounts), and knows the sample team of the road's
// substitute, so a user waiting alone gets a match against the substitute; after the match the room
// sends the account back to the game channel.
//
//     RoadServer road(assetsDir, accountsFile);
//     std::cout << "ballpark-server: listening on 127.0.0.1:" << road.port() << std::endl;
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "tools/server/BattleRoom.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::server {

// The room's account book and channel book from the game server: a login names an account of
// `game` with its key and a team, whose battle team is built as its play notice carries it;
// `channelOf` names the game channel (a seat of `game`) an account goes back to, none when it has
// none. Each game end the room sees is the account's (ScriptedGameServer::EndGame), and the reward
// package that gives goes into the game end's notice.
void ServeAccounts(BattleRoom& room, ScriptedGameServer& game, const std::string& assetsDir,
                   std::function<std::optional<std::size_t>(const std::string& name)> channelOf);

class RoadServer {
public:
    // The road's substitute: the sample team the room knows before any account (key, team id and
    // the first unique id of its cards).
    static constexpr std::uint32_t kSubstituteTeamKey = 2, kSubstituteTeamID = 2000002, kSubstituteFirstUID = 2001;

    // As ScriptedGameServer's constructor (one game channel).
    explicit RoadServer(const std::string& assetsDir, const std::string& storeFile = "",
                        std::chrono::seconds lifetime = std::chrono::seconds(60), int mainPort = 0);
    ~RoadServer();
    RoadServer(const RoadServer&) = delete;
    RoadServer& operator=(const RoadServer&) = delete;

    ScriptedGameServer& Game() { return m_Game; }
    BattleRoom& Room() { return m_Room; }
    int port() const { return m_Game.port(); }

    void Stop();

private:
    BattleRoom m_Room;
    ScriptedGameServer m_Game;
};

}  // namespace ballpark::server

#include "tools/server/RoadServer.h"

#include <iostream>
#include <stdexcept>

#include "tools/server/BattleTeams.h"
#include "tools/server/ScriptedBattleServer.h"

namespace ballpark::server {

void ServeAccounts(BattleRoom& room, ScriptedGameServer& game, const std::string& assetsDir,
                   std::function<std::optional<std::size_t>(const std::string& name)> channelOf) {
    room.UseGameChannels([&game, channelOf = std::move(channelOf)](const std::string& name) -> std::optional<int> {
        const std::optional<std::size_t> seat = channelOf(name);
        if (!seat) return std::nullopt;
        return game.Channel(*seat).port();
    });
    room.UseAccounts([&game, assetsDir](const std::string& name, const engine::Guid& key) -> std::optional<OpponentTeam> {
        const std::optional<ScriptedGameServer::Account> account = game.AccountOf(name, key);
        if (!account || account->m_TeamDBKey == 0) return std::nullopt;
        return AccountBattleTeam(assetsDir, *account, game.NoticeFor(*account));
    });
    // Each match's game end counts towards the account's store review, fills its win-ball box on a
    // win and moves the lobby guide on past its first match, whose reward package the notice carries.
    room.UseGameEnds([&game](const std::string& name, GameEndKind kind, std::uint8_t result) -> std::optional<GameEndPackage> {
        try {
            return game.EndGame(name, kind, result);
        } catch (const std::runtime_error& e) {
            std::cerr << "road server: the game of " << name << " is not counted: " << e.what() << "\n";
            return std::nullopt;
        }
    });
}

RoadServer::RoadServer(const std::string& assetsDir, const std::string& storeFile, std::chrono::seconds lifetime,
                       int mainPort)
    : m_Room(lifetime), m_Game(assetsDir, storeFile, lifetime, mainPort) {
    m_Room.AddTeam(SampleBattleTeam(assetsDir, kSubstituteTeamKey, kSubstituteTeamID, kSubstituteFirstUID));
    // One game channel: every account goes back to it.
    ServeAccounts(m_Room, m_Game, assetsDir, [](const std::string&) { return std::optional<std::size_t>(0); });
    AnswerBattleServerInfo(m_Game.Channel(0), m_Room.Seat(0).port());
}

RoadServer::~RoadServer() { Stop(); }

void RoadServer::Stop() {
    m_Game.Stop();
    m_Room.Stop();
}

}  // namespace ballpark::server

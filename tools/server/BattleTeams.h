#pragma once
// A sample account's team as the battle server holds it: built from the shipped tables (the team's
// name from SITeamTBL, its starting line-up from SITeamLineUpTBL), the account's team key and the
// unique id of its first card. The batters are numbered from that id in batting order, then the
// three starting pitchers; each player's costume names him by the player table's name
// (NMPlayerBaseTBL). Throws std::runtime_error with the reason when a table or a row is missing.
//
// An account's team as the game server holds it (AccountBattleTeam): its team key, index, name,
// nation and emblem, its ace, and the line-up's cards as the account's play notice carries them
// (the starting batters in batting order, then the starting pitchers; the inventory stays out),
// each with its unique id, table id, level, position and look; a look that names no player is
// named by the player table.
#include <cstdint>
#include <string>

#include "tools/server/BattleBodies.h"
#include "tools/server/PlayInfoBody.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::server {

OpponentTeam SampleBattleTeam(const std::string& assetsDir, std::uint32_t teamKey, std::uint32_t teamID,
                              std::uint32_t firstUID);
OpponentTeam AccountBattleTeam(const std::string& assetsDir, const ScriptedGameServer::Account& account,
                               const PlayInfoBody& notice);

}  // namespace ballpark::server

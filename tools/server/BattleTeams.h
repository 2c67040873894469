#pragma once
// A sample account's team as the battle server holds it: built from the shipped tables (the team's
// name from SITeamTBL, its starting line-up from SITeamLineUpTBL), the account's team key and the
// unique id of its first card. The batters are numbered from that id in batting order, then the
// three starting pitchers; each player's costume names him by the player table's name
// (NMPlayerBaseTBL). Throws std::runtime_error with the reason when a table or a row is missing.
#include <cstdint>
#include <string>

#include "tools/server/BattleBodies.h"

namespace ballpark::server {

OpponentTeam SampleBattleTeam(const std::string& assetsDir, std::uint32_t teamKey, std::uint32_t teamID,
                              std::uint32_t firstUID);

}  // namespace ballpark::server

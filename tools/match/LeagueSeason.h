#pragma once
// PlayLeagueSeason: plays seeded simulated matches of the main job one after another, each in a
// client of its own with a fresh data folder, and adds each match's plate appearances to a league
// table. Used by play_league and by the test that keeps the simulated match playing like baseball.
#include <cstdint>
#include <string>

#include "tools/match/LeagueTable.h"

namespace ballpark::tools {

struct LeagueSeason {
    uint32_t matches = 200;
    uint32_t firstSeed = 1;
    uint8_t innings = 9;
    std::string assets = "assets";
    // The data folder of the matches, emptied before each match and removed at the end.
    std::string dataDir;
};

// Plays the season's matches into the table; false with the seed and the reason (and the client's
// report) as soon as one cannot be played.
bool PlayLeagueSeason(const LeagueSeason& season, LeagueTable& table, std::string& why);

}  // namespace ballpark::tools

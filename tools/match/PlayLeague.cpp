// play_league [--matches N] [--first-seed N] [--innings N] [--assets DIR]: plays N simulated matches
// of the main job (seeds from the first one on, default 200 matches from seed 1, nine innings, the
// data set under DIR, default "assets") and prints their league table beside a major-league
// season's figures. Each match runs in a client of its own with a fresh data folder. A match that
// cannot be played prints why and the program exits 1.
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/text/Parse.h"
#include "tools/match/LeagueSeason.h"

namespace {

int Usage() {
    std::cerr << "usage: play_league [--matches N] [--first-seed N] [--innings N] [--assets DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ballpark;
    tools::LeagueSeason season;
    season.dataDir = (std::filesystem::temp_directory_path() / "ballpark-play-league").string();
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[i + 1];
        bool known = true;
        if (flag == "--matches")
            known = engine::TryParseUInt32(value, season.matches);
        else if (flag == "--first-seed")
            known = engine::TryParseUInt32(value, season.firstSeed);
        else if (flag == "--innings")
            known = engine::TryParseByte(value, season.innings) && season.innings > 0;
        else if (flag == "--assets")
            season.assets = value;
        else
            known = false;
        if (!known) return Usage();
    }
    tools::LeagueTable table;
    std::string why;
    if (!tools::PlayLeagueSeason(season, table, why)) {
        std::cerr << why;
        return 1;
    }
    table.Print(std::cout);
    return 0;
}

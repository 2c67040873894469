// play_league [--mode sim|ai|realtime|substitute] [--matches N] [--first-seed N] [--jobs N]
//             [--innings N] [--home ai|user] [--assets DIR]
// plays N seeded matches of one mode of the main job (default: 200 simulated matches from seed 1,
// nine innings, the AI team at home, the data set under DIR, default "assets") side by side on N
// worker threads (default: one a core), each in a client of its own, and prints their league table
// beside a major-league season's figures, the checks of the records, and how long it took. --home
// user gives the local modes' home side the user's own sample team, so that both sides hold the
// same cards. The online modes start their server program (ballpark-server of this build) for each
// match. The same seeds print the same table whatever the number of threads. A match that cannot
// be played is left out of the table; the program then prints why on stderr and exits 1. A bad
// option exits 2; SIGINT or SIGTERM stops the matches at their next frame and exits 130 or 143.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "engine/loop/StopRequest.h"
#include "engine/text/Parse.h"
#include "tools/match/LeagueSeason.h"

namespace {

int Usage() {
    std::cerr << "usage: play_league [--mode sim|ai|realtime|substitute] [--matches N] [--first-seed N] [--jobs N]"
                 " [--innings N] [--home ai|user] [--assets DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ballpark;
    // SIGINT and SIGTERM stop the matches at their next frame; their servers and data folders go.
    engine::StopRequest::InstallSignalHandlers();
    tools::LeagueSeason season;
    season.dataDir =
        (std::filesystem::temp_directory_path() / ("ballpark-play-league-" + std::to_string(::getpid()))).string();
    season.serverProgram = BALLPARK_SERVER_PROGRAM;
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[i + 1];
        bool known = true;
        if (flag == "--mode")
            known = tools::LeagueSeason::IsMode(season.mode = value);
        else if (flag == "--matches")
            known = engine::TryParseUInt32(value, season.matches) && season.matches > 0;
        else if (flag == "--first-seed")
            known = engine::TryParseUInt32(value, season.firstSeed);
        else if (flag == "--jobs")
            known = engine::TryParseUInt32(value, season.jobs) && season.jobs > 0;
        else if (flag == "--innings")
            known = engine::TryParseByte(value, season.innings) && season.innings > 0;
        else if (flag == "--home") {
            season.equalSides = value == "user";
            known = season.equalSides || value == "ai";
        } else if (flag == "--assets")
            season.assets = value;
        else
            known = false;
        if (!known) return Usage();
    }
    std::cout << "play_league: " << season.matches << " matches of " << season.mode << " from seed " << season.firstSeed
              << " on " << season.Workers() << " threads\n"
              << std::flush;
    const auto start = std::chrono::steady_clock::now();
    tools::LeagueTable table(tools::LeagueSeason::WholeGames(season.mode));
    std::string why;
    const bool played = tools::PlayLeagueSeason(season, table, why);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (table.MATCHES() > 0) {
        table.Print(std::cout);
        char line[128];
        std::snprintf(line, sizeof line, "played in %.1f s: %.2f matches a second\n", seconds,
                      seconds > 0.0 ? static_cast<double>(table.MATCHES()) / seconds : 0.0);
        std::cout << line;
    }
    std::cout << std::flush;
    if (played) return 0;
    std::cerr << "play_league: " << why;
    const int signal = engine::StopRequest::Signal();
    return signal != 0 ? engine::StopRequested(signal).ExitCode() : 1;
}

// play_league [--matches N] [--first-seed N] [--innings N] [--assets DIR]: plays N simulated matches
// of the main job (seeds from the first one on, default 200 matches from seed 1, nine innings, the
// data set under DIR, default "assets") and prints their league table beside a major-league
// season's figures. Each match runs in a client of its own with a fresh data folder. A match that
// cannot be played prints why and the program exits 1.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/SimulatedMatch.h"
#include "engine/text/Parse.h"
#include "tools/match/LeagueTable.h"

namespace {

int Usage() {
    std::cerr << "usage: play_league [--matches N] [--first-seed N] [--innings N] [--assets DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ballpark;
    uint32_t matches = 200, firstSeed = 1;
    uint8_t innings = 9;
    std::string assets = "assets";
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[i + 1];
        bool known = true;
        if (flag == "--matches")
            known = engine::TryParseUInt32(value, matches);
        else if (flag == "--first-seed")
            known = engine::TryParseUInt32(value, firstSeed);
        else if (flag == "--innings")
            known = engine::TryParseByte(value, innings) && innings > 0;
        else if (flag == "--assets")
            assets = value;
        else
            known = false;
        if (!known) return Usage();
    }
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "ballpark-play-league";
    tools::LeagueTable table;
    for (uint32_t k = 0; k < matches; ++k) {
        std::filesystem::remove_all(data);
        app::CommandLine cl;
        cl.assetsDir = assets;
        cl.dataDir = data.string();
        cl.seed = firstSeed + k;
        std::ostringstream report;
        std::vector<SIM_TURN_LINE> lines;
        std::string stopped;
        const int rc = app::RunClient(cl, report, [&](app::ClientSession& ctx) {
            app::SimulatedMatch sim;
            if (!sim.Start(ctx.host, innings, stopped)) return 1;
            sim.OnStep([&](uint64_t) {
                for (SIM_TURN_LINE& line : sim.TakeTurnLines()) lines.push_back(std::move(line));
            });
            while (sim.Step()) {
            }
            for (SIM_TURN_LINE& line : sim.TakeTurnLines()) lines.push_back(std::move(line));
            if (stopped.empty()) stopped = sim.STOPPED();
            return stopped.empty() ? 0 : 1;
        });
        if (rc != 0) {
            std::cerr << "seed " << *cl.seed << ": the match was not played: " << stopped << "\n" << report.str();
            std::filesystem::remove_all(data);
            return 1;
        }
        table.AddMatch(lines);
    }
    std::filesystem::remove_all(data);
    table.Print(std::cout);
    return 0;
}

#include "tools/match/LeagueSeason.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/SimulatedMatch.h"

namespace ballpark::tools {

bool PlayLeagueSeason(const LeagueSeason& season, LeagueTable& table, std::string& why) {
    const std::filesystem::path data = season.dataDir;
    bool played = true;
    for (uint32_t k = 0; k < season.matches && played; ++k) {
        std::filesystem::remove_all(data);
        app::CommandLine cl;
        cl.assetsDir = season.assets;
        cl.dataDir = data.string();
        cl.seed = season.firstSeed + k;
        std::ostringstream report;
        std::vector<PLATE_APPEARANCE_LINE> lines;
        std::string stopped;
        const int rc = app::RunClient(cl, report, [&](app::ClientSession& ctx) {
            app::SimulatedMatch sim;
            if (!sim.Start(ctx.host, season.innings, stopped)) return 1;
            auto take = [&] {
                for (app::SimulatedMatch::PlateAppearance& pa : sim.TakeTurnLines())
                    lines.push_back(std::move(pa.line));
            };
            sim.OnStep([&](uint64_t) { take(); });
            while (sim.Step()) {
            }
            take();
            if (stopped.empty()) stopped = sim.STOPPED();
            return stopped.empty() ? 0 : 1;
        });
        if (rc != 0) {
            why = "seed " + std::to_string(*cl.seed) + ": the match was not played: " + stopped + "\n" + report.str();
            played = false;
        } else {
            table.AddMatch(lines);
        }
    }
    std::filesystem::remove_all(data);
    return played;
}

}  // namespace ballpark::tools

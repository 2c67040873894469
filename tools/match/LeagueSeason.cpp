/*
 * Spreads seeded matches over worker threads and gathers their tallies into one league table. Each
 * worker takes the next free match number, plays it through PlayOne with its own console and data
 * folder, and writes the outcome to that match's slot. PlayOne sends whole-game modes to PlayLocal
 * and the others to PlayOnline. After the threads are joined, the calling thread alone reads the
 * slots in seed order and fills the table, so thread timing does not affect the order.
 */
#include "tools/match/LeagueSeason.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/OnlineMatchSide.h"
#include "app/RealtimeMatch.h"
#include "app/SimulatedMatch.h"
#include "app/SubstituteMatch.h"
#include "engine/context/EngineContext.h"
#include "engine/log/Console.h"
#include "engine/loop/StopRequest.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"

namespace ballpark::tools {

namespace {

// A mode added here also needs its place in WholeGames, PlayLocal and PlayOnline: their choices
// end in a default, so an unhandled local mode would play as sim and an online one as substitute.
constexpr std::array<std::string_view, 4> kModes = {"sim", "ai", "realtime", "substitute"};
// Error lines of a match kept for the report of its failure.
constexpr std::size_t kKeptErrorLines = 20;

// The console of the matches a worker thread plays: their lines are kept from stderr, and the last
// error lines are kept for the report of a failure. The clients made while it is current send their
// lines to it.
class QuietConsole {
public:
    QuietConsole() : m_Scope(m_Context) {
        engine::Console::SetSink([this](engine::LogLevel level, const std::string& text) {
            // Lines of other levels are dropped here, not printed.
            if (level != engine::LogLevel::Error) return;
            const std::lock_guard<std::mutex> lock(m_Mutex);
            m_Errors.push_back(text);
            // Keeps the newest lines: the 21st error pushes out the oldest.
            if (m_Errors.size() > kKeptErrorLines) m_Errors.pop_front();
        });
    }
    // The sink captures `this`, so it is replaced before the mutex and the deque are destroyed.
    ~QuietConsole() { engine::Console::SetSink({}); }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

    // The error lines since the last call, oldest first.
    std::string TakeErrors() {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        std::string text;
        for (const std::string& line : m_Errors) text += "  " + line + "\n";
        m_Errors.clear();
        return text;
    }

private:
    // Declared before m_Scope, which is built on it, so it is constructed first and destroyed
    // last.
    engine::EngineContext m_Context;
    engine::EngineContext::Scope m_Scope;
    std::mutex m_Mutex;
    std::deque<std::string> m_Errors;
};

// The runs per inning each side's team holds in the match's play state, unless the mode plays its
// replay by then.
void HoldLineScore(const app::SimulatedMatch& sim, MatchTally& tally) {
    const TMatchPlayQRB9AIPlay* mode = sim.MODE();
    // A null play leaves the tally with the score held at an earlier call.
    const TBAEPlayInfo* play = mode && mode->PLAYER_MODE() != E_MATCHPLAYER_MODE::eMM_REPLAY ? mode->TPLAY_INFO() : nullptr;
    if (!play || !play->AWAY_TEAM() || !play->HOME_TEAM()) return;
    // Two consecutive values of CURR_INNING share an inning: 0 and 1 give 1, 17 gives 9. The cap
    // bounds the range copied from each team's scores.
    const int32_t innings = std::min(play->CURR_INNING() / 2 + 1, TBDTeam::ciInningMax);
    std::size_t side = 0;
    for (const TBAETeam* team : {play->AWAY_TEAM(), play->HOME_TEAM()}) {
        const TBDTeam* data = team->TEAM_DATA();
        if (!data) return;
        tally.lineScore[side++].assign(data->GetInningScore().begin(), data->GetInningScore().begin() + innings);
    }
    // Reached only when both sides were copied, away at index 0 and home at 1. The count records
    // how many plate appearance lines the held score covers.
    tally.lineScoreLines = tally.lines.size();
    tally.lineScoreHeld = true;
}

// The first disagreement the stadium's score board showed against the lines, if any.
std::string BoardDisagreement(const app::SimulatedMatch& sim, std::size_t innings) {
    std::ostringstream board;
    // A true result means the board agrees, reported as an empty string. Otherwise the first
    // marked line is returned, or the first line of the output when none carries the mark.
    if (app::SimulatedMatch::PrintBoardLineScore(board, sim.AWAY(), sim.HOME(), innings)) return "";
    std::istringstream lines(board.str());
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view mark = "line score disagrees: ";
        if (line.rfind(mark, 0) == 0) return "the score board: " + line.substr(mark.size());
    }
    return "the score board: " + board.str().substr(0, board.str().find('\n'));
}

int PlayLocal(const LeagueSeason& season, const app::CommandLine& cl, MatchTally& tally, std::ostream& report,
              std::string& stopped) {
    const TPMATCHPLAYER_TYPE type =
        season.mode == "ai" ? TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY : TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY;
    return app::RunClient(cl, report, [&](app::ClientSession& ctx) {
        app::SimulatedMatch sim;
        const uint32_t home = season.equalSides ? app::SimulatedMatch::kUserTeamID : app::SimulatedMatch::kAITeamID;
        if (!sim.Start(ctx.host, season.innings, stopped, type, home)) return 1;
        // Moves newly finished plate appearances into the tally, then holds the score, so the held
        // line count includes them. Steps that finish nothing leave the held score alone.
        auto take = [&] {
            std::vector<app::SimulatedMatch::PlateAppearance> finished = sim.TakeTurnLines();
            for (app::SimulatedMatch::PlateAppearance& pa : finished) tally.lines.push_back(std::move(pa.line));
            if (!finished.empty()) HoldLineScore(sim, tally);
        };
        sim.OnStep([&](uint64_t) { take(); });
        while (sim.Step()) {
        }
        // Picks up lines that finished after the last step callback.
        take();
        // An earlier reason is not overwritten. Any reason at all makes the run return 1, even if
        // the stepping itself ended normally.
        if (stopped.empty()) stopped = sim.STOPPED();
        tally.boardDisagrees = BoardDisagreement(sim, season.innings);
        return stopped.empty() ? 0 : 1;
    });
}

int PlayOnline(const LeagueSeason& season, const app::CommandLine& cl, MatchTally& tally, std::ostream& report) {
    app::OnlineRunHooks hooks;
    hooks.serverProgram = season.serverProgram;
    hooks.leagueChange = false;
    // Online matches record lines through this hook alone; no line score is held for them here.
    hooks.onAwayLine = [&tally](const PLATE_APPEARANCE_LINE& line) { tally.lines.push_back(line); };
    return season.mode == "realtime" ? app::RunRealtimeJob(cl, report, hooks) : app::RunSubstituteJob(cl, report, hooks);
}

bool PlayOne(const LeagueSeason& season, uint32_t seed, const std::string& dataDir, MatchTally& tally, std::string& why,
             QuietConsole& console) {
    std::error_code made;
    // Removing a folder that does not exist is no error, so a worker's first match passes. If the
    // removal fails, creation is skipped and the same message reports it.
    std::filesystem::remove_all(dataDir, made);
    if (!made) std::filesystem::create_directories(dataDir, made);
    if (made) {
        why = "seed " + std::to_string(seed) + ": the data folder " + dataDir + " cannot be made: " + made.message() + "\n";
        return false;
    }
    app::CommandLine cl;
    cl.mode = season.mode;
    cl.assetsDir = season.assets;
    cl.dataDir = dataDir;
    cl.seed = seed;
    tally = MatchTally{};
    tally.seed = seed;
    std::ostringstream report;
    std::string stopped;
    // Starts as a failure, so an exception caught below counts as an unplayed match.
    int rc = 1;
    try {
        rc = LeagueSeason::WholeGames(season.mode) ? PlayLocal(season, cl, tally, report, stopped)
                                                   : PlayOnline(season, cl, tally, report);
    } catch (const std::exception& e) {
        stopped = e.what();
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    // Taken after successful matches too; otherwise their errors would show up in the report of a
    // later failure on the same worker.
    const std::string errors = console.TakeErrors();
    if (rc == 0) return true;
    // Without a reason of the match's own the run's report says last why it ended.
    if (stopped.empty()) {
        // Cuts out the last non-empty line: for "a\nb\n" `end` is 2 and `start` is 1, which leaves
        // "b".
        const std::string text = report.str();
        const std::size_t end = text.find_last_not_of('\n');
        const std::size_t start = end == std::string::npos ? std::string::npos : text.rfind('\n', end);
        stopped = end == std::string::npos ? "no reason given"
                                           : text.substr(start == std::string::npos ? 0 : start + 1,
                                                         end - (start == std::string::npos ? 0 : start + 1) + 1);
    }
    // The first line must stand by itself as a summary, because PlayLeagueSeason cuts at the first
    // newline for its list of failures.
    why = "seed " + std::to_string(seed) + ": the match was not played: " + stopped + "\n" + report.str();
    if (!errors.empty()) why += "its last error lines:\n" + errors;
    return false;
}

}  // namespace

bool LeagueSeason::IsMode(const std::string& mode) {
    return std::find(kModes.begin(), kModes.end(), mode) != kModes.end();
}

bool LeagueSeason::WholeGames(const std::string& mode) { return mode == "sim" || mode == "ai"; }

unsigned LeagueSeason::Workers() const {
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // With jobs 0, 8 cores and 3 matches this gives 3; with no matches it still gives 1.
    return std::max(1u, std::min(jobs == 0 ? cores : jobs, std::max(matches, 1u)));
}

bool PlayLeagueSeason(const LeagueSeason& season, LeagueTable& table, std::string& why) {
    if (!LeagueSeason::IsMode(season.mode)) {
        why = "no such mode: " + season.mode;
        return false;
    }
    const std::filesystem::path root = season.dataDir;
    // Sized before the threads start and never resized, so workers can write to different slots
    // without a lock.
    std::vector<MatchTally> tallies(season.matches);
    std::vector<std::optional<std::string>> failures(season.matches);
    std::atomic<uint32_t> next{0};
    auto work = [&](unsigned worker) {
        QuietConsole console;
        const std::string data = (root / ("worker" + std::to_string(worker))).string();
        try {
            // The atomic increment hands each number to one worker only. A stop signal is checked
            // before a match begins.
            for (uint32_t k = next++; k < season.matches && engine::StopRequest::Signal() == 0; k = next++) {
                std::string reason;
                if (!PlayOne(season, season.firstSeed + k, data, tallies[k], reason, console))
                    failures[k] = std::move(reason);
            }
        } catch (const engine::StopRequested&) {
            // A signal asked the process to stop: the match unwound at its next frame.
        }
    };
    std::vector<std::thread> workers;
    // The calling thread is worker 0, so four workers mean three new threads.
    for (unsigned w = 1; w < season.Workers(); ++w) workers.emplace_back(work, w);
    work(0);
    // The slots and the data folders belong to the workers until they are joined.
    for (std::thread& worker : workers) worker.join();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    // Must come before the slots are read: after a stop, a match that never ran has no failure set
    // and would be added as a played one.
    if (const int signal = engine::StopRequest::Signal(); signal != 0) {
        why = "stopped by " + engine::StopRequested(signal).SignalName() + "\n";
        return false;
    }

    std::string first, list;
    uint32_t unplayed = 0;
    for (uint32_t k = 0; k < season.matches; ++k) {
        if (!failures[k]) {
            // Played matches enter the table even when others failed and the result is false.
            table.AddMatch(tallies[k]);
            continue;
        }
        ++unplayed;
        if (first.empty()) first = *failures[k];
        list += "  " + failures[k]->substr(0, failures[k]->find('\n')) + "\n";
    }
    if (unplayed == 0) return true;
    why = first;
    // With a single failure its full text is enough; the list of summaries is added from two on.
    if (unplayed > 1) why += std::to_string(unplayed) + " of " + std::to_string(season.matches) + " matches were not played:\n" + list;
    return false;
}

}  // namespace ballpark::tools

/*
 * Plays one online match in which the client has the away team and a battle server started for the
 * run fields the home team as substitute. The client is run frame by frame, its plate appearances
 * are printed and summed, and the sum is then checked against the match's own score and the
 * client's turn reports against the server's count. Any mismatch, stop or timeout makes the result
 * 1. The client is torn down inside its context, before the server is stopped.
 */
#include "app/SubstituteMatch.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "app/OnlineMatchSide.h"
#include "app/RealtimeMatch.h"
#include "app/ServerProcess.h"
#include "app/SimulatedMatch.h"
#include "engine/scene/GameObject.h"
#include "foundation/ClientContext.h"
#include "foundation/MATCH_INFO.h"
#include "match/framework/TMatch.h"
#include "match/realtime/TMatchPlayQRB9RTPlayAI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark::app {

namespace {

// Bound on the server program's life: longer than any match.
constexpr int kServerLifetimeSeconds = 900;
// Bound on the real time the whole match may take.
constexpr auto kMatchLimit = std::chrono::seconds(600);

// The count in the server's answer "ballpark-server: turn reports N"; -1 without one.
long TurnReportsOf(const std::string& answer) {
    // "turn reports 42" gives 42. Text without digits after the mark, or a number too large for
    // long, makes stol throw and also ends as -1, so the caller needs one test for below zero.
    const std::string mark = "turn reports ";
    const std::size_t at = answer.find(mark);
    if (at == std::string::npos) return -1;
    try {
        return std::stol(answer.substr(at + mark.size()));
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

int RunSubstituteJob(const CommandLine& cl, std::ostream& out) { return RunSubstituteJob(cl, out, OnlineRunHooks{}); }

int RunSubstituteJob(const CommandLine& cl, std::ostream& out, const OnlineRunHooks& hooks) {
    const uint32_t seed = cl.seed.value_or(1);
    ServerProcess server;
    std::string why;
    if (!server.Start(hooks.Program(),
                      {"--battle-substitute", "--lifetime", std::to_string(kServerLifetimeSeconds), "--assets", cl.assetsDir,
                       "--team", SampleSideTeamArg(TEAM_TYPE::eTM_HOME)},
                      why)) {
        out << "substitute: the battle server did not start: " << why << "\n";
        return 1;
    }
    out << "substitute: the battle server started for the run on 127.0.0.1:" << server.port() << "\n";

    auto side = std::make_unique<OnlineMatchSide>();
    // A copy with the seed filled in, so the client plays with the seed that is printed, 1 when
    // none was given.
    CommandLine own = cl;
    own.seed = seed;
    if (!side->client.Start(own, out)) {
        out << "substitute: the client did not start\n";
        return 1;
    }
    int rc = 0;
    {
        // Makes this client's context current for the whole block, including the teardown at its
        // end.
        ClientContext::Scope scope(side->client.Context());
        if (hooks.onAwayStarted) hooks.onAwayStarted();
        if (!EnterMatchingLobby(*side->client.Session(), TEAM_TYPE::eTM_AWAY, server.port(), why)) {
            out << "substitute: the client could not be set up: " << why << "\n";
            return 1;
        }
        const std::string awayName = SampleSideName(TEAM_TYPE::eTM_AWAY), homeName = SampleSideName(TEAM_TYPE::eTM_HOME);
        out << "match: " << awayName << " (the user's team, away) at " << homeName << " (the substitute), seed " << seed << "\n";

        // Index 0 is the away team and 1 the home team, here and in the checks below.
        SimulatedMatch::LineScore score[2];
        score[0].name = awayName;
        score[1].name = homeName;
        int plateAppearances = 0;
        // A steady clock, so a change of the system time neither shortens nor extends the limit.
        const auto deadline = std::chrono::steady_clock::now() + kMatchLimit;
        bool timedOut = false;
        while (!side->Done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                timedOut = true;
                break;
            }
            side->Frame();
            // Takes the waiting lines and leaves the list empty in one step, so each plate
            // appearance is counted once.
            for (const PLATE_APPEARANCE_LINE& line : std::exchange(side->lines, {})) {
                AddToLineScore(score[0], score[1], line);
                out << SimulatedMatch::TurnLineText(++plateAppearances, line, awayName, homeName) << "\n";
                if (hooks.onAwayLine) hooks.onAwayLine(line);
            }
            // A request of the client lands in the next frame: the loop waits for the answer.
            AwaitServers({side.get()});
        }
        if (!side->stopped.empty()) {
            out << "match stopped: " << side->stopped << "\n";
            rc = 1;
        }
        if (timedOut) {
            out << "match stopped: the match did not end within " << kMatchLimit.count() << " s\n";
            rc = 1;
        }

        // The score the match's end recorded (the play state is the highlight replay's by then).
        int32_t away = score[0].total, home = score[1].total;
        int32_t sent = 0;
        // The match's score replaces the sum only if the mode has this type and the match has
        // ended with both teams present; otherwise the sum stands. Without the mode the sent count
        // stays 0.
        auto* mode = dynamic_cast<TMatchPlayQRB9RTPlayAI*>(side->Mode());
        if (mode) {
            sent = mode->TURN_REPORTS_SENT();
            const TMatch* match = side->Match();
            const MATCH_INFO* info = match ? match->MINFO() : nullptr;
            if (info && info->m_IsGameEnd && info->AWAY_TEAM() && info->HOME_TEAM()) {
                away = info->AWAY_TEAM()->m_Score;
                home = info->HOME_TEAM()->m_Score;
            }
        }
        if (!SimulatedMatch::PrintBoardLineScore(out, score[0], score[1], 9)) rc = 1;
        if (score[0].total != away || score[1].total != home) {
            out << "the plate appearances add up to " << score[0].total << "-" << score[1].total << ", the match to " << away
                << "-" << home << "\n";
            rc = 1;
        }
        // A winner is named only when nothing failed so far. With away 3 and home 5 the home team
        // wins "5-3", the larger score first.
        if (rc == 0) {
            if (away == home)
                out << "result: a draw, " << away << "-" << home << "\n";
            else
                out << "result: " << (away > home ? awayName : homeName) << " win " << std::max(away, home) << "-"
                    << std::min(away, home) << "\n";
        }
        // What the server took, once what the client sent has arrived: the server answers when it
        // has all of them (or after its wait, with fewer).
        std::string answer;
        // A failed request and an unreadable answer both become -1, kept apart in the message: the
        // reason is printed when the answer is empty, else the answer itself.
        const long taken = server.Ask("turn-reports " + std::to_string(sent), answer, why) ? TurnReportsOf(answer) : -1;
        if (taken < 0) {
            out << "turn reports: the battle server did not tell its count (" << (answer.empty() ? why : answer) << ")\n";
            rc = 1;
        } else {
            out << "turn reports: " << taken << " taken by the battle server, " << sent << " sent by the client\n";
            if (taken != sent) rc = 1;
        }
        // The driver object goes before the side that holds it, and its pointer is cleared so that
        // the side's destruction does not meet it again.
        if (side->driver) GameObject::Destroy(side->driver.get());
        side->driver = nullptr;
        side.reset();
    }
    server.Stop();
    return rc;
}

}  // namespace ballpark::app

// The main job's match, one inning long, with the auto-player at the user's controls: the state trace
// from the first step through the game end and the replay, the same twice for one seed, with the
// same rows in the user's replay table, and no error reaching the watcher.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <bit>
#include <iomanip>
#include <map>
#include <array>
#include <utility>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/SimulatedMatch.h"
#include "cards/PlayerCard.h"
#include "cards/RecordManager.h"
#include "engine/io/Binary.h"
#include "foundation/DBManager.h"
#include "foundation/PITCHER_RELEASE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/OnlineMatchOutlet.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchReplayer.h"
#include "match/team/TBDGameInfo.h"
#include "match/team/TBDTeam.h"
#include "match/modes/TMatchPlayQRB9SIMPlay.h"
#include "match/players/BALL_RESULT.h"
#include "match/players/SI_RESULT.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/TBParameter.h"
#include "match/players/PlayerIK.h"
#include "match/players/TBAE3DObject.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBAStatus.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBAPlayer.h"
#include "presentation/animation/UmpireManager.h"
#include "presentation/stadium/EffectData.h"
#include "presentation/stadium/EffectManager.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "foundation/BTC_TYPE.h"
#include "support/RegistryFixture.h"
#include "support/SanitizerSlowdown.h"
#include "support/app/MainJobOptions.h"
#include "support/TestTempDir.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;

struct MatchRun {
    std::vector<std::string> trace;  // "step: state" at every change of state
    std::vector<std::string> rows;   // the replay table, row by row
    std::vector<std::string> lines;  // the plate appearances, and the runners' plays between them
    std::size_t storedLines = 0;     // the lines that end a plate appearance or a half-inning
    std::string stopped;
    bool watcherClean = false;
    // The replay button pressed once the replay has played: the state entered again, the team
    // replayed at each entry, and whether the second entry loaded a replay.
    S afterButton = S::eTPS_NONE;
    uint32_t firstTeam = 0, secondTeam = 0;
    bool replayedAgain = false;
    int rc = -1;
};

class SimulatedMatchTest : public RegistryFixture {
protected:
    // The main job's options on the shipped data, with its data folder in the given one.
    static app::CommandLine Options(const TestTempDir& data, uint32_t seed) { return MainJobOptions(data, seed); }
    // onStep, when given, sees the running match after every step.
    MatchRun Play(uint32_t seed, const std::function<void(app::SimulatedMatch&)>& onStep = {},
                  TPMATCHPLAYER_TYPE eType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY) {
        MatchRun run;
        TestTempDir data("simmatch");
        const app::CommandLine cl = Options(data, seed);
        std::ostringstream out;
        run.rc = app::RunClient(cl, out, [&](app::ClientSession& ctx) {
            app::SimulatedMatch sim;
            std::string why;
            if (!sim.Start(ctx.host, 1, why, eType)) {
                run.stopped = "not started: " + why;
                return 1;
            }
            S last = S::eTPS_NONE;
            sim.OnStep([&](uint64_t step) {
                const TMatch* match = sim.MATCH();
                const S state = match ? match->MD_STATE() : S::eTPS_NONE;
                if (state != last) run.trace.push_back(std::to_string(step) + ": " + Enum<S>::ToString(state));
                last = state;
                if (onStep) onStep(sim);
            });
            while (sim.Step()) {
            }
            for (const app::SimulatedMatch::PlateAppearance& pa : sim.TakeTurnLines()) {
                const PLATE_APPEARANCE_LINE& line = pa.line;
                if (line.turnResult != TURN_RESULT::eTR_NEXT_BALL) ++run.storedLines;
                run.lines.push_back(app::SimulatedMatch::HalfInningText(line.inning) + " " + line.batterName + ": " +
                                    app::SimulatedMatch::ResultText(line) + " " + std::to_string(line.awayScore) + "-" +
                                    std::to_string(line.homeScore));
            }
            run.stopped = sim.STOPPED();
            if (TMatchPlayQRB9AIPlay* mode = sim.MODE()) {
                run.firstTeam = mode->REPLAY_TEAM_KEY();
                ctx.host.OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_REPLAY_PLAY));
                engine::PlayerLoop::RunFrame();
                run.afterButton = sim.MATCH() ? sim.MATCH()->MD_STATE() : S::eTPS_NONE;
                run.secondTeam = mode->REPLAY_TEAM_KEY();
                const TBAPlayer* player = mode->REPLAYER() ? mode->REPLAYER()->PLAYER() : nullptr;
                run.replayedAgain = player && player->IsActive();
            }
            WatchException* watcher = ctx.host.WATCH_EXCEPTION();
            run.watcherClean = !watcher || !watcher->CheckHasException();
            DBManager* db = R27_GLOBAL::DB_MANAGER();
            for (int32_t id = 1;; ++id) {
                int32_t si = 0, turn = 0;
                std::vector<uint8_t> snapshot, statuses;
                if (!db->QueryReplayData(id, si, turn, snapshot, statuses)) break;
                run.rows.push_back(std::to_string(id) + " " + std::to_string(si) + " " + std::to_string(turn) + " " +
                                   std::string(snapshot.begin(), snapshot.end()) + "|" +
                                   std::string(statuses.begin(), statuses.end()));
            }
            return 0;
        });
        ResetProcessState();
        return run;
    }
    // Every hit of three AI-team matches, its first and second showing compared step by step.
    void ExpectEverySecondShowingPlaysTheFirst(bool bGuide);
};

TEST_F(SimulatedMatchTest, OneInningPlaysToItsReplayAndTheSameSeedPlaysTheSameMatch) {
    const MatchRun first = Play(7);
    ASSERT_EQ(first.rc, 0);
    EXPECT_EQ(first.stopped, "") << (first.trace.empty() ? "" : first.trace.back());
    EXPECT_TRUE(first.watcherClean);
    // The first step enters 60, 61, 62 and 13: the trace starts at the first batter, with no inning
    // or pitcher appearance; those open the bottom of the first; the game end leads to the replay.
    ASSERT_FALSE(first.trace.empty());
    EXPECT_NE(first.trace.front().find(": eTPS_ACTION_BATTER_APP"), std::string::npos) << first.trace.front();
    EXPECT_NE(first.trace.back().find(": eTPS_QRB9_REPLAY_PLAY"), std::string::npos) << first.trace.back();
    // (The trace holds where each step ends: the states an entry leaves at once, as the turn
    // result, the end of the change of inning and the game end, do not show.)
    const std::vector<std::string> milestones = {
        "eTPS_ACTION_BATTER_APP",    "eTPS_ACTION_CHECK_TURN", "eTPS_ACTION_TURN_PREPARE", "eTPS_ACTION_THROW",
        "eTPS_ACTION_CHANGE_INNING", "eTPS_ACTION_INNING_APP", "eTPS_ACTION_PITCHER_APP",  "eTPS_ACTION_THROW",
        "eTPS_QRB9_REPLAY_PLAY"};
    auto at = first.trace.begin();
    for (const std::string& state : milestones) {
        at = std::find_if(at, first.trace.end(),
                          [&](const std::string& line) { return line.substr(line.find(": ") + 2) == state; });
        ASSERT_NE(at, first.trace.end()) << state << " missing or out of order in "
                                         << ::testing::PrintToString(first.trace);
    }
    const auto inningApps = std::count_if(first.trace.begin(), first.trace.end(), [](const std::string& line) {
        return line.find(": eTPS_ACTION_INNING_APP") != std::string::npos;
    });
    EXPECT_EQ(inningApps, 1);
    // The replay button after the replay: the play state is gone, the same team is replayed again.
    EXPECT_EQ(first.afterButton, S::eTPS_QRB9_REPLAY_PLAY);
    EXPECT_NE(first.firstTeam, 0u);
    EXPECT_EQ(first.secondTeam, first.firstTeam);
    EXPECT_TRUE(first.replayedAgain);
    EXPECT_FALSE(first.lines.empty());
    EXPECT_EQ(first.rows.size(), first.storedLines);  // every plate appearance stored, once

    const MatchRun second = Play(7);
    ASSERT_EQ(second.rc, 0) << second.stopped;
    EXPECT_EQ(second.trace, first.trace);
    EXPECT_EQ(second.rows, first.rows);
    EXPECT_EQ(second.lines, first.lines);
}

TEST_F(SimulatedMatchTest, OneInningAgainstAnAITeamPlaysToItsReplayAndTheSameSeedPlaysTheSameMatch) {
    const MatchRun first = Play(7, {}, TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY);
    ASSERT_EQ(first.rc, 0);
    EXPECT_EQ(first.stopped, "") << (first.trace.empty() ? "" : first.trace.back());
    EXPECT_TRUE(first.watcherClean);
    // The first step runs 56, 57, 58 and 13; every batted ball goes through the time machine.
    ASSERT_FALSE(first.trace.empty());
    EXPECT_NE(first.trace.front().find(": eTPS_ACTION_BATTER_APP"), std::string::npos) << first.trace.front();
    EXPECT_NE(first.trace.back().find(": eTPS_QRB9_REPLAY_PLAY"), std::string::npos) << first.trace.back();
    const auto count = [&](const std::string& state) {
        return std::count_if(first.trace.begin(), first.trace.end(),
                             [&](const std::string& line) { return line.substr(line.find(": ") + 2) == state; });
    };
    EXPECT_EQ(count("eTPS_SIM_HIT_PLAY"), 0);
    EXPECT_GT(count("eTPS_ACTION_HIT_TIMEMACHINE_PLAY"), 0);
    EXPECT_EQ(count("eTPS_ACTION_HIT_TIMEMACHINE_PLAY"), count("eTPS_ACTION_HIT_PLAY"));
    EXPECT_EQ(count("eTPS_ACTION_INNING_APP"), 1);
    EXPECT_EQ(first.afterButton, S::eTPS_QRB9_REPLAY_PLAY);
    EXPECT_EQ(first.secondTeam, first.firstTeam);
    EXPECT_FALSE(first.lines.empty());
    EXPECT_EQ(first.rows.size(), first.storedLines);

    const MatchRun second = Play(7, {}, TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY);
    ASSERT_EQ(second.rc, 0) << second.stopped;
    EXPECT_EQ(second.trace, first.trace);
    EXPECT_EQ(second.rows, first.rows);
    EXPECT_EQ(second.lines, first.lines);
}

// Both local matches field two different teams: the sample user's (away) and the computer side
// (home), each under its own name, with batting orders and starting pitchers of their own.
TEST_F(SimulatedMatchTest, BothLocalMatchesFieldTheUsersTeamAgainstADifferentComputerSide) {
    for (const TPMATCHPLAYER_TYPE eType : {TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY, TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY}) {
        SCOPED_TRACE(Enum<TPMATCHPLAYER_TYPE>::ToString(eType));
        TestTempDir data("simteams");
        std::ostringstream out;
        const int rc = app::RunClient(Options(data, 3), out, [&](app::ClientSession& ctx) {
            app::SimulatedMatch sim;
            std::string why;
            if (!sim.Start(ctx.host, 1, why, eType)) {
                ADD_FAILURE() << why;
                return 1;
            }
            EXPECT_EQ(sim.AWAY().name, "Seoul Comets");
            EXPECT_EQ(sim.HOME().name, "Busan Harbor Gulls");
            const TBDGameInfo* sides = sim.MATCH() ? sim.MATCH()->GINFO() : nullptr;
            if (!sides || !sides->AWAY_TEAM() || !sides->HOME_TEAM()) {
                ADD_FAILURE() << "the match has no sides";
                return 1;
            }
            const auto batters = [](const TBDTeam& team) {
                std::vector<uint32_t> ids;
                for (int32_t slot = 0; slot < TBDTeam::kLineupCount; ++slot)
                    if (const TBDPlayer* p = team.GetBatterLineUPPlayer(slot)) ids.push_back(p->PLAYER_CARD()->TBL_CARD_ID());
                std::sort(ids.begin(), ids.end());
                return ids;
            };
            const std::vector<uint32_t> away = batters(*sides->AWAY_TEAM()), home = batters(*sides->HOME_TEAM());
            EXPECT_EQ(away.size(), 9u);
            EXPECT_EQ(home.size(), 9u);
            std::vector<uint32_t> shared;
            std::set_intersection(away.begin(), away.end(), home.begin(), home.end(), std::back_inserter(shared));
            EXPECT_TRUE(shared.empty()) << shared.size() << " batters on both sides";
            const PlayerCard* awayPitcher = sides->AWAY_TEAM()->START_PITCHER();
            const PlayerCard* homePitcher = sides->HOME_TEAM()->START_PITCHER();
            EXPECT_TRUE(awayPitcher && homePitcher && awayPitcher->TBL_CARD_ID() != homePitcher->TBL_CARD_ID());
            return 0;
        });
        EXPECT_EQ(rc, 0) << out.str();
        ResetProcessState();
    }
}

// One step of a hit's play as the match clock sees it: the batted ball, each fielder and runner
// (body, motion, run and player states, the action brain's statuses as their record bytes), and
// the counts and score, every float by its bits.
std::string HitPlayTrace(const TBAEPlayInfo& play) {
    std::ostringstream out;
    out << std::hexfloat;
    const auto place = [&](const Vector3& v) { out << v.x << ',' << v.y << ',' << v.z << ' '; };
    const auto brain = [&](const TBAEPlayer& p) {
        const TBAE_BBPlayer* b = TBAE_BBPlayer::Of(&p);
        if (!b) return;
        BinaryWriter bw;
        // An idle brain shows as idle, whether it holds no status or the blank one.
        const TBAStatus* current = b->CURR_TBA_STATUS();
        if (current && current->m_eStatus != TBA_STATUS::eTBA_NONE)
            current->WriteRecord(bw);
        else
            out << "idle ";
        if (const TBAStatus* notice = b->NOTIFY_STATUS()) notice->WriteRecord(bw);
        for (uint8_t byte : bw.ToArray()) out << std::setw(2) << std::setfill('0') << static_cast<int>(byte);
        // The queue by kind and times (the batted ball's own status says which showing built it).
        for (const auto& queued : b->STATUS_LIST())
            out << " [" << static_cast<int>(queued->m_eStatus) << ' ' << queued->m_fStartTime << ' '
                << queued->m_fTargetTime << ']';
        out << ' ';
    };
    const auto player = [&](TBAEPlayer& p) {
        place(p.GetPosition());
        const Quaternion q = p.GetRotation();
        out << q.x << ',' << q.y << ',' << q.z << ',' << q.w << ' ';
        out << static_cast<int>(p.LAST_MOTION()) << ' ' << static_cast<int>(p.RUN_STATE()) << ' '
            << static_cast<int>(p.PSTATUS()) << ' ' << static_cast<int>(p.NCommand()) << ' ';
        brain(p);
    };
    BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(&play);
    if (BBHitBallObject* hit = balls ? balls->HIT_BALL() : nullptr) {
        out << "ball ";
        place(hit->transform()->position());
    }
    const TBAETeam& defense = *play.DEFENSE_TEAM();
    for (int role = 0; role < TBAETeam::kFielderCount; ++role)
        if (TBAEPlayer* fielder = defense.GetDefenceLineup(static_cast<DEFENSE_ROLE>(role))) {
            out << "\nfielder " << role << ' ';
            player(*fielder);
        }
    const TBAERunnerManager& runners = *play.ATTACK_TEAM()->ATTACK_RUNNER();
    for (int slot = 0; slot <= 3; ++slot)
        if (TBAEPlayer* runner = runners.GetRunner(static_cast<RUNNER_TYPE>(slot))) {
            out << "\nrunner " << slot << ' ';
            player(*runner);
        }
    out << "\ncount " << play.BALL_COUNT() << '-' << play.STRIKE_COUNT() << ", " << play.OUT_COUNT() << " out, "
        << play.AWAY_TEAM()->TOTAL_SCORE() << '-' << play.HOME_TEAM()->TOTAL_SCORE() << ", ball result "
        << static_cast<int>(defense.BallResult()) << ", command " << static_cast<int>(defense.AICOMMAND());
    return out.str();
}

// The time machine shows each hit twice: once from contact for the first look, then, put back to
// the moment of contact, for the play. Both showings play alike: at every match-clock time of the
// first, the second shows the same ball, fielders, runners and counts, bit for bit. With bGuide the
// user's batter is shown the guide to each pitch, which moves the pitch marker the swing reads.
TEST_F(SimulatedMatchTest, TheSecondShowingOfEveryHitPlaysTheFirstShowingsTrace) {
    ExpectEverySecondShowingPlaysTheFirst(false);
}

TEST_F(SimulatedMatchTest, TheSecondShowingOfEveryHitPlaysTheFirstShowingsTraceWithTheBattersGuide) {
    ExpectEverySecondShowingPlaysTheFirst(true);
}

void SimulatedMatchTest::ExpectEverySecondShowingPlaysTheFirst(bool bGuide) {
  for (uint32_t seed : {7u, 2u, 11u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    struct Hit {
        std::map<uint32_t, std::string> first;  // by the match clock's bits
        std::map<uint32_t, std::string> second;
        bool replayed = false;
        bool ended = false;
    };
    std::vector<Hit> hits;
    const MatchRun run = Play(
        seed,
        [&](app::SimulatedMatch& sim) {
            const TMatch* match = sim.MATCH();
            TMatchPlayQRB9AIPlay* mode = sim.MODE();
            if (mode && bGuide) mode->BATTER_GUIDE(true);
            const TBAEPlayInfo* play = mode ? mode->TPLAY_INFO() : nullptr;
            if (!match || !play || mode->PLAYER_MODE() != E_MATCHPLAYER_MODE::eMM_NATIVE) return;
            const S state = match->MD_STATE();
            const bool contact = match->PendingStateCount() > 0 &&
                                 match->PUSHED_MD_STATE() == S::eTPS_ACTION_HIT_TIMEMACHINE_PLAY &&
                                 state != S::eTPS_ACTION_HIT_TIMEMACHINE_PLAY;
            if (contact) hits.emplace_back();
            if (hits.empty()) return;
            Hit& hit = hits.back();
            const float clock = R27_GLOBAL::FIXED_TIME();
            const uint32_t key = std::bit_cast<uint32_t>(clock);
            if (contact || state == S::eTPS_ACTION_HIT_TIMEMACHINE_PLAY) {
                hit.first[key] = HitPlayTrace(*play);
            } else if (state == S::eTPS_ACTION_HIT_PLAY || (hit.replayed && !hit.ended)) {
                // The second showing runs from the rewind to the end of the play.
                hit.replayed = true;
                hit.ended = state != S::eTPS_ACTION_HIT_PLAY;
                if (!hit.ended && clock <= std::bit_cast<float>(hit.first.rbegin()->first))
                    hit.second[key] = HitPlayTrace(*play);
            }
        },
        TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY);
    ASSERT_EQ(run.rc, 0) << run.stopped;
    EXPECT_EQ(run.stopped, "");
    ASSERT_GE(hits.size(), 3u);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE("hit " + std::to_string(i + 1));
        const Hit& hit = hits[i];
        ASSERT_TRUE(hit.replayed);
        ASSERT_GT(hit.first.size(), 10u);
        ASSERT_FALSE(hit.second.empty());
        const uint32_t secondEnd = hit.second.rbegin()->first;
        for (const auto& [key, trace] : hit.first) {
            // A play that the mode ends in its second showing (a foul called) ends the comparison:
            // the first look plays on past the call, which only the play state answers.
            if (std::bit_cast<float>(key) > std::bit_cast<float>(secondEnd)) break;
            const auto again = hit.second.find(key);
            ASSERT_NE(again, hit.second.end()) << "no second showing at " << std::bit_cast<float>(key);
            ASSERT_EQ(again->second, trace) << "at " << std::bit_cast<float>(key) << " s";
        }
    }
  }
}

// The catcher on his body follows the pitch with his head and glove; the change of inning after
// the third out stops his IK (here switched on at every step before the change is entered).
TEST_F(SimulatedMatchTest, TheInningChangeStopsTheCatchersIK) {
    PlayerIK* ik = nullptr;
    bool checked = false, wasOn = false, offAfter = false;
    engine::GameObject* pitch = nullptr;
    const MatchRun run = Play(
        7,
        [&](app::SimulatedMatch& sim) {
            const TMatch* match = sim.MATCH();
            TMatchPlayQRB9AIPlay* mode = sim.MODE();
            if (checked || !match || !mode || !mode->TPLAY_INFO()) return;
            if (ik && match->MD_STATE() == S::eTPS_ACTION_CHANGE_INNING) {
                offAfter = !ik->m_bActiveHeadLookIK && !ik->m_bActiveLeftHandIK && !ik->m_bActiveRightHandIK &&
                           !ik->m_Timer.ACTIVE();
                checked = true;
                return;
            }
            // Switched on at the end of every step of the half-inning's last play, so that it is on
            // when the step that enters the change begins.
            if (mode->TPLAY_INFO()->OUT_COUNT() < 2 || match->MD_STATE() == S::eTPS_ACTION_CHANGE_INNING_END) return;
            const TBAEPlayer* catcher = mode->TPLAY_INFO()->DEFENSE_TEAM()->CURR_CATHER();
            const auto* body = catcher ? dynamic_cast<const TBAE3DObject*>(catcher->POBJECT()) : nullptr;
            ik = body ? body->IK() : nullptr;
            if (!ik) return;
            if (!pitch) pitch = engine::GameObject::Create("Pitch");
            ik->SetPlayerLookIK(pitch->transform());
            ik->SetPlayerHandIK(pitch->transform(), true);
            ik->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_KEEP, 1.0f);
            wasOn = ik->m_bActiveHeadLookIK && ik->m_bActiveLeftHandIK && ik->m_Timer.ACTIVE();
        },
        TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY);
    ASSERT_EQ(run.rc, 0) << run.stopped;
    ASSERT_TRUE(checked) << "no inning change with the catcher on a body";
    EXPECT_TRUE(wasOn);
    EXPECT_TRUE(offAfter);
}

// Seeds whose matches hold swings that pass the mode's contact test but miss the hit values' own,
// which also weighs the pitcher's release: each is a miss, and every plate appearance is stored
// (a batted ball with no force left fielders with an infinite run time, and the plate appearance
// could not be written).
TEST_F(SimulatedMatchTest, EveryPlateAppearanceIsStoredWhenAContactTestMisses) {
    for (uint32_t seed : {4u, 18u}) {
        SCOPED_TRACE(seed);
        const MatchRun run = Play(seed);
        ASSERT_EQ(run.rc, 0) << run.stopped;
        EXPECT_EQ(run.stopped, "");
        EXPECT_TRUE(run.watcherClean);
        EXPECT_FALSE(run.lines.empty());
        EXPECT_EQ(run.rows.size(), run.storedLines);
    }
}

// After a simulated hit the playback goes on past the play's turn end; whatever it shows there (here
// the batter's run state moved on by hand) does not reach the turn result, which reads the run
// states the simulation ended with.
TEST_F(SimulatedMatchTest, TheTurnResultOfASimulatedHitReadsTheSimulatedRunStates) {
    TBAEPlayer* batter = nullptr;
    const TBAEPlayer* simulated = nullptr;
    bool checked = false;
    RUNNER_STATE atTurnResult = RUNNER_STATE::eRRE_NONE, simulatedState = RUNNER_STATE::eRRE_NONE;
    const MatchRun run = Play(7, [&](app::SimulatedMatch& sim) {
        const TMatch* match = sim.MATCH();
        TMatchPlayQRB9AIPlay* mode = sim.MODE();
        if (checked || !match || !mode || match->MD_STATE() != S::eTPS_SIM_HIT_PLAY_END) return;
        if (!batter) {
            const TBAEPlayInfo* calc = mode->DIRECTOR()->CALC_PLAY_INFO();
            batter = mode->TPLAY_INFO()->ATTACK_TEAM()->ATTACK_RUNNER()->GetRunner(RUNNER_TYPE::eRT_BATTER);
            simulated = calc ? calc->ATTACK_TEAM()->ATTACK_RUNNER()->GetRunner(RUNNER_TYPE::eRT_BATTER) : nullptr;
            if (!batter || !simulated) return;
            batter->RUN_STATE(simulated->RUN_STATE() == RUNNER_STATE::eRRE_HOME ? RUNNER_STATE::eRRE_1B
                                                                               : RUNNER_STATE::eRRE_HOME);
        }
        if (match->PendingStateCount() > 0 && match->PUSHED_MD_STATE() == S::eTPS_ACTION_TURN_RESULT) {
            atTurnResult = batter->RUN_STATE();
            simulatedState = simulated->RUN_STATE();
            checked = true;
        }
    });
    ASSERT_EQ(run.rc, 0) << run.stopped;
    ASSERT_TRUE(checked) << "no simulated hit reached its turn result";
    EXPECT_EQ(Enum<RUNNER_STATE>::ToString(atTurnResult), Enum<RUNNER_STATE>::ToString(simulatedState));
}

// The match's umpires are bodies that play it: the plate umpire gets ready for the pitches and stands
// when a ball is put in play, and the base umpires run out to cover, also on the runs a simulated hit
// starts while it is played back.
TEST_F(SimulatedMatchTest, TheUmpiresPlayTheMatchOnTheirBodies) {
    bool bodies = true, readied = false, stood = false, ranInPlayback = false;
    float farthestRun = 0.0f;
    float playbackFrom = -1.0f;  // the match clock when the playback of the current simulated hit began
    const MatchRun run = Play(7, [&](app::SimulatedMatch& sim) {
        TMatchPlayQRB9AIPlay* mode = sim.MODE();
        const auto* umpires = dynamic_cast<const UmpireManager*>(mode ? mode->UP_MANAGER() : nullptr);
        if (!umpires) return;
        const bool playback = sim.MATCH()->MD_STATE() == S::eTPS_SIM_HIT_PLAY;
        if (!playback) playbackFrom = -1.0f;
        if (playback && playbackFrom < 0.0f) playbackFrom = R27_GLOBAL::FIXED_TIME();
        for (UMPIRE_TYPE type : {UMPIRE_TYPE::eUPT_MAIN, UMPIRE_TYPE::eUPT_1B, UMPIRE_TYPE::eUPT_2B, UMPIRE_TYPE::eUPT_3B}) {
            const Umpire* umpire = umpires->GetUmpire(type);
            bodies = bodies && umpire && umpire->POBJECT() && umpire->ANIMATOR();
            if (type != UMPIRE_TYPE::eUPT_MAIN && umpire) {
                farthestRun = std::max(farthestRun, Vector3::Distance(umpire->GetPosition(), Umpire::StandPosition(type)));
                const TBAStatus* now = umpire->CURR_STATUS();
                ranInPlayback = ranInPlayback || (playback && now && now->m_eStatus == TBA_STATUS::eTBA_UMPIRE_RUN &&
                                                  now->m_fStartTime >= playbackFrom);
            }
        }
        const Umpire* plate = umpires->MAIN_UMPIRE();
        readied = readied || (plate && plate->LastMotion() == Umpire::kCU_ready);
        stood = stood || (plate && plate->LastMotion() == Umpire::kCU_stand);
    });
    ASSERT_EQ(run.rc, 0) << run.stopped;
    EXPECT_TRUE(bodies);
    EXPECT_TRUE(readied);
    EXPECT_TRUE(stood);
    EXPECT_GT(farthestRun, 1.0f);
    EXPECT_TRUE(ranInPlayback);
}

// A bat contact in the main job shows its hit effect in the client's scene: the effect manager makes
// the effect from its template at the ball, and the effect retires into the reuse list after its
// lifetime.
TEST_F(SimulatedMatchTest, ABatContactShowsItsHitEffect) {
    bool shown = false, retired = false;
    const MatchRun run = Play(7, [&](app::SimulatedMatch&) {
        EffectManager* effects = TINFO::effect();
        if (!effects) return;
        for (engine::GameObject* root : engine::Scene::GetRootGameObjects())
            for (EffectData* effect : root->GetComponentsInChildren<EffectData>())
                shown = shown || effect->m_strName == EffectManager::kHitEffect ||
                        effect->m_strName == EffectManager::kMegaHitEffect;
        retired = retired || !effects->BackList().empty();
    });
    ASSERT_EQ(run.rc, 0) << run.stopped;
    EXPECT_TRUE(shown);
    EXPECT_TRUE(retired);
}

// The main job's printed match: the line score is the stadium score board's cells, and the job
// ends with an error when they disagree with the match records; across 50 seeds each side's runs of
// every inning are the runs its plate appearance lines add in that inning (a scoreless one may be a
// hidden cell), its R their sum, which the result line repeats, and its H the hits the lines name,
// outs stretching a hit and the game-ending one included.
TEST_F(SimulatedMatchTest, TheLineScoreIsTheBoardsCellsAndAgreesWithThePlateAppearanceLines) {
    const std::regex pa(R"(^PA +\d+ +(top|bottom) (\d+) +.* vs .*: (.*); .* (\d+), .* (\d+)$)");
    const std::regex total(R"(^ {12}.*?((?: +(?:\d+|-))+) +(\d+) +(\d+)$)");
    const std::regex cell(R"(\d+|-)");
    const std::regex hit(R"(^(single|bunt single|double|triple|home run|ground-rule double|inside-the-park home run)\b)");
    // Fifty seeds; the sanitizers' build, several times slower, checks the first of them.
    for (uint32_t seed = 1; seed <= 50 / kSanitizerSlowdown; ++seed) {
        SCOPED_TRACE(seed);
        TestTempDir data("linescore");
        std::ostringstream out;
        ASSERT_EQ(app::RunClient(Options(data, seed), out), 0) << out.str();
        ResetProcessState();
        std::istringstream report(out.str());
        std::array<int, 2> hits{}, runs{}, lastScore{};
        std::array<std::map<int, int>, 2> innings;  // runs by inning number, of the away then the home side
        std::vector<std::array<int, 2>> totals;     // R and H of the away side, then the home side
        std::vector<std::vector<std::string>> cells;
        std::string line;
        std::smatch m;
        while (std::getline(report, line)) {
            if (std::regex_match(line, m, pa)) {
                const int side = m[1] == "top" ? 0 : 1;
                if (std::regex_search(m[3].str(), hit)) ++hits[side];
                const std::array<int, 2> score = {std::stoi(m[4]), std::stoi(m[5])};
                runs[side] += score[side] - lastScore[side];
                innings[side][std::stoi(m[2])] += score[side] - lastScore[side];
                lastScore = score;
            } else if (std::regex_match(line, m, total)) {
                totals.push_back({std::stoi(m[2]), std::stoi(m[3])});
                const std::string row = m[1];
                std::vector<std::string>& shown = cells.emplace_back();
                for (auto it = std::sregex_iterator(row.begin(), row.end(), cell); it != std::sregex_iterator(); ++it)
                    shown.push_back(it->str());
            }
        }
        ASSERT_EQ(totals.size(), 2u) << out.str();
        EXPECT_EQ(out.str().find("line score disagrees"), std::string::npos) << out.str();
        for (int side : {0, 1}) {
            EXPECT_EQ(totals[side][1], hits[side]) << "the H of side " << side << "\n" << out.str();
            EXPECT_EQ(totals[side][0], runs[side]) << "the R of side " << side << "\n" << out.str();
            for (std::size_t i = 0; i < cells[side].size(); ++i) {
                // A half-inning that was played shows its runs, a scoreless one 0; one never
                // played shows 0 in the first eight and is blank from the ninth.
                const auto found = innings[side].find(static_cast<int>(i) + 1);
                const std::string& shown = cells[side][i];
                const std::string expected = found != innings[side].end() ? std::to_string(found->second) : i < 8 ? "0" : "-";
                EXPECT_EQ(shown, expected) << "inning " << i + 1 << " of side " << side << "\n" << out.str();
            }
        }
    }
}

// The main job's printed match names under a plate appearance the last play-by-play line the
// commentary rules chose during it, by its key and its English recording: every line names one of
// the 321 recorded lines, a home run ends on the home-run call's last line, and the same seed prints
// the same lines.
TEST_F(SimulatedMatchTest, TheMatchPlaysUnderItsInGameScreenWhoseDumpsRepeatWithTheSeedAndEndOnTheResult) {
    // The match's part of the report, from the first dump of its screen on; the data folder's name
    // and the tables' load time come before it.
    auto run = [](std::string& report) {
        TestTempDir data("ingamedump");
        app::CommandLine cl = Options(data, 3);
        cl.dumpUi = true;
        std::ostringstream out;
        const int rc = app::RunClient(cl, out);
        ResetProcessState();
        report = out.str();
        const std::size_t from = report.find(", screen eTG_QRB9AI_INGAME");
        return std::make_pair(rc, from == std::string::npos ? std::string() : report.substr(report.rfind("ui: ", from)));
    };
    std::string report;
    const auto [rc, match] = run(report);
    ASSERT_EQ(rc, 0) << report;
    ASSERT_FALSE(match.empty()) << report;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(match, m, std::regex(R"(\nin-game score board: .* (\d+), .* (\d+)\n)"))) << match;
    const std::string away = m[1], home = m[2];
    ASSERT_TRUE(std::regex_search(match, m, std::regex(R"(\nresult: .* (\d+)-(\d+)\n)"))) << match;
    EXPECT_EQ(std::max(std::stoi(away), std::stoi(home)), std::stoi(m[1]));
    EXPECT_EQ(std::min(std::stoi(away), std::stoi(home)), std::stoi(m[2]));
    // The last dump is the game-end page's, over the board's final digits.
    const std::size_t last = match.rfind("ui: frame ");
    ASSERT_NE(match.find(", game-end page;", last), std::string::npos) << match.substr(last, 200);
    const std::string dump = match.substr(last, match.find("\nPA ", last) - last);
    const std::size_t homeBoard = dump.find("HomePlayerGroup");
    ASSERT_NE(homeBoard, std::string::npos);
    EXPECT_NE(dump.substr(0, homeBoard).find("num_" + away.substr(away.size() - 1)), std::string::npos) << dump;
    EXPECT_NE(dump.substr(homeBoard).find("num_" + home.substr(home.size() - 1)), std::string::npos) << dump;

    // The start-up's frames wait on the worker threads, so the frame numbers may differ.
    const std::regex frame(R"(ui: frame \d+)");
    std::string again;
    const auto [rc2, match2] = run(again);
    ASSERT_EQ(rc2, 0) << again;
    EXPECT_EQ(std::regex_replace(match2, frame, "ui: frame"), std::regex_replace(match, frame, "ui: frame"));
}

TEST_F(SimulatedMatchTest, EachPrintedPlateAppearanceNamesItsCommentaryLine) {
    const std::regex pa(R"(^PA +\d+ +(top|bottom) \d+ +.* vs .*: (.*); .*$)");
    const std::regex named(R"re(^  commentary: (\d+) "sound/Commentary/en/(\d+)"$)re");
    auto printed = [&](uint32_t seed) {
        TestTempDir data("commentary");
        std::ostringstream out;
        EXPECT_EQ(app::RunClient(Options(data, seed), out), 0) << out.str();
        ResetProcessState();
        std::vector<std::string> lines;
        std::istringstream report(out.str());
        for (std::string line; std::getline(report, line);)
            if (line.rfind("PA ", 0) == 0 || line.rfind("  commentary:", 0) == 0) lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> first = printed(1);
    int plateAppearances = 0, namedLines = 0, homeRuns = 0;
    std::string result;  // the result of the plate appearance line just read; empty after its commentary
    for (const std::string& line : first) {
        std::smatch m;
        if (std::regex_match(line, m, pa)) {
            ++plateAppearances;
            result = m[2];
            continue;
        }
        ASSERT_TRUE(std::regex_match(line, m, named)) << line;
        ASSERT_FALSE(result.empty()) << "a commentary line without its plate appearance: " << line;
        const int key = std::stoi(m[1]), n = std::stoi(m[2]);
        EXPECT_EQ(key, 2000 + n) << line;
        EXPECT_TRUE(n >= 1 && n <= 321) << line;
        if (result == "home run") {
            ++homeRuns;
            EXPECT_TRUE(key == 2053 || key == 2069 || key == 2070) << line;
        }
        ++namedLines;
        result.clear();
    }
    EXPECT_GT(namedLines, plateAppearances / 2);
    EXPECT_GT(homeRuns, 0);
    EXPECT_EQ(printed(1), first);
}

// Both local matches play the runners' and the fielders' plays of a whole match, and the same seed
// prints the same lines. The simulated match, at league level 5, shows a stolen base, a runner caught
// stealing, one picked off, a bunt, a batter hit by a pitch and one reaching on an error; the AI
// match, built by the developer launcher at level 1, whose in-game aids offer the user no steal and
// no pick-off, shows the computer's side stealing a base (its decisions go through no control), the
// bunt, the hit batter and the error.
TEST_F(SimulatedMatchTest, AWholeMatchStealsPicksOffBuntsHitsABatterAndBootsABall) {
    auto printed = [](const std::string& mode, uint32_t seed) {
        TestTempDir data("runnerplays");
        app::CommandLine cl = Options(data, seed);
        cl.mode = mode;
        std::ostringstream out;
        EXPECT_EQ(app::RunClient(cl, out), 0) << out.str();
        ResetProcessState();
        std::vector<std::string> lines;
        std::istringstream report(out.str());
        for (std::string line; std::getline(report, line);)
            if (line.rfind("PA ", 0) == 0) lines.push_back(line);
        return lines;
    };
    const std::regex stolen(R"(: (.*, )?stolen base, .* takes (second|third|home)[,;])");
    const std::regex caught(R"(: (.*, )?caught stealing, .* out at (second|third|home)[,;])");
    const std::regex pickedOff(R"(: (.*, )?picked off, .* out at (first|second|third)[,;])");
    const std::regex bunt(R"(: (sacrifice bunt|bunt single|.* on a bunt)[,;])");
    const std::regex hitBatter(R"(: hit by pitch[,;])");
    const std::regex error(R"(: reaches on an error by the [a-z ]+[,;])");
    struct Case {
        std::string mode;
        uint32_t seed;
        std::vector<const std::regex*> plays;
    };
    const Case cases[] = {{"sim", 224, {&stolen, &caught, &pickedOff, &bunt, &hitBatter, &error}},
                          {"ai", 6, {&stolen, &bunt, &hitBatter, &error}}};
    for (const Case& c : cases) {
        const std::string& mode = c.mode;
        const uint32_t seed = c.seed;
        SCOPED_TRACE(mode + " seed " + std::to_string(seed));
        const std::vector<std::string> lines = printed(mode, seed);
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        for (const std::regex* play : c.plays)
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return std::regex_search(line, *play); }))
                << all;
        EXPECT_EQ(printed(mode, seed), lines);
    }
}

// Both sides release their pitches by one rule: the computer's pitcher with the grade his card
// draws, the user's auto-played pitcher on the timing ring at the grade his card draws, so neither
// side is held at one grade (the middle of the ring, which the release read while no ring ran).
TEST_F(SimulatedMatchTest, BothSidesPitchersReleaseWithTheGradesTheirCardsDraw) {
    std::map<bool, std::map<PITCHER_RELEASE, int>> grades;  // by the user's side fielding
    for (uint32_t seed : {3u, 4u, 5u, 6u, 7u, 8u, 9u}) {
        S last = S::eTPS_NONE;
        const MatchRun run = Play(seed, [&](app::SimulatedMatch& sim) {
            const TMatch* match = sim.MATCH();
            TMatchPlayQRB9AIPlay* mode = sim.MODE();
            const S state = match ? match->MD_STATE() : S::eTPS_NONE;
            if (state == S::eTPS_ACTION_THROW && last != state && mode && mode->TPLAY_INFO()) {
                TBAEPlayInfo* play = mode->TPLAY_INFO();
                ++grades[!play->IsMyTeamAttack()][TBAEPlayInfo::MATCH_PARAM(play)->PITCH_RELEASE()];
            }
            last = state;
        });
        ASSERT_EQ(run.rc, 0) << run.stopped;
    }
    for (const bool userFields : {false, true}) {
        SCOPED_TRACE(userFields ? "the user's pitchers" : "the computer's pitchers");
        const std::map<PITCHER_RELEASE, int>& side = grades[userFields];
        EXPECT_GE(side.size(), 3u);
        int pitches = 0, nice = 0;
        for (const auto& [grade, count] : side) {
            pitches += count;
            if (grade == PITCHER_RELEASE::ePR_NICE) nice = count;
        }
        EXPECT_GT(pitches, 60);
        EXPECT_LT(nice, pitches * 3 / 4);
    }
}

// A client killed in the middle of a match loses no plate appearance it has stored: the databases
// open again and hold every row written before the kill, each readable.
TEST_F(SimulatedMatchTest, AStoredPlateAppearanceSurvivesAKilledClient) {
    TestTempDir data("killed");
    const app::CommandLine cl = Options(data, 5);
    auto storedRows = [] {
        int32_t rows = 0;
        DBManager* db = R27_GLOBAL::DB_MANAGER();
        for (int32_t id = 1;; ++id) {
            int32_t si = 0, turn = 0;
            std::vector<uint8_t> snapshot, statuses;
            if (!db->QueryReplayData(id, si, turn, snapshot, statuses)) break;
            if (snapshot.empty() || statuses.empty()) return -1;
            ++rows;
        }
        return rows;
    };
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child plays until a dozen plate appearances are in, reports the rows it has stored
        // and is killed.
        ::close(pipeEnds[0]);
        std::ostringstream out;
        app::RunClient(cl, out, [&](app::ClientSession& ctx) {
            app::SimulatedMatch sim;
            std::string why;
            if (!sim.Start(ctx.host, 9, why)) return 1;
            while (sim.Step()) {
                if (sim.PLATE_APPEARANCES() < 12) continue;
                const int32_t rows = storedRows();
                if (::write(pipeEnds[1], &rows, sizeof rows) != sizeof rows) break;
                ::kill(::getpid(), SIGKILL);
            }
            return 1;
        });
        ::_exit(1);  // the match ended before the kill
    }
    ::close(pipeEnds[1]);
    int32_t rowsBeforeKill = -1;
    const bool reported = ::read(pipeEnds[0], &rowsBeforeKill, sizeof rowsBeforeKill) == sizeof rowsBeforeKill;
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(reported);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GE(rowsBeforeKill, 12);

    std::ostringstream out;
    int32_t rowsAfter = -2;
    std::string why;
    EXPECT_EQ(app::RunClient(cl, out,
                             [&](app::ClientSession&) {
                                 if (!app::SimulatedMatch::SignInSampleUser(why)) return 1;
                                 rowsAfter = storedRows();
                                 return 0;
                             }),
              0)
        << out.str() << why;
    EXPECT_EQ(rowsAfter, rowsBeforeKill);
}

}  // namespace
}  // namespace ballpark::test

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;

// Whole AI matches, every ball in play fielded in action mode on the players' bodies.
class AIMatchFiguresTest : public RegistryFixture {
protected:
    struct Figures {
        int ballsInPlay = 0, outsInPlay = 0, flyOuts = 0, groundOuts = 0, doublePlays = 0, runs = 0;
        std::string stopped;
        std::string Text() const {
            return std::to_string(outsInPlay) + " outs of " + std::to_string(ballsInPlay) + " balls in play (" +
                   std::to_string(flyOuts) + " fly, " + std::to_string(groundOuts) + " ground, " +
                   std::to_string(doublePlays) + " double plays), " + std::to_string(runs) + " runs" +
                   (stopped.empty() ? "" : ", stopped: " + stopped);
        }
    };
    static Figures Play(uint32_t seed) {
        Figures figures;
        TestTempDir data("aimatch");
        std::ostringstream out;
        const int rc = app::RunClient(MainJobOptions(data, seed), out, [&](app::ClientSession& ctx) {
            app::SimulatedMatch sim;
            std::string why;
            if (!sim.Start(ctx.host, 9, why, TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY)) {
                figures.stopped = "not started: " + why;
                return 1;
            }
            // The fielding side's judgement of the ball in play, as the hit play last showed it.
            BALL_RESULT ball = BALL_RESULT::eBR_NONE;
            bool more = true;
            while (more) {
                more = sim.Step();
                const TMatch* match = sim.MATCH();
                const TMatchPlayQRB9AIPlay* mode = sim.MODE();
                if (match && mode && match->MD_STATE() == S::eTPS_ACTION_HIT_PLAY)
                    ball = mode->TPLAY_INFO()->DEFENSE_TEAM()->BallResult();
                for (const app::SimulatedMatch::PlateAppearance& pa : sim.TakeTurnLines()) {
                    const PLATE_APPEARANCE_LINE& line = pa.line;
                    figures.runs = line.awayScore + line.homeScore;
                    const BALL_RESULT judged = std::exchange(ball, BALL_RESULT::eBR_NONE);
                    // A ball over the fence is no ball for the fielders.
                    if (!line.batted || line.siResult == SI_RESULT::eSIH_HOMERUN) continue;
                    ++figures.ballsInPlay;
                    // The third out ends the half-inning and the count starts again at none.
                    const int made = line.OutsMade();
                    if (made <= 0) continue;
                    ++figures.outsInPlay;
                    if (made > 1) ++figures.doublePlays;
                    if (judged == BALL_RESULT::eBR_GROUND_RESULT) ++figures.groundOuts;
                    else ++figures.flyOuts;
                }
            }
            figures.stopped = sim.STOPPED();
            return 0;
        });
        ResetProcessState();
        if (rc != 0 && figures.stopped.empty()) figures.stopped = "exit " + std::to_string(rc) + ": " + out.str();
        return figures;
    }
};

// The fielders stand at their places, catch fly balls, field grounders and throw the batter out: most
// balls in play are outs, fly outs, ground outs and double plays all happen, and the scores are a
// ball game's.
TEST_F(AIMatchFiguresTest, MostBallsInPlayAreOutsAndTheScoresAreABallGames) {
    Figures all;
    for (uint32_t seed : {1u, 2u, 3u}) {
        const Figures f = Play(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + f.Text());
        EXPECT_EQ(f.stopped, "");
        EXPECT_GT(f.ballsInPlay, 20);
        all.runs += f.runs;
        all.ballsInPlay += f.ballsInPlay;
        all.outsInPlay += f.outsInPlay;
        all.flyOuts += f.flyOuts;
        all.groundOuts += f.groundOuts;
        all.doublePlays += f.doublePlays;
    }
    SCOPED_TRACE(all.Text());
    EXPECT_GT(2 * all.outsInPlay, all.ballsInPlay);
    // Runs per team-game, over the six teams' games.
    EXPECT_GE(all.runs, 6);
    EXPECT_LE(all.runs, 72);
    EXPECT_GT(all.flyOuts, 0);
    EXPECT_GT(all.groundOuts, 0);
    EXPECT_GT(all.doublePlays, 0);
}

}  // namespace
}  // namespace ballpark::test

namespace ballpark::test {
namespace {

using RS = RUNNER_STATE;
using SR = SIPLAYER_ROLE;

// The records a plate appearance's turn adds, kind by kind with the card's table id, in place of
// the online match manager's turn lists.
class TurnRecords : public OnlineMatchOutlet {
public:
    struct Entry {
        uint32_t tblCardID;
        uint8_t kind;
        int32_t count;
    };
    void AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) override {
        entries.push_back({card.TBL_CARD_ID(), kind, count});
    }
    void AddAchievement(const PlayerCard&, uint8_t, int32_t) override {}
    void ClearTurnRecord() override {}
    void ClearVSTeamInfo() override {}
    void SetRunnerLead(bool, int32_t) override {}
    std::vector<Entry> entries;
};

// The batting side's runner slots as one step of the match left them.
struct SlotsSeen {
    int32_t inning = -1, outs = 0;
    std::array<const TBAEPlayer*, 4> who{};
    std::array<RS, 4> state{};
    std::array<bool, 4> out{};
};

SlotsSeen Look(const TBAEPlayInfo& play) {
    SlotsSeen seen;
    seen.inning = play.CURR_INNING();
    seen.outs = play.OUT_COUNT();
    const TBAERunnerManager* runners = play.ATTACK_TEAM() ? play.ATTACK_TEAM()->ATTACK_RUNNER() : nullptr;
    for (int slot = 0; slot < 4 && runners; ++slot) {
        const TBAEPlayer* p = runners->GetRunner(static_cast<RUNNER_TYPE>(slot));
        seen.who[static_cast<std::size_t>(slot)] = p;
        seen.state[static_cast<std::size_t>(slot)] = p ? p->RUN_STATE() : RS::eRRE_NONE;
        seen.out[static_cast<std::size_t>(slot)] = p && p->PLAYER_ROLE() == SR::eSR_OUTER;
    }
    return seen;
}

// The third out as the steps showed it: made on the batter before he reached first, or on a runner
// forced to the base he ran to (the batter and every runner behind him still in play), or a time
// play; and how many players stood on home plate, not out, when it was made.
struct ThirdOutSeen {
    enum Kind { kBatter, kForce, kTimePlay } kind = kTimePlay;
    int homeIn = 0;
    std::string what;
};

ThirdOutSeen JudgeThirdOut(const SlotsSeen& before, const SlotsSeen& after) {
    auto inPlay = [&](int slot) { return before.who[static_cast<std::size_t>(slot)] && !before.out[static_cast<std::size_t>(slot)]; };
    const RS toNext[] = {RS::eRRE_TO_1B, RS::eRRE_TO_2B, RS::eRRE_TO_3B, RS::eRRE_TO_HOME};
    ThirdOutSeen third;
    // The kind of each out the step made; with more than one, the third is either of them, and the
    // play's runs are void only when both would void them. A strikeout is the third out whatever
    // else the step shows (every runner's play ends with it).
    int outs = 0, voiding = 0;
    bool batter = false, struckOut = false;
    for (int slot = 0; slot < 4; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        if (!after.who[k] || after.who[k] != before.who[k] || before.out[k] || !after.out[k]) continue;
        ++outs;
        third.what += "slot " + std::to_string(slot) + " out from " + Enum<RS>::ToString(before.state[k]) + "; ";
        if (slot == 0) {
            // Before first base: at bat, on his way there, or caught on a fly wherever he ran.
            if (before.state[0] == RS::eRRE_BATTER || before.state[0] == RS::eRRE_TO_1B ||
                after.state[0] == RS::eRRE_OUT_T_1B) {
                batter = true;
                struckOut = after.state[0] == RS::eRRE_OUT_BATTER;
                ++voiding;
            }
            continue;
        }
        bool forced = before.state[k] == toNext[k] && inPlay(0) && before.state[0] != RS::eRRE_BATTER;
        for (int behind = 1; behind < slot; ++behind) forced = forced && inPlay(behind);
        if (forced) ++voiding;
    }
    if (struckOut || (outs > 0 && voiding == outs)) third.kind = batter ? ThirdOutSeen::kBatter : ThirdOutSeen::kForce;
    for (int slot = 0; slot < 4; ++slot)
        if (after.who[static_cast<std::size_t>(slot)] && !after.out[static_cast<std::size_t>(slot)] &&
            after.state[static_cast<std::size_t>(slot)] == RS::eRRE_HOME)
            ++third.homeIn;
    return third;
}

// Whole local matches, the simulated and the AI one, watched step by step: no run is booked on a
// third out made by the batter before first base or by a force, none that crossed the plate after
// the third out, and each plate appearance's runs are its records' (the runners' and the pitcher's
// runs and the turn record), the score's and the printed line's; the line score repeats them and a
// tie after the extra inning prints as a draw. BALLPARK_MATCH_SEEDS=FIRST-LAST plays those seeds of
// both modes instead of the few below.
class ThirdOutRunsTest : public RegistryFixture {
protected:
    struct Played {
        int thirdOuts = 0;
        std::string report;
        int rc = -1;
    };

    static std::vector<uint32_t> Seeds(std::vector<uint32_t> fallback) {
        const char* range = std::getenv("BALLPARK_MATCH_SEEDS");
        if (!range) return fallback;
        const std::string text = range;
        const std::size_t dash = text.find('-');
        const uint32_t first = static_cast<uint32_t>(std::stoul(text.substr(0, dash)));
        const uint32_t last = dash == std::string::npos ? first : static_cast<uint32_t>(std::stoul(text.substr(dash + 1)));
        std::vector<uint32_t> seeds;
        for (uint32_t s = first; s <= last; ++s) seeds.push_back(s);
        return seeds;
    }

    static Played Play(uint32_t seed, TPMATCHPLAYER_TYPE eType) {
        Played played;
        TestTempDir data("thirdout");
        std::ostringstream out;
        played.rc = app::RunClient(MainJobOptions(data, seed), out, [&](app::ClientSession& ctx) {
            TurnRecords records;
            TINFO::ONLINE_MATCH_OUTLET(&records);
            app::MatchJob job(ctx, seed, 9, eType);
            if (!job.Start()) return 1;
            app::SimulatedMatch& sim = job.SIM();
            SlotsSeen last;
            std::optional<ThirdOutSeen> third;
            std::array<int32_t, 2> score{};
            sim.OnStep([&](uint64_t) {
                const TMatchPlayQRB9AIPlay* mode = sim.MODE();
                const TBAEPlayInfo* play = mode ? mode->TPLAY_INFO() : nullptr;
                if (!play) return;
                const SlotsSeen now = Look(*play);
                if (now.inning == last.inning && last.outs < 3 && now.outs >= 3) third = JudgeThirdOut(last, now);
                last = now;
                for (const app::SimulatedMatch::PlateAppearance& pa : sim.TakeTurnLines()) {
                    const PLATE_APPEARANCE_LINE& line = pa.line;
                    const std::string text = app::SimulatedMatch::TurnLineText(sim.PLATE_APPEARANCES(), line,
                                                                              sim.AWAY().name, sim.HOME().name);
                    ctx.out << text << "\n";
                    SCOPED_TRACE(text);
                    // The records of this plate appearance: the runners' runs (the batter's on his
                    // home run among them) and the pitcher's.
                    int runnerRuns = 0, pitcherRuns = 0;
                    for (const TurnRecords::Entry& e : records.entries) {
                        if (e.kind == static_cast<uint8_t>(BATTER_RECORD_TYPE::E_RUNS)) runnerRuns += e.count;
                        if (e.kind == static_cast<uint8_t>(PITCHER_RECORD_TYPE::E_RUNS) && e.tblCardID == line.pitcherCardID)
                            pitcherRuns += e.count;
                    }
                    records.entries.clear();
                    EXPECT_EQ(line.record.runs, line.runs);
                    EXPECT_EQ(runnerRuns, line.runs);
                    EXPECT_EQ(pitcherRuns, line.runs);
                    const int side = line.inning & 1;
                    const std::array<int32_t, 2> after = {line.awayScore, line.homeScore};
                    EXPECT_EQ(after[static_cast<std::size_t>(side)], score[static_cast<std::size_t>(side)] + line.runs);
                    EXPECT_EQ(after[static_cast<std::size_t>(1 - side)], score[static_cast<std::size_t>(1 - side)]);
                    score = after;
                    if (line.outs < 3) continue;
                    ++played.thirdOuts;
                    ASSERT_TRUE(third.has_value()) << "no step showed the third out";
                    SCOPED_TRACE(third->what);
                    if (third->kind != ThirdOutSeen::kTimePlay) {
                        EXPECT_EQ(line.runs, 0);
                    }
                    EXPECT_LE(line.runs, third->homeIn);
                    third.reset();
                }
            });
            while (job.Step()) {
            }
            const int rc = job.Finish();
            TINFO::ONLINE_MATCH_OUTLET(nullptr);
            return rc;
        });
        ResetProcessState();
        played.report = out.str();
        return played;
    }

    static void Check(uint32_t seed, TPMATCHPLAYER_TYPE eType) {
        SCOPED_TRACE((eType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY ? "simulated match, seed " : "AI match, seed ") +
                     std::to_string(seed));
        const Played played = Play(seed, eType);
        ASSERT_EQ(played.rc, 0) << played.report;
        // The line score's R and the result line repeat the last plate appearance's score.
        const std::regex pa(R"(^PA +\d+ .*; .* (\d+), .* (\d+)$)");
        const std::regex total(R"(^ {12}.*?(?: +(?:\d+|-))+ +(\d+) +\d+$)");
        std::istringstream report(played.report);
        std::string line, result;
        std::vector<int> totals;
        std::array<int, 2> score{};
        std::smatch m;
        while (std::getline(report, line)) {
            if (std::regex_match(line, m, pa)) score = {std::stoi(m[1]), std::stoi(m[2])};
            else if (std::regex_match(line, m, total)) totals.push_back(std::stoi(m[1]));
            else if (line.rfind("result: ", 0) == 0) result = line;
        }
        ASSERT_EQ(totals.size(), 2u) << played.report;
        EXPECT_EQ(totals[0], score[0]) << played.report;
        EXPECT_EQ(totals[1], score[1]) << played.report;
        if (score[0] == score[1])
            EXPECT_EQ(result, "result: a draw, " + std::to_string(score[0]) + "-" + std::to_string(score[1]));
        else
            EXPECT_NE(result.find(" win " + std::to_string(std::max(score[0], score[1])) + "-" +
                                  std::to_string(std::min(score[0], score[1]))),
                      std::string::npos)
                << result;
        EXPECT_GT(played.thirdOuts, 10);
    }
};

// The seeds whose matches once booked a run on a strikeout for the third out (simulated 34, 39, 97,
// 105, 146; AI 73) and on a fly caught for the third out while the batter ran on to second (AI 88),
// a run that counts on a time play at home (simulated 82) and a draw after the extra inning
// (simulated 5).
TEST_F(ThirdOutRunsTest, NoRunScoresOnAThirdOutByTheBatterBeforeFirstOrByAForceOrAfterIt) {
    for (uint32_t seed : Seeds({5, 34, 39, 82, 97, 105, 146})) Check(seed, TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY);
    for (uint32_t seed : Seeds({73, 88})) Check(seed, TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY);
}

}  // namespace
}  // namespace ballpark::test

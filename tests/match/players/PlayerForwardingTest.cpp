/*
 * Runs TBAEPlayer operations against an action brain and a timeline brain that log what they
 * receive, and checks which of the two each call reaches in action mode and in engine mode. A
 * table pairs each call with a Serve class and the expected request texts, and the main test turns
 * that class into an expected log for both brains in both modes. Armed supplies the registry
 * objects, the player, its brains and the logs, built fresh so that no request carries over.
 * Further tests use the same pieces for a player without brains, for values read back through the
 * player, and for the backup infielder's reaction to a catch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"
#include "support/match/BrainRequestLog.h"

namespace ballpark {
namespace {

using PMT = PLAYER_MOTION_TYPE;
using Requests = std::vector<std::string>;

// Which brain serves an operation.
enum class Serve {
    ActionMode,    // the action brain in action mode; nothing in engine mode
    TimelineMode,  // the timeline brain in engine mode; nothing in action mode
    ByMode,        // the brain of the mode
    // In engine mode such a call goes to the action brain alone: the timeline log is still
    // expected to be empty.
    ActionAlways,  // the action brain whenever there is one, whatever the mode
};

// One row of the table. The texts are compared literally with the log, so argument formatting and
// enumerator names must match it exactly. The text for a brain that the Serve class rules out is
// left "" and is never compared, because Expect then returns an empty list.
struct Forward {
    const char* name;
    // Any value the operation returns is dropped here; return values are checked in the tests
    // further down.
    std::function<void(TBAEPlayer&)> call;
    Serve serve;
    // This is the brain's request and not always the player's method name: RunnerReturn2Dugout,
    // for instance, arrives as RunnerSlowRun with the same point.
    const char* action;    // what the action brain receives
    // It can differ from the action text of the same row: InfielderBackupStop arrives as
    // DEFMoveStop in action mode and as DefInfielderStop in engine mode.
    const char* timeline;  // what the timeline brain receives
};

// An entity in the given mode holding both kinds of brain, so that a call reaching the brain of
// the other mode shows.
// The timeline brain schedules its notices on the registry's recorder.
// The pitch reads the registry's pitch parameters.
struct RecorderInRegistry {
    // Both slots are static, so they are shared by whatever is alive at the time: a second
    // instance replaces the objects of the first.
    RecorderInRegistry() {
        TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
        R27_GLOBAL::TB_PARAM(std::make_unique<TBParameter>());
    }
    // Emptying the slots keeps one test's recorder and parameters from being seen by the next.
    // With two instances in one scope, the first destructor to run already clears them for both.
    ~RecorderInRegistry() {
        TINFO::TBE_RECORDER(nullptr);
        R27_GLOBAL::TB_PARAM(nullptr);
    }
};

// Member order matters: the recorder is built first and destroyed last, so the registry is filled
// for the whole life of the player, and the logs go before the player they watch.
struct Armed {
    explicit Armed(bool bUseTBEEngine) {
        // No team and no player data are passed, so the operations in the table have to forward
        // without either.
        player.Initialize(nullptr, nullptr, bUseTBEEngine);
        player.TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
        player.TBE_PLAYER(std::make_unique<TBE_BBPlayer>());
        // Watching starts after both brains are attached, and before the test makes its first
        // call.
        logs.Watch(player);
    }
    const Requests& action() const { return logs.Action(player); }
    const Requests& timeline() const { return logs.Timeline(player); }
    RecorderInRegistry recorder;
    TBAEPlayer player;
    test::BrainRequestLogs logs;
};

// The coordinates, like the other float arguments in the table, are exact in binary, so they print
// as short texts such as "(1.5,0,-2)" with no rounding digits.
const Vector3 kPos(1.5f, 0, -2);

// The table is built on the first call and shared by the tests. The lambdas capture nothing, so
// one row can be run on any number of players.
const std::vector<Forward>& Cases() {
    // Names ending in /2 and /3 tell overloads apart by their argument count. The expected text
    // uses the brain's spelling: the player's BatterSlahSwingStart must arrive as
    // BatterSlashSwingStart. A new row needs a text for each brain its Serve class reaches, and
    // whole floats are written without decimals, as 2.0f is in
    // "PitcherPracticeThrowWait(2,ePMT_P_THROW_END)".
    static const std::vector<Forward> cases = {
        {"ClearActionStatus", [](TBAEPlayer& p) { p.ClearActionStatus(); }, Serve::ActionAlways, "DefenderClearAllMsg()", ""},
        {"ClearAllStatus", [](TBAEPlayer& p) { p.ClearAllStatus(); }, Serve::ActionMode, "DefenderClearAllMsg()", ""},
        {"ForceClearStatus", [](TBAEPlayer& p) { p.ForceClearStatus(); }, Serve::ActionMode, "ForceClearStatus()", ""},
        {"PlayerMotionStatus/2", [](TBAEPlayer& p) { p.PlayerMotionStatus(PMT::ePMT_B_SWING, true); }, Serve::ActionMode,
         "PlayerMotionStatus(ePMT_B_SWING,true)", ""},
        {"PlayerMotionStatus/3", [](TBAEPlayer& p) { p.PlayerMotionStatus(PMT::ePMT_B_SWING, false, true); },
         Serve::ActionMode, "PlayerMotionStatus(ePMT_B_SWING,false,true)", ""},
        {"DefencePrepare4Replay", [](TBAEPlayer& p) { p.DefencePrepare4Replay(); }, Serve::ActionMode, "DefencePrepare4Replay()", ""},
        {"RunnerPrepare4Replay", [](TBAEPlayer& p) { p.RunnerPrepare4Replay(); }, Serve::ActionMode, "RunnerPrepare4Replay()", ""},
        {"DefenceClearReplay", [](TBAEPlayer& p) { p.DefenceClearReplay(); }, Serve::ActionMode, "DefenceClearReplay()", ""},
        {"RunnerClearReplay", [](TBAEPlayer& p) { p.RunnerClearReplay(); }, Serve::ActionMode, "RunnerClearReplay()", ""},
        {"DEFMoveStop", [](TBAEPlayer& p) { p.DEFMoveStop(); }, Serve::ByMode, "DEFMoveStop()", "DEFMoveStop()"},
        {"InfielderBackupStop", [](TBAEPlayer& p) { p.InfielderBackupStop(); }, Serve::ByMode, "DEFMoveStop()", "DefInfielderStop()"},
        {"DefenderRunnerSlowRun", [](TBAEPlayer& p) { p.DefenderRunnerSlowRun(kPos, 4.25f); }, Serve::ActionMode,
         "DefenderRunnerSlowRun((1.5,0,-2),4.25)", ""},
        {"ActionDefenderSlowRun", [](TBAEPlayer& p) { p.ActionDefenderSlowRun(kPos); }, Serve::ActionAlways,
         "DefenderSlowRun((1.5,0,-2))", ""},
        {"ActionDefenderWalk", [](TBAEPlayer& p) { p.ActionDefenderWalk(kPos); }, Serve::ActionAlways, "DefenderWalk((1.5,0,-2))", ""},
        {"DEFFBManDefencePosition_Wait", [](TBAEPlayer& p) { p.DEFFBManDefencePosition_Wait(); }, Serve::ByMode,
         "DEFFBManDefencePosition_Wait()", "DEFFBManDefencePosition_Wait()"},
        {"DEFFBManDefencePosition", [](TBAEPlayer& p) { p.DEFFBManDefencePosition(); }, Serve::ActionMode, "DEFFBManDefencePosition()", ""},
        {"CallStrike", [](TBAEPlayer& p) { p.CallStrike(); }, Serve::TimelineMode, "", "CallStrike()"},
        {"CallBall", [](TBAEPlayer& p) { p.CallBall(); }, Serve::TimelineMode, "", "CallBall()"},
        {"CallHitByPitch", [](TBAEPlayer& p) { p.CallHitByPitch(); }, Serve::TimelineMode, "", "CallHitByPitch()"},
        {"BatterWait", [](TBAEPlayer& p) { p.BatterWait(); }, Serve::ActionMode, "BatterWait()", ""},
        {"BatterReady", [](TBAEPlayer& p) { p.BatterReady(0.5f); }, Serve::ActionAlways, "BatterReady(0.5)", ""},
        {"Batter4BallThrowReady", [](TBAEPlayer& p) { p.Batter4BallThrowReady(); }, Serve::ActionAlways, "Batter4BallThrowReady()", ""},
        {"BatterSwingStart", [](TBAEPlayer& p) { p.BatterSwingStart(kPos); }, Serve::ActionAlways, "BatterSwingStart((1.5,0,-2))", ""},
        {"BatterSlahSwingStart", [](TBAEPlayer& p) { p.BatterSlahSwingStart(kPos); }, Serve::ActionAlways,
         "BatterSlashSwingStart((1.5,0,-2))", ""},
        {"BatterBuntStart", [](TBAEPlayer& p) { p.BatterBuntStart(); }, Serve::ActionAlways, "BatterBuntStart()", ""},
        {"BatterBuntCancel", [](TBAEPlayer& p) { p.BatterBuntCancel(); }, Serve::ActionAlways, "BatterBuntCancel()", ""},
        {"BatterBuntCancelWait", [](TBAEPlayer& p) { p.BatterBuntCancelWait(0.25f); }, Serve::ActionAlways, "BatterBuntCancelWait(0.25)", ""},
        {"BuntCancel", [](TBAEPlayer& p) { p.BuntCancel(); }, Serve::ActionAlways, "BuntCancel()", ""},
        {"BuntModeCancel", [](TBAEPlayer& p) { p.BuntModeCancel(); }, Serve::ActionAlways, "BuntModeCancel()", ""},
        {"BatterBuntHit", [](TBAEPlayer& p) { p.BatterBuntHit(); }, Serve::ActionAlways, "BatterBuntHit()", ""},
        {"PitcherThrowStart", [](TBAEPlayer& p) { p.PitcherThrowStart(PMT::ePMT_P_THROW_END); }, Serve::ActionAlways,
         "PitcherThrowStart(ePMT_P_THROW_END)", ""},
        {"PitcherThrow", [](TBAEPlayer& p) { p.PitcherThrow(); }, Serve::ActionAlways, "PitcherThrow()", ""},
        {"PitcherThrowEnd", [](TBAEPlayer& p) { p.PitcherThrowEnd(); }, Serve::ActionAlways, "PitcherThrowEnd()", ""},
        {"PitcherPracticeThrowWait", [](TBAEPlayer& p) { p.PitcherPracticeThrowWait(2.0f, PMT::ePMT_P_THROW_END); },
         Serve::ActionAlways, "PitcherPracticeThrowWait(2,ePMT_P_THROW_END)", ""},
        {"PitcherPracticeThrowStart", [](TBAEPlayer& p) { p.PitcherPracticeThrowStart(PMT::ePMT_P_THROW_END); },
         Serve::ActionAlways, "PitcherPracticeThrowStart(ePMT_P_THROW_END)", ""},
        {"PitcherPracticeThrow", [](TBAEPlayer& p) { p.PitcherPracticeThrow(); }, Serve::ActionAlways, "PitcherPracticeThrow()", ""},
        {"CatcherPracticeCatchEnd", [](TBAEPlayer& p) { p.CatcherPracticeCatchEnd(1.25f); }, Serve::ActionAlways,
         "CatcherPracticeCatchEnd(1.25)", ""},
        {"CatcherSighReady", [](TBAEPlayer& p) { p.CatcherSighReady(); }, Serve::ActionMode, "CatcherSighReady()", ""},
        {"CatcherCatchMotionSatus", [](TBAEPlayer& p) { p.CatcherCatchMotionSatus(PMT::ePMT_C_WAIT); }, Serve::ActionMode,
         "CatcherCatchMotionSatus(ePMT_C_WAIT)", ""},
        {"CatcherCatchBlendSatus", [](TBAEPlayer& p) { p.CatcherCatchBlendSatus(Vector2(0.5f, -1), false); }, Serve::ActionMode,
         "CatcherCatchBlendSatus((0.5,-1),false)", ""},
        {"CatcherCatchWait", [](TBAEPlayer& p) { p.CatcherCatchWait(0.75f); }, Serve::ActionMode, "CatcherCatchWait(0.75)", ""},
        {"Catcher4BallWait", [](TBAEPlayer& p) { p.Catcher4BallWait(true, 0.75f); }, Serve::ActionMode, "Catcher4BallWait(true,0.75)", ""},
        {"RunnerLeadAdjust", [](TBAEPlayer& p) { p.RunnerLeadAdjust(); }, Serve::ActionMode, "RunnerLeadAdjust()", ""},
        {"RunnerLeadAddSub", [](TBAEPlayer& p) { p.RunnerLeadAddSub(false); }, Serve::ActionMode, "RunnerLeadAddSub(false)", ""},
        {"SetRunnerLead", [](TBAEPlayer& p) { p.SetRunnerLead(RUNNER_LEAD_DIST::eRLD_F_2ST); }, Serve::ActionMode,
         "SetRunnerLead(eRLD_F_2ST)", ""},
        {"RunnerLeadResetPosition", [](TBAEPlayer& p) { p.RunnerLeadResetPosition(); }, Serve::ActionMode, "RunnerLeadResetPosition()", ""},
        {"RunnerSetPosition", [](TBAEPlayer& p) { p.RunnerSetPosition(kPos, PMT::ePMT_R_RUN); }, Serve::ActionMode,
         "RunnerSetPosition((1.5,0,-2),ePMT_R_RUN)", ""},
        {"RunnerLeadSuffle", [](TBAEPlayer& p) { p.RunnerLeadSuffle(); }, Serve::ByMode, "RunnerLeadShuffle()", "RunnerLeadShuffle()"},
        {"DirectorRunnerLeadShuffle", [](TBAEPlayer& p) { p.DirectorRunnerLeadShuffle(); }, Serve::ActionAlways,
         "DirectorRunnerLeadShuffle()", ""},
        {"RunnerHomeReach", [](TBAEPlayer& p) { p.RunnerHomeReach(); }, Serve::ActionMode, "RunnerHomeReach()", ""},
        {"RunnerReturn2Dugout", [](TBAEPlayer& p) { p.RunnerReturn2Dugout(kPos); }, Serve::ActionMode, "RunnerSlowRun((1.5,0,-2))", ""},
        {"LeadSlowReturnStart", [](TBAEPlayer& p) { p.LeadSlowReturnStart(); }, Serve::ActionAlways, "LeadSlowReturnStart()", ""},
        {"ActiveStealBase", [](TBAEPlayer& p) { p.ActiveStealBase(42); }, Serve::ByMode, "ActiveStealBase(42)", "ActiveStealBase(42)"},
        {"NotifyHomeIn", [](TBAEPlayer& p) { p.NotifyHomeIn(); }, Serve::TimelineMode, "", "NotifyHomeIn()"},
        {"RunnerInningEnd", [](TBAEPlayer& p) { p.RunnerInningEnd(); }, Serve::TimelineMode, "", "RunnerInningEnd()"},
    };
    return cases;
}

// An empty list means that the brain received nothing. That differs from a list holding one empty
// text, so a row with "" for a brain it should reach fails rather than passing unnoticed.
Requests Expect(const char* request, bool reached) { return reached ? Requests{request} : Requests{}; }
// The request that reached the brain first: a builder may go on to others of its own.
Requests First(const Requests& requests) { return requests.empty() ? Requests{} : Requests{requests.front()}; }

// Example: ActiveStealBase is ByMode. In action mode the action log must start with
// "ActiveStealBase(42)" and the timeline log must be empty; in engine mode the action log must be
// empty and the timeline log must hold exactly that text.
TEST(PlayerForwardingTest, EachOperationReachesTheBrainOfItsRow) {
    for (const auto& c : Cases()) {
        // Adds the row's name to a failure message, since the rows share the same assertions.
        SCOPED_TRACE(c.name);
        {
            // The braces end this player's life before the engine-mode one is built, so the second
            // does not replace registry objects that the first still uses.
            Armed a(false);  // action mode
            c.call(a.player);
            // Only the first request is compared, yet the negative case stays strict: First
            // returns an empty list only when the whole log is empty.
            EXPECT_EQ(First(a.action()), Expect(c.action, c.serve != Serve::TimelineMode));
            EXPECT_EQ(a.timeline(), Requests{});
        }
        {
            Armed e(true);  // engine mode
            c.call(e.player);
            // ByMode and ActionMode rows must leave the action brain untouched here, although it
            // is attached and could have answered.
            EXPECT_EQ(First(e.action()), Expect(c.action, c.serve == Serve::ActionAlways));
            // The timeline log is compared whole, so an additional request after the expected one
            // fails the row.
            EXPECT_EQ(e.timeline(), Expect(c.timeline, c.serve == Serve::TimelineMode || c.serve == Serve::ByMode));
        }
    }
}

// Neither brain is attached and no recorder is registered by this test, so an operation that used
// a brain without checking for it would fail here. One player takes the whole table in each mode.
TEST(PlayerForwardingTest, WithoutABrainNothingHappens) {
    for (bool bUseTBEEngine : {false, true}) {
        TBAEPlayer player;
        player.Initialize(nullptr, nullptr, bUseTBEEngine);
        for (const auto& c : Cases()) {
            SCOPED_TRACE(c.name);
            c.call(player);
        }
        // These values are read after all rows have run. The table includes
        // SetRunnerLead(eRLD_F_2ST), so a lead type of eRLD_B_NONE also shows that the player
        // keeps no copy of what it tried to forward.
        EXPECT_EQ(player.GetHitTiming(), 0.0f);
        EXPECT_EQ(player.GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_B_NONE);
        // The operations that return something are called again for their result, because the
        // table drops it: without a brain the steal answers false and the lead changes answer
        // eRLD_B_NONE.
        EXPECT_FALSE(player.ActiveStealBase(1));
        EXPECT_EQ(player.RunnerLeadAdjust(), RUNNER_LEAD_DIST::eRLD_B_NONE);
        EXPECT_EQ(player.RunnerLeadAddSub(true), RUNNER_LEAD_DIST::eRLD_B_NONE);
    }
}

TEST(PlayerForwardingTest, AnswersComeFromTheServingBrain) {
    Armed a(false);
    // The value is put straight into the brain, so reading it through the player proves where the
    // answer comes from. 0.375 is exact in binary, which allows an exact comparison.
    a.player.TBA_PLAYER()->BATTER_HIT_TIMMING(0.375f);
    EXPECT_EQ(a.player.GetHitTiming(), 0.375f);
    // Here the setter goes through the player as well: in action mode it is forwarded, so the
    // round trip covers both directions.
    a.player.SetRunnerLead(RUNNER_LEAD_DIST::eRLD_F_3ST);
    EXPECT_EQ(a.player.GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_F_3ST);

    // This second instance takes over the registry slots while the first is still in scope; the
    // first is not used after this point.
    Armed e(true);
    e.player.TBA_PLAYER()->BATTER_HIT_TIMMING(0.375f);
    EXPECT_EQ(e.player.GetHitTiming(), 0.375f);  // served without a mode test
    // The lead is set on the brain itself because the player does not forward SetRunnerLead in
    // engine mode. The brain therefore holds eRLD_F_3ST, and the eRLD_B_NONE read next can only
    // come from the mode test.
    e.player.TBA_PLAYER()->SetRunnerLead(RUNNER_LEAD_DIST::eRLD_F_3ST);
    EXPECT_EQ(e.player.GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_B_NONE);  // 0 in engine mode
}

// Both roles have to match: the sender must be the catch player and the receiver the infielder
// backup. The rows break one condition at a time, then both.
TEST(PlayerForwardingTest, BackupInfielderStopsOnlyOnTheCatchPlayersCatch) {
    const struct {
        // The first role is given to the player passed as the argument, the second to the player
        // that receives the event.
        PROCESS_ROLE catcher, self;
        bool stops;
    } cases[] = {
        {PROCESS_ROLE::ePR_CATCH_PLAYER, PROCESS_ROLE::ePR_INFIELDER_BACKUP, true},
        {PROCESS_ROLE::ePR_CATCH_PLAYER, PROCESS_ROLE::ePR_BACKUP, false},
        {PROCESS_ROLE::ePR_RELAY, PROCESS_ROLE::ePR_INFIELDER_BACKUP, false},
        {PROCESS_ROLE::ePR_NONE, PROCESS_ROLE::ePR_NONE, false},
    };
    for (bool bUseTBEEngine : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << bUseTBEEngine << " " << Enum<PROCESS_ROLE>::ToString(c.catcher) << " "
                                              << Enum<PROCESS_ROLE>::ToString(c.self));
            Armed a(bUseTBEEngine);
            // Only the role is set on this player. It has no brains and is not initialized, so the
            // receiver's decision can rest on little more than that role.
            TBAEPlayer catchPlayer;
            catchPlayer.PR_ROLE(c.catcher);
            a.player.PR_ROLE(c.self);
            a.player.RecvCatchEventFromCatchPlayer(&catchPlayer);
            // The whole log is compared, so the stop must be the only request. In engine mode the
            // text is DEFMoveStop, not the DefInfielderStop that InfielderBackupStop sends.
            EXPECT_EQ(a.action(), Expect("DEFMoveStop()", c.stops && !bUseTBEEngine));
            EXPECT_EQ(a.timeline(), Expect("DEFMoveStop()", c.stops && bUseTBEEngine));
        }
        Armed a(bUseTBEEngine);
        // The receiver has the one role that would react, so the empty logs are due to the null
        // catch player, which is ignored without an exception.
        a.player.PR_ROLE(PROCESS_ROLE::ePR_INFIELDER_BACKUP);
        a.player.RecvCatchEventFromCatchPlayer(nullptr);
        EXPECT_TRUE(a.action().empty());
        EXPECT_TRUE(a.timeline().empty());
    }
}

}  // namespace
}  // namespace ballpark

// The match state machine: queued changes applied at the next step, the state timer and the
// durations of the state-time table, the host's notices, and the bound on changes per step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Console.h"
#include "support/match/MatchFrameworkFixture.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;

std::string N(S s) { return std::to_string(static_cast<int>(s)); }

class TModuleTest : public MatchFrameworkFixture {
protected:
    // A match in its first state (SIM_PLAY's 60), entered, with the logs cleared.
    TMatch& Started() {
        TMatch& match = AddMatch();
        match.Update();
        Mode().calls.clear();
        host->calls.clear();
        console.Clear();
        return match;
    }
};

TEST_F(TModuleTest, ChangesWaitForTheNextStepThenEnterWithTheNoticeAfterOnEnter) {
    TMatch& match = AddMatch();
    EXPECT_EQ(match.MD_STATE(), S::eTPS_NONE);
    EXPECT_EQ(match.PUSHED_MD_STATE(), S::eTPS_QRB9_SIMPLAY_PREPARE);
    EXPECT_EQ(match.PendingStateCount(), 1u);
    // The mode moves itself on while entering: its push is applied in the same step, after the notice
    // of the state that pushed it, and OnUpdate runs once, for the last state.
    Mode().onEnter = [&](S s) {
        if (s == S::eTPS_QRB9_SIMPLAY_PREPARE) match.PushState(S::eTPS_QRB9_SIMPLAY_START, true);
    };
    match.Update();
    EXPECT_EQ(Mode().calls, (std::vector<std::string>{"Initialize", "OnEnter 60", "OnEnter 61", "OnUpdate 61"}));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"OnEnterModule 60", "OnEnterModule 61"}));
    EXPECT_EQ(match.MD_STATE(), S::eTPS_QRB9_SIMPLAY_START);
    EXPECT_EQ(match.PendingStateCount(), 0u);
    // One change queued at the start of the step is no error; the one pushed from OnEnter is entered
    // without being counted.
    EXPECT_FALSE(console.Contains(engine::LogLevel::Error, "ModuleState Change Error"));
}

TEST_F(TModuleTest, TwoPushesInOneStepAreBothEnteredInOrderAndLogged) {
    TMatch& match = Started();
    match.PushState(S::eTPS_ACTION_TURN_PREPARE, true);
    match.PushState(S::eTPS_ACTION_THROW_START, true);
    EXPECT_EQ(match.PUSHED_MD_STATE(), S::eTPS_ACTION_THROW_START);
    match.Update();
    EXPECT_EQ(Mode().calls, (std::vector<std::string>{"OnEnter 4", "OnEnter 14", "OnUpdate 14"}));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"OnEnterModule 4", "OnEnterModule 14"}));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, " ModuleState Change Error!! Message Count :2"));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error,
                                 " ModuleState Change Error!! Process State = eTPS_ACTION_TURN_PREPARE"));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error,
                                 " ModuleState Change Error!! Process State = eTPS_ACTION_THROW_START"));
}

TEST_F(TModuleTest, AStateWithoutATimeRowPassesOnTheFirstStepAfterItsEntry) {
    // No tables: every duration is 0. The timer advances by 0.02 s before the changes are applied,
    // so the entering step reads 0 and the next one 0.02 > 0.
    TMatch& match = Started();
    EXPECT_EQ(match.MD_STATE_TIME(), 0.0f);
    EXPECT_EQ(match.MD_STATE_TIME_LENGTH(), 0.0f);
    EXPECT_FALSE(match.WaitTime());
    match.PassedTime(S::eTPS_QRB9_SIMPLAY_START);
    EXPECT_EQ(match.PendingStateCount(), 0u);
    match.Update();
    EXPECT_FLOAT_EQ(match.MD_STATE_TIME(), 0.02f);
    EXPECT_TRUE(match.WaitTime());
    match.PassedTime(S::eTPS_QRB9_SIMPLAY_START);
    EXPECT_EQ(match.PUSHED_MD_STATE(), S::eTPS_QRB9_SIMPLAY_START);
    match.Update();
    EXPECT_EQ(match.MD_STATE(), S::eTPS_QRB9_SIMPLAY_START);
    EXPECT_EQ(match.MD_STATE_TIME(), 0.0f);
}

TEST_F(TModuleTest, TheDurationComesFromTheStateTimeTableAndWaitingIsStrictlyLonger) {
    LoadTables({{"TBL/SIModuleTimeTBL", {TBLTestRow({"eTPS_QRB9_SIMPLAY_PREPARE", "0.06"})}}});
    TMatch& match = AddMatch();
    match.Update();  // entered: 0 s of 0.06
    EXPECT_FLOAT_EQ(match.MD_STATE_TIME_LENGTH(), 0.06f);
    std::vector<int> waitingSteps;
    for (int step = 1; step <= 5; ++step) {
        match.Update();
        if (!match.WaitTime()) waitingSteps.push_back(step);
        EXPECT_EQ(match.WaitTime(0.05f), match.MD_STATE_TIME() > 0.05f);
    }
    // 0.02, 0.04, 0.06 are not above 0.06 (float sums land at or just below it); 0.08 is.
    EXPECT_EQ(waitingSteps.front(), 1);
    EXPECT_GE(waitingSteps.size(), 2u);
    EXPECT_LE(waitingSteps.size(), 3u);
    EXPECT_TRUE(match.WaitTime());
}

TEST_F(TModuleTest, APushWithoutTheRestartFlagKeepsTheTimerAndThePreviousDuration) {
    LoadTables({{"TBL/SIModuleTimeTBL",
                 {TBLTestRow({"eTPS_QRB9_SIMPLAY_PREPARE", "0.1"}), TBLTestRow({"eTPS_QRB9_SIMPLAY_START", "5"})}}});
    TMatch& match = AddMatch();
    match.Update();
    match.Update();
    match.Update();  // 0.04 s into the first state
    match.PushState(S::eTPS_QRB9_SIMPLAY_START, false);
    match.Update();
    EXPECT_EQ(match.MD_STATE(), S::eTPS_QRB9_SIMPLAY_START);
    EXPECT_FLOAT_EQ(match.MD_STATE_TIME(), 0.06f);       // still counting from the earlier entry
    EXPECT_FLOAT_EQ(match.MD_STATE_TIME_LENGTH(), 0.1f);  // not the new state's 5 s
    for (int i = 0; i < 3; ++i) match.Update();           // 0.12 s
    match.PassedTime(S::eTPS_QRB9_SIMPLAY_SETTING);
    EXPECT_EQ(match.PUSHED_MD_STATE(), S::eTPS_QRB9_SIMPLAY_SETTING);
    // With the flag the timer restarts and the duration is the new state's.
    match.PushState(S::eTPS_QRB9_SIMPLAY_START, true);
    match.ForceClearPushedState();
    match.PushState(S::eTPS_QRB9_SIMPLAY_START, true);
    match.Update();
    EXPECT_EQ(match.MD_STATE_TIME(), 0.0f);
    EXPECT_FLOAT_EQ(match.MD_STATE_TIME_LENGTH(), 5.0f);
}

TEST_F(TModuleTest, ForceClearDropsTheQueueWithoutTellingTheHost) {
    TMatch& match = Started();
    match.Update();
    Mode().calls.clear();
    const float timer = match.MD_STATE_TIME();
    match.PushState(S::eTPS_ACTION_TURN_PREPARE, true);
    match.PushState(S::eTPS_ACTION_THROW_START, true);
    match.ForceClearPushedState();
    EXPECT_EQ(match.MD_STATE(), S::eTPS_NONE);
    EXPECT_EQ(match.PUSHED_MD_STATE(), S::eTPS_NONE);
    EXPECT_EQ(match.PendingStateCount(), 0u);
    EXPECT_EQ(match.MD_STATE_TIME(), timer);
    match.Update();
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(Mode().calls, (std::vector<std::string>{"OnUpdate 0"}));
}

TEST_F(TModuleTest, ResetAndSecondChangesFollowTheTimer) {
    TMatch& match = Started();
    for (int i = 0; i < 51; ++i) match.Update();  // 1.02 s
    EXPECT_TRUE(match.CheckAndClearChangeSec());
    EXPECT_FALSE(match.CheckAndClearChangeSec());
    match.ResetStateTime();
    EXPECT_EQ(match.MD_STATE_TIME(), 0.0f);
    EXPECT_TRUE(match.TIMER_ACTIVE());
    EXPECT_TRUE(match.CheckAndClearChangeSec());  // the whole seconds went from 1 back to 0
}

TEST_F(TModuleTest, StatesThatKeepPushingEachOtherStopAtTheBoundAndGoOnNextStep) {
    TMatch& match = Started();
    Mode().onEnter = [&](S s) {
        match.PushState(s == S::eTPS_ACTION_TURN_PREPARE ? S::eTPS_ACTION_THROW_START : S::eTPS_ACTION_TURN_PREPARE,
                        true);
    };
    match.PushState(S::eTPS_ACTION_TURN_PREPARE, true);
    match.Update();
    EXPECT_EQ(host->calls.size(), static_cast<size_t>(TModule::kMaxStateChangesPerStep));
    EXPECT_EQ(match.PendingStateCount(), 1u);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "changes in one step; left for the next step: 1"));
    EXPECT_EQ(Mode().calls.back(), "OnUpdate " + N(match.MD_STATE()));
    match.Update();  // the left change comes first in the next step
    EXPECT_EQ(host->calls.size(), 2u * TModule::kMaxStateChangesPerStep);
}

}  // namespace
}  // namespace ballpark::test

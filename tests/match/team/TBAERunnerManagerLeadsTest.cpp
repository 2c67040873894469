// The base runners' leads and steals through the runner manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match/team/TBAERunnerManager.h"
#include "support/match/RunnerActionFixture.h"

namespace ballpark::test {
namespace {

using namespace runner_names;

// These tests place runners on the bases, give lead, steal or return orders through the manager,
// and read back each runner's run state, player status, command and queued actions. Most run in
// action mode, and two switch to engine mode at their end with a new play. The motions registered
// in the set-up are shared by all the tests, and the lead distances come from them.
class RunnerLeadsTest : public RunnerActionFixture {
protected:
    void SetUp() override {
        RunnerActionFixture::SetUp();
        RunnerMotion(PLAYER_MOTION_TYPE::ePMT_R_LEAD, 1.0f, 0.0f, 2.0f);
        RunnerMotion(PLAYER_MOTION_TYPE::ePMT_R_LEAD_ADD, 0.5f, 0.0f, 0.5f);
        RunnerMotion(PLAYER_MOTION_TYPE::ePMT_R_LEAD_SHUFFLE, 1.0f);
        RunnerMotion(PLAYER_MOTION_TYPE::ePMT_R_RUN_CAST_R, 0.5f);
    }
};

// A steal holds only if the base ahead is empty or being vacated, and a refusal passes back down
// the line. With the bases loaded and first and second stealing, the runner on third stays, so
// second is refused, and then first is refused because second stays. A steal of home has no runner
// ahead to block it.
TEST_F(RunnerLeadsTest, AStealStandsOnlyWhenTheBaseAheadIsEmptyOrItsRunnerStealsToo) {
    const struct {
        const char* name;
        std::vector<RT> bases, steal, after;
    } cases[] = {
        {"first and second, first steals", {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE}, {RT::eRT_1ST_BASE}, {}},
        {"first and second, both steal", {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE}, {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE},
         {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE}},
        {"loaded, first and second steal", {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE, RT::eRT_3ST_BASE},
         {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE}, {}},
        {"first alone", {RT::eRT_1ST_BASE}, {RT::eRT_1ST_BASE}, {RT::eRT_1ST_BASE}},
        {"first and third, first steals", {RT::eRT_1ST_BASE, RT::eRT_3ST_BASE}, {RT::eRT_1ST_BASE}, {RT::eRT_1ST_BASE}},
        {"third steals home alone", {RT::eRT_2ST_BASE, RT::eRT_3ST_BASE}, {RT::eRT_3ST_BASE}, {RT::eRT_3ST_BASE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one play, so runners left from the previous row would occupy bases this
        // row expects empty.
        ClearPlayers();
        for (RT slot : c.bases) OnBase(slot);
        // All the orders are given before the single adjustment, because whether one steal stands
        // depends on the orders of the runners ahead.
        for (RT slot : c.steal) Runners().SetStealBaseOnOff(slot, true);
        Runners().AdjustStealBase();
        for (RT slot : c.bases) {
            const bool steals = std::find(c.after.begin(), c.after.end(), slot) != c.after.end();
            EXPECT_EQ(Runners().GetActiveStealBase(slot), steals) << static_cast<int>(slot);
            // A refused steal must also put the status back to waiting; clearing the order alone
            // would leave the runner in the run-start status.
            EXPECT_EQ(Runners().GetRunner(slot)->PSTATUS(), steals ? PS::ePS_RUNNER_BASE_RUN_START : PS::ePS_RUNNER_BASE_WAIT);
        }
    }
}

TEST_F(RunnerLeadsTest, TheStealsStartAtThePitch) {
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    TBAEPlayer& second = OnBase(RT::eRT_2ST_BASE);
    // Nobody set to steal: none starts.
    Runners().IS_ACTIVE_STEALBASE(true);
    // The flag was raised just before, so reading it as false afterwards shows that a call
    // starting nobody lowers it itself.
    EXPECT_FALSE(Runners().ActiveStealBase(0));
    EXPECT_FALSE(Runners().IS_ACTIVE_STEALBASE());
    EXPECT_TRUE(Queued(first).empty());
    // The toggle sets and clears the order.
    Runners().SetActiveStealBaseToggle(RT::eRT_2ST_BASE);
    EXPECT_EQ(second.NCommand(), NC::eNC_ACTIVE_STEALBASE);
    Runners().SetActiveStealBaseToggle(RT::eRT_2ST_BASE);
    EXPECT_EQ(second.NCommand(), NC::eNC_NONE);
    EXPECT_EQ(second.PSTATUS(), PS::ePS_RUNNER_BASE_WAIT);
    Runners().SetActiveStealBaseToggle(RT::eRT_2ST_BASE);
    // Only second holds an order, so one stealing runner is enough for a true answer, and first
    // must stay with an empty queue.
    EXPECT_TRUE(Runners().ActiveStealBase(0));
    EXPECT_TRUE(Runners().IS_ACTIVE_STEALBASE());
    EXPECT_EQ(Queued(second), std::vector<S>{S::eTBA_STEALBASE_WAIT});
    EXPECT_EQ(second.RUN_STATE(), RS::eRRE_TO_3B);
    EXPECT_TRUE(Queued(first).empty());
    // An empty slot answers no.
    EXPECT_FALSE(Runners().GetActiveStealBase(RT::eRT_3ST_BASE));
    // The slot is empty, so the toggle has to return without a runner to act on.
    Runners().SetActiveStealBaseToggle(RT::eRT_3ST_BASE);
    // Two outs and a full count: everybody runs on the pitch.
    Runners().FullCountStealbase();
    // First was never ordered to steal, yet he is sent too. He gets a run cast, where the ordered
    // steal above queued a steal wait.
    EXPECT_EQ(first.RUN_STATE(), RS::eRRE_TO_2B);
    EXPECT_EQ(Queued(first), std::vector<S>{S::eTBA_BASE_RUN_CAST});
}

// A lead query or step on an empty slot answers -1, which keeps it apart from 0, the step of a
// runner who has just been placed.
TEST_F(RunnerLeadsTest, LeadStepsBySlot) {
    EXPECT_EQ(Runners().GetRunnerLeadType(RT::eRT_1ST_BASE), -1);
    EXPECT_EQ(Runners().AddRunnerLeadDist(RT::eRT_1ST_BASE), -1);
    EXPECT_EQ(Runners().RunnerLeadAddSub(RT::eRT_1ST_BASE, true), -1);
    Runners().SetRunnerLeadDist(RT::eRT_1ST_BASE, LD::eRLD_F_2ST);  // nothing
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    TBAEPlayer& third = OnBase(RT::eRT_3ST_BASE);
    EXPECT_EQ(Runners().GetRunnerLeadType(RT::eRT_1ST_BASE), 0);
    Runners().SetRunnerLeadDist(RT::eRT_1ST_BASE, LD::eRLD_F_2ST);
    EXPECT_EQ(Runners().GetRunnerLeadType(RT::eRT_1ST_BASE), 2);
    EXPECT_EQ(Runners().AddRunnerLeadDist(RT::eRT_1ST_BASE), 3);
    // The flag set to false still moves one step out, from 3 to 4, just as true takes third from 0
    // to 1.
    EXPECT_EQ(Runners().RunnerLeadAddSub(RT::eRT_1ST_BASE, false), 4);
    EXPECT_EQ(Runners().RunnerLeadAddSub(RT::eRT_3ST_BASE, true), 1);
    // One call overwrites the different steps of both runners, 4 on first and 1 on third.
    Runners().SetRunnerAllLeadDist(LD::eRLD_F_3ST);
    EXPECT_EQ(first.TBA_PLAYER()->RUNNER_LEAD_TYPE(), LD::eRLD_F_3ST);
    EXPECT_EQ(third.TBA_PLAYER()->RUNNER_LEAD_TYPE(), LD::eRLD_F_3ST);
    // The reset puts each runner at his lead point.
    Runners().RunnerLeadResetPosition();
    EXPECT_EQ(Last(first).m_eStatus, S::eTBA_LEAD_RESET);
    // The distance agrees with the fixture's motions: 2.0 for the lead plus three added steps of
    // 0.5 gives 3.5.
    EXPECT_NEAR(Vector3::Distance(first.GetPosition(), BasePos(BASE_ROLE::eBR_1BASE)), 3.5f, 1e-4f);
    // In engine mode the lead step is always 0.
    NewPlay(true);
    Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE));
    EXPECT_EQ(Runners().GetRunnerLeadType(RT::eRT_1ST_BASE), 0);
}

TEST_F(RunnerLeadsTest, ShufflesAndReturnsByBase) {
    // The shuffles are for the runners on second and third only.
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    // Both shuffle calls run with first alone on base, so an empty queue and an unchanged run
    // state cover the two forms together.
    Runners().RunnerLeadSuffle();
    Runners().DirectorRunnerLeadShuffle();
    EXPECT_TRUE(Queued(first).empty());
    EXPECT_EQ(first.RUN_STATE(), RS::eRRE_1B);
    TBAEPlayer& second = OnBase(RT::eRT_2ST_BASE);
    Runners().RunnerLeadSuffle();
    EXPECT_EQ(Queued(second), std::vector<S>{S::eTBA_LEAD_SHUFFLE});
    // After the pitch every runner walks back from his lead; on a pick-off only a runner waiting at
    // his base reacts.
    Brain(second).ClearAllStatus();
    // A running status takes second out of the pick-off reaction, while first, still waiting, gets
    // his return queued.
    second.PSTATUS(PS::ePS_RUNNER_BASE_RUN);
    Runners().PickOffLeadReturnWait(0.5f);
    EXPECT_EQ(Queued(first), std::vector<S>{S::eTBA_POFF_LEAD_RETURN_WAIT});
    EXPECT_TRUE(Queued(second).empty());
    // First's queue is emptied so that the next check sees only the new return. Second has nothing
    // queued and needs only his waiting status back.
    Brain(first).ClearAllStatus();
    second.PSTATUS(PS::ePS_RUNNER_BASE_WAIT);
    Runners().RunnerPThrowEndLeadReturn();
    EXPECT_EQ(Queued(first), std::vector<S>{S::eTBA_LEAD_RETURN_CAST});
    // The cast carries the action that follows it as its target, here the slow walk back.
    EXPECT_EQ(Last(first).D.Get<TBE_TARGET>().iTarget, static_cast<int32_t>(S::eTBA_LEAD_SLOW_RETURN));
    EXPECT_EQ(Queued(second), std::vector<S>{S::eTBA_LEAD_RETURN_CAST});

    // The engine-mode forms set the player status with the base's process role.
    NewPlay(true);
    TBAEPlayer& e1 = Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE));
    TBAEPlayer& e3 = Runner(RT::eRT_3ST_BASE, RS::eRRE_3B, BasePos(BASE_ROLE::eBR_3BASE));
    // The steal order is planted so that the shuffle can be seen to cancel it.
    e3.NCommand(NC::eNC_ACTIVE_STEALBASE);
    Runners().SimRunnderLeadShuffle();
    // First is skipped in engine mode as well, so his status stays at none until the lead return,
    // which takes in both runners.
    EXPECT_EQ(e1.PSTATUS(), PS::ePS_NONE);
    EXPECT_EQ(e3.PSTATUS(), PS::ePS_RUNNER_LEAD_SURFFLE);
    EXPECT_EQ(e3.PR_ROLE(), PROCESS_ROLE::ePR_BASE3);
    EXPECT_EQ(e3.NCommand(), NC::eNC_NONE);
    Runners().RunnderLeadReturn();
    EXPECT_EQ(e1.PSTATUS(), PS::ePS_RUNNER_LEAD_RETURN);
    EXPECT_EQ(e1.PR_ROLE(), PROCESS_ROLE::ePR_BASE1);
    EXPECT_EQ(e3.PSTATUS(), PS::ePS_RUNNER_LEAD_RETURN);
}

}  // namespace
}  // namespace ballpark::test

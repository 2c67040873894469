// The status-end transitions of the fielders: a move that ends under a stop, the catch approach's
// wait or catch by the time left, the standing fly catch's start, the base cover's arrival with the
// ball, a catch try's miss ending, the receive timed to the ball, the tag on an empty base and the
// catcher's tag, and the end of a blend run.
#include <gtest/gtest.h>

#include <vector>

#include "match/status/TBAE_BBPlayer.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using SR = SIPLAYER_ROLE;
using S = TBA_STATUS;
using PMT = PLAYER_MOTION_TYPE;
using PR = PROCESS_ROLE;
using AC = AI_COMMAND;
using NC = NOTIFY_COMMAND;
using BR = BASE_ROLE;
using RT = RUNNER_TYPE;
using RS = RUNNER_STATE;

class DefenceTransitionTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
        R27_GLOBAL::SetFixedTime(10.0f);
    }
    void TearDown() override {
        R27_GLOBAL::ResetFixedTime();
        FieldPlayFixture::TearDown();
    }
    TBAE_BBPlayer& Brain(SR role) { return *TBAE_BBPlayer::Of(&F(role)); }
    std::vector<S> Ids(SR role) {
        std::vector<S> ids;
        for (const auto& s : Brain(role).STATUS_LIST()) ids.push_back(s->m_eStatus);
        return ids;
    }
    const TBAStatus& Queued(SR role, std::size_t i) { return *Brain(role).STATUS_LIST().at(i); }
    float Len(SR role, PMT m) { return MOTION_CONVERT::GetMotionTime(&F(role), m); }
    static float Clock() { return R27_GLOBAL::FIXED_TIME(); }

    // A status of the fielder built now, lasting d.
    std::unique_ptr<TBAStatus> Make(SR role, S id, TBE_DATA_TYPE type, float d) {
        std::unique_ptr<TBAStatus> s = PopStatusFromCache();
        s->m_eStatus = id;
        s->m_fStartTime = Clock();
        s->SetDuration(d);
        s->m_PlayerKey = F(role).PLAYER_KEY();
        s->eDType = type;
        return s;
    }
    // Makes the status current, then lets its time run out: its transition queues what follows.
    void RunOut(SR role, std::unique_ptr<TBAStatus> s) {
        const float end = s->m_fTargetTime;
        Brain(role).SetTBAStatus(std::move(s));
        R27_GLOBAL::SetFixedTime(std::max(Clock(), end));
        Brain(role).UpdateAction();
    }
    // The catch result the transitions read: command, catch time from now, catch point.
    void CatchResult(AC command, float ballIn, const Vector3& point) {
        Defense().AICOMMAND(command);
        Defense().BALL_REACHTIME(Clock() + ballIn);
        Defense().PLAYER_REACHTIME(Clock() + ballIn);
        Defense().CatchPosition(point);
        Defense().SetBallCatchPos(point + Vector3(0, 1.0f, 0));
    }
};

TEST_F(DefenceTransitionTest, AMoveEndingUnderAStopArrivesWhereHeStands) {
    TBAEPlayer& p = F(SR::eSR_SBMAN);
    const Vector3 from = p.GetPosition();
    auto move = Make(SR::eSR_SBMAN, S::eTBA_DEF_MOVE, TBE_DATA_TYPE::eTDT_MOVE, 1.0f);
    move->D.Set(TBE_MOVE(from, from + Vector3(10, 0, 0), PR::ePR_NONE));
    Brain(SR::eSR_SBMAN).SetTBAStatus(std::move(move));
    R27_GLOBAL::SetFixedTime(Clock() + 0.5f);
    Brain(SR::eSR_SBMAN).UpdateAction();  // half way
    const Vector3 halfway = p.GetPosition();
    p.NCommand(NC::eNC_DEF_MOVE_STOP);
    R27_GLOBAL::SetFixedTime(Clock() + 0.5f);
    Brain(SR::eSR_SBMAN).UpdateAction();
    ASSERT_EQ(Ids(SR::eSR_SBMAN), std::vector<S>{S::eTBA_DEF_MOVE_END});
    const TBE_MOTION_MOVE end = Queued(SR::eSR_SBMAN, 0).D.Get<TBE_MOTION_MOVE>();
    EXPECT_TRUE(end.v3Start.Equals(halfway) && end.v3End.Equals(halfway) && end.v3Target.Equals(halfway));
    EXPECT_EQ(Queued(SR::eSR_SBMAN, 0).DURATION(), 0.0f);
    EXPECT_EQ(end.ePMotion, PMT::ePMT_DC_WAIT_00_C);

    // Without the stop he is placed at the planned end.
    Brain(SR::eSR_SBMAN).ClearAllStatus();
    p.NCommand(NC::eNC_NONE);
    move = Make(SR::eSR_SBMAN, S::eTBA_DEF_MOVE, TBE_DATA_TYPE::eTDT_MOVE, 1.0f);
    move->D.Set(TBE_MOVE(from, from + Vector3(10, 0, 0), PR::ePR_NONE));
    RunOut(SR::eSR_SBMAN, std::move(move));
    EXPECT_TRUE(p.GetPosition().Equals(from + Vector3(10, 0, 0)));
    EXPECT_TRUE(Queued(SR::eSR_SBMAN, 0).D.Get<TBE_MOTION_MOVE>().v3Start.Equals(from));
}

// A running fly catcher who reaches his point 0.001 s or less before the ball catches at once; one
// who arrives earlier waits in the wait pose for the difference.
TEST_F(DefenceTransitionTest, ARunningFlyCatcherWaitsOnlyWhenEarly) {
    MotionLength(PMT::ePMT_DC_RUNCATCH3_READY, 0.5f);
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    const float ready = Len(SR::eSR_CFMAN, PMT::ePMT_DC_RUNCATCH3_READY);
    for (const float spare : {0.0005f, 0.2f}) {
        Brain(SR::eSR_CFMAN).ClearAllStatus();
        const Vector3 t = cf.GetPosition() + Vector3(0, 0, 3);
        auto approach = Make(SR::eSR_CFMAN, S::eTBA_DEF_CATCH_MOTION_MOVE, TBE_DATA_TYPE::eTDT_MOTION_MOVE, 0.0f);
        approach->D.Set(TBE_MOTION_MOVE(cf.GetPosition(), t, t, PR::ePR_CATCH_PLAYER, PMT::ePMT_DC_RUNCATCH3_READY,
                                        AC::eAC_FLY_CATCH_RUN));
        CatchResult(AC::eAC_FLY_CATCH_RUN, ready + spare, t);
        RunOut(SR::eSR_CFMAN, std::move(approach));
        ASSERT_EQ(Ids(SR::eSR_CFMAN).size(), 1u) << spare;
        if (spare > 0.001f) {
            EXPECT_EQ(Ids(SR::eSR_CFMAN)[0], S::eTBA_DEF_CATCH_WAIT);
            EXPECT_NEAR(Queued(SR::eSR_CFMAN, 0).DURATION(), spare, 1e-4f);
            EXPECT_EQ(cf.LAST_MOTION(), PMT::ePMT_DC_WAIT_00_C);
        } else {
            EXPECT_EQ(Ids(SR::eSR_CFMAN)[0], S::eTBA_DEF_CATCH_IMT);
            EXPECT_EQ(cf.LAST_MOTION(), PMT::ePMT_DC_RUNCATCH3_READY);
            EXPECT_TRUE(cf.GetPosition().Equals(t));
        }
    }
}

// A standing fly catch whose ready motion is longer than the time left starts the motion at once and
// lets the catch start run for the time left, never less than nothing.
TEST_F(DefenceTransitionTest, AStandingFlyCatchStartsItsMotionWithTheTimeLeft) {
    MotionLength(PMT::ePMT_DC_FLYBALLCATCH_READY, 0.5f);
    const float ready = Len(SR::eSR_LFMAN, PMT::ePMT_DC_FLYBALLCATCH_READY);
    for (const float left : {ready + 0.3f, ready - 0.2f, -0.1f}) {
        Brain(SR::eSR_LFMAN).ClearAllStatus();
        CatchResult(AC::eAC_FLY_CATCH_STAND, left, F(SR::eSR_LFMAN).GetPosition());
        RunOut(SR::eSR_LFMAN, Make(SR::eSR_LFMAN, S::eTBA_DEF_CATCH, TBE_DATA_TYPE::eTDT_MOTION_MOVE, 0.0f));
        ASSERT_EQ(Ids(SR::eSR_LFMAN), std::vector<S>{S::eTBA_DEF_CATCH_START_MOTION}) << left;
        const float expected = left - ready >= 0.0f ? left - ready : std::max(left, 0.0f);
        EXPECT_NEAR(Queued(SR::eSR_LFMAN, 0).DURATION(), expected, 1e-4f) << left;
        EXPECT_EQ(F(SR::eSR_LFMAN).LAST_MOTION(), PMT::ePMT_DC_FLYBALLCATCH_READY);
        EXPECT_EQ(Defense().CatchPlayer(), &F(SR::eSR_LFMAN));
        EXPECT_TRUE(F(SR::eSR_LFMAN).IsBallAttached());
    }
}

// A base cover who arrives holding the ball with a runner coming to a base that is not forced tags him.
TEST_F(DefenceTransitionTest, ABaseCoverArrivingWithTheBallTagsTheRunner) {
    TBAEPlayer& tb = Cover(BR::eBR_3BASE, SR::eSR_TBMAN, true);
    tb.NCommand(NC::eNC_NONE);
    tb.IsBallAttached(true);
    TBAEPlayer& runner = Runner(RT::eRT_2ST_BASE, RS::eRRE_TO_3B, BasePos(BR::eBR_3BASE) + Vector3(0, 0, 10));
    ASSERT_FALSE(Runners().CalcforceOutBase(BR::eBR_3BASE));
    auto end = Make(SR::eSR_TBMAN, S::eTBA_DEF_MOVE_END, TBE_DATA_TYPE::eTDT_MOTION_MOVE, 0.0f);
    end->D.Set(TBE_MOTION_MOVE(tb.GetPosition(), tb.GetPosition(), tb.GetPosition(), PR::ePR_NONE, PMT::ePMT_DC_WAIT_00,
                               AC::eAC_NONE));
    RunOut(SR::eSR_TBMAN, std::move(end));
    ASSERT_EQ(Ids(SR::eSR_TBMAN).size(), 1u);
    EXPECT_TRUE(Ids(SR::eSR_TBMAN)[0] == S::eTBA_DEF_TAG_WAIT || Ids(SR::eSR_TBMAN)[0] == S::eTBA_DEF_TAG_START);
    EXPECT_EQ(Call(tb, "BaseTagStart"), "BaseTagStart(" + std::string(Enum<SR>::ToString(runner.PLAYER_ROLE())) + ")");
    EXPECT_EQ(Defense().LAST_THROWPLAYER(), &tb);
}

TEST_F(DefenceTransitionTest, AGroundCatchTryMissesToItsSide) {
    for (const auto& [ready, ending] : {std::pair{PMT::ePMT_DI_RUNCATCHL_MISS_READY, PMT::ePMT_DI_RUNCATCHL_MISS_END},
                                        {PMT::ePMT_DI_RUNCATCHR_MISS_READY, PMT::ePMT_DI_RUNCATCHR_MISS_END}}) {
        Brain(SR::eSR_SBMAN).ClearAllStatus();
        auto motion = Make(SR::eSR_SBMAN, S::eTBA_DEF_CATCHTRY_GROUND_MOVE_MOTION, TBE_DATA_TYPE::eTDT_TARGET, 0.0f);
        motion->D.Set(TBE_TARGET(0, false, ready, Vector3::zero()));
        RunOut(SR::eSR_SBMAN, std::move(motion));
        ASSERT_EQ(Ids(SR::eSR_SBMAN), std::vector<S>{S::eTBA_DEF_CATCHTRY_GROUND_MOVE_MOTION_END});
        EXPECT_EQ(F(SR::eSR_SBMAN).LAST_MOTION(), ending);
    }
}

// A throw that flies shorter than the receive motion: the motion starts at once (a receive-motion
// status of no length) and the catch lasts the whole flight.
TEST_F(DefenceTransitionTest, AShortFlightStartsTheReceiveMotionAtOnce) {
    TBAEPlayer& sb = Cover(BR::eBR_2BASE, SR::eSR_SBMAN, true);  // standing ready on his base
    Defense().LAST_THROWPLAYER(&F(SR::eSR_SSMAN));
    const PMT motion = sb.CalcRecvMotion(1.0f);
    MotionLength(motion, 0.6f);
    ASSERT_GT(Len(SR::eSR_SBMAN, motion), 0.3f);
    auto notice = Make(SR::eSR_SBMAN, S::eTBA_NOTIFY_DEF_RECV, TBE_DATA_TYPE::eTDT_RECV, 0.3f);
    notice->D.Set(TBE_RECV(static_cast<int32_t>(SR::eSR_SSMAN), 6.0f, false, PMT::ePMT_NONE, 1.0f));
    const float thrownAt = Clock();
    Brain(SR::eSR_SBMAN).PushNotify(std::move(notice));
    ASSERT_EQ(Ids(SR::eSR_SBMAN), std::vector<S>{S::eTBA_DEF_RECV_CALC});
    Brain(SR::eSR_SBMAN).UpdateAction();  // the receive calculation ends at once
    ASSERT_EQ(Ids(SR::eSR_SBMAN), std::vector<S>{S::eTBA_DEF_RECV_MOTION});
    EXPECT_EQ(Queued(SR::eSR_SBMAN, 0).m_fStartTime, thrownAt);
    EXPECT_EQ(Queued(SR::eSR_SBMAN, 0).DURATION(), 0.0f);
    const TBE_RECV recv = Queued(SR::eSR_SBMAN, 0).D.Get<TBE_RECV>();
    EXPECT_EQ(recv.ePMotion, motion);
    EXPECT_NEAR(recv.fDistance, 0.3f, 1e-5f);  // the whole flight
    EXPECT_EQ(Brain(SR::eSR_SBMAN).NOTIFY_STATUS(), nullptr);
    Brain(SR::eSR_SBMAN).UpdateAction();  // the receive motion ends at once too
    ASSERT_EQ(Ids(SR::eSR_SBMAN), std::vector<S>{S::eTBA_DEF_RECV});
    EXPECT_NEAR(Queued(SR::eSR_SBMAN, 0).DURATION(), 0.3f, 1e-5f);
    EXPECT_TRUE(Queued(SR::eSR_SBMAN, 0).D.Get<TBE_MOTION_MOVE>().v3End.Equals(F(SR::eSR_SSMAN).GetPosition()));
    EXPECT_EQ(sb.LAST_MOTION(), motion);
}

// A tag on a base with no runner coming and none standing there only completes the tag and goes on
// to the throw; the catcher after his tag plays his tag end first.
TEST_F(DefenceTransitionTest, ATagOnAnEmptyBaseCompletesAndTheCatcherRisesFirst) {
    TBAEPlayer& ss = Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true);
    ss.IsBallAttached(true);
    RunOut(SR::eSR_SSMAN, Make(SR::eSR_SSMAN, S::eTBA_DEF_TAG_START, TBE_DATA_TYPE::eTDT_THROW, 0.0f));
    EXPECT_EQ(ss.NCommand(), NC::eNC_TAG_COMPLETE);
    EXPECT_EQ(ss.LOCKSTATE(), LOCK_SATTE::eLS_NONE);

    TBAEPlayer& c = Cover(BR::eBR_HOME_BASE, SR::eSR_CATCHER, true);
    c.PlayAnimation(PMT::ePMT_C_TAG, 0.0f);
    RunOut(SR::eSR_CATCHER, Make(SR::eSR_CATCHER, S::eTBA_DEF_TAG_START, TBE_DATA_TYPE::eTDT_THROW, 0.0f));
    EXPECT_EQ(c.NCommand(), NC::eNC_TAG_COMPLETE);
    ASSERT_EQ(Ids(SR::eSR_CATCHER), std::vector<S>{S::eTBA_DEF_TAG_END});
    EXPECT_EQ(Queued(SR::eSR_CATCHER, 0).D.Get<TBE_TARGET>().ePMotion, c.LAST_MOTION());
}

// A runner still coming when the tag is made is out at the base.
TEST_F(DefenceTransitionTest, TheTagPutsOutTheRunnerComing) {
    TBAEPlayer& tb = Cover(BR::eBR_3BASE, SR::eSR_TBMAN, true);
    tb.IsBallAttached(true);
    TBAEPlayer& runner = Runner(RT::eRT_2ST_BASE, RS::eRRE_TO_3B, BasePos(BR::eBR_3BASE) + Vector3(0, 0, 2));
    RunOut(SR::eSR_TBMAN, Make(SR::eSR_TBMAN, S::eTBA_DEF_TAG_START, TBE_DATA_TYPE::eTDT_THROW, 0.0f));
    EXPECT_TRUE(TBAERunnerManager::IsOutState(runner.RUN_STATE())) << Enum<RS>::ToString(runner.RUN_STATE());
}

TEST_F(DefenceTransitionTest, ABlendRunEndsInTheArrivalAtItsEnd) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    const Vector3 from = ss.GetPosition(), to = BasePos(BR::eBR_2BASE);
    auto run = Make(SR::eSR_SSMAN, S::eTBA_DEF_BLEND_RUN, TBE_DATA_TYPE::eTDT_BLEND_MOVE, 1.0f);
    TBE_BLEND_MOVE blend;
    blend.BuildMinMaxData(from, to, PR::ePR_NONE);
    run->D.Set(blend);
    RunOut(SR::eSR_SSMAN, std::move(run));
    EXPECT_TRUE(ss.GetPosition().Equals(to));
    ASSERT_EQ(Ids(SR::eSR_SSMAN), std::vector<S>{S::eTBA_DEF_MOVE_END});
    const TBE_MOTION_MOVE end = Queued(SR::eSR_SSMAN, 0).D.Get<TBE_MOTION_MOVE>();
    EXPECT_TRUE(end.v3Start.Equals(from) && end.v3End.Equals(to) && end.v3Target.Equals(to));
    EXPECT_EQ(end.ePMotion, PMT::ePMT_DC_WAIT_00_C);
}

}  // namespace
}  // namespace ballpark::test

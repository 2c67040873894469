// The playback of a computed play on the bodies of its slots: registration, the messages about no
// body, the failures that are logged and skipped, the moves, the runner's stop and slide, the move
// end's turn, the pitch's end, the umpires, and a whole play's per-frame trace played from the
// start, from the hit and again from its bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/io/Stream.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/players/PLAY_EVENT.h"
#include "match/timeline/TBEPlayer.h"
#include "match/timeline/TBE_BOPlayer.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/PlayEventRecorder.h"
#include "support/match/RecordingBody.h"
#include "support/match/RecordingUmpires.h"
#include "support/match/TimelineFixture.h"

namespace ballpark::test {
namespace {

using M = TBE_MSG;
using SR = SIPLAYER_ROLE;
using PMT = PLAYER_MOTION_TYPE;
using NC = NOTIFY_COMMAND;
using RS = RUNNER_STATE;
using PE = PLAY_EVENT;

template <class R>
TBEMessage Msg(M kind, int32_t slot, const R& payload, int32_t tLine = 0, float fDur = 0.0f) {
    TBEMessage m;
    m.Blank();
    m.eTMsg = kind;
    m.RoleIndex = slot;
    m.tLine = tLine;
    m.fDur = fDur;
    m.eDType = TBEDataTypeOf<R>::value;
    m.D.Set(payload);
    return m;
}
TBEMessage Msg(M kind, int32_t slot, int32_t tLine = 0) {
    TBEMessage m;
    m.Blank();
    m.eTMsg = kind;
    m.RoleIndex = slot;
    m.tLine = tLine;
    m.eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
    return m;
}
bool Near(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 1e-3f; }
TBE_TARGET Target(int32_t iTarget, PMT motion = PMT::ePMT_NONE, const Vector3& at = Vector3::zero()) {
    return TBE_TARGET(iTarget, false, motion, at);
}

class TBEPlayerTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        events = playManager;  // every new play's events
        R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();
        match.umpires = &umpires;
        TINFO::TBE_RECORDER()->MATCH_LINK(&match);
        Bases4();
    }
    void TearDown() override {
        playback.Initialize();
        FieldPlayFixture::TearDown();
        engine::Scene::Reset();
    }

    // The base positions every table read answers, home plate included.
    void Bases4() {
        positions.m_PositionList[static_cast<int>(OBJECT_POSITION::eOP_BATTER_POS_R)] = Vector3(0.8f, 0, 0);
    }

    // A batter in the box and a runner on first, with batting motion lists; then the bodies.
    void BatterAndRunner() {
        TBAEPlayer& b = Runner(RUNNER_TYPE::eRT_BATTER, RS::eRRE_BATTER, Vector3(0.8f, 0, 0));
        TBAEPlayer& r = Runner(RUNNER_TYPE::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE));
        b.BuildMotionList(true);
        r.BuildMotionList(true);
        batter = &b;
        runner = &r;
    }
    void Bind() { playback.InitializePlayerData(&Play()); }
    TBE_BOPlayer& Body(int32_t slot) { return *playback.GetPlayer(slot); }
    void Show(TBEMessage m) { playback.ShowMessage(m); }
    void At(float seconds) {
        playback.ActionTime(seconds);
        playback.UpdatePlayer();
    }
    // The seconds a batting or running motion lasts for every hitter.
    void RunnerMotionLength(PMT m, float seconds) {
        auto row = std::make_shared<SIAnimationNameData>();
        row->AnimID = MOTION_CONVERT::ATTACKER_R_MOTION(m);
        row->Length = seconds;
        animations.m_AnimID_TBL[row->AnimID] = row;
    }
    int Count(PE e) const {
        int n = 0;
        for (const auto& ev : events->events) n += ev.ePlayEvent == static_cast<int32_t>(e);
        return n;
    }
    bool Has(PE e, const TBEObject* object) const {
        for (const auto& ev : events->events)
            if (ev.ePlayEvent == static_cast<int32_t>(e) && ev.object == object) return true;
        return false;
    }

    TBEPlayer playback;
    FakeTimelineMatch match;
    RecordingUmpires umpires;
    PlayEventRecorder* events = nullptr;
    TBAEPlayer* batter = nullptr;
    TBAEPlayer* runner = nullptr;
};

// ---- registration

TEST_F(TBEPlayerTest, BodiesTakeTheSlotsOfTheirPlayersAndGoBackToThePool) {
    BatterAndRunner();
    TBAECache& pool = *R27_GLOBAL::TBAE_CACHE();
    Bind();
    for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(Body(slot).PLAYER(), &F(static_cast<SR>(slot))) << slot;
    EXPECT_EQ(Body(9).PLAYER(), batter);
    EXPECT_EQ(Body(10).PLAYER(), runner);
    EXPECT_EQ(playback.GetPlayer(11), nullptr);
    EXPECT_EQ(playback.GetPlayer(-1), nullptr);
    EXPECT_EQ(playback.GetPlayer(13), nullptr);

    // A player put out takes the slot of his runner type; a second body for a slot replaces the first.
    runner->PLAYER_ROLE(SR::eSR_OUTER);
    playback.RegistAttackPlayer(runner, RUNNER_TYPE::eRT_2ST_BASE);
    EXPECT_EQ(Body(11).PLAYER(), runner);
    playback.RegistDefencePlayer(&F(SR::eSR_SSMAN), DEFENSE_ROLE::eDR_SBMAN);  // his own role wins
    EXPECT_EQ(Body(5).PLAYER(), &F(SR::eSR_SSMAN));
    EXPECT_EQ(playback.GetPlayer(3)->PLAYER(), &F(SR::eSR_SBMAN));

    playback.ActionTime(2.0f);
    playback.IsActive(true);
    const int before = pool.GetCacheSize(TBAE_CACHE_TYPE::eCT_TBE_BOPLAYER);
    playback.ClearPlayer();
    EXPECT_EQ(playback.GetPlayer(0), nullptr);
    EXPECT_FLOAT_EQ(playback.ActionTime(), 2.0f);
    EXPECT_EQ(pool.GetCacheSize(TBAE_CACHE_TYPE::eCT_TBE_BOPLAYER), before + 12);
    playback.Initialize();
    EXPECT_FLOAT_EQ(playback.ActionTime(), 0.0f);
    EXPECT_FALSE(playback.IsActive());
}

// ---- messages about no body, and failures

TEST_F(TBEPlayerTest, TheBallTheCatchPointAndTwoNoticesNeedNoBody) {
    Bind();  // the playback of the fixture's play state, whose match hears its events
    TBE_BALL ball(TMSG_BALL_TTYPE::eTBT_NORMAL, 25.0f, -10.0f, 80.0f, Vector3(0.3f, 0.9f, 0.5f), Vector3::zero());
    TBEMessage create = Msg(M::eTMSG_HITBALL_CREATE, -1, ball);
    playback.ShowMessage(create);
    BBHitBallObject* hit = R27_GLOBAL::PS_BALLMAMANAGER()->HIT_BALL();
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->BLHDegree(), 25.0f);
    EXPECT_FLOAT_EQ(hit->BLRDegree(), -10.0f);
    EXPECT_FLOAT_EQ(hit->BOForce(), 80.0f);
    EXPECT_EQ(hit->BHitPos(), Vector3(0.3f, 0.9f, 0.5f));
    EXPECT_EQ(hit->UPDATE_TYPE(), BALL_UPDATE_TYPE::e_BUT_TBEPLAYER);
    EXPECT_TRUE(Has(PE::ePE_TBO_HITBALL_CREATE, &create));

    Show(Msg(M::eTMSG_DTEAM_CATCH_INFO, -1, Target(0, PMT::ePMT_NONE, Vector3(4, 0, 60))));
    EXPECT_EQ(playback.CATCH_POS(), Vector3(4, 0, 60));
    Show(Msg(M::eTMSG_NOTIFY_HOMERUN, -1));
    Show(Msg(M::eTMSG_NOTIFY_2BASERUN, -1));
    EXPECT_TRUE(Has(PE::ePE_TBO_HOMERUN, nullptr));
    EXPECT_TRUE(Has(PE::ePE_TBO_2BASE_RUN, nullptr));
}

TEST_F(TBEPlayerTest, AMessageThatCannotBeShownIsSkippedAndPlaybackGoesOn) {
    BatterAndRunner();
    Bind();
    Show(Msg(M::eTMSG_BASE_RUN_STOP, 13));  // no such slot
    Show(Msg(M::eTMSG_BASE_RUN_STOP, 12));  // an empty slot
    // A swing with no batted ball fails after taking the run state: the motion is not played.
    batter->PlayAnimation(PMT::ePMT_B_READY, 0.0f);
    Show(Msg(M::eTMSG_HIT_SWING, 9));
    EXPECT_EQ(batter->RUN_STATE(), RS::eRRE_TO_1B);
    EXPECT_EQ(batter->LAST_MOTION(), PMT::ePMT_B_READY);
    Show(Msg(M::eTMSG_BASE_RUN_STOP, 10));
    EXPECT_EQ(runner->LAST_MOTION(), PMT::ePMT_R_FINISH_OUT);

    BBHitBall model;
    model.BHitPos(Vector3(0.2f, 0.8f, 0.0f));
    match.hitBall = &model;
    RecordingBody& body = GiveRecordingBody(*batter);
    Show(Msg(M::eTMSG_HIT_SWING, 9));
    EXPECT_EQ(batter->LAST_MOTION(), PMT::ePMT_B_SWING_BLEND);
    const Vector2 rate = BBMath::CalcSZoneRate(Vector2(0.2f, 0.8f));
    EXPECT_FLOAT_EQ(body.params.at("BLR"), rate.x);
    EXPECT_FLOAT_EQ(body.params.at("BLH"), rate.y);
}

// ---- moves

TEST_F(TBEPlayerTest, ANoticeDuringAMoveLeavesTheMoveRunning) {
    Bind();
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    const Vector3 from = ss.GetPosition(), to = BasePos(BASE_ROLE::eBR_2BASE);
    Show(Msg(M::eTMSG_DEF_MOVE, 5, TBE_MOVE(from, to, PROCESS_ROLE::ePR_BASE2), 1000, 2.0f));
    EXPECT_EQ(ss.LAST_MOTION(), PMT::ePMT_DC_RUN);
    EXPECT_EQ(Bases().GetBasePlayer(BASE_ROLE::eBR_2BASE), &ss);  // he covers second
    At(2.0f);
    EXPECT_TRUE(Near(ss.GetPosition(), Vector3::Lerp(from, to, 0.5f)));
    Show(Msg(M::eTMSG_NOTIFY_DEF_RECV, 5, TBE_RECV(7, 30.0f, true, PMT::ePMT_NONE, 1.0f), 2000));
    EXPECT_EQ(Body(5).NOW_MESSAGE().eTMsg, M::eTMSG_DEF_MOVE);
    EXPECT_EQ(Body(5).THROW_PLAYER(), SR::eSR_CFMAN);
    EXPECT_EQ(Body(5).NCOMMAND(), NC::eNC_RECV_BALL);
    At(3.5f);
    EXPECT_TRUE(Near(ss.GetPosition(), to));
}

TEST_F(TBEPlayerTest, ASlowTargetMoveIsTimedFromWhereTheFielderStands) {
    Bind();
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    const Vector3 stands(10, 0, 70), scheduled(0, 0, 80), to(10, 0, 50);
    cf.SetPosition(stands);
    Show(Msg(M::eTMSG_DEF_SLOW_TARGET_MOVE, 7, TBE_MOVE(scheduled, to, PROCESS_ROLE::ePR_NONE), 0, 9.0f));
    const TBEMessage& now = Body(7).NOW_MESSAGE();
    EXPECT_EQ(now.D.MoveStart(), stands);
    EXPECT_FLOAT_EQ(now.fDur, TBAEPlayer::CalcSlowRunTime(20.0f));
    At(now.fDur * 0.5f);
    EXPECT_TRUE(Near(cf.GetPosition(), Vector3(10, 0, 60)));
}

TEST_F(TBEPlayerTest, ABlendMoveSetsTheRunSpeedAlongTheWay) {
    Bind();
    TBAEPlayer& lf = F(SR::eSR_LFMAN);
    RecordingBody& body = GiveRecordingBody(lf);
    TBE_BLEND_MOVE move;
    move.BuildMinMaxData(Vector3(-30, 0, 70), Vector3(-30, 0, 30), PROCESS_ROLE::ePR_NONE);
    Show(Msg(M::eTMSG_DEF_BLEND_MOVE, 6, move, 0, 4.0f));
    EXPECT_EQ(lf.LAST_MOTION(), PMT::ePMT_DC_RUN_BLEND);
    At(3.6f);  // 90 per cent of the way: slowing down
    EXPECT_TRUE(Near(lf.GetPosition(), Vector3(-30, 0, 34)));
    EXPECT_FLOAT_EQ(body.params.at("Speed"), move.FindBlendMoveValue(0.9f));
    EXPECT_LT(body.params.at("Speed"), 1.0f);
}

// ---- the move end

struct MoveEndCase {
    const char* name;
    NC notify;
    Vector3 catchPoint;   // from the end point, the fielder facing +z
    PMT lastMotion;
    PMT motion;           // what he plays (or still shows)
    PMT crossFade;
    float turnTime;       // -1: no timed turn, else one over the turn motion's length
    bool placed;
};

TEST_F(TBEPlayerTest, TheMoveEndPlacesTheFielderAndTurnsHimTowardTheCatch) {
    MotionLength(PMT::ePMT_DC_TURN_L, 0.6f);
    MotionLength(PMT::ePMT_DC_TURN_R, 0.7f);
    const MoveEndCase cases[] = {
        {"ahead", NC::eNC_NONE, {0, 0, 20}, PMT::ePMT_DC_RUN, PMT::ePMT_DC_RUN, PMT::ePMT_DC_WAIT_00_C, -1.0f, true},
        {"left", NC::eNC_NONE, {-20, 0, 1}, PMT::ePMT_DC_RUN, PMT::ePMT_DC_TURN_L, PMT::ePMT_NONE, 0.6f, true},
        {"behind", NC::eNC_NONE, {0, 0, -20}, PMT::ePMT_DC_RUN, PMT::ePMT_DC_TURN_R, PMT::ePMT_NONE, 0.7f, true},
        {"forced out", NC::eNC_NONE, {0, 0, 20}, PMT::ePMT_DI_FORCEOUT, PMT::ePMT_DI_FORCEOUT, PMT::ePMT_NONE, -1.0f,
         false},
        {"throw home", NC::eNC_DEF_MOVE_THROW_HOME, {0, 0, 20}, PMT::ePMT_DC_RUN, PMT::ePMT_DC_RUN, PMT::ePMT_NONE,
         -1.0f, true},
    };
    const Vector3 end(10, 0, 30);
    for (const MoveEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        playback.Initialize();
        Bind();
        TBAEPlayer& p = F(SR::eSR_SBMAN);
        p.SetPosition(Vector3(10, 0, 40));
        RecordingBody& body = GiveRecordingBody(p);
        p.LookAt(Vector3(10, 0, 50), false);
        p.PlayAnimation(c.lastMotion, 0.0f);
        Show(Msg(M::eTMSG_DTEAM_CATCH_INFO, -1, Target(0, PMT::ePMT_NONE, end + c.catchPoint)));
        TBEMessage m = Msg(M::eTMSG_DEF_MOVE_END, 3, TBE_MOVE(Vector3(10, 0, 40), end, PROCESS_ROLE::ePR_NONE));
        m.eNotify = c.notify;
        Show(m);
        EXPECT_EQ(p.GetPosition(), c.placed ? end : Vector3(10, 0, 40));
        EXPECT_EQ(p.LAST_MOTION(), c.motion);
        EXPECT_EQ(body.crossFade, c.crossFade);
        const float turnTime = c.turnTime < 0.0f ? -1.0f : MOTION_CONVERT::GetMotionTime(&p, c.motion);
        EXPECT_FLOAT_EQ(body.turnTime, turnTime);
        if (c.turnTime > 0.0f) {
            EXPECT_TRUE(body.turnLeft);  // both turns carry the left flag
        }
        if (c.notify == NC::eNC_DEF_MOVE_THROW_HOME) {  // turned to home plate at once, then placed
            EXPECT_TRUE(Near(p.GetForward(), (Vector3::zero() - Vector3(10, 0, 40)).normalized()));
        }
    }
}

// ---- runners

struct ArrivalCase {
    const char* name;
    RS state;
    BASE_ROLE base;
    float stopRadius;
    PMT stop;
};

TEST_F(TBEPlayerTest, ARunnerAtTheEndOfHisRunStopsInsideTheRadiusOfHisBase) {
    const ArrivalCase cases[] = {
        {"batter at first", RS::eRRE_TO_1B, BASE_ROLE::eBR_1BASE, 3.0f, PMT::ePMT_R_FINISH},
        {"runner at second", RS::eRRE_TO_2B, BASE_ROLE::eBR_2BASE, 1.7f, PMT::ePMT_R_BASE_STOP},
    };
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPlayers();
        playback.Initialize();
        BatterAndRunner();
        Bind();
        const bool isBatter = c.state == RS::eRRE_TO_1B;
        TBAEPlayer& p = isBatter ? *batter : *runner;
        const int32_t slot = isBatter ? 9 : 10;
        p.RUN_STATE(c.state);
        const Vector3 end = BasePos(c.base);
        const Vector3 from = isBatter ? Vector3::zero() : BasePos(BASE_ROLE::eBR_1BASE);
        const float length = Vector3::Distance(from, end);
        p.SetPosition(from);
        Show(Msg(M::eTMSG_BASE_RUN, slot, TBE_MOVE(from, end, PROCESS_ROLE::ePR_NONE), 0, 10.0f));
        Show(Msg(M::eTMSG_NOTIFY_BRUN_MOTIOMN_END, slot));
        ASSERT_EQ(Body(slot).NCOMMAND(), NC::eNC_MOTION_OVERRUN_END);
        // Just outside the radius he runs on; just inside he stops on the base with the stop motion.
        const float outside = (length - c.stopRadius - 0.05f) / length * 10.0f;
        const float inside = (length - c.stopRadius + 0.05f) / length * 10.0f;
        At(outside);
        EXPECT_EQ(p.LAST_MOTION(), PMT::ePMT_R_RUN);
        EXPECT_LT(Vector3::Distance(p.GetPosition(), end), c.stopRadius + 0.1f);
        At(inside);
        EXPECT_EQ(p.GetPosition(), end);
        EXPECT_EQ(p.LAST_MOTION(), c.stop);
        EXPECT_EQ(Body(slot).NCOMMAND(), NC::eNC_MOTION_OVERRUN_COMPLETE);
        // Stopped, his run no longer moves him, and every frame still reports him.
        p.SetPosition(end + Vector3(0, 0, 1));
        const int reports = Count(PE::ePE_TBO_RUNNER_UPDATE);
        At(9.0f);
        EXPECT_EQ(p.GetPosition(), end + Vector3(0, 0, 1));
        EXPECT_EQ(Count(PE::ePE_TBO_RUNNER_UPDATE), reports + 1);
    }
}

TEST_F(TBEPlayerTest, ASlideStartsNearTheBaseAndEndsWithTheEndOrTheOutMotion) {
    for (bool out : {false, true}) {
        SCOPED_TRACE(out ? "out meanwhile" : "safe");
        ClearPlayers();
        playback.Initialize();
        BatterAndRunner();
        Bind();
        runner->RUN_STATE(RS::eRRE_TO_2B);
        TBAEPlayer& ss = Cover(BASE_ROLE::eBR_2BASE, SR::eSR_SSMAN, true);
        Defense().LAST_RECVPLAYER(&ss);  // the ball is on its way to the man on second
        const Vector3 from = BasePos(BASE_ROLE::eBR_1BASE), end = BasePos(BASE_ROLE::eBR_2BASE);
        Show(Msg(M::eTMSG_BASE_RUN, 10, TBE_MOVE(from, end, PROCESS_ROLE::ePR_NONE), 0, 10.0f));
        Show(Msg(M::eTMSG_NOTIFY_BRUN_MOTIOMN_END, 10));
        const NC slideCommand = Body(10).NCOMMAND();
        ASSERT_TRUE(slideCommand == NC::eNC_MOTION_HSLIDING_END || slideCommand == NC::eNC_MOTION_RSLIDING_END);
        const bool head = slideCommand == NC::eNC_MOTION_HSLIDING_END;
        const PMT slide = head ? PMT::ePMT_R_SLIDING_1 : PMT::ePMT_R_SLIDING_2;
        RunnerMotionLength(slide, 0.5f);
        const float length = Vector3::Distance(from, end);
        At((length - 6.3f) / length * 10.0f);
        EXPECT_EQ(runner->LAST_MOTION(), PMT::ePMT_R_RUN);
        At((length - 6.1f) / length * 10.0f);
        EXPECT_EQ(runner->GetPosition(), end);
        EXPECT_EQ(runner->LAST_MOTION(), slide);
        EXPECT_TRUE(Body(10).MOTION_STATUS().StatusTimer.ACTIVE());
        if (out) Show(Msg(M::eTMSG_NOTIFY_RUNNER_OUT, 10));
        // The timed slide runs for its length in frame steps, then shows its end.
        const float step = R27_GLOBAL::UPDATE_TIME();
        ASSERT_GT(step, 0.0f);
        float ran = 0.0f;
        while (Body(10).MOTION_STATUS().StatusTimer.ACTIVE() && ran < 2.0f) {
            At(9.0f);
            ran += step;
        }
        // The slide's own frame counts its first step.
        EXPECT_GT(ran + step, 0.5f);
        EXPECT_LE(ran, 0.5f + 1e-4f);
        const PMT endMotion = head ? (out ? PMT::ePMT_R_SLIDING_1_OUT : PMT::ePMT_R_SLIDING_1_END)
                                   : (out ? PMT::ePMT_R_SLIDING_2_OUT : PMT::ePMT_R_SLIDING_2_END);
        EXPECT_EQ(runner->LAST_MOTION(), endMotion);
        // The run's end puts a safe runner on the base; the slide's motion stays.
        Show(Msg(M::eTMSG_BASE_RUN_END, 10));
        EXPECT_EQ(runner->LAST_MOTION(), endMotion);
        if (!out) {
            EXPECT_EQ(runner->RUN_STATE(), RS::eRRE_2B);
        }
    }
}

TEST_F(TBEPlayerTest, OutAndSafeNoticesCallTheBaseAndRaiseTheirEvents) {
    BatterAndRunner();
    Bind();
    runner->RUN_STATE(RS::eRRE_TO_2B);
    Show(Msg(M::eTMSG_NOTIFY_RUNNER_SAFE, 10));
    batter->RUN_STATE(RS::eRRE_TO_1B);
    TBEMessage out = Msg(M::eTMSG_NOTIFY_RUNNER_OUT, 9);
    out.eNotify = NC::eNC_MOTION_RUNNER_OUT;
    Show(out);
    EXPECT_EQ(umpires.calls, (std::vector<std::string>{"UmpireJudge(eBR_2BASE,eUPJT_S_BASE_SAFE)",
                                                       "UmpireJudge(eBR_1BASE,eUPJT_S_BASE_OUT)"}));
    EXPECT_TRUE(Has(PE::ePE_TBO_BASE_SAFE, runner));
    EXPECT_TRUE(Has(PE::ePE_TBO_BASE_OUT, batter));
    EXPECT_EQ(batter->PLAYER_ROLE(), SR::eSR_OUTER);
    EXPECT_EQ(batter->NCommand(), NC::eNC_MOTION_RUNNER_OUT);
    // A runner on no leg gets no call.
    runner->RUN_STATE(RS::eRRE_2B);
    Show(Msg(M::eTMSG_NOTIFY_RUNNER_SAFE, 10));
    EXPECT_EQ(umpires.calls.size(), 2u);
}

// ---- the pitch

TEST_F(TBEPlayerTest, ThePitchStartReadiesTheFieldAndThePlateUmpire) {
    Bind();
    TBAEPlayer& pitcher = F(SR::eSR_PITCHER);
    pitcher.SetPosition(Vector3(0.5f, 0, 18));
    F(SR::eSR_CATCHER).PlayAnimation(PMT::ePMT_C_BASEONBALL_R_STAND, 0.0f);
    TBE_THROW pitch;
    pitch.ePMotion = PMT::ePMT_P_THROW_1;
    Show(Msg(M::eTMSG_PIT_THROW_START, 1, pitch));
    EXPECT_EQ(pitcher.GetPosition(), TBE_BOPlayer::kPitcherPlate);
    EXPECT_TRUE(Near(pitcher.GetForward(), Vector3(0, 0, -1)));
    EXPECT_EQ(pitcher.LAST_MOTION(), PMT::ePMT_P_THROW_1);
    EXPECT_EQ(F(SR::eSR_CATCHER).LAST_MOTION(), PMT::ePMT_C_BASEONBALL_R_READY);
    for (SR role : {SR::eSR_FBMAN, SR::eSR_SSMAN}) EXPECT_EQ(F(role).LAST_MOTION(), PMT::ePMT_DI_DEFENSE_READY);
    for (SR role : {SR::eSR_LFMAN, SR::eSR_RFMAN}) EXPECT_EQ(F(role).LAST_MOTION(), PMT::ePMT_DO_DEFENSE_WAIT);
    EXPECT_EQ(umpires.calls, std::vector<std::string>{"PlayAnimationForce(eUPT_MAIN,4000008)"});
    EXPECT_TRUE(Has(PE::ePE_TBO_PITCHER_THROW_START, &pitcher));
    // The catcher in no walk stance takes the usual catch-ready motion.
    F(SR::eSR_CATCHER).PlayAnimation(PMT::ePMT_C_STAND, 0.0f);
    Show(Msg(M::eTMSG_PIT_THROW_START, 1, pitch));
    EXPECT_EQ(F(SR::eSR_CATCHER).LAST_MOTION(), PMT::ePMT_C_CATCH_READY_5);
}

TEST_F(TBEPlayerTest, ADeadBallEndsThePitchWithNoBallAndNoCatch) {
    Bind();
    TBAEPlayer& c = F(SR::eSR_CATCHER);
    RecordingBody& body = GiveRecordingBody(c);
    Show(Msg(M::eTMSG_PIT_THROW_END, 0, Target(static_cast<int32_t>(SI_RESULT::eSI_DEAD_BALL))));
    EXPECT_EQ(R27_GLOBAL::PS_BALLMAMANAGER()->GetBallObject(), nullptr);
    EXPECT_EQ(c.LAST_MOTION(), PMT::ePMT_C_STAND);
    EXPECT_EQ(body.ikFade, IKACTIVE_TYPE::eIKAT_DISABLE);
    EXPECT_FLOAT_EQ(body.ikFadeTime, 0.2f);
}

struct ThrowFinCase {
    SI_RESULT result;
    PE event;                       // eSI_NONE cases: none
    PMT batter;
    std::vector<std::string> umpires;
    PMT pitcher;
    bool defenceEnd;
};

TEST_F(TBEPlayerTest, ThePitchsEndNoticeEndsTheTurnByItsResult) {
    const std::string plateStand = "PlayAnimation(eUPT_MAIN,4000019)", baseStand = "PlaySubUmpireAnimation(4000021)";
    const ThrowFinCase cases[] = {
        {SI_RESULT::eSI_HUTSWING_OUT, PE::ePE_TBO_STRIKE_OUT, PMT::ePMT_B_READY, {baseStand}, PMT::ePMT_P_RETURN_1, true},
        {SI_RESULT::eSI_LOOKING_OUT, PE::ePE_TBO_STRIKE_OUT, PMT::ePMT_B_READY, {baseStand}, PMT::ePMT_P_RETURN_1, true},
        {SI_RESULT::eSI_BASE_ON_BALLS, PE::ePE_TBO_BASE_ON_BALLS, PMT::ePMT_B_BASEONBALLS, {plateStand, baseStand},
         PMT::ePMT_P_RETURN_1, true},
        {SI_RESULT::eSI_DEAD_BALL, PE::ePE_TBO_HIT_BY_PITCH, PMT::ePMT_B_HITBYPITCH, {plateStand, baseStand},
         PMT::ePMT_P_RETURN_1, true},
        {SI_RESULT::eSI_BALL, PE::ePE_NONE, PMT::ePMT_B_READY, {}, PMT::ePMT_P_THROW_END, false},
    };
    for (const ThrowFinCase& c : cases) {
        SCOPED_TRACE(Enum<SI_RESULT>::ToString(c.result));
        ClearPlayers();
        playback.Initialize();
        umpires.calls.clear();
        events->events.clear();
        BatterAndRunner();
        Bind();
        RecordingBody& batterBody = GiveRecordingBody(*batter);
        RecordingBody& pitcherBody = GiveRecordingBody(F(SR::eSR_PITCHER));
        batter->PlayAnimation(PMT::ePMT_B_READY, 0.0f);
        F(SR::eSR_PITCHER).PlayAnimation(PMT::ePMT_P_THROW_END, 0.0f);
        F(SR::eSR_FBMAN).PlayAnimation(PMT::ePMT_DI_DEFENSE_READY, 0.0f);
        Show(Msg(M::eTMSG_NOTIFY_THROW_FIN, 0, Target(static_cast<int32_t>(c.result))));
        EXPECT_EQ(batter->LAST_MOTION(), c.batter);
        EXPECT_EQ(umpires.calls, c.umpires);
        EXPECT_EQ(F(SR::eSR_PITCHER).LAST_MOTION(), c.pitcher);
        EXPECT_EQ(F(SR::eSR_FBMAN).LAST_MOTION(),
                  c.defenceEnd ? PMT::ePMT_DI_DEFENSE_END : PMT::ePMT_DI_DEFENSE_READY);
        if (c.event != PE::ePE_NONE) {
            EXPECT_TRUE(Has(c.event, &F(SR::eSR_CATCHER)));
        }
        EXPECT_EQ(batterBody.crossFade,
                  c.result == SI_RESULT::eSI_LOOKING_OUT ? PMT::ePMT_B_LOOKINGOUT : PMT::ePMT_NONE);
        EXPECT_EQ(pitcherBody.crossFade, c.result == SI_RESULT::eSI_BALL ? PMT::ePMT_P_DEFENSE_WAIT : PMT::ePMT_NONE);
    }
}

// ---- a whole play, frame by frame

class PlaybackTraceTest : public TBEPlayerTest {
protected:
    static constexpr float kStep = 1.0f / 64.0f;  // exact in float: the clocks of two runs agree
    static constexpr int32_t kHit = 500;

    // The situation before the pitch: the fielders at their spots, the batter and a runner on
    // first, each with a body of the recorder's playback.
    void Situation() {
        ClearPlayers();
        NewPlay(true);
        // The new match links itself to the recorder; the play is built by hand, with no brain at work.
        TINFO::TBE_RECORDER()->MATCH_LINK(&match);
        BatterAndRunner();
        TINFO::TBE_RECORDER()->InitializePlayerData(&Play());
        events->events.clear();
    }

    static std::unique_ptr<TBEMessage> Pooled(const TBEMessage& m) {
        std::unique_ptr<TBEMessage> msg = TINFO::TBE_RECORDER()->PopFromCache();
        msg->Copy(m);
        return msg;
    }
    // A batted ball to centre: the batter runs to first and the runner to second, the centre
    // fielder goes to the catch point, the shortstop covers second and the turn ends.
    void BuildPlay() {
        TBE_Recorder& rec = *TINFO::TBE_RECORDER();
        const Vector3 box(0.8f, 0, 0), first = BasePos(BASE_ROLE::eBR_1BASE), second = BasePos(BASE_ROLE::eBR_2BASE);
        const Vector3 catchPoint(5, 0, 62);
        TBE_SETINFO set;
        set.ePMotion = PMT::ePMT_B_READY;
        set.v3Pos = box;
        set.v3Forward = Vector3(0, 0, 1);
        TBE_BLEND_MOVE cover;
        cover.BuildMinMaxData(Spot(SR::eSR_SSMAN), second, PROCESS_ROLE::ePR_BASE2);
        const TBEMessage list[] = {
            Msg(M::eTMSG_SETUP, 9, set, 0),
            Msg(M::eTMSG_HIT_SWING, 9, 480),
            Msg(M::eTMSG_HITBALL_CREATE, -1,
                TBE_BALL(TMSG_BALL_TTYPE::eTBT_NORMAL, 30.0f, 5.0f, 70.0f, Vector3(0.2f, 0.8f, 0.4f), Vector3::zero()),
                kHit),
            Msg(M::eTMSG_DTEAM_CATCH_INFO, -1, Target(0, PMT::ePMT_NONE, catchPoint), kHit),
            Msg(M::eTMSG_BASE_RUN, 9, TBE_MOVE(box, first, PROCESS_ROLE::ePR_NONE), 520, 4.0f),
            Msg(M::eTMSG_BASE_RUN, 10, TBE_MOVE(first, second, PROCESS_ROLE::ePR_NONE), 520, 3.5f),
            Msg(M::eTMSG_DEF_MOVE, 7, TBE_MOVE(Spot(SR::eSR_CFMAN), catchPoint, PROCESS_ROLE::ePR_NONE), 540, 2.0f),
            Msg(M::eTMSG_DEF_BLEND_MOVE, 5, cover, 560, 1.5f),
            Msg(M::eTMSG_DEF_BLEND_MOVE_END, 5, TBE_MOVE(Spot(SR::eSR_SSMAN), second, PROCESS_ROLE::ePR_NONE), 2060),
            Msg(M::eTMSG_DEF_MOVE_END, 7, TBE_MOVE(Spot(SR::eSR_CFMAN), catchPoint, PROCESS_ROLE::ePR_NONE), 2540),
            Msg(M::eTMSG_NOTIFY_BRUN_MOTIOMN_END, 9, 3000),
            Msg(M::eTMSG_NOTIFY_BRUN_MOTIOMN_END, 10, 3000),
            Msg(M::eTMSG_NOTIFY_RUNNER_SAFE, 10, 4020),
            Msg(M::eTMSG_BASE_RUN_END, 9, 4520),
            Msg(M::eTMSG_TURN_END, -1, 4600),
        };
        for (const TBEMessage& m : list) rec.PushMessage(Pooled(m));
        rec.ProcessMessage();
        rec.FlushMessage();
    }

    std::string SlotOf(const TBEObject* object) const {
        for (int32_t slot = 0; slot < TBEMessage::kSlotCount; ++slot)
            if (TBE_BOPlayer* body = TINFO::TBE_RECORDER()->GetPlayer(static_cast<SR>(slot)))
                if (static_cast<const TBEObject*>(body->PLAYER()) == object) return std::to_string(slot);
        return object ? "msg" : "-";
    }
    // One line per frame: the clock, then each slot's place and motion, then the frame's play events.
    std::vector<std::string> Run(bool fromHit) {
        TBE_Recorder& rec = *TINFO::TBE_RECORDER();
        rec.PlayStart();
        if (fromHit) rec.AdjustActionTime2Hit();
        std::vector<std::string> trace;
        for (int frame = 0; frame < 1000 && !rec.IS_PLAYED(); ++frame) {
            rec.Update(kStep);
            char buf[96];
            std::snprintf(buf, sizeof buf, "t=%.6f", rec.ActionTime());
            std::string line = buf;
            for (int32_t slot = 0; slot < TBEMessage::kSlotCount; ++slot) {
                TBE_BOPlayer* body = rec.GetPlayer(static_cast<SR>(slot));
                if (!body) continue;
                const Vector3 p = body->GetPosition();
                std::snprintf(buf, sizeof buf, " %d:(%.4f,%.4f,%.4f)%s", slot, p.x, p.y, p.z,
                              Enum<PMT>::ToString(body->PLAYER()->LAST_MOTION()).c_str());
                line += buf;
            }
            // The bodies' events; the batted ball's own bounce and end reports follow its flight,
            // which starts a frame later when the clock jumps to the hit.
            for (const auto& e : events->events)
                if (e.ePlayEvent < BallPlayEvent::ePE_TBA_HOMERUN_END || e.ePlayEvent > BallPlayEvent::ePE_TBA_BALL_END)
                    line += " E" + std::to_string(e.ePlayEvent) + "@" + SlotOf(e.object);
            events->events.clear();
            trace.push_back(line);
        }
        return trace;
    }
};

TEST_F(PlaybackTraceTest, APlayPlaysTheSameFromItsBytesAndFromTheHit) {
    BBHitBall model;
    model.BHitPos(Vector3(0.2f, 0.8f, 0.4f));
    match.hitBall = &model;
    Situation();
    BuildPlay();
    MemoryStream bytes;
    TINFO::TBE_RECORDER()->SaveMsg(bytes);
    const std::vector<std::string> full = Run(false);

    // It ends at the turn end, with the batter on first, the runner stopped at second and the centre
    // fielder at the catch point.
    ASSERT_FALSE(full.empty());
    EXPECT_NE(full.back().find("t=4.609375"), std::string::npos) << full.back();
    EXPECT_EQ(batter->RUN_STATE(), RS::eRRE_1B);
    EXPECT_EQ(batter->LAST_MOTION(), PMT::ePMT_R_FINISH);
    EXPECT_EQ(runner->GetPosition(), BasePos(BASE_ROLE::eBR_2BASE));
    EXPECT_EQ(runner->LAST_MOTION(), PMT::ePMT_R_BASE_STOP);
    EXPECT_EQ(F(SR::eSR_CFMAN).GetPosition(), Vector3(5, 0, 62));
    EXPECT_EQ(F(SR::eSR_SSMAN).GetPosition(), BasePos(BASE_ROLE::eBR_2BASE));
    const auto hitFrame = static_cast<size_t>(kHit / 1000.0f / kStep) - 1;  // the frame whose clock is 0.5 s
    EXPECT_NE(full[hitFrame].find("E61@msg"), std::string::npos) << full[hitFrame];
    EXPECT_EQ(full[hitFrame + 1].find("E57@9"), std::string::npos);
    EXPECT_NE(full[hitFrame + 2].find("E57@9"), std::string::npos);  // the runs, from 520 ms, each frame

    // The same bytes loaded into the play list play the same trace.
    Situation();
    const std::vector<uint8_t> data = bytes.ToArray();
    TINFO::TBE_RECORDER()->LoadMsgFromBufferBin(data);
    EXPECT_EQ(Run(false), full);

    // From the hit: the clock starts at the hit, the first frame shows everything before it at once,
    // and from there on the frames are those of the whole play.
    Situation();
    TINFO::TBE_RECORDER()->LoadMsgFromBufferBin(data);
    const std::vector<std::string> fromHit = Run(true);
    ASSERT_FALSE(fromHit.empty());
    EXPECT_NE(fromHit[0].find("t=0.515625"), std::string::npos) << fromHit[0];
    EXPECT_NE(fromHit[0].find("E61@msg"), std::string::npos);
    const std::vector<std::string> afterHit(full.begin() + static_cast<long>(hitFrame) + 2, full.end());
    ASSERT_EQ(fromHit.size(), afterHit.size() + 1);
    for (size_t i = 0; i < afterHit.size(); ++i) ASSERT_EQ(fromHit[i + 1], afterHit[i]) << i;
}

}  // namespace
}  // namespace ballpark::test

#include "match/status/TBAE_BBPlayer.h"
#include "support/match/MatchObjectCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBARecoder.h"
#include "support/match/PlayEventRecorder.h"
#include "support/match/TestMatch.h"
#include "tables/SIAnimationNameTBL.h"

namespace ballpark {
namespace {

using S = TBA_STATUS;
using A = TBA_STATUS_APPLY_TYPE;
using PMT = PLAYER_MOTION_TYPE;

// One fielder with a headless body and an action brain, of a team in the play state of a running match
// whose mode records the statuses its brains end; the fixed clock starts at 10 s.
class ActionBrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
        MOTION_CONVERT::UseAnimationTable(&animations);
        test::TestMatchPlayer& mode = test::StartTestMatch();
        mode.recorder = &recorder;
        team.PLAY_CONTEXT(&mode.play.CONTEXT());
        player.Initialize(&team, &data, true);
        player.PLAY_CONTEXT(team.PLAY_CONTEXT());
        player.PLAYER_ROLE(SIPLAYER_ROLE::eSR_SSMAN);
        player.BuildMotionList(false);
        player.CreateObject(PITCHER_HAND::ePH_RP_OVER);  // the headless body: it keeps a place
        player.Initialize(&team, &data, false);
        player.PLAY_CONTEXT(&mode.play.CONTEXT());
        player.TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
        R27_GLOBAL::SetFixedTime(10.0f);
        // A few statuses in the pool, so that every status taken comes from it.
        for (int i = 0; i < 5; ++i) PushStatusToCache(std::make_unique<TBAStatus>());
    }
    void TearDown() override {
        player.ClearData();
        recorder.ClearData();
        while (TINFO::TMATCH_MANAGER()->CURR_MATCH()) TINFO::TMATCH_MANAGER()->DestoryCurrMatch();
        TINFO::TMATCH_MANAGER(nullptr);
        TINFO::PMANAGER(nullptr);
        R27_GLOBAL::PS_BALLMAMANAGER(nullptr);
        MOTION_CONVERT::UseAnimationTable(nullptr);
        R27_GLOBAL::SetFixedTime(0.0f);
        R27_GLOBAL::TBAE_CACHE(nullptr);
    }

    TBAE_BBPlayer& Brain() { return *TBAE_BBPlayer::Of(&player); }
    static float Clock() { return R27_GLOBAL::FIXED_TIME(); }
    static void Advance(float seconds) { R27_GLOBAL::SetFixedTime(Clock() + seconds); }

    // A status of the player built now (or at a given start), as a builder makes it.
    std::unique_ptr<TBAStatus> Make(S id, float duration, A apply = A::eTSAT_NORMAL,
                                    TBE_DATA_TYPE type = TBE_DATA_TYPE::eTDT_NO_BODY) {
        std::unique_ptr<TBAStatus> s = PopStatusFromCache();
        s->m_eStatus = id;
        s->m_fStartTime = Clock();
        s->SetDuration(duration);
        s->m_PlayerKey = player.PLAYER_KEY();
        s->m_ApplyType = apply;
        s->eDType = type;
        return s;
    }
    std::unique_ptr<TBAStatus> Move(S id, float duration, const Vector3& from, const Vector3& to) {
        auto s = Make(id, duration, A::eTSAT_NORMAL, TBE_DATA_TYPE::eTDT_MOVE);
        s->D.Set(TBE_MOVE(from, to, PROCESS_ROLE::ePR_NONE));
        return s;
    }
    std::unique_ptr<TBAStatus> Motion(PMT motion, float duration, A apply = A::eTSAT_NORMAL) {
        auto s = Make(S::eTBA_PLAYER_MOTION, duration, apply, TBE_DATA_TYPE::eTDT_TARGET);
        s->D.Set(TBE_TARGET(0, false, motion, Vector3::zero()));
        return s;
    }
    // The ids the recorder holds, in recording order.
    std::vector<S> Recorded() {
        recorder.PrepareRecorder();
        std::vector<S> ids;
        for (const auto& s : recorder.FINAL_LIST()) ids.push_back(s->m_eStatus);
        return ids;
    }
    int Pooled() { return R27_GLOBAL::TBAE_CACHE()->GetCacheSize(TBAE_CACHE_TYPE::eCT_TBA_STATUS); }
    void MotionLength(PMT motion, float seconds) {
        auto row = std::make_shared<SIAnimationNameData>();
        row->AnimID = MOTION_CONVERT::DEFENDER_MOTION(motion);
        row->Length = seconds;
        animations.m_AnimID_TBL[row->AnimID] = row;
    }

    TBARecoder recorder;
    SIAnimationNameTBL animations;
    TBDPlayer data;
    TBAETeam team;
    TBAEPlayer player;
};

TEST_F(ActionBrainTest, AZeroDurationStatusEndsInTheStepItBecomesCurrent) {
    Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 0.0f));
    Brain().UpdateAction();
    // Ended through a blank status in the same step, and recorded.
    EXPECT_EQ(Brain().CURR_STATUS(), S::eTBA_NONE);
    ASSERT_NE(Brain().CURR_TBA_STATUS(), nullptr);
    EXPECT_EQ(Recorded(), std::vector<S>{S::eTBA_DEF_WAIT});
    // The idle brain waits; the next status pushed becomes current in the next step.
    Brain().UpdateAction();
    EXPECT_EQ(Brain().CURR_STATUS(), S::eTBA_NONE);
    Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 1.0f));
    Brain().UpdateAction();
    EXPECT_EQ(Brain().CURR_STATUS(), S::eTBA_DEF_WAIT);
    Advance(0.999f);
    Brain().UpdateAction();
    EXPECT_EQ(Brain().CURR_STATUS(), S::eTBA_DEF_WAIT);
    Advance(0.001f);
    Brain().UpdateAction();  // the clock at the target ends it
    EXPECT_EQ(Brain().CURR_STATUS(), S::eTBA_NONE);
}

TEST_F(ActionBrainTest, TwoPushesInOneStepLeaveTheSecondCurrentAndRecordTheFirstWithItsTimes) {
    // The finished check swing's transition settles the batter into his wait, unless the status
    // that replaces it is applied as a replacement.
    const struct { A apply; PMT lastMotion; } cases[] = {
        {A::eTSAT_NORMAL, PMT::ePMT_B_WAIT}, {A::eTSAT_IGNORE_TIME, PMT::ePMT_B_WAIT}, {A::eTSAT_REPLACE, PMT::ePMT_DC_WAIT_00}};
    for (const auto& c : cases) {
        recorder.ClearData();
        player.PlayAnimation(PMT::ePMT_DC_WAIT_00, 0.0f);
        auto first = Motion(PMT::ePMT_B_CHECKSWING, 5.0f);
        first->m_fStartTime = 9.5f;
        first->SetDuration(5.0f);
        Brain().PushStatus(std::move(first));
        Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 3.0f, c.apply));
        Brain().UpdateAction();
        EXPECT_EQ(Brain().CURR_STATUS(), S::eTBA_DEF_WAIT);
        EXPECT_EQ(player.LAST_MOTION(), c.lastMotion) << static_cast<int>(c.apply);
        ASSERT_EQ(Recorded(), std::vector<S>{S::eTBA_PLAYER_MOTION});
        EXPECT_EQ(recorder.FINAL_LIST().front()->m_fStartTime, 9.5f);
        EXPECT_EQ(recorder.FINAL_LIST().front()->m_fTargetTime, 14.5f);
        Brain().ClearAllStatus();
    }
}

TEST_F(ActionBrainTest, BlankAndClearedStatusesNeverReachTheRecorder) {
    Brain().PushStatus(Make(S::eTBA_CLEARED, 5.0f));
    Brain().UpdateAction();
    Brain().PushStatus(Make(S::eTBA_NONE, 5.0f));  // replaces the cleared one
    Brain().UpdateAction();
    Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 5.0f));  // replaces the blank one
    Brain().UpdateAction();
    Brain().PushStatus(Make(S::eTBA_DEF_MOVE_STOP, 5.0f));
    Brain().UpdateAction();
    EXPECT_EQ(Recorded(), std::vector<S>{S::eTBA_DEF_WAIT});
    // Clearing pools everything it holds, the current status too.
    const int before = Pooled();
    Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 5.0f));
    Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 5.0f));
    Brain().ClearAllStatus();
    EXPECT_EQ(Pooled(), before + 1);  // two taken, three returned (the current one too)
    EXPECT_EQ(Brain().CURR_TBA_STATUS(), nullptr);
    EXPECT_TRUE(Brain().STATUS_LIST().empty());
    EXPECT_EQ(Recorded().size(), 1u);
}

TEST_F(ActionBrainTest, WithoutARecorderEndedStatusesGoBackToThePool) {
    static_cast<test::TestMatchPlayer*>(TINFO::TMATCH_MANAGER()->CURR_MATCH()->MATCH_PLAYER())->recorder = nullptr;
    Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 0.0f));
    const int before = Pooled();
    Brain().UpdateAction();  // the wait is pooled, a blank taken
    EXPECT_EQ(Pooled(), before);
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(ActionBrainTest, ALerpMoveAppliedAfterPartOfItsTimeStartsPartWay) {
    player.SetPosition(Vector3(0, 0, 10));
    Brain().PushStatus(Move(S::eTBA_DEF_MOVE, 2.0f, Vector3(0, 0, 10), Vector3(8, 0, 10)));
    Advance(0.5f);
    Brain().UpdateAction();
    EXPECT_EQ(player.GetPosition(), Vector3(2, 0, 10));
    EXPECT_FLOAT_EQ(player.MoveRemain(), 1.5f);
    // On entry the body turned at once to face the end point.
    EXPECT_NEAR(player.GetForward().x, 1.0f, 1e-5f);
    Advance(1.0f);
    Brain().UpdateAction();
    EXPECT_EQ(player.GetPosition(), Vector3(6, 0, 10));
    EXPECT_FLOAT_EQ(player.MoveRemain(), 0.5f);
    // A status without a step of its own sets no remaining move time (it replaces the move without
    // the move's transition).
    Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 1.0f, A::eTSAT_REPLACE));
    Brain().UpdateAction();
    EXPECT_EQ(player.MoveRemain(), 0.0f);
}

TEST_F(ActionBrainTest, EnterStepsPlaceTheBodyAndStartItsMotion) {
    auto stop = Move(S::eTBA_DEF_MOVE_STOP, 1.0f, Vector3(1, 0, 1), Vector3(3, 0, 4));
    Brain().PushStatus(std::move(stop));
    Brain().UpdateAction();
    EXPECT_EQ(player.GetPosition(), Vector3(3, 0, 4));
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_DC_RUNSTOP);

    auto scripted = Make(S::eTBA_DIRECTOR_SET_POSITION, 0.0f, A::eTSAT_NORMAL, TBE_DATA_TYPE::eTDT_SETINFO);
    TBE_SETINFO info;
    info.ePMotion = PMT::ePMT_R_LEAD_WAIT;
    info.v3Pos = Vector3(20, 0, 21);
    scripted->D.Set(info);
    Brain().PushStatus(std::move(scripted));
    Brain().UpdateAction();
    EXPECT_EQ(player.GetPosition(), Vector3(20, 0, 21));
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_R_LEAD_WAIT);

    // The base run faces its base and runs; the walk ready poses unless in the bunt stance.
    Brain().PushStatus(Move(S::eTBA_BASE_RUN, 4.0f, Vector3(20, 0, 21), Vector3(20, 0, 40)));
    Brain().UpdateAction();
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_R_RUN);
    EXPECT_NEAR(player.GetForward().z, 1.0f, 1e-5f);
    Brain().PushStatus(Make(S::eTBA_BATTER_4BTHROW_READY, 1.0f));
    Brain().UpdateAction();
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_B_READY);
    player.PlayAnimation(PMT::ePMT_B_BUNT_START, 0.0f);
    Brain().PushStatus(Make(S::eTBA_BATTER_4BTHROW_READY, 1.0f));
    Brain().UpdateAction();
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_B_BUNT_START);
}

TEST_F(ActionBrainTest, ARoundRunFollowsTheSplineItsEntryBuilds) {
    auto build = Make(S::eTBA_BUILD_MOVE_SPLINE, 0.0f, A::eTSAT_NORMAL, TBE_DATA_TYPE::eTDT_ROUND_MOVE);
    build->D.Set(TBE_ROUND_MOVE(Vector3(0, 0, 0), Vector3(30, 0, 0), 0.0f, 0.0f, false));
    Brain().PushStatus(std::move(build));
    Brain().UpdateAction();
    ASSERT_TRUE(player.B4SPLINE()->Initialized());
    Brain().PushStatus(Make(S::eTBA_BASE_RUN_ROUND, 3.0f));
    Advance(1.5f);
    Brain().UpdateAction();
    // Straight control points: half the time is half the way.
    EXPECT_NEAR(player.GetPosition().x, 15.0f, 1e-3f);
    EXPECT_FLOAT_EQ(player.MoveRemain(), 1.5f);
}

TEST_F(ActionBrainTest, ReceiveNoticeByWhereTheFielderIs) {
    auto notice = [&]() {
        auto n = Make(S::eTBA_NOTIFY_DEF_RECV, 1.2f, A::eTSAT_NORMAL, TBE_DATA_TYPE::eTDT_RECV);
        n->D.Set(TBE_RECV(5, 31.5f, true, PMT::ePMT_DI_BASECATCH_1, 1.1f));
        return n;
    };
    // Standing ready: the receive calculation is queued at once, with the notice's payload.
    player.NCommand(NOTIFY_COMMAND::eNC_DEF_BASE_REACHED);
    Brain().PushNotify(notice());
    ASSERT_EQ(Brain().STATUS_LIST().size(), 1u);
    const TBAStatus& calc = *Brain().STATUS_LIST().front();
    EXPECT_EQ(calc.m_eStatus, S::eTBA_DEF_RECV_CALC);
    EXPECT_EQ(calc.m_ApplyType, A::eTSAT_NORMAL);
    EXPECT_EQ(calc.DURATION(), 0.0f);
    EXPECT_EQ(calc.eDType, TBE_DATA_TYPE::eTDT_RECV);
    EXPECT_EQ(calc.D.Get<TBE_RECV>().fDistance, 31.5f);
    EXPECT_EQ(calc.D.Get<TBE_RECV>().RoleIndex, 5);
    ASSERT_NE(Brain().NOTIFY_STATUS(), nullptr);
    Brain().UpdateAction();
    EXPECT_EQ(Recorded(), std::vector<S>{S::eTBA_DEF_RECV_CALC});

    // Idle with no command left (he stood still at his place through the play): ready as well.
    Brain().ClearAllStatus();
    player.NCommand(NOTIFY_COMMAND::eNC_NONE);
    Brain().PushNotify(notice());
    ASSERT_EQ(Brain().STATUS_LIST().size(), 1u);
    EXPECT_EQ(Brain().STATUS_LIST().front()->m_eStatus, S::eTBA_DEF_RECV_CALC);

    // In a slow move: the calculation replaces it without its transition.
    Brain().ClearAllStatus();
    player.NCommand(NOTIFY_COMMAND::eNC_NONE);
    Brain().PushStatus(Move(S::eTBA_DEF_SLOW_MOVE, 3.0f, Vector3(0, 0, 30), Vector3(0, 0, 40)));
    Brain().UpdateAction();
    Brain().PushNotify(notice());
    ASSERT_EQ(Brain().STATUS_LIST().size(), 1u);
    EXPECT_EQ(Brain().STATUS_LIST().front()->m_ApplyType, A::eTSAT_REPLACE);
    EXPECT_EQ(player.NCommand(), NOTIFY_COMMAND::eNC_NONE);

    // Still running: only the command is set; the notice is kept for the end of his move.
    Brain().ClearAllStatus();
    Brain().PushStatus(Move(S::eTBA_DEF_MOVE, 3.0f, Vector3(0, 0, 30), Vector3(0, 0, 40)));
    Brain().UpdateAction();
    Brain().PushNotify(notice());
    EXPECT_TRUE(Brain().STATUS_LIST().empty());
    EXPECT_EQ(player.NCommand(), NOTIFY_COMMAND::eNC_RECV_BALL);
    EXPECT_EQ(Brain().NOTIFY_STATUS()->m_eStatus, S::eTBA_NOTIFY_DEF_RECV);
}

TEST_F(ActionBrainTest, DroppedNoticesGoBackToThePool) {
    // A role-change notice is not kept.
    const int start = Pooled();
    Brain().PushNotify(Make(S::eTBA_NOTIFY_ROLE_CHANGE, 0.0f));
    EXPECT_EQ(Pooled(), start);
    EXPECT_EQ(Brain().NOTIFY_STATUS(), nullptr);
    // A kept notice (the fielder still on his move) replaced by a new one returns to the pool.
    Brain().PushStatus(Move(S::eTBA_DEF_MOVE, 3.0f, Vector3(0, 0, 30), Vector3(0, 0, 40)));
    Brain().UpdateAction();
    Brain().PushNotify(Make(S::eTBA_NOTIFY_DEF_RECV, 1.0f, A::eTSAT_NORMAL, TBE_DATA_TYPE::eTDT_RECV));
    ASSERT_NE(Brain().NOTIFY_STATUS(), nullptr);
    const TBAStatus* first = Brain().NOTIFY_STATUS();
    const int kept = Pooled();
    Brain().PushNotify(Make(S::eTBA_NOTIFY_DEF_RECV, 1.0f, A::eTSAT_NORMAL, TBE_DATA_TYPE::eTDT_RECV));
    EXPECT_NE(Brain().NOTIFY_STATUS(), first);
    EXPECT_EQ(Pooled(), kept);  // one taken for the new notice, the old one returned
}

TEST_F(ActionBrainTest, StatusesTakenFromThePoolStartWithAZeroedPayload) {
    auto used = std::make_unique<TBAStatus>();
    used->D.Set(TBE_MOTION_MOVE(Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(7, 8, 9), PROCESS_ROLE::ePR_RELAY,
                                PMT::ePMT_DC_RUN, AI_COMMAND::eAC_FLY_CATCH_RUN));
    used->m_eStatus = S::eTBA_DEF_MOTION_MOVE;
    R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
    R27_GLOBAL::TBAE_CACHE()->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBA_STATUS, std::move(used));
    Brain().ForceClearStatus();
    ASSERT_EQ(Brain().STATUS_LIST().size(), 1u);
    const TBAStatus& blank = *Brain().STATUS_LIST().front();
    EXPECT_EQ(blank.m_eStatus, S::eTBA_NONE);
    EXPECT_EQ(blank.m_ApplyType, A::eTSAT_IGNORE_TIME);
    EXPECT_EQ(blank.eDType, TBE_DATA_TYPE::eTDT_NO_BODY);
    EXPECT_TRUE(std::all_of(blank.D.Bytes().begin(), blank.D.Bytes().end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(ActionBrainTest, ForceClearEndsTheCurrentStatusAndLeavesTheBrainIdle) {
    Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 30.0f));
    Brain().UpdateAction();
    Brain().ForceClearStatus();
    Brain().UpdateAction();
    EXPECT_EQ(Brain().CURR_STATUS(), S::eTBA_NONE);
    EXPECT_EQ(Recorded(), std::vector<S>{S::eTBA_DEF_WAIT});
}

TEST_F(ActionBrainTest, GenericMotionStatusPlaysAtOnceAndLastsByItsForm) {
    MotionLength(PMT::ePMT_DC_OUT_THROW, 0.8f);
    Brain().PlayerMotionStatus(PMT::ePMT_DC_OUT_THROW, false);
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_DC_OUT_THROW);
    const TBAStatus& quick = *Brain().STATUS_LIST().back();
    EXPECT_EQ(quick.m_eStatus, S::eTBA_PLAYER_MOTION);
    EXPECT_EQ(quick.m_ApplyType, A::eTSAT_IGNORE_TIME);
    EXPECT_EQ(quick.DURATION(), 0.0f);
    EXPECT_EQ(quick.D.Get<TBE_TARGET>().ePMotion, PMT::ePMT_DC_OUT_THROW);
    Brain().PlayerMotionStatus(PMT::ePMT_DC_OUT_THROW, false, true);
    const TBAStatus& timed = *Brain().STATUS_LIST().back();
    EXPECT_EQ(timed.m_ApplyType, A::eTSAT_REPLACE);
    EXPECT_FLOAT_EQ(timed.DURATION(), 0.8f);
    EXPECT_EQ(timed.m_PlayerKey, player.PLAYER_KEY());
    EXPECT_EQ(timed.m_fStartTime, Clock());
}

TEST_F(ActionBrainTest, FoulBallStopsTheFielderByHisStatus) {
    // Idle in a blank status, the head of the queue decides: the reaction wait ends in the defence
    // end pose without its transition.
    Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 0.0f));
    Brain().UpdateAction();
    ASSERT_EQ(Brain().CURR_STATUS(), S::eTBA_NONE);
    Brain().PushStatus(Make(S::eTBA_DEF_MOVE_WAIT, 1.0f));
    Brain().ExecuteFoulballAction();
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_DI_DEFENSE_END);
    ASSERT_EQ(Brain().STATUS_LIST().size(), 2u);
    EXPECT_EQ(Brain().STATUS_LIST().back()->m_ApplyType, A::eTSAT_REPLACE);

    Brain().ClearAllStatus();
    Brain().PushStatus(Make(S::eTBA_DEF_CATCH_LASTMOTION, 2.0f));
    Brain().UpdateAction();
    Brain().ExecuteFoulballAction();
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_DC_WAIT_00);

    // No current status, or an idle brain with nothing queued: nothing happens.
    Brain().ClearAllStatus();
    Brain().PushStatus(Make(S::eTBA_DEF_MOVE_WAIT, 1.0f));
    Brain().ExecuteFoulballAction();
    EXPECT_EQ(Brain().STATUS_LIST().size(), 1u);
}

TEST_F(ActionBrainTest, BatterStanceRaisesPitchUpdatesWhileABallIsPitched) {
    GameObject* manager = GameObject::Create("PlayManager");
    auto* events = manager->AddComponent<test::PlayEventRecorder>();
    events->Watch(*TINFO::TMATCH_MANAGER()->CURR_MATCH()->TPLAY_INFO());
    R27_GLOBAL::PS_BALLMAMANAGER(std::make_unique<BBBallManager>());
    Brain().PushStatus(Make(S::eTBA_BATTER_READY, 5.0f));
    Brain().UpdateAction();
    EXPECT_TRUE(events->events.empty());
    GameObject* ball = GameObject::Create("PitchedBall");
    R27_GLOBAL::PS_BALLMAMANAGER()->PTHROW_BALL(ball->AddComponent<BBPithcerThrowBall>());
    Brain().UpdateAction();
    Brain().UpdateAction();
    ASSERT_EQ(events->events.size(), 2u);
    EXPECT_EQ(events->events[0].ePlayEvent, static_cast<int32_t>(PLAY_EVENT::ePE_TBA_PTHROW_UPDATE));
    R27_GLOBAL::PS_BALLMAMANAGER()->PTHROW_BALL(nullptr);
    Object::DestroyImmediate(ball);
    Object::DestroyImmediate(manager);
}

TEST_F(ActionBrainTest, CopiesInAndOutSkipTheEnterAndExitSteps) {
    Brain().PushStatus(Move(S::eTBA_DEF_MOVE, 2.0f, Vector3(0, 0, 0), Vector3(0, 0, 9)));
    Brain().UpdateAction();
    TBAStatus saved;
    Brain().Copy2TBAStatus(saved);
    EXPECT_EQ(saved.m_eStatus, S::eTBA_DEF_MOVE);
    EXPECT_EQ(saved.D.MoveEnd(), Vector3(0, 0, 9));
    Brain().ClearAllStatus();
    player.SetPosition(Vector3(5, 0, 5));
    Brain().CopyFromTBAStatus(saved);  // a status from the pool becomes current
    EXPECT_EQ(Brain().CURR_STATUS(), S::eTBA_DEF_MOVE);
    EXPECT_EQ(player.GetPosition(), Vector3(5, 0, 5));
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(ActionBrainTest, TimeToMoveAddsWhatIsLeftOfTheReactionWait) {
    data.AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_MOVESPEED_TIME, 20.0f);  // 2 s for 10 m
    EXPECT_FLOAT_EQ(Brain().CalcTimeToMove(10.0f), 2.0f);
    Brain().PushStatus(Make(S::eTBA_DEF_MOVE_WAIT, 1.0f));
    Brain().UpdateAction();
    Advance(0.6f);
    EXPECT_NEAR(Brain().CalcTimeToMove(10.0f), 2.4f, 1e-5f);
}

TEST_F(ActionBrainTest, ClearPreDataAndDestroyEmptyTheBrain) {
    Brain().SetRunnerLead(RUNNER_LEAD_DIST::eRLD_F_2ST);
    Brain().SetRTPlayStatus(RTPLAY_PLAYER_STATUS::eRPS_WATING);
    Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 1.0f));
    Brain().ClearPreData();
    EXPECT_TRUE(Brain().STATUS_LIST().empty());
    EXPECT_EQ(Brain().RUNNER_LEAD_TYPE(), RUNNER_LEAD_DIST::eRLD_B_NONE);
    EXPECT_EQ(Brain().GetRTPlayStatus(), RTPLAY_PLAYER_STATUS::eRPS_CLEAR);
    EXPECT_EQ(Brain().TBAE_PLAYERT(), &player);
    Brain().PushStatus(Make(S::eTBA_DEF_WAIT, 1.0f));
    Brain().Destroy();
    EXPECT_TRUE(Brain().STATUS_LIST().empty());
    EXPECT_EQ(Brain().TBAE_PLAYERT(), nullptr);
    EXPECT_EQ(Brain().GetPosition(), Vector3::zero());
}

}  // namespace
}  // namespace ballpark

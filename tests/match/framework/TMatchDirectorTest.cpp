// The match director: its play states, parameters and ball models, the engine-mode events it
// answers while a pitch is simulated (the judgement of the pitch, the contact, the turn end) and the
// batted ball's creation in playback; the simulation itself on a fixture situation.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "match/framework/TMatchDirector.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBThrowBall.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAERunnerManager.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TimelineTime.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/TimelineFixture.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark::test {
namespace {

using M = TBE_MSG;
using SR = SIPLAYER_ROLE;
using PE = PLAY_EVENT;
using P = IPARAM_TYPE;

class TMatchDirectorTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        Recorder().MATCH_LINK(&link);
        services.Install();
        matchUmpires = &umpires;
        matchMode->umpires = &umpires;
        director.Initialize(&Play());
        batter = &LineupRunner(RUNNER_TYPE::eRT_BATTER, 0, RUNNER_STATE::eRRE_BATTER);
        // A zone 0.5 m wide and 0.6 m high whose bottom edge is 0.5 m above the ground.
        SetZone(0.5f, 0.6f, 0.5f);
    }
    void TearDown() override {
        director.Destory();
        services.Uninstall();
        FieldPlayFixture::TearDown();
    }

    // A batting-order entity of the batting side (with his card) in a runner slot.
    TBAEPlayer& LineupRunner(RUNNER_TYPE slot, int order, RUNNER_STATE state) {
        TBAEPlayer& p = *Attack().GetBatterLineup(order);
        p.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        Runners().AddRunner(slot, &p, true);
        logs.Watch(p);
        p.RUN_STATE(state);
        return p;
    }
    static TBE_Recorder& Recorder() { return *TINFO::TBE_RECORDER(); }
    static TBParameter& Param() { return *R27_GLOBAL::TB_PARAM(); }
    static void SetZone(float width, float height, float bottom) {
        auto* rules = R27_GLOBAL::TBL_MANAGER()->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL);
        rules->m_RuleDefineValue[static_cast<size_t>(SI_RULE_DEFINE::eSRD_SZONE_WIDTH)] = width;
        rules->m_RuleDefineValue[static_cast<size_t>(SI_RULE_DEFINE::eSRD_SZONE_HEIGHT)] = height;
        rules->m_RuleDefineValue[static_cast<size_t>(SI_RULE_DEFINE::eSRD_SZONE_YHEIGHT)] = bottom;
    }

    const TBEMessageList& PassAt(int32_t t, const std::function<void()>& act) { return RunPassAt(link, t, act); }
    static const TBEMessage* Find(const TBEMessageList& list, M kind) {
        for (const auto& m : list)
            if (m->eTMsg == kind) return m.get();
        return nullptr;
    }
    void Event(PE event, TBEObject* object = nullptr) { director.OnPlayEvent(static_cast<int32_t>(event), object); }
    void Result(SI_RESULT result) { director.SendParameter(P::eIPT_SIRESULT, static_cast<int32_t>(result)); }

    FakeTimelineMatch link;
    RecordingMatchServices services;
    RecordingUmpireCrew umpires{services};
    TMatchDirector director;
    TBAEPlayer* batter = nullptr;
};

TEST_F(TMatchDirectorTest, ItWorksOnTheModesPlayStateAndNeverDestroysIt) {
    EXPECT_EQ(director.TPLAY_INFO(), &Play());
    EXPECT_EQ(director.ORIG_PLAY_INFO(), &Play());
    ASSERT_NE(director.CALC_PLAY_INFO(), nullptr);
    EXPECT_NE(director.CALC_PLAY_INFO(), &Play());
    EXPECT_TRUE(director.CALC_PLAY_INFO()->USE_TBE());
    EXPECT_EQ(director.HIT_BALL()->BSTATUS(), BBALL_STATUS::eBBS_SIMUL_UNUSE);

    director.Destory();
    EXPECT_EQ(director.TPLAY_INFO(), nullptr);
    EXPECT_EQ(director.CALC_PLAY_INFO(), nullptr);
    EXPECT_EQ(director.HIT_BALL(), nullptr);
    // The mode's play state is the mode's: it keeps its teams and players.
    ASSERT_NE(Play().DEFENSE_TEAM(), nullptr);
    EXPECT_EQ(Play().DEFENSE_TEAM()->GetDefenceLineup(SR::eSR_CATCHER), &F(SR::eSR_CATCHER));
    EXPECT_EQ(Runners().GetRunner(RUNNER_TYPE::eRT_BATTER), batter);
}

TEST_F(TMatchDirectorTest, ParametersAndTheBallModels) {
    director.SendParameter(P::eIPT_DIRECTOR_LOADTBL_UID, 1003);
    director.SendParameter(P::eIPT_TBE_THROWBALL_TIME, 1234);
    Result(SI_RESULT::eSI_LOOKING);
    director.SendParameter(P::eIPT_GAME_MODE, 5);  // not the director's
    EXPECT_EQ(director.DIRECTOR_UID(), 1003u);
    EXPECT_EQ(director.THROW_BALL()->CREATE_TIME_4SIMUL(), 1234);
    EXPECT_EQ(director.RetriveParameter(P::eIPT_SIRESULT), static_cast<int32_t>(SI_RESULT::eSI_LOOKING));
    EXPECT_EQ(director.RetriveParameter(P::eIPT_GAME_MODE), 0);

    EXPECT_EQ(director.RetriveParameterObject(P::eIPT_TBE_HITBALL), director.HIT_BALL());
    EXPECT_EQ(director.RetriveParameterObject(P::eIPT_TBE_THROWBALL), director.THROW_BALL());
    EXPECT_EQ(director.RetriveParameterObject(P::eIPT_DIRECTOR_PLAYER), nullptr);  // no scene row held
    EXPECT_EQ(director.RetriveParameterObject(P::eIPT_LASTPLAYER), nullptr);

    EXPECT_EQ(director.RetriveParameter(P::eIPT_TBE_THROWBALL_EXIST), 0);
    Event(PE::ePE_TBE_CREATE_THROW_BALL);
    EXPECT_EQ(director.RetriveParameter(P::eIPT_TBE_THROWBALL_EXIST), 1);
    director.HIT_BALL()->BSTATUS(BBALL_STATUS::eBBS_SIMUL_LIVEUSE);
    Event(PE::ePE_TBE_DESTROY_ALL_ABALL);
    EXPECT_EQ(director.RetriveParameter(P::eIPT_TBE_THROWBALL_EXIST), 0);
    EXPECT_EQ(director.HIT_BALL()->BSTATUS(), BBALL_STATUS::eBBS_SIMUL_UNUSE);

    // The hit-camera control and no other.
    director.OnValueChange(934, true);
    EXPECT_FALSE(director.APPLY_CAMERA());
    director.OnValueChange(935, true);
    EXPECT_TRUE(director.APPLY_CAMERA());
}

TEST_F(TMatchDirectorTest, EventsWithoutTheObjectTheyNeedAreRefused) {
    for (PE event : {PE::ePE_TBE_STEALBASE_START, PE::ePE_TBE_HIT, PE::ePE_TBE_BUNT_HIT, PE::ePE_TBE_CALC_TURNEND}) {
        SCOPED_TRACE(Enum<PE>::ToString(event));
        EXPECT_THROW(Event(event), std::invalid_argument);
        EXPECT_THROW(Event(event, TBE_BBPlayer::Of(&F(SR::eSR_CATCHER))), std::invalid_argument);  // a brain
    }
    EXPECT_EQ(Recorder().QUEUE().PENDING_COUNT(), 0);
    // Events the director does not act on are ignored.
    EXPECT_NO_THROW(Event(PE::ePE_TBE_BASE_OUT));
    EXPECT_NO_THROW(director.OnPlayEvent(9999, nullptr));
}

TEST_F(TMatchDirectorTest, TheTurnEndIsShownAtTheTimeLineInTheSlotOfThePlayerWhoEndedIt) {
    const TBEMessageList& list = PassAt(1200, [&] { Event(PE::ePE_TBE_CALC_TURNEND, &F(SR::eSR_SSMAN)); });
    const TBEMessage* end = Find(list, M::eTMSG_TURN_END);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->tLine, 1200);
    EXPECT_EQ(end->RoleIndex, 5);
    EXPECT_EQ(end->eDType, TBE_DATA_TYPE::eTDT_NO_BODY);
}

// ---- the judgement of the pitch

TEST_F(TMatchDirectorTest, ALookingPitchOnTheZonesEdgeIsABall) {
    // The default pitch crosses the zone plane at the origin: on the bottom edge of a zone from 0 m.
    SetZone(0.5f, 0.6f, 0.0f);
    ASSERT_EQ(Param().FIN_POS(), Vector3::zero());
    Result(SI_RESULT::eSI_LOOKING);
    const TBEMessageList& list = PassAt(800, [&] { Event(PE::ePE_TBE_JUDGE_THROWBALL); });
    EXPECT_EQ(director.SIRESULT(), SI_RESULT::eSI_BALL);
    EXPECT_EQ(Play().BALL_COUNT(), 1);
    EXPECT_EQ(Play().STRIKE_COUNT(), 0);
    ASSERT_NE(Find(list, M::eTMSG_NOTIFY_CALL_BALL), nullptr);
    EXPECT_EQ(Find(list, M::eTMSG_NOTIFY_CALL_BALL)->tLine, 800 + TBE_BBPlayer::kCallDelay);

    // Strictly inside: a called strike.
    SetZone(0.5f, 0.6f, -0.3f);
    Result(SI_RESULT::eSI_LOOKING);
    const TBEMessageList& next = PassAt(2000, [&] { Event(PE::ePE_TBE_JUDGE_THROWBALL); });
    EXPECT_EQ(director.SIRESULT(), SI_RESULT::eSI_STRIKE);
    EXPECT_EQ(Play().STRIKE_COUNT(), 1);
    EXPECT_NE(Find(next, M::eTMSG_NOTIFY_CALL_STRIKE), nullptr);
    EXPECT_EQ(batter->RUN_STATE(), RUNNER_STATE::eRRE_BATTER);
}

TEST_F(TMatchDirectorTest, TheThirdStrikePutsTheBatterOutWithTheOutResult) {
    Play().SetBallCount(2, 1);
    Result(SI_RESULT::eSI_HUTSWING);
    const TBEMessageList& list = PassAt(900, [&] { Event(PE::ePE_TBE_JUDGE_THROWBALL); });
    EXPECT_EQ(director.SIRESULT(), SI_RESULT::eSI_HUTSWING_OUT);
    EXPECT_EQ(Play().STRIKE_COUNT(), 3);
    EXPECT_EQ(Play().OUT_COUNT(), 1);
    EXPECT_EQ(batter->RUN_STATE(), RUNNER_STATE::eRRE_OUT_BATTER);
    EXPECT_NE(Find(list, M::eTMSG_NOTIFY_BATTER_OUT), nullptr);
    EXPECT_EQ(Find(list, M::eTMSG_NOTIFY_CALL_STRIKE), nullptr);
}

TEST_F(TMatchDirectorTest, TheFourthBallWalksTheBatterAndForcesTheRunnersBehindHim) {
    SetZone(0.5f, 0.6f, 0.0f);  // the pitch on the zone's edge: a ball
    TBAEPlayer& first = LineupRunner(RUNNER_TYPE::eRT_1ST_BASE, 5, RUNNER_STATE::eRRE_1B);
    TBAEPlayer& third = LineupRunner(RUNNER_TYPE::eRT_3ST_BASE, 6, RUNNER_STATE::eRRE_3B);
    Play().SetBallCount(1, 3);
    Result(SI_RESULT::eSI_LOOKING);
    const TBEMessageList& list = PassAt(800, [&] { Event(PE::ePE_TBE_JUDGE_THROWBALL); });
    EXPECT_EQ(director.SIRESULT(), SI_RESULT::eSI_BASE_ON_BALLS);
    EXPECT_EQ(Play().BALL_COUNT(), 4);
    EXPECT_EQ(Find(list, M::eTMSG_NOTIFY_CALL_BALL), nullptr);  // no ball call on the fourth
    EXPECT_EQ(batter->RUN_STATE(), RUNNER_STATE::eRRE_1B);
    EXPECT_EQ(first.RUN_STATE(), RUNNER_STATE::eRRE_2B);
    EXPECT_EQ(third.RUN_STATE(), RUNNER_STATE::eRRE_3B);  // not forced: second base was empty

    // A walk or a hit batsman from the batter's result forces the same way without a count.
    for (SI_RESULT result : {SI_RESULT::eSI_BASE_ON_BALLS, SI_RESULT::eSI_DEAD_BALL}) {
        batter->RUN_STATE(RUNNER_STATE::eRRE_BATTER);
        first.RUN_STATE(RUNNER_STATE::eRRE_1B);
        Result(result);
        Event(PE::ePE_TBE_JUDGE_THROWBALL);
        EXPECT_EQ(director.SIRESULT(), result);
        EXPECT_EQ(batter->RUN_STATE(), RUNNER_STATE::eRRE_1B);
        EXPECT_EQ(first.RUN_STATE(), RUNNER_STATE::eRRE_2B);
        EXPECT_EQ(Play().BALL_COUNT(), 4);
    }
}

TEST_F(TMatchDirectorTest, TheThirdStrikeForTheThirdOutEndsEveryRunnersPlay) {
    SetZone(0.5f, 0.6f, -0.3f);  // the pitch inside the zone: a called strike
    TBAEPlayer& second = LineupRunner(RUNNER_TYPE::eRT_2ST_BASE, 5, RUNNER_STATE::eRRE_TO_3B);
    Play().SetOutCount(2);
    Play().SetBallCount(2, 2);
    Result(SI_RESULT::eSI_LOOKING);
    PassAt(900, [&] { Event(PE::ePE_TBE_JUDGE_THROWBALL); });
    EXPECT_EQ(director.SIRESULT(), SI_RESULT::eSI_LOOKING_OUT);
    EXPECT_EQ(Play().OUT_COUNT(), 3);
    EXPECT_EQ(batter->RUN_STATE(), RUNNER_STATE::eRRE_OUT_BATTER);
    EXPECT_EQ(second.RUN_STATE(), RUNNER_STATE::eRRE_OUT_T_3B);
    EXPECT_EQ(second.PLAYER_ROLE(), SR::eSR_OUTER);
    EXPECT_NE(Call(second, "RunnerInningEnd"), "");
    // The infield stops; the outfield is left alone.
    for (SR role : {SR::eSR_CATCHER, SR::eSR_PITCHER, SR::eSR_FBMAN, SR::eSR_SSMAN})
        EXPECT_NE(Call(F(role), "DefInfielderStop"), "") << Enum<SR>::ToString(role);
    EXPECT_EQ(Call(F(SR::eSR_CFMAN), "DefInfielderStop"), "");
}

TEST_F(TMatchDirectorTest, OtherResultsAreNotJudged) {
    for (SI_RESULT result : {SI_RESULT::eSI_HIT, SI_RESULT::eSI_FOULBALL, SI_RESULT::eSI_NONE}) {
        Result(result);
        Event(PE::ePE_TBE_JUDGE_THROWBALL);
        EXPECT_EQ(director.SIRESULT(), result);
    }
    EXPECT_EQ(Play().STRIKE_COUNT() + Play().BALL_COUNT() + Play().OUT_COUNT(), 0);
    EXPECT_EQ(Recorder().QUEUE().PENDING_COUNT(), 0);
}

// ---- the contact

// A forced miss: the batter's motion by the count and the swing, then the pitch's end at its start
// plus its flight time.
TEST_F(TMatchDirectorTest, AForcedMissShowsTheBattersMotionAndEndsThePitch) {
    struct Case {
        int strikes;
        PE event;
        PLAYER_MOTION_TYPE motion;
    };
    const Case cases[] = {
        {0, PE::ePE_TBE_HIT, PLAYER_MOTION_TYPE::ePMT_B_SWING_MISS},
        {1, PE::ePE_TBE_HIT, PLAYER_MOTION_TYPE::ePMT_B_SWING_MISS},
        {2, PE::ePE_TBE_HIT, PLAYER_MOTION_TYPE::ePMT_B_SWINGOUT},
        {0, PE::ePE_TBE_BUNT_HIT, PLAYER_MOTION_TYPE::ePMT_B_BUNT_SWINGMISS},
        {2, PE::ePE_TBE_BUNT_HIT, PLAYER_MOTION_TYPE::ePMT_B_BUNT_SWINGMISS},
    };
    Param().THROW_TIME(1500);
    Param().ATK_COMMAND_PARAM().SWING_RESULT(CP_SWING_RESULT_TYPE::eCSRT_FORCE_MISS);
    const int32_t pitchEnd = 1500 + SecondsToTimeLine(Param().SPEED());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.strikes) + " strikes, " + Enum<PE>::ToString(c.event));
        Recorder().Clear();
        Recorder().Initialize();
        Play().SetBallCount(c.strikes, 0);
        Result(SI_RESULT::eSI_NONE);
        TBEMessage contact;
        contact.tLine = 1900;
        const TBEMessageList& list = PassAt(1900, [&] { Event(c.event, &contact); });
        EXPECT_EQ(director.SIRESULT(), SI_RESULT::eSI_HUTSWING);
        const TBEMessage* action = Find(list, M::eTMSG_NOTIFY_BATTER_ACTION);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->tLine, 1900);
        EXPECT_EQ(action->RoleIndex, 9);
        EXPECT_EQ(action->eDType, TBE_DATA_TYPE::eTDT_TARGET);
        EXPECT_EQ(action->D.Get<TBE_TARGET>().iTarget, static_cast<int32_t>(c.motion));
        const TBEMessage* end = Find(list, M::eTMSG_PIT_THROW_END);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->tLine, pitchEnd);
        EXPECT_EQ(end->RoleIndex, 0);
        EXPECT_EQ(Find(list, M::eTMSG_HITBALL_CREATE), nullptr);
    }
}

TEST_F(TMatchDirectorTest, AStealShowsTheSwingOutAndAContactWithoutASwingResultAddsNothing) {
    Param().ATK_COMMAND_PARAM().SWING_RESULT(CP_SWING_RESULT_TYPE::eCSRT_NONE);
    Result(SI_RESULT::eSI_STEALBASE);
    TBEMessage contact;
    contact.tLine = 700;
    const TBEMessageList& list = PassAt(700, [&] { Event(PE::ePE_TBE_HIT, &contact); });
    ASSERT_NE(Find(list, M::eTMSG_NOTIFY_BATTER_ACTION), nullptr);
    EXPECT_EQ(Find(list, M::eTMSG_NOTIFY_BATTER_ACTION)->D.Get<TBE_TARGET>().iTarget,
              static_cast<int32_t>(PLAYER_MOTION_TYPE::ePMT_B_SWINGOUT));
    EXPECT_NE(Find(list, M::eTMSG_PIT_THROW_END), nullptr);

    // A sudden-bunt hit is left to the brains: no message, no batted ball.
    Recorder().Clear();
    Result(SI_RESULT::eSI_SUDDEN_BUNT_HIT);
    const TBEMessageList& none = PassAt(800, [&] { Event(PE::ePE_TBE_BUNT_HIT, &contact); });
    EXPECT_EQ(none.size(), 1u);  // the trigger alone
    EXPECT_EQ(director.HIT_BALL()->BSTATUS(), BBALL_STATUS::eBBS_SIMUL_UNUSE);
}

// ---- the batted ball in playback

TEST_F(TMatchDirectorTest, TheBattedBallsCreationTurnsTheUmpiresAndTheHitCameraByTheCatch) {
    Event(PE::ePE_TBO_HITBALL_CREATE);
    EXPECT_EQ(services.calls, std::vector<std::string>{"ActiveUmpireRun"});  // the hit camera is off

    director.APPLY_CAMERA(true);
    struct Case {
        DTEAM_RESULT result;
        SR catcher;
        AI_COMMAND command;
        std::string camera;
    };
    const std::string delayed = "ActiveGameCamera eCT_SIM_HIT_PLAY eCA_DELAY 0.5 -1";
    const std::string instant = "ActiveGameCamera eCT_SIM_HIT_PLAY eCA_INSTANCE 0 -1";
    const Case cases[] = {
        {DTEAM_RESULT::eDR_NORMAL, SR::eSR_CFMAN, AI_COMMAND::eAC_MID_GROUND_CATCH_STAND, delayed},
        {DTEAM_RESULT::eDR_NORMAL, SR::eSR_NONE, AI_COMMAND::eAC_POSITION_TRACE, delayed},
        {DTEAM_RESULT::eDR_NORMAL, SR::eSR_CFMAN, AI_COMMAND::eAC_FLY_CATCH_RUN, instant},
        {DTEAM_RESULT::eDR_NORMAL, SR::eSR_SSMAN, AI_COMMAND::eAC_GROUND_TRACE, instant},
        {DTEAM_RESULT::eDR_FOUL_BALL, SR::eSR_LFMAN, AI_COMMAND::eAC_GROUND_TRACE, instant},
        {DTEAM_RESULT::eDR_NORMAL, SR::eSR_NONE, AI_COMMAND::eAC_NONE, instant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera + " for " + Enum<AI_COMMAND>::ToString(c.command));
        services.calls.clear();
        Defense().DR_RESULT(c.result);
        Defense().CatchPlayer(c.catcher == SR::eSR_NONE ? nullptr : &F(c.catcher));
        Defense().AICOMMAND(c.command);
        Event(PE::ePE_TBO_HITBALL_CREATE);
        EXPECT_EQ(services.calls, (std::vector<std::string>{"ActiveUmpireRun", c.camera}));
    }
}

// ---- the simulation

TEST_F(TMatchDirectorTest, ASimulationThatFailsLeavesTheRealPlayStateWorkingAndAsItWas) {
    Play().SetBallCount(1, 2);
    Play().SetOutCount(1);
    LineupRunner(RUNNER_TYPE::eRT_2ST_BASE, 5, RUNNER_STATE::eRRE_2B);
    // The fixture's tables hold no pitch mix for the pitcher, so the simulation stops at the pitch.
    EXPECT_THROW(director.Build(), std::out_of_range);
    EXPECT_EQ(director.TPLAY_INFO(), &Play());
    EXPECT_EQ(Recorder().MATCH_LINK(), &link);  // the match's own link again
    EXPECT_EQ(Play().STRIKE_COUNT(), 1);
    EXPECT_EQ(Play().BALL_COUNT(), 2);
    EXPECT_EQ(Play().OUT_COUNT(), 1);
    EXPECT_EQ(Runners().GetRunner(RUNNER_TYPE::eRT_BATTER), batter);

    // It had copied the real play state: the same counts, teams and runners, other entities.
    const TBAEPlayInfo& calc = *director.CALC_PLAY_INFO();
    EXPECT_EQ(calc.STRIKE_COUNT(), 1);
    EXPECT_EQ(calc.OUT_COUNT(), 1);
    EXPECT_EQ(calc.CURR_ATTACK_TEAM_TYPE(), Play().CURR_ATTACK_TEAM_TYPE());
    const TBAEPlayer* copied = calc.DEFENSE_TEAM()->GetDefenceLineup(SR::eSR_PITCHER);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &F(SR::eSR_PITCHER));
    EXPECT_EQ(copied->PLAYER_CARD(), F(SR::eSR_PITCHER).PLAYER_CARD());
    EXPECT_NE(copied->TBE_PLAYER(), nullptr);  // fresh timeline brains for the copy's fielders
    // The copy was handed a context of its own: it answers as the real play state's match, but it
    // has no umpires and its events go to the director.
    EXPECT_EQ(calc.CONTEXT().playInfo, &calc);
    EXPECT_EQ(calc.CONTEXT().MatchState(), Play().CONTEXT().MatchState());
    EXPECT_EQ(calc.CONTEXT().MatchResult(), Play().CONTEXT().MatchResult());
    EXPECT_EQ(calc.CONTEXT().StatusRecorder(), Play().CONTEXT().StatusRecorder());
    EXPECT_EQ(Play().CONTEXT().Umpires(), &umpires);
    EXPECT_EQ(calc.CONTEXT().Umpires(), nullptr);
    EXPECT_NE(calc.CONTEXT().events, nullptr);
    EXPECT_NE(calc.CONTEXT().events, Play().CONTEXT().events);
}

TEST_F(TMatchDirectorTest, TheRunnersOutcomeIsCarriedOverWhereBothPlayStatesHaveThePlayer) {
    TBAEPlayer& second = LineupRunner(RUNNER_TYPE::eRT_2ST_BASE, 5, RUNNER_STATE::eRRE_2B);
    EXPECT_THROW(director.Build(), std::out_of_range);  // the copy is made before the simulation stops
    TBAERunnerManager& calc = *director.CALC_PLAY_INFO()->ATTACK_TEAM()->ATTACK_RUNNER();
    ASSERT_NE(calc.GetRunner(RUNNER_TYPE::eRT_BATTER), nullptr);
    ASSERT_NE(calc.GetRunner(RUNNER_TYPE::eRT_2ST_BASE), nullptr);
    calc.GetRunner(RUNNER_TYPE::eRT_BATTER)->RUN_STATE(RUNNER_STATE::eRRE_1B);
    calc.GetRunner(RUNNER_TYPE::eRT_2ST_BASE)->RUN_STATE(RUNNER_STATE::eRRE_HOME);
    // The simulation's third out came after the run: the real side judges the run on it.
    THIRD_OUT_INFO third;
    third.m_eType = THIRD_OUT_TYPE::eTOT_TIME_PLAY;
    third.m_HomeIn[2] = true;
    calc.THIRD_OUT(third);
    // A runner on first only in the real play state keeps his state.
    TBAEPlayer& first = LineupRunner(RUNNER_TYPE::eRT_1ST_BASE, 4, RUNNER_STATE::eRRE_1B);

    director.AdjustRunnerResult();
    EXPECT_EQ(batter->RUN_STATE(), RUNNER_STATE::eRRE_1B);
    EXPECT_EQ(second.RUN_STATE(), RUNNER_STATE::eRRE_HOME);
    EXPECT_EQ(first.RUN_STATE(), RUNNER_STATE::eRRE_1B);
    const TBAERunnerManager& real = *Play().ATTACK_TEAM()->ATTACK_RUNNER();
    EXPECT_EQ(real.THIRD_OUT().m_eType, THIRD_OUT_TYPE::eTOT_TIME_PLAY);
    EXPECT_EQ(real.THIRD_OUT().m_HomeIn, third.m_HomeIn);
}

}  // namespace
}  // namespace ballpark::test

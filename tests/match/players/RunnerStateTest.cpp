// Runner state and base running: the state tables of reaching, setting off and being put out with
// their registry, umpire and play-event effects, the running actions handed to the brains, run
// times, and the runner's advance decisions against an outfielder's throw.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/BehaviourExt.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/PlayEventRecorder.h"
#include "support/match/RecordingMatchServices.h"

namespace ballpark::test {
namespace {

using RS = RUNNER_STATE;
using BR = BASE_ROLE;
using RT = RUNNER_TYPE;
using RAT = RUNNER_ADVANCE_TYPE;
using SR = SIPLAYER_ROLE;
using PS = PLAYER_STATUS;
using PMT = PLAYER_MOTION_TYPE;
using Strings = std::vector<std::string>;

// One play event as the running mode saw it: the event, how many umpire calls had been made by
// then, and the player it carried (none when it carried no object).
struct Seen {
    int32_t event;
    size_t callsBefore;
    const TBEObject* object;
    bool operator==(const Seen&) const = default;
};

class PlayEventLog : public engine::Cloneable<PlayEventLog, test::PlayEventRecorder> {
public:
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override {
        seen.push_back({ePlayEvent, umpires ? umpires->judges.size() : 0, ObjectOf(tbeObj)});
    }
    const RecordingUmpireCrew* umpires = nullptr;
    std::vector<Seen> seen;
};

class RunnerStateTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        matchUmpires = &umpires;
        NewPlay(true);
        log = GameObject::Create("PlayManager")->AddComponent<PlayEventLog>();
        log->umpires = &umpires;
        TINFO::PMANAGER(log);
        log->Watch(Play());
    }
    void TearDown() override {
        TINFO::PMANAGER(nullptr);
        FieldPlayFixture::TearDown();
        engine::Scene::Reset();
    }
    // A new play in the mode, with fresh umpires and event log.
    void Mode(bool engineMode) {
        NewPlay(engineMode);
        log->Watch(Play());
        umpires.judges.clear();
        log->seen.clear();
    }
    // A runner of the batting side with the brain of the mode.
    TBAEPlayer& Run(RT slot, RS state, const Vector3& at, float pace = kRunnerPace) {
        TBAEPlayer& r = Runner(slot, state, at, pace);
        if (engine)
            r.TBE_PLAYER(std::make_unique<TBE_BBPlayer>());
        else
            r.TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
        logs.Watch(r);
        return r;
    }
    TBAEPlayer& RunAt(RT slot, RS state, BR base) { return Run(slot, state, BasePos(base)); }

    CallLog umpireCalls;
    RecordingUmpireCrew umpires{umpireCalls};
    PlayEventLog* log = nullptr;
};

const Vector3 kMidway(10, 0, 10);

TEST_F(RunnerStateTest, ReachByRunnerState) {
    const struct {
        RS before;
        bool answer;
        RS after;
        int slot;  // the registry slot now holding him, -1 none
    } cases[] = {
        {RS::eRRE_TO_1B, true, RS::eRRE_1B, 1},       {RS::eRRE_BACK_TO_1B, true, RS::eRRE_1B, 1},
        {RS::eRRE_TO_2B, true, RS::eRRE_2B, 2},       {RS::eRRE_BACK_TO_3B, true, RS::eRRE_3B, 3},
        {RS::eRRE_TO_HOME, true, RS::eRRE_HOME, -1},  {RS::eRRE_2B, true, RS::eRRE_2B, -1},
        {RS::eRRE_BATTER, false, RS::eRRE_BATTER, -1}, {RS::eRRE_OUT_T_2B, false, RS::eRRE_OUT_T_2B, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<RS>::ToString(c.before));
        Mode(true);
        // Registered first as the batter: reaching registers him on the base too.
        TBAEPlayer& r = Run(RT::eRT_BATTER, c.before, kMidway);
        EXPECT_EQ(r.ProcessReach(&Play()), c.answer);
        EXPECT_EQ(r.RUN_STATE(), c.after);
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(Runners().GetBaseRunner(static_cast<RT>(s)) == &r, s == c.slot) << "slot " << s;
        // Only the home reach sends the home-in notice.
        EXPECT_EQ(Call(r, "NotifyHomeIn").empty(), c.before != RS::eRRE_TO_HOME);
    }
    EXPECT_THROW(F(SIPLAYER_ROLE::eSR_CATCHER).ProcessReach(nullptr), std::invalid_argument);
}

TEST_F(RunnerStateTest, ReachRefusedByTagBlockOrOwnedBase) {
    TBAEPlayer& r = Run(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, kMidway);
    TBAEPlayer& cover = Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true);
    cover.NCommand(NOTIFY_COMMAND::eNC_TAG_BLOCK);
    EXPECT_FALSE(r.ProcessReach(&Play()));
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_TO_2B);
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_2ST_BASE), nullptr);
    // Not blocking any more, but another runner owns second base.
    cover.NCommand(NOTIFY_COMMAND::eNC_DEF_BASE_REACHED);
    TBAEPlayer& owner = RunAt(RT::eRT_2ST_BASE, RS::eRRE_2B, BR::eBR_2BASE);
    EXPECT_FALSE(r.ProcessReach(&Play()));
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_TO_2B);
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_2ST_BASE), &owner);
    // The playback's forced reach takes the base over.
    EXPECT_TRUE(r.ProcessReachForce4SimPlayer());
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_2B);
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_2ST_BASE), &r);
    EXPECT_FALSE(r.ProcessReachForce4SimPlayer());  // standing: not a running state
}

TEST_F(RunnerStateTest, AdvanceByRunnerState) {
    const struct {
        RS before;
        bool answer;
        RS after;
        int cleared;  // the registry slot emptied, -1 none
    } cases[] = {
        {RS::eRRE_1B, true, RS::eRRE_TO_2B, 1},        {RS::eRRE_TO_2B, true, RS::eRRE_TO_2B, 1},
        {RS::eRRE_2B, true, RS::eRRE_TO_3B, 2},        {RS::eRRE_3B, true, RS::eRRE_TO_HOME, 3},
        {RS::eRRE_TO_HOME, true, RS::eRRE_TO_HOME, 3}, {RS::eRRE_HOME, false, RS::eRRE_HOME, -1},
        {RS::eRRE_TO_1B, true, RS::eRRE_TO_1B, -1},    {RS::eRRE_BACK_TO_2B, true, RS::eRRE_BACK_TO_2B, -1},
        {RS::eRRE_BATTER, false, RS::eRRE_BATTER, -1}, {RS::eRRE_OUT_HOME, false, RS::eRRE_OUT_HOME, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<RS>::ToString(c.before));
        Mode(true);
        TBAEPlayer& r = Run(RT::eRT_BATTER, c.before, kMidway);
        // Someone else in each base slot: the slot is cleared whoever holds it.
        for (int s = 1; s <= 3; ++s) Run(static_cast<RT>(s), RS::eRRE_1B, kMidway);
        EXPECT_EQ(r.ProcessAdvance(), c.answer);
        EXPECT_EQ(r.RUN_STATE(), c.after);
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(Runners().GetBaseRunner(static_cast<RT>(s)) == nullptr, s == c.cleared) << "slot " << s;
    }
}

TEST_F(RunnerStateTest, OutInActionModeCallsTheUmpireOfTheBase) {
    const TBEObject* none = nullptr;
    const struct {
        RS before;
        PLAYER_OUT_TYPE type;
        RS after;
        BR umpire;  // eBR_NONE: no call
        std::vector<std::pair<int32_t, size_t>> events;  // event, umpire calls made before it
    } cases[] = {
        {RS::eRRE_BATTER, PLAYER_OUT_TYPE::ePOT_FLY_BALL, RS::eRRE_OUT_BATTER, BR::eBR_1BASE, {{99, 0}, {84, 1}}},
        {RS::eRRE_TO_1B, PLAYER_OUT_TYPE::ePOT_BASE, RS::eRRE_OUT_T_1B, BR::eBR_1BASE, {{99, 0}}},
        {RS::eRRE_BACK_TO_1B, PLAYER_OUT_TYPE::ePOT_BASE, RS::eRRE_OUT_B_1B, BR::eBR_1BASE, {{99, 0}}},
        {RS::eRRE_BACK_TO_2B, PLAYER_OUT_TYPE::ePOT_BASE, RS::eRRE_OUT_B_2B, BR::eBR_2BASE, {{100, 1}}},
        {RS::eRRE_2B, PLAYER_OUT_TYPE::ePOT_FLY_BALL, RS::eRRE_OUT_T_2B, BR::eBR_2BASE, {{100, 1}}},
        {RS::eRRE_TO_3B, PLAYER_OUT_TYPE::ePOT_BASE, RS::eRRE_OUT_T_3B, BR::eBR_3BASE, {{101, 1}}},
        {RS::eRRE_BACK_TO_3B, PLAYER_OUT_TYPE::ePOT_BASE, RS::eRRE_OUT_B_3B, BR::eBR_3BASE, {{101, 1}}},
        {RS::eRRE_HOME, PLAYER_OUT_TYPE::ePOT_BASE, RS::eRRE_OUT_HOME, BR::eBR_HOME_BASE, {{102, 1}}},
        {RS::eRRE_OUT_T_2B, PLAYER_OUT_TYPE::ePOT_BASE, RS::eRRE_OUT_T_2B, BR::eBR_NONE, {}},  // already out
    };
    for (const auto& c : cases) {
        for (bool unsettled : {true, false}) {
            SCOPED_TRACE(Enum<RS>::ToString(c.before) + (unsettled ? " no result" : " result"));
            Mode(false);
            TBAEPlayer& r = Run(RT::eRT_2ST_BASE, c.before, kMidway);
            r.ProcessOut(c.type, unsettled ? SI_RESULT::eSI_NONE : SI_RESULT::eSI_HIT);
            EXPECT_EQ(r.RUN_STATE(), c.after);
            EXPECT_EQ(r.PLAYER_ROLE(), SR::eSR_OUTER);
            EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_2ST_BASE), nullptr);
            EXPECT_EQ(Play().OUT_COUNT(), c.before == c.after ? 0 : 1);  // no second out of an out runner
            EXPECT_EQ(Names(r), Strings{"ProcessOutMotion"});
            std::vector<std::pair<BR, UMPIRE_JUDGE_TYPE>> calls;
            if (c.umpire != BR::eBR_NONE) calls.emplace_back(c.umpire, UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_OUT);
            EXPECT_EQ(umpires.judges, calls);
            std::vector<Seen> events;
            for (const auto& [event, before] : c.events) events.push_back({event, before, none});
            if (unsettled) events.push_back({73, calls.size(), &r});
            EXPECT_EQ(log->seen, events);
        }
    }
}

// A batter whose fly is caught is out on the catch wherever he has run: out as a batter before
// first base, called at first with the catch's event, never a runner thrown out at second.
TEST_F(RunnerStateTest, ABatterCaughtOnAFlyIsOutAsABatterWhereverHeRan) {
    const TBEObject* none = nullptr;
    for (RS before : {RS::eRRE_TO_1B, RS::eRRE_1B, RS::eRRE_TO_2B}) {
        SCOPED_TRACE(Enum<RS>::ToString(before));
        Mode(false);
        TBAEPlayer& batter = Run(RT::eRT_BATTER, before, kMidway);
        batter.PLAYER_ROLE(SR::eSR_BATTER);
        batter.ProcessOut(PLAYER_OUT_TYPE::ePOT_FLY_BALL, SI_RESULT::eSI_HIT);
        EXPECT_EQ(batter.RUN_STATE(), RS::eRRE_OUT_T_1B);
        EXPECT_EQ(Play().OUT_COUNT(), 1);
        EXPECT_EQ(umpires.judges, (std::vector<std::pair<BR, UMPIRE_JUDGE_TYPE>>{
                                      {BR::eBR_1BASE, UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_OUT}}));
        EXPECT_EQ(log->seen, (std::vector<Seen>{{99, 0, none}, {84, 1, none}}));
    }
    // The playback of a simulated play does not name its outs: a batter put out on a ball taken in
    // the air is out on the catch; on a ball that landed he is out where he ran.
    for (BALL_RESULT ball : {BALL_RESULT::eBR_FLY_RESULT, BALL_RESULT::eBR_FLY_CATCH_RESULT, BALL_RESULT::eBR_GROUND_RESULT}) {
        SCOPED_TRACE(Enum<BALL_RESULT>::ToString(ball));
        Mode(true);
        Defense().BallResult(ball);
        TBAEPlayer& batter = Run(RT::eRT_BATTER, RS::eRRE_TO_2B, kMidway);
        batter.PLAYER_ROLE(SR::eSR_BATTER);
        batter.ProcessOut_TBO();
        EXPECT_EQ(batter.RUN_STATE(), ball == BALL_RESULT::eBR_GROUND_RESULT ? RS::eRRE_OUT_T_2B : RS::eRRE_OUT_T_1B);
        EXPECT_EQ(batter.PLAYER_ROLE(), SR::eSR_OUTER);
    }
}

TEST_F(RunnerStateTest, OutInEngineModeLeavesCallsToTheTimeline) {
    Mode(true);
    TBAEPlayer& r = Run(RT::eRT_BATTER, RS::eRRE_BATTER, kMidway);
    r.ProcessOut(PLAYER_OUT_TYPE::ePOT_BUNT_OUT, SI_RESULT::eSI_NONE);
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_OUT_BATTER);
    EXPECT_EQ(Names(r), Strings{"ProcessOut"});
    EXPECT_EQ(Play().OUT_COUNT(), 1);
    EXPECT_EQ(Play().GetLastPlayer(), &r);  // a bunt out is credited to the batter himself
    // No umpire is called: the timeline brain notes the batter's out, with its event.
    EXPECT_TRUE(umpires.judges.empty());
    EXPECT_EQ(log->seen, (std::vector<Seen>{{static_cast<int32_t>(PLAY_EVENT::ePE_TBE_STRIKE_OUT), 0, &r}}));
    // The playback's reduced form: role, registry and state only.
    TBAEPlayer& s = Run(RT::eRT_3ST_BASE, RS::eRRE_BACK_TO_3B, kMidway);
    s.ProcessOut_TBO();
    EXPECT_EQ(s.RUN_STATE(), RS::eRRE_OUT_B_3B);
    EXPECT_EQ(s.PLAYER_ROLE(), SR::eSR_OUTER);
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_3ST_BASE), nullptr);
    EXPECT_TRUE(Calls(s).empty());
    EXPECT_EQ(Play().OUT_COUNT(), 1);
}

TEST_F(RunnerStateTest, SafeCallByState) {
    const struct {
        RS state;
        BR umpire;
    } cases[] = {{RS::eRRE_1B, BR::eBR_1BASE},
                 {RS::eRRE_3B, BR::eBR_3BASE},
                 {RS::eRRE_HOME, BR::eBR_HOME_BASE},
                 {RS::eRRE_TO_2B, BR::eBR_NONE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<RS>::ToString(c.state));
        Mode(false);
        TBAEPlayer& r = Run(RT::eRT_1ST_BASE, c.state, kMidway);
        r.ProcessSafe();
        std::vector<std::pair<BR, UMPIRE_JUDGE_TYPE>> calls;
        if (c.umpire != BR::eBR_NONE) calls.emplace_back(c.umpire, UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_SAFE);
        EXPECT_EQ(umpires.judges, calls);
        EXPECT_EQ(log->seen, (std::vector<Seen>{{74, calls.size(), &r}}));
    }
    Mode(true);
    TBAEPlayer& r = RunAt(RT::eRT_1ST_BASE, RS::eRRE_1B, BR::eBR_1BASE);
    r.ProcessSafe();
    EXPECT_EQ(Names(r), Strings{"ProcessSafe"});
    EXPECT_TRUE(umpires.judges.empty());
    // The event comes from the timeline brain's safe notice, not from the umpires.
    EXPECT_EQ(log->seen, (std::vector<Seen>{{static_cast<int32_t>(PLAY_EVENT::ePE_TBE_BASE_SAFE), 0, &r}}));
}

TEST_F(RunnerStateTest, GroundRuleDoubleAndHomeRun) {
    Mode(false);
    TBAEPlayer& r = Run(RT::eRT_BATTER, RS::eRRE_TO_1B, kMidway);
    r.NCommand(NOTIFY_COMMAND::eNC_ACTIVE_ADVANCE);
    r.R_ADVANCE(RAT::eRAT_ADVANCE);
    r.Process2BAdvance(RS::eRRE_2B);
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_2B);
    EXPECT_EQ(r.GetPosition(), BasePos(BR::eBR_2BASE));
    EXPECT_EQ(r.NCommand(), NOTIFY_COMMAND::eNC_NONE);
    EXPECT_EQ(r.R_ADVANCE(), RAT::eRAT_NONE);
    EXPECT_NEAR(Vector3::Distance(r.GetForward(), Vector3::back()), 0.0f, 1e-4f);  // facing home plate
    EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_WAIT);
    EXPECT_EQ(Names(r), Strings{"DefenderClearAllMsg"});
    r.Process2BAdvance(RS::eRRE_TO_3B);  // not a base: the origin
    EXPECT_EQ(r.GetPosition(), Vector3::zero());
    r.ProcessHomeRunAdvance();
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_HOME);

    Mode(true);
    TBAEPlayer& e = Run(RT::eRT_BATTER, RS::eRRE_TO_1B, kMidway);
    e.Process2BAdvance(RS::eRRE_2B);
    e.ProcessHomeRunAdvance();
    EXPECT_EQ(Calls(e), (Strings{"ProcessAdvance(eTMSG_NOTIFY_2BASERUN_ADVANCE,eRRE_2B)",
                                 "ProcessAdvance(eTMSG_NOTIFY_HOMERUN_ADVANCE,eRRE_HOME)"}));
    EXPECT_EQ(e.GetPosition(), kMidway);  // the timeline places him
}

TEST_F(RunnerStateTest, HomeRunTrotInActionModeOnly) {
    Mode(false);
    TBAEPlayer& r = Run(RT::eRT_BATTER, RS::eRRE_HOME, kMidway);
    r.RunnerHomeRunAdvance(TBA_STATUS::eTBA_BATTER_HOMERUN_RUN2, BR::eBR_1BASE, BR::eBR_2BASE);
    r.RunnerHomeRunEnd();
    // 30 % of the way from first (19.4, 0, 19.4) to second (0, 0, 38.8); the end hands over third base.
    EXPECT_EQ(Calls(r), (Strings{"BatterHomeRunAdvance(eTBA_BATTER_HOMERUN_RUN2,(13.58,0,25.22),(0,0,38.8))",
                                 "RunnerHomeRunEnd((-19.4,0,19.4),(0,0,0))"}));
    EXPECT_EQ(r.GetPosition(), Vector3::zero());  // on home plate
    Mode(true);
    TBAEPlayer& e = Run(RT::eRT_BATTER, RS::eRRE_HOME, kMidway);
    e.RunnerHomeRunAdvance(TBA_STATUS::eTBA_BATTER_HOMERUN_RUN2, BR::eBR_1BASE, BR::eBR_2BASE);
    e.RunnerHomeRunEnd();
    EXPECT_TRUE(Calls(e).empty());
    EXPECT_EQ(e.GetPosition(), kMidway);
}

TEST_F(RunnerStateTest, RunStartAndTagUp) {
    for (bool engineMode : {false, true}) {
        SCOPED_TRACE(engineMode ? "engine" : "action");
        Mode(engineMode);
        Defense().BallResult(BALL_RESULT::eBR_FLY_CATCH_RESULT);
        TBAEPlayer& r = RunAt(RT::eRT_2ST_BASE, RS::eRRE_2B, BR::eBR_2BASE);
        r.RRCASE(RUNNER_RETURN_CASE::eRRC_FLYBALL);
        r.R_ADVANCE(RAT::eRAT_RETURN);
        r.BaseRunStart();
        EXPECT_EQ(r.R_ADVANCE(), RAT::eRAT_NONE);
        EXPECT_EQ(r.RRCASE(), RUNNER_RETURN_CASE::eRRC_NORMAL);
        EXPECT_EQ(Names(r), engineMode ? Strings{} : Strings{"BaseRunStart"});

        // Tag-up: the runner halfway on the fly runs back; on second or third he retouches; on
        // first he stays.
        const struct {
            PS status;
            RS state;
            RAT advance;
            Strings action, timeline;
        } cases[] = {
            {PS::ePS_RUNNER_FLYBALL_LEAD, RS::eRRE_TO_2B, RAT::eRAT_NONE, {"LeadReturnStart"}, {"FlyLeadTurnStart"}},
            {PS::ePS_NONE, RS::eRRE_2B, RAT::eRAT_RETOUCH, {"RetouchStart"}, {"RetouchStart"}},
            {PS::ePS_NONE, RS::eRRE_3B, RAT::eRAT_RETOUCH, {"RetouchStart"}, {"RetouchStart"}},
            {PS::ePS_NONE, RS::eRRE_1B, RAT::eRAT_NONE, {}, {}},
            {PS::ePS_NONE, RS::eRRE_TO_3B, RAT::eRAT_NONE, {}, {}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(Enum<RS>::ToString(c.state));
            TBAEPlayer& t = Run(RT::eRT_1ST_BASE, c.state, kMidway);
            t.PSTATUS(c.status);
            t.RRCASE(RUNNER_RETURN_CASE::eRRC_FLYBALL);
            t.ActiveReTouch();
            EXPECT_EQ(t.R_ADVANCE(), c.advance);
            EXPECT_EQ(Names(t), engineMode ? c.timeline : c.action);
            EXPECT_EQ(t.RRCASE(), c.advance == RAT::eRAT_RETOUCH ? RUNNER_RETURN_CASE::eRRC_NORMAL
                                                                 : RUNNER_RETURN_CASE::eRRC_FLYBALL);
        }
    }
}

TEST_F(RunnerStateTest, LeadReturnsByStatusAndMode) {
    const struct {
        bool engine;
        PS status;
        Strings lead, pickOff;
    } cases[] = {
        {false, PS::ePS_RUNNER_BASE_WAIT, {"LeadReturnStart()"}, {"PickOffLeadReturnWait(0.8)"}},
        {false, PS::ePS_RUNNER_FLYBALL_LEAD, {"LeadReturnStart()"}, {}},
        {false, PS::ePS_RUNNER_BASE_RUN, {}, {}},
        {true, PS::ePS_RUNNER_BASE_WAIT, {"FlyLeadTurnStart()"}, {}},
        {true, PS::ePS_RUNNER_LEAD_SURFFLE, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.engine ? "engine " : "action ") + Enum<PS>::ToString(c.status));
        Mode(c.engine);
        TBAEPlayer& a = RunAt(RT::eRT_1ST_BASE, RS::eRRE_1B, BR::eBR_1BASE);
        a.PSTATUS(c.status);
        a.LeadReturnStart();
        EXPECT_EQ(Calls(a), c.lead);
        TBAEPlayer& b = RunAt(RT::eRT_2ST_BASE, RS::eRRE_2B, BR::eBR_2BASE);
        b.PSTATUS(c.status);
        b.PickOffLeadReturnWait(0.8f);
        EXPECT_EQ(Calls(b), c.pickOff);
    }
}

TEST_F(RunnerStateTest, FoulSlowRunTowardTheBaseOfTheLeg) {
    Mode(false);
    const struct {
        RS state;
        PMT motion;
        std::string expected;
    } cases[] = {
        {RS::eRRE_BACK_TO_1B, PMT::ePMT_R_RUN, "RunnerSlowRun((19.4,0,19.4))"},
        {RS::eRRE_TO_HOME, PMT::ePMT_R_RUN, "RunnerSlowRun((0,0,0))"},
        {RS::eRRE_TO_3B, PMT::ePMT_R_WAIT, ""},  // not running: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<RS>::ToString(c.state));
        TBAEPlayer& r = Run(RT::eRT_1ST_BASE, c.state, kMidway);
        r.POBJECT()->LAST_MOTION(c.motion);
        r.FoulSlowRun();
        EXPECT_EQ(Calls(r), c.expected.empty() ? Strings{} : Strings{c.expected});
    }
}

TEST_F(RunnerStateTest, AdvanceDecisionGoesToTheActionBrain) {
    Mode(false);
    TBAEPlayer& r = RunAt(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BR::eBR_1BASE);
    r.CalcRunnerAdvance();
    EXPECT_EQ(Calls(r), (Strings{"CheckAdance()", "StopActionAdvance()"}));
    Mode(true);
    TBAEPlayer& e = RunAt(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BR::eBR_1BASE);
    e.CalcRunnerAdvance();
    EXPECT_TRUE(Calls(e).empty());
}

TEST_F(RunnerStateTest, RunTimesAtTheRunnersPace) {
    TBAEPlayer& r = RunAt(RT::eRT_1ST_BASE, RS::eRRE_1B, BR::eBR_1BASE);  // 15 s per 100 m
    EXPECT_FLOAT_EQ(r.CalcRunTime(27.4f), 4.11f);
    EXPECT_FLOAT_EQ(r.CalcRunDistByTime(3.0f), 20.0f);
    EXPECT_FLOAT_EQ(r.CalcRunnerReachDist(BR::eBR_HOME_BASE), Vector3::Distance(BasePos(BR::eBR_1BASE), {}));
    // On his base: the time of one base length past it.
    EXPECT_NEAR(r.CalcRunnerOverRunTime(BR::eBR_1BASE), 15.0f * 0.2726f, 1e-5f);
    TBAEPlayer& s = Run(RT::eRT_2ST_BASE, RS::eRRE_2B, BasePos(BR::eBR_2BASE), 14.0f);
    EXPECT_NEAR(s.CalcRunnerOverRunTime(BR::eBR_2BASE), 3.8164f, 1e-5f);
    // 10 m short of second base: the distance is added.
    s.SetPosition(BasePos(BR::eBR_2BASE) + Vector3(0, 0, -10));
    EXPECT_NEAR(s.CalcRunnerOverRunTime(BR::eBR_2BASE), 1.4f + 3.8164f, 1e-5f);

    // Toward a target 10 m ahead: partway within the time, the target itself once he gets there.
    r.SetPosition(Vector3::zero());
    const Vector3 target(0, 0, 10);
    EXPECT_EQ(r.CalcRunnerPosition2TargetByTime(target, 0.75f), Vector3(0, 0, 5));
    EXPECT_EQ(r.CalcRunnerPosition2TargetByTime(target, 1.5f), target);
    EXPECT_EQ(r.CalcRunnerPosition2TargetByTime(target, 9.0f), target);
    // Without a running time (stats not computed) he stays where he is instead of leaving the field.
    TBAEPlayer& still = Run(RT::eRT_3ST_BASE, RS::eRRE_3B, Vector3::zero(), 0.0f);
    EXPECT_EQ(still.CalcRunDistByTime(3.0f), 0.0f);
    EXPECT_EQ(still.CalcRunnerPosition2TargetByTime(target, 1.0f), Vector3::zero());
}

TEST_F(RunnerStateTest, NextBaseAndLegTimes) {
    const float side = Vector3::Distance(BasePos(BR::eBR_1BASE), BasePos(BR::eBR_2BASE));
    const struct {
        RS state;
        BR next;
        float time;
        BR leg;  // the base of his leg, eBR_NONE: the origin
    } cases[] = {
        {RS::eRRE_TO_1B, BR::eBR_2BASE, side * 0.15f, BR::eBR_1BASE},
        {RS::eRRE_1B, BR::eBR_2BASE, side * 0.15f, BR::eBR_NONE},
        {RS::eRRE_TO_2B, BR::eBR_3BASE, side * 0.15f, BR::eBR_2BASE},
        {RS::eRRE_3B, BR::eBR_HOME_BASE, side * 0.15f, BR::eBR_NONE},
        {RS::eRRE_BACK_TO_3B, BR::eBR_NONE, 10.0f, BR::eBR_3BASE},
        {RS::eRRE_TO_HOME, BR::eBR_NONE, 10.0f, BR::eBR_HOME_BASE},
        {RS::eRRE_BATTER, BR::eBR_NONE, 10.0f, BR::eBR_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<RS>::ToString(c.state));
        TBAEPlayer& r = Run(RT::eRT_1ST_BASE, c.state, kMidway);
        BR next = BR::eBR_MAX;
        EXPECT_NEAR(r.CalcNextBaseReachTime(next), c.time, 1e-4f);
        EXPECT_EQ(next, c.next);
        EXPECT_NEAR(r.CalcRunnerBaseReachTIme(), Vector3::Distance(kMidway, BasePos(c.leg)) * 0.15f, 1e-4f);
    }
}

TEST_F(RunnerStateTest, DistanceRuleByCatchDistanceAndFielder) {
    const struct {
        RS state;
        SR catcher;
        Vector3 at;  // the catch point
        RAT expected;
    } cases[] = {
        // at or toward first: beyond 90 m the corner outfielders let him go, others beyond 95 m
        {RS::eRRE_1B, SR::eSR_LFMAN, {0, 0, 90}, RAT::eRAT_STOP},
        {RS::eRRE_1B, SR::eSR_LFMAN, {0, 0, 90.1f}, RAT::eRAT_ADVANCE},
        {RS::eRRE_TO_1B, SR::eSR_RFMAN, {0, 0, 90.1f}, RAT::eRAT_ADVANCE},
        {RS::eRRE_1B, SR::eSR_CFMAN, {0, 0, 95}, RAT::eRAT_STOP},
        {RS::eRRE_1B, SR::eSR_CFMAN, {0, 0, 95.1f}, RAT::eRAT_ADVANCE},
        // at or toward second
        {RS::eRRE_2B, SR::eSR_LFMAN, {0, 0, 95}, RAT::eRAT_STOP},
        {RS::eRRE_2B, SR::eSR_LFMAN, {0, 0, 95.1f}, RAT::eRAT_ADVANCE},
        {RS::eRRE_TO_2B, SR::eSR_RFMAN, {0, 0, 85.1f}, RAT::eRAT_ADVANCE},
        {RS::eRRE_2B, SR::eSR_CFMAN, {15, 0, 88}, RAT::eRAT_STOP},
        {RS::eRRE_2B, SR::eSR_CFMAN, {15.1f, 0, 88}, RAT::eRAT_ADVANCE},
        {RS::eRRE_2B, SR::eSR_RFMAN, {19, 0, 78}, RAT::eRAT_STOP},
        {RS::eRRE_2B, SR::eSR_RFMAN, {19.1f, 0, 78}, RAT::eRAT_ADVANCE},
        {RS::eRRE_2B, SR::eSR_CFMAN, {19.1f, 0, 78}, RAT::eRAT_STOP},
        {RS::eRRE_2B, SR::eSR_RFMAN, {0, 0, 75}, RAT::eRAT_STOP},
        // at or toward third: the right fielder 80 m out lets him go, the left fielder does not
        {RS::eRRE_3B, SR::eSR_RFMAN, {0, 0, 80}, RAT::eRAT_ADVANCE},
        {RS::eRRE_3B, SR::eSR_LFMAN, {0, 0, 80}, RAT::eRAT_STOP},
        {RS::eRRE_TO_3B, SR::eSR_LFMAN, {0, 0, 85.1f}, RAT::eRAT_ADVANCE},
        {RS::eRRE_3B, SR::eSR_RFMAN, {0, 0, 75}, RAT::eRAT_STOP},
        // no next base
        {RS::eRRE_TO_HOME, SR::eSR_LFMAN, {0, 0, 120}, RAT::eRAT_STOP},
        {RS::eRRE_BACK_TO_2B, SR::eSR_LFMAN, {0, 0, 120}, RAT::eRAT_STOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<RS>::ToString(c.state) + " " + Enum<SR>::ToString(c.catcher) + " z " +
                     std::to_string(c.at.z) + " x " + std::to_string(c.at.x));
        Defense().CatchPosition(c.at);
        TBAEPlayer& r = Run(RT::eRT_1ST_BASE, c.state, kMidway);
        EXPECT_EQ(r.CalcNextRunnerAdvanceByOutFielder(&F(c.catcher), 0.0f), c.expected);
    }
    TBAEPlayer& r = Run(RT::eRT_1ST_BASE, RS::eRRE_1B, kMidway);
    EXPECT_THROW(r.CalcNextRunnerAdvanceByOutFielder(nullptr, 0.0f), std::invalid_argument);
}

TEST_F(RunnerStateTest, DirectThrowUsesTheArmOfTheCheckedPlayersClass) {
    // 70 m from the catch point to second base: the outfield arm carries it, the infield arm does not.
    const Vector3 catchPos(0, 0, 108.8f);
    TBAEPlayer& r = RunAt(RT::eRT_1ST_BASE, RS::eRRE_1B, BR::eBR_1BASE);
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    EXPECT_TRUE(r.CheckDirectThrow2Base(&cf, catchPos, BR::eBR_2BASE));
    float t = 0.0f;
    EXPECT_TRUE(r.CheckDirectThrowTime(&cf, catchPos, BR::eBR_2BASE, t));
    EXPECT_GT(t, 0.0f);
    // The same check made on an infielder takes the thrower's infield arm.
    EXPECT_FALSE(F(SR::eSR_SSMAN).CheckDirectThrow2Base(&cf, catchPos, BR::eBR_2BASE));
    EXPECT_THROW(r.CheckDirectThrow2Base(nullptr, catchPos, BR::eBR_2BASE), std::invalid_argument);
}

TEST_F(RunnerStateTest, RelayedThrowTime) {
    TBAEPlayer& r = RunAt(RT::eRT_1ST_BASE, RS::eRRE_1B, BR::eBR_1BASE);
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    const Vector3 throwPos(0, 0, 110);
    float t = -1.0f;
    EXPECT_FALSE(r.CalcThrowTime2BaseFromOutFielderBeforeCatch(&cf, throwPos, BR::eBR_2BASE, t));  // no relay man
    EXPECT_EQ(t, 0.0f);
    TBAEPlayer& relay = F(SR::eSR_SSMAN);
    relay.SetPosition(Vector3(0, 0, 75));
    Bases().RegistRelayPlayer(&relay);
    float leg1 = 0.0f, leg2 = 0.0f;
    ASSERT_TRUE(DefenseMath::CalcThrowTime(cf, throwPos, relay.GetPosition(), leg1));
    ASSERT_TRUE(DefenseMath::CalcThrowTime(relay, relay.GetPosition(), BasePos(BR::eBR_2BASE), leg2));
    EXPECT_TRUE(r.CalcThrowTime2BaseFromOutFielderBeforeCatch(&cf, throwPos, BR::eBR_2BASE, t));
    EXPECT_FLOAT_EQ(t, leg1 + leg2);
    EXPECT_TRUE(r.CalcThrowTime2BaseFromOutFielderBeforeCatch(&cf, throwPos, BR::eBR_MAX, t));  // first leg alone
    EXPECT_FLOAT_EQ(t, leg1);
    EXPECT_FALSE(r.CalcThrowTime2BaseFromOutFielderBeforeCatch(&cf, throwPos, BR::eBR_NONE, t));
    EXPECT_EQ(t, 0.0f);
    // The relay man 70 m from the base: his infield arm cannot make the second throw.
    relay.SetPosition(Vector3(0, 0, 108.8f));
    EXPECT_FALSE(r.CalcThrowTime2BaseFromOutFielderBeforeCatch(&cf, throwPos, BR::eBR_2BASE, t));
    EXPECT_EQ(t, 0.0f);
}

TEST_F(RunnerStateTest, AdvanceAgainstTheOutfieldersThrow) {
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    Defense().CatchPlayer(&cf);

    // A direct throw: the runner on second goes when the ball needs more than 1.1 times his time.
    Defense().CatchPosition(Vector3(-30, 0, 60));
    TBAEPlayer& r2 = RunAt(RT::eRT_2ST_BASE, RS::eRRE_2B, BR::eBR_2BASE);
    const Vector3 c2(-30, 0, 60);
    ASSERT_TRUE(r2.CheckDirectThrow2Base(&cf, c2, BR::eBR_3BASE));
    float direct = 0.0f;
    ASSERT_TRUE(r2.CheckDirectThrowTime(&cf, c2, BR::eBR_3BASE, direct));
    const float run2 = r2.CalcRunnerOverRunTime(BR::eBR_2BASE);
    const float edge2 = 1.1f * run2 - direct;
    EXPECT_EQ(r2.CalcNextRunnerAdvanceByOutFielder2(&cf, edge2 - 0.01f), RAT::eRAT_STOP);
    EXPECT_EQ(r2.CalcNextRunnerAdvanceByOutFielder2(&cf, edge2 + 0.01f), RAT::eRAT_ADVANCE);
    EXPECT_EQ(r2.CalcBallCatchProcess(edge2 + 0.01f), RAT::eRAT_ADVANCE);

    // Too far for a direct throw to second: the runner on first is judged against the relay at 0.9,
    // and goes when the relay cannot be timed.
    const Vector3 c1(0, 0, 140);
    Defense().CatchPosition(c1);
    TBAEPlayer& r1 = RunAt(RT::eRT_1ST_BASE, RS::eRRE_1B, BR::eBR_1BASE);
    ASSERT_FALSE(r1.CheckDirectThrow2Base(&cf, c1, BR::eBR_2BASE));
    EXPECT_EQ(r1.CalcNextRunnerAdvanceByOutFielder2(&cf, 0.0f), RAT::eRAT_ADVANCE);  // no relay man
    TBAEPlayer& relay = F(SR::eSR_SSMAN);
    relay.SetPosition(Vector3(0, 0, 85));
    Bases().RegistRelayPlayer(&relay);
    float relayed = 0.0f;
    ASSERT_TRUE(r1.CalcThrowTime2BaseFromOutFielderBeforeCatch(&cf, c1, BR::eBR_2BASE, relayed));
    const float edge1 = 0.9f * r1.CalcRunnerOverRunTime(BR::eBR_1BASE) - relayed;
    EXPECT_EQ(r1.CalcNextRunnerAdvanceByOutFielder2(&cf, edge1 - 0.01f), RAT::eRAT_STOP);
    EXPECT_EQ(r1.CalcNextRunnerAdvanceByOutFielder2(&cf, edge1 + 0.01f), RAT::eRAT_ADVANCE);

    // The catch process only weighs outfielders' catches, and never for a runner bound for home.
    TBAEPlayer& home = Run(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, kMidway);
    EXPECT_EQ(home.CalcBallCatchProcess(100.0f), RAT::eRAT_STOP);
    Defense().CatchPlayer(&F(SR::eSR_SSMAN));
    EXPECT_EQ(r1.CalcBallCatchProcess(100.0f), RAT::eRAT_STOP);
    Defense().CatchPlayer(nullptr);
    EXPECT_EQ(r1.CalcBallCatchProcess(100.0f), RAT::eRAT_STOP);
    // A runner with no next base stops.
    TBAEPlayer& back = Run(RT::eRT_BATTER, RS::eRRE_BACK_TO_1B, kMidway);
    EXPECT_EQ(back.CalcNextRunnerAdvanceByOutFielder2(&cf, 100.0f), RAT::eRAT_STOP);
}

}  // namespace
}  // namespace ballpark::test

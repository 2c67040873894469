// The tutorial's decisions as tables of cases: the sub-step completion, where the check turn leads,
// the ready and pitch-type buttons by sub-step, the scripted batted balls, the turn result by the
// batting script's step and the pitch release grade. Then both tutorials on the sample data: the
// stadium they load, the launch of a batted ball by sub-step, the buttons that wait for the state's
// table time, the batter's appearance, the bat's tweens, the calls of a strike and of a runner safe,
// and the developer panel's clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/OptionManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/modes/TMatchPlayQRB9TUTPlay.h"
#include "match/modes/TutorialManager.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/TBParameter.h"
#include "match/players/BattingMath.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/RecordingPitchTrack.h"
#include "support/match/SampleDataMatchRegistry.h"
#include "tables/TimeScaleOutlet.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using TP = E_TUT_PARAM;
using TR = TURN_RESULT;
using T = TMatchPlayQRB9TUTPlay;

// Completion works within a lesson's group: the prepare, changed and continue sub-steps of predict
// batting, move batting and pitching jump to that group's complete value. The pitching-view group
// and eTP_NONE come back unchanged, so calling it for a sub-step with nothing to complete does no
// harm, and calling it twice gives the same value as once.
TEST(TutorialDecisions, ALessonCompletesAndACompletedOneStays) {
    const struct {
        TP in, out;
    } cases[] = {
        {TP::eTP_PREPARE_PREDICT_BATTING, TP::eTP_COMPLETE_PREDICT_BATTING},
        {TP::eTP_CONTINUE_PREDICT_BATTING, TP::eTP_COMPLETE_PREDICT_BATTING},
        {TP::eTP_COMPLETE_PREDICT_BATTING, TP::eTP_COMPLETE_PREDICT_BATTING},
        {TP::eTP_PREPARE_MOVE_BATTING, TP::eTP_COMPLETE_MOVE_BATTING},
        {TP::eTP_CHNAGED_MOVE_BATTING, TP::eTP_COMPLETE_MOVE_BATTING},
        {TP::eTP_CONTINUE_MOVE_BATTING, TP::eTP_COMPLETE_MOVE_BATTING},
        {TP::eTP_COMPLETE_MOVE_BATTING, TP::eTP_COMPLETE_MOVE_BATTING},
        {TP::eTP_PREPARE_PITCHING, TP::eTP_COMPLETE_PITCHING},
        {TP::eTP_CONTINUE_PITCHING, TP::eTP_COMPLETE_PITCHING},
        {TP::eTP_COMPLETE_PITCHING, TP::eTP_COMPLETE_PITCHING},
        {TP::eTP_PREPARE_PITCHING_VIEW, TP::eTP_PREPARE_PITCHING_VIEW},
        {TP::eTP_CONTINUE_PITCHING_VIEW, TP::eTP_CONTINUE_PITCHING_VIEW},
        {TP::eTP_COMPLETE_PITCHING_VIEW, TP::eTP_COMPLETE_PITCHING_VIEW},
        {TP::eTP_NONE, TP::eTP_NONE},
    };
    for (const auto& c : cases) EXPECT_EQ(T::UpdateTUTParam(c.in), c.out) << static_cast<int>(c.in);
}

// The same sub-step can lead to different states in the two tutorials: eTP_PREPARE_PITCHING goes
// to the turn preparation when pitching is true, but yields eTPS_NONE in the batting tutorial. In
// this table the reset flag comes back true exactly for the batting rows that lead somewhere, and
// false for the pitching rows.
TEST(TutorialDecisions, TheCheckTurnLeadsBySubStep) {
    const struct {
        bool pitching;
        TP param;
        S next;
        bool reset;
    } cases[] = {
        {false, TP::eTP_COMPLETE_PREDICT_BATTING, S::eTPS_QRB9_TUT_BATTER_STEP5, true},
        // After the predict-batting lesson the check turn goes on to the turn preparation.
        {false, TP::eTP_PREPARE_MOVE_BATTING, S::eTPS_ACTION_TURN_PREPARE, true},
        {false, TP::eTP_CONTINUE_MOVE_BATTING, S::eTPS_ACTION_TURN_PREPARE, true},
        {false, TP::eTP_COMPLETE_MOVE_BATTING, S::eTPS_ACTION_TURN_PREPARE, true},
        {false, TP::eTP_PREPARE_PITCHING, S::eTPS_NONE, false},
        {false, TP::eTP_NONE, S::eTPS_NONE, false},
        {true, TP::eTP_PREPARE_PITCHING, S::eTPS_ACTION_TURN_PREPARE, false},
        {true, TP::eTP_CONTINUE_PITCHING, S::eTPS_ACTION_TURN_PREPARE, false},
        {true, TP::eTP_COMPLETE_PITCHING, S::eTPS_QRB9_TUT_PITCHER_STEP6, false},
        {true, TP::eTP_PREPARE_PITCHING_VIEW, S::eTPS_NONE, false},
        {true, TP::eTP_CONTINUE_PITCHING_VIEW, S::eTPS_NONE, false},
        {true, TP::eTP_COMPLETE_PITCHING_VIEW, S::eTPS_NONE, false},
    };
    for (const auto& c : cases) {
        // The out parameter starts as the opposite of the expected value, so the check fails if
        // CheckTurnNext leaves it unwritten, including on the paths that return eTPS_NONE.
        bool reset = !c.reset;
        EXPECT_EQ(T::CheckTurnNext(c.pitching, c.param, reset), c.next) << c.pitching << " " << static_cast<int>(c.param);
        EXPECT_EQ(reset, c.reset) << c.pitching << " " << static_cast<int>(c.param);
    }
}

// A sub-step that a button has no business in maps to eTPS_NONE. The complete pitching sub-step
// gives the pitch-type button no next state, while the complete pitching-view sub-step still opens
// step 5, so the two complete values are not interchangeable here.
TEST(TutorialDecisions, TheReadyAndPitchTypeButtonsBySubStep) {
    EXPECT_EQ(T::ReadyNext(TP::eTP_CHNAGED_MOVE_BATTING), S::eTPS_QRB9_TUT_BATTER_STEP8);
    EXPECT_EQ(T::ReadyNext(TP::eTP_CONTINUE_MOVE_BATTING), S::eTPS_ACTION_THROW_START);
    for (TP other : {TP::eTP_NONE, TP::eTP_PREPARE_MOVE_BATTING, TP::eTP_COMPLETE_MOVE_BATTING, TP::eTP_CONTINUE_PITCHING})
        EXPECT_EQ(T::ReadyNext(other), S::eTPS_NONE) << static_cast<int>(other);
    EXPECT_EQ(T::BallTypeNext(TP::eTP_PREPARE_PITCHING), S::eTPS_QRB9_TUT_PITCHER_STEP4);
    EXPECT_EQ(T::BallTypeNext(TP::eTP_CONTINUE_PITCHING), S::eTPS_QRB9_TUT_PITCHER_STEP5);
    EXPECT_EQ(T::BallTypeNext(TP::eTP_COMPLETE_PITCHING_VIEW), S::eTPS_QRB9_TUT_PITCHER_STEP5);
    EXPECT_EQ(T::BallTypeNext(TP::eTP_COMPLETE_PITCHING), S::eTPS_NONE);
}

// The answer chooses between the two scripted launches that the contact test below measures.
// eTP_CONTINUE_MOVE_BATTING belongs with the predict-batting sub-steps although its name puts it
// in the other lesson, and eTP_COMPLETE_MOVE_BATTING does not.
TEST(TutorialDecisions, TheScriptedBattedBallBySubStep) {
    for (TP predict : {TP::eTP_PREPARE_PREDICT_BATTING, TP::eTP_CONTINUE_PREDICT_BATTING,
                       TP::eTP_COMPLETE_PREDICT_BATTING, TP::eTP_CONTINUE_MOVE_BATTING})
        EXPECT_TRUE(T::PredictHit(predict)) << static_cast<int>(predict);
    for (TP other : {TP::eTP_NONE, TP::eTP_PREPARE_MOVE_BATTING, TP::eTP_CHNAGED_MOVE_BATTING,
                     TP::eTP_COMPLETE_MOVE_BATTING, TP::eTP_CONTINUE_PITCHING})
        EXPECT_FALSE(T::PredictHit(other)) << static_cast<int>(other);
}

// The rows also fix the precedence of the conditions. At step -1 with both the game and the inning
// over, the game end wins over the inning change. At step 11, one run with the game over still
// gives the next batter, or the next ball while the batter is at the plate, whereas no run gives
// the game end.
TEST(TutorialDecisions, TheTurnResultByTheBattingStep) {
    const struct {
        int32_t step, runs;
        bool over, inning, atPlate;
        TR result;
    } cases[] = {
        // Steps 11 and 12: a run never ends the game.
        {11, 1, true, false, false, TR::eTR_NEXT_BATTER},
        {12, 1, true, false, true, TR::eTR_NEXT_BALL},
        {11, 0, true, false, false, TR::eTR_GAME_END},
        {11, 0, false, true, false, TR::eTR_CHANGE_INNING},
        // Step 16: a run always ends it; without one neither the game end nor the inning end counts.
        {16, 1, false, false, false, TR::eTR_GAME_END},
        {16, 0, true, true, false, TR::eTR_NEXT_BATTER},
        {16, 0, true, true, true, TR::eTR_NEXT_BALL},
        // Any other step as the AI match.
        {-1, 0, true, true, false, TR::eTR_GAME_END},
        {-1, 1, false, false, false, TR::eTR_GET_POINT},
        {-1, 0, false, true, false, TR::eTR_CHANGE_INNING},
        {15, 0, false, false, true, TR::eTR_NEXT_BALL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T::TurnResultByStep(c.step, c.runs, c.over, c.inning, c.atPlate), c.result)
            << c.step << " " << c.runs << " " << c.over << " " << c.inning << " " << c.atPlate;
}

// The upper bounds belong to the better grade: 0.2 is still perfect and 0.21 already good, 0.7 is
// still nice and 0.71 already bad. A smaller rate is the better release, so changing a <= to a <
// in the grading would move the 0.2 and 0.7 rows.
TEST(TutorialDecisions, TheReleaseGradeAtItsBounds) {
    const struct {
        float rate;
        PITCHER_RELEASE grade;
    } cases[] = {{0.2f, PITCHER_RELEASE::ePR_PERFECT}, {0.21f, PITCHER_RELEASE::ePR_GOOD},
                 {0.7f, PITCHER_RELEASE::ePR_NICE},    {0.71f, PITCHER_RELEASE::ePR_BAD}};
    for (const auto& c : cases) EXPECT_EQ(T::CalcReleaseGrade(c.rate), static_cast<int32_t>(c.grade)) << c.rate;
}

// eRRE_NONE maps to eBR_NONE, which the safe-call test further down relies on: a runner without a
// base state gets no umpire signal.
TEST(TutorialDecisions, TheSafeSignalAndTheJudgedFieldingCommands) {
    EXPECT_EQ(T::SafeSignalBase(RUNNER_STATE::eRRE_1B), BASE_ROLE::eBR_1BASE);
    EXPECT_EQ(T::SafeSignalBase(RUNNER_STATE::eRRE_2B), BASE_ROLE::eBR_2BASE);
    EXPECT_EQ(T::SafeSignalBase(RUNNER_STATE::eRRE_3B), BASE_ROLE::eBR_3BASE);
    EXPECT_EQ(T::SafeSignalBase(RUNNER_STATE::eRRE_HOME), BASE_ROLE::eBR_HOME_BASE);
    EXPECT_EQ(T::SafeSignalBase(RUNNER_STATE::eRRE_NONE), BASE_ROLE::eBR_NONE);
    // The AI match judges an outfielder's ground trace only; the tutorial his running catches too.
    const struct {
        AI_COMMAND command;
        bool ai, tutorial;
    } cases[] = {{AI_COMMAND::eAC_GROUND_TRACE, true, true},
                 {AI_COMMAND::eAC_MID_FLY_CATCH_RUN, false, true},
                 {AI_COMMAND::eAC_MID_GROUND_CATCH_RUN, false, true},
                 {AI_COMMAND::eAC_NONE, false, false}};
    // The second argument selects the rule set, false for the AI match and true for the tutorial.
    // The tutorial's commands are a superset: both rule sets accept the ground trace and both
    // refuse eAC_NONE.
    for (const auto& c : cases) {
        EXPECT_EQ(T::JudgedFieldingCommand(c.command, false), c.ai) << static_cast<int>(c.command);
        EXPECT_EQ(T::JudgedFieldingCommand(c.command, true), c.tutorial) << static_cast<int>(c.command);
    }
}

// The unset sub-step is inert in the decisions above: it completes to itself, leads nowhere from
// the batting check turn or the ready button, and selects no predict-batting launch.
TEST(TutorialManagerRecord, BothFieldsStartUnset) {
    TutorialManager record;
    EXPECT_EQ(record.TUT_PARAM(), TP::eTP_NONE);
    EXPECT_EQ(record.TUT_STEP(), E_TUT_STEP::eTS_NONE);
}

// The tutorial mode whose computer batter's decision a test sets.
class DecidingTutorial : public TMatchPlayQRB9TUTPlay {
public:
    // Writes the inherited decision directly, replacing whatever is there. A test therefore has to
    // call it after entering a state that might make a decision, and before the event that reads
    // it.
    void Decide(AIBATTER_RESULT eResult) { m_eAIBatterResult = eResult; }
};

// Ignores the requested type, so the batting and the pitching tutorial are both built as a
// DecidingTutorial. The cast in the fixture's Build depends on this.
class DecidingTutorialFactory : public TMatchPlayerFactory {
public:
    std::unique_ptr<TMatchPlayer> CreatePlayer(TPMATCHPLAYER_TYPE /*eType*/) override {
        return std::make_unique<DecidingTutorial>();
    }
};

// Keeps the whole sequence of applied scales in call order, so a test can check the order of
// several buttons as well as the absence of any call.
class LastTimeScale : public TimeScaleOutlet {
public:
    void ApplyTimeScale(E_TIME_SCALE eScale) override { applied.push_back(eScale); }
    std::vector<E_TIME_SCALE> applied;
};

// A tutorial of either type on the two sample teams, with the UI manager's part of its first state.
class TutorialPlayTest : public ::testing::Test {
protected:
    // The factory registered in TINFO is shared by the whole process. The previous one is
    // remembered before it is replaced, because the replacement is a member of this fixture and
    // dies with it.
    void SetUp() override {
        SetUpSampleDataMatchRegistry(services);
        if (HasFatalFailure()) return;
        previousFactory = TINFO::MATCHPLAYER_FACTORY();
        TINFO::MATCHPLAYER_FACTORY(&factory);
    }
    // Undoes the registrations whichever of them the test made. A time-scale outlet is a local of
    // the test body and has already been destroyed by now, so its pointer must not stay in TINFO
    // for the next test.
    void TearDown() override {
        TINFO::MATCHPLAYER_FACTORY(previousFactory);
        TINFO::PITCH_TRACK(nullptr);
        TINFO::TIME_SCALE_OUTLET(nullptr);
        TearDownSampleDataMatchRegistry();
    }
    // Kept out of SetUp because the tutorial type varies by test, so a test calls it before
    // touching the host, the match or the mode. After its one Update the batting tutorial already
    // stands in its setting state: states pushed while entering another are entered in the same
    // Update.
    void Build(TPMATCHPLAYER_TYPE eType) {
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        TINFO::PMANAGER(host);
        MATCH_PARAM request = SampleTeamsMatchRequest(eType);
        request.eTBEType = TBE_TYPE::eTBET_ACTION;
        match = TINFO::TMATCH_MANAGER()->AddMatch(request);
        match->PrepareModule(host);
        match->BuildPlayer();
        // The cast succeeds only for a player made by the test's own factory, so the assertion
        // also proves that the match used it.
        mode = dynamic_cast<DecidingTutorial*>(match->MATCH_PLAYER());
        ASSERT_NE(mode, nullptr);
        // The preparation states wait for someone outside the mode to move them on. The hook has
        // to be in place before the Update below, since that is the call that enters the first
        // state. One hook serves both tutorials because it compares the state entered.
        host->onEnterModule = [this](int32_t eState) {
            if (eState == static_cast<int32_t>(S::eTPS_QRB9_TUT_BATTER_PREPARE))
                match->PushState(S::eTPS_QRB9_TUT_BATTER_START, true);
            if (eState == static_cast<int32_t>(S::eTPS_QRB9_TUT_PITCHER_PREPARE))
                match->PushState(S::eTPS_QRB9_TUT_PITCHER_START, true);
        };
        match->Update();
    }
    // An already queued state is entered first, so that the new push does not compete with it. The
    // match may have moved past eState on return or have more queued, as entering a state can push
    // others; a caller that needs an exact state checks it.
    void Enter(S eState) {
        if (match->PendingStateCount() > 0) match->Update();
        match->PushState(eState, true);
        match->Update();
    }
    // Reads the pushed state only while something is pending, so eTPS_NONE reliably means that
    // nothing is queued.
    S Queued() const { return match->PendingStateCount() ? match->PUSHED_MD_STATE() : S::eTPS_NONE; }
    // Of the fixture's helpers only this one calls FixedUpdate, so the number of Step calls times
    // UPDATE_TIME is the time a test has waited. Build and Enter update the match without adding
    // to that count.
    void Step() {
        R27_GLOBAL::FixedUpdate();
        match->Update();
    }
    TBAEPlayInfo& Play() const { return *mode->TPLAY_INFO(); }

    RecordingMatchServices services;
    DecidingTutorialFactory factory;
    TMatchPlayerFactory* previousFactory = nullptr;
    // These three are null until Build has run, and the fixture never deletes them.
    RecordingHost* host = nullptr;
    TMatch* match = nullptr;
    DecidingTutorial* mode = nullptr;
};

TEST_F(TutorialPlayTest, BothTutorialsLoadTheTutorialStadiumWhateverTheMatchInfoSays) {
    for (TPMATCHPLAYER_TYPE type :
         {TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER, TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER}) {
        SCOPED_TRACE(Enum<TPMATCHPLAYER_TYPE>::ToString(type));
        // Emptied before each build so that the exact comparison below sees one tutorial's calls;
        // it would otherwise find the first tutorial's stadium again in the second round.
        services.calls.clear();
        Build(type);
        EXPECT_EQ(services.With("InitializeStadium"), std::vector<std::string>{"InitializeStadium 10000"});
        EXPECT_EQ(mode->TUT_PARAM(), type == TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER
                                         ? TP::eTP_PREPARE_PREDICT_BATTING
                                         : TP::eTP_PREPARE_PITCHING);
        // The first match has to go before the second type is built in the same test, so that the
        // next Build does not add its match beside an old one.
        TINFO::TMATCH_MANAGER()->DestoryCurrMatch();
    }
}

// A pitch down the middle swung at in the batting tutorial flies with the launch of its sub-step,
// and the crowd shouts even with empty stands.
TEST_F(TutorialPlayTest, EveryContactFliesWithTheScriptedLaunchOfItsSubStep) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    // The crowd amount is a static option that outlives this test, so its value is kept here and
    // put back at the end.
    const float crowd = GAME_OPTION_MANAGER::CROWD_AMOUNT();
    GAME_OPTION_MANAGER::CROWD_AMOUNT(0.0f);
    RecordingPitchTrack* track = engine::GameObject::Create("PitchTrack")->AddComponent<RecordingPitchTrack>();
    TINFO::PITCH_TRACK(track);
    ASSERT_EQ(match->MD_STATE(), S::eTPS_QRB9_TUT_BATTER_SETTING);
    // The launch columns are left-right degrees, height degrees and force, compared exactly
    // because they are scripted and not computed from the contact. The first two rows have a
    // sub-step for which PredictHit is true and share 2, 5 and 340; the last two have one for
    // which it is false and share -37, 15 and 380.
    const struct {
        TP param;
        float lr, lh, power;
    } cases[] = {{TP::eTP_CONTINUE_PREDICT_BATTING, 2.0f, 5.0f, 340.0f},
                 {TP::eTP_CONTINUE_MOVE_BATTING, 2.0f, 5.0f, 340.0f},
                 {TP::eTP_COMPLETE_MOVE_BATTING, -37.0f, 15.0f, 380.0f},
                 {TP::eTP_CHNAGED_MOVE_BATTING, -37.0f, 15.0f, 380.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<TP>::ToString(c.param));
        // Enter first lets the match take the hit state that the previous case left queued, then
        // starts a new turn. The count and the sub-step are set after this entry, so nothing the
        // entry does can change the case.
        Enter(S::eTPS_ACTION_TURN_PREPARE);
        Play().SetBallCount(0, 0);
        mode->TUT_PARAM(c.param);
        Enter(S::eTPS_ACTION_THROW_START);
        mode->Decide(AIBATTER_RESULT::eABR_LOOKING);  // no swing of his own
        // The step limit turns a flow that never reaches the throw into a failed assertion below
        // instead of an endless loop. The same holds for the wait for the hit range.
        for (int i = 0; i < 2000 && match->MD_STATE() != S::eTPS_ACTION_THROW; ++i) Step();
        ASSERT_EQ(match->MD_STATE(), S::eTPS_ACTION_THROW);
        const BBPithcerThrowBall* pitch = TBAEPlayInfo::MATCH_BALLS(&Play())->PTHROW_BALL();
        ASSERT_NE(pitch, nullptr);
        for (int i = 0; i < 400 && !BattingMath::CheckBatterHitFromHitRange(pitch).bHit; ++i) Step();
        // The loop above also ends when its steps run out, so the range is checked again to tell
        // the two endings apart.
        ASSERT_TRUE(BattingMath::CheckBatterHitFromHitRange(pitch).bHit);
        // Ball and bat are placed at the same point, leaving no offset between them, so the
        // contact does not depend on where the simulated pitch happened to be.
        track->SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(0.0f, 0.75f, 0.0f));
        track->SetObjectPosition(E_SZONE_OBJECT::BContact, Vector3(0.0f, 0.75f, 0.0f));
        // Decision and swing type are set once the ball is in range and before the event, so the
        // event finds a swing under way. Setting the swing earlier could let the batter act on his
        // own during the steps above.
        mode->Decide(AIBATTER_RESULT::eABR_SWING);
        Play().BSWING_TYPE(BATTER_SWING_TYPE::eBST_SWING);
        mode->OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BATTER_HIT_START), std::any());
        const BBHitBallObject* hit = TBAEPlayInfo::MATCH_BALLS(&Play())->HIT_BALL();
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->BLRDegree(), c.lr);
        EXPECT_EQ(hit->BLHDegree(), c.lh);
        EXPECT_EQ(hit->BOForce(), c.power);
        EXPECT_EQ(Queued(), S::eTPS_ACTION_HIT_TIMEMACHINE_PLAY);
        EXPECT_NE(std::find_if(services.sound.played.begin(), services.sound.played.end(),
                               [](const RecordingSound::PlayRequest& r) { return r.eClip == AUDIO_CLIP::eff_crowd_shout; }),
                  services.sound.played.end());
        // Cleared so that the next case must produce a shout of its own.
        services.sound.played.clear();
    }
    GAME_OPTION_MANAGER::CROWD_AMOUNT(crowd);
}

// Releasing the contact stick starts the predict-batting lesson at sub-step 3 and its next pitch at
// 4; later it does nothing.
TEST_F(TutorialPlayTest, TheContactStickStartsThePredictBattingLessonAndItsPitches) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    ASSERT_EQ(mode->TUT_PARAM(), TP::eTP_PREPARE_PREDICT_BATTING);
    mode->SendParameter(IPARAM_TYPE::eIPT_ACTION_CONTACT_UP, Vector3::zero());
    EXPECT_EQ(Queued(), S::eTPS_QRB9_TUT_BATTER_STEP3);
    // Entering step 3 is what advances the sub-step to the continue value; the stick's release
    // merely queued the state.
    match->Update();
    EXPECT_EQ(mode->TUT_PARAM(), TP::eTP_CONTINUE_PREDICT_BATTING);
    int steps = 0;
    for (; steps < 2000 && Queued() == S::eTPS_NONE; ++steps) Step();
    EXPECT_EQ(Queued(), S::eTPS_ACTION_THROW_START) << "after the state's table time";
    // The throw is only queued at this point, so the length read here is still that of step 3.
    // After the next Update it would be the length of the state that replaced it.
    EXPECT_GT(static_cast<float>(steps) * R27_GLOBAL::UPDATE_TIME(), match->MD_STATE_TIME_LENGTH());
    match->Update();
    mode->SendParameter(IPARAM_TYPE::eIPT_ACTION_CONTACT_UP, Vector3::zero());
    EXPECT_EQ(Queued(), S::eTPS_ACTION_THROW_START);
    // Nothing queues itself in this state, so any queued state found in the loop would have to
    // come from the stick.
    Enter(S::eTPS_QRB9_TUT_BATTER_STEP10);  // a state that waits for its button
    for (TP later : {TP::eTP_COMPLETE_PREDICT_BATTING, TP::eTP_PREPARE_MOVE_BATTING, TP::eTP_CONTINUE_MOVE_BATTING}) {
        mode->TUT_PARAM(later);
        mode->SendParameter(IPARAM_TYPE::eIPT_ACTION_CONTACT_UP, Vector3::zero());
        EXPECT_EQ(Queued(), S::eTPS_NONE) << Enum<TP>::ToString(later);
    }
}

// The step-11 and step-16 buttons and the count widget's full count start the pitch only once the
// state's table time has passed.
TEST_F(TutorialPlayTest, TheStepButtonsWaitForTheStatesTableTime) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    const struct {
        const char* what;
        std::function<void()> press;
    } cases[] = {{"step 11", [&] { mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_TUT_STEP11_BT)); }},
                 {"step 16", [&] { mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_TUT_STEP16_BT)); }},
                 {"full count", [&] { mode->FullCount(); }}};
    // The button is pressed before every step, so early presses must be ignored rather than
    // remembered, and steps counts just the waiting done before the accepted one. As an
    // illustration, with a step of 0.02 s and a table time of 1 s the bounds admit 50 to 52 steps.
    // The margin absorbs rounding and the step on which the time is noticed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(S::eTPS_QRB9_TUT_BATTER_STEP11);
        const float duration = match->MD_STATE_TIME_LENGTH();
        // With no table time the very first press would be accepted and the wait would go
        // untested.
        ASSERT_GT(duration, 0.0f) << "the sample data gives the state a table time";
        int steps = 0;
        for (; steps < 2000; ++steps) {
            c.press();
            if (Queued() != S::eTPS_NONE) break;
            Step();
        }
        // Also catches a button that is never accepted, since the queue is then still empty after
        // the last step.
        EXPECT_EQ(Queued(), S::eTPS_ACTION_THROW_START);
        const float waited = static_cast<float>(steps) * R27_GLOBAL::UPDATE_TIME();
        EXPECT_GT(waited, duration - R27_GLOBAL::UPDATE_TIME());
        EXPECT_LE(waited, duration + 2.0f * R27_GLOBAL::UPDATE_TIME());
        match->Update();
    }
    // The skip-next button ends the wait at once.
    Enter(S::eTPS_QRB9_TUT_BATTER_STEP11);
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TUTORIAL_IG_SKIP_NEXT));
    // A single step separates the skip from the button, far less than the wait measured in the
    // loop, so the press is accepted because of the skip and not because time ran out.
    Step();
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_TUT_STEP11_BT));
    EXPECT_EQ(Queued(), S::eTPS_ACTION_THROW_START);
}

// Two of the checks expect silence and would also pass if the state never ran; the camera call is
// there to rule that out. The calls recorded while building are dropped first for the same reason.
TEST_F(TutorialPlayTest, TheBatterComesUpWithoutTheScoreBoardOrItsCommentary) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    services.calls.clear();
    Enter(S::eTPS_ACTION_BATTER_APP);
    EXPECT_FALSE(services.With("ActiveGameCamera eCT_BAPP").empty()) << "the batter does come up";
    EXPECT_TRUE(services.With("SetScoreBoardPlayer").empty());
    EXPECT_TRUE(services.With("PlayCommentary E_BATTER_APP").empty());
}

TEST_F(TutorialPlayTest, TheBatsTweensRunInStepEightAndStopInStepNine) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    RecordingPitchTrack* track = engine::GameObject::Create("PitchTrack")->AddComponent<RecordingPitchTrack>();
    TINFO::PITCH_TRACK(track);
    // Returns the bat-related calls made since the last use, because it empties the track's record
    // each time. Matching is by prefix, so the arguments stay in the compared text, and other
    // track calls are left out.
    auto bat = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : track->calls)
            if (line.rfind("TweenPosition", 0) == 0 || line.rfind("SetBatOrigin", 0) == 0) lines.push_back(line);
        track->calls.clear();
        return lines;
    };
    Enter(S::eTPS_QRB9_TUT_BATTER_STEP8);
    EXPECT_EQ(bat(), std::vector<std::string>{"TweenPositionActive 1"});
    Enter(S::eTPS_QRB9_TUT_BATTER_STEP9);
    // The order matters: the tween is switched off before the bat returns to its origin, so a
    // running tween cannot carry it away again.
    EXPECT_EQ(bat(), (std::vector<std::string>{"TweenPositionActive 0", "SetBatOriginPosition"}));
}

// A strike is called without the count's commentary; a runner safe on a base is signalled by its
// umpire.
TEST_F(TutorialPlayTest, TheStrikeAndTheSafeCalls) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    ASSERT_NE(mode->UP_MANAGER(), nullptr);
    services.calls.clear();
    mode->OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_STRIKE), std::any());
    // Comparing the whole list also proves that the strike was judged once.
    EXPECT_EQ(services.With("UmpireJudge"), std::vector<std::string>{"UmpireJudge eBR_HOME_BASE eUPJT_M_STRIKE1"});
    EXPECT_TRUE(services.With("ReserveCommentary").empty());

    // The current batter serves as the runner; what the cases vary is his run state, from which
    // the base is derived.
    TBAEPlayer* runner = Play().ATTACK_TEAM()->CURR_BATTER();
    ASSERT_NE(runner, nullptr);
    const struct {
        RUNNER_STATE state;
        std::vector<std::string> judged;
    } cases[] = {{RUNNER_STATE::eRRE_1B, {"UmpireJudge eBR_1BASE eUPJT_S_BASE_SAFE"}},
                 {RUNNER_STATE::eRRE_HOME, {"UmpireJudge eBR_HOME_BASE eUPJT_S_BASE_SAFE"}},
                 {RUNNER_STATE::eRRE_NONE, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<RUNNER_STATE>::ToString(c.state));
        services.calls.clear();
        runner->RUN_STATE(c.state);
        // The payload must hold a TBAEPlayer pointer of exactly this type, because std::any_cast
        // does not convert between types.
        mode->OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BASE_SAFE), std::any(runner));
        EXPECT_EQ(services.With("UmpireJudge"), c.judged);
        EXPECT_EQ(services.With("OnUIPlayEvent").size(), 1u) << "the UI hears of the call either way";
    }
}

// The pitching lesson completes when a pitch's result leaves exactly two strikes, and only then.
TEST_F(TutorialPlayTest, ThePitchingLessonCompletesAtExactlyTwoStrikes) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER);
    // Each row adds one strike to strikesBefore. Starting at 1 makes two and completes the lesson
    // from either the prepare or the continue sub-step; starting at 0 makes one, and starting at 2
    // is a third strike, so neither does. The last row reaches two as well but stays put, since
    // the view sub-steps have no completion in UpdateTUTParam.
    const struct {
        TP param;
        int32_t strikesBefore;
        TP after;
    } cases[] = {{TP::eTP_CONTINUE_PITCHING, 1, TP::eTP_COMPLETE_PITCHING},
                 {TP::eTP_PREPARE_PITCHING, 1, TP::eTP_COMPLETE_PITCHING},
                 {TP::eTP_CONTINUE_PITCHING, 0, TP::eTP_CONTINUE_PITCHING},
                 {TP::eTP_CONTINUE_PITCHING, 2, TP::eTP_CONTINUE_PITCHING},
                 {TP::eTP_PREPARE_PITCHING_VIEW, 1, TP::eTP_PREPARE_PITCHING_VIEW}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<TP>::ToString(c.param) + " at " + std::to_string(c.strikesBefore) + " strikes");
        // The sub-step and the count are set after the turn preparation, so that its entry cannot
        // overwrite them before the result state evaluates the pitch.
        Enter(S::eTPS_ACTION_TURN_PREPARE);
        mode->TUT_PARAM(c.param);
        Play().SetBallCount(c.strikesBefore, 0);
        Play().BSWING_TYPE(BATTER_SWING_TYPE::eBST_SWING);  // swung at: a strike
        Enter(S::eTPS_ACTION_THROW_END_RESULT);
        EXPECT_EQ(mode->TUT_PARAM(), c.after);
    }
}

TEST_F(TutorialPlayTest, TheDeveloperClockButtonsSetTheTimeScaleWithTheCheatMenuOn) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER);
    LastTimeScale scale;
    TINFO::TIME_SCALE_OUTLET(&scale);
    OptionManager* options = R27_GLOBAL::OPTION_MANAGER();
    ASSERT_NE(options, nullptr);
    // Switched off explicitly, so the first half does not rest on the option's starting value:
    // with the menu off, the pause button must not reach the outlet at all.
    options->CHEET_MENU_ON(false);
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_CHEET_TIME_PAUSE));
    EXPECT_TRUE(scale.applied.empty());
    options->CHEET_MENU_ON(true);
    for (BTC_TYPE button : {BTC_TYPE::eBTC_CHEET_TIME_PAUSE, BTC_TYPE::eBTC_CHEET_TIME_SLOW,
                            BTC_TYPE::eBTC_CHEET_TIME_NORMAL, BTC_TYPE::eBTC_CHEET_TIME_FAST})
        mode->OnClick(static_cast<int32_t>(button));
    // One scale per press, in the order pressed: a button that applied its scale twice or not at
    // all would change the sequence.
    EXPECT_EQ(scale.applied, (std::vector<E_TIME_SCALE>{E_TIME_SCALE::eTS_STOP, E_TIME_SCALE::eTS_SLOW,
                                                         E_TIME_SCALE::eTS_NORMAL, E_TIME_SCALE::eTS_FAST}));
    // The option manager is reached through a global, so the menu is turned off again for whatever
    // runs next.
    options->CHEET_MENU_ON(false);
}

}  // namespace
}  // namespace ballpark::test

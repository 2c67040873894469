// The AI match's mode on two sample teams, both played by the computer: the first step from the
// preparation to the first batter, the check-turn and inning-change routes, the user-control wait,
// the pitch judgements of a walk, an intentional walk and a pitch-out, the foul with two strikes, a
// swing at a pitch marked outside the scaled zone, the step on which the computer batter's swing
// meets the pitch, his late swing at a pitch that arrives within the step he timed, the commands
// that act only in their states, the quit button's analytics report, the developer panel, the
// replay's team and the opening scene behind its flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/OptionManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"
#include "match/framework/TMatch.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/TBParameter.h"
#include "match/players/BattingMath.h"
#include "match/players/IActionBrain.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingPitchTrack.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using E = PLAY_EVENT;
using TR = TURN_RESULT;

// The AI match with the opening-scene flag on, which no part of the client sets.
class OpeningSceneAIPlay : public TMatchPlayQRB9AIPlay {
public:
    OpeningSceneAIPlay() { m_bUseMatchDirector = true; }
};

// The AI match whose computer batter's decision for the pitch the test sets.
class DecidingAIPlay : public TMatchPlayQRB9AIPlay {
public:
    void Decide(AIBATTER_RESULT eResult) { m_eAIBatterResult = eResult; }
};

template <class TMode>
class ModeFactory : public TMatchPlayerFactory {
public:
    std::unique_ptr<TMatchPlayer> CreatePlayer(TPMATCHPLAYER_TYPE /*eType*/) override { return std::make_unique<TMode>(); }
};

class AIPlayModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpSampleDataMatchRegistry(services);
        if (HasFatalFailure()) return;
        Build();
    }
    void TearDown() override {
        if (previousFactory) TINFO::MATCHPLAYER_FACTORY(previousFactory);
        TearDownSampleDataMatchRegistry();
    }
    // The match built again with the mode the factory makes.
    void RebuildWith(TMatchPlayerFactory& factory) {
        TearDownSampleDataMatchRegistry();
        SetUpSampleDataMatchRegistry(services);
        previousFactory = TINFO::MATCHPLAYER_FACTORY();
        TINFO::MATCHPLAYER_FACTORY(&factory);
        Build();
        TINFO::MATCHPLAYER_FACTORY(previousFactory);
        previousFactory = nullptr;
    }
    void Build() {
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        TINFO::PMANAGER(host);
        match = TINFO::TMATCH_MANAGER()->AddMatch(SampleTeamsMatchRequest(TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY));
        match->PrepareModule(host);
        match->BuildPlayer();
        mode = dynamic_cast<TMatchPlayQRB9AIPlay*>(match->MATCH_PLAYER());
        ASSERT_NE(mode, nullptr);
        // The UI manager's part: the preparation moves on to the start.
        host->onEnterModule = [this](int32_t eState) {
            if (eState == static_cast<int32_t>(S::eTPS_QRB9_AIPLAY_PREPARE)) match->PushState(S::eTPS_QRB9_AIPLAY_START, true);
        };
        match->Update();
    }
    std::vector<std::string> Entered() const {
        std::vector<std::string> entered;
        for (const std::string& call : host->calls)
            if (call.rfind("OnEnterModule ", 0) == 0) entered.push_back(call.substr(14));
        return entered;
    }
    static std::string Number(S s) { return std::to_string(static_cast<int32_t>(s)); }
    // The states entered in one step that starts with eState (an entry's push is entered at once).
    std::vector<S> Enter(S eState) {
        if (match->PendingStateCount() > 0) match->Update();
        host->calls.clear();
        match->PushState(eState, true);
        match->Update();
        std::vector<S> states;
        for (const std::string& state : Entered()) states.push_back(static_cast<S>(std::stoi(state)));
        return states;
    }
    S Queued() const { return match->PendingStateCount() ? match->PUSHED_MD_STATE() : S::eTPS_NONE; }
    // Steps until the state changes or the steps run out; the state reached.
    S StepUntilLeft(S eState, int steps) {
        for (int i = 0; i < steps && match->MD_STATE() == eState; ++i) match->Update();
        return match->MD_STATE();
    }
    TBAEPlayInfo& Play() const { return *mode->TPLAY_INFO(); }
    // The match built again with the mode whose computer batter takes the decision the test gives,
    // and a pitch track shown.
    DecidingAIPlay* RebuildDeciding() {
        RebuildWith(decidingFactory);
        pitchTrack = engine::GameObject::Create("PitchTrack")->AddComponent<RecordingPitchTrack>();
        TINFO::PITCH_TRACK(pitchTrack);
        return static_cast<DecidingAIPlay*>(mode);
    }
    // A 0-0 pitch thrown to the computer's batter, who means to take it, and stepped into its flight.
    void PitchToTheComputersBatter(DecidingAIPlay* deciding) {
        Enter(S::eTPS_ACTION_TURN_PREPARE);
        Play().SetBallCount(0, 0);
        Enter(S::eTPS_ACTION_THROW_START);
        deciding->Decide(AIBATTER_RESULT::eABR_LOOKING);
        RunUntil({S::eTPS_ACTION_THROW}, 2000);
    }
    // Steps with the match clock running, as the client's global step runs it, until the state is
    // one of the given ones or the steps run out; the states entered on the way.
    std::vector<S> RunUntil(std::initializer_list<S> ends, int steps) {
        std::vector<S> states;
        for (int i = 0; i < steps; ++i) {
            R27_GLOBAL::FixedUpdate();
            match->Update();
            const S state = match->MD_STATE();
            if (states.empty() || states.back() != state) states.push_back(state);
            if (std::find(ends.begin(), ends.end(), state) != ends.end()) break;
        }
        return states;
    }

    RecordingMatchServices services;
    RecordingHost* host = nullptr;
    TMatch* match = nullptr;
    TMatchPlayQRB9AIPlay* mode = nullptr;
    TMatchPlayerFactory* previousFactory = nullptr;
    ModeFactory<DecidingAIPlay> decidingFactory;
    RecordingPitchTrack* pitchTrack = nullptr;
};

TEST_F(AIPlayModeTest, TheFirstStepEntersPreparationStartSettingAndTheFirstBatterInOrder) {
    EXPECT_EQ(Entered(), (std::vector<std::string>{Number(S::eTPS_QRB9_AIPLAY_PREPARE), Number(S::eTPS_QRB9_AIPLAY_START),
                                                   Number(S::eTPS_QRB9_AIPLAY_SETTING), Number(S::eTPS_ACTION_BATTER_APP)}));
    EXPECT_EQ(match->MD_STATE(), S::eTPS_ACTION_BATTER_APP);
    EXPECT_NE(mode->UP_MANAGER(), nullptr);
    EXPECT_EQ(mode->LAST_TURN_RESULT(), TR::eTR_NONE);
}

TEST_F(AIPlayModeTest, TheCheckTurnOfTheNextBallWaitsItsTimeThenPreparesTheTurn) {
    // After the batter's appearance the last result is none, as after a pitch that ends nothing: the
    // check stays for its table time (none here: it ends on the next step) and then prepares the turn.
    EXPECT_EQ(Enter(S::eTPS_ACTION_CHECK_TURN), std::vector<S>{S::eTPS_ACTION_CHECK_TURN});
    EXPECT_EQ(Queued(), S::eTPS_NONE);
    EXPECT_EQ(match->MD_STATE_TIME_LENGTH(), 0.0f);
    match->Update();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_ACTION_CHECK_TURN);
    EXPECT_EQ(Queued(), S::eTPS_ACTION_TURN_PREPARE);
}

TEST_F(AIPlayModeTest, ANewBatterWithThreeOutsGoesToTheInningChangeWithoutWaiting) {
    // The inning appearance's game-start result brings a new batter: with three outs the check
    // goes on to the inning change in the same step.
    Enter(S::eTPS_ACTION_INNING_APP);
    Play().SetOutCount(3);
    EXPECT_EQ(Enter(S::eTPS_ACTION_CHECK_TURN),
              (std::vector<S>{S::eTPS_ACTION_CHECK_TURN, S::eTPS_ACTION_CHANGE_INNING}));
    EXPECT_EQ(mode->LAST_TURN_RESULT(), TR::eTR_CHANGE_INNING);
}

TEST_F(AIPlayModeTest, TheFirstInningChangeLeadsToTheInningAppearanceLaterOnesToTheCheck) {
    EXPECT_EQ(Enter(S::eTPS_ACTION_CHANGE_INNING_END),
              (std::vector<S>{S::eTPS_ACTION_CHANGE_INNING_END, S::eTPS_ACTION_INNING_APP}));
    EXPECT_EQ(Play().CURR_INNING(), 1);
    EXPECT_EQ(StepUntilLeft(S::eTPS_ACTION_INNING_APP, 400), S::eTPS_ACTION_PITCHER_APP);
    // The pitcher's appearance ends in the check, whose game-start result brings the batter at once.
    EXPECT_EQ(StepUntilLeft(S::eTPS_ACTION_PITCHER_APP, 400), S::eTPS_ACTION_BATTER_APP);
    EXPECT_EQ(mode->LAST_TURN_RESULT(), TR::eTR_NONE);
    EXPECT_EQ(Enter(S::eTPS_ACTION_CHANGE_INNING_END),
              (std::vector<S>{S::eTPS_ACTION_CHANGE_INNING_END, S::eTPS_ACTION_CHECK_TURN}));
    EXPECT_EQ(Play().CURR_INNING(), 2);
}

TEST_F(AIPlayModeTest, TheUserControlWaitWaitsAgainWhileARunnerRuns) {
    TBAETeam& attack = *Play().ATTACK_TEAM();
    attack.CreateAndAddRunnerToggle(RUNNER_TYPE::eRT_1ST_BASE, false);
    TBAEPlayer* runner = attack.ATTACK_RUNNER()->GetRunner(RUNNER_TYPE::eRT_1ST_BASE);
    ASSERT_NE(runner, nullptr);
    Enter(S::eTPS_USER_CONTROL_WAIT);
    runner->RUN_STATE(RUNNER_STATE::eRRE_TO_2B);
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_SKIP_STATE));
    for (int i = 0; i < 5; ++i) {
        runner->RUN_STATE(RUNNER_STATE::eRRE_TO_2B);
        match->Update();
        EXPECT_EQ(Queued(), S::eTPS_NONE);
        EXPECT_EQ(match->MD_STATE(), S::eTPS_USER_CONTROL_WAIT);
    }
    runner->RUN_STATE(RUNNER_STATE::eRRE_2B);
    EXPECT_EQ(StepUntilLeft(S::eTPS_USER_CONTROL_WAIT, 400), S::eTPS_ACTION_HIT_END);
}

TEST_F(AIPlayModeTest, FourBallsAndTheIntentionalWalkBothEndInAWalk) {
    // The fourth ball outside the zone: the walk's event and the batter-action state.
    Enter(S::eTPS_ACTION_TURN_PREPARE);
    Play().SetBallCount(0, 3);
    EXPECT_EQ(Enter(S::eTPS_ACTION_THROW_END_RESULT),
              (std::vector<S>{S::eTPS_ACTION_THROW_END_RESULT, S::eTPS_ACTION_BATTER_ACTION}));
    EXPECT_EQ(mode->SIRESULT(), SI_RESULT::eSI_BASE_ON_BALLS);
    // The intentional walk's end: the same result, through its own state.
    Enter(S::eTPS_ACTION_TURN_PREPARE);
    Play().SetBallCount(0, 0);
    EXPECT_EQ(Enter(S::eTPS_ACTION_4BALL_THROW_END),
              (std::vector<S>{S::eTPS_ACTION_4BALL_THROW_END, S::eTPS_ACTION_BATTER_ACTION}));
    EXPECT_EQ(mode->SIRESULT(), SI_RESULT::eSI_BASE_ON_BALLS);
    EXPECT_EQ(mode->LAST_TURN_RESULT(), TR::eTR_NONE);
}

TEST_F(AIPlayModeTest, ATwoStrikeFoulIsAnOutOnABuntAndNothingOnASwing) {
    const struct {
        BATTER_SWING_MODE mode;
        int outs;
        int strikes;
    } cases[] = {{BATTER_SWING_MODE::eBST_BUNT_SWING, 1, 3}, {BATTER_SWING_MODE::eBST_NORMAL_SWING, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<BATTER_SWING_MODE>::ToString(c.mode));
        Enter(S::eTPS_ACTION_TURN_PREPARE);
        Play().SetOutCount(0);
        Play().SetBallCount(2, 0);
        Play().BSWING_MODE(c.mode);
        EXPECT_EQ(Enter(S::eTPS_ACTION_FOULBALL), (std::vector<S>{S::eTPS_ACTION_FOULBALL, S::eTPS_ACTION_HIT_END}));
        EXPECT_EQ(Play().STRIKE_COUNT(), c.strikes);
        EXPECT_EQ(Play().OUT_COUNT(), c.outs);
    }
}

TEST_F(AIPlayModeTest, APitchOutWithNoStealerIsJudgedAsAPitch) {
    const struct {
        int balls;
        S next;
        SI_RESULT result;
    } cases[] = {{0, S::eTPS_ACTION_THROW_END_VISUAL1, SI_RESULT::eSI_NONE},
                 {3, S::eTPS_ACTION_BATTER_ACTION, SI_RESULT::eSI_BASE_ON_BALLS}};
    for (const auto& c : cases) {
        SCOPED_TRACE("balls " + std::to_string(c.balls));
        Enter(S::eTPS_ACTION_TURN_PREPARE);
        Play().SetBallCount(0, c.balls);
        Enter(S::eTPS_ACTION_POUT_THROW_START);
        // The pitcher's release moves the throw on, the ball's arrival ends it, and the judgement
        // (entered and left in one step) leads to a ball or the walk.
        const std::vector<S> states = RunUntil({c.next}, 2000);
        EXPECT_EQ(states, (std::vector<S>{S::eTPS_ACTION_POUT_THROW_START, S::eTPS_ACTION_POUT_THROW,
                                          S::eTPS_ACTION_THROW_END, c.next}));
        EXPECT_EQ(mode->SIRESULT(), c.result);
        EXPECT_EQ(Play().STRIKE_COUNT(), 0);
    }
}

TEST_F(AIPlayModeTest, CommandsOutsideTheirStatesAndAFourthPickOffChangeNothing) {
    Enter(S::eTPS_ACTION_HIT_PLAY);
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_DTHROW_2B));  // a throw only in the user-control wait
    EXPECT_EQ(Play().DEFENSE_TEAM()->DTHROW_EVENT(), DEFENCE_THROW_EVENT::eDTE_NONE);
    Enter(S::eTPS_ACTION_TURN_PREPARE);
    for (int attempt = 0; attempt < 3; ++attempt) Play().AddPickOffCount();
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_APICKOFF_1B));
    EXPECT_EQ(Queued(), S::eTPS_NONE);
}

// The batter's swing reaches a pitch in his hit range, the contact area on the pitch marker: the
// ball is hit when the marker lies inside the strike zone scaled by the rule, and missed outside it,
// wherever the contact area is.
TEST_F(AIPlayModeTest, ASwingOutsideTheScaledZoneMisses) {
    DecidingAIPlay* deciding = RebuildDeciding();
    const SIRuleDefineTBL* rules = R27_GLOBAL::TBL_MANAGER()->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL);
    ASSERT_NE(rules, nullptr);
    const float scale = rules->GetData(SI_RULE_DEFINE::eSRD_HITAREA_SCALE_BY_SZONE);
    const struct {
        const char* what;
        Vector2 marker;
        bool hit;
    } cases[] = {{"wide of the plate", {0.9f, 0.75f}, false},
                 {"above the zone", {0.0f, 1.9f}, false},
                 {"below the zone", {0.0f, -0.2f}, false},
                 {"down the middle", {0.0f, 0.75f}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(BBMath::CalcInSideStrikeZoneByScale(scale, c.marker), c.hit);
        PitchToTheComputersBatter(deciding);
        ASSERT_EQ(match->MD_STATE(), S::eTPS_ACTION_THROW);
        const BBPithcerThrowBall* pitch = TBAEPlayInfo::MATCH_BALLS(&Play())->PTHROW_BALL();
        ASSERT_NE(pitch, nullptr);
        for (int i = 0; i < 400 && !BattingMath::CheckBatterHitFromHitRange(pitch).bHit; ++i) {
            R27_GLOBAL::FixedUpdate();
            match->Update();
        }
        ASSERT_EQ(match->MD_STATE(), S::eTPS_ACTION_THROW);
        ASSERT_TRUE(BattingMath::CheckBatterHitFromHitRange(pitch).bHit);
        pitchTrack->SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(c.marker.x, c.marker.y, 0.0f));
        pitchTrack->SetObjectPosition(E_SZONE_OBJECT::BContact, Vector3(c.marker.x, c.marker.y, 0.0f));
        deciding->Decide(AIBATTER_RESULT::eABR_SWING);
        Play().BSWING_TYPE(BATTER_SWING_TYPE::eBST_SWING);
        mode->OnPlayEvent(static_cast<int32_t>(E::ePE_TBA_BATTER_HIT_START), std::any());
        EXPECT_EQ(TBAEPlayInfo::MATCH_BALLS(&Play())->HIT_BALL() != nullptr, c.hit);
        EXPECT_EQ(Queued() == S::eTPS_ACTION_HIT_TIMEMACHINE_PLAY, c.hit);
        if (!c.hit) {
            EXPECT_EQ(Play().ATTACK_TEAM()->CURR_BATTER()->LAST_MOTION(), PLAYER_MOTION_TYPE::ePMT_B_SWING_MISS);
        }
    }
    TINFO::PITCH_TRACK(nullptr);
}

// The computer batter's swing meets the pitch where the first step past his swing time has brought
// it, as the user's swing does: the user presses after that step and the swing meets the ball in
// the next, before the ball moves on. Judged against the pitch before the step moved it, his swing
// met it a step later, nearer the catcher, and missed as late far more often than the user's.
TEST_F(AIPlayModeTest, TheComputerBattersSwingMeetsThePitchAtTheFirstStepPastHisSwingTime) {
    DecidingAIPlay* deciding = RebuildDeciding();
    ASSERT_FALSE(Play().IsMyTeamAttack());
    PitchToTheComputersBatter(deciding);  // no swing before the test times one
    ASSERT_EQ(match->MD_STATE(), S::eTPS_ACTION_THROW);
    const BBPithcerThrowBall* pitch = TBAEPlayInfo::MATCH_BALLS(&Play())->PTHROW_BALL();
    TBAEPlayer* batter = Play().ATTACK_TEAM()->CURR_BATTER();
    ASSERT_NE(pitch, nullptr);
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(batter->TBA_PLAYER(), nullptr);
    // A swing time between two steps, a little before the pitch crosses the zone.
    const float swingTime = TBAEPlayInfo::MATCH_PARAM(&Play())->ZTIME() - 0.01f;
    ASSERT_GT(swingTime, pitch->CUR_TIME());
    batter->TBA_PLAYER()->BATTER_HIT_TIMMING(swingTime);
    deciding->Decide(AIBATTER_RESULT::eABR_SWING);
    constexpr float kNoContact = 1000.0f;
    Play().SWING_TIMING_VALUE(kNoContact);
    float firstDepthPast = kNoContact;  // the pitch's depth after the first step past the swing time
    for (int i = 0; i < 400 && Play().SWING_TIMING_VALUE() == kNoContact; ++i) {
        R27_GLOBAL::FixedUpdate();
        match->Update();
        if (Play().SWING_TIMING_VALUE() != kNoContact) break;
        if (firstDepthPast == kNoContact && pitch->CUR_TIME() > swingTime) firstDepthPast = pitch->GetPosition(pitch->CUR_TIME()).z;
    }
    ASSERT_NE(firstDepthPast, kNoContact);
    ASSERT_NE(Play().SWING_TIMING_VALUE(), kNoContact) << "the computer batter never swung";
    EXPECT_FLOAT_EQ(Play().SWING_TIMING_VALUE(), firstDepthPast);
    TINFO::PITCH_TRACK(nullptr);
}

// A computer batter who means to swing and whose swing time falls within the pitch's last step (the
// step that brings it to the catcher, on which its clock stops) swings on that step, late: the
// pitch is a swinging strike, as the user's late press makes it, not a pitch he took.
TEST_F(AIPlayModeTest, ASwingTimedInThePitchsLastStepIsMadeLate) {
    DecidingAIPlay* deciding = RebuildDeciding();
    ASSERT_FALSE(Play().IsMyTeamAttack());
    PitchToTheComputersBatter(deciding);
    ASSERT_EQ(match->MD_STATE(), S::eTPS_ACTION_THROW);
    TBAEPlayer* batter = Play().ATTACK_TEAM()->CURR_BATTER();
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(batter->TBA_PLAYER(), nullptr);
    // The end of the flight: the pitch's clock never reads it while the pitch flies.
    batter->TBA_PLAYER()->BATTER_HIT_TIMMING(TBAEPlayInfo::MATCH_PARAM(&Play())->SPEED());
    deciding->Decide(AIBATTER_RESULT::eABR_SWING);
    RunUntil({S::eTPS_ACTION_THROW_END}, 400);
    ASSERT_EQ(match->MD_STATE(), S::eTPS_ACTION_THROW_END);
    EXPECT_EQ(Play().BSWING_TYPE(), BATTER_SWING_TYPE::eBST_SWING) << "the batter took the pitch";
    // The swing comes too late to meet the ball: a strike, whether the pitch crossed the zone or not.
    RunUntil({S::eTPS_ACTION_TURN_PREPARE}, 400);
    EXPECT_EQ(TBAEPlayInfo::MATCH_BALLS(&Play())->HIT_BALL(), nullptr);
    EXPECT_EQ(Play().STRIKE_COUNT(), 1);
    EXPECT_EQ(Play().BALL_COUNT(), 0);
    TINFO::PITCH_TRACK(nullptr);
}

// The game's end and the mode's end both clear the pitch-track display, the pitch marks of both
// teams with it, so a later match starts with none.
TEST_F(AIPlayModeTest, TheGameEndAndTheModesEndClearBothTeamsPitchMarks) {
    RecordingPitchTrack* track = engine::GameObject::Create("PitchTrack")->AddComponent<RecordingPitchTrack>();
    TINFO::PITCH_TRACK(track);
    const auto mark = [&] {
        track->AddTrackData(0, 1, Vector3(0.1f, 0.8f, 0.0f));
        track->AddTrackData(1, 2, Vector3(-0.1f, 0.6f, 0.0f));
        ASSERT_FALSE(track->TRACK_LIST(0).empty());
        ASSERT_FALSE(track->TRACK_LIST(1).empty());
    };
    mark();
    Enter(S::eTPS_ACTION_GAME_END);
    EXPECT_TRUE(track->TRACK_LIST(0).empty());
    EXPECT_TRUE(track->TRACK_LIST(1).empty());
    mark();
    mode->Destroy();
    EXPECT_TRUE(track->TRACK_LIST(0).empty());
    EXPECT_TRUE(track->TRACK_LIST(1).empty());
    TINFO::PITCH_TRACK(nullptr);
}

// Quitting the match and confirming its end both end it in the UI; only the quit is reported to the
// analytics, as a match not won.
TEST_F(AIPlayModeTest, TheQuitButtonEndsTheMatchAndReportsItToTheAnalyticsAsNotWon) {
    const struct {
        BTC_TYPE button;
        std::vector<std::string> reported;
    } cases[] = {{BTC_TYPE::eBTC_ACTION_GAME_QUIT, {"MatchGameEnd 0"}}, {BTC_TYPE::eBTC_COMMON_GAMEEND_CONFIRM, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<BTC_TYPE>::ToString(c.button));
        services.calls.clear();
        mode->OnClick(static_cast<int32_t>(c.button));
        EXPECT_EQ(services.With("PushUIEvent"), std::vector<std::string>{"PushUIEvent eUE_AIPLAY_GAME_COMPLETE 0"});
        EXPECT_EQ(services.With("MatchGameEnd"), c.reported);
    }
}

TEST_F(AIPlayModeTest, TheDeveloperPanelAnswersOnlyWithTheCheatMenuOn) {
    OptionManager* options = R27_GLOBAL::OPTION_MANAGER();
    ASSERT_NE(options, nullptr);
    options->CHEET_MENU_ON(false);
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_CHEET_TWO_OUT));
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAKE_2O2S));
    EXPECT_EQ(Play().OUT_COUNT(), 0);
    EXPECT_EQ(Play().STRIKE_COUNT(), 0);
    options->CHEET_MENU_ON(true);
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAKE_2O2S));
    EXPECT_EQ(Play().OUT_COUNT(), 2);
    EXPECT_EQ(Play().STRIKE_COUNT(), 2);
    options->CHEET_MENU_ON(false);
}

TEST_F(AIPlayModeTest, TheReplayShowsTheAwayTeamOnATieAndTheSameTeamOnASecondEntry) {
    Enter(S::eTPS_QRB9_REPLAY_PLAY);
    EXPECT_EQ(mode->PLAYER_MODE(), E_MATCHPLAYER_MODE::eMM_REPLAY);
    EXPECT_EQ(mode->REPLAY_TEAM_KEY(), 9001u);
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_REPLAY_PLAY));
    match->Update();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_REPLAY_PLAY);
    EXPECT_EQ(mode->REPLAY_TEAM_KEY(), 9001u);
}

TEST_F(AIPlayModeTest, WithTheOpeningSceneFlagTheSettingLeadsThroughTheDirectorsScene) {
    ModeFactory<OpeningSceneAIPlay> factory;
    RebuildWith(factory);
    const std::vector<std::string> entered = Entered();
    ASSERT_GE(entered.size(), 5u);
    EXPECT_EQ(entered[3], Number(S::eTPS_QRB9_DIRECTOR1_PREPARE));
    EXPECT_EQ(entered[4], Number(S::eTPS_QRB9_DIRECTOR_CALC));
    EXPECT_EQ(StepUntilLeft(S::eTPS_QRB9_DIRECTOR_CALC, 80), S::eTPS_QRB9_DIRECTOR1_PLAY);
}

}  // namespace
}  // namespace ballpark::test

// Batting practice on the sample teams: what the board records for each result, the ready state's
// wait, the end of a set and the continue button, the random pitch kind, the hit commentary's
// direction bands and the pitching practice that has no flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/modes/PracticeScoreOutlet.h"
#include "match/modes/STBALL_OPTION.h"
#include "match/modes/TMatchPlayQRB9PracticePlay.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/EPracticeScoreBoard.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using SI = SI_RESULT;
using Practice = TMatchPlayQRB9PracticePlay;

TEST(PracticeScoring, EachResultIsRecordedAsTheBoardShowsIt) {
    const struct {
        SI result;
        float lr, distance;
        bool recorded;
        SI as;
        float at;
    } cases[] = {
        {SI::eSI_HIT, 45.0f, 80.5f, true, SI::eSI_HIT, 80.5f},           // the line itself is fair
        {SI::eSI_HIT, -45.0f, 12.0f, true, SI::eSI_HIT, 12.0f},
        {SI::eSI_HIT, 45.01f, 33.3f, true, SI::eSI_FOULBALL, 33.3f},     // just outside: a foul, with its distance
        {SI::eSI_HIT, -45.01f, 7.0f, true, SI::eSI_FOULBALL, 7.0f},
        {SI::eSI_HUTSWING, 0.0f, 4.0f, true, SI::eSI_HUTSWING, 0.0f},    // a missed swing: 0 m
        {SI::eSI_STRIKE, 10.0f, 0.0f, true, SI::eSI_STRIKE, 0.0f},
        {SI::eSIH_HOMERUN, 60.0f, 131.0f, true, SI::eSIH_HOMERUN, 131.0f},  // a home run stays one outside ±45°
        {SI::eSI_NONE, 0.0f, 0.0f, false, SI::eSI_NONE, 0.0f},           // the first entry of a set
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<SI>::ToString(c.result) + " at " + std::to_string(c.lr));
        SI as = SI::eSI_NONE;
        float at = -1.0f;
        ASSERT_EQ(Practice::RecordedResult(c.result, c.lr, c.distance, as, at), c.recorded);
        if (!c.recorded) continue;
        EXPECT_EQ(as, c.as);
        EXPECT_EQ(at, c.at);
    }
}

TEST(PracticeScoring, TheHitCommentaryHasFiveDirectionBands) {
    const std::pair<float, int32_t> cases[] = {{-40.0f, 1}, {-27.0f, 2}, {-9.01f, 2}, {-9.0f, 3},
                                               {8.99f, 3},  {9.0f, 4},   {27.0f, 5},  {80.0f, 5}};
    for (const auto& [lr, band] : cases) EXPECT_EQ(Practice::PracticeDirectionClass(lr), band) << lr;
}

class FixedOptions : public PracticeOptionOutlet {
public:
    STBALL_OPTION option;
    STBALL_OPTION GetOptionValue() const override { return option; }
};

class PracticePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpSampleDataMatchRegistry(services);
        if (HasFatalFailure()) return;
        TINFO::PRACTICE_OPTION_OUTLET(&options);
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        TINFO::PMANAGER(host);
        match = TINFO::TMATCH_MANAGER()->AddMatch(SampleTeamsMatchRequest(TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_BATTER));
        match->PrepareModule(host);
        match->BuildPlayer();
        mode = dynamic_cast<Practice*>(match->MATCH_PLAYER());
        ASSERT_NE(mode, nullptr);
        // The UI manager's part: the first state moves on to the preparation.
        host->onEnterModule = [this](int32_t eState) {
            if (eState == static_cast<int32_t>(S::eTPS_QRB9_PRACTICE_BATTING_INITIALIZE))
                match->PushState(S::eTPS_QRB9_PRACTICE_BATTING_PREPARE, true);
        };
        match->Update();
    }
    void TearDown() override {
        TINFO::PRACTICE_OPTION_OUTLET(nullptr);
        TearDownSampleDataMatchRegistry();
    }
    void Enter(S eState) {
        if (match->PendingStateCount() > 0) match->Update();
        match->PushState(eState, true);
        match->Update();
    }
    S Queued() const { return match->PendingStateCount() ? match->PUSHED_MD_STATE() : S::eTPS_NONE; }
    // Steps with the match clock running until the queued or current state is `end`; the steps taken.
    int StepsUntil(S end, int steps) {
        for (int i = 1; i <= steps; ++i) {
            R27_GLOBAL::FixedUpdate();
            match->Update();
            if (match->MD_STATE() == end || Queued() == end) return i;
        }
        return -1;
    }
    // The set's results as the stadium's practice board keeps them.
    const std::vector<PracticeData>& Results() const {
        return TINFO::EPRACTICE_SCORE()->GetPracticeScoreBoard()->GetPracticeData();
    }
    TBAEPlayInfo& Play() const { return *mode->TPLAY_INFO(); }

    RecordingMatchServices services;
    FixedOptions options;
    RecordingHost* host = nullptr;
    TMatch* match = nullptr;
    Practice* mode = nullptr;
};

TEST_F(PracticePlayTest, TheFirstStepsSetUpThePracticeAndTheFirstReadyOffersTheButtonAtOnce) {
    ASSERT_NE(TINFO::EPRACTICE_SCORE(), nullptr);
    ASSERT_NE(TINFO::EPRACTICE_SCORE()->GetPracticeScoreBoard(), nullptr);
    EXPECT_EQ(TINFO::EPRACTICE_SCORE()->PREFAB_NAME(), "PreFabs/Canvas_PracticeScore");
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_PRACTICE_BATTING_START);
    EXPECT_NE(Play().ATTACK_TEAM()->CURR_BATTER(), nullptr);
    EXPECT_GT(StepsUntil(S::eTPS_QRB9_PRACTICE_BATTING_READY, 2000), 0);
    // No pitch of the set yet: the ready button in the first frame of the ready state.
    Enter(S::eTPS_QRB9_PRACTICE_BATTING_READY);
    EXPECT_EQ(StepsUntil(S::eTPS_QRB9_PRACTICE_READY_BTN_ACTIVE, 10), 1);
    EXPECT_TRUE(Results().empty());
}

TEST_F(PracticePlayTest, LaterReadyStatesWaitOneSecondAndTheTenthPitchEndsTheSetOnTheNextReady) {
    Enter(S::eTPS_QRB9_PRACTICE_THROW_START);
    EXPECT_EQ(mode->THROW_COUNT(), 1);
    Enter(S::eTPS_QRB9_PRACTICE_THROW_END);
    Enter(S::eTPS_QRB9_PRACTICE_BATTING_READY);
    const int steps = StepsUntil(S::eTPS_QRB9_PRACTICE_READY_BTN_ACTIVE, 400);
    const float waited = static_cast<float>(steps) * R27_GLOBAL::UPDATE_TIME();
    EXPECT_GE(waited, 1.0f - 1e-4f);
    EXPECT_LT(waited, 1.0f + 2.0f * R27_GLOBAL::UPDATE_TIME());
    // Every pitch's result lands on the board at the next ready; the tenth one's ends the set.
    for (int pitch = 2; pitch <= Practice::kThrowMaxCount; ++pitch) {
        Enter(S::eTPS_QRB9_PRACTICE_THROW_START);
        Enter(S::eTPS_QRB9_PRACTICE_THROW_END);  // the catch: a strike
        if (pitch < Practice::kThrowMaxCount) Enter(S::eTPS_QRB9_PRACTICE_BATTING_READY);
    }
    EXPECT_EQ(Results().size(), 9u);
    services.calls.clear();
    Enter(S::eTPS_QRB9_PRACTICE_BATTING_READY);
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_PRACTICE_COMPLATED);
    ASSERT_EQ(Results().size(), 10u);
    EXPECT_EQ(Results().back().ThrowCount(), "10");
    EXPECT_EQ(Results().back().HitResult(), PracticeData::GetResultText(SI::eSI_STRIKE));
    EXPECT_EQ(Results().back().FlyingDist(), "0.0m");
    EXPECT_EQ(mode->THROW_COUNT(), 0);
    EXPECT_EQ(services.With("PushUIEvent eUE_PRPITCHING_ONE_COMPLETED").size(), 1u);
    // Ready and continue do nothing here: continue is the practice screen's, which clears the board
    // and returns the match to the batting-ready state, where a new set begins.
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_STB_READY));
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_PRACTICE_CONTINUE));
    EXPECT_EQ(Queued(), S::eTPS_NONE);
    TINFO::PRACTICE_SCORE_OUTLET()->ClearPracticeData();
    match->PushState(S::eTPS_QRB9_PRACTICE_BATTING_READY, true);
    match->Update();
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_PRACTICE_BATTING_READY);
    EXPECT_EQ(StepsUntil(S::eTPS_QRB9_PRACTICE_READY_BTN_ACTIVE, 10), 1);  // the new set's first ready: at once
    EXPECT_TRUE(Results().empty());
}

TEST_F(PracticePlayTest, TheRandomPitchDrawsAmongThePitchersEightKindsAtTheChosenPace) {
    options.option.Pitch = STBALL_OPTION::kRandom;
    options.option.BallSpeed = 77;
    TBAEPlayer* pitcher = Play().DEFENSE_TEAM()->CURR_PITCHER();
    ASSERT_NE(pitcher, nullptr);
    ASSERT_NE(pitcher->PLAYER_CARD(), nullptr);
    std::set<int32_t> kinds;
    for (int pitch = 0; pitch < 60; ++pitch) {
        Enter(S::eTPS_QRB9_PRACTICE_THROW_START);
        kinds.insert(TBAEPlayInfo::MATCH_PARAM(&Play())->BALL_TYPE_ID());
        EXPECT_EQ(pitcher->PLAYER_CARD()->GetStat(NMPLAYER_STAT::E_PACE), 77);
    }
    const auto& style = pitcher->PLAYER_CARD()->PITCHING_STYLE().m_Pitch;
    EXPECT_EQ(kinds, std::set<int32_t>(style.begin(), style.end()));
    EXPECT_EQ(kinds.size(), 8u);
    // A chosen slot throws that kind every time.
    options.option.Pitch = 3;
    Enter(S::eTPS_QRB9_PRACTICE_THROW_START);
    EXPECT_EQ(TBAEPlayInfo::MATCH_PARAM(&Play())->BALL_TYPE_ID(), pitcher->PLAYER_CARD()->PITCHING_STYLE().m_Pitch[3]);
}

TEST_F(PracticePlayTest, AMissInFlightEndsAStrikeAtNoDistanceAndAHomeRunIsCalledOne) {
    Enter(S::eTPS_QRB9_PRACTICE_THROW_START);
    Enter(S::eTPS_QRB9_PRACTICE_THROW);
    // The bat comes round with no swing under way: a miss.
    mode->OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BATTER_HIT_START), std::any());
    EXPECT_EQ(mode->SIRESULT(), SI::eSI_HUTSWING);
    EXPECT_EQ(Queued(), S::eTPS_NONE);
    Enter(S::eTPS_QRB9_PRACTICE_THROW_END);
    EXPECT_EQ(mode->SIRESULT(), SI::eSI_STRIKE);
    Enter(S::eTPS_QRB9_PRACTICE_BATTING_READY);
    ASSERT_EQ(Results().size(), 1u);
    EXPECT_EQ(Results()[0].HitResult(), PracticeData::GetResultText(SI::eSI_STRIKE));
    EXPECT_EQ(Results()[0].FlyingDist(), "0.0m");
    EXPECT_EQ(mode->SIRESULT(), SI::eSI_NONE);
    // A ball over the fence: the UI hears of the home run and the result is one.
    services.calls.clear();
    mode->OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_HOMERUN_END), std::any());
    EXPECT_EQ(mode->SIRESULT(), SI::eSIH_HOMERUN);
    EXPECT_EQ(services.With("OnUIPlayEvent " + std::to_string(static_cast<int>(PLAY_EVENT::ePE_PRACTICE_HOMERUN))).size(),
              1u);
}

TEST(PracticePitching, PitchingPracticeHasNoFlowAndIsNotBuilt) {
    RecordingMatchServices services;
    SetUpSampleDataMatchRegistry(services);
    if (::testing::Test::HasFatalFailure()) return;
    RecordingHost* host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
    TINFO::PMANAGER(host);
    try {
        TMatch* match = TINFO::TMATCH_MANAGER()->AddMatch(SampleTeamsMatchRequest(TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_PITCHER));
        match->PrepareModule(host);
        match->BuildPlayer();
        ADD_FAILURE() << "a pitching practice was built";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("pitching practice has no flow"), std::string::npos) << e.what();
    }
    TearDownSampleDataMatchRegistry();
}

}  // namespace
}  // namespace ballpark::test

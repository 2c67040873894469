// The simulated match's mode on two sample teams, both played by the computer: the first step from
// the preparation to the first batter, the events that end or hand over a play, the pick-off limit
// and the skip button, each in the states the rules name.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/modes/TMatchPlayQRB9SIMPlay.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using E = PLAY_EVENT;

class SimPlayModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpSampleDataMatchRegistry(services);
        if (HasFatalFailure()) return;
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        TINFO::PMANAGER(host);
        match = TINFO::TMATCH_MANAGER()->AddMatch(SampleTeamsMatchRequest(TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY));
        match->PrepareModule(host);
        match->BuildPlayer();
        mode = dynamic_cast<TMatchPlayQRB9SIMPlay*>(match->MATCH_PLAYER());
        ASSERT_NE(mode, nullptr);
        // The UI manager's part: the preparation moves on to the start.
        host->onEnterModule = [this](int32_t eState) {
            if (eState == static_cast<int32_t>(S::eTPS_QRB9_SIMPLAY_PREPARE)) match->PushState(S::eTPS_QRB9_SIMPLAY_START, true);
        };
        match->Update();
    }
    void TearDown() override { TearDownSampleDataMatchRegistry(); }

    // The match in a state whose entry does nothing of its own (what an earlier case queued is
    // entered first).
    void Enter(S eState) {
        if (match->PendingStateCount() > 0) match->Update();
        match->PushState(eState, true);
        match->Update();
        ASSERT_EQ(match->MD_STATE(), eState);
        ASSERT_EQ(match->PendingStateCount(), 0u);
    }
    // What the match has queued: the states pushed since the last step.
    S Queued() const { return match->PendingStateCount() ? match->PUSHED_MD_STATE() : S::eTPS_NONE; }
    TBAETeam& Fielding() const { return *mode->TPLAY_INFO()->DEFENSE_TEAM(); }

    RecordingMatchServices services;
    RecordingHost* host = nullptr;
    TMatch* match = nullptr;
    TMatchPlayQRB9SIMPlay* mode = nullptr;
};

TEST_F(SimPlayModeTest, TheFirstStepEntersPreparationStartSettingAndTheFirstBatterInOrder) {
    std::vector<std::string> entered;
    for (const std::string& call : host->calls)
        if (call.rfind("OnEnterModule ", 0) == 0) entered.push_back(call.substr(14));
    const auto number = [](S s) { return std::to_string(static_cast<int32_t>(s)); };
    EXPECT_EQ(entered, (std::vector<std::string>{number(S::eTPS_QRB9_SIMPLAY_PREPARE), number(S::eTPS_QRB9_SIMPLAY_START),
                                                 number(S::eTPS_QRB9_SIMPLAY_SETTING), number(S::eTPS_ACTION_BATTER_APP)}));
    EXPECT_EQ(match->MD_STATE(), S::eTPS_ACTION_BATTER_APP);
    EXPECT_EQ(mode->TPLAY_INFO()->CURR_INNING(), 0);
    EXPECT_EQ(mode->LAST_TURN_RESULT(), TURN_RESULT::eTR_NONE);
}

TEST_F(SimPlayModeTest, TheCheckUserControlEventHandsOverOnlyAPlayThatIsNotEnding) {
    const struct {
        S state;
        S alreadyPushed;  // eTPS_NONE: nothing queued before the event
        S queued;
    } cases[] = {
        {S::eTPS_ACTION_HIT_PLAY, S::eTPS_NONE, S::eTPS_USER_CONTROL_WAIT},
        {S::eTPS_ACTION_HIT_END, S::eTPS_NONE, S::eTPS_NONE},
        {S::eTPS_ACTION_HIT_COMPLETE, S::eTPS_NONE, S::eTPS_NONE},
        {S::eTPS_USER_CONTROL_WAIT, S::eTPS_NONE, S::eTPS_NONE},
        {S::eTPS_ACTION_HIT_PLAY, S::eTPS_ACTION_HIT_END, S::eTPS_ACTION_HIT_END},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<S>::ToString(c.state) + " after " + Enum<S>::ToString(c.alreadyPushed));
        Enter(c.state);
        if (c.alreadyPushed != S::eTPS_NONE) match->PushState(c.alreadyPushed, true);
        mode->OnPlayEvent(static_cast<int32_t>(E::ePE_TBA_CHECK_USERCONTROL), std::any());
        EXPECT_EQ(Queued(), c.queued);
        EXPECT_LE(match->PendingStateCount(), 1u);
    }
}

TEST_F(SimPlayModeTest, TheTurnEndEventEndsThePlayByStateAndKeepsItsPlayer) {
    TBAEPlayer* fielder = Fielding().CURR_PITCHER();
    ASSERT_NE(fielder, nullptr);
    const struct {
        S state;
        bool withPlayer;
        S alreadyPushed;
        S queued;
    } cases[] = {
        // With the player who ended it: the play states end, any other state only keeps him.
        {S::eTPS_ACTION_HIT_PLAY, true, S::eTPS_NONE, S::eTPS_ACTION_HIT_END},
        {S::eTPS_ACTION_HIT_PLAY, true, S::eTPS_ACTION_HIT_COMPLETE, S::eTPS_ACTION_HIT_COMPLETE},
        {S::eTPS_USER_CONTROL_WAIT, true, S::eTPS_NONE, S::eTPS_NONE},
        // With none: the hit end once, never from the hit end itself.
        {S::eTPS_USER_CONTROL_WAIT, false, S::eTPS_NONE, S::eTPS_ACTION_HIT_END},
        {S::eTPS_ACTION_HIT_PLAY, false, S::eTPS_ACTION_HIT_END, S::eTPS_ACTION_HIT_END},
        {S::eTPS_ACTION_HIT_END, false, S::eTPS_NONE, S::eTPS_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<S>::ToString(c.state) + (c.withPlayer ? " with a player" : " with none"));
        Enter(c.state);
        Fielding().TURN_END_PALYER(nullptr);
        if (c.alreadyPushed != S::eTPS_NONE) match->PushState(c.alreadyPushed, true);
        mode->OnPlayEvent(static_cast<int32_t>(E::ePE_TBA_TURN_END),
                          c.withPlayer ? std::any(fielder) : std::any());
        EXPECT_EQ(Queued(), c.queued);
        EXPECT_LE(match->PendingStateCount(), 1u);
        EXPECT_EQ(Fielding().TURN_END_PALYER(), c.withPlayer ? fielder : nullptr);
    }
}

TEST_F(SimPlayModeTest, APickOffButtonActsOnlyWhileTheBatterHasHadFewerThanThreeAttempts) {
    TBAEPlayInfo& play = *mode->TPLAY_INFO();
    Enter(S::eTPS_ACTION_HIT_END);
    for (int attempt = 0; attempt < 3; ++attempt) play.AddPickOffCount();
    for (BTC_TYPE button : {BTC_TYPE::eBTC_ACTION_APICKOFF_1B, BTC_TYPE::eBTC_ACTION_APICKOFF_2B,
                            BTC_TYPE::eBTC_ACTION_APICKOFF_3B})
        mode->OnClick(static_cast<int32_t>(button));
    EXPECT_EQ(Queued(), S::eTPS_NONE);
    play.ClearPickOffCount();
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_APICKOFF_2B));
    EXPECT_EQ(Queued(), S::eTPS_ACTION_PICKOFF_2B);
}

TEST_F(SimPlayModeTest, TheSkipButtonEndsATableTimeWaitAtTheNextStep) {
    Enter(S::eTPS_ACTION_THROW_END_VISUAL2);
    ASSERT_GT(match->MD_STATE_TIME_LENGTH(), R27_GLOBAL::UPDATE_TIME());  // the table time outlasts a step
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_SKIP_STATE));
    EXPECT_EQ(match->MD_STATE_TIME_LENGTH(), 0.0f);
    match->Update();
    EXPECT_EQ(Queued(), S::eTPS_ACTION_TURN_RESULT);
}

TEST_F(SimPlayModeTest, TheReplayShowsTheLeadingTeamTheAwayTeamOnATieAndTheSameTeamOnASecondEntry) {
    const struct {
        int homeRuns;
        uint32_t team;
    } cases[] = {{0, 9001}, {1, 9002}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.homeRuns);
        if (c.homeRuns > 0) {  // a fresh match for this case
            TearDown();
            SetUp();
        }
        mode->TPLAY_INFO()->AddScore(TEAM_TYPE::eTM_HOME, c.homeRuns);
        Enter(S::eTPS_QRB9_REPLAY_PLAY);
        EXPECT_EQ(mode->PLAYER_MODE(), E_MATCHPLAYER_MODE::eMM_REPLAY);
        EXPECT_EQ(mode->REPLAY_TEAM_KEY(), c.team);
        mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_REPLAY_PLAY));  // the play state is gone now
        match->Update();
        EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_REPLAY_PLAY);
        EXPECT_EQ(mode->REPLAY_TEAM_KEY(), c.team);
    }
}

}  // namespace
}  // namespace ballpark::test

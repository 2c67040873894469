// The AI and simulated match's in-game screen on the sample teams: the router opens it from either
// mode's preparation state in place of the developer launcher; the screen transition of state 4;
// scoring marks the batting side; a walk-off's game end shows the final totals; the state rows that
// the table orders; the buttons; packets go on to their readers; 214 returns to the launcher; a
// template that does not load leaves a screen that never shows and takes every notice unharmed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/BTC_TYPE.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAETeam.h"
#include "net/PACKET_TYPE.h"
#include "support/ui/LocalInGameScene.h"

namespace ballpark {
namespace {

using S = TMATCHPLAYER_STATE;
using G = TPUI_GROUP;
using B = BTC_TYPE;

class TPUIGroup_QRB9AIInGameTest : public test::LocalInGameScene {
protected:
    void SetUp() override {
        LocalInGameScene::SetUp();
        if (HasFatalFailure()) return;
        ui->AddUIGroup(G::eTG_VS_AI);
        ui->SetCurrentUIGroup(G::eTG_VS_AI);
        Start(TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY);
        screen = Group<TPUIGroup_QRB9AIInGame>(G::eTG_QRB9AI_INGAME);
        ASSERT_NE(screen, nullptr);
    }
    void Enter(S state) { screen->OnEnterModule(static_cast<int32_t>(state)); }
    Transform* Child(const char* name) const { return screen->ROOT()->Find(name); }
    bool Entered(const std::string& call) const {
        return std::find(host->calls.begin(), host->calls.end(), call) != host->calls.end();
    }
    static std::string Digit(const engine::Image* image) {
        return image && image->sprite() && image->gameObject()->activeSelf() ? image->sprite()->name() : "-";
    }

    TPUIGroup_QRB9AIInGame* screen = nullptr;
};

TEST_F(TPUIGroup_QRB9AIInGameTest, EitherPreparationOpensTheScreenInPlaceOfTheLauncherWithItsCreationFill) {
    EXPECT_EQ(ui->FindUIGroup(G::eTG_VS_AI), nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_QRB9AI_INGAME);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_TRUE(Entered("OnEnterModule " + std::to_string(static_cast<int>(S::eTPS_QRB9_AIPLAY_START))));
    EXPECT_EQ(screen->SCORE().INNINGS().currInning->text(), "1");
    EXPECT_FALSE(Active(screen->INPUT().ROOT()));
    EXPECT_FALSE(Active(screen->TIME_MENU().ROOT()));
    EXPECT_FALSE(Active(screen->GAME_END().ROOT()));
    EXPECT_FALSE(Active(Child("RunnerInfoBoardGroup")));

    // The simulated match opens the same screen and moves on to its own start.
    TINFO::TMATCH_MANAGER()->DestoryCurrMatch();
    ui->DestroyUIGroup(G::eTG_QRB9AI_INGAME);
    Start(TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY);
    EXPECT_NE(Group<TPUIGroup_QRB9AIInGame>(G::eTG_QRB9AI_INGAME), nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_QRB9AI_INGAME);
    EXPECT_TRUE(Entered("OnEnterModule " + std::to_string(static_cast<int>(S::eTPS_QRB9_SIMPLAY_START))));
}

TEST_F(TPUIGroup_QRB9AIInGameTest, TurnPrepareUnderTheFadeBackgroundEndsTheTransitionHalfASecondLater) {
    ui->SetActiveBGTween(true, nullptr);
    ASSERT_TRUE(ui->GetActiveBGWteen());
    Enter(S::eTPS_ACTION_TURN_PREPARE);
    EXPECT_TRUE(Active(screen->INPUT().ROOT()));
    Frame();
    EXPECT_EQ(screen->CUI_EVENT(), UI_EVENT::eUE_GAME_SCREEN_TRANSITION);
    Frames(20);  // a third of a second
    EXPECT_TRUE(ui->GetActiveBGWteen());
    Frames(20);
    EXPECT_EQ(screen->CUI_EVENT(), UI_EVENT::eUE_GAME_SCREEN_TRANSITION_END);
    EXPECT_FALSE(ui->GetActiveBGWteen());

    // Without the background the state starts no transition.
    Enter(S::eTPS_ACTION_TURN_PREPARE);
    Frame();
    EXPECT_EQ(screen->CUI_EVENT(), UI_EVENT::eUE_GAME_SCREEN_TRANSITION_END);
    EXPECT_FALSE(ui->GetActiveBGWteen());
}

TEST_F(TPUIGroup_QRB9AIInGameTest, ScoringShowsTheBattingSidesTotalAndFlagsOnlyItOnTheBanner) {
    Play().ChangeInning();  // the bottom of the first: the home team bats
    ASSERT_EQ(Play().CURR_ATTACK_TEAM_TYPE(), TEAM_TYPE::eTM_HOME);
    TBAETeam& home = *Play().ATTACK_TEAM();
    Play().SetCurrInning(5);  // the bottom of the third
    ASSERT_TRUE(home.AddScore(0, 4));
    ASSERT_TRUE(home.AddScore(2, 101));
    services.calls.clear();
    Enter(S::eTPS_ACTION_GET_POINT);
    const auto& digits = screen->SCORE().TEAM_SCORE(1);
    EXPECT_EQ(Digit(digits.number100.get()) + Digit(digits.number1.get()) + Digit(digits.number0.get()),
              "num_1num_0num_5");
    EXPECT_EQ(services.With("UpdateScore"), (std::vector<std::string>{"UpdateScore 5 1 105 101"}));
    EXPECT_TRUE(Active(Child("AddScoreGroup")));
    EXPECT_FALSE(Active(screen->INPUT().ROOT()));
    // The banner's home digits show as scored now; the away side's stay plain.
    const auto& banner = screen->ADD_SCORE();
    EXPECT_EQ(Digit(banner.TEAM_SCORE(1).number0.get()), "score_5_color");
    EXPECT_EQ(Digit(banner.TEAM_SCORE(1).number100.get()), "score_1_color");
    EXPECT_EQ(Digit(banner.TEAM_SCORE(0).number00.get()), "score_0_w");
    ASSERT_FALSE(services.sound.played.empty());
    EXPECT_EQ(services.sound.played.back().eClip, AUDIO_CLIP::eff_scoring);
}

TEST_F(TPUIGroup_QRB9AIInGameTest, AGameThatEndsOnTheScoringPlayShowsTheFinalTotalsWithTheGameEndPages) {
    ASSERT_TRUE(Play().AWAY_TEAM()->AddScore(0, 3));
    ASSERT_TRUE(Play().HOME_TEAM()->AddScore(8, 4));  // a walk-off in the bottom of the ninth: no state 36
    Enter(S::eTPS_ACTION_GAME_END);
    EXPECT_EQ(Digit(screen->SCORE().TEAM_SCORE(0).number0.get()), "num_3");
    EXPECT_EQ(Digit(screen->SCORE().TEAM_SCORE(1).number0.get()), "num_4");
    EXPECT_TRUE(Active(screen->GAME_END().ROOT()));
    screen->OnClick(static_cast<int32_t>(B::eBTC_QRB9AI_GAMEEND_DETAIL));
    EXPECT_TRUE(Active(screen->GAME_END().PAGE2().ROOT()));
    EXPECT_FALSE(Active(screen->GAME_END().PAGE1().ROOT()));
}

TEST_F(TPUIGroup_QRB9AIInGameTest, TheInningChangeShowsTheNextBattersAndItsEndHidesThemAndThePitchingResult) {
    Enter(S::eTPS_ACTION_THROW_END_RESULT);
    EXPECT_TRUE(Active(Child("ResultGroup")));
    Enter(S::eTPS_ACTION_THROW_END_STEALBASE);
    EXPECT_FALSE(Active(Child("ResultGroup")));
    Enter(S::eTPS_ACTION_CHANGE_INNING);
    EXPECT_TRUE(Active(Child("NextBatterGroup")));
    Play().SetCurrInning(1);
    Enter(S::eTPS_ACTION_CHANGE_INNING_END);
    EXPECT_EQ(screen->SCORE().INNINGS().currInning->text(), "1");
    Frames(90);  // the fade out
    EXPECT_FALSE(Active(Child("NextBatterGroup")));
    EXPECT_FALSE(Active(Child("ResultGroup")));
}

TEST_F(TPUIGroup_QRB9AIInGameTest, TheTimeMenuOpensAndClosesAndTheScreenTakesNoPacket) {
    screen->OnClick(static_cast<int32_t>(B::eBTC_ACTION_TIME_MENU));
    EXPECT_TRUE(Active(screen->TIME_MENU().ROOT()));
    screen->OnClick(static_cast<int32_t>(B::eBTC_ACTION_GIVEUP_CONFIRM));  // ignored by the screen
    EXPECT_TRUE(Active(screen->TIME_MENU().ROOT()));
    screen->OnClick(static_cast<int32_t>(B::eBTC_ACTION_GAME_CONTINUE));
    EXPECT_FALSE(Active(screen->TIME_MENU().ROOT()));
    // Mail, friend and shop answers that arrive during the match go on to their readers.
    for (PACKET_TYPE eType : {PACKET_TYPE::N_FRIEND_MESSAGE, PACKET_TYPE::A_CASH_PURCHASE, PACKET_TYPE::A_FRIEND_MAIL_ADD})
        EXPECT_FALSE(ui->OnProcessPacket(eType)) << Enum<PACKET_TYPE>::ToString(eType);
}

TEST_F(TPUIGroup_QRB9AIInGameTest, TheMatchCompleteEventReturnsToTheLauncher) {
    ui->PushUIEvent(UI_EVENT::eUE_AIPLAY_GAME_COMPLETE, 0);
    ui->OnUpdate();
    EXPECT_EQ(ui->FindUIGroup(G::eTG_QRB9AI_INGAME), nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_VS_AI);
    EXPECT_EQ(TINFO::TMATCH_MANAGER()->CURR_MATCH(), nullptr);
}

TEST_F(TPUIGroup_QRB9AIInGameTest, ATemplateThatDoesNotLoadLeavesAScreenThatNeverShows) {
    TPUIGroup_QRB9AIInGame empty;
    empty.Initialize(ui->CANVAS_TRANSFORM(), "UIPrefabs/NoSuchTemplate", 1002);
    EXPECT_FALSE(empty.IsShow());
    EXPECT_EQ(empty.ROOT(), nullptr);
    for (S state : {S::eTPS_ACTION_TURN_PREPARE, S::eTPS_ACTION_GET_POINT, S::eTPS_ACTION_GAME_END, S::eTPS_ACTION_CHANGE_INNING})
        empty.OnEnterModule(static_cast<int32_t>(state));
    empty.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BASE_OUT), Play().DEFENSE_TEAM()->CURR_PITCHER());
    empty.OnClick(static_cast<int32_t>(B::eBTC_ACTION_TIME_MENU));
    empty.OnUpdate();
    empty.Destroy();
    EXPECT_FALSE(empty.IsShow());
}

}  // namespace
}  // namespace ballpark

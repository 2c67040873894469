// The in-game banners and calls on their shipped templates: the score banner's digits and titles,
// the game-start card's league and sides, the inning highlight, the umpire's call and the release grade (both fading out by themselves),
// and the pitch result's speed. Strings absent from the fixture's table read as their ids.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/loop/PlayerLoop.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/TBParameter.h"
#include "support/tables/GameUtilFixture.h"
#include "support/ui/IGWidgetFixture.h"
#include "support/ui/ImageSprite.h"
#include "ui/ingame/TPU_IGAddScore.h"

namespace ballpark {
namespace {

using test::SpriteOf;

// Each test attaches a widget to its template with SetUIObject, fills it through its own methods
// and reads the texts and sprites back through accessors. The attachment has to come first, since
// the fills write into the template's objects. Some widgets take their values as arguments, while
// others read the running match, which a test then edits in place before filling. Fades are
// followed by running engine frames, at sixty to the second.
class TPU_IGAddScoreTest : public test::IGWidgetFixture {
protected:
    // The unit option is global and one test switches it, so it goes back to 0 even when that test
    // fails, before the base fixture is taken down.
    void TearDown() override {
        GAME_OPTION_MANAGER::METRIC_SYSTEM(0);
        IGWidgetFixture::TearDown();
    }
    Transform* Show(const std::string& name) { return ShowTemplate(name); }
};

TEST_F(TPU_IGAddScoreTest, ScoreDigitsShowEveryDigitInTheSideStyle) {
    TPU_IGAddScore banner;
    banner.SetUIObject(Show("IGAddScore"));
    // The flag now selects the sprite's ending, "_color" when true and "_w" when false. "<hidden>"
    // is what SpriteOf reports for an image that is switched off.
    struct Case {
        int score;
        bool now;
        std::string single, ones, tens, hundreds;
    };
    // One digit goes to number00 alone; longer scores leave it hidden and use number0 for the
    // ones, number1 for the tens and number100 for the hundreds, so 105 gives 5, 0 and 1 with its
    // middle zero kept. The same banner serves all rows, so the final 0 also proves that the
    // digits of 105 are hidden again.
    for (const Case& c : {Case{7, false, "score_7_w", "<hidden>", "<hidden>", "<hidden>"},
                          Case{12, false, "<hidden>", "score_2_w", "score_1_w", "<hidden>"},
                          Case{30, true, "<hidden>", "score_0_color", "score_3_color", "<hidden>"},
                          Case{105, true, "<hidden>", "score_5_color", "score_0_color", "score_1_color"},
                          Case{0, false, "score_0_w", "<hidden>", "<hidden>", "<hidden>"}}) {
        banner.SetScore(1, c.score, c.now);
        const auto& home = banner.TEAM_SCORE(1);
        EXPECT_EQ(SpriteOf(home.number00.get()), c.single) << c.score;
        EXPECT_EQ(SpriteOf(home.number0.get()), c.ones) << c.score;
        EXPECT_EQ(SpriteOf(home.number1.get()), c.tens) << c.score;
        EXPECT_EQ(SpriteOf(home.number100.get()), c.hundreds) << c.score;
    }
    banner.AddScore(5, 0, 3);  // the bottom of the third; the away side scored now
    // Half innings count from 0: 5 / 2 + 1 is 3, and an odd number is the bottom half, string
    // 1100143. Half inning 0 gives 1 and the top half, string 1100142.
    EXPECT_EQ(banner.Title()->text(), "<color=#f68e56ff>3</color> 1100143");
    EXPECT_EQ(SpriteOf(banner.TEAM_SCORE(0).number00.get()), "score_3_color");
    banner.SetInning(0);
    EXPECT_EQ(banner.Title()->text(), "<color=#f68e56ff>1</color> 1100142");
}

TEST_F(TPU_IGAddScoreTest, SidesShowTheirFlagsAndNamesWithoutAProfile) {
    TPU_IGAddScore banner;
    banner.SetUIObject(Show("IGAddScore"));
    MATCH_INFO info;
    info.Initialize();
    info.AWAY_TEAM()->m_TeamName = "Harbor Hawks";
    info.AWAY_TEAM()->m_CountryCode = 999;  // not in the country table
    info.HOME_TEAM()->m_TeamName = "River Foxes";
    info.HOME_TEAM()->m_FacebookID = "fb-1";  // no profile cached for it
    // A coloured two-digit score is put up first, so the checks at the end show that SetInfo
    // returns the side to a plain single 0.
    banner.SetScore(0, 12, true);
    banner.SetInfo(&info);
    EXPECT_EQ(banner.USER_INFO(0).m_PlayerName->text(), "Harbor Hawks");
    EXPECT_EQ(banner.USER_INFO(1).m_PlayerName->text(), "River Foxes");
    // A country missing from the table falls back to the "world" flag, and a side without a cached
    // profile has its photo hidden.
    EXPECT_EQ(SpriteOf(banner.USER_INFO(0).m_Flag.get()), "world");
    EXPECT_FALSE(banner.USER_INFO(1).m_Photo->gameObject()->activeSelf());
    EXPECT_EQ(SpriteOf(banner.TEAM_SCORE(0).number00.get()), "score_0_w");
    EXPECT_EQ(SpriteOf(banner.TEAM_SCORE(0).number0.get()), "<hidden>");
}

TEST_F(TPU_IGAddScoreTest, GameStartCardNamesTheLeagueFromTheStringTableAndTheLessonKeepsThePhotos) {
    TPU_IGGameStart card;
    Transform* root = Show("TPU_GameStart");
    card.SetUIObject(root);
    // Unlike the banner, the card is not handed a MATCH_INFO; it reads the current match's own, so
    // that one is changed here.
    MATCH_INFO* info = TINFO::TMATCH_MANAGER()->CURR_MATCH()->MINFO();
    ASSERT_NE(info, nullptr);
    info->AWAY_TEAM()->m_TeamName = "Harbor Hawks";
    info->AWAY_TEAM()->m_CountryCode = 999;  // not in the country table
    info->HOME_TEAM()->m_TeamName = "River Foxes";
    info->HOME_TEAM()->m_FacebookID = "fb-1";  // no profile cached for it
    info->m_MatchLv = 3;
    card.FillData();
    EXPECT_EQ(card.LeagueGroup()->text(), "3");  // the league of grade 2 is string 3
    EXPECT_EQ(card.TEAM_ATTACK_GROUP(0).m_TeamName->text(), "Harbor Hawks");
    EXPECT_EQ(card.TEAM_ATTACK_GROUP(1).m_TeamName->text(), "River Foxes");
    EXPECT_EQ(SpriteOf(card.TEAM_ATTACK_GROUP(0).m_Flag.get()), "world");
    EXPECT_FALSE(card.TEAM_ATTACK_GROUP(1).m_Photo->gameObject()->activeSelf());
    // The level is still 3, so the new text can come only from the event type, which takes
    // precedence.
    info->m_EventMatchType = EVENT_MATCH_TYPE::E_CHALLENGE;
    card.FillData();
    EXPECT_EQ(card.LeagueGroup()->text(), "11");  // the challenge league's string, whatever the level

    // FillData has just hidden the photo. Showing it by hand makes it visible whether
    // FillTutorialData leaves it alone while still replacing the name.
    card.TEAM_ATTACK_GROUP(1).m_Photo->gameObject()->SetActive(true);
    info->HOME_TEAM()->m_TeamName = "Lake Owls";
    card.FillTutorialData();
    EXPECT_EQ(card.LeagueGroup()->text(), "1100193");
    EXPECT_EQ(card.TEAM_ATTACK_GROUP(1).m_TeamName->text(), "Lake Owls");
    EXPECT_TRUE(card.TEAM_ATTACK_GROUP(1).m_Photo->gameObject()->activeSelf());

    // Hidden first, so that the root being active right after DelayActive(true) is a real change.
    card.SetActive(false);
    card.DelayActive(true);
    EXPECT_TRUE(root->gameObject()->activeSelf());
    // A little over a second, which lets the card settle before it is sent away again.
    engine::PlayerLoop::RunFrames(70);
    card.DelayActive(false);
    engine::PlayerLoop::RunFrames(40);  // two thirds of a second: past the half-second fade-out
    EXPECT_FALSE(root->gameObject()->activeSelf());
}

TEST_F(TPU_IGAddScoreTest, HighlightAddsTheOutsOnlyWhenThereAreSome) {
    TPU_IGHightLight highlight;
    highlight.SetUIObject(Show("IGHighlight"));
    EXPECT_EQ(highlight.GetUIType(), TPUI_TYPE::eTUIT_IG_GAME_START);
    // Half inning 4 is the top of the third (4 / 2 + 1 = 3). The outs follow as the count joined
    // directly to string 1100147, so "21100147" reads as 2 and then that id.
    Play().SetCurrInning(4);
    Play().SetOutCount(2);
    highlight.FillData();
    EXPECT_EQ(highlight.Inning()->text(), "<color=#f68e56ff>3</color> 1100142 21100147");
    Play().SetCurrInning(5);
    // With no outs the whole last part is dropped, not shown as a zero, and half inning 5 changes
    // the string to the bottom half's.
    Play().SetOutCount(0);
    highlight.FillData();
    EXPECT_EQ(highlight.Inning()->text(), "<color=#f68e56ff>3</color> 1100143");
}

TEST_F(TPU_IGAddScoreTest, CallsShowAndFadeOutByThemselvesExceptTheNoneCall) {
    TPU_IGJudgement judge;
    Transform* judgeRoot = Show("IGJudgement");
    judge.SetUIObject(judgeRoot);
    // The root starts hidden, so the call itself has to switch it on.
    judge.SetActive(false);
    judge.AciveCall(E_UI_JUDGE_CALL::eUJC_STRIKE_OUT);
    EXPECT_EQ(SpriteOf(judge.JudgeCall()), "call_strikeout");
    ASSERT_NE(judge.CallText(), nullptr);
    EXPECT_EQ(judge.CallText()->text(), "217");  // the string table's "Strike" (this fixture shows ids)
    EXPECT_TRUE(judgeRoot->gameObject()->activeSelf());
    // Two seconds of frames, enough for the call to fade and switch its root off.
    engine::PlayerLoop::RunFrames(120);
    EXPECT_FALSE(judgeRoot->gameObject()->activeSelf());
    // The none call clears sprite and word but starts no fade, so the root is still active after
    // the same two seconds.
    judge.AciveCall(E_UI_JUDGE_CALL::eUJC_NONE);
    engine::PlayerLoop::RunFrames(120);
    EXPECT_TRUE(judgeRoot->gameObject()->activeSelf());
    EXPECT_EQ(SpriteOf(judge.JudgeCall()), "<none>");
    EXPECT_EQ(judge.CallText()->text(), "");
    // Each call's word: a walk and a hit-by-pitch read "Ball", the ground-rule double "Hit".
    const std::pair<E_UI_JUDGE_CALL, const char*> words[] = {
        {E_UI_JUDGE_CALL::eUJC_STRIKE, "217"},          {E_UI_JUDGE_CALL::eUJC_BALL, "218"},
        {E_UI_JUDGE_CALL::eUJC_BASE_ON_BALLS, "218"},   {E_UI_JUDGE_CALL::eUJC_HIT_BY_PITCH, "218"},
        {E_UI_JUDGE_CALL::eUJC_FOUL, "215"},            {E_UI_JUDGE_CALL::eUJC_OUT, "221"},
        {E_UI_JUDGE_CALL::eUJC_GROUND_DOUBLE, "216"},   {E_UI_JUDGE_CALL::eUJC_HOME_RUN, "1100055"},
        {E_UI_JUDGE_CALL::eUJC_SAFE, ""}};
    // A safe call has a sprite but no word, hence the empty text in the last row.
    for (const auto& [call, word] : words) EXPECT_EQ(TPU_IGJudgement::GetJudgeText(call), word) << static_cast<int>(call);

    TPU_IGReleaseCall release;
    Transform* releaseRoot = Show("IGReleaseCall");
    release.SetUIObject(releaseRoot);
    release.AciveCall(PITCHER_RELEASE::ePR_PERFECT);
    EXPECT_EQ(SpriteOf(release.ReleaseCall()), "call_perfect");
    test::ExpectColor(release.CallBack()->color(), 81 / 255.0f, 9 / 255.0f, 201 / 255.0f);
    // Half a second in, the fade is still running; the 150 frames after it bring the total to
    // three seconds, past its end.
    engine::PlayerLoop::RunFrames(30);
    EXPECT_TRUE(releaseRoot->gameObject()->activeSelf());  // fading out over 2 s
    engine::PlayerLoop::RunFrames(150);
    EXPECT_FALSE(releaseRoot->gameObject()->activeSelf());
    // No grade means no sprite and no fade, and the backing takes the red (180, 0, 0) in place of
    // the perfect release's purple.
    release.AciveCall(PITCHER_RELEASE::ePR_NONE);
    engine::PlayerLoop::RunFrames(150);
    EXPECT_TRUE(releaseRoot->gameObject()->activeSelf());
    EXPECT_EQ(SpriteOf(release.ReleaseCall()), "<none>");
    test::ExpectColor(release.CallBack()->color(), 180 / 255.0f, 0.0f, 0.0f);
}

TEST_F(TPU_IGAddScoreTest, PitchResultTruncatesTheSpeedAndShowsNoTimingWhileTheLocalTeamFields) {
    TPU_IGPitchingResult result;
    result.SetUIObject(Show("IGPitchingResult"));
    // FillData reads the speed from the play's own parameter object, so the test writes it there.
    TBParameter* param = TBAEPlayInfo::MATCH_PARAM(&Play());
    ASSERT_NE(param, nullptr);
    param->BALLSPEED_KM(143.9f);
    result.FillData();
    // 143.9 becomes 143: the fraction is cut off, not rounded.
    EXPECT_EQ(result.BallResult().m_BallSpeed->text(), "143 Km/h");
    EXPECT_FALSE(result.SwingResult().root->gameObject()->activeSelf());
    // The option is read at each fill, so filling again is enough to change the unit's text; the
    // fraction is cut as before.
    GAME_OPTION_MANAGER::METRIC_SYSTEM(1);
    param->BALLSPEED_KM(89.4f);
    result.FillData();
    EXPECT_EQ(result.BallResult().m_BallSpeed->text(), "89 Mph");
}

}  // namespace
}  // namespace ballpark

// The score board on its shipped template: the lamps (lit only from dark, so a repeated count
// restarts nothing), the score digits up to the hundreds, the inning arrows, the side names and the
// grade emblem, the ball speed, the home-run animation and the fades.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/PlayerLoop.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/GameUtil.h"
#include "foundation/MATCH_INFO.h"
#include "match/physics/TBParameter.h"
#include "support/ui/IGWidgetFixture.h"
#include "support/ui/ImageSprite.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/TPU_IGScore.h"

namespace ballpark {
namespace {

using test::SpriteOf;

// Counts the lamps whose alpha is above 0, so a lamp still fading in counts as lit: alphas 0.6,
// 0.2 and 0 give 2. The array size is a template parameter because the rows may differ in length.
template <size_t N>
int Lit(const std::array<Ref<engine::Image>, N>& lamps) {
    int lit = 0;
    for (const auto& lamp : lamps) lit += lamp->color().a > 0.0f ? 1 : 0;
    return lit;
}

// Binds the board to its shipped template for each test. Most setters are checked straight after
// the call, without a frame in between; frames are run only where a lamp tween or a fade has to
// advance.
class TPU_IGScoreTest : public test::IGWidgetFixture {
protected:
    void SetUp() override {
        IGWidgetFixture::SetUp();
        m_root = ShowTemplate("IGScore");
        ASSERT_NE(m_root, nullptr);
        m_board.SetUIObject(m_root);
    }
    void TearDown() override {
        // The unit option is static and outlives the fixture, so it goes back to 0 here; otherwise
        // the value 1 set by the ball speed test would reach later tests.
        GAME_OPTION_MANAGER::METRIC_SYSTEM(0);
        IGWidgetFixture::TearDown();
    }
    // Frames until the first ball lamp has come up past the dark range.
    void LetLampsComeUp() {
        // The loop stops at 120 frames so that a lamp that never lights fails the test instead of
        // hanging it. The assertion leaves only this helper: the failure is recorded, but the
        // calling test goes on.
        for (int i = 0; i < 120 && m_board.BALL_COUNT().arrBall[0]->color().a <= 0.5f; ++i) engine::PlayerLoop::RunFrame();
        ASSERT_GT(m_board.BALL_COUNT().arrBall[0]->color().a, 0.5f);
    }

    Transform* m_root = nullptr;
    TPU_IGScore m_board;
};

TEST_F(TPU_IGScoreTest, CountsAreClampedAndAgainRestartNoLitLamp) {
    const auto& counts = m_board.BALL_COUNT();
    // The first argument is strikes and the second balls. Three strikes are clamped to 2 lamps and
    // four balls to 3; the five outs below are clamped to 2.
    m_board.SetBallCount(3, 4);
    m_board.SetOutCount(5);
    LetLampsComeUp();
    EXPECT_EQ(Lit(counts.arrBall), 3);
    EXPECT_EQ(Lit(counts.arrStrike), 2);
    EXPECT_EQ(Lit(counts.arrOut), 2);

    // A lamp above 0.1 keeps its tween where it is: a restart would start it dark again.
    const float ball = counts.arrBall[2]->color().a;
    const float strike = counts.arrStrike[1]->color().a;
    // No frame runs between reading the alphas and repeating the count, so a difference could only
    // come from the call itself.
    m_board.SetBallCount(3, 4);
    EXPECT_FLOAT_EQ(counts.arrBall[2]->color().a, ball);
    EXPECT_FLOAT_EQ(counts.arrStrike[1]->color().a, strike);

    // Fewer lamps clear the rest at once; a count of 0 or less clears the row.
    m_board.SetBallCount(1, 2);
    // With 1 strike and 2 balls, the ball row drops from 3 to 2 and the strike row from 2 to 1. No
    // frame has run, so the surplus lamps cannot be fading out.
    EXPECT_EQ(Lit(counts.arrBall), 2);
    EXPECT_EQ(Lit(counts.arrStrike), 1);
    // One row gets a negative count and the other exactly 0, which covers both ways of clearing a
    // row.
    m_board.SetBallCount(-1, 0);
    m_board.SetOutCount(0);
    EXPECT_EQ(Lit(counts.arrBall), 0);
    EXPECT_EQ(Lit(counts.arrStrike), 0);
    EXPECT_EQ(Lit(counts.arrOut), 0);
}

TEST_F(TPU_IGScoreTest, ScoresShowEveryDigitAndTheHundredsOnlyFrom100) {
    // Holds the sprite name expected for each digit, with "<hidden>" for a digit whose image is
    // switched off.
    struct Case {
        int score;
        std::string units, tens, hundreds;
    };
    // The tens digit depends on the size of the score, not on its own value: 7 hides it, while 105
    // shows units 5, tens 0 and hundreds 1. The order matters too: -3 follows 100, so the tens and
    // hundreds just shown must be hidden again as the score falls back to 0.
    for (const Case& c : {Case{0, "num_0", "<hidden>", "<hidden>"}, Case{7, "num_7", "<hidden>", "<hidden>"},
                          Case{12, "num_2", "num_1", "<hidden>"}, Case{90, "num_0", "num_9", "<hidden>"},
                          Case{105, "num_5", "num_0", "num_1"}, Case{100, "num_0", "num_0", "num_1"},
                          Case{-3, "num_0", "<hidden>", "<hidden>"}}) {
        m_board.SetTeamScore(1, c.score);
        const auto& home = m_board.TEAM_SCORE(1);
        EXPECT_EQ(SpriteOf(home.number0.get()), c.units) << c.score;
        EXPECT_EQ(SpriteOf(home.number1.get()), c.tens) << c.score;
        EXPECT_EQ(SpriteOf(home.number100.get()), c.hundreds) << c.score;
    }
    // Side 0 was never given a score, so its units image still has no sprite at all, which differs
    // from showing a zero.
    EXPECT_EQ(SpriteOf(m_board.TEAM_SCORE(0).number0.get()), "<none>");  // the away side is untouched
    // Only 0 to 9 have an image. The values just outside both ends return null, so a caller has to
    // split a score into digits first.
    EXPECT_EQ(TPU_IGScore::GetNumberImage(10), nullptr);
    EXPECT_EQ(TPU_IGScore::GetNumberImage(-1), nullptr);
}

TEST_F(TPU_IGScoreTest, TheInningArrowOfTheHalfIsRedAndRunnersAreYellow) {
    const auto hex = [](const Ref<engine::Image>& image) { return GameUtil::ColorToHex(image->color()); };
    // The argument counts half innings from 0: 17 / 2 + 1 gives inning 9, and an odd number means
    // the bottom half. Likewise 0 gives the top of inning 1.
    m_board.SetCurrentInning(17);
    EXPECT_EQ(m_board.INNINGS().currInning->text(), "9");
    EXPECT_EQ(hex(m_board.INNINGS().inningBottom), "FF0000");
    EXPECT_EQ(hex(m_board.INNINGS().inningTop), "535353");
    // The bottom arrow is red from the call above, so this also checks that the arrow of the other
    // half goes back to grey.
    m_board.SetCurrentInning(0);
    EXPECT_EQ(m_board.INNINGS().currInning->text(), "1");
    EXPECT_EQ(hex(m_board.INNINGS().inningTop), "FF0000");
    EXPECT_EQ(hex(m_board.INNINGS().inningBottom), "535353");

    // The arguments run first, second, third base; leaving the middle one empty would expose a
    // swapped order.
    m_board.SetRunner(true, false, true);
    EXPECT_EQ(hex(m_board.RUNNER().runner1B), "FFFF00");
    EXPECT_EQ(hex(m_board.RUNNER().runner2B), "535353");
    EXPECT_EQ(hex(m_board.RUNNER().runner3B), "FFFF00");
}

TEST_F(TPU_IGScoreTest, TheHeaderShowsNamesAsTypedAndTheGradeEmblem) {
    MATCH_INFO info;
    info.Initialize();
    // The name looks like rich-text markup. Comparing the shown text with the whole string proves
    // that the tags appear as plain characters and do not colour the name.
    info.AWAY_TEAM()->m_TeamName = "<color=red>Hawks</color>";
    info.HOME_TEAM()->m_TeamName = "River Foxes";
    info.HOME_TEAM()->m_FacebookID = "fb-1";  // no profile cached for it
    info.m_MatchLv = 4;
    // A score and a count are put up first so that the header has something to clear: afterwards
    // the tens digit of 12 must be hidden and no ball lamp lit.
    m_board.SetTeamScore(0, 12);
    m_board.SetBallCount(2, 3);
    // Half inning 5 is 5 / 2 + 1, so the board must read inning 3.
    m_board.InitScoreBoardInfo(&info, 5);
    EXPECT_EQ(m_board.USER_INFO(0).m_PlayerName->shownText(), "<color=red>Hawks</color>");
    EXPECT_EQ(m_board.USER_INFO(1).m_PlayerName->shownText(), "River Foxes");
    EXPECT_FALSE(m_board.USER_INFO(1).m_Photo->gameObject()->activeSelf());
    EXPECT_EQ(SpriteOf(m_board.USER_INFO(0).m_Flag.get()), "world");
    EXPECT_EQ(m_board.INNINGS().currInning->text(), "3");
    EXPECT_EQ(SpriteOf(m_board.TEAM_SCORE(0).number1.get()), "<hidden>");
    EXPECT_EQ(Lit(m_board.BALL_COUNT().arrBall), 0);
    EXPECT_EQ(SpriteOf(m_board.GRADE_MARK()), "emblem4");
    EXPECT_FALSE(m_board.GRADE_LEVEL()->gameObject()->activeSelf());

    // An ordinary match puts the level into the emblem itself (emblem4) and hides the separate
    // level image. A challenge uses one fixed emblem and shows the level, still 4, in that image.
    info.m_EventMatchType = EVENT_MATCH_TYPE::E_CHALLENGE;
    m_board.InitScoreBoardInfo(&info, 0);
    EXPECT_EQ(SpriteOf(m_board.GRADE_MARK()), "emblem_challenge");
    EXPECT_EQ(SpriteOf(m_board.GRADE_LEVEL()), "4");
}

TEST_F(TPU_IGScoreTest, BallSpeedFollowsTheUnitOptionAndAHomeRunPlaysItsSide) {
    // The fraction tells cutting from rounding: 151.8 must read 151, not 152.
    TBAEPlayInfo::MATCH_PARAM(&Play())->BALLSPEED_KM(151.8f);
    m_board.FillBallSpeed();
    EXPECT_EQ(m_board.BALL_SPEED()->text(), "151 Km");
    GAME_OPTION_MANAGER::METRIC_SYSTEM(1);
    m_board.FillBallSpeed();
    EXPECT_EQ(m_board.BALL_SPEED()->text(), "151 Mph");

    m_board.PlayHomerunAni(1);
    m_board.HOMERUN_ANI()->Update(0.0f);  // a frame applies what it was asked to play
    EXPECT_TRUE(m_board.HOMERUN_ANI()->GetCurrentAnimatorStateInfo(0).IsName("Homerun_Home"));
    m_board.PlayHomerunAni(0);
    m_board.HOMERUN_ANI()->Update(0.0f);
    EXPECT_TRUE(m_board.HOMERUN_ANI()->GetCurrentAnimatorStateInfo(0).IsName("Homerun_Away"));
}

TEST_F(TPU_IGScoreTest, FadesRunOnlyForTheTwoStatusesAndOnlyWhenTheyChangeTheBoard) {
    m_board.SetActive(false);
    // The board starts hidden, so a status that wrongly began a fade-in would show it at once.
    m_board.GroupFade(ACTIVE_STATUS::eAS_NONE);
    EXPECT_FALSE(m_root->gameObject()->activeSelf());
    m_board.DelayActive(true);
    // No frame has run yet: the object is switched on as the fade begins, not when it ends.
    EXPECT_TRUE(m_root->gameObject()->activeSelf());
    // These frames let the fade-in play before the opposite fade is requested. The fade-out then
    // gets 40 frames, after which the object itself must be inactive, not just transparent.
    engine::PlayerLoop::RunFrames(70);
    m_board.DelayActive(false);
    engine::PlayerLoop::RunFrames(40);
    EXPECT_FALSE(m_root->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ballpark

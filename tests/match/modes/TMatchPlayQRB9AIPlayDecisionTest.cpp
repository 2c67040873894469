// The action-play decisions (the AI match's, which the simulated match shares) as tables of cases: the pitching stick's release grade, the
// judgement of a pitch that reaches the catcher and the state after it, the hit sounds, the
// commentary classes of a hit, the turn results' next states and which of them store the plate
// appearance, and the state the pitcher's release leads to.
#include <gtest/gtest.h>

#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/players/PLAY_EVENT.h"

namespace ballpark::test {
namespace {

using M = TMatchPlayQRB9AIPlay;
using S = TMATCHPLAYER_STATE;
using SI = SI_RESULT;
using E = PLAY_EVENT;
using TR = TURN_RESULT;

TEST(ActionPlayDecisionTest, TheReleaseGradeByTheAimRingsRate) {
    const struct {
        float rate;
        int32_t grade;
    } cases[] = {{1.0f, 0}, {0.71f, 0}, {0.7f, 1}, {0.41f, 1}, {0.4f, 2}, {0.21f, 2}, {0.2f, 3}, {0.0f, 3}};
    for (const auto& c : cases) EXPECT_EQ(M::CalcReleaseGrade(c.rate), c.grade) << c.rate;
}

TEST(ActionPlayDecisionTest, ThePitchAtTheCatcherIsJudgedByTheSwingTheZoneTheBatterAndTheCount) {
    const struct {
        const char* what;
        bool swung, inZone, atBatter;
        int32_t strikes, balls;
        SI result;
        E event;
        S next;
        S nextWithSteal;
    } cases[] = {
        {"a swing and a miss", true, false, false, 0, 3, SI::eSI_NONE, E::ePE_TBA_STRIKE, S::eTPS_ACTION_THROW_END_VISUAL1,
         S::eTPS_ACTION_THROW_END_STEALBASE},
        {"a swing on the third strike", true, true, false, 2, 0, SI::eSI_HUTSWING_OUT, E::ePE_TBA_STRIKE_OUT,
         S::eTPS_ACTION_BATTER_ACTION, S::eTPS_ACTION_THROW_END_STEALBASE},
        {"a called strike", false, true, false, 1, 1, SI::eSI_NONE, E::ePE_TBA_STRIKE, S::eTPS_ACTION_THROW_END_VISUAL1,
         S::eTPS_ACTION_THROW_END_STEALBASE},
        {"a called third strike", false, true, false, 2, 3, SI::eSI_LOOKING_OUT, E::ePE_TBA_STRIKE_OUT,
         S::eTPS_ACTION_BATTER_ACTION, S::eTPS_ACTION_THROW_END_STEALBASE},
        {"a ball", false, false, false, 2, 2, SI::eSI_NONE, E::ePE_TBA_BALL, S::eTPS_ACTION_THROW_END_VISUAL1,
         S::eTPS_ACTION_THROW_END_STEALBASE},
        {"the fourth ball", false, false, false, 2, 3, SI::eSI_BASE_ON_BALLS, E::ePE_TBA_BASE_ON_BALLS,
         S::eTPS_ACTION_BATTER_ACTION, S::eTPS_ACTION_THROW_END_STEALBASE},
        // A taken pitch into the batter is a dead ball at any count, and no runner steals on it.
        {"a pitch into the batter", false, false, true, 0, 0, SI::eSI_DEAD_BALL, E::ePE_TBA_HIT_BY_PITCH,
         S::eTPS_ACTION_BATTER_ACTION, S::eTPS_ACTION_BATTER_ACTION},
        {"a pitch into the batter on a full count", false, false, true, 2, 3, SI::eSI_DEAD_BALL, E::ePE_TBA_HIT_BY_PITCH,
         S::eTPS_ACTION_BATTER_ACTION, S::eTPS_ACTION_BATTER_ACTION},
        {"a swing at a pitch into the batter", true, false, true, 1, 0, SI::eSI_NONE, E::ePE_TBA_STRIKE,
         S::eTPS_ACTION_THROW_END_VISUAL1, S::eTPS_ACTION_THROW_END_STEALBASE},
    };
    for (const auto& c : cases) {
        int32_t event = 0;
        EXPECT_EQ(M::JudgeThrowEnd(c.swung, c.inZone, c.atBatter, c.strikes, c.balls, event), c.result) << c.what;
        EXPECT_EQ(event, static_cast<int32_t>(c.event)) << c.what;
        EXPECT_EQ(M::ThrowEndResultNext(false, c.result), c.next) << c.what;
        EXPECT_EQ(M::ThrowEndResultNext(true, c.result), c.nextWithSteal) << c.what;
    }
}

TEST(ActionPlayDecisionTest, APitchHitsTheBatterOnlyWhereHisBodyIs) {
    const struct {
        float x, y;
        bool left, hits;
    } cases[] = {
        {-0.606f, 1.333f, false, true},   // the hit-by-pitch throw's aim at a right-handed batter
        {0.606f, 1.333f, true, true},     // and at a left-handed one
        {0.606f, 1.333f, false, false},   // the far side of the plate from him
        {-0.38f, 1.0f, false, false},     // just in front of him
        {-0.39f, 0.2f, false, true},      // his front shin
        {-1.21f, 1.0f, false, false},     // behind the box
        {-0.7f, 0.19f, false, false},     // under his shin
        {-0.7f, 1.61f, false, false},     // over his shoulder
        {0.0f, 0.75f, false, false},      // the middle of the zone
    };
    for (const auto& c : cases)
        EXPECT_EQ(M::PitchHitsBatter(Vector3(c.x, c.y, 0.0f), c.left), c.hits) << c.x << ", " << c.y << (c.left ? " left" : "");
}

TEST(ActionPlayDecisionTest, TheHitSoundByTheSwingAndTheHitsPower) {
    using B = BATTER_SWING_TYPE;
    const struct {
        B swing;
        float power;
        AUDIO_CLIP clip;
    } cases[] = {{B::eBST_BUNT_SWING, 500.0f, AUDIO_CLIP::eff_game_bunt},
                 {B::eBST_BUNT_SUDDEN_SWING, 100.0f, AUDIO_CLIP::eff_game_bunt},
                 {B::eBST_SWING, 249.9f, AUDIO_CLIP::eff_game_hit1},
                 {B::eBST_SWING, 250.0f, AUDIO_CLIP::eff_game_hit2},
                 {B::eBST_SWING, 300.0f, AUDIO_CLIP::eff_game_hit3},
                 {B::eBST_SWING, 379.9f, AUDIO_CLIP::eff_game_hit3},
                 {B::eBST_SWING, 380.0f, AUDIO_CLIP::eff_game_hit_hr}};
    for (const auto& c : cases) EXPECT_EQ(M::HitSound(c.swing, c.power), c.clip) << c.power;
}

TEST(ActionPlayDecisionTest, TheCommentaryClassesOfAHitAtTheirBounds) {
    EXPECT_EQ(M::CommentaryForceClass(149.9f, 500.0f), 0);  // a weak swing, whatever the ball's force
    EXPECT_EQ(M::CommentaryForceClass(150.0f, 219.9f), 1);
    EXPECT_EQ(M::CommentaryForceClass(150.0f, 220.0f), 2);
    EXPECT_EQ(M::CommentaryForceClass(150.0f, 349.9f), 3);
    EXPECT_EQ(M::CommentaryForceClass(150.0f, 350.0f), 4);
    const struct {
        float degree;
        int32_t direction;
    } directions[] = {{-46.0f, 0}, {-45.0f, 1}, {-27.0f, 2}, {-9.0f, 3}, {8.9f, 3}, {9.0f, 4}, {27.0f, 5}, {45.0f, 6}};
    for (const auto& c : directions) EXPECT_EQ(M::CommentaryDirectionClass(c.degree), c.direction) << c.degree;
    const struct {
        float degree;
        int32_t height;
    } heights[] = {{9.9f, 1}, {10.0f, 2}, {25.0f, 3}, {45.0f, 4}, {60.0f, 5}};
    for (const auto& c : heights) EXPECT_EQ(M::CommentaryHeightClass(c.degree), c.height) << c.degree;
}

TEST(ActionPlayDecisionTest, TurnResultsLeadToTheirStatesAndStoreThePlateAppearance) {
    const struct {
        TR result;
        S next;
        bool stored;
    } cases[] = {{TR::eTR_CHANGE_INNING, S::eTPS_ACTION_CHANGE_INNING, true},
                 {TR::eTR_GAME_END, S::eTPS_ACTION_GAME_END, true},
                 {TR::eTR_NEXT_BATTER, S::eTPS_ACTION_BATTER_APP, true},
                 {TR::eTR_GET_POINT, S::eTPS_ACTION_GET_POINT, true},
                 {TR::eTR_NEXT_BALL, S::eTPS_ACTION_CHECK_TURN, false},
                 {TR::eTR_NONE, S::eTPS_NONE, false},
                 {TR::eTR_GET_POINT_CHANGE_INNING, S::eTPS_NONE, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(M::TurnResultNext(c.result), c.next) << static_cast<int>(c.result);
        EXPECT_EQ(M::StoresPlateAppearance(c.result), c.stored) << static_cast<int>(c.result);
    }
}

TEST(ActionPlayDecisionTest, ThePitchersReleaseLeadsToTheReleaseStateOfThePitch) {
    EXPECT_EQ(M::ReleaseNext(S::eTPS_ACTION_POUT_THROW_START), S::eTPS_ACTION_POUT_THROW);
    EXPECT_EQ(M::ReleaseNext(S::eTPS_ACTION_DEADBALL_THROW_START), S::eTPS_ACTION_DEADBALL_THROW);
    EXPECT_EQ(M::ReleaseNext(S::eTPS_ACTION_4BALL_THROW_READY), S::eTPS_ACTION_4BALL_THROW);
    EXPECT_EQ(M::ReleaseNext(S::eTPS_ACTION_THROW_START), S::eTPS_ACTION_THROW);
    EXPECT_EQ(M::ReleaseNext(S::eTPS_ACTION_BUNT_THROW_START), S::eTPS_ACTION_THROW);
}

}  // namespace
}  // namespace ballpark::test

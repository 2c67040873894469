/*
 * Checks how a player turns toward another player or the ball, and which waiting motion a pitcher
 * takes up. The fixture builds two players in engine mode on top of the card fixture, with one at
 * z = 10 facing +z. The tests place a target, make the call, and read back the returned flag, the
 * last motion and the facing. Tests that need a running match install a match manager themselves,
 * and TearDown removes it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/CardFixture.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatchManager.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "support/match/MatchObjectCache.h"
#include "support/match/TestMatch.h"

namespace ballpark {
namespace {

using PMT = PLAYER_MOTION_TYPE;

class PlayerTurnTest : public test::CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        AddMatchSides();
        Start();
        // The cache is registered before CreateObject is called on the players, and TearDown
        // clears it only after both have cleared their data.
        R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
        for (TBAEPlayer* p : {&player, &other}) {
            p->Initialize(nullptr, nullptr, true);  // headless bodies: facing changes are immediate
            p->CreateObject(PITCHER_HAND::ePH_RP_OVER);
        }
        player.SetPosition(Vector3(0, 0, 10));  // facing +z
    }
    void TearDown() override {
        player.ClearData();
        other.ClearData();
        TINFO::TMATCH_MANAGER(nullptr);
        R27_GLOBAL::TBAE_CACHE(nullptr);
        CardFixture::TearDown();
    }
    TBAEPlayer player, other;
};

TEST_F(PlayerTurnTest, LookPlayerByRelativeSide) {
    // Sides are relative to the player at (0,0,10): the target (-20,0,10) is an offset of
    // (-20,0,0), a quarter turn to the left, so he must end up facing (-1,0,0).
    const struct {
        Vector3 target;
        bool turned;
        PMT motion;
    } cases[] = {
        {{0, 0, 30}, false, PMT::ePMT_NONE},        // straight ahead: nothing at all
        {{-20, 0, 10}, true, PMT::ePMT_DC_TURN_L},  // to the left
        {{20, 0, 10}, true, PMT::ePMT_DC_TURN_R},   // to the right
        {{0, 0, -10}, true, PMT::ePMT_DC_TURN_R},   // behind turns by the right
    };
    for (const auto& c : cases) {
        // The previous case left a motion and a new facing behind, so both are reset; otherwise
        // "straight ahead" would depend on the order of the cases.
        player.POBJECT()->LAST_MOTION(PMT::ePMT_NONE);
        player.LookAt(Vector3(0, 0, 30), false);
        other.SetPosition(c.target);
        EXPECT_EQ(player.LookPlayer(&other), c.turned) << c.target.x << "," << c.target.z;
        EXPECT_EQ(player.LAST_MOTION(), c.motion);
        const Vector3 expected = c.turned ? (c.target - Vector3(0, 0, 10)).normalized() : Vector3::forward();
        EXPECT_NEAR(Vector3::Distance(player.GetForward(), expected), 0.0f, 1e-4f);
    }
}

TEST_F(PlayerTurnTest, LookBallTurnsTowardTheDefendingSidesCatchPoint) {
    TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
    TBAEPlayInfo* play = &test::SetUpHalfInning(test::StartTestMatch().play, 0);
    ASSERT_NE(play->DEFENSE_TEAM(), nullptr);
    // The player fields for the play state's defending side.
    player.ClearData();
    player.Initialize(play->DEFENSE_TEAM(), nullptr, true);
    player.PLAY_CONTEXT(play->DEFENSE_TEAM()->PLAY_CONTEXT());
    player.CreateObject(PITCHER_HAND::ePH_RP_OVER);
    player.SetPosition(Vector3(0, 0, 10));
    play->DEFENSE_TEAM()->CatchPosition(Vector3(0, 0, 0));  // behind the player
    EXPECT_TRUE(player.LookBall());
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_DC_TURN_R);
    EXPECT_NEAR(Vector3::Distance(player.GetForward(), Vector3::back()), 0.0f, 1e-4f);
    // Now the point is straight ahead: false, no new motion.
    player.POBJECT()->LAST_MOTION(PMT::ePMT_NONE);
    // The first call left him facing the catch point. The last motion was reset, so a motion
    // started by this second call would show.
    EXPECT_FALSE(player.LookBall());
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_NONE);
}

TEST_F(PlayerTurnTest, LookBallOutsideAMatchIsAClearError) {
    // Unlike the tests around it, this one installs no match manager. std::invalid_argument
    // derives from std::logic_error, so this check is the wider of the two.
    EXPECT_THROW(player.LookBall(), std::logic_error);
    EXPECT_THROW(player.LookPlayer(nullptr), std::invalid_argument);
}

TEST_F(PlayerTurnTest, PitcherSetMotionByRunners) {
    TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
    TBAEPlayInfo& play = test::SetUpHalfInning(test::StartTestMatch().play, 0);
    ASSERT_NE(play.ATTACK_TEAM(), nullptr);
    player.PicherThrowAnimation(&play);
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_P_WAIT_2);
    // The play and the pitcher stay the same and only first base is filled, so the change from
    // ePMT_P_WAIT_2 to ePMT_P_WAIT_1 is due to the runner.
    play.ATTACK_TEAM()->ATTACK_RUNNER()->AddRunner(RUNNER_TYPE::eRT_1ST_BASE, &other, true);
    player.PicherThrowAnimation(&play);
    EXPECT_EQ(player.LAST_MOTION(), PMT::ePMT_P_WAIT_1);
    EXPECT_THROW(player.PicherThrowAnimation(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace ballpark

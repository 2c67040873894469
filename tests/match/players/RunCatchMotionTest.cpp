// Running catch ready motions: the height bands at their limits, the side classes of the catch
// point at their angle limits, the infielder's distances, the team's catch command, the card's
// sliding catch, and the line-drive catch.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/Mathf.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/team/TBAETeam.h"
#include "support/match/DefenceActionRules.h"
#include "support/match/MatchObjectCache.h"
#include "support/match/OwnCard.h"

namespace ballpark {
namespace {

using AC = AI_COMMAND;
using PMT = PLAYER_MOTION_TYPE;
using R = SIPLAYER_ROLE;

struct Case {
    R role;
    AC command;
    float angle;  // degrees clockwise from his facing
    float dist;   // metres to the catch point
    float y;      // ball height at the catch
    PMT expected;
};

// The fielder stands at the origin facing +z (in engine mode: a headless body).
class RunCatchMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rules are created before the player is initialized and released last in TearDown, so
        // they cover the player's whole use.
        if (WithCardRules()) rules = std::make_unique<DefenceActionRules>(100.0f, 0.0f);
        if (!R27_GLOBAL::TBAE_CACHE()) R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
        player.Initialize(&team, &data, true);
        player.PLAY_CONTEXT(team.PLAY_CONTEXT());
        player.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        player.SetPosition(Vector3::zero());
        // Facing +z makes angle 0 in the cases mean straight ahead; the angle limits below hold
        // only with this facing.
        player.LookAt(Vector3(0, 0, 10), false);
    }
    void TearDown() override {
        player.ClearData();
        R27_GLOBAL::TBAE_CACHE(nullptr);
        rules.reset();
    }
    // SetUp calls this hook, not the constructor, so an override in a derived fixture takes
    // effect.
    virtual bool WithCardRules() const { return false; }

    // Sine goes to x and cosine to z because angles run clockwise from +z: 90 degrees gives
    // (dist,0,0) on his right and 270 gives (-dist,0,0) on his left.
    static Vector3 Point(float angle, float dist) {
        const float a = angle * Mathf::Deg2Rad;
        return {Mathf::Sin(a) * dist, 0.0f, Mathf::Cos(a) * dist};
    }
    // The start point passed is the origin, where he also stands, so dist is measured from both.
    // Position and facing are not restored between rows, so the rows rely on the call leaving them
    // unchanged.
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            player.PLAYER_ROLE(c.role);
            team.AICOMMAND(c.command);
            // The message prints the whole row, since all rows fail at this one line. Role and
            // command appear as their enum numbers.
            EXPECT_EQ(player.DEFCalcGroundRunCatchReadyMotion(Vector3::zero(), Point(c.angle, c.dist), c.y), c.expected)
                << "role " << static_cast<int>(c.role) << " command " << static_cast<int>(c.command) << " angle "
                << c.angle << " dist " << c.dist << " y " << c.y;
        }
    }

    std::unique_ptr<DefenceActionRules> rules;
    // Team and data are declared before the player, who is given pointers to both, so they outlive
    // him. The card reference is taken from the data and must follow it.
    TBAETeam team;
    TBDPlayer data;
    PlayerCard& card = test::OwnCard(data);
    TBAEPlayer player;
};

TEST_F(RunCatchMotionTest, HeightBandsAtTheirLimits) {
    // Straight ahead, 10 m: infielder bands 1 (run catch), 2, 3 (and 4, chosen alike).
    Check({
        {R::eSR_SSMAN, AC::eAC_NONE, 0.0f, 10.0f, 0.45f, PMT::ePMT_DI_RUNCATCH1_READY},
        {R::eSR_SSMAN, AC::eAC_NONE, 0.0f, 10.0f, 0.46f, PMT::ePMT_DI_RUNCATCH2_READY},
        {R::eSR_SSMAN, AC::eAC_NONE, 0.0f, 10.0f, 1.15f, PMT::ePMT_DI_RUNCATCH2_READY},
        {R::eSR_SSMAN, AC::eAC_NONE, 0.0f, 10.0f, 1.16f, PMT::ePMT_DI_RUNCATCH3_READY},
        {R::eSR_SSMAN, AC::eAC_NONE, 0.0f, 10.0f, 1.5f, PMT::ePMT_DI_RUNCATCH3_READY},
        {R::eSR_SSMAN, AC::eAC_NONE, 0.0f, 10.0f, 1.51f, PMT::ePMT_DI_RUNCATCH3_READY},
        {R::eSR_CFMAN, AC::eAC_NONE, 0.0f, 10.0f, 0.45f, PMT::ePMT_DC_RUNCATCH1_READY},
        {R::eSR_CFMAN, AC::eAC_NONE, 0.0f, 10.0f, 0.46f, PMT::ePMT_DO_RUNCATCH2_READY},
        {R::eSR_CFMAN, AC::eAC_NONE, 0.0f, 10.0f, 1.16f, PMT::ePMT_DO_RUNCATCH3_READY},
        {R::eSR_CFMAN, AC::eAC_NONE, 0.0f, 10.0f, 3.0f, PMT::ePMT_DO_RUNCATCH3_READY},
    });
}

TEST_F(RunCatchMotionTest, OutfielderLowBallByCommandAndSide) {
    // All rows use a height of 0.3, inside band 1.
    const AC fly = AC::eAC_FLY_CATCH_RUN, midFly = AC::eAC_MID_FLY_CATCH_RUN, run = AC::eAC_MID_GROUND_CATCH_RUN,
             slide = AC::eAC_MID_GROUND_CATCH_SLIDING;
    // Samples lie half a degree to either side of a limit, so rounding in the sine and cosine
    // cannot move them across. The command picks the way of splitting: the running fly commands
    // only ask whether the point lies between 120 and 240 degrees, the running ground catch has
    // four sides, and the sliding one has two halves with no forward or behind class, so 345.5
    // counts as right.
    Check({
        // running fly commands dive unless the point is behind (60-degree forward class)
        {R::eSR_CFMAN, fly, 0.0f, 8.0f, 0.3f, PMT::ePMT_DC_SLIDINGCATCH_READY},
        {R::eSR_CFMAN, midFly, 59.5f, 8.0f, 0.3f, PMT::ePMT_DC_SLIDINGCATCH_READY},
        {R::eSR_CFMAN, fly, 119.5f, 8.0f, 0.3f, PMT::ePMT_DC_SLIDINGCATCH_READY},
        {R::eSR_CFMAN, fly, 120.5f, 8.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMAL_READY},
        {R::eSR_CFMAN, fly, 239.5f, 8.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMAL_READY},
        {R::eSR_CFMAN, fly, 240.5f, 8.0f, 0.3f, PMT::ePMT_DC_SLIDINGCATCH_READY},
        // a running ground catch by side
        {R::eSR_LFMAN, run, 59.5f, 8.0f, 0.3f, PMT::ePMT_DO_RUNCATCH1_READY},
        {R::eSR_LFMAN, run, 60.5f, 8.0f, 0.3f, PMT::ePMT_DO_RUNCATCH1R_READY},
        {R::eSR_LFMAN, run, 180.0f, 8.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMAL_READY},
        {R::eSR_LFMAN, run, 299.5f, 8.0f, 0.3f, PMT::ePMT_DO_RUNCATCH1L_READY},
        {R::eSR_LFMAN, run, 300.5f, 8.0f, 0.3f, PMT::ePMT_DO_RUNCATCH1_READY},
        // a sliding ground catch: left from 165 to 345 degrees
        {R::eSR_RFMAN, slide, 164.5f, 8.0f, 0.3f, PMT::ePMT_DC_SLIDINGCATCH_R_READY},
        {R::eSR_RFMAN, slide, 165.5f, 8.0f, 0.3f, PMT::ePMT_DC_SLIDINGCATCH_L_READY},
        {R::eSR_RFMAN, slide, 344.5f, 8.0f, 0.3f, PMT::ePMT_DC_SLIDINGCATCH_L_READY},
        {R::eSR_RFMAN, slide, 345.5f, 8.0f, 0.3f, PMT::ePMT_DC_SLIDINGCATCH_R_READY},
        // any other command
        {R::eSR_CFMAN, AC::eAC_FLY_CATCH_STAND, 90.0f, 8.0f, 0.3f, PMT::ePMT_DC_RUNCATCH1_READY},
        {R::eSR_CFMAN, AC::eAC_MID_FLY_CATCH_JUMP, 180.0f, 8.0f, 0.3f, PMT::ePMT_DC_RUNCATCH1_READY},
    });
}

TEST_F(RunCatchMotionTest, InfielderLowBallBySideAndDistance) {
    const AC none = AC::eAC_NONE;
    // The narrow forward class is not symmetric: it ends at 15 degrees on the right but begins at
    // 330 on the left. Behind him there is no standing catch, even at 2 m.
    Check({
        // ahead (below 45 degrees or from 315): standing catches up to 6 m, by the narrow forward class
        {R::eSR_SSMAN, none, 0.0f, 6.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMAL_READY},
        {R::eSR_SSMAN, none, 14.5f, 6.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMAL_READY},
        {R::eSR_SSMAN, none, 15.5f, 6.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMALR_READY},
        {R::eSR_SSMAN, none, 44.5f, 6.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMALR_READY},
        {R::eSR_SSMAN, none, 315.5f, 6.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMALL_READY},
        {R::eSR_SSMAN, none, 329.5f, 6.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMALL_READY},
        {R::eSR_SSMAN, none, 330.5f, 6.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMAL_READY},
        {R::eSR_SSMAN, none, 0.0f, 6.1f, 0.3f, PMT::ePMT_DI_RUNCATCH1_READY},
        {R::eSR_SSMAN, none, 44.5f, 6.1f, 0.3f, PMT::ePMT_DI_RUNCATCH1_READY},
        // left (225 to 315) and right (45 to 135): running catches beyond 5 m
        {R::eSR_SBMAN, none, 270.0f, 5.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMALL_READY},
        {R::eSR_SBMAN, none, 270.0f, 5.5f, 0.3f, PMT::ePMT_DI_RUNCATCH1L_READY},
        {R::eSR_SBMAN, none, 225.5f, 5.5f, 0.3f, PMT::ePMT_DI_RUNCATCH1L_READY},
        {R::eSR_SBMAN, none, 45.5f, 5.0f, 0.3f, PMT::ePMT_DI_CATCH_NORMALR_READY},
        {R::eSR_SBMAN, none, 134.5f, 5.01f, 0.3f, PMT::ePMT_DI_RUNCATCH1R_READY},
        // behind (135 to 225): the side by the clockwise angle
        {R::eSR_CATCHER, none, 135.5f, 2.0f, 0.3f, PMT::ePMT_DI_RUNCATCH1R_READY},
        {R::eSR_CATCHER, none, 179.5f, 2.0f, 0.3f, PMT::ePMT_DI_RUNCATCH1R_READY},
        {R::eSR_CATCHER, none, 180.0f, 2.0f, 0.3f, PMT::ePMT_DI_RUNCATCH1L_READY},
        {R::eSR_CATCHER, none, 224.5f, 2.0f, 0.3f, PMT::ePMT_DI_RUNCATCH1L_READY},
        // the sliding command slides, whatever the distance; the running fly commands do not
        {R::eSR_PITCHER, AC::eAC_MID_GROUND_CATCH_SLIDING, 90.0f, 2.0f, 0.3f, PMT::ePMT_DC_SLIDINGCATCH_R_READY},
        {R::eSR_TBMAN, AC::eAC_MID_GROUND_CATCH_SLIDING, 270.0f, 9.0f, 0.3f, PMT::ePMT_DC_SLIDINGCATCH_L_READY},
        {R::eSR_TBMAN, AC::eAC_FLY_CATCH_RUN, 0.0f, 9.0f, 0.3f, PMT::ePMT_DI_RUNCATCH1_READY},
    });
}

// Above band 1 the running fly commands give a plain running catch here, because this fixture sets
// up no card rules. The sliding ground command still slides for an outfielder in band 2 but no
// longer in band 3, and infielders ignore it from band 2 up.
TEST_F(RunCatchMotionTest, HigherBandsNeverDiveAndSplitBehindAt180) {
    const AC fly = AC::eAC_FLY_CATCH_RUN, run = AC::eAC_MID_GROUND_CATCH_RUN, slide = AC::eAC_MID_GROUND_CATCH_SLIDING;
    // For points behind him the roles differ. An infielder runs to a side split at 180 degrees
    // (170 gives R, 180 gives L), while an outfielder takes ePMT_DI_CATCH_NORMAL_READY, except
    // under a fly command in band 2, which keeps the forward motion. Distance no longer counts for
    // infielders: even 1 m gives a running catch.
    Check({
        // band 2, outfielder: no sliding catch on his card
        {R::eSR_CFMAN, fly, 0.0f, 8.0f, 1.0f, PMT::ePMT_DO_RUNCATCH2_READY},
        {R::eSR_CFMAN, fly, 180.0f, 8.0f, 1.0f, PMT::ePMT_DO_RUNCATCH2_READY},
        {R::eSR_CFMAN, run, 0.0f, 8.0f, 1.0f, PMT::ePMT_DO_RUNCATCH2_READY},
        {R::eSR_CFMAN, run, 270.0f, 8.0f, 1.0f, PMT::ePMT_DO_RUNCATCH2L_READY},
        {R::eSR_CFMAN, run, 90.0f, 8.0f, 1.0f, PMT::ePMT_DO_RUNCATCH2R_READY},
        {R::eSR_CFMAN, run, 180.0f, 8.0f, 1.0f, PMT::ePMT_DI_CATCH_NORMAL_READY},
        {R::eSR_CFMAN, slide, 90.0f, 8.0f, 1.0f, PMT::ePMT_DC_SLIDINGCATCH_R_READY},
        {R::eSR_CFMAN, AC::eAC_NONE, 90.0f, 8.0f, 1.0f, PMT::ePMT_DO_RUNCATCH2_READY},
        // band 2, infielder: any command
        {R::eSR_SSMAN, slide, 270.0f, 8.0f, 1.0f, PMT::ePMT_DI_RUNCATCH2L_READY},
        {R::eSR_SSMAN, AC::eAC_NONE, 90.0f, 8.0f, 1.0f, PMT::ePMT_DI_RUNCATCH2R_READY},
        {R::eSR_SSMAN, AC::eAC_NONE, 170.0f, 8.0f, 1.0f, PMT::ePMT_DI_RUNCATCH2R_READY},
        {R::eSR_SSMAN, AC::eAC_NONE, 180.0f, 8.0f, 1.0f, PMT::ePMT_DI_RUNCATCH2L_READY},
        {R::eSR_SSMAN, AC::eAC_NONE, 44.5f, 1.0f, 1.0f, PMT::ePMT_DI_RUNCATCH2_READY},
        // bands 3 and 4
        {R::eSR_RFMAN, slide, 0.0f, 8.0f, 1.3f, PMT::ePMT_DO_RUNCATCH3_READY},
        {R::eSR_RFMAN, fly, 270.0f, 8.0f, 2.0f, PMT::ePMT_DO_RUNCATCH3L_READY},
        {R::eSR_RFMAN, fly, 90.0f, 8.0f, 1.3f, PMT::ePMT_DO_RUNCATCH3R_READY},
        {R::eSR_RFMAN, fly, 180.0f, 8.0f, 2.0f, PMT::ePMT_DI_CATCH_NORMAL_READY},
        {R::eSR_FBMAN, slide, 0.0f, 8.0f, 1.3f, PMT::ePMT_DI_RUNCATCH3_READY},
        {R::eSR_FBMAN, AC::eAC_NONE, 270.0f, 8.0f, 2.0f, PMT::ePMT_DI_RUNCATCH3L_READY},
        {R::eSR_FBMAN, AC::eAC_NONE, 90.0f, 8.0f, 1.3f, PMT::ePMT_DI_RUNCATCH3R_READY},
        {R::eSR_FBMAN, AC::eAC_NONE, 170.0f, 8.0f, 2.0f, PMT::ePMT_DI_RUNCATCH3R_READY},
        {R::eSR_FBMAN, AC::eAC_NONE, 180.0f, 8.0f, 2.0f, PMT::ePMT_DI_RUNCATCH3L_READY},
    });
}

TEST_F(RunCatchMotionTest, SideIsTakenFromTheBodyAndDistanceFromTheStartPoint) {
    // The catch point 4 m to his right seen from his body; measured from a start point 20 m away
    // it is a running catch.
    player.PLAYER_ROLE(R::eSR_SSMAN);
    team.AICOMMAND(AC::eAC_NONE);
    // He stands at the origin, so (4,0,0) is at 90 degrees. The distance from (0,0,-20) is about
    // 20.4 m, past the 5 m side limit, so he runs. Taken from the start point, the angle would be
    // only about 11 degrees and the motion would have no side.
    EXPECT_EQ(player.DEFCalcGroundRunCatchReadyMotion({0, 0, -20}, {4, 0, 0}, 0.3f), PMT::ePMT_DI_RUNCATCH1R_READY);
    // With the start point at his body the distance is 4 m, within the 5 m limit, so the same side
    // gives a standing catch.
    EXPECT_EQ(player.DEFCalcGroundRunCatchReadyMotion({0, 0, 0}, {4, 0, 0}, 0.3f), PMT::ePMT_DI_CATCH_NORMALR_READY);
}

// The limits are 15, 165, 195 and 330 degrees: ahead, right, none, left, ahead again. Within the
// 30 degrees behind him the answer is ePMT_NONE, so a caller has to expect no motion at all.
TEST_F(RunCatchMotionTest, LineDriveCatchBySideNoneFromBehind) {
    player.PLAYER_ROLE(R::eSR_SSMAN);
    const struct {
        float angle;
        PMT expected;
    } cases[] = {
        {0.0f, PMT::ePMT_DI_LINEDRIVECATCH_READY},   {14.5f, PMT::ePMT_DI_LINEDRIVECATCH_READY},
        {15.5f, PMT::ePMT_DI_LINEDRIVECATCHR_READY}, {164.5f, PMT::ePMT_DI_LINEDRIVECATCHR_READY},
        {165.5f, PMT::ePMT_NONE},                    {194.5f, PMT::ePMT_NONE},
        {195.5f, PMT::ePMT_DI_LINEDRIVECATCHL_READY}, {329.5f, PMT::ePMT_DI_LINEDRIVECATCHL_READY},
        {330.5f, PMT::ePMT_DI_LINEDRIVECATCH_READY},
    };
    // Heights 0.2 and 2.0 would fall into the lowest and the highest band of the running catch,
    // yet each angle must give the same motion for both.
    for (const auto& c : cases)
        for (float y : {0.2f, 2.0f})  // the height is not consulted
            EXPECT_EQ(player.CalcLineDriveCatchReadyMotion(Vector3::zero(), Point(c.angle, 2.0f), y), c.expected)
                << c.angle << " " << y;
}

// Repeats the base SetUp with the card rules in place, so the player's card can allow a sliding
// catch. The tests of the base fixture are not run again under this class.
class RunCatchSlidingCardTest : public RunCatchMotionTest {
protected:
    bool WithCardRules() const override { return true; }
};

TEST_F(RunCatchSlidingCardTest, OutfielderDivesAtKneeHeightWhenHisCardAllows) {
    // Checked first, and the test stops if it fails: without the permission the diving rows below
    // would fail for a reason unrelated to the motion choice.
    ASSERT_TRUE(card.IsPossibleDefAction(DEFENSE_ACTION_TYPE::E_SLIDING_CATCH));
    const AC fly = AC::eAC_FLY_CATCH_RUN;
    // The first row matches one in the base fixture that gives ePMT_DO_RUNCATCH2_READY; with the
    // card's permission it becomes a dive. The permission does not help for a point behind him,
    // above 1.15, under the running ground command or for an infielder.
    Check({
        {R::eSR_CFMAN, fly, 0.0f, 8.0f, 1.0f, PMT::ePMT_DC_SLIDINGCATCH_READY},
        {R::eSR_CFMAN, AC::eAC_MID_FLY_CATCH_RUN, 270.0f, 8.0f, 1.15f, PMT::ePMT_DC_SLIDINGCATCH_READY},
        {R::eSR_CFMAN, fly, 180.0f, 8.0f, 1.0f, PMT::ePMT_DO_RUNCATCH2_READY},
        {R::eSR_CFMAN, fly, 0.0f, 8.0f, 1.16f, PMT::ePMT_DO_RUNCATCH3_READY},  // never above band 2
        {R::eSR_CFMAN, AC::eAC_MID_GROUND_CATCH_RUN, 0.0f, 8.0f, 1.0f, PMT::ePMT_DO_RUNCATCH2_READY},
        {R::eSR_SSMAN, fly, 0.0f, 8.0f, 1.0f, PMT::ePMT_DI_RUNCATCH2_READY},  // infielders: band 1 only
    });
}

}  // namespace
}  // namespace ballpark

// Motion conversion: the batter, runner and fielder maps, the left-handed mirroring, the defence-stat
// motions, the arm-angle replacement of the pitcher clips, release points read through it, and motion
// lengths with a left-handed fielder's mirrored motions, a pitcher's arm angle and the batter's
// costume form.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "cards/PlayerCard.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "support/match/OwnCard.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIThrowCatchTBL.h"

namespace ballpark {
namespace {

using PMT = PLAYER_MOTION_TYPE;
using MC = MOTION_CONVERT;

TEST(MotionConvertTest, MapsEachMotionGroupToItsClipFamily) {
    struct Case {
        int motion;
        int32_t left, right, defender;
    };
    const Case cases[] = {
        {-1, 0, 0, 0},
        {0, 100000, 200000, 0},
        {24, 100024, 200024, 0},            // last batter motion
        {25, 0, 0, 300000},                 // first catcher motion
        {95, 0, 0, 300070},
        {96, 0, 0, 400000},                 // first pitcher motion
        {121, 0, 0, 500030},
        {123, 0, 0, 500008},                // the fielder's run
        {163, 0, 0, 500019},
        {194, 0, 0, 600000},
        {217, 0, 0, 600019},
        {288, 0, 0, 600100},                // DI_TagL_low
        {295, 0, 0, 600107},
        {337, 0, 0, 700041},                // last outfielder motion
        {338, 800000, 800000, 0},           // first runner motion
        {364, 800026, 800026, 0},
        {365, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto m = static_cast<PMT>(c.motion);
        EXPECT_EQ(MC::ATTACKER_L_MOTION(m), c.left) << c.motion;
        EXPECT_EQ(MC::ATTACKER_R_MOTION(m), c.right) << c.motion;
        EXPECT_EQ(MC::DEFENDER_MOTION(m), c.defender) << c.motion;
    }
}

TEST(MotionConvertTest, MirrorsOnlyThePickOffsAndTheBaseTags) {
    const std::pair<int, int> cases[] = {{104, 108}, {108, 104}, {105, 109}, {109, 105}, {199, 202},
                                         {202, 199}, {201, 204}, {204, 201}, {200, 200}, {203, 203},
                                         {106, 106}, {107, 107}, {-1, -1}};
    for (auto [motion, mirrored] : cases)
        EXPECT_EQ(static_cast<int>(MC::CheckSWAPMotion(static_cast<PMT>(motion))), mirrored) << motion;
}

TEST(MotionConvertTest, DefenceStatSpeedsUpThrowsCatchesAndTagsOnly) {
    const std::pair<int, int> cases[] = {
        {28, 0}, {29, 1}, {30, 1}, {31, 0}, {43, 1}, {78, 1}, {96, 0}, {120, 0}, {123, 0}, {124, 1},
        {129, 0}, {150, 1}, {151, 0}, {175, 0}, {176, 1}, {190, 0}, {191, 1}, {195, 0}, {251, 0},
        {291, 1}, {292, 0}, {298, 0}, {299, 1}, {337, 1}, {338, 0}, {-1, 0},
    };
    for (auto [motion, stat] : cases) EXPECT_EQ(MC::CHECK_D_STAT_MOTION(static_cast<PMT>(motion)), stat) << motion;
}

TEST(MotionConvertTest, OverrideMotionReplacesTheFirstEightOverArmClips) {
    struct Case {
        MOTION_POSTYPE type;
        int32_t id;
        int32_t expected;
    };
    const Case cases[] = {
        {MOTION_POSTYPE::eMP_PITCHER_SIDE, 400000, 2000000},  {MOTION_POSTYPE::eMP_PITCHER_SIDE, 400007, 2000007},
        {MOTION_POSTYPE::eMP_PITCHER_UNDER, 400000, 2000008}, {MOTION_POSTYPE::eMP_PITCHER_UNDER, 400007, 2000015},
        {MOTION_POSTYPE::eMP_PITCHER_SIDE, 400008, 400008},   {MOTION_POSTYPE::eMP_PITCHER_UNDER, 399999, 399999},
        {MOTION_POSTYPE::eMP_PITCHER_SIDE, 600026, 600026},
    };
    for (const Case& c : cases) EXPECT_EQ(MC::OverrideMotion(c.type, c.id), c.expected) << c.id;

    MOTION_POSTYPE type = MOTION_POSTYPE::eMP_PITCHER_OVER;
    EXPECT_FALSE(MC::PositionTypeOf(PITCHER_HAND::ePH_RP_OVER, type));
    EXPECT_FALSE(MC::PositionTypeOf(PITCHER_HAND::ePH_LP_OVER, type));
    EXPECT_TRUE(MC::PositionTypeOf(PITCHER_HAND::ePH_LP_SIDE, type));
    EXPECT_EQ(type, MOTION_POSTYPE::eMP_PITCHER_SIDE);
    EXPECT_TRUE(MC::PositionTypeOf(PITCHER_HAND::ePH_RP_UNDER, type));
    EXPECT_EQ(type, MOTION_POSTYPE::eMP_PITCHER_UNDER);
}

class MotionConvertPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddThrow(400003, {-0.4f, 2.0f, 0.1f}, {0.4f, 2.0f, 0.1f});   // over-arm throw 1
        AddThrow(2000003, {-0.9f, 1.4f, 0.2f}, {0.9f, 1.4f, 0.2f});  // side-arm throw 1
        PlayerTables::UseTables(&throwCatch, nullptr);
        AddClip(400003, 2.0f, 0.25f);   // over-arm throw 1
        AddClip(2000011, 3.0f, 0.0f);   // under-arm throw 1
        AddClip(400008, 1.2f, 0.0f);    // first-base pick-off
        AddClip(400012, 1.6f, 0.0f);    // third-base pick-off
        AddClip(600020, 1.0f, 0.0f);    // left tag
        AddClip(600023, 2.0f, 0.0f);    // right tag
        AddClip(200001, 0.6f, 0.0f);    // right-handed batter's ready
        MC::UseAnimationTable(&clips);
    }
    void TearDown() override {
        MC::UseAnimationTable(nullptr);
        PlayerTables::UseTables(nullptr, nullptr);
    }
    void AddThrow(int32_t id, const Vector3& left, const Vector3& right) {
        SIThrowCatchData row;
        row.AnimID = id;
        row.v3LPos = left;
        row.v3RPos = right;
        throwCatch.m_ThrowCatchList.Add(id, row);
    }
    void AddClip(int32_t id, float length, float startRate) {
        auto row = std::make_shared<SIAnimationNameData>();
        row->AnimID = id;
        row->Length = length;
        row->StartRate = startRate;
        clips.m_AnimID_TBL.Set(id, row);
    }
    // A fielder (or batter) with a card of that pitcher hand and costume hand.
    TBAEPlayer& Make(SIPLAYER_ROLE role, PITCHER_HAND hand, PLAYER_HAND costumeHand = PLAYER_HAND::ePH_RTRH,
                     bool batting = false) {
        auto base = std::make_shared<NM_PLAYER_CARD_BASE>();
        base->m_PitcherHand = hand;
        card.SetCardData(1, 1, base);
        card.COSTUME_INFO()->m_HandType = costumeHand;
        player.Initialize(nullptr, &data, true);
        player.PLAYER_ROLE(role);
        player.BuildMotionList(batting);
        return player;
    }

    SIThrowCatchTBL throwCatch;
    SIAnimationNameTBL clips;
    TBDPlayer data;
    PlayerCard& card = test::OwnCard(data);
    TBAEPlayer player;
};

TEST_F(MotionConvertPlayerTest, ReleasePointFollowsTheArmAngleAndThePitchingHand) {
    EXPECT_EQ(MC::GetThrowPosition(&Make(SIPLAYER_ROLE::eSR_PITCHER, PITCHER_HAND::ePH_RP_OVER), PMT::ePMT_P_THROW_1),
              Vector3(0.4f, 2.0f, 0.1f));
    EXPECT_EQ(MC::GetThrowPosition(&Make(SIPLAYER_ROLE::eSR_PITCHER, PITCHER_HAND::ePH_RP_SIDE), PMT::ePMT_P_THROW_1),
              Vector3(0.9f, 1.4f, 0.2f));
    EXPECT_EQ(MC::GetThrowPosition(&Make(SIPLAYER_ROLE::eSR_PITCHER, PITCHER_HAND::ePH_LP_SIDE), PMT::ePMT_P_THROW_1),
              Vector3(-0.9f, 1.4f, 0.2f));
    // The replacement is made whatever the player's role; the under-arm clip has no row.
    EXPECT_EQ(MC::GetThrowPosition(&Make(SIPLAYER_ROLE::eSR_SSMAN, PITCHER_HAND::ePH_RP_SIDE), PMT::ePMT_P_THROW_1),
              Vector3(0.9f, 1.4f, 0.2f));
    EXPECT_EQ(MC::GetThrowPosition(&Make(SIPLAYER_ROLE::eSR_PITCHER, PITCHER_HAND::ePH_RP_UNDER), PMT::ePMT_P_THROW_1),
              Vector3::zero());
    EXPECT_EQ(MC::GetThrowPosition(nullptr, PMT::ePMT_P_THROW_1), Vector3::zero());
}

TEST_F(MotionConvertPlayerTest, MotionLengthsByArmAngleMirroringAndForm) {
    // Pitcher clips are timed by the pitcher's arm angle; another role keeps the over-arm clip.
    EXPECT_FLOAT_EQ(MC::GetMotionTime(&Make(SIPLAYER_ROLE::eSR_PITCHER, PITCHER_HAND::ePH_RP_OVER), PMT::ePMT_P_THROW_1),
                    1.5f);
    EXPECT_FLOAT_EQ(MC::GetMotionTime(&Make(SIPLAYER_ROLE::eSR_PITCHER, PITCHER_HAND::ePH_RP_UNDER), PMT::ePMT_P_THROW_1),
                    3.0f);
    EXPECT_FLOAT_EQ(MC::GetMotionTime(&Make(SIPLAYER_ROLE::eSR_CATCHER, PITCHER_HAND::ePH_RP_UNDER), PMT::ePMT_P_THROW_1),
                    1.5f);

    // A left-handed fielder's first-base pick-off is timed by the third-base one, and his left tag
    // by the right tag (at the defence ratio, 1 for a card without stats).
    TBAEPlayer& left = Make(SIPLAYER_ROLE::eSR_PITCHER, PITCHER_HAND::ePH_LP_OVER, PLAYER_HAND::ePH_LTLH);
    EXPECT_FLOAT_EQ(MC::GetMotionTime(&left, PMT::ePMT_P_PICKOFF1B), 1.6f);
    EXPECT_FLOAT_EQ(MC::GetMotionTime(&left, PMT::ePMT_DI_BASECATCH_TAGL), 2.0f);
    TBAEPlayer& right = Make(SIPLAYER_ROLE::eSR_PITCHER, PITCHER_HAND::ePH_RP_OVER);
    EXPECT_FLOAT_EQ(MC::GetMotionTime(&right, PMT::ePMT_P_PICKOFF1B), 1.2f);
    EXPECT_FLOAT_EQ(MC::GetMotionTime(&right, PMT::ePMT_DI_BASECATCH_TAGL), 1.0f);

    // The batter's ready motion by costume form: the clip for form 0, fixed times for 1 and 2.
    TBAEPlayer& batter = Make(SIPLAYER_ROLE::eSR_BATTER, PITCHER_HAND::ePH_RP_OVER, PLAYER_HAND::ePH_RTRH, true);
    const float byForm[] = {0.6f, 0.733f, 1.0f};
    for (int form = 0; form < 3; ++form) {
        card.COSTUME_INFO()->m_FormType = static_cast<uint8_t>(form);
        EXPECT_FLOAT_EQ(MC::GetMotionTime(&batter, PMT::ePMT_B_READY), byForm[form]) << form;
    }
    EXPECT_FLOAT_EQ(MC::GetMotionTime(&batter, PMT::ePMT_B_HIT), 0.0f);  // no clip row
}

}  // namespace
}  // namespace ballpark

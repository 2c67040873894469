// The drawn player's skeleton and the poses of his motions: the shipped skeleton with the dummies
// that follow the hands, a clear error without it, a swing carries the hands round, a throw
// takes the arm over the top, a left-handed batter is the mirror of a right-handed one, held motions
// repeat and others hold their end, and a motion type's name poses as its clip's name does.
#include "presentation/animation/PlayerBones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "presentation/animation/PlayerMotionSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/RegistryFixture.h"

namespace ballpark::test {
namespace {

using PB = PlayerBones;

class PlayerBonesTest : public RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        engine::Resources::root(std::string(BALLPARK_SOURCE_DIR) + "/assets");
        model = GameObject::Create("Model");
        PB::Build(model);
    }
    void TearDown() override {
        engine::Resources::Reset();
        RegistryFixture::TearDown();
    }
    // The bone's place with the model at the origin facing +z.
    Vector3 At(std::string_view motion, float t, PB::Bone bone, bool bLeft = false) {
        PB::Apply(model, PB::Sample(motion, t, bLeft));
        return PB::Find(model, bone)->position();
    }
    // The bat's line in the world, from the right hand's grip: the part generator lays the bat
    // down and back in the hand's rest frame.
    Vector3 BatLine() const {
        return PB::FindDummy(model, PB::eBatR)->rotation() * PB::kBatLine;
    }
    static void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
        EXPECT_LT(Vector3::Distance(a, b), 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                                 << b.x << ", " << b.y << ", " << b.z << ")";
    }
    GameObject* model = nullptr;
};

TEST_F(PlayerBonesTest, TheSkeletonStandsOnTheGroundAndIsBuiltOnce) {
    Transform* root = PB::Find(model, PB::eRoot);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(PB::Build(model), root);
    EXPECT_EQ(model->transform()->childCount(), 1);
    for (int bone = 0; bone < PB::eBoneCount; ++bone)
        EXPECT_NE(PB::Find(model, static_cast<PB::Bone>(bone)), nullptr) << PB::Name(static_cast<PB::Bone>(bone));
    // Standing: the feet just above the ground, the head at about 1.7 m.
    EXPECT_NEAR(At("DC_Wait_00", 0.0f, PB::eFootL).y, 0.08f, 0.02f);
    EXPECT_NEAR(At("DC_Wait_00", 0.0f, PB::eHead).y, 1.7f, 0.05f);
}

TEST_F(PlayerBonesTest, TheHeldBallAndTheBatGripFollowTheHands) {
    for (float t : {0.0f, 0.4f, 0.7f, 0.9f}) {
        PB::Apply(model, PB::Sample("P_RO_throw_1", t, false));
        const Transform* ball = PB::FindDummy(model, PB::eBallR);
        ASSERT_NE(ball, nullptr);
        EXPECT_TRUE(ball->IsChildOf(PB::Find(model, PB::eHandR)));
        EXPECT_LT(Vector3::Distance(ball->position(), PB::Find(model, PB::eHandR)->position()), 0.12f) << t;
    }
    for (PB::Dummy dummy : {PB::eBallL, PB::eBatL, PB::eBatR}) EXPECT_NE(PB::FindDummy(model, dummy), nullptr);
    // The ball travels with the arm over the top, not left where the hand began.
    const Vector3 back = At("P_RO_throw_1", 0.4f, PB::eHandR);
    EXPECT_LT(Vector3::Distance(PB::FindDummy(model, PB::eBallR)->position(), back), 0.12f);
}

TEST_F(PlayerBonesTest, AClientWithoutTheSkeletonSaysWhichTemplateIsMissing) {
    engine::Resources::root(std::string(BALLPARK_SOURCE_DIR) + "/assets/TBL");
    GameObject* bare = GameObject::Create("Bare");
    try {
        PB::Build(bare);
        FAIL() << "built a skeleton from nothing";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Player/Skeleton/PlayerSkeleton"), std::string::npos) << e.what();
    }
    EXPECT_EQ(PB::Find(bare, PB::eRoot), nullptr);
}

TEST_F(PlayerBonesTest, ASwingCarriesTheHandsRoundAndAThrowTakesTheArmOverTheTop) {
    // A right-handed batter faces the plate (+z) with the pitcher on his left (-x): his hands are
    // cocked by the rear shoulder while the hit comes, then carried round to the pitcher's side.
    const Vector3 cocked = At("B_R_hit", 0.2f, PB::eHandR);
    const Vector3 through = At("B_R_swing", 0.36f, PB::eHandR);
    EXPECT_GT(cocked.x, 0.0f);
    EXPECT_LT(through.x, -0.2f);
    // The pitcher's arm is back behind the stride before release, and forward and down after it.
    const Vector3 back = At("P_RO_throw_1", 0.72f, PB::eHandR);
    const Vector3 released = At("P_RO_throw_end", 0.9f, PB::eHandR);
    EXPECT_LT(back.z, At("P_RO_throw_1", 0.72f, PB::eChest).z);
    EXPECT_GT(released.z, 0.6f);
    EXPECT_LT(released.y, 1.2f);
    // A runner's legs swap over half a stride.
    EXPECT_GT(At("DC_Run", 0.25f, PB::eFootL).z - At("DC_Run", 0.25f, PB::eFootR).z, 0.3f);
    EXPECT_GT(At("DC_Run", 0.75f, PB::eFootR).z - At("DC_Run", 0.75f, PB::eFootL).z, 0.3f);
}

// The batter waits in his ready stance: knees bent, the hands together by the rear shoulder and the
// bat pointing up over it; the swing starts from that very pose.
TEST_F(PlayerBonesTest, TheBatterWaitsInAReadyStanceAndSwingsFromIt) {
    for (const char* waiting : {"B_R_wait", "B_R_ready", "ePMT_B_WAIT"}) {
        const Vector3 hand = At(waiting, 0.5f, PB::eHandR);
        const Vector3 other = PB::Find(model, PB::eHandL)->position();
        EXPECT_GT(hand.x, 0.1f) << waiting << ": the hands by the rear shoulder";
        EXPECT_GT(hand.y, 1.3f) << waiting;
        EXPECT_LT(Vector3::Distance(hand, other), 0.15f) << waiting << ": the hands together";
        const Vector3 bat = BatLine();
        EXPECT_GT(bat.y, 0.6f) << waiting << ": the bat up";
        EXPECT_GT(bat.x, 0.0f) << waiting << ": over the rear shoulder";
        EXPECT_LT(PB::Find(model, PB::eHips)->position().y, 1.0f) << waiting << ": the knees bent";
    }
    // A left-handed batter holds the bat in the mirrored stance, over his own rear shoulder.
    At("B_L_wait", 0.0f, PB::eHandR);
    EXPECT_GT(BatLine().y, 0.6f);
    EXPECT_LT(BatLine().x, 0.0f);
    ExpectNear(At("B_R_hit", 0.0f, PB::eHandR), At("B_R_wait", 0.0f, PB::eHandR), "the hit starts in the stance");
    ExpectNear(At("B_R_hit_Blend", 0.0f, PB::eHandL), At("B_R_wait", 0.0f, PB::eHandL), "and the hit blend");
}

TEST_F(PlayerBonesTest, LeftIsTheMirrorOfRight) {
    struct Case {
        const char* right;
        const char* left;
        bool bLeft;  // for the left one
    };
    for (const Case& c : {Case{"B_R_swing", "B_L_swing", false}, Case{"B_R_bunt_start", "B_L_bunt_start", false},
                          Case{"DC_Throw_normal", "DC_Throw_normal", true}, Case{"ePMT_B_SWING", "ePMT_B_SWING", true}})
        for (float t : {0.1f, 0.5f, 0.8f})
            for (auto [r, l] : {std::pair(PB::eHandR, PB::eHandL), std::pair(PB::eFootL, PB::eFootR)}) {
                const Vector3 right = At(c.right, t, r);
                const Vector3 left = At(c.left, t, l, c.bLeft);
                ExpectNear(left, Vector3(-right.x, right.y, right.z), std::string(c.left) + " at " + std::to_string(t));
            }
}

TEST_F(PlayerBonesTest, HeldMotionsRepeatOthersHoldTheirEndAndTypeNamesPoseAsClipNames) {
    ExpectNear(At("DC_Run", 1.3f, PB::eHandL), At("DC_Run", 0.3f, PB::eHandL), "a run repeats");
    ExpectNear(At("P_RO_throw_1", 2.5f, PB::eHandR), At("P_RO_throw_1", 1.0f, PB::eHandR), "a throw holds its end");
    ExpectNear(At("DC_Runcatch1_ready", 1.2f, PB::eHandL), At("DC_Runcatch1_ready", 1.0f, PB::eHandL),
               "a running catch holds its end");
    ExpectNear(At("ePMT_B_SWING", 0.4f, PB::eHandR), At("B_R_swing", 0.4f, PB::eHandR), "the motion type's name");
    ExpectNear(At("ePMT_P_THROW_1", 0.4f, PB::eHandR), At("P_RO_throw_1", 0.4f, PB::eHandR), "the pitcher's");
    // A catcher sits low behind the plate.
    EXPECT_LT(At("C_catch_wait_1", 0.0f, PB::eHips).y, 0.7f);
}

// The rows of a shipped table's text, split at the column mark.
std::vector<std::vector<std::string>> Rows(const std::string& table) {
    std::ifstream in(std::string(BALLPARK_SOURCE_DIR) + "/assets/TBL/" + table + ".txt");
    const std::string dot = "\xE3\x86\x8D";
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> row;
        for (std::size_t at = 0;;) {
            const std::size_t next = line.find(dot, at);
            row.push_back(line.substr(at, next == std::string::npos ? std::string::npos : next - at));
            if (next == std::string::npos) break;
            at = next + dot.size();
        }
        rows.push_back(row);
    }
    return rows;
}

// The moments the match times its play by are the clips' events at the times it uses: the ball
// leaves the hand when the wind-up or throw motion ends (and its follow-through begins there), at
// the release point the throw-and-catch table gives the clip; the bat meets the ball when the hit
// ends, which the hit blend reaches after the hit's length; the swing after contact begins at
// contact; a catch's reach ends with the ball in the glove.
TEST_F(PlayerBonesTest, TheClipsEventsSitWhereTheMatchTimesThePlay) {
    const auto motions = PlayerMotionSet::Shipped();
    std::map<std::string, float> lengths;
    for (const auto& row : Rows("SIAnimationNameTBL"))
        if (row.size() >= 4) lengths[row[2]] = std::stof(row[3]);
    std::map<std::string, Vector3> releases;
    for (const auto& row : Rows("SIThrowCatchTBL"))
        if (row.size() >= 8) releases[row[1]] = Vector3(std::stof(row[5]), std::stof(row[6]), std::stof(row[7]));
    ASSERT_GT(lengths.size(), 400u);
    ASSERT_GT(releases.size(), 40u);

    struct Case {
        const char* clip;
        const char* event;
        float at;  // seconds into the clip; a negative value: its end
    };
    const Case cases[] = {
        {"P_RO_throw_1", "release", -1.0f},   {"P_RO_throw_2", "release", -1.0f}, {"P_RS_throw_1", "release", -1.0f},
        {"P_RS_throw_2", "release", -1.0f},   {"P_RU_throw_1", "release", -1.0f}, {"P_RU_throw_2", "release", -1.0f},
        {"P_RO_throw_end", "release", 0.0f},  {"P_RS_throw_end", "release", 0.0f}, {"P_RU_throw_end", "release", 0.0f},
        {"P_RO_pickoff1b", "release", -1.0f}, {"P_RO_pickoff1b_throw", "release", 0.0f},
        {"DC_Throw_normal", "release", -1.0f}, {"DC_Throw_normal_end", "release", 0.0f},
        {"DI_Throw_normal", "release", -1.0f}, {"DO_Throw_normal", "release", -1.0f}, {"C_throw", "release", -1.0f},
        {"B_R_hit", "contact", -1.0f},        {"B_L_hit", "contact", -1.0f},
        {"B_R_hit_Blend", "contact", lengths["B_R_hit"]},
        {"B_R_swing_Blend", "contact", 0.0f}, {"B_R_swing", "contact", 0.0f}, {"B_R_powerswing", "contact", 0.0f},
        {"DC_Flyballcatch_ready", "catch", -1.0f}, {"DC_Flyballcatch_end", "catch", 0.0f},
        {"DC_Groundcatch_ready", "catch", -1.0f}, {"DC_Jumpcatch_ready", "catch", -1.0f},
        {"DC_Slidingcatch_ready", "catch", -1.0f}, {"DC_Slidingcatch_end", "catch", 0.0f},
        {"DI_Catch_normal_ready", "catch", -1.0f}, {"DO_Runcatch1_ready", "catch", -1.0f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(lengths.count(c.clip)) << c.clip << " is not in the animation table";
        const float length = lengths[c.clip];
        const float expected = c.at < 0.0f ? 1.0f : c.at / length;
        float t = -1.0f;
        ASSERT_TRUE(PB::EventTime(*motions, c.clip, c.event, t)) << c.clip << " has no " << c.event;
        EXPECT_NEAR(t * length, expected * length, 0.01f) << c.clip << " " << c.event << " (seconds)";
        // The ball sits in the hand where the match lets it go.
        if (std::string(c.event) == "release" && releases.count(c.clip)) {
            PB::Apply(model, PB::Sample(*motions, c.clip, t, false));
            const Vector3 ball = PB::FindDummy(model, PB::eBallR)->position();
            const Vector3 want = releases[c.clip];
            EXPECT_LT(Vector3::Distance(ball, want), 0.3f)
                << c.clip << " lets go at (" << ball.x << ", " << ball.y << ", " << ball.z << "), the table at (" << want.x
                << ", " << want.y << ", " << want.z << ")";
        }
    }
    // The follow-through and the swing after contact carry on from the pose of the moment.
    for (const auto& [before, after] : {std::pair("P_RS_throw_1", "P_RS_throw_end"), std::pair("B_R_hit", "B_R_swing"),
                                        std::pair("DC_Flyballcatch_ready", "DC_Flyballcatch_end")})
        for (PB::Bone bone : {PB::eHandR, PB::eHandL, PB::eFootL})
            ExpectNear(At(before, 1.0f, bone), At(after, 0.0f, bone), std::string(before) + " into " + after);
    // The three arm angles let go high, at the shoulder and low.
    float t = 0.0f;
    const auto released = [&](const char* clip) {
        PB::EventTime(*motions, clip, "release", t);
        return At(clip, t, PB::eHandR).y;
    };
    EXPECT_GT(released("P_RO_throw_1"), released("P_RS_throw_1") + 0.2f);
    EXPECT_GT(released("P_RS_throw_1"), released("P_RU_throw_1") + 0.3f);
    // A motion whose part of its clip holds no such moment has none.
    EXPECT_FALSE(PB::EventTime(*motions, "B_R_wait", "contact", t));
    EXPECT_FALSE(PB::EventTime(*motions, "DC_Run", "release", t));
}

// A swing at a contact point blends the zone clips so that at contact the barrel passes through the
// point: each point of the grid as it is, a point between them once aimed on the model (SwingAim)
// within a few centimetres (the blend moves the barrel across the zone, not towards the pitcher), a
// point off the grid as the grid's corner; for a right-handed batter and, at the mirrored point, a
// left-handed one, the hit up to contact and the swing on from it alike. The swing starts in the
// stance all the same; a practice swing, and a swing at a point that is not a number, play the plain
// swing.
TEST_F(PlayerBonesTest, ASwingAtAContactPointMeetsItWithTheBarrel) {
    const auto motions = PlayerMotionSet::Shipped();
    // How far the point is from the barrel, between its start and the bat's end, at the motion's
    // time t, the swing aimed at `aim`.
    const auto miss = [&](const char* motion, float t, const Vector3& contact, const Vector3& aim) {
        PB::Apply(model, PB::Sample(*motions, motion, t, false, &aim));
        Vector3 grip, end;
        PB::BatPoint(model, 0.0f, grip);
        PB::BatPoint(model, 1.0f, end);
        const float along = std::clamp(Vector3::Dot(contact - grip, end - grip), PB::kBarrelStart, PB::kBatLength);
        return Vector3::Distance(contact, grip + (end - grip) * along);
    };
    // The same, aimed on the model, at the motion's contact.
    const auto aimed = [&](const char* motion, const Vector3& contact) {
        float t = 0.0f;
        EXPECT_TRUE(PB::EventTime(*motions, motion, "contact", t)) << motion;
        return miss(motion, t, contact, PB::SwingAim(*motions, model, motion, false, contact));
    };
    for (float reach : PB::kSwingZoneReach)
        for (float height : PB::kSwingZoneHeight) {
            const Vector3 right(reach, height, PB::kSwingZoneDepth), left(-reach, height, PB::kSwingZoneDepth);
            const std::string at = "at (" + std::to_string(reach) + ", " + std::to_string(height) + ")";
            EXPECT_LT(miss("B_R_hit", 1.0f, right, right), 0.01f) << "the hit " << at;
            EXPECT_LT(miss("ePMT_B_SWING_BLEND", 0.0f, right, right), 0.01f) << "the swing blend " << at;
            EXPECT_LT(miss("B_L_hit", 1.0f, left, left), 0.01f) << "the left-hander's hit " << at;
        }
    for (const Vector2& place : {Vector2(0.76f, 0.92f), Vector2(1.04f, 0.58f), Vector2(0.7f, 0.5f), Vector2(1.1f, 1.0f)}) {
        const Vector3 between(place.x, place.y, PB::kSwingZoneDepth);
        const std::string at = "at (" + std::to_string(between.x) + ", " + std::to_string(between.y) + ")";
        EXPECT_LT(aimed("B_R_hit", between), 0.05f) << "the hit " << at;
        EXPECT_LT(aimed("ePMT_B_SWING_BLEND", between), 0.05f) << "the swing blend " << at;
        EXPECT_LT(aimed("B_L_hit_Blend", Vector3(-between.x, between.y, between.z)), 0.05f) << "the left-hander's hit blend " << at;
    }
    // A point off the grid is swung at as its corner is.
    const Vector3 corner(PB::kSwingZoneReach[2], PB::kSwingZoneHeight[2], PB::kSwingZoneDepth), off = corner + Vector3(0.3f, -0.3f, 0.0f);
    PB::Apply(model, PB::Sample(*motions, "B_R_hit", 1.0f, false, &corner));
    const Vector3 atCorner = PB::Find(model, PB::eHandR)->position();
    PB::Apply(model, PB::Sample(*motions, "B_R_hit", 1.0f, false, &off));
    ExpectNear(PB::Find(model, PB::eHandR)->position(), atCorner, "a point off the grid");
    // The zone's contact pose comes only around contact: the swing starts in the stance.
    const Vector3 high(PB::kSwingZoneReach[0], PB::kSwingZoneHeight[0], PB::kSwingZoneDepth);
    PB::Apply(model, PB::Sample(*motions, "B_R_hit", 0.0f, false, &high));
    ExpectNear(PB::Find(model, PB::eHandR)->position(), At("B_R_wait", 0.0f, PB::eHandR), "the zone swing starts in the stance");
    PB::Apply(model, PB::Sample(*motions, "B_R_practiceswing_01", 0.5f, false, &high));
    ExpectNear(PB::Find(model, PB::eHandR)->position(), At("B_R_practiceswing_01", 0.5f, PB::eHandR), "a practice swing");
    const Vector3 nowhere(std::nanf(""), 1.0f, 0.3f);
    PB::Apply(model, PB::Sample(*motions, "B_R_hit", 1.0f, false, &nowhere));
    ExpectNear(PB::Find(model, PB::eHandR)->position(), At("B_R_hit", 1.0f, PB::eHandR), "a point that is not a number");
}

// The plain swing (a practice swing, a swing with no contact point to blend the zone clips by)
// holds the bat along both hands at contact in either box: the other hand's grip lies on the
// handle and holds the bat's line too, which is what a left-hander's mirrored pose carries the bat
// by; so his bat is the mirror of a right-hander's.
TEST_F(PlayerBonesTest, ThePlainSwingHoldsTheBatAlongBothHandsAtContact) {
    const auto motions = PlayerMotionSet::Shipped();
    struct Case {
        const char* motion;
        bool bLeft;
    };
    struct Bat {
        Vector3 line, middle;
    };
    std::map<bool, Bat> bats;  // by the left-handed box
    for (const Case& c : {Case{"B_R_practiceswing_01", false}, Case{"B_L_practiceswing_01", false}, Case{"ePMT_B_HIT", false},
                          Case{"ePMT_B_HIT", true}, Case{"ePMT_B_SWING", true}}) {
        const bool left = c.bLeft || std::string(c.motion).rfind("B_L_", 0) == 0;
        const std::string what = std::string(c.motion) + (left ? " left-handed" : " right-handed");
        float t = 0.0f;
        ASSERT_TRUE(PB::EventTime(*motions, c.motion, "contact", t)) << what;
        PB::Apply(model, PB::Sample(*motions, c.motion, t, c.bLeft));
        Vector3 grip, middle;
        PB::BatPoint(model, 0.0f, grip);
        PB::BatPoint(model, PB::kBarrelMiddle, middle);
        const Vector3 line = BatLine();
        const Transform* other = PB::FindDummy(model, PB::eBatL);
        EXPECT_LT(Vector3::Angle(other->rotation() * PB::kBatLine, line), 2.0f) << what << ": the other hand holds the bat's line";
        const Vector3 off = other->position() - grip;
        const float along = Vector3::Dot(off, line);
        EXPECT_LT((off - line * along).magnitude(), 0.04f) << what << ": the other hand on the bat";
        EXPECT_GT(along, -0.1f) << what;
        EXPECT_LT(along, 0.35f) << what << ": on the handle";
        bats[left] = {line, middle};
    }
    const Bat& right = bats[false];
    const Bat& left = bats[true];
    EXPECT_LT(Vector3::Angle(left.line, Vector3(-right.line.x, right.line.y, right.line.z)), 2.0f) << "the left-hander's bat";
    EXPECT_LT(Vector3::Distance(left.middle, Vector3(-right.middle.x, right.middle.y, right.middle.z)), 0.05f) << "his barrel";
}

}  // namespace
}  // namespace ballpark::test

// The drawn player's skeleton and the poses of his motions: the shipped skeleton with the dummies
// that follow the hands, a clear error without it, a swing carries the hands round, a throw
// takes the arm over the top, a left-handed batter is the mirror of a right-handed one, held motions
// repeat and others hold their end, and a motion type's name poses as its clip's name does.
#include "presentation/animation/PlayerBones.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/resources/Resources.h"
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
    // cocked by the rear shoulder, then come round to the pitcher's side through the zone.
    const Vector3 cocked = At("B_R_swing", 0.2f, PB::eHandR);
    const Vector3 through = At("B_R_swing", 0.6f, PB::eHandR);
    EXPECT_GT(cocked.x, 0.0f);
    EXPECT_LT(through.x, -0.2f);
    // The pitcher's arm is back at the top of the wind-up and forward and down after release.
    const Vector3 back = At("P_RO_throw_1", 0.4f, PB::eHandR);
    const Vector3 released = At("P_RO_throw_1", 0.9f, PB::eHandR);
    EXPECT_LT(back.z, -0.2f);
    EXPECT_GT(released.z, 0.2f);
    // A runner's legs swap over half a stride.
    EXPECT_GT(At("DC_Run", 0.25f, PB::eFootL).z - At("DC_Run", 0.25f, PB::eFootR).z, 0.3f);
    EXPECT_GT(At("DC_Run", 0.75f, PB::eFootR).z - At("DC_Run", 0.75f, PB::eFootL).z, 0.3f);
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

}  // namespace
}  // namespace ballpark::test

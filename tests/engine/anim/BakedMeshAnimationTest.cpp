// The baked mesh player's frame index: whole frames played, wrapped for a looping clip, held at the
// end of the frames for a clip that does not loop; playing starts a clip from its first frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/BakedMeshAnimation.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class BakedMeshAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        Time::UseVirtualClock(0.1);
        auto frames = [](int n) {
            std::vector<std::shared_ptr<Mesh>> meshes;
            for (int i = 0; i < n; ++i) meshes.push_back(std::make_shared<Mesh>(std::to_string(i)));
            return meshes;
        };
        anim = GameObject::Create("Figure")->AddComponent<BakedMeshAnimation>();
        anim->AddClip({"Loop", frames(4), 10.0f, true});  // 0.4 s a pass
        anim->AddClip({"Once", frames(3), 10.0f, false});
    }
    void TearDown() override {
        Scene::Reset();
        Time::Reset();
    }
    BakedMeshAnimation* anim = nullptr;
};

TEST_F(BakedMeshAnimationTest, ALoopingClipWrapsAndAClipThatDoesNotLoopHoldsAtItsEnd) {
    EXPECT_EQ(anim->currentClip()->name, "Loop");
    EXPECT_EQ(anim->currentFrame(), 0);
    PlayerLoop::RunFrames(6);  // 0.6 s: frame 6 of a 4-frame loop
    EXPECT_NEAR(anim->time(), 0.2f, 1e-4f);

    ASSERT_TRUE(anim->Play("Once"));
    EXPECT_EQ(anim->currentFrame(), 0);
    PlayerLoop::RunFrames(2);
    EXPECT_EQ(anim->currentFrame(), 2);
    PlayerLoop::RunFrames(5);
    EXPECT_EQ(anim->currentFrame(), 3);  // at the end of the frames

    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_EQ(anim->currentClip()->name, "Once");
}

}  // namespace
}  // namespace engine

// The umpire sample scene: the motion named like its clip.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "presentation/animation/UmpireSample.h"
#include "support/presentation/UmpireFixture.h"

namespace ballpark {
namespace {

// Drives the sample component by hand: a clip name is set, the umpire is created, and OnPlay turns
// the name into a motion. The umpire exists only after OnCreateUmpire, so OnPlay is tried on both
// sides of that call.
class UmpireSampleTest : public test::UmpireFixture {};

TEST_F(UmpireSampleTest, TheSamplePlaysTheMotionNamedLikeItsClip) {
    GameObject* scene = GameObject::Create("UmpireSample");
    auto* sample = scene->AddComponent<UmpireSample>();
    sample->m_AnimationClip.name = "U_call_safe_1";
    sample->OnPlay();  // no umpire yet: nothing
    sample->OnCreateUmpire();
    ASSERT_NE(sample->PLAYER(), nullptr);
    EXPECT_EQ(sample->PLAYER()->UmpireType(), UMPIRE_TYPE::eUPT_1B);
    sample->OnPlay();
    EXPECT_EQ(sample->PLAYER()->LastMotion(), Umpire::kU_call_safe_1);
    EXPECT_TRUE(Shows(*sample->PLAYER(), "U_call_safe_1"));
    // A name that matches no motion leaves the last one in place, so LastMotion still reports the
    // safe call.
    sample->m_AnimationClip.name = "NoSuchClip";
    sample->OnPlay();
    EXPECT_EQ(sample->PLAYER()->LastMotion(), Umpire::kU_call_safe_1);
}

}  // namespace
}  // namespace ballpark

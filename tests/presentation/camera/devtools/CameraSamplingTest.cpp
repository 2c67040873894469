// The camera sampler components: where an object lies around the player, the point at an angle and
// distance, the player's turn from the origin's sector, the smooth look-at they point, and the clip
// sampler's input field.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "presentation/camera/devtools/CameraAnimationSample.h"
#include "presentation/camera/devtools/CameraSampling.h"
#include "presentation/camera/devtools/SmoothLookAt.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

// Gives the sampler a player at the origin, facing along +z, since nothing here turns him at
// first. The tests set the sampler's other objects themselves and then call its methods directly;
// a frame of the player loop is run just where Start or the look-at component has to act.
class CameraSamplingTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        player = GameObject::Create("Player");
        sampler = GameObject::Create("Sampler")->AddComponent<CameraSampling>();
        sampler->m_Player = player;
    }
    // The points come out of angle functions, so they are compared with a small tolerance and not
    // exactly.
    static void ExpectNear(const Vector3& got, const Vector3& want) {
        EXPECT_NEAR(got.x, want.x, 1e-5f);
        EXPECT_NEAR(got.y, want.y, 1e-5f);
        EXPECT_NEAR(got.z, want.z, 1e-5f);
    }

    GameObject* player = nullptr;
    CameraSampling* sampler = nullptr;
};

TEST_F(CameraSamplingTest, StartPutsTheTimeScaleBackAndTheObjectsSideIsLogged) {
    // A slow scale is set on purpose; the sampler's Start runs in the first frame and puts it back
    // to 1.
    Time::timeScale(0.2f);
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // Moving the player off the origin shows that the side is taken from the difference between
    // the two positions. The object at (9, 0, 2), for example, is 7 to the right and 0 ahead. The
    // case at height 1 shows that a small height difference does not change the side.
    player->transform()->position({2, 0, 2});
    GameObject* object = GameObject::Create("Object");
    sampler->m_Object = object;
    for (const auto& [at, side] : std::vector<std::pair<Vector3, TARGET_POS_TYPE>>{
             {{2, 0, 9}, TARGET_POS_TYPE::eTPT_FORWARD},
             {{2, 1, -5}, TARGET_POS_TYPE::eTPT_BACKWARD},
             {{9, 0, 2}, TARGET_POS_TYPE::eTPT_RIGHT},
             {{-5, 0, 2}, TARGET_POS_TYPE::eTPT_LEFT}}) {
        object->transform()->position(at);
        EXPECT_EQ(sampler->CalcObjectPosition(), side);
        EXPECT_TRUE(console.Contains(LogLevel::Info, " 포지션 = " + Enum<TARGET_POS_TYPE>::ToString(side)));
    }
}

TEST_F(CameraSamplingTest, ThePointAtAnAngleAndTheTurnFromTheOriginsSector) {
    player->transform()->position({1, 0, 1});
    GameObject* target = GameObject::Create("Target");
    target->transform()->position({1, 0, 11});
    GameObject* moved = GameObject::Create("Moved");
    sampler->m_TargetObject = target;
    sampler->m_MoveObject = moved;
    // From the player at (1, 0, 1) the target lies along +z. A turn of -90 degrees from that
    // direction points to -x, and 2 units that way end at (-1, 0, 1).
    sampler->m_fAngle = -90;
    sampler->m_fDist = 2;
    sampler->Object2MyLeft();
    ExpectNear(moved->transform()->position(), {-1, 0, 1});
    // A positive angle goes to the right, so 90 degrees from +z is +x. The result lies at the
    // given distance of 3; the 4 units to the target set the direction and nothing else.
    ExpectNear(CameraSampling::CalcInversePosition({0, 0, 0}, {0, 0, 4}, 90, 3), {3, 0, 0});

    // The origin lies straight ahead of a player at (0, 0, -10): sector 0, and he turns 90 degrees.
    player->transform()->position({0, 0, -10});
    EXPECT_EQ(sampler->CalcZeroAngle(), 0);
    EXPECT_TRUE(console.Contains(LogLevel::Warning, " 포즈타입 TARGET_POS_TYPE2 =0"));
    // The call has a side effect besides its result: the player, who faced +z, now faces +x.
    ExpectNear(player->transform()->forward(), {1, 0, 0});
}

TEST_F(CameraSamplingTest, TheSmoothLookAtTurnsTowardsThePlayerOrTheObject) {
    // The look-at stands at the origin unturned, so the directions to the object and to the player
    // are simply +x and +z.
    auto* look = GameObject::Create("Camera")->AddComponent<SmoothLookAt>();
    sampler->m_LookAt = look;
    GameObject* object = GameObject::Create("Object");
    object->transform()->position({10, 0, 0});
    player->transform()->position({0, 0, 10});
    sampler->m_Object = object;

    sampler->Look2();
    EXPECT_EQ(look->target.get(), object->transform());
    look->damping = 1e6f;  // one frame's step covers the whole turn
    engine::PlayerLoop::RunFrame();
    ExpectNear(look->transform()->forward(), {1, 0, 0});

    sampler->Look1();
    EXPECT_EQ(look->target.get(), player->transform());
    // The camera faces +x from the frame before. With weak damping one frame covers just part of
    // the quarter turn, so both components must be positive: x has not run out yet and z has begun
    // to grow.
    look->damping = 0.5f;
    engine::PlayerLoop::RunFrame();
    const Vector3 forward = look->transform()->forward();
    EXPECT_GT(forward.z, 0.0f);  // part of the way round towards the player
    EXPECT_GT(forward.x, 0.0f);
}

TEST_F(CameraSamplingTest, TheClipSamplerPlaysTheTypedStateAndStops) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base Layer");
    // Idle is added first and is not the state asked for, so finding Cam_Zoom later means that the
    // typed name was used.
    controller->AddState(AnimatorState("Idle", {"Idle", 1.0f, true, {}}));
    controller->AddState(AnimatorState("Cam_Zoom", {"Cam_Zoom", 2.0f, false, {}}));
    GameObject* camera = GameObject::Create("Camera");
    auto* animator = camera->AddComponent<Animator>();
    animator->runtimeAnimatorController(controller);
    auto* sample = camera->AddComponent<CameraAnimationSample>();
    sample->m_Animator = animator;
    sample->m_AniName = GameObject::Create("AniName")->AddComponent<InputField>();
    sample->m_AniName->text("Cam_Zoom");

    sample->OnPlay();
    // An update of zero seconds lets the requested state take effect without moving its time on.
    animator->Update(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Cam_Zoom"));
    sample->Reset();
    EXPECT_FALSE(animator->isPlaying());
}

}  // namespace
}  // namespace ballpark

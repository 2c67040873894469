// The developer orbit camera: turning with the right button (the pitch held within its limits),
// panning with the middle one, zooming with the wheel in proportion to the distance, and F putting
// the target back; and the angle clamp's wrap.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "presentation/camera/devtools/OrbitCamera.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

class OrbitCameraTest : public test::RegistryFixture {
public:
    void SetUp() override {
        test::RegistryFixture::SetUp();
        Input::Reset();
        object = GameObject::Create("DevCamera");
    }
    void TearDown() override {
        Input::Reset();
        test::RegistryFixture::TearDown();
    }

    // One frame in which the pointer moves by (dx, dy) axis units (10 pixels each).
    void Move(float dx, float dy) {
        pointer = pointer + Vector2(dx * 10.0f, dy * 10.0f);
        Input::InjectMousePosition(pointer);
        PlayerLoop::RunFrame();
    }
    Vector3 position() const { return object->transform()->position(); }

    GameObject* object = nullptr;
    Vector2 pointer;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(OrbitCameraTest, TheRightButtonTurnsItAroundTheTargetAndKeepsThePitchInItsLimits) {
    object->transform()->eulerAngles({30, 45, 0});
    auto* orbit = object->AddComponent<OrbitCamera>();
    PlayerLoop::RunFrame();  // Start: the present yaw and pitch
    EXPECT_NEAR(orbit->_x, 45.0f, 1e-3f);
    EXPECT_NEAR(orbit->_y, 30.0f, 1e-3f);
    orbit->_x = 0;
    orbit->_y = 0;

    Move(1, 0);  // not held: no turn
    EXPECT_EQ(orbit->_x, 0.0f);
    Input::InjectMouseButton(1, true);
    for (int frame = 1; frame <= 12; ++frame) {
        Move(1, 0);
        EXPECT_NEAR(orbit->_x, -7.5f * frame, 1e-4f);
    }
    // A quarter turn to the left of the target: ten units along +x, looking back along -x.
    ExpectNear(position(), {10, 0, 0});
    ExpectNear(object->transform()->forward(), {-1, 0, 0});

    // Each unit of downward movement raises the pitch by 3.6 degrees, upward lowers it.
    const struct {
        float dy;
        float pitch;
    } steps[] = {{-10, 36}, {-10, 72}, {-10, 80}, {-10, 80}, {10, 44}, {10, 8}, {10, -20}, {30, -20}};
    for (const auto& s : steps) {
        Move(0, s.dy);
        EXPECT_NEAR(orbit->_y, s.pitch, 1e-3f) << s.dy;
    }
}

TEST_F(OrbitCameraTest, TheMiddleButtonPansAndTheWheelZoomsInProportion) {
    auto* orbit = object->AddComponent<OrbitCamera>();
    PlayerLoop::RunFrame();
    Input::InjectMouseButton(2, true);
    Move(1, 1);  // along the view's right and up axes, a tenth of the distance
    ExpectNear(orbit->_target, {0.5f, 0.24f, 0});
    ExpectNear(position(), {0.5f, 0.24f, -10});
    Input::InjectMouseButton(2, false);

    const struct {
        float start;
        float notches;
        float distance;
    } zooms[] = {
        {10, 1, 12.7f},         // 0.1 x 900 x 0.1 x (10 x 0.03)
        {12.7f, -1, 9.271f},    // the step follows the distance
        {0.01f, 1, 0.0154f},    // below 0.02 the step is that of 0.02
    };
    for (const auto& z : zooms) {
        orbit->_distance = z.start;
        Input::InjectMouseScroll(z.notches);
        Move(0, 0);
        EXPECT_NEAR(orbit->_distance, z.distance, 1e-4f) << z.start;
    }
    // The wheel zooms while turning too.
    orbit->_distance = 10;
    Input::InjectMouseButton(1, true);
    Input::InjectMouseScroll(1);
    Move(1, 0);
    EXPECT_NEAR(orbit->_distance, 12.7f, 1e-4f);
    EXPECT_NEAR(orbit->_x, -7.5f, 1e-4f);
}

TEST_F(OrbitCameraTest, HoldingFPutsTheTargetBackAndReadsNothingElse) {
    auto* orbit = object->AddComponent<OrbitCamera>();
    orbit->SetTarget({1, 2, 3});
    PlayerLoop::RunFrame();  // Start keeps (1, 2, 3) as the place to go back to
    orbit->SetTarget({5, 0, 0});
    Move(0, 0);
    ExpectNear(position(), {5, 0, -10});

    Input::InjectKey(KeyCode::F, true);
    Input::InjectMouseButton(1, true);
    Input::InjectMouseScroll(3);
    Move(4, 4);
    ExpectNear(orbit->_target, {1, 2, 3});
    EXPECT_EQ(orbit->_x, 0.0f);
    EXPECT_EQ(orbit->_y, 0.0f);
    EXPECT_EQ(orbit->_distance, 10.0f);
    ExpectNear(position(), {1, 2, -7});
}

TEST(OrbitCameraClampTest, AnglesWrapOnceBeyondAFullTurnThenClamp) {
    const struct {
        float angle, min, max, result;
    } cases[] = {
        {-370, -20, 80, -10}, {370, -360, 360, 10}, {720, -1000, 1000, 360}, {-400, -20, 80, -20},
        {450, 0, 360, 90},    {85, -20, 80, 80},    {-20.5f, -20, 80, -20},  {50, -20, 80, 50},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(OrbitCamera::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

}  // namespace
}  // namespace ballpark

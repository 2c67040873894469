// The rig of a camera: the look-at, the field-of-view animation towards a target, the shake, and
// the view camera's framing of the UI previews.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "presentation/camera/CameraFov.h"
#include "presentation/camera/CameraLookAt.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/camera/UIViewCameraManager.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

using CameraRigTest = test::RegistryFixture;

// With eLT_OBJECT_ZERO the point looked at takes x and z from the target and its height from the
// offset alone. The target at (3, 2, 10) with offset 1.5 gives (3, 1.5, 10), not a height of 2 or
// 3.5.
TEST_F(CameraRigTest, TheGroundLookAtLooksUnderTheTargetAtTheOffsetsHeight) {
    GameObject* object = GameObject::Create("Camera");
    auto* look = object->AddComponent<CameraLookAt>();
    object->transform()->position({0, 5, -10});
    GameObject* target = GameObject::Create("Target");
    target->transform()->position({3, 2, 10});
    look->TARGET_OBJ(target);
    look->DELTA_POS({0, 1.5f, 0});
    look->LOOKTYPE(LOOK_TYPE::eLT_OBJECT_ZERO);
    look->ForceApply();
    const Vector3 want = (Vector3(3, 1.5f, 10) - Vector3(0, 5, -10)).normalized();
    EXPECT_NEAR(Vector3::Distance(object->transform()->forward(), want), 0, 1e-5f);

    // Without a target the orientation stays.
    const Quaternion before = object->transform()->rotation();
    look->TARGET_OBJ(nullptr);
    // The rotation is compared exactly, so a null target has to leave it untouched rather than
    // recompute it.
    look->ForceUpdate();
    EXPECT_EQ(object->transform()->rotation(), before);
}

// The camera stands 10 units from a target at the origin, at 0.9, half the height of a 1.8 unit
// figure, so the figure lies evenly around the middle of the view.
class CameraFovTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        Screen::SetResolution(1280, 720, false);
        GameObject* object = GameObject::Create("Camera");
        camera = object->AddComponent<Camera>();
        fov = object->AddComponent<CameraFov>();
        object->transform()->position({0, 0.9f, -10});
        target = GameObject::Create("Target");
        fov->m_Target = target;
    }
    // SetUp fills these anew for each test. They are plain pointers to objects made through the
    // scene, and the tests delete none of them.
    Camera* camera = nullptr;
    CameraFov* fov = nullptr;
    GameObject* target = nullptr;
};

TEST_F(CameraFovTest, TheEndValueSearchStopsAtTheFirstFieldOfViewBelowTheShareAndAtTheMaximum) {
    camera->fieldOfView(33);
    // At 10 units a 1.8 unit figure fills 0.3 of the screen a little above 32 degrees.
    const float end = fov->CalcTargetFov(0.3f);
    EXPECT_GT(end, 30);
    EXPECT_LT(end, 36);
    // The result is bracketed from both sides: at the end value the share is below 0.3, and one
    // degree narrower it is not. This holds the search to its first match without fixing the exact
    // angle.
    camera->fieldOfView(end);
    EXPECT_LT(fov->ScreenRate(), 0.3f);
    camera->fieldOfView(end - 1);
    EXPECT_GE(fov->ScreenRate(), 0.3f);
    EXPECT_EQ(fov->CalcTargetFov(10), 1);
    // A share can't fall below zero however wide the view gets, so for 0 and -1 the search finds
    // no match and ends at its maximum.
    EXPECT_EQ(fov->CalcTargetFov(0), CameraFov::kMaxSearchFov);
    EXPECT_EQ(fov->CalcTargetFov(-1), CameraFov::kMaxSearchFov);
    // Three searches have run since the camera was set to this value, so a search must leave the
    // camera's own field of view as it found it.
    EXPECT_EQ(camera->fieldOfView(), end - 1);
}

// The steps of 0.25 and the duration of 0.5 are exact in binary, so the second step lands
// precisely on the duration. The timer is still active there and stops only on the third, at 0.75.
TEST_F(CameraFovTest, TheAnimationEndsOnTheStepPastItsDurationAtTheEndValue) {
    fov->m_fTargetRate = 0.3f;
    fov->m_fStartFOV = 60;
    fov->m_fFOVAnimDur = 0.5f;
    // Initialize reads the rate and start value set above, puts the camera at the start and works
    // out m_fTargetFov, so the end value can be read only after it.
    fov->Initialize();
    EXPECT_EQ(camera->fieldOfView(), 60);
    const float end = fov->m_fTargetFov;
    fov->Step(0.25f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60 + (end - 60) * 0.5f);
    fov->Step(0.25f);
    EXPECT_TRUE(fov->m_Timer.ACTIVE());
    fov->Step(0.25f);
    EXPECT_FALSE(fov->m_Timer.ACTIVE());
    // The last step overshoots the duration by half, yet the camera gets the end value itself and
    // not a point beyond it.
    EXPECT_EQ(camera->fieldOfView(), end);
}

TEST_F(CameraRigTest, AShakeRunsOutAndOnlyARunningOneCanBeDisabled) {
    GameObject* object = GameObject::Create("Camera");
    auto* shake = object->AddComponent<CameraShake>();
    object->transform()->localPosition({1, 2, 3});
    // No shake has run, so no rest position is stored yet. Restoring one here would throw the
    // camera to the origin, and PlayShake would then record the wrong place.
    shake->DisableShake();
    EXPECT_EQ(shake->v3OriginalPos, Vector3::zero());
    shake->m_fShakeValue = 0.25f;
    shake->m_fShakeAmount = 0.1f;
    shake->PlayShake();
    int frames = 0;
    // The frame limit keeps a shake that fails to end from hanging the test.
    while (shake->bActive && frames < 100) {
        shake->Step(0.0625f);
        ++frames;
        EXPECT_LE(Vector3::Distance(object->transform()->localPosition(), Vector3(1, 2, 3)), 0.1f + 1e-6f);
    }
    EXPECT_EQ(frames, 5);  // four shaken frames run 0.25 s down, the fifth ends the shake
    EXPECT_EQ(shake->v3OriginalPos, Vector3(1, 2, 3));
}

TEST_F(CameraRigTest, APreviewKindFramesTheViewCameraAndSomeKeepTheFieldOfView) {
    Camera* camera = GameObject::Create("ViewCamera")->AddComponent<Camera>();
    UIViewCameraManager views;
    EXPECT_FALSE(views.IsActive());
    views.Initialize(camera);
    // 33 is a marker: the first kind must leave it alone, while the next one sets 22.
    camera->fieldOfView(33);
    views.SetViewRect(UIVIEW_CAMERA_RECTTYPE::eUCR_CUSTOMIZING_PLAYER_SELECT, 1);
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0.77f, -7.36f));
    EXPECT_EQ(camera->fieldOfView(), 33);
    views.SetViewRect(UIVIEW_CAMERA_RECTTYPE::eUCR_TEAM_LINE_UP, 1);
    EXPECT_EQ(camera->rect(), Rect(0.03f, 0, 0.34f, 1));
    EXPECT_EQ(camera->fieldOfView(), 22);
    // This kind moves the camera, while the rectangle and field of view read the same as after the
    // line-up kind before it.
    views.SetViewRect(static_cast<UIVIEW_CAMERA_RECTTYPE>(18), 1);
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 1.16f, -7.36f));
    EXPECT_EQ(camera->rect(), Rect(0.03f, 0, 0.34f, 1));
    EXPECT_EQ(camera->fieldOfView(), 22);
    EXPECT_TRUE(views.IsActive());
    views.SetActive(false);
    EXPECT_FALSE(views.IsActive());
}

}  // namespace
}  // namespace ballpark

// The camera manager: the director and camera wrappers it makes, its UI-camera and
// post-processing switches and the game quality.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "foundation/R27_GLOBAL.h"
#include "presentation/PostProcessLayer.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/GameCameraManager.h"
#include "support/RegistryFixture.h"

namespace ballpark::test {
namespace {

using CameraManagerTest = RegistryFixture;

TEST_F(CameraManagerTest, TheGameQualityEnablesTheGameCamerasPostProcessing) {
    engine::GameObject* root = engine::GameObject::Create("root");
    auto* cameras = root->AddComponent<CameraManager>();
    // With no game camera set there is no object to look for a layer on. The call has nothing to
    // report, so the step passes by simply returning.
    cameras->SetGameQuality();  // no game camera yet
    engine::GameObject* camera = engine::GameObject::Create("GameCamera");
    cameras->GAME_CAMERA(camera);
    cameras->SetGameQuality();  // a camera without the layer
    auto* layer = camera->AddComponent<PostProcessLayer>();
    // Switched off by hand, so the true checked below can only come from the SetGameQuality call
    // that follows.
    layer->enabled(false);
    cameras->SetGameQuality();
    EXPECT_TRUE(layer->enabled());
}

// All cameras except the upper-UI one are handed over before Initialize, which builds the wrappers
// around what is set by then. The upper wrapper is still made, around no camera.
TEST_F(CameraManagerTest, InitializeMakesTheDirectorOnTheGameCameraAndTheWrappers) {
    engine::GameObject* root = engine::GameObject::Create("CameraManager");
    auto* cameras = root->AddComponent<CameraManager>();
    // The game camera hangs under the manager's object because the director's m_MainParent is
    // expected to be that object's transform.
    engine::GameObject* game = engine::GameObject::Create("GameCamera", root->transform());
    auto* gameCamera = game->AddComponent<engine::Camera>();
    cameras->GAME_CAMERA(game);
    auto* ui = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    auto* view = engine::GameObject::Create("ViewCamera")->AddComponent<engine::Camera>();
    cameras->UI_CAMERA(ui);
    cameras->VIEW_CAMERA(view);
    cameras->Initialize();

    GameCameraManager* director = R27_GLOBAL::PS_CAMERAMANAGER();
    // An assertion rather than an expectation, because the director is dereferenced below.
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(cameras->GAME_CAMERA_MANAGER(), director);
    EXPECT_EQ(director->MAIN_CAMERA(), gameCamera);
    EXPECT_EQ(director->m_MainParent.get(), root->transform());
    ASSERT_NE(cameras->UCAMERA(), nullptr);
    ASSERT_NE(cameras->UPPER_UCAMERA(), nullptr);
    EXPECT_TRUE(cameras->VCAMERA()->IsActive());

    cameras->Set_UI_Camera(false);  // no upper-UI camera: the other two
    EXPECT_FALSE(ui->gameObject()->activeSelf());
    EXPECT_FALSE(cameras->VCAMERA()->IsActive());
    // A wrapper switches its camera's whole game object, so one wrapper can bring the UI camera
    // back after the joint switch turned it off.
    cameras->UCAMERA()->SetActive(true);
    EXPECT_TRUE(ui->gameObject()->activeSelf());
    cameras->UPPER_UCAMERA()->SetActive(true);  // no camera: nothing
}

TEST_F(CameraManagerTest, ThePostProcessingVolumeSwitchesOnlyWhenItExists) {
    auto* cameras = engine::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    // Both switches run first with no volume set and must simply return.
    cameras->ActivePostProcessVolume();
    cameras->DeActivePostProcessVolume();
    engine::GameObject* volume = engine::GameObject::Create("Volume");
    cameras->POST_PROCESS_VOLUME(volume);
    // A new object starts active, so switching off comes first. In the other order the first check
    // would pass even if nothing had happened.
    cameras->DeActivePostProcessVolume();
    EXPECT_FALSE(volume->activeSelf());
    cameras->ActivePostProcessVolume();
    EXPECT_TRUE(volume->activeSelf());
}

}  // namespace
}  // namespace ballpark::test

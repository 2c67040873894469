// The camera manager's game quality: the game camera's post-processing layer.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "presentation/CameraManager.h"
#include "presentation/PostProcessLayer.h"
#include "support/RegistryFixture.h"

namespace ballpark::test {
namespace {

using CameraManagerTest = RegistryFixture;

TEST_F(CameraManagerTest, TheGameQualityEnablesTheGameCamerasPostProcessing) {
    engine::GameObject* root = engine::GameObject::Create("root");
    auto* cameras = root->AddComponent<CameraManager>();
    cameras->SetGameQuality();  // no game camera yet
    engine::GameObject* camera = engine::GameObject::Create("GameCamera");
    cameras->GAME_CAMERA(camera);
    cameras->SetGameQuality();  // a camera without the layer
    auto* layer = camera->AddComponent<PostProcessLayer>();
    layer->enabled(false);
    cameras->SetGameQuality();
    EXPECT_TRUE(layer->enabled());
}

}  // namespace
}  // namespace ballpark::test

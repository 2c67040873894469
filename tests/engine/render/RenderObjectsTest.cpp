#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class RenderObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Shader::Reset();
        Screen::Reset();
    }
    void TearDown() override {
        Scene::Reset();
        Shader::Reset();
        Screen::Reset();
    }
};

TEST_F(RenderObjectsTest, ShadersAreFoundOnlyOnceKnown) {
    EXPECT_EQ(Shader::Find("Mobile/Diffuse"), nullptr);
    auto added = Shader::Add("Mobile/Diffuse");
    EXPECT_EQ(Shader::Find("Mobile/Diffuse"), added);
    EXPECT_EQ(Shader::Add("Mobile/Diffuse"), added);
    EXPECT_EQ(Shader::Find("mobile/diffuse"), nullptr);
    EXPECT_THROW(Shader::Add(""), std::invalid_argument);
    added->Destroy();
    EXPECT_EQ(Shader::Find("Mobile/Diffuse"), nullptr);
}

TEST_F(RenderObjectsTest, MaterialsAreSharedByRenderersAndTheirCopies) {
    auto standard = Shader::Add("Standard");
    auto mat = std::make_shared<Material>(standard);
    EXPECT_EQ(mat->name(), "Standard");
    GameObject* go = GameObject::Create("Wall");
    auto* r = go->AddComponent<Renderer>();
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    r->sharedMaterials({mat, nullptr});
    auto* copy = Instantiate(go)->GetComponent<Renderer>();
    ASSERT_EQ(copy->sharedMaterials().size(), 2u);
    EXPECT_EQ(copy->sharedMaterial(), mat);
    auto own = std::make_shared<Material>(*mat);
    own->shader(Shader::Add("Mobile/Diffuse"));
    EXPECT_EQ(mat->shader(), standard);
    standard->Destroy();
    EXPECT_EQ(mat->shader(), nullptr);
}

TEST_F(RenderObjectsTest, CameraConvertsScreenPixelsToItsViewport) {
    Screen::SetResolution(1000, 500, true);
    auto* cam = GameObject::Create("UICam")->AddComponent<Camera>();
    EXPECT_EQ(cam->ScreenToViewportPoint(Vector3(250, 100, 3)), Vector3(0.25f, 0.2f, 3));
    cam->rect(Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(cam->pixelWidth(), 500);
    EXPECT_EQ(cam->ScreenToViewportPoint(Vector3(750, 250, 0)), Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(cam->ViewportToScreenPoint(Vector3(0.5f, 0.5f, 0)), Vector3(750, 250, 0));
    cam->rect(Rect(0, 0, 0, 1));
    EXPECT_EQ(cam->ScreenToViewportPoint(Vector3(750, 250, 0)), Vector3(0, 0.5f, 0));
    EXPECT_THROW(Screen::SetResolution(0, 10, true), std::invalid_argument);
}

}  // namespace
}  // namespace engine

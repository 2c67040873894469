// A render texture shown as an interface texture: a copy keeps its own pixels, and under a window
// (Xvfb with Mesa's software renderer under scripts/test.sh) the renderer draws a camera's view into
// it at its size. A test that cannot open its window fails and says why.
#include "engine/render/RenderTextureImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

TEST(RenderTextureImageTest, ACopyHasATargetOfItsOwnWithTheSamePixels) {
    RenderTextureImage image("Preview", 4, 2);
    EXPECT_EQ(image.width(), 4);
    EXPECT_EQ(image.height(), 2);
    image.target()->pixels()[0] = 200;
    auto copy = std::dynamic_pointer_cast<RenderTextureImage>(image.Clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->target(), image.target());
    EXPECT_EQ(copy->target()->pixels(), image.target()->pixels());
    copy->target()->pixels()[0] = 7;
    EXPECT_EQ(image.target()->pixels()[0], 200);
}

class WindowRenderTextureImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Screen::Reset();
        Screen::SetResolution(40, 30, false);
        std::string why;
        window = Window::Open(64, 64, "WindowRenderTextureImageTest", why, true);
        ASSERT_NE(window, nullptr) << "the window cannot open: " << why;
        drawer = std::make_unique<SceneDrawer>();
    }
    void TearDown() override {
        drawer.reset();
        window.reset();
        Scene::Reset();
        Screen::Reset();
    }
    std::unique_ptr<Window> window;
    std::unique_ptr<SceneDrawer> drawer;
};

TEST_F(WindowRenderTextureImageTest, TheRendererDrawsTheCamerasViewIntoItsTargetAtTheTargetsSize) {
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<MeshFilter>()->sharedMesh(PrimitiveMesh::Box({1.0f, 1.0f, 1.0f}));
    auto material = std::make_shared<Material>(nullptr);
    material->SetColor("_Color", Color(0.9f, 0.1f, 0.1f, 1.0f));
    box->AddComponent<Renderer>()->sharedMaterial(material);
    GameObject* eye = GameObject::Create("ViewCamera");
    eye->transform()->position({0.0f, 0.0f, -4.0f});
    auto* camera = eye->AddComponent<Camera>();
    // A screen canvas covered by a black panel: the screen shows it, the camera's picture does not.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    RectTransform* rect = panel->AddComponent<RectTransform>();
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->sizeDelta({0.0f, 0.0f});
    panel->AddComponent<Image>()->color(Color(0.0f, 0.0f, 0.0f, 1.0f));

    EXPECT_THROW(RenderTextureImage::DrawFrom(*drawer, *camera), std::logic_error);
    RenderTextureImage image("Preview", 40, 30);
    camera->targetTexture(image.target());
    RenderTextureImage::DrawFrom(*drawer, *camera);
    const std::vector<std::uint8_t>& pixels = image.target()->pixels();
    ASSERT_EQ(pixels.size(), 40u * 30u * 4u);
    // The box fills the middle in its red, the corner shows the sky, and no panel covers them.
    const std::size_t middle = (15u * 40u + 20u) * 4u;
    EXPECT_GT(pixels[middle], 150);
    EXPECT_LT(pixels[middle + 2], 80);
    const Color sky = SceneDrawer::SkyColor();
    EXPECT_NEAR(pixels[2], sky.b * 255.0f, 2.0f);
}

}  // namespace
}  // namespace engine

// The window's renderer draws the frame's mesh submissions (Xvfb with Mesa's software renderer under
// scripts/test.sh): each in its material's colour or texture under the sun, only through the camera
// it names (or any), and batched: one draw call per mesh and texture however many submissions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameMeshDrawer.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The window, the Screen resolution, the Draw calls and the pixel lookup in At share this size; if
// they differed, At would read the wrong pixel.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// Opens a real window for each test, with a camera five units before the origin looking along +z,
// and offers helpers that compare rendered pixels with expected colours.
class WindowFrameMeshTest : public ::testing::Test {
protected:
    // Each test submits in a frame of its own, and leaves none of its submissions to the next.
    static void NewFrame() {
        Time::BeginFrame();
        (void)Graphics::FrameDraws();
    }
    void SetUp() override {
        NewFrame();
        Scene::Reset();
        Screen::Reset();
        Screen::SetResolution(kWidth, kHeight, false);
        std::string why;
        window = Window::Open(kWidth, kHeight, "WindowFrameMeshTest", why, true);
        // A fatal failure here skips the test body but TearDown still runs, with drawer and camera
        // still null.
        ASSERT_NE(window, nullptr) << "the window cannot open: " << why;
        drawer = std::make_unique<SceneDrawer>();
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->position({0.0f, 0.0f, -5.0f});
        camera = eye->AddComponent<Camera>();
    }
    void TearDown() override {
        NewFrame();
        // The reverse of SetUp: the drawer and the loaded resources are released while the window
        // still exists.
        drawer.reset();
        Resources::Reset();
        window.reset();
        Scene::Reset();
        Screen::Reset();
    }

    static std::shared_ptr<Material> Colored(const Color& c) {
        auto material = std::make_shared<Material>(nullptr);
        material->SetColor("_Color", c);
        return material;
    }
    // The pixel at a world point, as 0..255 channels.
    std::vector<int> At(const std::vector<std::uint8_t>& rgba, const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        // Screen y counts up from the bottom but the picture's rows count down from the top, so
        // p.y = 90 reads row 180 - 1 - 90 = 89. The point must project inside the picture, since
        // the index is not checked.
        const int x = static_cast<int>(std::floor(p.x)), y = kHeight - 1 - static_cast<int>(std::floor(p.y));
        // Four bytes a pixel, row by row: x = 10, y = 2 starts at (2 * 320 + 10) * 4 = 2600. The
        // alpha byte is left out of the result.
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    static std::vector<int> Bytes(const Color& c, float shade) {
        // The light scales the channel before rounding: 0.8 at a shade of 0.5 gives 102, at full
        // shade 204.
        auto byte = [shade](float v) { return static_cast<int>(std::lround(v * shade * 255.0f)); };
        return {byte(c.r), byte(c.g), byte(c.b)};
    }
    static void ExpectNear(const std::vector<int>& got, const std::vector<int>& want, const char* what) {
        // Two steps of 255 are allowed for rounding on the way through the renderer.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 2) << what << ", channel " << i;
    }

    // Declared before the drawer, so that member destruction, which runs in reverse, also ends the
    // drawer first.
    std::unique_ptr<Window> window;
    std::unique_ptr<SceneDrawer> drawer;
    // Not owned here: the component belongs to its scene object and must not be used after
    // Scene::Reset.
    Camera* camera = nullptr;
};

TEST_F(WindowFrameMeshTest, SubmissionsShowTheirMaterialsColourOrTextureThroughTheirCamera) {
    const auto box = PrimitiveMesh::Box({0.8f, 0.8f, 0.8f});
    const Color red(0.8f, 0.1f, 0.1f, 1.0f), green(0.1f, 0.7f, 0.2f, 1.0f);
    // A texture of one green pixel, on a material whose colour is never set (it draws white).
    const std::vector<std::uint8_t> pixel = {26, 179, 51, 255};
    auto textured = std::make_shared<Material>(nullptr);
    textured->mainTexture(Texture2D::FromPng("Green", ImageConversion::EncodeToPNG(1, 1, pixel)));
    Camera* other = GameObject::Create("Other")->AddComponent<Camera>();
    // The first box names no camera and so shows through whichever one renders. The second names
    // the rendering camera, and the third names one that is never drawn, so it must be skipped.
    Graphics::DrawMesh(box, {-1.5f, 0.0f, 0.0f}, Quaternion::identity(), Colored(red), 8);
    Graphics::DrawMesh(box, {1.5f, 0.0f, 0.0f}, Quaternion::identity(), textured, 8, camera);
    Graphics::DrawMesh(box, {0.0f, 1.2f, 0.0f}, Quaternion::identity(), Colored(red), 8, other);
    drawer->Draw(*camera, kWidth, kHeight);
    const std::vector<std::uint8_t> picture = drawer->ReadPixels();
    // The boxes are 0.8 wide, so their front faces lie at z = -0.4 and face the camera along -z;
    // that normal gives the expected shade.
    const float facing = SceneDrawer::Shade({0.0f, 0.0f, -1.0f});
    ExpectNear(At(picture, {-1.5f, 0.0f, -0.4f}), Bytes(red, facing), "the coloured box");
    // The texture's bytes 26, 179 and 51 are green's 0.1, 0.7 and 0.2 times 255, rounded, so an
    // untinted texture must look like that colour.
    ExpectNear(At(picture, {1.5f, 0.0f, -0.4f}), Bytes(green, facing), "the textured box");
    // The sky takes no sunlight, hence the shade of 1; seeing it here proves that nothing was
    // drawn at the third box's place.
    ExpectNear(At(picture, {0.0f, 1.2f, -0.4f}), Bytes(SceneDrawer::SkyColor(), 1.0f), "the other camera's box");
    EXPECT_EQ(drawer->frameMeshes().drawn(), 2);
}

TEST_F(WindowFrameMeshTest, ThousandsOfSubmissionsOfTwoMeshesTakeTwoDrawCalls) {
    const auto small = PrimitiveMesh::Box({0.05f, 0.05f, 0.05f});
    const auto tall = PrimitiveMesh::Box({0.05f, 0.1f, 0.05f});
    const auto material = Colored(Color(0.9f, 0.9f, 0.2f, 1.0f));
    for (int i = 0; i < 2000; ++i) {
        // A grid of 50 columns and 40 rows: i = 51 lands in column 1 of row 1, at x = -2.4 and y =
        // -0.95.
        const Vector3 at(static_cast<float>(i % 50) * 0.1f - 2.5f, static_cast<float>(i / 50) * 0.05f - 1.0f, 1.0f);
        // Odd i takes the small box and even i the tall one, 1000 each, and the meshes alternate
        // so that batching cannot rely on neighbouring submissions. Position and rotation vary,
        // but they must not split a batch.
        Graphics::DrawMesh(i % 2 ? small : tall, at, Quaternion::Euler(0.0f, static_cast<float>(i), 0.0f), material, 8);
    }
    drawer->Draw(*camera, kWidth, kHeight);
    EXPECT_EQ(drawer->frameMeshes().drawn(), 2000);
    EXPECT_EQ(drawer->frameMeshes().drawCalls(), 2);
    EXPECT_EQ(drawer->frameMeshes().meshesHeld(), 2);
}

}  // namespace
}  // namespace engine

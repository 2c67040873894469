// The window's renderer on a display (Xvfb with Mesa's software renderer under scripts/test.sh): a
// scene object drawn in its shaded colour and named by the object-id pass, the canvases' text in
// Latin and Hangul letters. A test that cannot open its window fails and says why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "engine/math/Quaternion.h"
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
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

class SceneDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Screen::Reset();
        Screen::SetResolution(kWidth, kHeight, false);
        std::string why;
        window = Window::Open(kWidth, kHeight, "SceneDrawerTest", why, true);
        ASSERT_NE(window, nullptr) << "the window cannot open: " << why;
        drawer = std::make_unique<SceneDrawer>();
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->position({0.0f, 0.0f, -5.0f});
        camera = eye->AddComponent<Camera>();
    }
    void TearDown() override {
        drawer.reset();
        window.reset();
        Scene::Reset();
        Screen::Reset();
    }

    static GameObject* Shown(const std::string& name, std::shared_ptr<Mesh> mesh, const Color& color, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(at);
        go->AddComponent<MeshFilter>()->sharedMesh(std::move(mesh));
        auto material = std::make_shared<Material>(nullptr);
        material->SetColor("_Color", color);
        go->AddComponent<Renderer>()->sharedMaterial(material);
        return go;
    }

    // The pixel's colour as 0..255 channels.
    std::vector<int> At(const std::vector<std::uint8_t>& rgba, int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    // A canvas with a black panel on the left half of the screen and a white, centred 32-pixel text
    // filling the panel.
    static Text* Label(Image** panelImage = nullptr) {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        GameObject* panel = GameObject::Create("Panel", root->transform());
        RectTransform* rect = panel->AddComponent<RectTransform>();
        rect->anchorMin({0.0f, 0.0f});
        rect->anchorMax({0.5f, 1.0f});
        rect->sizeDelta({0.0f, 0.0f});
        Image* image = panel->AddComponent<Image>();
        image->color(Color(0.0f, 0.0f, 0.0f, 1.0f));
        if (panelImage) *panelImage = image;
        GameObject* label = GameObject::Create("Label", panel->transform());
        RectTransform* labelRect = label->AddComponent<RectTransform>();
        labelRect->anchorMin({0.0f, 0.0f});
        labelRect->anchorMax({1.0f, 1.0f});
        labelRect->sizeDelta({0.0f, 0.0f});
        Text* text = label->AddComponent<Text>();
        text->fontSize(32);
        text->alignment(TextAnchor::MiddleCenter);
        text->color(Color::white());
        return text;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<SceneDrawer> drawer;
    Camera* camera = nullptr;
};

std::vector<int> Bytes(const Color& c, float shade) {
    auto byte = [shade](float v) { return static_cast<int>(std::lround(v * shade * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

void ExpectNear(const std::vector<int>& got, const std::vector<int>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 2) << "channel " << i;
}

// A box faces the camera: its face shows its colour times the light on a face turned to the camera,
// the sky shows round it; the id pass names the box where it is drawn, the box in front where two
// overlap, and nothing on the sky. An object without a renderer, an inactive one and one with its
// renderer switched off are not drawn at all; one on the unpicked layer is drawn but not named.
TEST_F(SceneDrawerTest, ObjectsShowTheirShadedColourAndTheIdPassNamesThem) {
    const Color red(0.8f, 0.1f, 0.1f, 1.0f), blue(0.1f, 0.2f, 0.9f, 1.0f);
    GameObject* back = Shown("Back", PrimitiveMesh::Box({2.0f, 2.0f, 0.2f}), red, {0.0f, 0.0f, 0.0f});
    GameObject* front = Shown("Front", PrimitiveMesh::Box({0.5f, 0.5f, 0.2f}), blue, {0.5f, 0.5f, -1.0f});
    Shown("Hidden", PrimitiveMesh::Box({0.5f, 0.5f, 0.2f}), blue, {-0.6f, -0.6f, -1.0f})->SetActive(false);
    Shown("Off", PrimitiveMesh::Box({0.5f, 0.5f, 0.2f}), blue, {0.6f, -0.6f, -1.0f})->GetComponent<Renderer>()->enabled(false);
    Shown("Trail", PrimitiveMesh::Box({0.3f, 0.3f, 0.2f}), blue, {-0.5f, 0.5f, -1.0f})->layer(SceneDrawer::kUnpickedLayer);

    drawer->Draw(*camera, kWidth, kHeight);
    drawer->DrawIds(*camera, kWidth, kHeight);
    EXPECT_EQ(drawer->drawnObjects(), 3);
    const std::vector<std::uint8_t> rgba = drawer->ReadPixels();
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(kWidth * kHeight * 4));

    auto pixel = [&](const Vector3& world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return std::pair<int, int>(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    };
    const auto [bx, by] = pixel({-0.5f, -0.5f, -0.1f});
    const auto [fx, fy] = pixel({0.5f, 0.5f, -1.1f});
    ExpectNear(At(rgba, bx, by), Bytes(red, SceneDrawer::Shade({0, 0, -1})));
    ExpectNear(At(rgba, fx, fy), Bytes(blue, SceneDrawer::Shade({0, 0, -1})));
    ExpectNear(At(rgba, 2, 2), Bytes(SceneDrawer::SkyColor(), 1.0f));
    EXPECT_EQ(drawer->ObjectAt(bx, by), back);
    EXPECT_EQ(drawer->ObjectAt(fx, fy), front);
    EXPECT_EQ(drawer->ObjectAt(2, 2), nullptr);
    const auto [hx, hy] = pixel({-0.6f, -0.6f, -1.1f});
    EXPECT_EQ(drawer->ObjectAt(hx, hy), back);  // the inactive box is not in front of it
    const auto [tx, ty] = pixel({-0.5f, 0.5f, -1.1f});
    ExpectNear(At(rgba, tx, ty), Bytes(blue, SceneDrawer::Shade({0, 0, -1})));
    EXPECT_EQ(drawer->ObjectAt(tx, ty), back);
    EXPECT_EQ(drawer->ObjectAt(-1, 0), nullptr);
    EXPECT_EQ(drawer->ObjectAt(kWidth, 0), nullptr);

    // Destroyed since the pass: the pixel names no object.
    Object::DestroyImmediate(front);
    EXPECT_EQ(drawer->ObjectAt(fx, fy), nullptr);
}

// How many pixels of the rows y0..y1 and columns x0..x1 are near white.
int WhitePixels(const std::vector<std::uint8_t>& rgba, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
            if (rgba[i] > 200 && rgba[i + 1] > 200 && rgba[i + 2] > 200) ++count;
        }
    return count;
}

// A canvas over the scene: a dark panel on the left half and white text on it, in Hangul and in
// Latin letters, both drawn (each font has its glyphs); an empty text and a panel made transparent
// draw nothing.
TEST_F(SceneDrawerTest, TheCanvasDrawsItsPanelsAndTheirTextInLatinAndHangul) {
    Image* image = nullptr;
    Text* text = Label(&image);

    auto draw = [&](const std::string& shown) {
        text->text(shown);
        drawer->Draw(*camera, kWidth, kHeight);
        return drawer->ReadPixels();
    };
    const std::vector<std::uint8_t> hangul = draw("홈런");
    const std::vector<std::uint8_t> latin = draw("Home");
    const std::vector<std::uint8_t> empty = draw("");
    EXPECT_GT(WhitePixels(hangul, 0, 0, kWidth / 2, kHeight), 80);
    EXPECT_GT(WhitePixels(latin, 0, 0, kWidth / 2, kHeight), 80);
    EXPECT_EQ(WhitePixels(empty, 0, 0, kWidth / 2, kHeight), 0);
    // The panel is dark, the right half shows the sky.
    ExpectNear(At(empty, 10, 10), {0, 0, 0});
    ExpectNear(At(empty, kWidth - 10, 10), Bytes(SceneDrawer::SkyColor(), 1.0f));
    // Centred: the text's white lies in the middle rows of the panel, none along its edges.
    EXPECT_EQ(WhitePixels(latin, 0, 0, kWidth / 2, kHeight / 4), 0);
    EXPECT_EQ(WhitePixels(latin, 0, 3 * kHeight / 4, kWidth / 2, kHeight), 0);
    image->color(Color(0.0f, 0.0f, 0.0f, 0.0f));
    ExpectNear(At(draw(""), 10, 10), Bytes(SceneDrawer::SkyColor(), 1.0f));
}

// The columns of the rows 0..kHeight in which a pixel is near the colour (channels 0..255).
std::vector<int> ColumnsOf(const std::vector<std::uint8_t>& rgba, int r, int g, int b) {
    std::vector<int> columns;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y) {
            const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
            if (std::abs(rgba[i] - r) < 60 && std::abs(rgba[i + 1] - g) < 60 && std::abs(rgba[i + 2] - b) < 60) {
                columns.push_back(x);
                break;
            }
        }
    return columns;
}

// Colour runs draw in their colours, in their places, and the text's own colour between them; the
// tags take no room. A run's alpha follows the text's: a text at half alpha draws its red run at half
// strength over the black panel.
TEST_F(SceneDrawerTest, TextColourRunsDrawInTheirColours) {
    Text* text = Label();
    text->text("<color=#ff0000ff>M</color>M<color=#00ff00>M</color>");
    drawer->Draw(*camera, kWidth, kHeight);
    const std::vector<std::uint8_t> rgba = drawer->ReadPixels();
    const std::vector<int> red = ColumnsOf(rgba, 255, 0, 0), white = ColumnsOf(rgba, 255, 255, 255),
                           green = ColumnsOf(rgba, 0, 255, 0);
    ASSERT_GT(red.size(), 10u);
    ASSERT_GT(white.size(), 10u);
    ASSERT_GT(green.size(), 10u);
    EXPECT_LT(red.back(), white.front());
    EXPECT_LT(white.back(), green.front());
    // Three letters centred in the 160-pixel panel: the tags drew no letters round them.
    EXPECT_GT(red.front(), 10);
    EXPECT_LT(green.back(), kWidth / 2 - 10);

    text->color(Color(1.0f, 1.0f, 1.0f, 0.5f));
    drawer->Draw(*camera, kWidth, kHeight);
    const std::vector<std::uint8_t> faded = drawer->ReadPixels();
    EXPECT_TRUE(ColumnsOf(faded, 255, 0, 0).empty());
    EXPECT_FALSE(ColumnsOf(faded, 128, 0, 0).empty());
}

// No sprite pictures ship: an image's sprite shows as its name's own flat colour times the image's
// colour, so two sprites show apart and neither shows as a blank white quad.
TEST_F(SceneDrawerTest, ASpriteShowsAsItsNamesFlatColour) {
    Image* panel = nullptr;
    Label(&panel)->text("");
    panel->color(Color::white());
    auto shown = [&](const std::string& name) {
        panel->sprite(std::make_shared<Sprite>(name, "ui_atlas", Rect(0, 0, 16, 16)));
        drawer->Draw(*camera, kWidth, kHeight);
        return At(drawer->ReadPixels(), 10, 10);
    };
    const std::vector<int> ball = shown("icon_ball"), bat = shown("icon_bat");
    ExpectNear(ball, Bytes(SceneDrawer::SpriteColor("icon_ball"), 1.0f));
    ExpectNear(bat, Bytes(SceneDrawer::SpriteColor("icon_bat"), 1.0f));
    EXPECT_NE(ball, bat);
    EXPECT_NE(ball, (std::vector<int>{255, 255, 255}));
    panel->color(Color(0.5f, 0.5f, 0.5f, 1.0f));
    ExpectNear(shown("icon_ball"), Bytes(SceneDrawer::SpriteColor("icon_ball"), 0.5f));
}

// The GUI pass draws over the scene: a style's background as its picture name's flat colour, its
// text in the style's colour from the top left of its rectangle (GUI rectangles count y from the top),
// and a control without a background leaves the scene showing round its letters.
TEST_F(SceneDrawerTest, TheGUIPassDrawsItsStyledControlsFromTheTopLeft) {
    GUI::Reset();
    GUIStyle bar;
    bar.background = "bar";
    GUIStyle big;
    big.fontSize = 32;
    GUI::Box(Rect(0.0f, 0.0f, 100.0f, 50.0f), "", bar);
    GUI::Label(Rect(0.0f, 100.0f, 160.0f, 60.0f), "MMM", big);
    drawer->Draw(*camera, kWidth, kHeight);
    const std::vector<std::uint8_t> rgba = drawer->ReadPixels();
    ExpectNear(At(rgba, 10, 10), Bytes(SceneDrawer::SpriteColor("bar"), 1.0f));
    ExpectNear(At(rgba, 150, 10), Bytes(SceneDrawer::SkyColor(), 1.0f));
    EXPECT_GT(WhitePixels(rgba, 0, 100, 160, 160), 30);
    EXPECT_EQ(WhitePixels(rgba, 0, 60, kWidth, 100), 0);
    GUI::Reset();
}

}  // namespace
}  // namespace engine

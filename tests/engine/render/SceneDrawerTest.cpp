// The window's renderer on a display (Xvfb with Mesa's software renderer under scripts/test.sh): a
// scene object drawn in its shaded colour and named by the object-id pass, the canvases' text in
// Latin and Hangul letters. A test that cannot open its window fails and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "engine/log/Console.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameMeshDrawer.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTextureImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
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
        NewFrame();
        drawer.reset();
        Resources::Reset();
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

    // A frame of the test's own for its submissions, dropping any an earlier test left.
    static void NewFrame() {
        Time::BeginFrame();
        (void)Graphics::FrameDraws();
    }
    static std::shared_ptr<Material> Colored(const Color& c) {
        auto material = std::make_shared<Material>(nullptr);
        material->SetColor("_Color", c);
        return material;
    }
    // The pixel at a world point, as 0..255 channels.
    std::vector<int> At(const std::vector<std::uint8_t>& rgba, const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return At(rgba, static_cast<int>(std::floor(p.x)), kHeight - 1 - static_cast<int>(std::floor(p.y)));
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

// A skinned box follows its bone: moved with the bone, the picture and the id pass find it where the
// bone put it and no longer where it was bound; a mesh whose bones do not fit its bind poses is drawn
// where its object stands.
TEST_F(SceneDrawerTest, ASkinnedMeshIsDrawnWhereItsBonesMoveIt) {
    const Color green(0.1f, 0.8f, 0.2f, 1.0f);
    GameObject* bone = GameObject::Create("Bone");
    auto mesh = std::make_shared<Mesh>(*PrimitiveMesh::Box({0.6f, 0.6f, 0.2f}));
    mesh->bindposes({bone->transform()->worldToLocalMatrix()});
    mesh->boneWeights(std::vector<BoneWeight>(mesh->vertices().size(), BoneWeight{1.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0}));
    GameObject* part = GameObject::Create("Part");
    auto* skin = part->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh(mesh);
    skin->bones({bone->transform()});
    auto material = std::make_shared<Material>(nullptr);
    material->SetColor("_Color", green);
    skin->sharedMaterial(material);
    bone->transform()->position({1.0f, 0.5f, 0.0f});

    drawer->Draw(*camera, kWidth, kHeight);
    drawer->DrawIds(*camera, kWidth, kHeight);
    const std::vector<std::uint8_t> rgba = drawer->ReadPixels();
    auto pixel = [&](const Vector3& world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return std::pair<int, int>(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    };
    const auto [mx, my] = pixel({1.0f, 0.5f, -0.1f});
    const auto [ox, oy] = pixel({0.0f, 0.0f, -0.1f});
    ExpectNear(At(rgba, mx, my), Bytes(green, SceneDrawer::Shade({0, 0, -1})));
    EXPECT_EQ(drawer->ObjectAt(mx, my), part);
    EXPECT_EQ(drawer->ObjectAt(ox, oy), nullptr);

    // Two bones for one bind pose: not skinned, drawn at the part's object.
    skin->bones({bone->transform(), bone->transform()});
    drawer->DrawIds(*camera, kWidth, kHeight);
    EXPECT_EQ(drawer->ObjectAt(ox, oy), part);
    EXPECT_EQ(drawer->ObjectAt(mx, my), nullptr);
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

// A sprite without a picture shows as its name's own flat colour times the image's colour, so two
// sprites show apart and neither shows as a blank white quad; the drawer looks for no picture of its
// own and logs nothing (the sprite's loader told of the missing picture).
TEST_F(SceneDrawerTest, ASpriteShowsAsItsNamesFlatColour) {
    ConsoleCapture console;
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
    EXPECT_EQ(console.Count(), 0u);
    EXPECT_EQ(drawer->textures().uploads(), 0);
    // A picture whose image data does not decode is an error once, as it is first drawn, and its
    // sprite shows flat.
    std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255));
    for (std::size_t i = 40; i + 12 < png.size(); ++i) png[i] ^= 0x5A;
    panel->color(Color::white());
    panel->sprite(std::make_shared<Sprite>("icon_cap", "ui_atlas", Rect(0, 0, 16, 16), Texture2D::FromPng("ui_atlas", png)));
    for (int twice = 0; twice < 2; ++twice) drawer->Draw(*camera, kWidth, kHeight);
    ExpectNear(At(drawer->ReadPixels(), 10, 10), Bytes(SceneDrawer::SpriteColor("icon_cap"), 1.0f));
    ASSERT_EQ(console.Count(), 1u);
    EXPECT_TRUE(console.Contains(LogLevel::Error, "Texture 'ui_atlas' is a PNG image that does not decode"));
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

// The fixture atlas "Sprites/Fixture": the digits 0 to 9 as 3 x 5 blocks of 4 pixels (12 x 20 cells,
// white ink on navy) along the top row, and below them a 24 x 24 nine-slice panel with a red border
// of 6 pixels round a green centre. Its table and picture are in the shipped format.
constexpr const char* kDigitBlocks[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                          "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                          "111101111101111", "111101111001111"};
constexpr int kCellW = 12, kCellH = 20, kAtlasW = 120, kAtlasH = 44;

std::shared_ptr<SpriteAtlas> FixtureAtlas() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kAtlasW) * kAtlasH * 4, 0);
    auto put = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const std::size_t i = (static_cast<std::size_t>(y) * kAtlasW + x) * 4;
        rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
    };
    for (int d = 0; d < 10; ++d)
        for (int y = 0; y < kCellH; ++y)
            for (int x = 0; x < kCellW; ++x) {
                const bool ink = kDigitBlocks[d][(y / 4) * 3 + x / 4] == '1';
                put(d * kCellW + x, y, ink ? 255 : 20, ink ? 255 : 30, ink ? 255 : 80);
            }
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const bool edge = x < 6 || y < 6 || x >= 18 || y >= 18;
            put(x, kCellH + y, edge ? 255 : 0, edge ? 0 : 255, 0);
        }
    std::string table = "# name x y width height [left top right bottom]\n";
    for (int d = 0; d < 10; ++d) table += "num_" + std::to_string(d) + " " + std::to_string(d * kCellW) + " 0 12 20\n";
    table += "panel 0 20 24 24 6 6 6 6\n";
    std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Parse("Sprites/Fixture", table);
    atlas->AttachTexture(Texture2D::FromPng("Sprites/Fixture", ImageConversion::EncodeToPNG(kAtlasW, kAtlasH, rgba)));
    return atlas;
}

std::shared_ptr<Sprite> Named(const SpriteAtlas& atlas, const std::string& name) {
    for (const auto& sprite : atlas.sprites())
        if (sprite->name() == name) return sprite;
    return nullptr;
}

// An element of the canvas at (x, y) from the bottom left, w x h pixels.
GameObject* Element(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rect = go->AddComponent<RectTransform>();
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({0.0f, 0.0f});
    rect->pivot({0.0f, 0.0f});
    rect->anchoredPosition({x, y});
    rect->sizeDelta({w, h});
    return go;
}

Transform* NewCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder(sortingOrder);
    return root->transform();
}

// Reads the digit an image drawn at (x, y) from the bottom left, at `scale` times its cell, shows:
// -1 when its blocks match no digit.
int DigitAt(const std::vector<std::uint8_t>& rgba, int x, int y, int scale) {
    std::string blocks;
    for (int by = 0; by < 5; ++by)
        for (int bx = 0; bx < 3; ++bx) {
            const int px = x + (bx * 4 + 2) * scale;
            const int py = kHeight - 1 - (y + (kCellH - 1 - (by * 4 + 2)) * scale);
            const std::size_t i = (static_cast<std::size_t>(py) * kWidth + px) * 4;
            blocks += rgba[i] > 160 && rgba[i + 2] > 160 ? '1' : '0';
        }
    for (int d = 0; d < 10; ++d)
        if (blocks == kDigitBlocks[d]) return d;
    return -1;
}

// How many different colours the rectangle (from the bottom left) holds.
std::size_t Colours(const std::vector<std::uint8_t>& rgba, int x0, int y0, int x1, int y1) {
    std::vector<std::uint32_t> seen;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4;
            const std::uint32_t c = rgba[i] | rgba[i + 1] << 8 | rgba[i + 2] << 16;
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
    return seen.size();
}

// The pixel at (x, y) from the bottom left.
std::vector<int> Up(const std::vector<std::uint8_t>& rgba, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

// A score's digits drawn from the atlas read back as the digits they name, at the sprite's size and
// magnified; each is a picture, not a flat placeholder. The atlas uploads once however often it is
// drawn, and a frame of many images from it and their texts is a handful of draw calls.
TEST_F(SceneDrawerTest, DigitSpritesReadBackAsTheirDigits) {
    const std::shared_ptr<SpriteAtlas> atlas = FixtureAtlas();
    Transform* canvas = NewCanvas("Score");
    const std::string score = "3141592650";
    for (std::size_t i = 0; i < score.size(); ++i) {
        const int scale = i < 5 ? 1 : 2;
        GameObject* go = Element("Digit", canvas, static_cast<float>(10 + 30 * i), 40.0f, static_cast<float>(kCellW * scale),
                                 static_cast<float>(kCellH * scale));
        go->AddComponent<Image>()->sprite(Named(*atlas, std::string("num_") + score[i]));
        Text* label = Element("Label", go->transform(), 0, -20, 20, 16)->AddComponent<Text>();
        label->fontSize(10);
        label->text("#");
    }
    drawer->Draw(*camera, kWidth, kHeight);
    drawer->Draw(*camera, kWidth, kHeight);
    const std::vector<std::uint8_t> rgba = drawer->ReadPixels();
    for (std::size_t i = 0; i < score.size(); ++i) {
        const int scale = i < 5 ? 1 : 2;
        EXPECT_EQ(DigitAt(rgba, 10 + 30 * static_cast<int>(i), 40, scale), score[i] - '0') << "digit " << i;
        EXPECT_GE(Colours(rgba, 10 + 30 * static_cast<int>(i), 40, 10 + 30 * static_cast<int>(i) + kCellW, 40 + kCellH), 2u);
    }
    EXPECT_EQ(drawer->textures().uploads(), 1);
    EXPECT_LE(drawer->drawCalls(), 2);
}

// A panel sliced by its borders keeps its 6-pixel red edge at any size and stretches its green
// centre; the image's colour tints the picture; half a horizontal fill leaves the right half to
// what is under it.
TEST_F(SceneDrawerTest, SlicedAndFilledImagesDrawFromTheirSprite) {
    const std::shared_ptr<SpriteAtlas> atlas = FixtureAtlas();
    Transform* canvas = NewCanvas("Panels");
    Image* sliced = Element("Sliced", canvas, 20, 20, 120, 60)->AddComponent<Image>();
    sliced->sprite(Named(*atlas, "panel"));
    sliced->type(ImageType::Sliced);
    Image* filled = Element("Filled", canvas, 180, 20, 100, 60)->AddComponent<Image>();
    filled->sprite(Named(*atlas, "panel"));
    filled->type(ImageType::Filled);
    filled->fillMethod(FillMethod::Horizontal);
    filled->fillAmount(0.5f);
    filled->color(Color(1.0f, 1.0f, 1.0f, 1.0f));
    drawer->Draw(*camera, kWidth, kHeight);
    std::vector<std::uint8_t> rgba = drawer->ReadPixels();
    ExpectNear(Up(rgba, 22, 22), {255, 0, 0});
    ExpectNear(Up(rgba, 24, 50), {255, 0, 0});     // the left edge stays 6 wide
    ExpectNear(Up(rgba, 34, 50), {0, 255, 0});     // and the centre starts after it
    ExpectNear(Up(rgba, 80, 50), {0, 255, 0});
    ExpectNear(Up(rgba, 137, 77), {255, 0, 0});
    ExpectNear(Up(rgba, 182, 50), {255, 0, 0});    // the filled half: the whole sprite stretched
    ExpectNear(Up(rgba, 220, 50), {0, 255, 0});
    ExpectNear(Up(rgba, 260, 50), Bytes(SceneDrawer::SkyColor(), 1.0f));
    sliced->color(Color(0.5f, 0.5f, 0.5f, 1.0f));
    drawer->Draw(*camera, kWidth, kHeight);
    rgba = drawer->ReadPixels();
    ExpectNear(Up(rgba, 80, 50), {0, 128, 0});
}

// A popup opened over a screen covers it: nothing of the screen's panels or text shows in the
// popup's area, whether the popup comes later among the siblings or in a canvas of a higher
// sorting order made before the screen's.
TEST_F(SceneDrawerTest, APopupCoversTheScreenBelowIt) {
    for (const bool ownCanvas : {false, true}) {
        SCOPED_TRACE(ownCanvas ? "a canvas of its own" : "a later sibling");
        Scene::Reset();
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->position({0.0f, 0.0f, -5.0f});
        camera = eye->AddComponent<Camera>();
        Transform* popupCanvas = ownCanvas ? NewCanvas("Popups", 10) : nullptr;
        Transform* screen = NewCanvas("Screen");
        Element("Bar", screen, 0, 0, kWidth, 40)->AddComponent<Image>()->color(Color(0.9f, 0.1f, 0.1f, 1.0f));
        Text* prompt = Element("Prompt", screen, 0, 40, kWidth, 100)->AddComponent<Text>();
        prompt->fontSize(40);
        prompt->text("TUTORIAL TUTORIAL");
        GameObject* popup = Element("Popup", ownCanvas ? popupCanvas : screen, 40, 10, 240, 140);
        popup->AddComponent<Image>()->color(Color(0.1f, 0.2f, 0.3f, 1.0f));
        drawer->Draw(*camera, kWidth, kHeight);
        const std::vector<std::uint8_t> rgba = drawer->ReadPixels();
        EXPECT_EQ(Colours(rgba, 40, 10, 280, 150), 1u);
        ExpectNear(Up(rgba, 100, 100), {26, 51, 77});
        EXPECT_GT(WhitePixels(rgba, 0, 0, 40, kHeight), 0);  // the prompt shows beside it
    }
}

// A RectMask2D cuts its children to its rectangle, and so does a Mask, whose own graphic shows only
// when showMaskGraphic is on; a clip inside a clip keeps to both.
TEST_F(SceneDrawerTest, MasksClipTheirChildren) {
    Transform* canvas = NewCanvas("Lists");
    GameObject* view = Element("View", canvas, 20, 20, 100, 50);
    view->AddComponent<RectMask2D>();
    Element("Row", view->transform(), -20, -20, 300, 300)->AddComponent<Image>()->color(Color::white());
    GameObject* masked = Element("Masked", canvas, 180, 20, 100, 50);
    masked->AddComponent<Image>()->color(Color(1.0f, 0.0f, 0.0f, 1.0f));
    Mask* mask = masked->AddComponent<Mask>();
    GameObject* inner = Element("Inner", masked->transform(), 50, -20, 200, 200);
    inner->AddComponent<RectMask2D>();
    Element("Deep", inner->transform(), -100, 0, 400, 400)->AddComponent<Image>()->color(Color(0.0f, 0.0f, 1.0f, 1.0f));
    drawer->Draw(*camera, kWidth, kHeight);
    std::vector<std::uint8_t> rgba = drawer->ReadPixels();
    const std::vector<int> sky = Bytes(SceneDrawer::SkyColor(), 1.0f);
    ExpectNear(Up(rgba, 25, 25), {255, 255, 255});
    ExpectNear(Up(rgba, 10, 25), sky);
    ExpectNear(Up(rgba, 125, 25), sky);
    ExpectNear(Up(rgba, 60, 75), sky);
    ExpectNear(Up(rgba, 200, 40), {255, 0, 0});   // the mask's own graphic
    ExpectNear(Up(rgba, 250, 40), {0, 0, 255});   // inside both cuts
    ExpectNear(Up(rgba, 290, 40), sky);           // inside the inner cut, outside the mask
    ExpectNear(Up(rgba, 250, 75), sky);
    mask->showMaskGraphic(false);
    drawer->Draw(*camera, kWidth, kHeight);
    rgba = drawer->ReadPixels();
    ExpectNear(Up(rgba, 200, 40), sky);
    ExpectNear(Up(rgba, 250, 40), {0, 0, 255});
}

// Wrapped and truncated, a long text stays inside its box and is named as cut, until its box holds
// all its lines; an outline draws its colour round the letters, inside the box's margin of the
// effect distance, and a shadow draws beside them.
TEST_F(SceneDrawerTest, TextStaysInItsBoxAndDrawsItsEffects) {
    Transform* canvas = NewCanvas("Texts");
    Element("Panel", canvas, 0, 0, kWidth, kHeight)->AddComponent<Image>()->color(Color(0.5f, 0.5f, 0.5f, 1.0f));
    GameObject* box = Element("Box", canvas, 60, 50, 140, 60);
    Text* text = box->AddComponent<Text>();
    text->fontSize(18);
    text->text("A long message that wraps over many lines and is cut at the bottom of its box");
    GameObject* tall = Element("Tall", canvas, 210, 0, 100, kHeight);
    tall->AddComponent<Text>()->text("A few short words");
    // A best-fit text shrinks until the font's letters fit its box.
    GameObject* fitted = Element("Fitted", canvas, 210, 140, 100, 40);
    Text* name = fitted->AddComponent<Text>();
    name->fontSize(30);
    name->resizeTextForBestFit(true);
    name->resizeTextMinSize(6);
    name->resizeTextMaxSize(30);
    name->text("Christopher Youngblood-Watanabe");
    drawer->Draw(*camera, kWidth, kHeight);
    EXPECT_EQ(drawer->cutTexts(), std::vector<std::string>{"Texts/Box"});
    tall->SetActive(false);
    fitted->SetActive(false);
    drawer->Draw(*camera, kWidth, kHeight);
    std::vector<std::uint8_t> rgba = drawer->ReadPixels();
    const int inside = WhitePixels(rgba, 60, kHeight - 110, 200, kHeight - 50);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(WhitePixels(rgba, 0, 0, kWidth, kHeight), inside);
    auto dark = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Up(rgba, x, y)[0] < 40) ++count;
        return count;
    };
    EXPECT_EQ(dark(0, 0, kWidth, kHeight), 0);
    Outline* outline = box->AddComponent<Outline>();
    outline->effectColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    outline->effectDistance({2.0f, -2.0f});
    drawer->Draw(*camera, kWidth, kHeight);
    rgba = drawer->ReadPixels();
    EXPECT_GT(dark(58, 48, 202, 112), 100);
    EXPECT_EQ(dark(0, 0, kWidth, kHeight), dark(58, 48, 202, 112));
    EXPECT_GT(WhitePixels(rgba, 60, kHeight - 110, 200, kHeight - 50), inside / 2);  // the letters stay on top
    box->GetComponent<RectTransform>()->sizeDelta({140.0f, 170.0f});
    drawer->Draw(*camera, kWidth, kHeight);
    EXPECT_TRUE(drawer->cutTexts().empty());
}

// A wrapped text's lines are kept from frame to frame, and every change its lines follow (its text,
// size, box, wrap mode) draws it as a drawer that never saw it before draws it.
TEST_F(SceneDrawerTest, AWrappedTextDrawsItsChangesAsAFreshDrawerDoes) {
    Transform* canvas = NewCanvas("Texts");
    GameObject* box = Element("Box", canvas, 20, 20, 200, 120);
    Text* text = box->AddComponent<Text>();
    text->fontSize(16);
    text->text("The pitcher throws a curve and the batter swings late at it");
    auto fresh = [&]() {
        SceneDrawer other;
        other.Draw(*camera, kWidth, kHeight);
        return other.ReadPixels();
    };
    drawer->Draw(*camera, kWidth, kHeight);
    const std::vector<std::uint8_t> first = drawer->ReadPixels();
    drawer->Draw(*camera, kWidth, kHeight);
    EXPECT_EQ(drawer->ReadPixels(), first);
    const std::vector<std::function<void()>> changes = {
        [&] { text->text("A short one"); },
        [&] { text->text("The pitcher throws a curve and the batter swings late at it, and misses it by a mile"); },
        [&] { text->fontSize(22); },
        [&] { box->GetComponent<RectTransform>()->sizeDelta({120.0f, 120.0f}); },
        [&] { text->horizontalOverflow(HorizontalWrapMode::Overflow); },
    };
    std::vector<std::uint8_t> before = first;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        drawer->Draw(*camera, kWidth, kHeight);
        const std::vector<std::uint8_t> now = drawer->ReadPixels();
        EXPECT_NE(now, before) << "change " << i;
        EXPECT_EQ(now, fresh()) << "change " << i;
        before = now;
    }
}

// A raw image shows its texture: a render texture's current picture, again after it changes.
TEST_F(SceneDrawerTest, ARawImageShowsItsRenderTexture) {
    Transform* canvas = NewCanvas("Photo");
    auto photo = std::make_shared<RenderTextureImage>("Face", 8, 8);
    std::vector<std::uint8_t>& pixels = photo->target()->pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = 255, pixels[i + 1] = 128, pixels[i + 3] = 255;
    Element("Face", canvas, 20, 20, 64, 64)->AddComponent<RawImage>()->texture(photo);
    drawer->Draw(*camera, kWidth, kHeight);
    ExpectNear(Up(drawer->ReadPixels(), 50, 50), {255, 128, 0});
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = 0, pixels[i + 2] = 255;
    drawer->Draw(*camera, kWidth, kHeight);
    ExpectNear(Up(drawer->ReadPixels(), 50, 50), {0, 128, 255});
}

// The frame's mesh submissions are drawn with the scene: each in its material's colour or texture
// under the sun, only through the camera it names (or any), and batched: one draw call per mesh and
// texture however many submissions.
TEST_F(SceneDrawerTest, SubmissionsShowTheirMaterialsColourOrTextureThroughTheirCamera) {
    const auto box = PrimitiveMesh::Box({0.8f, 0.8f, 0.8f});
    const Color red(0.8f, 0.1f, 0.1f, 1.0f), green(0.1f, 0.7f, 0.2f, 1.0f);
    // A texture of one green pixel, on a material whose colour is never set (it draws white).
    const std::vector<std::uint8_t> pixel = {26, 179, 51, 255};
    auto textured = std::make_shared<Material>(nullptr);
    textured->mainTexture(Texture2D::FromPng("Green", ImageConversion::EncodeToPNG(1, 1, pixel)));
    Camera* other = GameObject::Create("Other")->AddComponent<Camera>();
    NewFrame();
    Graphics::DrawMesh(box, {-1.5f, 0.0f, 0.0f}, Quaternion::identity(), Colored(red), 8);
    Graphics::DrawMesh(box, {1.5f, 0.0f, 0.0f}, Quaternion::identity(), textured, 8, camera);
    Graphics::DrawMesh(box, {0.0f, 1.2f, 0.0f}, Quaternion::identity(), Colored(red), 8, other);
    drawer->Draw(*camera, kWidth, kHeight);
    const std::vector<std::uint8_t> picture = drawer->ReadPixels();
    const float facing = SceneDrawer::Shade({0.0f, 0.0f, -1.0f});
    ExpectNear(At(picture, {-1.5f, 0.0f, -0.4f}), Bytes(red, facing));
    ExpectNear(At(picture, {1.5f, 0.0f, -0.4f}), Bytes(green, facing));
    ExpectNear(At(picture, {0.0f, 1.2f, -0.4f}), Bytes(SceneDrawer::SkyColor(), 1.0f));
    EXPECT_EQ(drawer->frameMeshes().drawn(), 2);
}

TEST_F(SceneDrawerTest, ThousandsOfSubmissionsOfTwoMeshesTakeTwoDrawCalls) {
    const auto small = PrimitiveMesh::Box({0.05f, 0.05f, 0.05f});
    const auto tall = PrimitiveMesh::Box({0.05f, 0.1f, 0.05f});
    const auto material = Colored(Color(0.9f, 0.9f, 0.2f, 1.0f));
    NewFrame();
    for (int i = 0; i < 2000; ++i) {
        const Vector3 at(static_cast<float>(i % 50) * 0.1f - 2.5f, static_cast<float>(i / 50) * 0.05f - 1.0f, 1.0f);
        Graphics::DrawMesh(i % 2 ? small : tall, at, Quaternion::Euler(0.0f, static_cast<float>(i), 0.0f), material, 8);
    }
    drawer->Draw(*camera, kWidth, kHeight);
    EXPECT_EQ(drawer->frameMeshes().drawn(), 2000);
    EXPECT_EQ(drawer->frameMeshes().drawCalls(), 2);
    EXPECT_EQ(drawer->frameMeshes().meshesHeld(), 2);
}

// The flat blocks of a picture: a flat panel over a quarter of the picture counts, its part under
// a textured image on top does not, a faint shade and text leave the cover alone, and a raw image
// without a texture is a flat block too; each block is named by its path.
TEST_F(SceneDrawerTest, FlatBlocksAreTheShareOfThePictureFlatImagesShowOnTop) {
    const std::shared_ptr<SpriteAtlas> atlas = FixtureAtlas();
    Transform* canvas = NewCanvas("Screen");
    GameObject* flat = Element("Flat", canvas, 0, 0, 160, 180);
    flat->AddComponent<Image>()->color(Color(0.2f, 0.2f, 0.3f, 1.0f));
    Image* framed = Element("Framed", flat->transform(), 0, 0, 80, 180)->AddComponent<Image>();
    framed->sprite(Named(*atlas, "panel"));
    framed->type(ImageType::Sliced);
    Element("Shade", canvas, 160, 0, 160, 180)->AddComponent<Image>()->color(Color(0.0f, 0.0f, 0.0f, 0.5f));
    Element("Caption", canvas, 160, 0, 160, 90)->AddComponent<Text>()->text("FLAT");
    Element("Photo", canvas, 240, 90, 80, 90)->AddComponent<RawImage>()->color(Color(0.5f, 0.5f, 0.5f, 1.0f));
    drawer->Draw(*camera, kWidth, kHeight);
    const SceneDrawer::FlatCover cover = drawer->flatCover();
    EXPECT_NEAR(cover.share, 0.25f + 0.125f, 0.01f);
    ASSERT_EQ(cover.blocks.size(), 2u);
    EXPECT_EQ(cover.blocks[0].path, "Screen/Flat");
    EXPECT_NEAR(cover.blocks[0].share, 0.25f, 0.01f);
    EXPECT_EQ(cover.blocks[1].path, "Screen/Photo");
    // Given its sprite, the panel is no flat block any more.
    flat->GetComponent<Image>()->sprite(Named(*atlas, "panel"));
    drawer->Draw(*camera, kWidth, kHeight);
    EXPECT_NEAR(drawer->flatCover().share, 0.125f, 0.01f);
}

// A mesh with texture coordinates shows its material's main texture times its colour, placed by
// the material's tiling; the sky's panorama shows behind the scene by the direction seen: its
// horizon row level ahead, its top row straight up.
TEST_F(SceneDrawerTest, TexturedMeshesAndTheSkyShowTheirPictures) {
    auto picture = [](const std::string& name, int w, int h, const std::vector<std::vector<std::uint8_t>>& colours) {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto& c = colours[static_cast<std::size_t>(w == 1 ? y : x) % colours.size()];
                rgba.insert(rgba.end(), {c[0], c[1], c[2], 255});
            }
        auto texture = Texture2D::FromPng(name, ImageConversion::EncodeToPNG(w, h, rgba));
        texture->filterMode(FilterMode::Point);
        return texture;
    };
    // Two columns, red then green, tiled twice across a quad facing the camera.
    auto quad = std::make_shared<Mesh>("Quad");
    quad->vertices({{-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}});
    quad->normals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    quad->uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    quad->triangles({0, 2, 1, 0, 3, 2});
    GameObject* board = Shown("Board", quad, Color::white(), {0.0f, 0.0f, 0.0f});
    const std::shared_ptr<Material> material = board->GetComponent<Renderer>()->sharedMaterial();
    material->mainTexture(picture("Stripes", 2, 1, {{255, 0, 0}, {0, 255, 0}}));
    material->SetTextureScale("_MainTex", {2.0f, 1.0f});
    drawer->sky(picture("Sky", 1, 2, {{0, 0, 255}, {255, 255, 255}}));
    drawer->Draw(*camera, kWidth, kHeight);
    std::vector<std::uint8_t> rgba = drawer->ReadPixels();
    auto pixel = [&](float x) {
        const Vector3 p = camera->WorldToScreenPoint({x, 0.0f, 0.0f});
        return At(rgba, static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    };
    const float shade = SceneDrawer::Shade({0, 0, -1});
    ExpectNear(pixel(-0.8f), Bytes(Color(1, 0, 0, 1), shade));  // the first tile's red and green
    ExpectNear(pixel(-0.2f), Bytes(Color(0, 1, 0, 1), shade));
    ExpectNear(pixel(0.2f), Bytes(Color(1, 0, 0, 1), shade));   // the second tile
    ExpectNear(At(rgba, 2, kHeight / 2), {255, 255, 255});       // the horizon, level ahead
    camera->transform()->rotation(Quaternion::Euler(-85.0f, 0.0f, 0.0f));
    drawer->Draw(*camera, kWidth, kHeight);
    rgba = drawer->ReadPixels();
    ExpectNear(At(rgba, kWidth / 2, kHeight / 2), {0, 0, 255});  // straight up
}

// A picture stands upright on a mesh (its top row where the texture coordinates' v is 1), and an
// opaque mesh leaves out its picture's see-through texels: the box behind shows through them though
// it is drawn after the quad.
TEST_F(SceneDrawerTest, AnOpaqueMeshsPictureStandsUprightAndCutsOutItsSeeThroughTexels) {
    const std::vector<std::uint8_t> rgba = {0, 0, 255, 255, 0, 0, 255, 0};  // blue above, nothing below
    auto texture = Texture2D::FromPng("Cut", ImageConversion::EncodeToPNG(1, 2, rgba));
    texture->filterMode(FilterMode::Point);
    auto quad = std::make_shared<Mesh>("Quad");
    quad->vertices({{-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}});
    quad->normals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    quad->uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    quad->triangles({0, 2, 1, 0, 3, 2});
    GameObject* board = Shown("Board", quad, Color::white(), {0.0f, 0.0f, -1.0f});
    board->GetComponent<Renderer>()->sharedMaterial()->mainTexture(texture);
    const Color red(1, 0, 0, 1);
    Shown("Behind", PrimitiveMesh::Box({3.0f, 3.0f, 0.2f}), red, {0.0f, 0.0f, 0.5f});
    drawer->Draw(*camera, kWidth, kHeight);
    const std::vector<std::uint8_t> picture = drawer->ReadPixels();
    auto pixel = [&](float y) {
        const Vector3 p = camera->WorldToScreenPoint({0.0f, y, -1.0f});
        return At(picture, static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    };
    const float shade = SceneDrawer::Shade({0, 0, -1});
    ExpectNear(pixel(0.5f), Bytes(Color(0, 0, 1, 1), shade));
    ExpectNear(pixel(-0.5f), Bytes(red, shade));
}

}  // namespace
}  // namespace engine

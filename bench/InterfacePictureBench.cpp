// The window's picture of a busy interface screen at 1280 x 720 on the machine's GL (Mesa's software
// renderer under scripts/bench.sh, which gives the run a display): a sliced full-screen backdrop,
// 48 sliced panels in a masked list, 240 digit sprites of one atlas, 96 texts of which half carry an
// outline, and a popup over it all. The aim, printed beside the figure: the picture within 16 ms.
// The atlas (made here, in the shipped table-and-picture form) uploads before the timing.
// Two more pictures single out a cost each: a screen of wrapped paragraphs (their lines are broken
// once while text, font, size and box stay), and a screen whose images switch between two atlases
// at every one, so each is a batch of its own (a flush sets its uniforms, found once per program).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;

std::shared_ptr<SpriteAtlas> BenchAtlas() {
    constexpr int w = 256, h = 64;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
            rgba[i] = static_cast<std::uint8_t>(x);
            rgba[i + 1] = static_cast<std::uint8_t>(y * 4);
            rgba[i + 2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
        }
    std::string table;
    for (int d = 0; d < 10; ++d) table += "num_" + std::to_string(d) + " " + std::to_string(d * 12) + " 0 12 20\n";
    table += "panel 128 0 48 48 12 12 12 12\n";
    std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Parse("Sprites/Bench", table);
    atlas->AttachTexture(Texture2D::FromPng("Sprites/Bench", ImageConversion::EncodeToPNG(w, h, rgba)));
    return atlas;
}

GameObject* Element(Transform* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create("E", parent);
    RectTransform* rect = go->AddComponent<RectTransform>();
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({0.0f, 0.0f});
    rect->pivot({0.0f, 0.0f});
    rect->anchoredPosition({x, y});
    rect->sizeDelta({w, h});
    return go;
}

void BM_InterfacePicture(benchmark::State& state) {
    Scene::Reset();
    Screen::SetResolution(kWidth, kHeight, false);
    std::string why;
    std::unique_ptr<Window> window = Window::Open(kWidth, kHeight, "InterfacePictureBench", why, true);
    if (!window) {
        state.SkipWithError(("the window cannot open: " + why).c_str());
        return;
    }
    {
        SceneDrawer drawer;
        const std::shared_ptr<SpriteAtlas> atlas = BenchAtlas();
        const std::vector<std::shared_ptr<Sprite>>& sprites = atlas->sprites();
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        Transform* canvas = root->transform();
        auto sliced = [&](Transform* parent, float x, float y, float w, float h) {
            Image* image = Element(parent, x, y, w, h)->AddComponent<Image>();
            image->sprite(sprites.back());
            image->type(ImageType::Sliced);
            return image;
        };
        sliced(canvas, 0, 0, kWidth, kHeight);
        GameObject* list = Element(canvas, 40, 40, 760, 640);
        list->AddComponent<RectMask2D>();
        for (int i = 0; i < 48; ++i) {
            Image* row = sliced(list->transform(), static_cast<float>((i % 2) * 380), static_cast<float>(i / 2 * 60), 370, 56);
            for (int d = 0; d < 5; ++d)
                Element(row->transform(), static_cast<float>(200 + d * 14), 18, 12, 20)->AddComponent<Image>()->sprite(
                    sprites[static_cast<std::size_t>((i + d) % 10)]);
            Text* name = Element(row->transform(), 12, 8, 180, 40)->AddComponent<Text>();
            name->fontSize(20);
            name->text("Player " + std::to_string(i));
            if (i % 2 == 0) name->gameObject()->AddComponent<Outline>()->effectColor(Color(0, 0, 0, 1));
        }
        for (int i = 0; i < 48; ++i) {
            Text* label = Element(canvas, 820, static_cast<float>(40 + i * 13), 420, 13)->AddComponent<Text>();
            label->fontSize(11);
            label->text("Line " + std::to_string(i) + ": 1 2 3 4 5 6 7 8 9");
        }
        Transform* popup = sliced(canvas, 340, 160, 600, 400)->transform();
        for (int d = 0; d < 12; ++d)
            Element(popup, static_cast<float>(60 + d * 40), 300, 24, 40)->AddComponent<Image>()->sprite(sprites[static_cast<std::size_t>(d % 10)]);
        drawer.Draw(*camera, kWidth, kHeight);  // the atlas and the glyphs upload
        for (auto _ : state) drawer.Draw(*camera, kWidth, kHeight);
        state.counters["draw_calls"] = drawer.drawCalls();
        state.SetLabel("goal: <= 16 ms a picture");
    }
    Scene::Reset();
    Resources::Reset();
}
BENCHMARK(BM_InterfacePicture)->Unit(benchmark::kMillisecond)->Iterations(60);

// Draws the canvas the `build` function fills, once before the timing and then each iteration.
template <class Build>
void TimePicture(benchmark::State& state, const char* title, Build build) {
    Scene::Reset();
    Screen::SetResolution(kWidth, kHeight, false);
    std::string why;
    std::unique_ptr<Window> window = Window::Open(kWidth, kHeight, title, why, true);
    if (!window) {
        state.SkipWithError(("the window cannot open: " + why).c_str());
        return;
    }
    {
        SceneDrawer drawer;
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        build(root->transform());
        drawer.Draw(*camera, kWidth, kHeight);
        for (auto _ : state) drawer.Draw(*camera, kWidth, kHeight);
        state.counters["draw_calls"] = drawer.drawCalls();
    }
    Scene::Reset();
    Resources::Reset();
}

// 24 paragraphs of about 300 letters, each wrapped to a box of 400 pixels.
void BM_WrappedParagraphs(benchmark::State& state) {
    TimePicture(state, "WrappedParagraphs", [](Transform* canvas) {
        std::string paragraph;
        for (int w = 0; w < 50; ++w) paragraph += (w % 3 == 0 ? "pitcher " : w % 3 == 1 ? "throws a " : "curve, ");
        for (int i = 0; i < 24; ++i) {
            Text* text = Element(canvas, static_cast<float>((i % 3) * 420 + 10), static_cast<float>(i / 3 * 88 + 10), 400, 86)
                             ->AddComponent<Text>();
            text->fontSize(12);
            text->horizontalOverflow(HorizontalWrapMode::Wrap);
            text->text(std::to_string(i) + " " + paragraph);
        }
    });
}
BENCHMARK(BM_WrappedParagraphs)->Unit(benchmark::kMillisecond)->Iterations(60);

// 400 small images, each from the other atlas than the one before it: 400 batches a picture.
void BM_ImagesFromAlternatingAtlases(benchmark::State& state) {
    std::shared_ptr<SpriteAtlas> atlases[2] = {BenchAtlas(), BenchAtlas()};
    TimePicture(state, "AlternatingAtlases", [&](Transform* canvas) {
        for (int i = 0; i < 400; ++i)
            Element(canvas, static_cast<float>((i % 40) * 32), static_cast<float>(i / 40 * 32), 24, 24)
                ->AddComponent<Image>()
                ->sprite(atlases[i % 2]->sprites()[static_cast<std::size_t>(i % 10)]);
    });
}
BENCHMARK(BM_ImagesFromAlternatingAtlases)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

/*
 * Checks that FontFix switches the atlas texture of each font in its list from bilinear to
 * trilinear filtering on the first frame, and leaves other fonts alone.
 */
#include "ui/framework/FontFix.h"

#include <gtest/gtest.h>

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace ballpark {
namespace {

TEST(FontFix, ListedFontsSampleTheirAtlasTrilinearlyOnceItStarts) {
    engine::Scene::Reset();
    auto listed = std::make_shared<engine::FixedAdvanceFont>();
    auto other = std::make_shared<engine::FixedAdvanceFont>();
    auto* fix = GameObject::Create("Fonts")->AddComponent<FontFix>();
    // The null entry checks that an unfilled slot in the list is passed over when the component
    // starts.
    fix->fonts = {listed, nullptr};
    EXPECT_EQ(listed->material()->mainTexture()->filterMode(), engine::FilterMode::Bilinear);
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(listed->material()->mainTexture()->filterMode(), engine::FilterMode::Trilinear);
    EXPECT_EQ(other->material()->mainTexture()->filterMode(), engine::FilterMode::Bilinear);
    engine::Scene::Reset();
}

}  // namespace
}  // namespace ballpark

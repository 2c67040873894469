/*
 * Drives a number display and an on/off tint on one text through direct handler calls, with no
 * frame run, then repeats the calls on an object without a text.
 */
#include "ui/framework/TextColor.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace ballpark {
namespace {

TEST(TextOnValueChange, ShowsThreeDecimalsOrAWholePercentage) {
    engine::Scene::Reset();
    GameObject* go = GameObject::Create("Value");
    auto* text = go->AddComponent<engine::Text>();
    auto* display = go->AddComponent<TextOnValueChange>();
    display->OnvalueChanged(0.1234f);
    EXPECT_EQ(text->text(), "0.123");
    display->eDisplayType = E_TEXT_VALUECHANGE_TYPE::eTVT_PERCENTAGE;
    // The percentage form appends the sign without scaling: 42.0 shows as 42%, so callers pass
    // 0..100 and not 0..1.
    display->OnvalueChanged(42.0f);
    EXPECT_EQ(text->text(), "42%");

    auto* colour = go->AddComponent<TextColor>();
    colour->OnColor(false);
    EXPECT_EQ(text->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    colour->OnColor(true);
    EXPECT_EQ(text->color(), Color::white());
    // Without a text neither writes anything nor fails.
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<TextOnValueChange>()->OnvalueChanged(1.0f);
    bare->AddComponent<TextColor>()->OnColor(true);
    engine::Scene::Reset();
}

}  // namespace
}  // namespace ballpark

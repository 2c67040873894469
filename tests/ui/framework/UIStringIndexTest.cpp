/*
 * Runs a label component that waits over frames for the string tables, fills in its text by id and
 * then removes itself from the object.
 */
#include "ui/framework/UIStringIndex.h"

#include <gtest/gtest.h>

#include "engine/loop/PlayerLoop.h"
#include "support/tables/GameUtilFixture.h"

namespace ballpark {
namespace {

using UIStringIndexTest = test::GameUtilFixture;

TEST_F(UIStringIndexTest, WaitsForTheTablesThenSetsTheTextAndLeaves) {
    GameObject* go = GameObject::Create("Label");
    auto* text = go->AddComponent<engine::Text>();
    // A placeholder, so an early write, even of an empty string, would show.
    text->text("-");
    auto* label = go->AddComponent<UIStringIndex>();
    label->StringIndex = 1101379;
    engine::PlayerLoop::RunFrames(5);  // no tables yet
    EXPECT_EQ(text->text(), "-");
    EXPECT_FALSE(label->m_bSetted);

    StartRegistry();
    // One frame after the tables arrive is enough to set the text; the component's removal comes
    // later.
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(text->text(), "quit KR");
    EXPECT_TRUE(label->m_bSetted);
    engine::PlayerLoop::RunFrames(70);  // a second and more of frames
    EXPECT_EQ(go->GetComponent<UIStringIndex>(), nullptr);
}

TEST_F(UIStringIndexTest, IdZeroNeverSetsAndStays) {
    StartRegistry();
    GameObject* go = GameObject::Create("Label");
    auto* text = go->AddComponent<engine::Text>();
    auto* label = go->AddComponent<UIStringIndex>();
    // The same wait that removes a label with an id, here with StringIndex left unset, so finding
    // the component afterwards shows it never finished.
    engine::PlayerLoop::RunFrames(70);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(go->GetComponent<UIStringIndex>(), label);
}

}  // namespace
}  // namespace ballpark

/*
 * Checks that a frame of the player loop runs the GUI pass after the updates, and that a control
 * without a style of its own takes one from the current skin. Scene, time and GUI state are
 * global, so the tests reset what they use before and after.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/gui/GUI.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The label carries the update count, so its text tells the order: "frame 1" if Update ran first,
// "frame 0" if OnGUI did.
class Overlay : public Cloneable<Overlay> {
public:
    int updates = 0;
    void Update() override { ++updates; }
    void OnGUI() override { GUI::Label(Rect(1, 2, 3, 4), "frame " + std::to_string(updates)); }
};

TEST(GUIPassTest, OnGUIRunsAfterUpdateForEnabledBehaviours) {
    Scene::Reset();
    Time::Reset();
    GUI::Reset();
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Overlay>();
    EXPECT_TRUE(overlay->useGUILayout());
    overlay->useGUILayout(false);
    // The clone must carry over the changed setting.
    EXPECT_FALSE(Instantiate(overlay->gameObject())->GetComponent<Overlay>()->useGUILayout());
    // The clone is the newest root object and so the last one. It has to go before the frame runs,
    // or a second label would be drawn.
    DestroyImmediate(Scene::GetRootGameObjects().back());

    PlayerLoop::RunFrame();
    ASSERT_EQ(GUI::drawn().size(), 1u);
    EXPECT_EQ(GUI::drawn()[0].kind, GUIItem::Kind::Label);
    EXPECT_EQ(GUI::drawn()[0].text, "frame 1");
    EXPECT_EQ(GUI::drawn()[0].position, Rect(1, 2, 3, 4));
    overlay->enabled(false);
    PlayerLoop::RunFrame();
    // Besides skipping the disabled behaviour, the frame must drop the label drawn by the one
    // before.
    EXPECT_TRUE(GUI::drawn().empty());
    Scene::Reset();
    GUI::Reset();
    Time::Reset();
}

TEST(GUIPassTest, AControlWithoutAStyleTakesItsKindsStyleOfTheSkin) {
    GUI::Reset();
    auto skin = std::make_shared<GUISkin>();
    skin->box.background = "even_log";
    skin->button.fontSize = 35;
    GUIStyle own;
    own.background = "bar";
    // Drawn before a skin is set, so item 0 keeps the default style.
    GUI::Box(Rect(0, 0, 1, 1), "");
    GUI::skin(skin);
    GUI::Box(Rect(0, 0, 1, 1), "");
    GUI::Button(Rect(0, 0, 1, 1), "b");
    GUI::Label(Rect(0, 0, 1, 1), "l", own);
    const std::vector<GUIItem> items = GUI::drawn();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].style.background, "");
    EXPECT_EQ(items[0].style.shownFontSize(), GUIStyle::kDefaultFontSize);
    EXPECT_EQ(items[1].style.background, "even_log");
    EXPECT_EQ(items[2].style.shownFontSize(), 35);
    EXPECT_EQ(items[3].style.background, "bar");
    GUI::Reset();
    EXPECT_EQ(GUI::skin(), nullptr);
}

}  // namespace
}  // namespace engine

/*
 * Checks the controls, text, layout groups and the template reader, mostly on widget trees built
 * from JSON. The fixture makes an 800 x 600 screen, an EventSystem and a canvas named UpperUI;
 * Load parses a template, instantiates it and hangs the copy under that canvas. From then on a
 * test finds its objects by path, drives them through UiInput and counts what the listeners
 * report. The font and template reader tests use no fixture, and the reader tests reset the scene
 * themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTemplateTypes.h"

namespace engine {
namespace {

class WidgetTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Screen::SetResolution(800, 600, true);
        // Injected taps and drags need both the event system and the canvas's ray caster to find
        // their target. The canvas's name is the first part of the paths used in the tests.
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        m_canvas = GameObject::Create("UpperUI");
        m_canvas->AddComponent<Canvas>();
        m_canvas->AddComponent<GraphicRaycaster>();
    }
    void TearDown() override {
        Scene::Reset();
        Screen::Reset();
        Resources::Reset();
    }
    GameObject* Load(const std::string& json) {
        auto t = TemplateAsset::Parse("T", json);
        GameObject* go = t->Instantiate();
        // The template's own name is put back because paths such as UpperUI/Panel/Btn are matched
        // by name.
        go->name(t->root()->name());  // a copy is named "<name>(Clone)"
        go->transform()->SetParent(m_canvas->transform(), false);
        return go;
    }
    GameObject* m_canvas = nullptr;
};

TEST_F(WidgetTreeTest, LockedCanvasGroupStopsEveryControlFromFiringOrReporting) {
    // The button spans x -250 to -150 and the toggle 150 to 250 from the panel's centre, so a tap
    // on one cannot land on the other.
    GameObject* root = Load(R"({"name": "Panel",
        "components": [{"type": "RectTransform", "sizeDelta": [800, 600]}, {"type": "CanvasGroup", "alpha": 0.5}],
        "children": [
          {"name": "Btn", "components": [{"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [-200, 0]},
                                         {"type": "Image"}, {"type": "Button"}]},
          {"name": "Tog", "components": [{"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [200, 0]},
                                         {"type": "Image", "color": [1, 0, 0, 1]}, {"type": "Toggle"}]},
          {"name": "Sld", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
          {"name": "Inp", "components": [{"type": "RectTransform"}, {"type": "InputField"}]}]})");
    int clicks = 0, toggles = 0, slides = 0, typed = 0;
    GameObject::Find("UpperUI/Panel/Btn")->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    GameObject::Find("UpperUI/Panel/Tog")->GetComponent<Toggle>()->onValueChanged().AddListener([&](bool) { ++toggles; });
    GameObject::Find("UpperUI/Panel/Sld")->GetComponent<Slider>()->onValueChanged().AddListener([&](float) { ++slides; });
    GameObject::Find("UpperUI/Panel/Inp")->GetComponent<InputField>()->onValueChanged().AddListener([&](const std::string&) { ++typed; });

    // Tapped once while unlocked, to prove that the listeners are connected. The counts of 1 below
    // would mean little if the controls had never fired. This tap also leaves the toggle on.
    UiInput::Tap("UpperUI/Panel/Btn");
    UiInput::Tap("UpperUI/Panel/Tog");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(toggles, 1);

    auto* group = root->GetComponent<CanvasGroup>();
    group->interactable(false);
    UiInput::Tap("UpperUI/Panel/Btn");
    UiInput::Tap("UpperUI/Panel/Tog");
    // Submit, SetToggle, SetSlider and Type drive the controls without a tap, so the lock has to
    // hold in the controls too and not just in the pointer's path. The last three tell the caller
    // by returning false.
    UiInput::Submit("UpperUI/Panel/Btn");
    EXPECT_FALSE(UiInput::SetToggle("UpperUI/Panel/Tog", false));
    EXPECT_FALSE(UiInput::SetSlider("UpperUI/Panel/Sld", 0.5f));
    EXPECT_FALSE(UiInput::Type("UpperUI/Panel/Inp", "abc"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(slides, 0);
    EXPECT_EQ(typed, 0);
    std::string dump = DumpScreen();
    // The text searched for spans two lines, so Btn must come directly below Panel, one level
    // deeper. The button shows the group's alpha and lock although its template sets neither.
    EXPECT_NE(dump.find("  Panel alpha=0.5 interactable=false\n    Btn color=#FFFFFFFF alpha=0.5 interactable=false\n"),
              std::string::npos) << dump;
    // The trailing "on" is the state left by the first tap, which shows that the refused SetToggle
    // changed nothing.
    EXPECT_NE(dump.find("Tog color=#FF0000FF alpha=0.5 interactable=false on"), std::string::npos) << dump;
}

TEST_F(WidgetTreeTest, DragPastThresholdDoesNotClick) {
    // Content is a button that covers the whole view, so a press on the view lands on it. It can
    // scroll by 600 - 200 = 400 units, more than the longer drag below asks for.
    Load(R"({"name": "View",
        "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"},
                       {"type": "ScrollRect", "content": "Content", "horizontal": false}],
        "children": [{"name": "Content",
          "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                          "sizeDelta": [0, 600]}, {"type": "Image"}, {"type": "Button"}]}]})");
    // Set here so that the two drags, of 8 and 200 pixels, fall clearly on either side of it.
    EventSystem::current()->pixelDragThreshold(10);
    int clicks = 0;
    GameObject::Find("UpperUI/View/Content")->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    UiInput::Drag("UpperUI/View", Vector2(0, 8));  // within the threshold: a click
    EXPECT_EQ(clicks, 1);
    UiInput::Drag("UpperUI/View", Vector2(0, 200));  // past it: a drag, no click
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTreeTest, ToggleGroupKeepsOneOnAndReportsChangesFromCode) {
    Load(R"({"name": "Tabs", "components": [{"type": "RectTransform"}, {"type": "ToggleGroup"}],
        "children": [
          {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Toggle", "group": "", "isOn": true}]},
          {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Toggle", "group": ""}]}]})");
    auto* a = GameObject::Find("UpperUI/Tabs/A")->GetComponent<Toggle>();
    auto* b = GameObject::Find("UpperUI/Tabs/B")->GetComponent<Toggle>();
    std::vector<std::string> reports;
    a->onValueChanged().AddListener([&](bool on) { reports.push_back(std::string("A") + (on ? "1" : "0")); });
    b->onValueChanged().AddListener([&](bool on) { reports.push_back(std::string("B") + (on ? "1" : "0")); });
    // Switching B on from code takes A off, and A's report comes before B's, so a listener on A
    // hears of the change first.
    b->isOn(true);
    EXPECT_EQ(reports, (std::vector<std::string>{"A0", "B1"}));
    EXPECT_FALSE(UiInput::SetToggle("UpperUI/Tabs/B", false));  // no switching off the one that is on
    EXPECT_TRUE(b->isOn());
    // This path tells no listener, so the list still holds just the two reports from the switch
    // above.
    b->SetIsOnWithoutNotify(false);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(WidgetTreeTest, PlayerTextIsShownLiterallyAndInputFieldsDoNotReadMarkup) {
    Text* t = GameObject::Create("Name", m_canvas->transform())->AddComponent<Text>();
    const std::string name = "<color=red>Boss</color> & co";
    // The name holds markup of its own. Escaped, it comes out as plain characters inside the green
    // tag, so there is one run, with the name unchanged and green at FF, which reads as 1.
    t->text("<color=#00FF00>" + Text::EscapeMarkup(name) + "</color>");
    ASSERT_EQ(t->Runs().size(), 1u);
    EXPECT_EQ(t->Runs()[0].text, name);
    EXPECT_FLOAT_EQ(t->Runs()[0].color->g, 1.0f);
    t->text("<color=red>Hi</color> <b>there</b> </i><color=nocolour>x");
    auto runs = t->Runs();
    // The red pair makes the first run. The bold pair is taken out of the text but starts no run
    // of its own, so all that follows Hi is one run.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Hi");
    EXPECT_EQ(runs[1].text, " there </i><color=nocolour>x");  // unknown and unopened tags stand

    auto* field = GameObject::Create("Field", m_canvas->transform())->AddComponent<InputField>();
    field->textComponent(t);
    // The limit has to be set before typing. The tag counts as ordinary characters: "<color=red>"
    // is 11 long, so the limit of 12 leaves room for the B.
    field->characterLimit(12);
    field->Type(name);
    EXPECT_EQ(field->text(), "<color=red>B");
    // The field hands its text to the Text component, which must show the tag as typed and not
    // turn the B red.
    EXPECT_EQ(t->shownText(), "<color=red>B");
}

TEST_F(WidgetTreeTest, TextMetricsWrapAndBestFitWithTheFixedAdvanceFont) {
    GameObject* go = GameObject::Create("T", m_canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta({100, 40});
    Text* t = go->AddComponent<Text>();
    t->fontSize(20);  // 10 px a character, 20 px a line
    t->text("abcd efgh ij");
    // The preferred width is that of the unwrapped text, 12 characters of 10 px. The box holds ten
    // a line, so "abcd efgh" with its 9 fits and "ij" wraps, giving two lines of 20 px.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 120.0f);
    EXPECT_EQ(t->Lines(), (std::vector<std::string>{"abcd efgh", "ij"}));
    EXPECT_FLOAT_EQ(t->preferredHeight(), 40.0f);
    t->resizeTextForBestFit(true);
    t->resizeTextMinSize(5);
    t->resizeTextMaxSize(30);
    t->text("abcdefghijklmnopqrst");  // at 20: two lines of ten fill 100 x 40; at 21 it takes three lines
    // At size 21 a character is 10.5 px wide, so a line holds nine, and 20 characters need three
    // lines of 21 px, or 63 px in a box of 40.
    EXPECT_EQ(t->bestFitSize(), 20);
}

// Reads a real font file, which must be installed at the path below. The checks compare measures
// with each other and not with fixed pixel counts, apart from the line height, which must exceed
// the font size.
TEST(FontTest, FreeTypeMeasuresAnInstalledFontAndNamesAMissingOne) {
    auto font = FreeTypeFont::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_GT(font->Advance(U'W', 20), font->Advance(U'i', 20));
    EXPECT_FLOAT_EQ(font->Advance(U'W', 40), 2 * font->Advance(U'W', 20));
    EXPECT_GT(font->LineHeight(20), 20.0f);
    try {
        FreeTypeFont::Load("/no/such/font.ttf");
        // Reached only if loading the missing file did not throw.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/font.ttf"), std::string::npos);
    }
}

TEST_F(WidgetTreeTest, LayoutGroupAndFitterPlaceChildrenWithNoRenderer) {
    GameObject* root = Load(R"({"name": "Row",
        "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]},
                       {"type": "HorizontalLayoutGroup", "spacing": 10, "padding": {"left": 5, "right": 5},
                        "childForceExpandWidth": false},
                       {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
        "children": [
          {"name": "A", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "preferredWidth": 40}]},
          {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "abc", "fontSize": 20}]},
          {"name": "C", "active": false, "components": [{"type": "RectTransform"}]}]})");
    // No frame is run in this test, so the rebuild is asked for directly before the sizes are
    // read.
    LayoutRebuilder::ForceRebuildLayoutImmediate(root->GetComponent<RectTransform>());
    // Left padding, A's preferred 40, spacing, three characters of 10 px for B and right padding
    // make 90. C is inactive and adds neither a width nor a second spacing.
    EXPECT_FLOAT_EQ(root->GetComponent<RectTransform>()->rect().width, 5 + 40 + 10 + 30 + 5);
    auto* b = GameObject::Find("UpperUI/Row/B")->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(b->rect().width, 30.0f);
    // The position is that of B's pivot, which is in its middle: B starts at 55 and its centre is
    // 15 further on.
    EXPECT_FLOAT_EQ(b->anchoredPosition().x, 5 + 40 + 10 + 15);
}

// Each message must name the template and hold the text given in the table, which for most cases
// is the place in the JSON, with children and components counted from 0.
TEST(TemplateReaderTest, BadTemplatesNameThePathAndLeaveNothingBehind) {
    // There is no fixture here, and the check for an empty scene at the end would also count
    // objects left by an earlier test.
    Scene::Reset();
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"name": "A", )", "bad JSON"},
        {R"({"name": "A", "layer": 4e900})", "bad JSON"},  // a number out of the reader's range
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
         "at /children/0/components/0/type: unknown component type 'Nope'"},
        {R"({"name": "A", "components": [{"type": "Text", "fontSize": "big"}]})", "at /components/0/fontSize: expected an integer"},
        {R"({"name": "A", "components": [{"type": "Text", "txet": "x"}]})", "at /components/0/txet: unknown setting of Text"},
        {R"({"children": []})", "at /name: missing"},
        {R"({"name": "A", "colour": 1})", "at /colour: unknown key"},
        {R"({"name": "A", "components": [{"type": "Toggle", "group": "No/Such"}]})", "no object 'No/Such'"},
        {R"({"name": "A", "components": [{"type": "Image", "sprite": {"atlas": "Sprites/Q9_CTRL_A", "name": "btn_x"}}]})",
         "no sprite 'btn_x' in atlas 'Sprites/Q9_CTRL_A'"},
        {R"({"name": "A", "components": [{"type": "Text", "alignment": "Middle"}]})", "unknown name 'Middle'"},
        {R"({"name": "A", "layer": 40})", "at /layer"},
    };
    for (const Case& c : cases) {
        try {
            TemplateAsset::Parse("UIPrefabs/Bad", c.json);
            // Records the failure and goes on, so one template that is wrongly accepted does not
            // hide the results of the cases after it.
            ADD_FAILURE() << c.json;
        } catch (const AssetFormatError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("'UIPrefabs/Bad'"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    // Checked once after the whole table: no failed parse may leave a partly built tree among the
    // scene's roots, even when the error comes from a component deep inside it.
    EXPECT_TRUE(Scene::GetRootGameObjects().empty());
}

TEST(TemplateReaderTest, RegisteredTypesReadSettingsAndObjectPaths) {
    Scene::Reset();
    std::string seen;
    // The reader runs during Parse, as seen is filled without an Instantiate. It joins the
    // object's name, a string, an integer whose fallback of -1 is not needed here, the target's
    // name and the list's length.
    TemplateAsset::RegisterComponent("ProbeSettings", [&](GameObject* go, const TemplateSettings& s) {
        seen = go->name() + ":" + s.String("BTEventString") + ":" + std::to_string(s.Int("BTEventValue", -1)) + ":" +
               s.Object("target")->name() + ":" + std::to_string(s.Objects("list").size());
    });
    // Object paths start below the root, so R is not part of them. Btn refers to Later/Deep, which
    // stands after it in the JSON, so references must be resolved once the objects of the whole
    // tree exist.
    auto t = TemplateAsset::Parse("P", R"({"name": "R", "children": [
        {"name": "Btn", "components": [{"type": "ProbeSettings", "BTEventString": "eBTC_POPUP_OK", "BTEventValue": 2,
                                        "target": "Later/Deep", "list": ["Btn", "Later"]}]},
        {"name": "Later", "children": [{"name": "Deep"}]}]})");
    EXPECT_EQ(seen, "Btn:eBTC_POPUP_OK:2:Deep:2");
    Scene::Reset();
}

}  // namespace
}  // namespace engine

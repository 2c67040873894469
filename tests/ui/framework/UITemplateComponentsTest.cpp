/*
 * Builds UI objects from JSON templates and checks how the components named in them take their
 * settings. Parsing reports bad names as errors, instantiating makes a live copy, and a frame plus
 * pointer presses then drive that copy. Presses and finished tweens end up in the call log of a
 * receiver: the object named by a binding's Handler path, or the host set as TPLAY_MANAGER when
 * the binding names none. The fixture starts the registry first, because the component types and
 * the sprite source are registered there.
 */
#include "ui/framework/UITemplateComponents.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/Scene.h"
#include "foundation/R27_GLOBAL.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/SpriteManager.h"
#include "support/tables/GameUtilFixture.h"
#include "support/ui/ControlCanvas.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/framework/UGUITweener.h"

namespace ballpark {
namespace {

// The registry loaded (which registers the components and the sprite source) with the shipped atlases.
class TemplateComponentsTest : public test::GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        // Has to come before StartRegistry(), so that the atlases are looked up under the shipped
        // assets.
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        StartRegistry();
    }
    void TearDown() override {
        // The resource root is shared state, so it is put back before the base fixture takes down
        // the rest.
        engine::Resources::Reset();
        GameUtilFixture::TearDown();
    }
    // The error of a template whose one child has these components, or "" when it loads.
    static std::string LoadError(const std::string& components) {
        // Only a format error becomes a string; any other exception leaves the helper and fails
        // the test.
        try {
            // The text is pasted into the component array of the child "Ok", so it may hold
            // several components separated by commas, or even close the array and add a sibling.
            engine::TemplateAsset::Parse("UI/Test", R"({"name": "Root", "children": [{"name": "Ok", "components": [)" +
                                                         components + "]}]}");
            return "";
        } catch (const engine::AssetFormatError& e) {
            return e.what();
        }
    }
};

TEST_F(TemplateComponentsTest, TemplateBindingsReportAndTweensTakeTheirSettings) {
    // The button has a fixed 100 by 50 rect in the canvas corner, so its centre can be pressed.
    // The tween is disabled because its start scale of (0, 0, 1) would otherwise act on that
    // button once a frame runs.
    auto popup = engine::TemplateAsset::Parse("UI/Popup", R"({"name": "Popup", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
        "children": [{"name": "Ok", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 50]},
            {"type": "Image"}, {"type": "Button"},
            {"type": "BTClickEvent", "BTEventString": "eBTC_POPUP_OK", "BTEventValue": 3},
            {"type": "UGUITweenScale", "enabled": false, "duration": 0.2, "method": "EaseOut", "from": [0, 0, 1]}]}]})");
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* log = GameObject::Create("Host")->AddComponent<test::ReportLog>();
    // The binding in this template has no Handler, so its press is expected here.
    R27_GLOBAL::TPLAY_MANAGER(log);
    GameObject* copy = popup->Instantiate();
    engine::PlayerLoop::RunFrame();
    GameObject* ok = copy->transform()->Find("Ok")->gameObject();
    auto* tween = ok->GetComponent<UGUITweenScale>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->method, UGUITweener::Method::EaseOut);
    EXPECT_EQ(tween->duration, 0.2f);
    EXPECT_EQ(tween->from, Vector3(0, 0, 1));
    engine::EventSystem::current()->PointerDown(test::ControlCanvas::Centre(ok));
    engine::EventSystem::current()->PointerUp(test::ControlCanvas::Centre(ok));
    // The event name arrives as its id, 56, followed by BTEventValue; a binding without a value
    // reports the id alone, as the Handler test below shows.
    EXPECT_EQ(log->calls, std::vector<std::string>{"OnClick(56, 3)"});
}

// Each case has one bad setting, and the error must quote it along with the template's path, so
// that an author can find it. Names are matched exactly, including case: "ebtc_popup_ok" is
// refused although "eBTC_POPUP_OK" exists. A known name is not enough for the sticks, which also
// need their knob object among the children.
TEST_F(TemplateComponentsTest, NamesTheTablesLackAreLoadErrorsNamingThem) {
    struct Case {
        const char* components;
        const char* named;
    } cases[] = {
        {R"({"type": "BTClickEvent", "BTEventString": "eBTC_POPUP_OKK"})", "'eBTC_POPUP_OKK'"},
        {R"({"type": "BTEvent", "BTEventString": "eBTC_NONE", "ClickType": "eBT_POINTER_SIDEWAYS"})", "'eBT_POINTER_SIDEWAYS'"},
        {R"({"type": "UGUITweenAlpha", "BTEventString": "ebtc_popup_ok"})", "'ebtc_popup_ok'"},
        {R"({"type": "UGUITweenAlpha", "method": "Wobble"})", "'Wobble'"},
        {R"({"type": "Image", "sprite": {"atlas": "Sprites/Q9_FIXED_A", "name": "inning_99"}})", "inning_99"},
        {R"({"type": "P_ToggleObject", "m_ToggleGroup": ""})", "P_ToggleGroup"},
        {R"({"type": "UITeamColorType", "m_TeamColorCtrlType": "E_PAINT"})", "'E_PAINT'"},
        {R"({"type": "ScreenStick", "DragStickTypeString": "eZST_ACTION_THROW_POSS"})", "eZST_ACTION_THROW_POSS"},
        {R"({"type": "ScreenStick", "DragStickTypeString": "eZST_ACTION_THROW_POS"})", "'Graphic'"},  // no knob
        {R"({"type": "HitStick", "stickTypeString": "eZST_ACTION_HIT_POS", "knob": "Pad"})", "'Pad'"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.components);
        EXPECT_NE(error.find(c.named), std::string::npos) << c.components << " -> " << error;
        EXPECT_NE(error.find("UI/Test"), std::string::npos) << error;
    }
    // The valid counterparts load without an error, which shows that the failures above come from
    // the names and not from the component types or the surrounding template.
    EXPECT_EQ(LoadError(R"({"type": "Image", "sprite": {"atlas": "Sprites/Q9_FIXED_A", "name": "inning_9"}})"), "");
    EXPECT_EQ(LoadError(R"({"type": "BTClickEvent", "BTEventString": "eBTC_POPUP_OK"}, {"type": "P_ToggleMaxValue", "m_eMaxValue": "ePTV_3"})"), "");
    EXPECT_EQ(LoadError(R"({"type": "UITeamColorType", "m_TeamColorCtrlType": "E_CHECK_BOX"})"), "");
}

// A template loaded by its path whose images name an atlas no screen has loaded yet loads that atlas
// as it is made, and its images carry their sprites.
TEST_F(TemplateComponentsTest, ATemplatesSpritesLoadTheirAtlasAsTheTemplateLoads) {
    // Released first, so that the IsLoaded() check after the load can only be met by the template
    // bringing the atlas back.
    R27_GLOBAL::SPR_MANAGER()->ReleaseSprite(SPRITE_PACK::eSP_Q9_INGAME_A);
    const auto asset = engine::Resources::Load<engine::TemplateAsset>("UIPrefabs/ActionGroup");
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(R27_GLOBAL::SPR_MANAGER()->IsLoaded(SPRITE_PACK::eSP_Q9_INGAME_A));
    GameObject* root = asset->Instantiate();
    for (const auto& [path, sprite] : {std::pair("HITManualGroup/HitStick/BackGround", "stick_back"),
                                       std::pair("HITManualGroup/HitStick/Graphic", "stick_knob"),
                                       std::pair("HITManualGroup/BuntMode", "btn_bunt"),
                                       std::pair("HITBuntGroup/BuntCancel", "btn_bunt_cancel")}) {
        Transform* child = root->transform()->Find(path);
        // A path that is not found becomes a null image, so the assertion below reports the path
        // instead of crashing.
        const engine::Image* image = child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
        ASSERT_NE(image, nullptr) << path;
        ASSERT_NE(image->sprite(), nullptr) << path;
        EXPECT_EQ(image->sprite()->name(), sprite) << path;
    }
}

TEST_F(TemplateComponentsTest, HandlerPathsResolveOnceTheWholeTreeIsBuilt) {
    // The receiver sits on an object built after the bindings that name it.
    engine::TemplateAsset::RegisterComponent("ReportLog", [](GameObject* go, const engine::TemplateSettings&) {
        go->AddComponent<test::ReportLog>();
    });
    // Handler paths start at the template's root, not at the object that holds the binding: "Ok"
    // reaches its sibling's child as "Panel/Receiver".
    auto screen = engine::TemplateAsset::Parse("UI/Screen", R"({"name": "Screen", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
        "children": [
          {"name": "Ok", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 50]},
            {"type": "Image"}, {"type": "Button"},
            {"type": "BTClickEvent", "BTEventString": "eBTC_POPUP_OK", "Handler": "Panel/Receiver"},
            {"type": "UGUITweenAlpha", "duration": 0, "BTEventString": "eBTC_POPUP_CANCEL", "Handler": "Panel/Receiver"}]},
          {"name": "Panel", "children": [{"name": "Receiver", "components": [{"type": "ReportLog"}]}]}]})");
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* host = GameObject::Create("Host")->AddComponent<test::ReportLog>();
    // A host is set as well, to prove that a Handler path replaces it and does not merely add a
    // second receiver.
    R27_GLOBAL::TPLAY_MANAGER(host);
    GameObject* copy = screen->Instantiate();
    // The tween has a duration of 0 and ends within this frame, before the button is pressed; that
    // is why 57 comes before 56 in the log.
    engine::PlayerLoop::RunFrame();
    GameObject* ok = copy->transform()->Find("Ok")->gameObject();
    engine::EventSystem::current()->PointerDown(test::ControlCanvas::Centre(ok));
    engine::EventSystem::current()->PointerUp(test::ControlCanvas::Centre(ok));
    // The copy's receiver takes both the tween's press at its end and the button's, the host none.
    auto* receiver = copy->transform()->Find("Panel/Receiver")->gameObject()->GetComponent<test::ReportLog>();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnClick(57)", "OnClick(56)"}));
    EXPECT_TRUE(host->calls.empty());

    struct Case {
        const char* handler;
        // A missing object and an object without a receiver give different errors. A Handler of
        // the wrong type is reported by its place in the JSON: first child, first component, key
        // "Handler".
        const char* named;
    } cases[] = {
        {R"("Handler": "Panel/Nobody")", "'Panel/Nobody'"},
        {R"("Handler": "Panel")", "'Panel' has no receiver"},
        {R"("Handler": 3)", "/children/0/components/0/Handler"},
    };
    // Counted before the failing loads, since a handler is resolved only after the tree is built
    // and the objects made by then have to be destroyed again.
    const int before = engine::Scene::objectCount();
    for (const Case& c : cases) {
        // The pasted text closes "Ok" and opens a sibling "Panel" whose component array is closed
        // by LoadError(). Panel therefore exists but has no components, which the second case
        // relies on.
        const std::string error = LoadError(std::string(R"({"type": "BTClickEvent", "BTEventString": "eBTC_POPUP_OK", )") +
                                            c.handler + R"(}]}, {"name": "Panel", "components": [)" + "");
        EXPECT_NE(error.find(c.named), std::string::npos) << c.handler << " -> " << error;
        EXPECT_NE(error.find("UI/Test"), std::string::npos) << error;
        EXPECT_EQ(engine::Scene::objectCount(), before);  // nothing half-built is left
    }
}

}  // namespace
}  // namespace ballpark

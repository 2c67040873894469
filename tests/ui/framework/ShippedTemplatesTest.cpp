// The templates we ship: each loads with the game's components, has the child paths its widget binds
// to, carries its bindings and tweens, and dumps the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/VideoPlayer.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/BatterAnimOverrider.h"
#include "match/players/PitcherAnimOverrider.h"
#include "presentation/animation/PlayerMotionSet.h"
#include "presentation/camera/CameraClipSet.h"
#include "presentation/stadium/CrowdTemplateTypes.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/friend/FriendTemplateComponents.h"
#include "support/tables/GameUtilFixture.h"
#include "support/ui/ShippedAssetsFixture.h"
#include "support/ui/ControlCanvas.h"
#include "ui/framework/BTClickEvent.h"
#include "match/physics/ZoneStick.h"
#include "ui/framework/UGUITweener.h"

namespace ballpark {
namespace {

// Each test shows templates under one canvas and reaches their parts by child path. Taps go
// through the event system, so what a test sees is what a pointer on the screen would set off.
class ShippedTemplatesTest : public test::ShippedAssetsFixture {
protected:
    void SetUp() override {
        ShippedAssetsFixture::SetUp();
        // Tap works on EventSystem::current(), so one has to exist before a test touches a
        // control.
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        m_canvas = GameObject::Create("UpperUI");
        m_canvas->AddComponent<engine::Canvas>();
        m_canvas->AddComponent<engine::GraphicRaycaster>();
    }
    // An instance of the shipped template under the canvas, named as the template.
    GameObject* Show(const std::string& path) {
        auto asset = engine::Resources::Load<engine::TemplateAsset>(path);
        // A template that cannot be loaded comes back as null, which the callers check first, so
        // the failure is reported against the path.
        if (!asset) return nullptr;
        GameObject* go = asset->Instantiate();
        // The root's name appears in the screen dump, where the popup test looks for
        // "UIGroupPopup" directly under the canvas.
        go->name(asset->root()->name());
        go->transform()->SetParent(m_canvas->transform(), false);
        return go;
    }
    // The path starts below root and leaves out root's own name, as in "MMUnchange/Dialog" for the
    // popup. A path with no object gives null, so a test can report it.
    static GameObject* At(GameObject* root, const std::string& path) {
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Presses and releases the pointer at the centre of the control.
    static void Tap(GameObject* control) {
        // Press and release fall on the same point, so the control sees a click and not a drag.
        // The centre depends on where the control lies at that moment, which is why tests run a
        // frame or rebuild the layout before tapping.
        engine::EventSystem::current()->PointerDown(test::ControlCanvas::Centre(control));
        engine::EventSystem::current()->PointerUp(test::ControlCanvas::Centre(control));
    }
    GameObject* m_canvas = nullptr;
};

TEST_F(ShippedTemplatesTest, EveryShippedTemplateLoads) {
    // The customisation system's template names its own components, which it registers as it starts;
    // so do the game camera's clip set and the crowd.
    RegisterCustomizeComponents();
    // These calls have to come before the walk below: a template that names a component type can
    // be built only once that type is known. A new template with components of its own needs its
    // registration added here.
    RegisterFriendTemplateComponents();
    CameraClipSet::RegisterTemplateType();
    PlayerMotionSet::RegisterTemplateType();
    CrowdTemplateTypes::Register();
    BatterAnimOverrider::RegisterTemplateType();
    PitcherAnimOverrider::RegisterTemplateType();
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(BALLPARK_SOURCE_DIR "/assets")) {
        if (file.path().extension() != ".template") continue;
        // Turns a file into the name Resources expects: relative to the assets folder, without
        // extension and with forward slashes. For example, assets/UIPrefabs/LoadingGroup.template
        // becomes "UIPrefabs/LoadingGroup".
        const std::string path =
            std::filesystem::relative(file.path(), BALLPARK_SOURCE_DIR "/assets").replace_extension().generic_string();
        // Show also instantiates the template and parents it, so this covers building the objects
        // as well as reading the file. EXPECT lets the walk go on, and one run lists every
        // template that fails.
        EXPECT_NE(Show(path), nullptr) << path;
        ++count;
    }
    // Guards against a walk that finds nothing, which would otherwise pass without having loaded a
    // single template.
    EXPECT_GE(count, 5);
}

// The in-game screens' input groups carry their touch sticks: the hit stick drags the bat's contact
// and swings on release, the pitch stick aims and throws, the bunt stick places the bunt; each on
// its own background and knob. The tutorial's lesson panels carry the same hit stick, the pitching
// stick of step 5 and the swing pad of its hidden hit button.
TEST_F(ShippedTemplatesTest, TheInGameScreensCarryTheirTouchSticks) {
    using Z = ZONESTICK_TYPE;
    // One expected stick: its path inside an action group, the action sent while it is dragged and
    // the action sent when it is let go.
    struct Stick {
        const char* path;
        Z drag;
        Z up;
    };
    const Stick action[] = {{"HITManualGroup/HitStick", Z::eZST_ACTION_BAT_POS, Z::eZST_ACTION_BAT_UP},
                            {"PITGroup/PitStick", Z::eZST_ACTION_THROW_POS, Z::eZST_ACTION_THROW_UP},
                            {"HITBuntGroup/BuntStick", Z::eZST_ACTION_BUNT_POS, Z::eZST_ACTION_BUNT_UP}};
    // The second value is the way from the screen's root to the action group. ActionGroup is
    // itself the root in the first row, so its prefix is empty; in the others the pitch stick is
    // found at "ActionGroup/" + "PITGroup/PitStick".
    const std::pair<const char*, const char*> screens[] = {
        {"UIPrefabs/ActionGroup", ""},
        {"UIPrefabs/UIGroupQRB9AIInGame", "ActionGroup/"},
        {"UIPrefabs/UIGroupQRB9RTPlayInGame", "ActionGroup/"},
        {"UIPrefabs/UIGroupQRB9PracticeInGame", "ActionGroup/"},
    };
    // A failed ASSERT returns from this lambda alone, so one missing stick does not keep the
    // others from being checked. The trace adds the stick's path to each failure, since the same
    // lines serve every screen.
    auto check = [&](GameObject* root, const std::string& path, Z drag, Z up) {
        SCOPED_TRACE(path);
        GameObject* go = At(root, path);
        ASSERT_NE(go, nullptr);
        auto* stick = go->GetComponent<ScreenStick>();
        ASSERT_NE(stick, nullptr);
        EXPECT_EQ(stick->BACKGROUND(), At(root, path + "/BackGround")->GetComponent<engine::RectTransform>());
        EXPECT_EQ(stick->STICK(), At(root, path + "/Graphic")->GetComponent<engine::RectTransform>());
        // A size of zero on either axis would mean that the template does not carry the value, as
        // nothing here has set it.
        EXPECT_GT(stick->m_v2MatchingSize.x, 0.0f);
        EXPECT_GT(stick->m_v2MatchingSize.y, 0.0f);
        // The background, knob and size above are read as the template loaded them, before Start.
        // The drag and release types are read after it, so keep this call between the two groups.
        stick->Start();
        EXPECT_EQ(stick->DRAG_TYPE(), drag);
        EXPECT_EQ(stick->UP_TYPE(), up);
    };
    for (const auto& [path, prefix] : screens) {
        SCOPED_TRACE(path);
        GameObject* root = Show(path);
        ASSERT_NE(root, nullptr);
        for (const Stick& s : action) check(root, std::string(prefix) + s.path, s.drag, s.up);
    }
    GameObject* practice = Show("UIPrefabs/PracticeActionGroup");
    ASSERT_NE(practice, nullptr);
    check(practice, "HITManualGroup/HitStick", Z::eZST_ACTION_BAT_POS, Z::eZST_ACTION_BAT_UP);
    GameObject* lesson = Show("UIPrefabs/UIGroupQRB9TUTInGame");
    ASSERT_NE(lesson, nullptr);
    check(lesson, "TutHit/HitStick", Z::eZST_ACTION_BAT_POS, Z::eZST_ACTION_BAT_UP);
    check(lesson, "TPStep5/PITGroup/PitStick", Z::eZST_ACTION_THROW_POS, Z::eZST_ACTION_THROW_UP);
    // The swing pad is a HitStick and is fetched as such, so the shared check, which looks for a
    // ScreenStick and compares its action types, is not used for it. Its knob must be the Graphic
    // child of the button itself.
    auto* pad = At(lesson, "TutHit/HitButton")->GetComponent<HitStick>();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->STICK(), At(lesson, "TutHit/HitButton/Graphic")->GetComponent<engine::RectTransform>());
}

TEST_F(ShippedTemplatesTest, PopupHasItsChildPathsBindsItsButtonsAndDumpsTheSameEachRun) {
    auto* log = GameObject::Create("Host")->AddComponent<test::ReportLog>();
    // Installed as the play manager, the log receives what the buttons report and keeps it as text
    // in calls. It has to be in place before the first tap.
    R27_GLOBAL::TPLAY_MANAGER(log);
    std::string first;
    // The first run's dump is the reference for the second. Both runs build a new popup, so
    // anything that differs from one instance to the next, such as an order or an address, would
    // show up here.
    for (int run = 0; run < 2; ++run) {
        GameObject* popup = Show("UIPrefabs/UIGroupPopup");
        ASSERT_NE(popup, nullptr);
        for (const char* path : {"MMUnchange/Dialog/NoticeText", "MMUnchange/Dialog/BtnGroup/ButtonOK",
                                 "MMUnchange/Dialog/BtnGroup/ButtonCancel", "MMUnchange/Dialog/BtnGroup/ButtonOK/Text",
                                 "MMUnchange/Dialog/BtnGroup/ButtonCancel/Text", "MMUnchange/GirlImage", "MMUnchange/Dialog"})
            EXPECT_NE(At(popup, path), nullptr) << path;
        // A known text is put in before the dump, so the search for NoticeText below has a fixed
        // value to find.
        At(popup, "MMUnchange/Dialog/NoticeText")->GetComponent<engine::Text>()->text("Quit?");
        const std::string dump = engine::DumpScreen();
        if (run == 0) first = dump;
        else EXPECT_EQ(dump, first);

        // The popup goes through one frame of the loop before its buttons are tapped, and the dump
        // is taken ahead of that frame in both runs alike.
        engine::PlayerLoop::RunFrame();
        for (const char* button : {"MMUnchange/Dialog/BtnGroup/ButtonOK", "MMUnchange/Dialog/BtnGroup/ButtonCancel"}) {
            Tap(At(popup, button));
        }
        // Destroyed at once rather than at a later frame; a popup left on the canvas would appear
        // in the next run's dump and make it differ from the first.
        Object::DestroyImmediate(popup);
    }
    // The dialog and its buttons draw on the control atlas's neutral faces, tinted by their colours.
    EXPECT_NE(first.find("canvas UpperUI order=0\n  UIGroupPopup\n    MMUnchange color=#FFFFFFFF\n"
                         "      Dialog sprite=Sprites/Q9_CTRL_A:panel_plain color=#202020E6\n"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("ButtonOK sprite=Sprites/Q9_CTRL_A:btn_plain color=#2A7FFFFF"), std::string::npos) << first;
    EXPECT_EQ(first.find("GirlImage"), std::string::npos);  // inactive nodes are not drawn
    EXPECT_NE(first.find("NoticeText text=\"Quit?\" size=28"), std::string::npos) << first;
    // OK reports 56 and Cancel 57. Two runs with two taps each give four entries, so a click that
    // was lost, doubled or sent to the other button changes the list.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"OnClick(56)", "OnClick(57)", "OnClick(56)", "OnClick(57)"}));
}

TEST_F(ShippedTemplatesTest, OverlaysHaveTheChildrenTheirWidgetsBindTo) {
    GameObject* loading = Show("UIPrefabs/LoadingGroup");
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(At(loading, "Text")->GetComponent<engine::Text>(), nullptr);
    auto* spinner = At(loading, "Image")->GetComponent<UGUITweenRTRotation>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->enabled());  // it turns only while a packet is awaited
    EXPECT_EQ(spinner->style, UGUITweener::Style::Loop);
    const Color bg = loading->GetComponent<engine::Image>()->color();
    EXPECT_FLOAT_EQ(bg.a, 0.313f);
    // One sum covers three channels: as long as none is negative, it is zero only for black.
    // Together with the alpha of 0.313 this is a dim veil over the screen.
    EXPECT_EQ(bg.r + bg.g + bg.b, 0.0f);

    GameObject* wait = Show("UIPrefabs/WaitConnection");
    ASSERT_NE(wait, nullptr);
    EXPECT_NE(At(wait, "WaitMsg")->GetComponent<engine::Text>(), nullptr);
    EXPECT_NE(At(wait, "StringListFiller"), nullptr);
    EXPECT_NE(At(wait, "MsgView")->GetComponent<engine::ScrollRect>(), nullptr);

    GameObject* notice = Show("UIPrefabs/TPU_Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(At(notice, "Image/Text")->GetComponent<engine::Text>(), nullptr);

    GameObject* transition = Show("3DData/Etc/Transition/SceneTransition");
    ASSERT_NE(transition, nullptr);
    EXPECT_NE(transition->GetComponent<UGUITweenCanvasGroupAlphaActive>(), nullptr);
    EXPECT_NE(At(transition, "VideoPlayer")->GetComponent<engine::VideoPlayer>(), nullptr);
    EXPECT_NE(At(transition, "VideoPlayer/Image_arrow")->GetComponent<engine::Image>(), nullptr);
    auto* number = At(transition, "VideoPlayer/Image_Number")->GetComponent<engine::Image>();
    ASSERT_NE(number->sprite(), nullptr);
    // The picture is bound to a sprite in the template itself, so the name is known without any
    // code having set an inning.
    EXPECT_EQ(number->sprite()->name(), "inning_1");
}

TEST_F(ShippedTemplatesTest, TopBarHasItsValueWidgetsAndReportsItsButtons) {
    auto* log = GameObject::Create("Host")->AddComponent<test::ReportLog>();
    R27_GLOBAL::TPLAY_MANAGER(log);
    GameObject* topbar = Show("UIPrefabs/UpperUIGroupTopbar");
    ASSERT_NE(topbar, nullptr);
    EXPECT_NE(topbar->GetComponent<UGUITweenCanvasGroupAlpha>(), nullptr);
    EXPECT_NE(topbar->GetComponent<engine::CanvasGroup>(), nullptr);
    // The paths below start at Root and not at the bar, whose own object carries the fade tween
    // and the canvas group.
    GameObject* root = At(topbar, "Root");
    ASSERT_NE(root, nullptr);
    // The null test before GetComponent turns a missing path into an ordinary failure that names
    // it, where a direct call would dereference null and end the run.
    for (const char* path : {"MoneyGroup/GoldGroup/Text", "MoneyGroup/CashGroup/Text", "MyTeam/TrophyGroup/Text",
                             "MyTeam/Text_Name", "MyTeam/OverallGroup/TeamOverall/Text", "MyTeam/OverallGroup/RankGroup/Text"})
        EXPECT_NE(At(root, path) ? At(root, path)->GetComponent<engine::Text>() : nullptr, nullptr) << path;
    for (const char* path : {"MyTeam/OverallGroup/RankGroup/Image", "MyTeam/Grade", "MyTeam/Country"})
        EXPECT_NE(At(root, path) ? At(root, path)->GetComponent<engine::Image>() : nullptr, nullptr) << path;
    EXPECT_NE(At(root, "MyTeam/Photo/Pic")->GetComponent<engine::RawImage>(), nullptr);
    EXPECT_NE(At(root, "MenuGroup"), nullptr);

    // MenuCloseBtn has to stay last: from its turn on, MenuOpenBtn is inactive and could no longer
    // be tapped.
    for (const char* button : {"MoneyGroup/GoldGroup", "MoneyGroup/CashGroup", "MenuOpenBtn", "MenuCloseBtn"}) {
        if (std::string(button) == "MenuCloseBtn") {  // the open menu swaps the buttons in one place
            At(root, "MenuOpenBtn")->SetActive(false);
            At(root, "MenuCloseBtn")->SetActive(true);
        }
        // A frame runs before each tap, so the button switched on just above has been through the
        // loop by the time the pointer reaches it.
        engine::PlayerLoop::RunFrame();
        Tap(At(root, button));
    }
    EXPECT_EQ(log->calls, (std::vector<std::string>{"OnClick(1008)", "OnClick(1009)", "OnClick(1010)", "OnClick(1011)"}));
}

TEST_F(ShippedTemplatesTest, QualityScreenHasThreeExclusiveChoicesWithTheirCheckIcons) {
    auto* log = GameObject::Create("Host")->AddComponent<test::ReportLog>();
    R27_GLOBAL::TPLAY_MANAGER(log);
    GameObject* screen = Show("UIPrefabs/UpperUIAdvenceSetting");
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->GetComponent<UGUITweenCanvasGroupAlpha>(), nullptr);
    // Toggle1 is the choice the template comes with. The comparison with i == 1 also demands that
    // the other two start switched off.
    for (int i = 0; i < 3; ++i) {
        const std::string toggle = "Dialog/ToggleGroup/Toggle" + std::to_string(i);
        EXPECT_NE(At(screen, toggle + "/Background/Checkmark/Ico"), nullptr) << i;
        EXPECT_EQ(At(screen, toggle)->GetComponent<engine::Toggle>()->isOn(), i == 1) << i;
    }
    engine::PlayerLoop::RunFrame();
    for (const char* control : {"Dialog/ToggleGroup/Toggle0", "Dialog/SupportBtn", "Dialog/ConfirmBtn"}) {
        Tap(At(screen, control));
    }
    // The group switches the preselected choice off as the first one goes on.
    std::vector<std::string> calls = log->calls;
    // One tap on Toggle0 makes two reports, 1080 going on and 1081 going off, and their order is
    // left open by sorting them. The sort stops after these two, so the button clicks must still
    // follow in the order of the taps.
    std::sort(calls.begin(), calls.begin() + 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnValueChange(1080, true)", "OnValueChange(1081, false)", "OnClick(1079)",
                                               "OnClick(1083)"}));
}

TEST_F(ShippedTemplatesTest, ReviewPopupReportsItsThreeAnswers) {
    auto* log = GameObject::Create("Host")->AddComponent<test::ReportLog>();
    R27_GLOBAL::TPLAY_MANAGER(log);
    GameObject* popup = Show("UIPrefabs/UpperUIReviewPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->GetComponent<UGUITweenCanvasGroupAlpha>(), nullptr);
    engine::PlayerLoop::RunFrame();
    // The layout group places the buttons side by side.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(At(popup, "Dialog/BtnGroup")->GetComponent<engine::RectTransform>());
    // The three answers have different numbers, so this list shows that each tap landed on its own
    // button. Buttons lying on top of each other would repeat one number and leave another out.
    for (const char* button : {"Dialog/BtnGroup/ButtonYes", "Dialog/BtnGroup/ButtonNo", "Dialog/BtnGroup/ButtonLater"}) {
        Tap(At(popup, button));
    }
    EXPECT_EQ(log->calls, (std::vector<std::string>{"OnClick(1005)", "OnClick(1006)", "OnClick(1007)"}));
}

}  // namespace
}  // namespace ballpark

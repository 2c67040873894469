// The UI manager: the packed queue, the registry table and its refusals, the per-frame pass, the
// current group, the drag threshold, the set-up of the canvases and the backgrounds, and the
// pitcher's timing ring.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Console.h"
#include "engine/time/Time.h"
#include "foundation/PITCHER_RELEASE.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "foundation/TINFO.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/AimEllipse3D.h"
#include "match/physics/PitchTrack.h"
#include "match/realtime/RTPlayManager.h"
#include "net/SdkScreens.h"
#include "support/TestTempDir.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "support/ui/UIManagerScene.h"
#include "ui/framework/UGUITweener.h"

namespace ballpark {
namespace {

using engine::LogLevel;

// Adds two read-only helpers to the shared scene. The tests drive the manager either by whole
// frames or by calling its methods directly.
class TPUIManagerTest : public test::UIManagerScene {
protected:
    // Counts the direct children of that name. Dead objects are skipped because a destroyed child
    // may still hang in the hierarchy until the frame ends, so the count is right even straight
    // after a removal.
    int Children(Canvas* canvas, const std::string& name) const {
        int count = 0;
        for (int i = 0; i < canvas->transform()->childCount(); ++i) {
            const GameObject* child = canvas->transform()->GetChild(i)->gameObject();
            if (child->name() == name && child->alive()) ++count;
        }
        return count;
    }
    static int DragThreshold() { return engine::EventSystem::current()->pixelDragThreshold(); }
};

TEST_F(TPUIManagerTest, EventsArePackedEventLowParameterHigh) {
    ui->PushUIEvent(UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE, 19);
    // The parameter 19 is 0x13 in the upper 32 bits and the event 12 is 0x0C in the lower: 19 *
    // 4294967296 + 12 = 81604378636.
    EXPECT_EQ(ui->PopUIEvent(), 0x000000130000000Cull);
    EXPECT_EQ(0x000000130000000Cull, 81604378636ull);
    // An empty queue pops as 0 instead of failing, so a packed value of 0 cannot be told from no
    // event.
    EXPECT_EQ(ui->PopUIEvent(), 0u);
}

TEST_F(TPUIManagerTest, TheRegistryTable) {
    struct Row {
        TPUI_GROUP id;
        bool hasClass;
        bool upper;
        std::string path;
        int32_t sibling;
    };
    using G = TPUI_GROUP;
    // The rows cover both canvases and ids without a class. Such an id has an empty path and
    // sibling 0, so its entry must not be used to create anything.
    for (const Row& r : {Row{G::eTG_POPUP, false, false, "", 0},
                         Row{G::eTG_TOPBAR, true, true, "UIPrefabs/UpperUIGroupTopbar", 1000},
                         Row{G::eTG_LOGO, true, false, "AssetExclude/Prefab/UIGroupLogo", 1002},
                         Row{G::eTG_MAIN, true, false, "UIPrefabs/UIGroupMainTitle", 1000},
                         Row{G::eTG_TEAM_INFO, true, true, "UIPrefabs/UpperUIGroupTeamInfo", 1100},
                         Row{G::eTG_TEAM_LINEUP, false, false, "", 0},
                         Row{G::eTG_MAILBOX, true, false, "UIPrefabs/UIGroupMailBox", 1001},
                         Row{G::eTG_OPEN_PACK, true, true, "UIPrefabs/UpperUIOpenPack", 2001},
                         Row{G::eTG_QRB9_RTPLAY_INGAME, true, false, "UIPrefabs/UIGroupQRB9RTPlayInGame", 1002},
                         Row{G::eTG_RTPLAY_RESULT, false, false, "", 0},
                         Row{G::eTG_TUTORIAL, false, false, "", 0},
                         Row{G::eTG_ADVENCE_SETTING, true, true, "UIPrefabs/UpperUIAdvenceSetting", 1200}}) {
        const TPUIManager::UIGroupInfo& info = TPUIManager::GetUIGroupInfo(r.id);
        const std::string name = Enum<TPUI_GROUP>::ToString(r.id);
        EXPECT_EQ(info.bHasClass, r.hasClass) << name;
        EXPECT_EQ(info.bUpperCanvas, r.upper) << name;
        EXPECT_EQ(info.path, r.path) << name;
        EXPECT_EQ(info.siblingIndex, r.sibling) << name;
    }
    int withClass = 0;
    // Walks the whole table to hold the rule behind the sample rows: an entry with a class also
    // has a template path and a sibling index of at least 1000.
    for (int i = 0; i < TPUIManager::kGroupCount; ++i) {
        const auto& info = TPUIManager::GetUIGroupInfo(static_cast<TPUI_GROUP>(i));
        if (!info.bHasClass) continue;
        ++withClass;
        EXPECT_NE(std::string(info.path), "") << i;
        EXPECT_GE(info.siblingIndex, 1000) << i;
    }
    // Changes with the table: a group that gains or loses its class must be counted here too.
    EXPECT_EQ(withClass, 33);
    // The end marker can be looked up as well and gives an entry without a class.
    EXPECT_FALSE(TPUIManager::GetUIGroupInfo(TPUI_GROUP::eTG_MAX).bHasClass);
}

TEST_F(TPUIManagerTest, APopupWhoseTemplateIsMissingIsNotCreated) {
    RegisterTestGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    // Made while the templates can still be found, so the manager has a valid current group to
    // hold on to when the next one fails.
    ui->AddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    // A popup that needs its template, looked up in a folder that has none.
    const test::TestTempDir noTemplates("no-templates");
    engine::Resources::root(noTemplates.str());
    struct Popup : test::TestGroup {
        using test::TestGroup::TestGroup;
        // This answer is what turns a failed template load into a refusal. A group that does not
        // require its template keeps its slot without a root.
        bool RequiresTemplate() const override { return true; }
    };
    ui->RegisterUIGroupClass(TPUI_GROUP::eTG_RANK_LIST, [] { return std::make_unique<Popup>(TPUI_GROUP::eTG_RANK_LIST); });
    engine::ConsoleCapture console;
    ui->FindAndAddUIGroup(TPUI_GROUP::eTG_RANK_LIST, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
    EXPECT_TRUE(console.Contains(LogLevel::Error, "     LoadedObject   go == null UIPrefabs/UpperUIRankingPopup"));
    EXPECT_TRUE(console.Contains(LogLevel::Error, "AddUIGroup: the screen eTG_RANK_LIST has no template"));
    // The slot stays free, so a later add can try again.
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_RANK_LIST));
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_RANK_LIST);
    EXPECT_EQ(ui->CURR_UI_TYPE(), TPUI_GROUP::eTG_REVIEW_POPUP);  // no rootless current group
}

TEST_F(TPUIManagerTest, AnUnbuiltScreenIsLoggedAndTheCurrentOneStays) {
    RegisterTestGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    ui->AddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    engine::ConsoleCapture console;
    // The registry knows this id, but no factory was registered for it in this test, so the add is
    // logged and the slot stays empty.
    ui->FindAndAddUIGroup(TPUI_GROUP::eTG_SHOP, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_SHOP);
    EXPECT_TRUE(console.Contains(LogLevel::Error, "AddUIGroup: the screen eTG_SHOP is not built"));
    EXPECT_TRUE(console.Contains(LogLevel::Error, " Set Current UIGroup Error!! UIGroup = eTG_SHOP"));
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_SHOP));
    // A refused switch leaves the previous group current instead of clearing it.
    EXPECT_EQ(ui->CURR_UI_TYPE(), TPUI_GROUP::eTG_REVIEW_POPUP);
    EXPECT_EQ(Children(lower, "UIGroupShop"), 0);
    // An id without a class makes nothing and says nothing.
    console.Clear();
    ui->AddUIGroup(TPUI_GROUP::eTG_TEAM_LINEUP);
    EXPECT_EQ(console.Count(), 0u);
    // The table gives eTG_POPUP no class, so a factory for it is refused at registration, by an
    // exception and not by a log line.
    EXPECT_THROW(ui->RegisterUIGroupClass(TPUI_GROUP::eTG_POPUP, [] { return nullptr; }), std::invalid_argument);
}

TEST_F(TPUIManagerTest, AnOccupiedSlotKeepsTheOldGroupAndRemovesTheRefusedInstance) {
    RegisterTestGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    ui->AddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    // Copied now because the fixture's pointer follows the latest group its factory built, and the
    // second add builds another one.
    test::TestGroup* first = made;
    engine::ConsoleCapture console;
    ui->AddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    EXPECT_TRUE(console.Contains(LogLevel::Error, "이미 UI가 있습니다.!! UIGROUP = eTG_REVIEW_POPUP"));
    EXPECT_EQ(ui->FindUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP), first);
    // Counted before a frame has run: the refused instance's object must be gone at once, not at
    // the end of the frame.
    EXPECT_EQ(Children(upper, "UpperUIReviewPopup"), 1);
    Frame();
    // After the frame, the lookup by name must still reach the first group's root and not a
    // leftover of the second.
    EXPECT_EQ(upper->transform()->Find("UpperUIReviewPopup"), first->ROOT());
    EXPECT_TRUE(first->IsShow());
}

// The manager's pass takes events pushed while it runs, after those already queued.
TEST_F(TPUIManagerTest, EventsPushedDuringThePassAreHandledInTheSamePass) {
    struct Chaining : TPUIManager {
        void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override {
            seen.push_back(static_cast<int>(eEvent));
            // Pushed from inside the handler, while the queue still holds the event that was added
            // second.
            if (eEvent == UI_EVENT::eUE_SHOW_MAINS_SHOP) PushUIEvent(UI_EVENT::eUE_SETTING_CLOSE, 0);
            TPUIManager::OnUIEvent(eEvent, uiParam);
        }
        std::vector<int> seen;
    } manager;
    manager.PushUIEvent(UI_EVENT::eUE_SHOW_MAINS_SHOP, 0);
    manager.PushUIEvent(UI_EVENT::eUE_SHOW_MAINS_TEAMINFO, 0);
    // Run directly on a manager that was neither initialized nor installed, since these events
    // need no canvas here.
    manager.OnUpdate();
    // The queue starts as 1, 2. Handling 1 appends 37 behind 2, so the pass goes on to 1, 2, 37
    // and ends with nothing pending.
    EXPECT_EQ(manager.seen, (std::vector<int>{1, 2, 37}));
    EXPECT_EQ(manager.PendingUIEvents(), 0u);
}

TEST_F(TPUIManagerTest, AGroupDestroyedFromItsOwnHandlerIsDetachedAtOnceAndTheCurrentGroupCleared) {
    // Removes itself while its own handler is on the call stack. The manager may empty the slot at
    // once but has to keep the object alive until the group's step has returned.
    struct SelfDestroying : test::TestGroup {
        using test::TestGroup::TestGroup;
        void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override {
            TestGroup::OnUIEvent(eEvent, uiParam);
            // The group goes on running its step after this (sanitizers see a freed object).
            if (eEvent == UI_EVENT::eUE_SETTING_CLOSE) TINFO::UI_MANAGER()->DestroyUIGroup(UI_GROUP());
        }
    };
    SelfDestroying* group = nullptr;
    ui->RegisterUIGroupClass(TPUI_GROUP::eTG_REVIEW_POPUP, [&] {
        auto g = std::make_unique<SelfDestroying>(TPUI_GROUP::eTG_REVIEW_POPUP);
        // Borrowed pointer for the push below; the manager owns the group. It must not be used
        // after the frame that destroys it.
        group = g.get();
        return g;
    });
    ui->AddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    // Queued on the group and not on the manager, so that the destroy happens inside the group's
    // own step.
    group->PushUIEvent(UI_EVENT::eUE_SETTING_CLOSE, 0);
    Frame();
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_REVIEW_POPUP));
    EXPECT_EQ(ui->CURR_UI(), nullptr);
    EXPECT_EQ(Children(upper, "UpperUIReviewPopup"), 0);
}

TEST_F(TPUIManagerTest, ADestroyRequestForAnIdOutOfRangeIsLoggedAndDropped) {
    RegisterTestGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    ui->AddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    engine::ConsoleCapture console;
    ui->PushUIEvent(UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE, 99);
    // As a signed number this parameter would be -1. The log shows it as 4294967295, so the check
    // must also hold for values above the signed range.
    ui->PushUIEvent(UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE, 0xFFFFFFFFu);
    Frame();
    EXPECT_TRUE(console.Contains(LogLevel::Error, "the group id 99 is out of range"));
    EXPECT_TRUE(console.Contains(LogLevel::Error, "the group id 4294967295 is out of range"));
    // The requests carry the id of the group to destroy; a refused one must not touch a slot that
    // is in use.
    EXPECT_TRUE(ui->FindUI(TPUI_GROUP::eTG_REVIEW_POPUP));
}

TEST_F(TPUIManagerTest, TheReLoginTeardownKeepsOnlyTheLogoAndNeverLeavesADestroyedCurrentGroup) {
    for (TPUI_GROUP id : {TPUI_GROUP::eTG_LOGO, TPUI_GROUP::eTG_MAIN, TPUI_GROUP::eTG_TOPBAR}) {
        RegisterTestGroup(id);
        ui->AddUIGroup(id);
    }
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_MAIN);
    // The direct call: the main screen was current and is destroyed, so no group is current
    // afterwards.
    ui->AllHideUIGroupForReLogin();
    EXPECT_TRUE(ui->FindUI(TPUI_GROUP::eTG_LOGO));
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_MAIN));
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_TOPBAR));
    EXPECT_EQ(ui->CURR_UI(), nullptr);

    ui->AddUIGroup(TPUI_GROUP::eTG_MAIN);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_MAIN);
    // The event's path goes one step further than the direct call: after the teardown the logo
    // becomes the current group.
    ui->PushUIEvent(UI_EVENT::eUE_RE_LOGIN, 0);
    Frame();
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_MAIN));
    EXPECT_EQ(ui->CURR_UI_TYPE(), TPUI_GROUP::eTG_LOGO);
}

TEST_F(TPUIManagerTest, TheDragThresholdFollowsTheCurrentGroup) {
    // A group must be in its slot before it can be made current, so the four are added first.
    for (TPUI_GROUP id : {TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME, TPUI_GROUP::eTG_MAIN, TPUI_GROUP::eTG_OPTION,
                          TPUI_GROUP::eTG_QRB9_TUT_INGAME}) {
        RegisterTestGroup(id);
        ui->AddUIGroup(id);
    }
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME);
    EXPECT_EQ(DragThreshold(), 5);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_OPTION);
    // The option screen sets no threshold of its own and keeps the one before it. It is visited
    // twice, after a 5 and after a 30, to tell this from a fixed value.
    EXPECT_EQ(DragThreshold(), 5);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_MAIN);
    EXPECT_EQ(DragThreshold(), 30);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_OPTION);
    EXPECT_EQ(DragThreshold(), 30);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_QRB9_TUT_INGAME);
    EXPECT_EQ(DragThreshold(), 5);
}

TEST_F(TPUIManagerTest, ACanvasWithoutAFixedChildIsAnErrorNamingIt) {
    Canvas* bare = MakeCanvas("BareUpper");
    // Fills the canvas with its full set of fixed children first, so that the one removed next is
    // the one the error can be about.
    TPUIManager::LoadCanvasChildren(nullptr, bare);
    // Immediate, because a deferred destroy would leave the child to be found by the Initialize
    // call below in the same frame.
    engine::Object::DestroyImmediate(At(bare, "WaitConnection"));
    TPUIManager manager;
    try {
        // The lower canvas may be null; the error tested here comes from the upper one.
        manager.Initialize(nullptr, bare);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"WaitConnection\""), std::string::npos) << e.what();
    }
}

TEST_F(TPUIManagerTest, SetUpHidesTheOverlaysAndBlackensTheLowerCanvas) {
    for (const char* name : {"UIGroupPopup", "WaitConnection", "LoadingGroup", "TPU_Notice", "GameBackGround"})
        EXPECT_FALSE(At(upper, name)->activeSelf()) << name;
    EXPECT_TRUE(At(lower, "InGameFadeBG")->activeSelf());
    EXPECT_FALSE(At(lower, "descText")->activeSelf());
    // The fallbacks of the lobby background (first child) and the full loading window (last, hidden).
    ASSERT_NE(ui->BACKGROUND_IMAGE(), nullptr);
    EXPECT_EQ(ui->BACKGROUND_IMAGE()->transform()->parent(), lower->transform());
    // Siblings are drawn in order, so index 0 puts the background behind the rest of the lower
    // canvas.
    EXPECT_EQ(ui->BACKGROUND_IMAGE()->transform()->GetSiblingIndex(), 0);
    ASSERT_NE(ui->FULL_LOADING_WIN(), nullptr);
    EXPECT_EQ(ui->FULL_LOADING_WIN()->transform()->parent(), upper->transform());
    EXPECT_FALSE(ui->FULL_LOADING_WIN()->activeSelf());
}

TEST_F(TPUIManagerTest, TheBlackScreenOnlyChangesWhenItsStateDoes) {
    auto* image = At(lower, "InGameFadeBG")->GetComponent<RawImage>();
    // Set-up leaves the black screen on, so it is switched off first. Otherwise the next call
    // would change nothing and the colour check would prove little.
    ui->SetActiveBG(false);
    EXPECT_FALSE(ui->GetActiveBGWteen());
    ui->SetActiveBG(true);
    EXPECT_EQ(image->color(), Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Red serves as a marker: it survives if the repeated call is skipped and turns black if it is
    // not.
    image->color(Color(1.0f, 0.0f, 0.0f, 1.0f));
    ui->SetActiveBG(true);  // already shown: the first black screen is kept as it is
    EXPECT_EQ(image->color(), Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Unlike the plain call, the tweened one takes effect even though the screen is already shown.
    ui->SetActiveBGTween(true, nullptr);  // white, its alpha tween restarted from transparent
    EXPECT_EQ(image->color(), Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_TRUE(image->GetComponent<UGUITweenAlpha>()->enabled());
    ui->SetActiveBGTween(false, nullptr);
    EXPECT_FALSE(ui->GetActiveBGWteen());
}

TEST_F(TPUIManagerTest, TheFullLoadingWindowComesBackHiddenAfterItsRemoval) {
    ui->ShowFullLoadingWin(true);
    EXPECT_TRUE(ui->FULL_LOADING_WIN()->activeSelf());
    ui->RemoveFullLoadingWin();
    // Showing does not rebuild a removed window; the pointer stays null and no child is added.
    ui->ShowFullLoadingWin(true);  // nothing to show
    EXPECT_EQ(ui->FULL_LOADING_WIN(), nullptr);
    EXPECT_EQ(Children(upper, "TPU_Loading"), 0);
    // The call with false is what makes the window again, and it stays hidden until a call with
    // true.
    ui->ShowFullLoadingWin(false);
    ASSERT_NE(ui->FULL_LOADING_WIN(), nullptr);
    EXPECT_FALSE(ui->FULL_LOADING_WIN()->activeSelf());
    // Opens a popup first, so that the loading window has something to rise above.
    ui->ShowPopup("above", POPUP_CASE::ePC_SHOW_MESSAGE);
    ui->ShowFullLoadingWin(true);
    EXPECT_TRUE(ui->FULL_LOADING_WIN()->activeSelf());
    // The last sibling is drawn on top, so the window has to be at childCount - 1 while it shows.
    EXPECT_EQ(ui->FULL_LOADING_WIN()->transform()->GetSiblingIndex(), upper->transform()->childCount() - 1);
}

// A full collection trims the resource cache at most once per 10 s of game time.
TEST_F(TPUIManagerTest, TheFullCollectionTrimsTheCacheOncePerTenSecondsOfGameTime) {
    // A weak pointer, so the test does not keep the asset alive itself and expiry shows that the
    // cache let go of it.
    std::weak_ptr<engine::Asset> cached = engine::Resources::Load("UIPrefabs/NotchDisplay");
    ASSERT_FALSE(cached.expired());
    ui->Full_GC_Collect();  // game time below 10 s: nothing
    EXPECT_FALSE(cached.expired());
    // 601 frames of 1/60 s are about 10.02 s, just past the limit.
    engine::PlayerLoop::RunFrames(601);
    ui->Full_GC_Collect();
    EXPECT_TRUE(cached.expired());

    // Loaded into the trimmed cache again. No game time passes before the next call, so the asset
    // must stay.
    cached = engine::Resources::Load("UIPrefabs/NotchDisplay");
    ui->Full_GC_Collect();  // 10 s have not passed since the last one
    EXPECT_FALSE(cached.expired());
}

// Until the in-game groups exist, a mode's start state opens the match as their opening would.
TEST_F(TPUIManagerTest, AModeStartStateLiftsTheBlackScreenAndRemovesTheLobbyBackground) {
    // The black screen must be up beforehand, or lifting it could not be seen.
    ASSERT_TRUE(ui->GetActiveBGWteen());
    ui->OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_AIPLAY_PREPARE));
    EXPECT_FALSE(ui->GetActiveBGWteen());
    // The manager's pointer is cleared together with the object, so nothing is left pointing at a
    // destroyed background.
    EXPECT_EQ(ui->BACKGROUND_IMAGE(), nullptr);
    EXPECT_EQ(At(lower, "Background_Image"), nullptr);
    // Any other state goes to the current group and leaves the screen.
    ui->SetActiveBG(true);
    ui->OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_AIPLAY_START));
    EXPECT_TRUE(ui->GetActiveBGWteen());
}

// A group still fading out is found and shown again, not made twice; its pending destroy still runs.
TEST_F(TPUIManagerTest, FindAndAddDuringAFadeOutShowsTheOldGroupWhoseDestroyStillRuns) {
    RegisterTestGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    ui->AddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    test::TestGroup* first = made;
    Frames(15);
    ui->HideUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
    // 3 frames are 0.05 s of the 0.2 s fade, so the group still holds its slot when it is asked
    // for again.
    Frames(3);
    ui->FindAndAddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP, TPUIG_ACTION_EVENT::eTAE_SHOW_NORMAL);
    // The fixture's pointer did not move, so the factory was not run a second time.
    EXPECT_EQ(made, first);
    EXPECT_EQ(Children(upper, "UpperUIReviewPopup"), 1);
    // With the 3 frames before, this makes 23, more than the 16 that a full hide and the manager's
    // destroy need.
    Frames(20);
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_REVIEW_POPUP));
}

TEST_F(TPUIManagerTest, TheSkipPanelAndTheInningTransitionLiveOnTheLowerCanvas) {
    GameObject* skip = At(lower, "SkipButton");
    ASSERT_NE(skip, nullptr);
    // The skip state works on the child the canvas already has and does not make its own.
    ASSERT_EQ(ui->SKIP_STATE()->ROOT(), skip->transform());
    EXPECT_FALSE(skip->activeSelf());
    ui->SkipEnable(true);
    EXPECT_TRUE(skip->activeSelf());

    TINFO::RTPLAY(std::make_unique<RTPlayManager>());
    // Marks just the home side as ready, so the two toggles must differ after the update.
    TINFO::RTPLAY()->SetReady(TEAM_TYPE::eTM_HOME);
    ui->UpdateSkipInfo();
    const auto mark = [&](const char* path) { return At(lower, std::string("SkipButton/") + path)->GetComponent<engine::Toggle>()->isOn(); };
    EXPECT_FALSE(mark("AwayUser"));
    EXPECT_TRUE(mark("HomeUser"));
    // Takes the realtime manager out again, so that it does not stay installed for later tests.
    TINFO::RTPLAY(nullptr);

    // The transition's overlay is made only when asked, once, under the lower canvas.
    EXPECT_FALSE(ui->TRANSITION()->IsLoaded());
    ui->LoadTransition();
    // The second load must find the overlay in place; the count below would be 2 if it made
    // another.
    ui->LoadTransition();
    ASSERT_TRUE(ui->TRANSITION()->IsLoaded());
    EXPECT_EQ(ui->TRANSITION()->TransitionObject()->transform()->parent(), lower->transform());
    EXPECT_EQ(Children(lower, ui->TRANSITION()->TransitionObject()->gameObject()->name()), 1);
    // Clearing every screen clears it too.
    ui->ClearAllUI();
    EXPECT_FALSE(ui->TRANSITION()->IsLoaded());
}

TEST_F(TPUIManagerTest, ThePlatformAdaptersReachTheManagersOwnScreens) {
    // The calls go through the interface the platform adapters see, to show that they arrive at
    // this manager.
    SdkScreens& screens = *ui;
    EXPECT_EQ(screens.GetUpperUICanvas(), upper->transform());
    ui->ShowLoadingGroup(true);
    screens.HideLoading();
    EXPECT_FALSE(ui->LOADING_GROUP()->IsActive());
    // An answer for a screen that is not built is reported lost, not dropped silently.
    engine::ConsoleCapture console;
    screens.onPurchaseSuccess("pack_1", "order_1");
    EXPECT_TRUE(console.Contains(LogLevel::Warning, "onPurchaseSuccess: the shop screen is not built; the answer is lost"));
    {
        // A manager that goes takes itself off the adapters.
        TPUIManager other;
        // Registers the address of a local object. It is destroyed at the closing brace, and its
        // destructor has to clear the registration or the pointer would dangle.
        SdkScreens::Set(&other);
    }
    EXPECT_EQ(SdkScreens::Get(), nullptr);
}

// The timing ring, headless as in a window: the pitch aim shows the overlay's ring, each match step
// shrinks it, and releasing the pitch stick reads its scale, which grades the release; the ring's
// line is drawn at that scale. Without an overlay, or with its ring stopped, the release reads the
// middle of the range.
TEST_F(TPUIManagerTest, ThePitchReleaseReadsTheShrinkingRingAndGradesByIt) {
    PitchTrack* track = Instantiate(PitchTrack::CreateTemplate("PitchTrack"))->GetComponent<PitchTrack>();
    track->Initialize();
    TINFO::PITCH_TRACK(track);
    engine::Time::BeginFrame();  // a step of 1/60 s
    struct Case {
        int steps;  // of 1/60 s between the aim and the release
        float rate;
        PITCHER_RELEASE grade;
    };
    // The scale starts at 1 and falls by 1 per second: 6 steps are 0.1 s and give 0.9, 45 are 0.75
    // s and give 0.25. The smaller the ring at the release, the better the grade.
    for (const Case& c : {Case{6, 0.9f, PITCHER_RELEASE::ePR_BAD}, Case{30, 0.5f, PITCHER_RELEASE::ePR_NICE},
                          Case{45, 0.25f, PITCHER_RELEASE::ePR_GOOD}, Case{57, 0.05f, PITCHER_RELEASE::ePR_PERFECT}}) {
        ui->UpdateAimImagePitcher();
        // Starts the ring afresh in each round. Without it the ring would still be stopped from
        // the round before, and the release would read the middle value.
        ui->ShowAimControl();
        AimController* ring = track->AIM_CONTROL();
        EXPECT_TRUE(ring->m_AimLine->gameObject()->activeSelf());
        for (int i = 0; i < c.steps; ++i) ui->ForceUpdatePitcherAim();
        const float rate = ui->StopAim();
        EXPECT_NEAR(rate, c.rate, 1e-4f) << c.steps;
        EXPECT_EQ(TMatchPlayQRB9AIPlay::CalcReleaseGrade(rate), static_cast<int32_t>(c.grade)) << c.steps;
        // The line's band of the same thickness sits at its inner radius grown by the scale.
        const AimEllipse3D_New& line = *ring->m_AimLine;
        // Vertex 1 lies on the inner edge, so its distance from the centre is the drawn radius. At
        // a rate of 0.5 that is 1.5 times innerRadius.
        const Vector3 inner = line.VERTICES()[1];
        EXPECT_NEAR(std::hypot(inner.x, inner.y), line.innerRadius * (1.0f + rate), 1e-5f) << c.steps;
        ui->ForceUpdatePitcherAim();  // stopped: the ring stays where it was released
        EXPECT_NEAR(track->GetAimRate(), rate, 1e-6f);
    }
    EXPECT_EQ(track->AIM_SPRITE(), "aim_guide_3");
    // The last round stopped the ring near 0.05; asking again gives the middle value and not that
    // old rate.
    EXPECT_FLOAT_EQ(ui->StopAim(), InGameUIOutlet::kMiddleAimRate);  // a stopped ring times nothing

    // Takes the overlay away for the last case, and also leaves no pointer to it behind when the
    // scene goes.
    TINFO::PITCH_TRACK(nullptr);
    ui->ShowAimControl();
    EXPECT_FLOAT_EQ(ui->StopAim(), InGameUIOutlet::kMiddleAimRate);
}

}  // namespace
}  // namespace ballpark

// The screen flow: the UI events' routes between groups, the presses the manager takes itself, the
// mode start states, the packets no screen reads, the clearing operations and the tutorial match.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/io/Application.h"
#include "engine/log/Console.h"
#include "engine/resources/Resources.h"
#include "data/FriendManager.h"
#include "engine/resources/TemplateAsset.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/MATCH_PARAM.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "net/AnalyticsSdk.h"
#include "net/PACKET_TYPE.h"
#include "net/SingularMgr.h"
#include "net/TAccountManager.h"
#include "support/data/RecordingFriendPopups.h"
#include "support/TestTempDir.h"
#include "support/data/RecordingSocialOutlets.h"
#include "support/ui/UIManagerScene.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "ui/framework/PlayerPhotoOutlet.h"
#include "ui/framework/UIViewCameraOutlet.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;
using E = UI_EVENT;
using engine::LogLevel;

// The UI view camera as the screen flow switches it.
struct ViewCamera : UIViewCameraOutlet {
    bool IsUIViewCameraActive() const override { return on; }
    void SetUIViewCameraActive(bool bActive) override { on = bActive; }
    bool on = true;
};

class TPUIRouterTest : public UIManagerScene {
protected:
    void SetUp() override {
        UIManagerScene::SetUp();
        for (int i = 0; i < TPUIManager::kGroupCount; ++i) {
            const auto eGroup = static_cast<G>(i);
            const TPUIManager::UIGroupInfo& info = TPUIManager::GetUIGroupInfo(eGroup);
            if (!info.bHasClass) continue;
            if (!engine::Resources::Exists(info.path)) AddPlainTemplate(info.path);
            if (!IsInGame(eGroup)) RegisterTestGroup(eGroup);
        }
    }
    // A group's root with the shared fade, for the screens whose templates are not shipped.
    static void AddPlainTemplate(const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1);
        const std::string json = R"({"name": ")" + name + R"(", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "CanvasGroup"},
            {"type": "UGUITweenCanvasGroupAlpha", "enabled": false, "duration": 0.2, "from": 0, "to": 1}]})";
        engine::Resources::Add(path, engine::TemplateAsset::Parse(name, json));
    }
    static bool IsInGame(G eGroup) {
        return eGroup == G::eTG_QRB9AI_INGAME || eGroup == G::eTG_QRB9_TUT_INGAME ||
               eGroup == G::eTG_QRB9_PRACTICE_INGAME || eGroup == G::eTG_QRB9_RTPLAY_INGAME;
    }
    void Have(const std::vector<G>& groups, G current) {
        for (G g : groups) ui->AddUIGroup(g);
        Settle();  // past the fade-in
        for (G g : groups)
            if (auto* group = dynamic_cast<TestGroup*>(ui->FindUIGroup(g))) group->taken.clear();
        ui->SetCurrentUIGroup(current);
    }
    TestGroup* Group(G eGroup) const { return static_cast<TestGroup*>(ui->FindUIGroup(eGroup)); }
    // Enough frames for a fade-out and the destroy request it ends with.
    void Settle() { Frames(20); }
};

// Each row: the groups before, the current one, the event; the groups after and the current one.
TEST_F(TPUIRouterTest, UIEventsCloseOpenAndMakeCurrent) {
    struct Row {
        std::vector<G> before;
        G current;
        E event;
        std::vector<G> gone;
        std::vector<G> present;
        G after;
    };
    const std::vector<Row> rows{
        {{G::eTG_MAIN}, G::eTG_MAIN, E::eUE_SHOW_MAINS_SHOP, {G::eTG_MAIN}, {G::eTG_SHOP}, G::eTG_SHOP},
        {{G::eTG_MAIN, G::eTG_FRIEND}, G::eTG_FRIEND, E::eUE_SHOW_FRIEND_TO_SHOP, {G::eTG_MAIN, G::eTG_FRIEND},
         {G::eTG_SHOP}, G::eTG_SHOP},
        {{G::eTG_MAIN, G::eTG_TOPBAR}, G::eTG_MAIN, E::eUE_MAIN_TO_TEAMINFO, {G::eTG_MAIN},
         {G::eTG_TEAM_INFO, G::eTG_TOPBAR}, G::eTG_TEAM_INFO},
        {{G::eTG_MAILBOX}, G::eTG_MAILBOX, E::eUE_SHOW_TOPBAR_BUY_GOLD, {G::eTG_MAILBOX}, {G::eTG_SHOP},
         G::eTG_SHOP},
        {{G::eTG_LOGO}, G::eTG_LOGO, E::eUE_ADVENCE_SETTING_OPEN, {G::eTG_LOGO}, {G::eTG_ADVENCE_SETTING},
         G::eTG_ADVENCE_SETTING},
        {{G::eTG_LOGO}, G::eTG_LOGO, E::eUE_LOGO_2_MAIN, {G::eTG_LOGO}, {G::eTG_MAIN, G::eTG_TOPBAR}, G::eTG_MAIN},
        {{G::eTG_LOGO}, G::eTG_LOGO, E::eUE_MAKE_PHOTO_FOR_LOGO_END, {G::eTG_LOGO}, {G::eTG_MAIN, G::eTG_TOPBAR},
         G::eTG_MAIN},
        {{G::eTG_LOGO}, G::eTG_LOGO, E::eUE_ACCOUNT_CREATE_VIEW, {G::eTG_LOGO}, {G::eTG_CREATE_TEAM},
         G::eTG_CREATE_TEAM},
        {{G::eTG_LOGO}, G::eTG_LOGO, E::eUE_LOGO_TEAM_CREATE_VIEW, {G::eTG_LOGO}, {G::eTG_CREATE_TEAM},
         G::eTG_CREATE_TEAM},
        {{G::eTG_VS_RTPLAY}, G::eTG_VS_RTPLAY, E::eUE_RTLOBBY_2_MAIN, {G::eTG_VS_RTPLAY},
         {G::eTG_MAIN, G::eTG_TOPBAR}, G::eTG_MAIN},
        {{G::eTG_MAIN, G::eTG_TOPBAR}, G::eTG_MAIN, E::eUE_OPENED_PACKAGE_OPEN, {G::eTG_TOPBAR}, {G::eTG_OPEN_PACK},
         G::eTG_OPEN_PACK},
    };
    for (const Row& r : rows) {
        const std::string name = Enum<E>::ToString(r.event);
        ui->AllHideUIGroupForReLogin();
        ui->DestroyUIGroup(G::eTG_LOGO);
        Frame();
        Have(r.before, r.current);
        ui->PushUIEvent(r.event, 0);
        Settle();
        for (G g : r.gone) EXPECT_FALSE(ui->FindUI(g)) << name << " " << Enum<G>::ToString(g);
        for (G g : r.present) EXPECT_TRUE(ui->FindUI(g)) << name << " " << Enum<G>::ToString(g);
        EXPECT_EQ(ui->CURR_UI_TYPE(), r.after) << name;
    }
}

TEST_F(TPUIRouterTest, ARememberingPopupReturnsToTheScreenUnderIt) {
    Have({G::eTG_TEAM_INFO}, G::eTG_TEAM_INFO);
    ui->PushUIEvent(E::eUE_TEAM_INFO_RECORD_POPUP_OPEN, 0);
    Frame();
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_TEAMINFO_RECORD_POPUP);
    ui->PushUIEvent(E::eUE_TEAM_INFO_RECORD_POPUP_CLOSE, 0);
    Settle();
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_TEAM_INFO);
    EXPECT_FALSE(ui->FindUI(G::eTG_TEAMINFO_RECORD_POPUP));
}

TEST_F(TPUIRouterTest, TheRealTimeStartNeedsAValidMatchItsDirectorStartDoesNot) {
    TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
    Have({G::eTG_VS_RTPLAY, G::eTG_TOPBAR}, G::eTG_VS_RTPLAY);
    ui->PushUIEvent(E::eUE_QRB9_RTPLAY_MATCH_START, 0);
    Settle();
    EXPECT_TRUE(ui->FindUI(G::eTG_VS_RTPLAY));
    EXPECT_TRUE(ui->FindUI(G::eTG_TOPBAR));
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_VS_RTPLAY);

    RegisterTestGroup(G::eTG_QRB9_RTPLAY_INGAME);
    ui->PushUIEvent(E::eUE_QRB9_RTPLAY_DIRECTOR_START, 0);
    Settle();
    EXPECT_FALSE(ui->FindUI(G::eTG_VS_RTPLAY));
    EXPECT_FALSE(ui->FindUI(G::eTG_TOPBAR));
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_QRB9_RTPLAY_INGAME);
}

// A match error waits in the matching lobby for a substitute while the lobby stands; once it is gone
// the client goes back to the game channel behind the full loading window.
TEST_F(TPUIRouterTest, AMatchErrorWaitsInTheMatchingLobbyOrGoesBackToTheChannel) {
    RegisterTestGroup(G::eTG_QRB9_RTPLAY_INGAME);
    const auto loadingShown = [this] { return ui->FULL_LOADING_WIN() && ui->FULL_LOADING_WIN()->activeSelf(); };
    Have({G::eTG_VS_RTPLAY, G::eTG_QRB9_RTPLAY_INGAME}, G::eTG_QRB9_RTPLAY_INGAME);
    ui->PushUIEvent(E::eUE_QRB9_RTPLAY_MATCH_ERROR_THEN_CHANGE_AI, 0);
    Frame();
    EXPECT_FALSE(ui->FindUI(G::eTG_QRB9_RTPLAY_INGAME));
    EXPECT_TRUE(ui->FindUI(G::eTG_VS_RTPLAY));
    EXPECT_FALSE(loadingShown());

    ui->DestroyUIGroup(G::eTG_VS_RTPLAY);
    Have({G::eTG_QRB9_RTPLAY_INGAME}, G::eTG_QRB9_RTPLAY_INGAME);
    ui->PushUIEvent(E::eUE_QRB9_RTPLAY_MATCH_ERROR_THEN_CHANGE_AI, 0);
    Frame();
    EXPECT_FALSE(ui->FindUI(G::eTG_QRB9_RTPLAY_INGAME));
    EXPECT_TRUE(loadingShown());
}

// The pack's close at tutorial step 3 leads to the team-info lesson in the same pass of the queue.
TEST_F(TPUIRouterTest, ThePackCloseAtTutorialStepThreeQueuesTheTeamInfoLessonInTheSamePass) {
    struct Seeing : TPUIManager {
        void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override {
            seen.push_back(static_cast<int>(eEvent));
            TPUIManager::OnUIEvent(eEvent, uiParam);
        }
        std::vector<int> seen;
    };
    TINFO::UI_MANAGER(std::make_unique<Seeing>());
    auto* seeing = static_cast<Seeing*>(TINFO::UI_MANAGER());
    ui = seeing;
    ui->Initialize(lower, upper);
    RegisterTestGroup(G::eTG_MAIN);
    RegisterTestGroup(G::eTG_OPEN_PACK);
    TINFO::ACCOUNT(std::make_unique<TAccountManager>());
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_TutorialStep = 3;
    Have({G::eTG_MAIN, G::eTG_OPEN_PACK}, G::eTG_OPEN_PACK);
    TestGroup* main = Group(G::eTG_MAIN);
    ui->PushUIEvent(E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN, 0);
    ui->OnUpdate();
    EXPECT_EQ(seeing->seen, (std::vector<int>{113, 85}));
    EXPECT_EQ(ui->PREV_UI_PAGE(), 1);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN);
    // The lobby got 113 at once, outside its queue.
    EXPECT_EQ(main->taken, (std::vector<int>{113}));

    // At another step nothing follows.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_TutorialStep = 4;
    Settle();
    ui->AddUIGroup(G::eTG_OPEN_PACK);
    Settle();
    seeing->seen.clear();
    ui->PushUIEvent(E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN, 0);
    ui->OnUpdate();
    EXPECT_EQ(seeing->seen, (std::vector<int>{113}));
}

TEST_F(TPUIRouterTest, PressesTheManagerTakesAndThoseItPassesOn) {
    Have({G::eTG_MAIN}, G::eTG_MAIN);
    TestGroup* main = Group(G::eTG_MAIN);
    // The line-up press is taken: the lobby stays current and hears nothing.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_LINEUP));
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_QRB9_AIPLAY));
    Settle();
    EXPECT_TRUE(ui->FindUI(G::eTG_MAIN));
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN);
    EXPECT_TRUE(main->clicks.empty());
    // An id of no row goes to the current group.
    ui->OnClick(12345);
    EXPECT_EQ(main->clicks, (std::vector<int>{12345}));

    // The settings press remembers the lobby and the settings close returns to it.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_SETTING));
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_OPTION);
    EXPECT_EQ(ui->PREV_UI_TYPE(), G::eTG_MAIN);
    ui->PushUIEvent(E::eUE_SETTING_CLOSE, 0);
    Settle();
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN);
    EXPECT_FALSE(ui->FindUI(G::eTG_OPTION));
}

TEST_F(TPUIRouterTest, TheTopBarsBuyPressRefreshesAShopOrOpensOneOverWhateverWasCurrent) {
    Have({G::eTG_SHOP}, G::eTG_SHOP);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TOPBAR_BUY_GOLD));
    Frame();
    EXPECT_EQ(Group(G::eTG_SHOP)->taken, (std::vector<int>{static_cast<int>(E::eUI_SHOP_REFRESH_SCROLL)}));
    EXPECT_FALSE(ui->LOADING_GROUP()->IsActive());

    ui->DestroyUIGroup(G::eTG_SHOP);
    Have({G::eTG_MAILBOX}, G::eTG_MAILBOX);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TOPBAR_BUY_CASH));
    EXPECT_TRUE(ui->LOADING_GROUP()->IsActive());
    Settle();
    EXPECT_FALSE(ui->FindUI(G::eTG_MAILBOX));
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_SHOP);
}

// The friend popups and invitations are the friend manager's; the presses whose handler is not built
// are said and reach no screen; a clear makes the manager forget its screen and popups.
TEST_F(TPUIRouterTest, FriendPressesGoToTheFriendManagerAndAClearForgetsItsScreen) {
    DataReadManager* facade = TINFO::data();
    auto* friends = facade->gameObject()->AddComponent<FriendManager>();
    facade->m_friend = friends;
    ASSERT_EQ(TINFO::friend_(), friends);
    RecordingFriendScreen screen;
    friends->SetFriendScreen(&screen);
    Have({G::eTG_MAIN, G::eTG_FRIEND}, G::eTG_MAIN);
    TestGroup* main = Group(G::eTG_MAIN);

    RecordingFriendPopupMaker popups;
    friends->SetPopupMaker(&popups);
    friends->ShowFriendNotice(2, 44, "Owls", 71);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::TC_FRIEND_BATTLE_NOTICE_BTN));
    EXPECT_FALSE(friends->IsShow_BattleNoticePopup());
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_INVITE_SNS_BTN));
    ASSERT_NE(friends->SHARE(), nullptr);
    EXPECT_EQ(friends->SHARE()->SharedTexts().size(), 1u);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_INVITE_INPUT_POPUP_BTN));
    EXPECT_EQ(screen.calls.back(), "OnShow_AddFriendEditPopup");

    // The request popup takes its two buttons; a tap on the request banner hides it and opens the popup.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_OK_BTN));
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_CANCEL_BTN));
    ASSERT_NE(popups.popup, nullptr);
    EXPECT_EQ(popups.popup->presses, (std::vector<int32_t>{1029, 1030}));
    friends->FRIEND_BATTLE_REQUEST_NOTICE_POPUP()->Show(1, 20, "Hawks");
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_SHOW_BTN));
    EXPECT_FALSE(popups.banner->shown);
    EXPECT_EQ(popups.banner->clicks, 1);

    // An invitation answered from the banner removes that mail's row; one answered from the
    // invitation bar removes the selected row, whatever mail the banner names.
    RecordingFriendMessages messages;
    screen.messages = &messages;
    messages.AddMail(FRIEND_MAILCONTENTS{0, 70, 43, "Cats", 24}, false);
    messages.AddMail(FRIEND_MAILCONTENTS{0, 71, 44, "Owls", 24}, false);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_INVITE_RESPON_BTN), 0);
    ASSERT_EQ(messages.mails.size(), 1u);
    EXPECT_EQ(messages.mails[0].nMailUID, 70);
    messages.AddMail(FRIEND_MAILCONTENTS{0, 72, 45, "Elks", 24}, false);
    messages.SelectByMailUID(72);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_INVITE_RESPON_BTN), 1);
    ASSERT_EQ(messages.mails.size(), 1u);
    EXPECT_EQ(messages.mails[0].nMailUID, 70);
    EXPECT_TRUE(main->clicks.empty());
    screen.messages = nullptr;

    friends->FRIEND_BATTLE_REQUEST_POPUP()->Show(1, 20, "Hawks");
    ui->ClearAllUI();
    EXPECT_FALSE(ui->FindUI(G::eTG_FRIEND));
    EXPECT_EQ(friends->FriendScreen(), nullptr);
    EXPECT_FALSE(friends->IsShow_BattleRequestPopup());
}

TEST_F(TPUIRouterTest, TheLeaguePopupsCloseReportsTheLeagueToAnalytics) {
    Have({G::eTG_MAIN, G::eTG_LEGUE_UPDOWN_POPUP}, G::eTG_MAIN);
    ui->PushUIEvent(E::eUE_LEAGUE_UPDOWN_POPUP_CLOSE, 0);
    Settle();
    EXPECT_FALSE(ui->FindUI(G::eTG_LEGUE_UPDOWN_POPUP));
    auto* analytics = dynamic_cast<LocalAnalyticsSdk*>(TINFO::singular()->SDK());
    ASSERT_NE(analytics, nullptr);
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(analytics->Events()[0].name, "qx_league_0");
}

TEST_F(TPUIRouterTest, APacketNoScreenReadsIsLeftForTheMatch) {
    EXPECT_EQ(ui->CURR_UI(), nullptr);
    EXPECT_FALSE(ui->OnProcessPacket(PACKET_TYPE::A_CHANNEL_INFO));
    // The base group takes no packet either.
    Have({G::eTG_ADVENCE_SETTING}, G::eTG_ADVENCE_SETTING);
    EXPECT_FALSE(ui->OnProcessPacket(PACKET_TYPE::A_CHANNEL_INFO));
    // A packet for the main server on a game channel asks for a new sign-in.
    EXPECT_TRUE(ui->OnProcessPacket(PACKET_TYPE::N_NOT_GAMESERVER_PACKET));
    EXPECT_TRUE(ui->IsPopupCase(POPUP_CASE::ePC_RE_LOGIN));
}

TEST_F(TPUIRouterTest, AModeStartStateOpensItsInGameGroupOrSaysOnceThatItIsNotBuilt) {
    Have({G::eTG_VS_AI}, G::eTG_VS_AI);
    engine::ConsoleCapture console;
    ui->OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_AIPLAY_PREPARE));
    EXPECT_FALSE(ui->FindUI(G::eTG_VS_AI));
    EXPECT_TRUE(console.Contains(LogLevel::Warning, "The in-game screen eTG_QRB9AI_INGAME is not built"));
    ui->AddUIGroup(G::eTG_VS_AI);
    ui->OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_SIMPLAY_PREPARE));
    EXPECT_EQ(console.Count(), 1u);
    // A match started from the lobby: the lobby stays, but the match's presses no longer reach it.
    Have({G::eTG_MAIN}, G::eTG_MAIN);
    ui->OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_SIMPLAY_PREPARE));
    EXPECT_TRUE(ui->FindUI(G::eTG_MAIN));
    EXPECT_EQ(ui->CURR_UI(), nullptr);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_STB_READY));
    EXPECT_EQ(console.Count(), 1u) << "no screen logs the match's press as unhandled";

    RegisterTestGroup(G::eTG_QRB9_PRACTICE_INGAME);
    Have({G::eTG_MAIN}, G::eTG_MAIN);
    ui->OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_PRACTICE_BATTING_INITIALIZE));
    EXPECT_FALSE(ui->FindUI(G::eTG_MAIN));
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_QRB9_PRACTICE_INGAME);
}

// Of the in-game groups only the tutorial's removes the full loading window as it is built; without
// its class the opening it would do still removes it. The AI match's start leaves the window.
TEST_F(TPUIRouterTest, OnlyTheTutorialsStartRemovesTheFullLoadingWindow) {
    ui->ShowFullLoadingWin(false);
    ui->ShowFullLoadingWin(true);
    ASSERT_NE(ui->FULL_LOADING_WIN(), nullptr);
    ui->OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_AIPLAY_PREPARE));
    ASSERT_NE(ui->FULL_LOADING_WIN(), nullptr);
    EXPECT_TRUE(ui->FULL_LOADING_WIN()->activeSelf());
    ui->OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_TUT_BATTER_PREPARE));
    EXPECT_EQ(ui->FULL_LOADING_WIN(), nullptr);
    ui->ShowFullLoadingWin(true);
    EXPECT_EQ(ui->FULL_LOADING_WIN(), nullptr) << "a show after the removal has no window to show";
}

// The pitching practice states have no row: 82 and 83 reach the current group and push nothing.
TEST_F(TPUIRouterTest, ThePitchingPracticeStatesReachTheCurrentGroupUnchanged) {
    struct StateGroup : TestGroup {
        using TestGroup::TestGroup;
        void OnEnterModule(int32_t eState) override { states.push_back(eState); }
        std::vector<int32_t> states;
    };
    ui->RegisterUIGroupClass(G::eTG_VS_AI, [] { return std::make_unique<StateGroup>(G::eTG_VS_AI); });
    Have({G::eTG_VS_AI}, G::eTG_VS_AI);
    for (auto s : {TMATCHPLAYER_STATE::eTPS_QRB9_PRACTICE_PITCHING_INITIALIZE,
                   TMATCHPLAYER_STATE::eTPS_QRB9_PRACTICE_PITCHING_PREPARE})
        ui->OnEnterModule(static_cast<int32_t>(s));
    EXPECT_EQ(static_cast<StateGroup*>(ui->CURR_UI())->states, (std::vector<int32_t>{82, 83}));
    EXPECT_TRUE(ui->FindUI(G::eTG_VS_AI));
}

// The UI view camera goes off at team creation's end, and on a clear from team info; a clear from
// another screen leaves it.
TEST_F(TPUIRouterTest, TheViewCameraGoesOffAfterTeamCreationAndOnAClearFromTeamInfo) {
    ViewCamera camera;
    ui->UI_VIEW_CAMERA(&camera);
    Have({G::eTG_MAIN}, G::eTG_MAIN);
    ui->ClearAllUI();
    EXPECT_TRUE(camera.on);
    Have({G::eTG_TEAM_INFO}, G::eTG_TEAM_INFO);
    ui->ClearAllUI();
    EXPECT_FALSE(camera.on);
    camera.on = true;
    ui->PushUIEvent(E::eUE_TEAM_CREATE_COMPLETE, 0);
    Frame();
    EXPECT_FALSE(camera.on);
    ui->UI_VIEW_CAMERA(nullptr);
}

// The photo passes' rows switch the customisation system's face camera on; the rows that end a
// pass (team creation, the title's photos, the team info's photos, every close of the pack screen)
// switch it off and destroy the pass's photo models, as a clear from the pack screen or the team
// info does.
TEST_F(TPUIRouterTest, ThePhotoRowsStartAndEndTheFaceCapture) {
    struct Faces : PlayerPhotoOutlet {
        int32_t BuildPlayerPhotoAll(int32_t) override { return kStepFinished; }
        int32_t BuildNewPlayerPhoto() override { return 0; }
        void SetACtiveFaceCamera(bool on) override { camera = on; }
        void DestroyFaceObj() override { ++destroyed; }
        bool camera = false;
        int destroyed = 0;
    } faces;
    TINFO::PHOTO_OUTLET(&faces);
    struct Row {
        E event;
        bool cameraOn;
    };
    const Row rows[] = {
        {E::eUE_TEAM_CREATE_MAKE_IMAGE_START, true},  {E::eUE_TEAM_CREATE_COMPLETE, false},
        {E::eUE_MAKE_PHOTO_FOR_LOGO_START, true},     {E::eUE_MAKE_PHOTO_FOR_LOGO_END, false},
        {E::eUE_OPENED_PACKAGE_MAKE_IMAGE_START, true}, {E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN, false},
        {E::eUE_OPENED_PACKAGE_CLOSE_TO_SHOP, false}, {E::eUE_OPENED_PACKAGE_CLOSE_TO_ACHIEVEMENT, false},
        {E::eUE_OPENED_PACKAGE_CLOSE_TO_ADS_REWARD, false}, {E::eUE_OPENED_PACKAGE_CLOSE_TO_EXCEPTION, false},
        {E::eUE_OPENED_PACKAGE_CLOSE_FROM_MAIN_TO_TEAMINFO, false},
        {E::eUE_OPENED_PACKAGE_CLOSE_FROM_SHOP_TO_TEAMINFO, false},
        {E::eUE_OPENED_PACKAGE_CLOSE_FROM_ACHIEVEMENT_TO_TEAMINFO, false},
        {E::eUE_OPENED_PACKAGE_CLOSE_FROM_ADS_TO_TEAMINFO, false},
        {E::eUE_TEAM_INFO_MAKE_IMAGE_START, true},    {E::eUE_TEAM_INFO_MAKE_IMAGE_END, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.event));
        faces.camera = !row.cameraOn;
        const int destroyed = faces.destroyed;
        ui->OnUIEvent(row.event, 0);
        EXPECT_EQ(faces.camera, row.cameraOn);
        EXPECT_EQ(faces.destroyed, destroyed + (row.cameraOn ? 0 : 1));
    }
    // A clear from the pack screen, or from the team info with the view camera on, ends it too.
    ViewCamera view;
    ui->UI_VIEW_CAMERA(&view);
    for (const G current : {G::eTG_MAIN, G::eTG_OPEN_PACK, G::eTG_TEAM_INFO}) {
        SCOPED_TRACE(static_cast<int>(current));
        Have({current}, current);
        faces.camera = true;
        const int destroyed = faces.destroyed;
        ui->ClearAllUI();
        EXPECT_EQ(faces.camera, current == G::eTG_MAIN);
        EXPECT_EQ(faces.destroyed, destroyed + (current == G::eTG_MAIN ? 0 : 1));
    }
    ui->UI_VIEW_CAMERA(nullptr);
    TINFO::PHOTO_OUTLET(nullptr);
}

// The photos' end keeps the home uniform in the local save of the user's own database. With the
// device's account database open instead (a re-login while the photos were being made) there is no
// local save to write: the road goes on to the lobby all the same.
TEST_F(TPUIRouterTest, ThePhotosEndKeepsTheUniformOnlyInTheUsersOwnDatabase) {
    test::TestTempDir dir{"router-uniform"};
    engine::Application::persistentDataPath(dir.str());
    R27_GLOBAL::DB_MANAGER(std::make_unique<DBManager>());
    DBManager& db = *R27_GLOBAL::DB_MANAGER();
    db.Initialize();
    db.OpenDataBase(1);
    db.InsertDefaultLocalSaveData(1, {});
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own);
        own ? db.OpenDataBase(1) : db.OpenAccountDB();
        ui->AllHideUIGroupForReLogin();
        ui->DestroyUIGroup(G::eTG_LOGO);
        Frame();
        Have({G::eTG_LOGO}, G::eTG_LOGO);
        ui->PushUIEvent(E::eUE_MAKE_PHOTO_FOR_LOGO_END, 0);
        Settle();
        EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN);
        db.OpenDataBase(1);
        std::array<std::int32_t, DBManager::kLocalSaveSlots> slots{};
        ASSERT_TRUE(db.QueryLocalSaveData(slots));
        // The team wears no uniform item: the kept id is 0, where the default row holds -1.
        EXPECT_EQ(slots[13], own ? 0 : -1);
    }
    R27_GLOBAL::DB_MANAGER(nullptr);
    engine::Application::Reset();
}

TEST_F(TPUIRouterTest, TheReturnFromABattleServerOpensTheLobbyWithOneCollection) {
    Have({G::eTG_VS_RTPLAY, G::eTG_LOGO}, G::eTG_VS_RTPLAY);
    engine::PlayerLoop::RunFrames(601);
    std::weak_ptr<engine::Asset> cached = engine::Resources::Load("UIPrefabs/NotchDisplay");
    ui->ClearMatchPlay();
    EXPECT_TRUE(cached.expired());
    // The second collection of the same call found its ten seconds not passed.
    cached = engine::Resources::Load("UIPrefabs/NotchDisplay");
    ui->Full_GC_Collect();
    EXPECT_FALSE(cached.expired());
    EXPECT_FALSE(ui->FindUI(G::eTG_VS_RTPLAY));
    EXPECT_TRUE(ui->FindUI(G::eTG_LOGO));
    EXPECT_TRUE(ui->FindUI(G::eTG_TOPBAR));
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN);
}

TEST_F(TPUIRouterTest, AReconnectFailureOrReLoginMakesTheLogoAgain) {
    for (E event : {E::eUE_RECONNECT_FAIL, E::eUE_RE_LOGIN}) {
        ui->DestroyUIGroup(G::eTG_LOGO);
        Have({G::eTG_MAIN, G::eTG_TOPBAR}, G::eTG_MAIN);
        ui->PushUIEvent(event, 0);
        Settle();
        EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_LOGO) << Enum<E>::ToString(event);
        EXPECT_FALSE(ui->FindUI(G::eTG_MAIN));
        EXPECT_FALSE(ui->FindUI(G::eTG_TOPBAR));
    }

    // A connection lost in the tutorial closes the lesson's group.
    RegisterTestGroup(G::eTG_QRB9_TUT_INGAME);
    Have({G::eTG_QRB9_TUT_INGAME}, G::eTG_QRB9_TUT_INGAME);
    ui->DisconnectForTutorial();
    Settle();
    EXPECT_FALSE(ui->FindUI(G::eTG_QRB9_TUT_INGAME));
}

TEST_F(TPUIRouterTest, TheTutorialMatchRequest) {
    const MATCH_PARAM p = TPUIManager::TutorialHomeParam(10000001, 10000002);
    EXPECT_EQ(p.aTeamLogoID, 0);
    EXPECT_EQ(p.hTeamLogoID, 1);
    EXPECT_EQ(p.matchLv, 1);
    EXPECT_EQ(p.eGameMode, GAME_MODE::eGM_TUT_BATTER);
    EXPECT_EQ(p.eTBEType, TBE_TYPE::eTBET_ACTION);
    EXPECT_EQ(p.eMatchType, MATCH_TYPE::eMT_AIPLAY);
    EXPECT_EQ(p.eMatchPlayerType, TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    EXPECT_EQ(p.aGameIndex, 1000u);
    EXPECT_EQ(p.hGameIndex, 1001u);
    EXPECT_EQ(p.aTeamName, "Sharks");
    EXPECT_EQ(p.hTeamName, "YourTeam");
    EXPECT_EQ(p.aTeamControlType, 1);
    EXPECT_EQ(p.hTeamControlType, 3);
    EXPECT_EQ(p.ePlayInfoType, 6);
    EXPECT_EQ(p.playInningCount, 0);

    // The match is added over the current one, which waits below it.
    TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
    TMatch* first = ui->CreateMatch4TutorialHome(10000001, 10000002);
    ASSERT_NE(first, nullptr);
    TMatch* second = ui->CreateMatch4TutorialHome(10000001, 10000002);
    EXPECT_EQ(TINFO::TMATCH_MANAGER()->CURR_MATCH(), second);
    EXPECT_EQ(TINFO::TMATCH_MANAGER()->STACKED_COUNT(), 1u);
    EXPECT_EQ(second->MINFO()->AWAY_TEAM()->m_TeamLogoNo, 0);
    EXPECT_EQ(second->MINFO()->HOME_TEAM()->m_TeamLogoNo, 1);
    EXPECT_EQ(second->MINFO()->HOME_TEAM()->m_TeamName, "YourTeam");
}

}  // namespace
}  // namespace ballpark::test

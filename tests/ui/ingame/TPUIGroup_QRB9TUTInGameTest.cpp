// The tutorial's in-game screen on a tutorial match over the sample data, opened by the UI manager
// from the lesson's prepare state: the lesson panels by state, the turn preparation by sub-step, the
// social-link panel and its answers, and the tutorial-end answer with its test vectors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Asset.h"
#include "engine/time/Time.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TimeScaleManager.h"
#include "match/modes/TMatchPlayQRB9TUTPlay.h"
#include "match/players/PLAY_EVENT.h"
#include "foundation/BTC_TYPE.h"
#include "net/FaceBookManager.h"
#include "net/GamePotManager.h"
#include "net/PublisherSdk.h"
#include "net/SdkScreens.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"
#include "support/ui/UIManagerScene.h"
#include "ui/ingame/TPUIGroup_QRB9TUTInGame.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using TP = E_TUT_PARAM;
using G = TPUIGroup_QRB9TUTInGame;

// Every test here except the sub-step table's first part starts with Build, whose first match
// update makes the UI manager open the screen. A test then drives that screen directly through
// OnEnterModule, OnUIEvent or OnPlayEvent, or feeds it raw packet bytes through Answer, and reads
// the result from panel visibility, the popup, the time scale and the account. SetUp fills ui;
// host, match and mode stay null until Build, so nothing may use them before it.
class TPUIGroup_QRB9TUTInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed step of a sixtieth of a second per frame keeps fades and waits independent of
        // the machine's speed.
        engine::Time::UseVirtualClock(1.0 / 60.0);
        SetUpSampleDataMatchRegistry(services);
        // A fatal assertion inside the helper returns only from the helper, so SetUp has to stop
        // here itself instead of running on a half-built registry.
        if (HasFatalFailure()) return;
        ui = UIManagerCanvases::Start().ui;
        // The factory has to be known before Build, because the match's first state change is what
        // asks the manager to create the screen.
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9_TUT_INGAME, [] { return std::make_unique<G>(); });
        // A new account for each test, so the step and points stored by one test cannot satisfy or
        // spoil the zero checks of another.
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        TINFO::TIME_SCALE(std::make_unique<TimeScaleManager>());
        DataReadManager* facade = TINFO::data();
        // Build writes the login type through TINFO::GamePot(), so the component must already be
        // in place by then.
        facade->m_GamePot = facade->gameObject()->AddComponent<GamePotManager>();
    }
    // The registry and the virtual clock outlive a single fixture, so both are undone here, or the
    // next fixture would inherit them.
    void TearDown() override {
        TearDownSampleDataMatchRegistry();
        engine::Time::Reset();
    }
    // The lesson's match, entered into its prepare state, on which the UI manager opens the screen.
    void Build(TPMATCHPLAYER_TYPE eType, GAMEPOT_LOGIN_TYPE eLogin = GAMEPOT_LOGIN_TYPE::GUEST) {
        // Set before the match starts, since entering the prepare state decides whether the link
        // offer shows: a guest gets it, a GOOGLE login does not.
        TINFO::GamePot()->m_eType = eLogin;
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        TINFO::PMANAGER(host);
        MATCH_PARAM request = SampleTeamsMatchRequest(eType);
        request.eTBEType = TBE_TYPE::eTBET_ACTION;
        match = TINFO::TMATCH_MANAGER()->AddMatch(request);
        match->PrepareModule(host);
        match->BuildPlayer();
        mode = dynamic_cast<TMatchPlayQRB9TUTPlay*>(match->MATCH_PLAYER());
        // Hooked up before the first Update, which enters the prepare state. Connected any later,
        // the manager would miss that state and Screen() would stay null.
        host->onEnterModule = [this](int32_t eState) { ui->OnEnterModule(eState); };
        match->Update();
    }
    // Looked up on each call instead of being stored, because an answer may close the screen; null
    // then means that the tutorial has been left.
    G* Screen() const { return dynamic_cast<G*>(ui->FindUIGroup(TPUI_GROUP::eTG_QRB9_TUT_INGAME)); }
    // The path is relative to the screen's root, with slashes between levels, and must exist, as
    // the found transform is used unchecked. The flag read is the object's own, so a child can
    // count as shown under a hidden parent.
    bool Shown(const std::string& path) const {
        return Screen()->ROOT()->Find(path)->gameObject()->activeSelf();
    }
    // The engine's frame runs before the manager's update, so the manager handles in the same
    // frame whatever the loop produced.
    void Frame() {
        engine::PlayerLoop::RunFrame();
        ui->OnUpdate();
    }
    // The answer offered to the UI manager as the scene host offers it; whether a screen took it.
    bool Answer(PACKET_TYPE eType, const std::vector<uint8_t>& body) {
        // OnProcessPacket receives only the packet's type; the screen takes the body from this
        // shared reader. The body must therefore be loaded before the call, and the reader closed
        // after it so the next answer starts afresh.
        PacketReader* r = NetworkClient::READER();
        r->DeSerializeStart(body);
        const bool taken = ui->OnProcessPacket(eType);
        r->DeSerializeEnd();
        return taken;
    }
    // A hidden popup reports ePC_NONE here, so the case left over from a closed popup is not
    // mistaken for a current one.
    POPUP_CASE Popup() const { return ui->POPUP()->IsShown() ? ui->POPUP()->PCASE() : POPUP_CASE::ePC_NONE; }
    E_TIME_SCALE Scale() const { return TINFO::TIME_SCALE()->LAST_TIME_SCALE(); }
    static bool Locked(G& screen) { return !screen.ROOT()->gameObject()->GetComponent<CanvasGroup>()->interactable(); }
    SD_GAME_ACCOUNT_INFO& Account() const { return TINFO::ACCOUNT()->ACCOUNT_INFO(); }

    // A member rather than a local of SetUp, so it is still alive while TearDown takes the
    // registry apart.
    RecordingMatchServices services;
    TPUIManager* ui = nullptr;
    RecordingHost* host = nullptr;
    TMatch* match = nullptr;
    TMatchPlayQRB9TUTPlay* mode = nullptr;
};

TEST_F(TPUIGroup_QRB9TUTInGameTest, ThePrepareStateOpensTheScreenWithItsPanelsHiddenAndTheLinkOfferForAGuest) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    // Fatal, because the lines below dereference the screen.
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), TPUI_GROUP::eTG_QRB9_TUT_INGAME);
    EXPECT_TRUE(Shown("FBLogin"));
    for (const char* hidden : {"TutHit", "GameEndGroup", "ReleaseGroup", "ResultGroup", "TPStep4/PITGroup"})
        EXPECT_FALSE(Shown(hidden)) << hidden;

    // The pitching lesson's first step takes the offer away.
    Screen()->OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_TUT_PITCHER_STEP1));
    EXPECT_FALSE(Shown("FBLogin"));
    EXPECT_TRUE(Shown("TPStep1"));
}

TEST_F(TPUIGroup_QRB9TUTInGameTest, APlayerSignedInAnyOtherWayNeverSeesTheLinkOffer) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER, GAMEPOT_LOGIN_TYPE::GOOGLE);
    EXPECT_FALSE(Shown("FBLogin"));
}

TEST_F(TPUIGroup_QRB9TUTInGameTest, TheLessonStatesShowTheirPanels) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    G& screen = *Screen();
    // Batter states 183 to 198 show panels 1 to 16, 200 panel 17; pitcher states 204 to 212 panels 1 to 9.
    for (int state = 183; state <= 200; ++state) {
        // State 199 has no panel of its own.
        if (state == 199) continue;
        screen.OnEnterModule(state);
        // The plain offset holds up to state 198 (198 - 182 = 16). State 200 would give 18 by it,
        // so its panel 17 is named separately.
        const int panel = state == 200 ? 17 : state - 182;
        // CURR_STEP counts from 0 while the panel names count from 1: state 183 is step 0 and
        // shows "TBStep1".
        EXPECT_EQ(static_cast<int>(screen.GetBatter()->CURR_STEP()), panel - 1) << state;
        EXPECT_TRUE(Shown("TBStep" + std::to_string(panel))) << state;
    }
    for (int state = 204; state <= 212; ++state) {
        screen.OnEnterModule(state);
        // The same shift on the pitching side: state 204 is step 0 with "TPStep1", state 212 is
        // step 8 with "TPStep9".
        EXPECT_EQ(static_cast<int>(screen.PITCHER().CURR_STEP()), state - 204) << state;
        EXPECT_TRUE(Shown("TPStep" + std::to_string(state - 203))) << state;
    }
    // The pitch states of the batting lesson swap the panels for the hit stick.
    screen.OnEnterModule(static_cast<int32_t>(S::eTPS_ACTION_THROW_START));
    EXPECT_FALSE(Shown("TBStep17"));
    EXPECT_TRUE(Shown("TutHit"));
    EXPECT_TRUE(Shown("TutHit/HitStick"));
    EXPECT_FALSE(Shown("TutHit/HitButton"));
    screen.OnEnterModule(static_cast<int32_t>(S::eTPS_ACTION_HIT_PLAY));
    EXPECT_FALSE(Shown("TutHit"));
}

TEST_F(TPUIGroup_QRB9TUTInGameTest, TheTurnPreparationShowsTheStepOfTheSubStep) {
    const struct {
        TP sub;
        bool afterStep16;
        int batter, pitcher, line;
    } rows[] = {
        {TP::eTP_PREPARE_PREDICT_BATTING, false, 3, -1, 0},  {TP::eTP_CONTINUE_PREDICT_BATTING, false, 3, -1, 0},
        {TP::eTP_COMPLETE_PREDICT_BATTING, false, 3, -1, 0}, {TP::eTP_PREPARE_MOVE_BATTING, false, 12, -1, 195},
        {TP::eTP_CHNAGED_MOVE_BATTING, false, 12, -1, 195},  {TP::eTP_CONTINUE_MOVE_BATTING, false, 12, -1, 195},
        {TP::eTP_COMPLETE_MOVE_BATTING, true, 16, -1, 200},  {TP::eTP_COMPLETE_MOVE_BATTING, false, 13, -1, 196},
        {TP::eTP_PREPARE_PITCHING, false, -1, 2, 0},         {TP::eTP_CONTINUE_PITCHING, false, -1, 2, 0},
    };
    for (const auto& r : rows) {
        // TurnPrepareOf is static and works from its two arguments alone, so the table can be
        // checked before any match exists.
        const G::TurnPrepareRow row = G::TurnPrepareOf(static_cast<int32_t>(r.sub), r.afterStep16);
        EXPECT_EQ(row.batterStep, r.batter) << static_cast<int>(r.sub);
        EXPECT_EQ(row.pitcherStep, r.pitcher) << static_cast<int>(r.sub);
        EXPECT_EQ(row.line, r.line) << static_cast<int>(r.sub);
    }
    for (TP none : {TP::eTP_NONE, TP::eTP_PITCHING, TP::eTP_CHANGE_FORMATION, TP::eTP_PICK_OFF, TP::eTP_COMPLETE_PITCHING,
                    TP::eTP_PREPARE_PITCHING_VIEW, TP::eTP_COMPLETE_PITCHING_VIEW}) {
        // Passing true shows that having done step 16 does not give these sub-steps a panel or a
        // line either.
        const G::TurnPrepareRow row = G::TurnPrepareOf(static_cast<int32_t>(none), true);
        EXPECT_TRUE(row.batterStep < 0 && row.pitcherStep < 0 && row.line == 0) << static_cast<int>(none);
    }

    // On the screen: after step 16, the completed move batting shows panel 17 and speaks line 200.
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    G& screen = *Screen();
    screen.OnEnterModule(static_cast<int32_t>(S::eTPS_QRB9_TUT_BATTER_STEP16));
    // OnEnterModule carries only the state, so the sub-step has to be set on the match mode before
    // the state is entered.
    mode->TUT_PARAM(TP::eTP_COMPLETE_MOVE_BATTING);
    // Drops what Build and step 16 recorded, so the exact lists below cover this one state change
    // and would also catch a line spoken twice.
    services.calls.clear();
    screen.OnEnterModule(static_cast<int32_t>(S::eTPS_ACTION_TURN_PREPARE));
    EXPECT_TRUE(Shown("TBStep17"));
    EXPECT_FALSE(Shown("TutHit"));
    EXPECT_EQ(services.With("SetCommentaryValue 1"), std::vector<std::string>{"SetCommentaryValue 1 200"});
    EXPECT_EQ(services.With("PlayCommentary"), std::vector<std::string>{"PlayCommentary E_TUTORIAL"});

    // The batter's appearance hides the batting panels for sub-steps 3 to 9 only.
    mode->TUT_PARAM(TP::eTP_PREPARE_PITCHING);
    // The same state is entered twice here with only the sub-step changed, so the sub-step alone
    // decides whether panel 17 survives.
    screen.OnEnterModule(static_cast<int32_t>(S::eTPS_ACTION_BATTER_APP));
    EXPECT_TRUE(Shown("TBStep17"));
    mode->TUT_PARAM(TP::eTP_PREPARE_PREDICT_BATTING);
    screen.OnEnterModule(static_cast<int32_t>(S::eTPS_ACTION_BATTER_APP));
    EXPECT_FALSE(Shown("TBStep17"));
}

TEST_F(TPUIGroup_QRB9TUTInGameTest, TheTutorialEndAnswerSetsTheAccountAndLeavesTheTutorial) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER);
    // The bytes are result 0 for success, step 5, the points as four little-endian bytes (E8 03 00
    // 00 is 0x3E8, 1000), the balls the same way (10), and reward slot 0, after which no package
    // follows.
    EXPECT_TRUE(Answer(PACKET_TYPE::A_TUTORIAL_PLAY_END, {0x00, 0x05, 0xE8, 0x03, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Account().m_TutorialStep, 5);
    EXPECT_EQ(Account().m_Point, 1000u);
    EXPECT_EQ(Account().m_Ball, 10u);
    // Reward slot 0 means no package, so all the slots must still be empty.
    for (int slot = 0; slot < ItemManager::kPackageSlotCount; ++slot)
        EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->GetPackgeSlotInfo(slot)->m_ItemID, 0u) << slot;
    Frame();
    EXPECT_EQ(Screen(), nullptr) << "event 259 closed the tutorial";
}

TEST_F(TPUIGroup_QRB9TUTInGameTest, ARewardSlotPutsItsPackageInThatSlot) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER);
    // After the balls come slot 3, state 2, level 1 and the item id 39 30 00 00, which is 0x3039
    // or 12345. The packet counts slots from 1 and GetPackgeSlotInfo from 0, so slot 3 is looked
    // up as index 2.
    EXPECT_TRUE(Answer(PACKET_TYPE::A_TUTORIAL_PLAY_END,
                       {0x00, 0x05, 0xE8, 0x03, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x03, 0x02, 0x01, 0x39, 0x30, 0x00, 0x00}));
    const PACKAGE_SLOT_ITEM* slot = R27_GLOBAL::ITEM_MANAGER()->GetPackgeSlotInfo(2);
    EXPECT_EQ(slot->m_ItemID, 12345u);
    EXPECT_EQ(slot->m_State, PACKAGE_SLOT_STATE::E_UNLOCK_START);
    EXPECT_EQ(slot->m_ItemLv, 1);
}

TEST_F(TPUIGroup_QRB9TUTInGameTest, AFailedOrBrokenTutorialEndGrantsNothingAndStaysOnTheScreen) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER);
    // The last two bodies carry a good step and good amounts before the bad slot or state. The
    // answer must therefore be read and checked to its end before anything is stored; writing
    // fields while reading would leave step 5 and 1000 points behind.
    const std::vector<std::vector<uint8_t>> bodies = {
        {0x03},                                                                      // refused
        {0x00, 0x05, 0xE8, 0x03},                                                    // cut in the points
        {0x00, 0x05, 0xE8, 0x03, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x03, 0x02},    // cut in the package
        {0x00, 0x05, 0xE8, 0x03, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x08, 0x02, 0x01, 0x39, 0x30, 0x00, 0x00},  // slot 8
        {0x00, 0x05, 0xE8, 0x03, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x03, 0x09, 0x01, 0x39, 0x30, 0x00, 0x00},  // state 9
    };
    for (const std::vector<uint8_t>& body : bodies) {
        // True means the screen has dealt with the packet, not that the reward was accepted; a
        // broken answer is still its own to handle.
        EXPECT_TRUE(Answer(PACKET_TYPE::A_TUTORIAL_PLAY_END, body));
        EXPECT_EQ(Popup(), POPUP_CASE::ePC_NETWORK_ERROR) << body.size();
        // The account is not reset between bodies, so anything stored by one of them would fail
        // the later rounds as well.
        EXPECT_EQ(Account().m_TutorialStep, 0);
        EXPECT_EQ(Account().m_Point, 0u);
        EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->GetPackgeSlotInfo(2)->m_ItemID, 0u);
        // Closed before the next body, so that each round has to raise its own popup.
        ui->POPUP()->ClosePopupCase();
        Frame();
        EXPECT_NE(Screen(), nullptr);
    }
}

TEST_F(TPUIGroup_QRB9TUTInGameTest, EveryEndingOfTheSocialLinkSetsTheClockBackToNormal) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    G& screen = *Screen();
    // Puts the screen into the wait again before each ending and checks the stopped clock and the
    // lock, so the later checks for normal speed prove a change and not a state that was there all
    // along.
    auto wait = [&] {
        screen.OnUIEvent(UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_TUT, 0);
        EXPECT_EQ(Scale(), E_TIME_SCALE::eTS_STOP);
        EXPECT_TRUE(Locked(screen));
    };
    // Cancelled.
    wait();
    screen.OnUIEvent(UI_EVENT::eUE_ACCOUNT_FACEBOOK_CANCELED, 0);
    EXPECT_EQ(Scale(), E_TIME_SCALE::eTS_NORMAL);
    EXPECT_FALSE(Locked(screen));
    // An unknown answer and a broken one: the popup of its own case, the offer still there.
    for (const std::vector<uint8_t>& body : {std::vector<uint8_t>{7}, std::vector<uint8_t>{1, 2, 3}}) {
        wait();
        // Result 7 is unknown. The body 1, 2, 3 begins like an already linked account but breaks
        // off after two of the sixteen key bytes.
        EXPECT_TRUE(Answer(PACKET_TYPE::A_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER, body));
        EXPECT_EQ(Scale(), E_TIME_SCALE::eTS_NORMAL);
        EXPECT_FALSE(Locked(screen));
        EXPECT_EQ(Popup(), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        // The offer stays after an error, so the player can try the link again.
        EXPECT_TRUE(Shown("FBLogin"));
        ui->POPUP()->ClosePopupCase();
    }
    // A new link: the offer goes, the account to sign in becomes the social one.
    wait();
    // Result 0 is a new link, with no key or name behind it; result 1 carries both.
    EXPECT_TRUE(Answer(PACKET_TYPE::A_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER, {0}));
    EXPECT_EQ(Scale(), E_TIME_SCALE::eTS_NORMAL);
    EXPECT_FALSE(Shown("FBLogin"));
    EXPECT_EQ(TINFO::ACCOUNT()->REQ_ACCOUNT_TYPE(), GAME_ACCOUNT_TYPE::eGAT_FACEBOOK);
}

// The "FBLogin" button: the screen waits (locked, the clock stopped) while the publisher SDK's
// stand-in signs in with the social login type for a new link; the social profile's arrival ends the
// wait. A sign-in the stand-in refuses or the user cancels ends the wait, unlocked, as does a press
// with no way to sign in.
TEST_F(TPUIGroup_QRB9TUTInGameTest, TheLinkButtonSignsInWithTheSocialLoginAndTheScreenWaitsForTheProfile) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    G& screen = *Screen();
    // The manager takes the place of the recorder services.ui, so that events raised by the button
    // reach the real screen. The recorder is put back at the end of the test.
    TINFO::UI_OUTLET(ui);
    SdkScreens::Set(ui);  // as the scene host sets it: where the SDK adapters report
    NetworkClient* client = engine::GameObject::Create("NetworkManager")->AddComponent<NetworkClient>();
    // The sign-in starts from a real client; the recording server used at the end of this test has
    // none.
    TINFO::MATCH_SERVER_OUTLET(client);
    GamePotManager* publisher = TINFO::GamePot();
    publisher->m_bReqTokenAuthFirstLogin = false;
    auto* sdk = dynamic_cast<LocalPublisherSdk*>(publisher->SDK());
    ASSERT_NE(sdk, nullptr);
    FaceBookManager* social = R27_GLOBAL::FB_MANAGER();
    // Starts from a different request type, so the E_CREATE seen after the press must come from
    // the press.
    social->REQ_FB_TYPE(FB_REQ_TYPE::E_GUEST_TO_MEMBER);
    // Clicks through the match mode, so the whole way from the button's code to the screen is
    // covered.
    const auto press = [&] { mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TUTORIAL_FB_LOGIN)); };

    sdk->ScriptLogin(GAMEPOT_LOGIN_TYPE::FACEBOOK, LocalPublisherSdk::Outcome::Success, {"member-5", "Jung", "", "", "", "fb-5"});
    press();
    EXPECT_EQ(social->REQ_FB_TYPE(), FB_REQ_TYPE::E_CREATE);
    EXPECT_EQ(publisher->m_eType, GAMEPOT_LOGIN_TYPE::FACEBOOK);
    EXPECT_EQ(social->USER_ID(), "fb-5");
    Frame();
    EXPECT_EQ(screen.CUI_EVENT(), UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_TUT);
    EXPECT_TRUE(Locked(screen));
    EXPECT_EQ(Scale(), E_TIME_SCALE::eTS_STOP);
    Frame();
    EXPECT_EQ(screen.CUI_EVENT(), UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_TUT) << "no profile yet";
    // The photo must carry the id of the user who signed in, as its arrival is what ends the wait.
    publisher->UpdateProfilePhoto("fb-5", std::make_shared<engine::Texture2D>("fb-5", 4, 4));
    Frame();
    Frame();
    EXPECT_EQ(screen.CUI_EVENT(), UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_RECV) << "the wait has ended";
    EXPECT_TRUE(Locked(screen)) << "until the link check answers";
    // The profile ends only the waiting event; the lock stays until the server has answered the
    // link check.
    EXPECT_TRUE(Answer(PACKET_TYPE::A_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER, {0}));
    EXPECT_FALSE(Locked(screen));

    for (const auto outcome : {LocalPublisherSdk::Outcome::Failure, LocalPublisherSdk::Outcome::Cancel}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // The successful sign-in above left the type at FACEBOOK, so each round starts as a guest
        // again.
        publisher->m_eType = GAMEPOT_LOGIN_TYPE::GUEST;
        sdk->ScriptLogin(GAMEPOT_LOGIN_TYPE::FACEBOOK, outcome);
        press();
        Frame();
        Frame();
        EXPECT_EQ(screen.CUI_EVENT(), UI_EVENT::eUE_ACCOUNT_FACEBOOK_CANCELED);
        EXPECT_FALSE(Locked(screen));
        EXPECT_EQ(Scale(), E_TIME_SCALE::eTS_NORMAL);
        // Not every outcome has to raise a popup, so one is closed only if it is there, before the
        // next round.
        if (ui->POPUP()->IsShown()) ui->POPUP()->ClosePopupCase();
    }
    TINFO::MATCH_SERVER_OUTLET(&services.server);
    press();  // a server outlet with no sign-in of its own
    Frame();
    Frame();
    EXPECT_EQ(screen.CUI_EVENT(), UI_EVENT::eUE_ACCOUNT_FACEBOOK_CANCELED);
    EXPECT_FALSE(Locked(screen));
    // Both targets outlive this test, so they are taken off the manager before its scene goes
    // away.
    SdkScreens::Set(nullptr);
    TINFO::UI_OUTLET(&services.ui);
}

TEST_F(TPUIGroup_QRB9TUTInGameTest, ALinkedAccountBecomesTheAccountToSignInWith) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    // Result 1 is an account that is already linked: sixteen key bytes follow, then the name's
    // length in bytes as a little-endian pair (4), then the name in two-byte characters, 4B 00 and
    // 69 00.
    std::vector<uint8_t> body = {1};
    for (uint8_t b = 1; b <= 16; ++b) body.push_back(b);
    for (uint8_t b : {4, 0, 0x4B, 0, 0x69, 0}) body.push_back(b);  // "Ki"
    EXPECT_TRUE(Answer(PACKET_TYPE::A_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER, body));
    EXPECT_EQ(Account().m_AccountType, static_cast<uint8_t>(GAME_ACCOUNT_TYPE::eGAT_FACEBOOK));
    EXPECT_EQ(Account().m_AccountName, "Ki");
    EXPECT_EQ(TINFO::ACCOUNT()->RECV_ACCOUNT_NAME(), "Ki");
    // The two copies would also agree if no key had been read, so the next check is needed to show
    // that the bytes arrived.
    EXPECT_EQ(Account().m_UniqueKey, TINFO::ACCOUNT()->RECV_UNIQUE_KEY());
    EXPECT_NE(Account().m_UniqueKey, Guid::Empty());
}

TEST_F(TPUIGroup_QRB9TUTInGameTest, TheUmpiresCallsOfThePlayEventsAndNoneForTheCount) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    G& screen = *Screen();
    using J = E_UI_JUDGE_CALL;
    const std::pair<PLAY_EVENT, J> calls[] = {
        {PLAY_EVENT::ePE_TBA_STRIKE, J::eUJC_STRIKE},         {PLAY_EVENT::ePE_TBA_BALL, J::eUJC_BALL},
        {PLAY_EVENT::ePE_TBA_BASE_ON_BALLS, J::eUJC_BASE_ON_BALLS}, {PLAY_EVENT::ePE_TBA_BASE_OUT, J::eUJC_OUT},
        {PLAY_EVENT::ePE_TBA_BASE_SAFE, J::eUJC_SAFE},        {PLAY_EVENT::ePE_TBA_STRIKE_OUT, J::eUJC_STRIKE_OUT},
        {PLAY_EVENT::ePE_TBA_FOUL_BALL, J::eUJC_FOUL},        {PLAY_EVENT::ePE_TBA_HIT_BY_PITCH, J::eUJC_HIT_BY_PITCH},
        {PLAY_EVENT::ePE_TBA_HOME_RUN, J::eUJC_HOME_RUN},     {PLAY_EVENT::ePE_TBA_2BASE_RUN, J::eUJC_GROUND_DOUBLE},
    };
    auto sprite = [&] {
        const engine::Image* call = screen.JUDGEMENT().JudgeCall();
        return call->sprite() ? call->sprite()->name() : std::string("<none>");
    };
    for (const auto& [event, call] : calls) {
        // The calls need no argument, so an empty std::any is enough.
        screen.OnPlayEvent(static_cast<int32_t>(event), std::any());
        EXPECT_EQ(sprite(), TPU_IGJudgement::GetJudgeSpriteName(call)) << static_cast<int>(event);
    }
    // The last row of the table left the ground double's sprite on the image. The count event must
    // not touch it, so the same sprite is expected again.
    screen.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_UPDATE_COUNT), std::any());
    EXPECT_EQ(sprite(), TPU_IGJudgement::GetJudgeSpriteName(J::eUJC_GROUND_DOUBLE)) << "no count on this screen";
}

TEST_F(TPUIGroup_QRB9TUTInGameTest, OtherPacketsAreLeftForTheMatch) {
    Build(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER);
    // False hands the packet back to the caller, unlike a broken tutorial answer, which the screen
    // still takes.
    EXPECT_FALSE(Answer(PACKET_TYPE::A_SHOP_SPECIAL_ITEM_LIST, {0}));
}

}  // namespace
}  // namespace ballpark::test

// The friend manager's banners and request popup on the upper canvas: the notice banner's queue and
// timing on the stepped scaled clock and a local clock that follows it, the request banner's timing,
// and the request popup's answers on the loopback: declined, refused for a misfit line-up, and
// accepted from the screens that close their own groups and cameras first.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "support/ui/FriendTabScene.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/framework/UIViewCameraOutlet.h"
#include "ui/friend/TPU_Friend_BattleNoticePopup.h"
#include "ui/friend/TPU_Friend_BattleRequestNoticePopup.h"
#include "ui/friend/TPU_Friend_BattleRequestPopup.h"

namespace ballpark::test {
namespace {

using Notice = TPU_Friend_BattleNoticePopup;
using Request = TPU_Friend_BattleRequestNoticePopup;

// Each test raises a notice or request through the friend manager, steps frames, and then reads
// back the banner's text, position, timer state and the packets sent. The two clocks must move
// together, because the slides run on the stepped time while the stay is counted in whole seconds
// of the local clock.
class TPU_Friend_BannersTest : public FriendTabScene {
protected:
    // The clock source is replaced after the base SetUp, so this one is in force when a test body
    // begins. The cast drops the fraction: stepped time 5.7 reads as 12:00:05, which decides when
    // a banner's stay ends.
    void SetUp() override {
        // One catcher card (table 102, main position 2).
        tables["TBL/NMPlayerBaseTBL"] = {TableRow(
            {"102", "C102", "1", "1", "2", "70", "70", "70", "70", "70", "0", "0", "0", "0", "7", "0", "0"})};
        tables["TBL/NMPlayerLookTBL"] = {
            TableRow({"102", "0", "0", "0", "0", "1815", "50", "0", "0", "0", "1", "2", "3", "4", "5"})};
        FriendTabScene::SetUp();
        // The local clock follows the stepped clock, whole seconds from a round start.
        engine::DateTime::SetNowSource(
            [this] { return start.AddSeconds(static_cast<int64_t>(engine::Time::unscaledTime())); });
    }
    // The manager hands out only the outlet interface. The cast gives null when there is no banner
    // or it is of another type, so tests assert it before the first use where creation is itself
    // in question.
    Notice* NoticeBanner() { return dynamic_cast<Notice*>(friends->FRIEND_BATTLE_NOTICE_POPUP()); }
    Request* RequestBanner() { return dynamic_cast<Request*>(friends->FRIEND_BATTLE_REQUEST_NOTICE_POPUP()); }
    TPU_Friend_BattleRequestPopup* Popup() {
        return dynamic_cast<TPU_Friend_BattleRequestPopup*>(friends->FRIEND_BATTLE_REQUEST_POPUP());
    }
    float Y(const Ref<engine::RectTransform>& rect) const { return rect->anchoredPosition().y; }
    // Runs frames until the condition holds, at most the given seconds of the stepped clock; the
    // stepped time when it held, or -1.
    float RunUntil(const std::function<bool()>& done, float seconds) {
        // The result is a reading of the stepped clock, not a length, so callers subtract two
        // results to get a duration. The condition is tested before each frame: one that already
        // holds returns without stepping, and one that first holds after the final frame still
        // gives -1.
        const float from = engine::Time::unscaledTime();
        while (engine::Time::unscaledTime() - from < seconds) {
            if (done()) return engine::Time::unscaledTime();
            Frame();
        }
        return -1.0f;
    }
    // Puts a bare template under the group's own resource path, so the group can be opened without
    // its real prefab. The name is the last path segment; with no slash, rfind gives npos, adding
    // one wraps to 0, and the whole path is the name.
    static void GroupTemplate(TPUI_GROUP eGroup) {
        const std::string path = TPUIManager::GetUIGroupInfo(eGroup).path;
        const std::string name = path.substr(path.rfind('/') + 1);
        engine::Resources::Add(path, engine::TemplateAsset::Parse(name, R"({"name": ")" + name + R"(", "components": [
            {"type": "RectTransform"}, {"type": "CanvasGroup"}]})"));
    }

    // The catcher as the one starting batter, at the given place.
    PlayerCard* Catcher(DEF_POSITION at) {
        // The card id has to match the row filled in SetUp. The place given here is separate from
        // the main position 2 in that row, so a test can make the two disagree.
        MAKE_PLAYERCARD_INFO info;
        info.m_CardUID = 1;
        info.m_TblCardID = 102;
        info.m_CardType = static_cast<uint8_t>(PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER);
        info.m_DefPosition = static_cast<uint8_t>(at);
        return R27_GLOBAL::PLAYERCARD_MANAGER()->AddPlayerCard(info);
    }
    // A battle request from Hawks (user 20) waiting in its popup.
    void Requested() {
        // Showing the popup directly skips the packet that normally records the request, so the
        // pending data is set by hand. Tests then read the index: 20 while the request is open, -1
        // once it is answered.
        friends->m_BattleReqestData.m_nTargetIndex = 20;
        friends->m_BattleReqestData.m_strTargetName = "Hawks";
        friends->FRIEND_BATTLE_REQUEST_POPUP()->Show(1, 20, "Hawks");
    }

    engine::DateTime start{2026, 3, 1, 12, 0, 0};
};

// The UI view camera as the camera manager gives it to the UI manager.
struct ViewCamera : UIViewCameraOutlet {
    bool IsUIViewCameraActive() const override { return on; }
    void SetUIViewCameraActive(bool bActive) override { on = bActive; }
    // Plain state with no camera behind it: a test switches it on, accepts a request and sees
    // whether the accept switched it off.
    bool on = false;
};

TEST_F(TPU_Friend_BannersTest, ThreeNoticesInOneSecondShowOneAfterAnotherInArrivalOrder) {
    // The times checked at the end are absolute clock readings, so they hold only if the first
    // notice begins at zero.
    ASSERT_EQ(engine::Time::unscaledTime(), 0.0f);
    friends->ShowFriendNotice(1, 7, "Cats", -1);
    Frames(20);
    friends->ShowFriendNotice(3, 8, "Owls", -1);
    Frames(20);
    friends->ShowFriendNotice(5, 9, "<b>hi</b>", 33);
    Notice* banner = NoticeBanner();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->IsShow());
    // The first notice is on screen and is not counted, so three arrivals leave two waiting.
    EXPECT_EQ(banner->ReserveList().size(), 2u);
    EXPECT_EQ(banner->m_RootObj->parent(), ui->UPPER_CANVAS_TRANSFORM());

    std::vector<std::string> shown{banner->MessageText()};
    std::vector<float> at{engine::Time::unscaledTime()};
    // The condition also does the recording: a change of text marks the next notice, so the three
    // texts must differ. The return value is dropped because a timeout shows up as a missing entry
    // in the comparisons below.
    RunUntil([&] {
        if (banner->IsShow() && banner->MessageText() != shown.back()) {
            shown.push_back(banner->MessageText());
            at.push_back(engine::Time::unscaledTime());
        }
        return shown.size() == 3 && !banner->IsShow();
    }, 30.0f);
    // A type that carries a message shows it without a text number, and its tags are escaped so
    // that a player's markup appears as typed.
    EXPECT_EQ(shown, (std::vector<std::string>{"#160 Cats", "#162 Owls", "&lt;b&gt;hi&lt;/b&gt;"}));
    ASSERT_EQ(at.size(), 3u);
    // Each normal notice: 0.7 s in, out once more than 4 whole seconds of the local clock have
    // passed since it began, 0.7 s back; the next starts as it goes.
    EXPECT_NEAR(at[1], 5.7f, 0.05f);
    // The second notice begins at 5.7, which the local clock reads as 5. More than 4 whole seconds
    // later is 10, and the slide back ends at 10.7. The gap is therefore 5.0 and not 5.7, because
    // the fraction lost at the start shortens the stay.
    EXPECT_NEAR(at[2], 10.7f, 0.05f);
    EXPECT_EQ(banner->NoticeType(), Notice::enumFriendNoticeType::none);
}

TEST_F(TPU_Friend_BannersTest, AnInvitationSlidesInOverOnePointOneSecondsAndGoesAfterSeven) {
    friends->ShowFriendNotice(2, 44, "Owls", 71);
    Notice* banner = NoticeBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->m_rectTr->sizeDelta().y, 220.0f);
    EXPECT_TRUE(banner->m_OkButton->activeSelf());
    // Half the height of 220 above the anchor, ending half the height below it, so the slide
    // covers exactly one banner height.
    EXPECT_EQ(Y(banner->m_rectTr), 110.0f);
    const float in = RunUntil([&] { return banner->TimerType() == Notice::enumTimer::invite_notice_ing; }, 3.0f);
    EXPECT_NEAR(in, 1.1f, 0.03f);
    EXPECT_EQ(Y(banner->m_rectTr), -110.0f);
    const float out = RunUntil([&] { return banner->TimerType() == Notice::enumTimer::invite_notice_hide; }, 10.0f);
    // The stay ends on a whole second of the local clock, so the test allows a window of about one
    // second past 7 instead of an exact time. A timeout would return -1 and fail here.
    EXPECT_GT(out, 7.0f);
    EXPECT_LE(out, 8.05f);
    const float gone = RunUntil([&] { return !banner->IsShow(); }, 3.0f);
    EXPECT_NEAR(gone - out, 1.1f, 0.05f);
    EXPECT_EQ(banner->m_RootObj->localPosition().y, 683.0f);
}

TEST_F(TPU_Friend_BannersTest, ANoticeTappedAwayKeepsItsTimersAndTheQueueMovesOn) {
    friends->ShowFriendNotice(3, 8, "Owls", -1);
    Frames(10);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::TC_FRIEND_BATTLE_NOTICE_BTN));
    Notice* banner = NoticeBanner();
    EXPECT_FALSE(banner->IsShow());
    friends->ShowFriendNotice(4, 300, "", -1);
    // The tap hides the banner but does not free it: its timers still run for the first notice, so
    // a new one has to queue although nothing is visible.
    EXPECT_EQ(banner->ReserveList().size(), 1u);
    // The first notice began at the start and would have gone at about 5.7. A banner back before 5
    // seconds would mean that the tap had cut the timers short.
    EXPECT_GT(RunUntil([&] { return banner->IsShow(); }, 8.0f), 5.0f);
    // With an empty name, the text is filled with the number passed as the second argument.
    EXPECT_EQ(banner->MessageText(), "#169 300");
}

TEST_F(TPU_Friend_BannersTest, AnInvitationAnsweredOnTheBannerNamesTheBannersMailAndInviter) {
    Connect();
    friends->ShowFriendNotice(2, 44, "Owls", 71);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_INVITE_RESPON_BTN), 0);
    // The click passes no ids, so both must come from the banner: mail 71, then inviter 44, each
    // as four bytes with the lowest first.
    EXPECT_EQ(SentBody(4102), (Bytes{0, 71, 0, 0, 0, 44, 0, 0, 0}));
    EXPECT_FALSE(NoticeBanner()->IsShow());
}

TEST_F(TPU_Friend_BannersTest, TheRequestBannerSlidesInOverOnePointFiveSecondsAndStaysTen) {
    friends->m_BattleReqestData.m_nTargetIndex = 20;
    friends->m_BattleReqestData.m_strTargetName = "Hawks";
    FriendRequestBannerOutlet* outlet = friends->FRIEND_BATTLE_REQUEST_NOTICE_POPUP();
    outlet->Show(1, 20, "Hawks");
    // Show fills the banner and the timer is started separately. As the checks below step through
    // them, 1 is sliding in, 2 staying, 3 sliding out and 4 hidden with the request still pending.
    outlet->SetTimer(1);
    Request* banner = RequestBanner();
    EXPECT_EQ(banner->MessageText(), "#161 Hawks");
    EXPECT_EQ(Y(banner->m_rectTr), 100.0f);
    const float in = RunUntil([&] { return banner->TimerType() == 2; }, 3.0f);
    EXPECT_NEAR(in, 1.5f, 0.03f);
    EXPECT_EQ(Y(banner->m_rectTr), -50.0f);
    const float out = RunUntil([&] { return banner->TimerType() == 3; }, 12.0f);
    EXPECT_GT(out, 10.0f);
    EXPECT_LE(out, 11.05f);
    const float ready = RunUntil([&] { return banner->TimerType() == 4; }, 3.0f);
    EXPECT_NEAR(ready - out, 1.5f, 0.05f);
    EXPECT_FALSE(banner->IsShow());
    // Still pending: a tap (or the friend screen) brings up the popup for it.
    EXPECT_EQ(friends->m_BattleReqestData.m_nTargetIndex, 20);
    banner->m_eType = Request::enumFriendRequestNoticeType::battle;
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_SHOW_BTN));
    ASSERT_TRUE(Popup()->IsShow());
    EXPECT_EQ(Popup()->TitleText(), "#154 Hawks");
    // Opening the popup moves the timer on from 4 to 5, so the banner's state tells a request
    // already brought up from one still waiting.
    EXPECT_EQ(banner->TimerType(), 5);
}

TEST_F(TPU_Friend_BannersTest, ARequestAwayFromTheFriendScreenShowsTheBannerAndADeclineAnswersOne) {
    Connect();
    CFriendInfo hawks;
    hawks.nFriend_idx = 20;
    hawks.szTeamName = "Hawks";
    friends->AddFriend(hawks);
    server::PacketBody request;
    request.U32(20).Str("Hawks");
    ASSERT_TRUE(Push(4108, request.bytes));
    EXPECT_EQ(friends->m_BattleReqestData.m_nTargetIndex, 20);
    ASSERT_TRUE(RequestBanner()->IsShow());
    EXPECT_EQ(RequestBanner()->TimerType(), 1);
    // The popup is created and filled as the request arrives but stays hidden; the tap on the
    // banner only has to show it.
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(Popup()->IsShow());  // loaded, filled and waiting
    EXPECT_EQ(Popup()->TitleText(), "#154 Hawks");

    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_SHOW_BTN));
    ASSERT_TRUE(Popup()->IsShow());
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_CANCEL_BTN));
    // The leading byte is the answer, 1 for a decline and 0 for an accept, followed by the
    // requester's index 20 in four bytes.
    EXPECT_EQ(SentBody(4110), (Bytes{1, 20, 0, 0, 0}));
    EXPECT_FALSE(Popup()->IsShow());
    EXPECT_EQ(RequestBanner()->TimerType(), 0);
    EXPECT_EQ(friends->m_BattleReqestData.m_nTargetIndex, -1);
}

TEST_F(TPU_Friend_BannersTest, TheRequestersCancelClosesTheBannerAndThePopupAndSaysSo) {
    Connect();
    friends->m_BattleReqestData.m_nTargetIndex = 20;
    friends->m_BattleReqestData.m_strTargetName = "Hawks";
    friends->FRIEND_BATTLE_REQUEST_NOTICE_POPUP()->Show(1, 20, "Hawks");
    server::PacketBody cancel;
    // The last field carries the same 20 as the pending request.
    cancel.U8(0).U32(0).U32(20);
    ASSERT_TRUE(Push(4116, cancel.bytes));
    EXPECT_EQ(friends->m_BattleReqestData.m_nTargetIndex, -1);
    EXPECT_FALSE(RequestBanner()->IsShow());
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_ANS_FRIEND_BATTLE_REQUEST);
}

TEST_F(TPU_Friend_BannersTest, AcceptingFromTheShopClosesOnlyTheShopThenAnswersZeroFromTheFriendScreen) {
    Connect();
    for (TPUI_GROUP g : {TPUI_GROUP::eTG_SHOP, TPUI_GROUP::eTG_FRIEND, TPUI_GROUP::eTG_MAIN, TPUI_GROUP::eTG_TOPBAR}) {
        GroupTemplate(g);
        RegisterTestGroup(g);
    }
    ui->AddUIGroup(TPUI_GROUP::eTG_TOPBAR);
    ui->AddUIGroup(TPUI_GROUP::eTG_SHOP);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_SHOP);
    Frames(20);
    friends->m_BattleReqestData.m_nTargetIndex = 20;
    friends->m_BattleReqestData.m_strTargetName = "Hawks";
    friends->FRIEND_BATTLE_REQUEST_POPUP()->Show(1, 20, "Hawks");
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_OK_BTN));
    // The screen changes within the click itself, while the old group's removal is checked only
    // after more frames have run.
    EXPECT_EQ(ui->CURR_UI_TYPE(), TPUI_GROUP::eTG_FRIEND);
    EXPECT_EQ(SentBody(4110), (Bytes{0, 20, 0, 0, 0}));
    EXPECT_FALSE(Popup()->IsShow());
    Frames(30);
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_SHOP));
    EXPECT_TRUE(ui->FindUI(TPUI_GROUP::eTG_TOPBAR));
}

TEST_F(TPU_Friend_BannersTest, AcceptingWithAMisfitLineUpShowsThePositionPopupAndSendsNothing) {
    Connect();
    GroupTemplate(TPUI_GROUP::eTG_FRIEND);
    RegisterTestGroup(TPUI_GROUP::eTG_FRIEND);
    // The card's main position is catcher, so placing it at third base makes the line-up a misfit.
    PlayerCard* catcher = Catcher(DEF_POSITION::ePDP_3STBASE);
    ASSERT_NE(catcher, nullptr);
    Requested();
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_OK_BTN));
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_TEAMCARD_POSITION_NOT_MATCH);
    EXPECT_EQ(ui->POPUP()->NoticeText(), "#1100106");
    // A refusal must leave the request untouched: the popup stays open, the index stays 20 and
    // nothing is sent, so the player can fix the line-up and accept again.
    EXPECT_TRUE(Popup()->IsShow());
    EXPECT_EQ(friends->m_BattleReqestData.m_nTargetIndex, 20);
    EXPECT_EQ(SentCount(4110), 0u);

    // Mended, the same request is accepted.
    ui->POPUP()->ClosePopupCase();
    catcher->DEFENSE_POSITION(DEF_POSITION::ePDP_CATCHER);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_OK_BTN));
    EXPECT_EQ(SentBody(4110), (Bytes{0, 20, 0, 0, 0}));
    EXPECT_FALSE(Popup()->IsShow());
}

TEST_F(TPU_Friend_BannersTest, AcceptingClosesWhatTheCurrentScreenNeedsClosedAndTheFaceCameraWhereItFilmed) {
    Connect();
    for (TPUI_GROUP g : {TPUI_GROUP::eTG_FRIEND, TPUI_GROUP::eTG_MAIN, TPUI_GROUP::eTG_TOPBAR, TPUI_GROUP::eTG_TEAM_INFO,
                         TPUI_GROUP::eTG_CUSTOMIZING, TPUI_GROUP::eTG_OPEN_PACK}) {
        GroupTemplate(g);
        RegisterTestGroup(g);
    }
    auto customize = std::make_unique<CustomizeSystem>();
    customize->PREFAB_NAME("UIPrefabs/CustomizeSystem");
    ASSERT_TRUE(customize->Initialize());
    TINFO::CUST_SYSTEM(std::move(customize));
    // The system now belongs to TINFO. This reference is good only until the release at the end of
    // the test.
    CustomizeSystem& faces = *TINFO::CUST_SYSTEM();
    ViewCamera view;
    // The manager is given the address of a local object, so it must be cleared before the test
    // returns.
    ui->UI_VIEW_CAMERA(&view);
    PlayerCard card;

    using G = TPUI_GROUP;
    struct Case {
        G current;
        std::vector<G> open;    // besides the current one
        std::vector<G> closed;  // the current one among them, where it closes
        bool faceCameraOff;
    };
    const Case cases[] = {
        {G::eTG_TEAM_INFO, {G::eTG_TOPBAR, G::eTG_MAIN, G::eTG_CUSTOMIZING}, {G::eTG_TEAM_INFO, G::eTG_CUSTOMIZING}, true},
        {G::eTG_OPEN_PACK, {G::eTG_TOPBAR, G::eTG_MAIN}, {G::eTG_OPEN_PACK, G::eTG_TOPBAR, G::eTG_MAIN}, true},
        {G::eTG_MAIN, {G::eTG_TOPBAR}, {G::eTG_TOPBAR, G::eTG_MAIN}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.current));
        ui->ClearAllUI();
        for (G g : c.open) ui->AddUIGroup(g);
        ui->AddUIGroup(c.current);
        ui->SetCurrentUIGroup(c.current);
        Frames(20);
        // Switched on after the groups have settled, so a later change comes from the accept and
        // not from opening the screens.
        view.on = true;
        faces.SetACtiveFaceCamera(true);
        const Ref<GameObject> face = faces.BuildPlayerFace(card);
        ASSERT_NE(face.get(), nullptr);
        Requested();
        // Each case sends identical bytes, so the body alone could match the previous case's
        // answer. The count proves that a new one went out.
        const size_t answers = SentCount(4110);
        ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_OK_BTN));
        EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_FRIEND);
        ASSERT_EQ(SentCount(4110), answers + 1);
        EXPECT_EQ(SentBody(4110), (Bytes{0, 20, 0, 0, 0}));
        EXPECT_EQ(faces.FACE_CAMERA()->gameObject()->activeSelf(), !c.faceCameraOff);
        // The reference reads null once its object is destroyed, so the built face must go exactly
        // where the face camera is turned off.
        EXPECT_EQ(face.get() == nullptr, c.faceCameraOff);
        // Only the team info screen gives up the view camera; the open pack case turns off the
        // face camera yet leaves this one on.
        EXPECT_EQ(view.on, c.current != G::eTG_TEAM_INFO);
        Frames(30);
        std::vector<G> all = c.open;
        all.push_back(c.current);
        for (G g : all) {
            const bool closed = std::find(c.closed.begin(), c.closed.end(), g) != c.closed.end();
            // Groups outside the closed list must survive: from team info, the top bar and main
            // stay open while customizing goes.
            EXPECT_EQ(ui->FindUI(g), !closed) << static_cast<int>(g);
        }
    }
    // The order matters: the manager drops the local camera, then the face object is destroyed
    // through the system, and only then is the system released.
    ui->UI_VIEW_CAMERA(nullptr);
    faces.DestroyFaceObj();
    TINFO::CUST_SYSTEM(nullptr);
}

TEST_F(TPU_Friend_BannersTest, ClearUIDestroysAllThreeAndTheNextUseMakesThemAgain) {
    friends->ShowFriendNotice(3, 8, "Owls", -1);
    friends->FRIEND_BATTLE_REQUEST_NOTICE_POPUP()->Show(1, 20, "Hawks");
    friends->FRIEND_BATTLE_REQUEST_POPUP()->Show(1, 20, "Hawks");
    const Transform* canvas = ui->UPPER_CANVAS_TRANSFORM();
    EXPECT_NE(canvas->Find("UIFriendBattleNotice"), nullptr);
    friends->ClearUI();
    EXPECT_EQ(canvas->Find("UIFriendBattleNotice"), nullptr);
    EXPECT_EQ(canvas->Find("UIFriendBattleRequestNotice"), nullptr);
    EXPECT_EQ(canvas->Find("UIFriendBattleRequestPopup"), nullptr);
    friends->ShowFriendNotice(3, 9, "Elks", -1);
    EXPECT_EQ(NoticeBanner()->MessageText(), "#162 Elks");
    // The Owls notice was still showing when ClearUI ran. A banner that outlived it would have
    // queued Elks; a fresh one shows it at once.
    EXPECT_TRUE(NoticeBanner()->ReserveList().empty());
}

}  // namespace
}  // namespace ballpark::test

// The friend screen over the loopback with the server double's friends: the first opening with and
// without the friends held, the ranking pass that drops a friend the server no longer lists, the
// per-friend menu by online state, a second showing, the mail list asked once per showing, the rank
// button that opens the rank list over the main lobby, the add-by-ID popup's checks and request, the
// message edit popup's checks, the message and battle tabs with the server double's mail, a battle
// asked for and cancelled from the ready popup, and invitations answered from the bar and the banner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "data/ItemManager.h"
#include "data/LeagueManager.h"
#include "engine/io/Application.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "match/realtime/RTPlayManager.h"
#include "support/TestTempDir.h"
#include "net/PacketInterface.h"
#include "data/FRIEND_MAILCONTENTS.h"
#include "support/ui/FriendScreenScene.h"
#include "tools/server/ScriptedFriendMail.h"
#include "tools/server/ScriptedFriends.h"
#include "ui/friend/FriendWidgetMaker.h"
#include "ui/lobby/TPUIGroup_Main.h"
#include "ui/social/TPUIGroup_RankListPopup.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using G = TPUI_GROUP;
using server::ScriptedFriends;

// Drives the screen as a player would: presses go through the UI manager, requests travel over the
// loopback, and answers come in while frames are pumped. The server's friendships and the friends
// the client holds are separate, and a test fills either or both to set up agreement or a
// difference between them. Requests are checked by packet number and body, with numbers in
// little-endian order. Giving a packet number an empty handler leaves it unanswered, which lets a
// test look at the state before any answer.
constexpr uint16_t kSelectList = 4094, kRankList = 4096, kMailList = 4106, kAddByID = 4142;

// The answers the client does not read itself go to the UI manager, as the scene host passes them.
class ToScreens : public PacketInterface {
public:
    explicit ToScreens(TPUIManager* ui) : m_UI(ui) {}
    void OnConnectionEvent(ORTCPEventType, ORTCPEventParams&) override {}
    // Just the packet number goes on; the body and the other arguments are not handed to the
    // screens.
    void OnProcessPacket(PKI_TYPE, uint16_t type, const std::vector<uint8_t>&, uint8_t) override {
        m_UI->OnProcessPacket(static_cast<PACKET_TYPE>(type));
    }

private:
    // Not owned; the manager has to outlive this object.
    TPUIManager* m_UI;
};

class TPUIGroup_FriendTest : public FriendScreenScene {
protected:
    void SetUp() override {
        // These strings are added before the base SetUp. The language test looks for them in the
        // screen's texts.
        for (const auto& [id, t] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"146", "Message"}, {"148", "Delete"}, {"1100037", "Shop"}})
            tables["TBL/NMStringTBL"].push_back(TableRow({id, t, t, "j", "e", "c", "c"}));
        FriendScreenScene::SetUp();
        scripted = std::make_unique<ScriptedFriends>(server);
        // The own user has to exist on the server before the sign-in names it, and both come
        // before the client connects.
        scripted->AddUser({static_cast<uint32_t>(kOwnUserIndex), "me_id", "My Team", 10010, 100, true});
        scripted->SignIn(kOwnUserIndex);
        toScreens = std::make_unique<ToScreens>(ui);
        Connect();
        Frames(3);
        // Set after the connection and three frames, so packets handled during the sign-in do not
        // reach the screens by this way.
        client->SetPacketInterface(toScreens.get());
    }
    // A user of the server who is a friend of the signed-in one.
    void ServerFriend(uint32_t idx, bool bOnline, int32_t balls = 0) {
        // The team number is ten times the user index, which keeps the two apart in a body: a
        // message to friend 7 carries 7 and then 70.
        scripted->AddUser({idx, "id" + std::to_string(idx), "Team" + std::to_string(idx), static_cast<int32_t>(idx * 10),
                           balls, bOnline});
        // This writes the server's side alone. A test that wants the client to hold the friend
        // before the first answer also calls AddFriend.
        ASSERT_TRUE(scripted->MakeFriends(kOwnUserIndex, idx));
    }
    bool Unlocked() { return Until([&] { return !Screen()->IsUILocked(); }); }
    void Press(B button) { ui->OnClick(static_cast<int32_t>(button)); }
    // The value tells which row or answer is meant: a user index on the friend list, a mail number
    // on the message list, a team number on the battle list.
    void Press(B button, int32_t value) { ui->OnClick(static_cast<int32_t>(button), value); }

    std::unique_ptr<ScriptedFriends> scripted;
    std::unique_ptr<ToScreens> toScreens;
    TestTempDir dataDir;
};

TEST_F(TPUIGroup_FriendTest, AFirstOpeningWithTheFriendsHeldShowsThemAndAsksForTheRankingFromRowZero) {
    ServerFriend(7, true);
    ServerFriend(8, false);
    friends->AddFriend(Friend(7, 1, 1, "Team7"));
    friends->AddFriend(Friend(8, 0, 1, "Team8"));
    // Marks the friends as already loaded, so the opening goes straight to the ranking request and
    // the paged friend list is not asked for.
    friends->m_bFirstFriendDataLoad = true;

    Open();
    // The rows are there before any answer, and the input waits for the first list load.
    EXPECT_EQ(InUse(List().OnlineSection()), (std::vector<int32_t>{7}));
    EXPECT_EQ(InUse(List().OfflineSection()), (std::vector<int32_t>{8}));
    EXPECT_TRUE(Screen()->IsUILocked());
    Press(B::eBTC_FRIEND_POPUP_MSG_LIST);  // a locked screen ignores single presses
    // Row 0, 60 rows, the highest friend number held (8).
    EXPECT_EQ(SentBody(kRankList), (Bytes{0, 0, 0, 0, 60, 0, 0, 0, 8, 0, 0, 0}));
    EXPECT_EQ(SentCount(kSelectList), 0u);
    ASSERT_TRUE(Unlocked());
    // The press made under the lock was dropped, not put off: even after the unlock no mail
    // request has gone out.
    EXPECT_EQ(SentCount(kMailList), 0u);
    EXPECT_EQ(InUse(List().OnlineSection()), (std::vector<int32_t>{7}));
    EXPECT_EQ(Screen()->BOTTOM_MENU().LitMenu(), static_cast<int>(TPU_FriendBottomMenu::MENU_TYPE::E_FRIEND));
}

TEST_F(TPUIGroup_FriendTest, AFirstOpeningStaysLockedUntilItsListLoadEnds) {
    server.On(kSelectList, [](server::GameServerDouble&, const server::GameServerDouble::Frame&) {});  // unanswered
    Open();
    // Waiting for the request first shows that the load has begun, so the frames that follow test
    // the lock during the load and not before it.
    ASSERT_TRUE(Until([&] { return server.Count(kSelectList) == 1; }));
    Frames(60);  // a second: the timed unlock of a later showing does not apply
    EXPECT_TRUE(Screen()->IsUILocked());
}

TEST_F(TPUIGroup_FriendTest, ALanguageChangeRewritesTheTextsOfAHiddenScreen) {
    Open();
    // Whatever the action's name suggests, the screen object stays, and so its texts can still be
    // rewritten and read.
    Screen()->Hide(TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION, 0);
    EXPECT_TRUE(Screen()->RefreshText());
    auto text = [&](const std::string& path) {
        return Screen()->ROOT()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    };
    // The paths reach into popups, the friend menu and the bottom menu, so texts that are out of
    // view have to be rewritten too.
    EXPECT_EQ(text("backup_root/MailPopupBtn/OkBtn/Text"), "Message");
    EXPECT_EQ(text("backup_root/MailPopupBtn/CancleBtn/Text"), "Delete");
    EXPECT_EQ(text("InBox/FriendListGroup/UIFriendMenuPopup/InBox/DeleteBtn/Text"), "Delete");
    EXPECT_EQ(text("BottomMenu/BG/MenuGroup/Menu1/Label"), "Shop");
}

TEST_F(TPUIGroup_FriendTest, AFirstOpeningWithoutTheFriendsAsksForThemInPagesOfThirty) {
    // 31 friends are one more than a page holds, which forces a second request. The odd numbers
    // are online: 1, 3, up to 31, which makes 16.
    for (uint32_t idx = 1; idx <= 31; ++idx) ServerFriend(idx, idx % 2 == 1);

    Open();
    ASSERT_TRUE(Until([&] { return server.Count(kSelectList) == 2; }));
    const auto asked = server.Received(kSelectList);
    // A body is the first row and then the page size, so the second page starts at row 30.
    EXPECT_EQ(asked[0].body, (Bytes{0, 0, 0, 0, 30, 0, 0, 0}));
    EXPECT_EQ(asked[1].body, (Bytes{30, 0, 0, 0, 30, 0, 0, 0}));
    ASSERT_TRUE(Unlocked());
    EXPECT_EQ(friends->GetFriendCount(), 31);
    // A section's first entry is not a friend, so one is taken off each size before they are added
    // up.
    EXPECT_EQ(List().OnlineSection().size() - 1 + List().OfflineSection().size() - 1, 31u);
    EXPECT_EQ(List().OnlineCount(), 16);
}

TEST_F(TPUIGroup_FriendTest, TheRankingPassDropsAFriendTheServerNoLongerListsFromViewAndManager) {
    ServerFriend(7, true);
    friends->AddFriend(Friend(7, 1, 1, "Team7"));
    // Friend 9 is held by the client but unknown to the server, so the ranking answer will not
    // list it.
    friends->AddFriend(Friend(9, 1, 2, "Gone"));
    friends->m_bFirstFriendDataLoad = true;

    Open();
    // Friend 9 is still in view here: the rows come from what the client holds, and the ranking
    // answer is what removes it.
    EXPECT_EQ(InUse(List().OnlineSection()), (std::vector<int32_t>{7, 9}));
    ASSERT_TRUE(Unlocked());
    EXPECT_EQ(friends->Find(9), nullptr);
    EXPECT_NE(friends->Find(7), nullptr);
    EXPECT_EQ(InUse(List().OnlineSection()), (std::vector<int32_t>{7}));
}

TEST_F(TPUIGroup_FriendTest, ABrokenRankingAnswerIsDroppedWholeAndUnlocksTheScreen) {
    ServerFriend(7, true);
    Open();
    ASSERT_TRUE(Unlocked());
    // Page head: result 0, row 0, 60 rows; then the count.
    const Bytes head{0, 0, 0, 0, 0, 60, 0, 0, 0};
    // The entry calls friend 7 offline while the client holds it as online. If any part of a
    // broken answer were applied, the row would change section and the state check below would
    // fail.
    const Bytes entry7{1, 0, 7, 0, 0, 0, 0, 100, 0, 0, 0};  // ranking 1, friend 7 offline, 100 balls
    struct Case {
        const char* what;
        Bytes tail;
    };
    // The tails break at later and later points: 4 bytes into an entry of 11, after one whole
    // entry where the count says 3, and in a detail name of 3 bytes where a letter takes 2. The
    // last two contain a complete entry, so reading has to finish before anything is applied. Note
    // that b{3} is a single byte of value 3, not three bytes.
    const Case cases[] = {
        {"an entry cut short", {1, 1, 0, 7, 0}},
        {"a count above the entries", [&] { Bytes b{3}; b.insert(b.end(), entry7.begin(), entry7.end()); return b; }()},
        {"a detail name of an odd byte count",
         [&] {
             Bytes b{1};
             b.insert(b.end(), entry7.begin(), entry7.end());
             b.insert(b.end(), {1, 1, 9, 0, 0, 0, 7, 0, 0, 0, 0, 3, 0, 'a', 0, 'b', 70, 0, 0, 0});
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer is delivered without a request, so the lock a request would have set is put
        // on by hand.
        Screen()->SetUILock(true);
        Bytes body = head;
        body.insert(body.end(), c.tail.begin(), c.tail.end());
        // True is expected for a broken answer as well: the packet counts as handled although its
        // content is dropped.
        EXPECT_TRUE(Deliver(PACKET_TYPE::A_FRIEND_SELECT_RANK_LIST, body));
        // The lock has to come off on the failure path too, or the screen would go on ignoring
        // presses.
        EXPECT_FALSE(Screen()->IsUILocked());
        EXPECT_EQ(InUse(List().OnlineSection()), (std::vector<int32_t>{7}));
        EXPECT_EQ(friends->Find(7)->btOnlineState, 1);
        EXPECT_EQ(friends->Find(7)->szTeamName, "Team7");
    }
}

TEST_F(TPUIGroup_FriendTest, TheMenuIs312HighWithTheBattleButtonOnlineAnd250WithoutItOffline) {
    ServerFriend(7, true);
    ServerFriend(8, false);
    Open();
    ASSERT_TRUE(Unlocked());
    // Kept for both friends: the same menu object serves the two, and the button is switched on
    // and off within it.
    Transform* battle = Screen()->MENU_POPUP().Root()->Find("InBox/BattleBtn");

    Press(B::eBTC_FRIEND_LIST_MEMBER, 7);
    EXPECT_FLOAT_EQ(Screen()->MENU_POPUP().SizeDelta().y, 312.0f);
    EXPECT_TRUE(battle->gameObject()->activeSelf());
    EXPECT_TRUE(battle->gameObject()->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(Screen()->IsShowMenuPopup(7));

    // Pressing another friend while the menu is open refills it for that friend; it does not have
    // to be closed first.
    Press(B::eBTC_FRIEND_LIST_MEMBER, 8);
    EXPECT_FLOAT_EQ(Screen()->MENU_POPUP().SizeDelta().y, 250.0f);
    EXPECT_FALSE(battle->gameObject()->activeSelf());
    EXPECT_FALSE(battle->gameObject()->GetComponent<engine::Button>()->interactable());
    // The offline friend cannot be asked for a battle.
    Press(B::eBTC_FRIEND_BATTLE_BTN);
    // The press goes to the UI manager and not through the switched-off button, so the screen's
    // own check has to refuse it. A target of -1 means that no battle is asked for.
    EXPECT_EQ(SentCount(4108), 0u);
    EXPECT_EQ(friends->m_BattleReqestData.m_nTargetIndex, -1);

    // The delete button asks for the selected friend and closes the menu.
    Press(B::eBTC_FRIEND_DELETE_BTN);
    EXPECT_EQ(SentBody(4092), (Bytes{8, 0, 0, 0}));
    EXPECT_FALSE(Screen()->MENU_POPUP().IsShow());
    // The friend leaves the manager when the server's answer arrives, so this has to wait, while
    // the menu closed at once.
    ASSERT_TRUE(Until([&] { return friends->Find(8) == nullptr; }));
    EXPECT_TRUE(InUse(List().OfflineSection()).empty());
}

TEST_F(TPUIGroup_FriendTest, ASecondShowingKeepsTheRowsAsksAgainAndUnlocksAfterAQuarterSecond) {
    ServerFriend(7, true);
    Open();
    ASSERT_TRUE(Unlocked());
    // Entry 1 is the first friend's row. The pointer is kept to show later that the second showing
    // uses the same object and did not build a new one.
    GameObject* row = List().OnlineSection()[1]->OBJECT();
    Press(B::eBTC_FRIEND_LIST_MEMBER, 7);

    Press(B::eBTC_FRIEND_TO_BACK);
    Frames(2);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN);
    // Going back hides the screen but keeps it, and with it the rows and the selection.
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->IsShow());

    // This time the ranking list goes unanswered.
    server.On(kRankList, [](server::GameServerDouble&, const server::GameServerDouble::Frame&) {});
    // The first showing has already asked once, so the second is measured against this count.
    const size_t asked = server.Count(kRankList);
    Open();
    EXPECT_TRUE(Screen()->IsUILocked());
    EXPECT_EQ(Screen()->CurrentMenu(), TPUIGroup_Friend::enumMenu::friend_);
    EXPECT_EQ(List().OnlineSection()[1]->OBJECT(), row);
    // The selection made before leaving is still there, although the menu popup belonged to the
    // earlier showing.
    EXPECT_EQ(List().SelectedFriendIdx(), 7);
    ASSERT_TRUE(Until([&] { return server.Count(kRankList) == asked + 1; }));
    EXPECT_EQ(server.Received(kRankList).back().body, (Bytes{0, 0, 0, 0, 60, 0, 0, 0, 1, 0, 0, 0}));
    const float shown = engine::Time::unscaledTime();
    ASSERT_TRUE(Unlocked());
    // With the ranking unanswered, no list load can end the lock, so it is the timer that does. A
    // first opening has no such timer and would stay locked here.
    EXPECT_GE(engine::Time::unscaledTime() - shown, 0.25f);
}

TEST_F(TPUIGroup_FriendTest, TheMailListIsAskedOnceAShowingFromTheLastMessageNumber) {
    Open();
    ASSERT_TRUE(Unlocked());
    // The request starts from this number: 42 fills the first four bytes of the body.
    friends->LastMessageNo(42);

    Press(B::eBTC_FRIEND_POPUP_MSG_LIST);
    EXPECT_EQ(SentBody(kMailList), (Bytes{42, 0, 0, 0, 0, 0, 0, 0, 30}));
    EXPECT_TRUE(Screen()->IsUILocked());
    Screen()->SetUILock(false);  // as the end of the mail list does
    Press(B::eBTC_FRIEND_POPUP_FRIEND_LIST);
    Press(B::eBTC_FRIEND_POPUP_MSG_LIST);
    // Leaving the message tab and coming back within one showing does not ask again.
    EXPECT_EQ(SentCount(kMailList), 1u);

    // Hiding ends the showing, and the next one may ask for the mail once more.
    Screen()->Hide(TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION, 0);
    Open();
    ASSERT_TRUE(Unlocked());
    Press(B::eBTC_FRIEND_POPUP_MSG_LIST);
    ASSERT_TRUE(Until([&] { return server.Count(kMailList) == 2; }));
}

TEST_F(TPUIGroup_FriendTest, TheRankButtonOpensTheRankListOverTheMainLobby) {
    // The manager builds a group from its registered class, so this has to come before the press
    // that opens the rank list.
    ui->RegisterUIGroupClass(G::eTG_RANK_LIST, [] { return std::make_unique<TPUIGroup_RankListPopup>(); });
    // Created just when the registry has none, so a manager that is already there is not replaced.
    if (!R27_GLOBAL::LEAGUE_MANAGER()) R27_GLOBAL::LEAGUE_MANAGER(std::make_unique<LeagueManager>());
    Open();
    ASSERT_TRUE(Unlocked());
    Press(B::eBTC_FRIEND_TO_RANK);
    auto* rank = dynamic_cast<TPUIGroup_RankListPopup*>(ui->FindUIGroup(G::eTG_RANK_LIST));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_RANK_LIST);
    // The lobby, not the friend screen, is recorded as the previous screen, and it stays visible
    // underneath.
    EXPECT_EQ(ui->PREV_UI_TYPE(), G::eTG_MAIN);
    ASSERT_NE(ui->FindUIGroup(G::eTG_MAIN), nullptr);
    EXPECT_TRUE(ui->FindUIGroup(G::eTG_MAIN)->IsShow());
    ASSERT_NE(Screen(), nullptr);  // kept for the next opening
    EXPECT_FALSE(Screen()->IsShow());
    // The list asks for its first page, the league page at the team's level.
    ASSERT_TRUE(Until([&] { return server.Count(4068) == 1; }));
    // Using at(0) makes an empty body fail with an exception instead of reading past its end.
    EXPECT_EQ(server.Received(4068).back().body.at(0), 0u);
}

TEST_F(TPUIGroup_FriendTest, TheEventButtonOpensTheMainLobbyAtItsEventList) {
    // The path is set before the lobby is built, so that files kept there go to this test's own
    // directory.
    engine::Application::persistentDataPath(dataDir.str());
    // The lobby's own class is registered because the check below casts to it to read which match
    // list is open.
    ui->RegisterUIGroupClass(G::eTG_MAIN, [] { return std::make_unique<TPUIGroup_Main>(); });
    TINFO::RTPLAY(std::make_unique<RTPlayManager>());
    if (!R27_GLOBAL::ITEM_MANAGER()) R27_GLOBAL::ITEM_MANAGER(std::make_unique<ItemManager>());
    if (!R27_GLOBAL::LEAGUE_MANAGER()) R27_GLOBAL::LEAGUE_MANAGER(std::make_unique<LeagueManager>());
    Open();
    ASSERT_TRUE(Unlocked());
    Press(B::eBTC_FRIEND_TO_EVENT);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN);
    auto* lobby = dynamic_cast<TPUIGroup_Main*>(ui->FindUIGroup(G::eTG_MAIN));
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->CURRENT_MATCH_LIST_TYPE(), TPUIGroup_Main::MATCH_LIST_TYPE::E_EVENT_LOBBY);
    EXPECT_FALSE(Screen()->IsShow());
    // The path is global state that points into this fixture's directory, so it is put back for
    // the tests that follow.
    engine::Application::Reset();
}

TEST_F(TPUIGroup_FriendTest, TheAddByIDPopupTrimsChecksTheLengthAndTheOwnIDAndSendsTheRest) {
    server.On(kAddByID, [](server::GameServerDouble&, const server::GameServerDouble::Frame&) {});  // unanswered
    Open();
    ASSERT_TRUE(Unlocked());
    TPU_Friend_AddFriendEditPopup& popup = Screen()->ADD_FRIEND_POPUP();
    struct Case {
        std::string typed;
        const char* refusal;  // the popup's text, or none when the ID is sent
        std::string sent;
    };
    const std::string id24(24, 'a');
    // The length is checked after trimming: "  abc " has six characters but three letters and is
    // refused, while 24 letters between two spaces make 26 characters and are sent. The limits 4
    // and 24 are both allowed, and 25 is one too many. Trimming takes a tab as well, but a space
    // inside the ID stays.
    const Case cases[] = {
        {"  abc ", "4 to 24 letters", ""},
        {"      ", "4 to 24 letters", ""},
        {id24 + "a", "4 to 24 letters", ""},
        {" me_id ", TPUIGroup_Friend::kOwnIDText, ""},
        {"abcd", nullptr, "abcd"},
        {" " + id24 + " ", nullptr, id24},
        {"\tab cd ", nullptr, "ab cd"},
    };
    // The server's count runs over all the cases, so the expected number grows by one with each
    // accepted ID.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        Press(B::eBTC_FRIEND_INVITE_INPUT_POPUP_BTN);
        ASSERT_TRUE(popup.IsShow());
        // The popup opens with an empty field, also after a refused ID was left in it by the round
        // before.
        EXPECT_EQ(popup.Input()->text(), "");
        popup.Input()->text(c.typed);
        Press(B::eBTC_FRIEND_INVITE_INPUT_POPUP_OK_BTN);
        if (c.refusal) {
            EXPECT_EQ(Shown(), POPUP_CASE::ePC_FRIEND_CNT);
            EXPECT_EQ(ui->POPUP()->NoticeText(), c.refusal);
            EXPECT_TRUE(popup.IsShow());
            // A refusal leaves the text as it was typed, spaces included, so that it can be
            // corrected.
            EXPECT_EQ(popup.Input()->text(), c.typed);
            // Both the notice and the edit popup are closed, so that the next round starts from a
            // fresh opening.
            ui->POPUP()->ClosePopupCase();
            Press(B::eBTC_FRIEND_INVITE_INPUT_POPUP_CANCEL_BTN);
            EXPECT_FALSE(popup.IsShow());
            continue;
        }
        ++sent;
        ASSERT_TRUE(Until([&] { return server.Count(kAddByID) == sent; }));
        // The length in front counts bytes, not letters, with two bytes a letter. The longest ID
        // gives 24 * 2 = 48, so the high byte stays 0.
        Bytes body{static_cast<uint8_t>(c.sent.size() * 2), 0};
        for (char ch : c.sent) body.insert(body.end(), {static_cast<uint8_t>(ch), 0});
        EXPECT_EQ(server.Received(kAddByID).back().body, body);
        EXPECT_FALSE(popup.IsShow());
        EXPECT_EQ(popup.Input()->text(), "");
    }
    // The vector for "abcd".
    EXPECT_EQ(server.Received(kAddByID).front().body, (Bytes{8, 0, 0x61, 0, 0x62, 0, 0x63, 0, 0x64, 0}));
}

TEST_F(TPUIGroup_FriendTest, TheMessagePopupOpensForTheSelectedFriendUnderTenADayAndSendsOneToTwentyFourUnits) {
    server.On(4119, [](server::GameServerDouble&, const server::GameServerDouble::Frame&) {});  // unanswered
    ServerFriend(7, true);
    Open();
    ASSERT_TRUE(Unlocked());
    TPU_Friend_MessageEditPopup& popup = Screen()->MESSAGE_EDIT_POPUP();
    Press(B::eBTC_FRIEND_LIST_MEMBER, 7);

    // Ten messages have gone out today, so the popup must not open at all; with nine, one more is
    // allowed.
    friends->SendMailCnt(10);
    Press(B::eBTC_FRIEND_MESSAGE_POPUP_SHOW_BTN);
    EXPECT_FALSE(popup.IsShow());
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_FRIEND_CNT);
    EXPECT_EQ(ui->POPUP()->NoticeText(), "At most 10 a day");
    ui->ClosePopupCase();

    friends->SendMailCnt(9);
    Press(B::eBTC_FRIEND_LIST_MEMBER, 7);
    Press(B::eBTC_FRIEND_MESSAGE_POPUP_SHOW_BTN);
    ASSERT_TRUE(popup.IsShow());
    EXPECT_EQ(popup.m_nameText->text(), "Team7");
    // 25 letters are one over the limit, and three spaces count as no text. Both leave the popup
    // open with a notice over it.
    for (const std::string& refused : {std::string(25, 'a'), std::string("   ")}) {
        popup.m_MessageInput->text(refused);
        Press(B::eBTC_FRIEND_MESSAGE_EDIT_SEND);
        EXPECT_EQ(Shown(), POPUP_CASE::ePC_FRIEND_CNT) << refused;
        EXPECT_TRUE(popup.IsShow());
        ui->ClosePopupCase();
    }
    popup.m_MessageInput->text(std::string(24, 'a'));
    Press(B::eBTC_FRIEND_MESSAGE_EDIT_SEND);
    EXPECT_FALSE(popup.IsShow());
    ASSERT_TRUE(Until([&] { return server.Count(4119) == 1; }));
    const Bytes body = server.Received(4119).back().body;
    // Friend index, team number, length in bytes, then 24 letters of two bytes each.
    ASSERT_EQ(body.size(), 4u + 4u + 2u + 48u);
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 10), (Bytes{7, 0, 0, 0, 70, 0, 0, 0, 48, 0}));
}

TEST_F(TPUIGroup_FriendTest, TheMessageAndBattleTabsOpenWithTheServerDoublesMail) {
    // One mail store serves three connections: the player on the main server double, friend 7 and
    // opponent 9 on channels of their own. This lets the test look into the other side's mail.
    server::GameServerDouble friendsChannel, opponentsChannel;
    server::ScriptedFriendMail mail;
    mail.Attach(server, kOwnUserIndex, 10010, "My Team");
    mail.Attach(friendsChannel, 7, 70, "Team7");
    mail.Attach(opponentsChannel, 9, 90, "Owls");
    ServerFriend(7, true);
    // The opponent is known to the client by team number 90, and the markup in his name is there
    // on purpose.
    friends->AddBattlePlayer(90, 3, "<b>Owls</b>");
    Open();
    ASSERT_TRUE(Unlocked());

    // A message to the friend is kept by the server and listed on the message tab.
    Press(B::eBTC_FRIEND_LIST_MEMBER, 7);
    Press(B::eBTC_FRIEND_MESSAGE_POPUP_SHOW_BTN);
    Screen()->MESSAGE_EDIT_POPUP().m_MessageInput->text("hi there");
    Press(B::eBTC_FRIEND_MESSAGE_EDIT_SEND);
    // The server keeps the message under its sender too, which is why the player's own mail has
    // one entry.
    ASSERT_TRUE(Until([&] { return mail.Mails(kOwnUserIndex).size() == 1; }));
    Press(B::eBTC_FRIEND_POPUP_MSG_LIST);
    TPU_Friend_Message& messages = Screen()->MESSAGE_TAB();
    // The tab is ready when the answer has both lifted the lock and brought a row, so the wait
    // covers the two.
    ASSERT_TRUE(Until([&] { return !Screen()->IsUILocked() && messages.GetItemCount() >= 1; }));
    ASSERT_NE(messages.m_RootObj.get(), nullptr);
    EXPECT_TRUE(messages.m_RootObj->gameObject()->activeInHierarchy());
    const CFriendMessageUIData& row = *messages.Rows().back();
    EXPECT_EQ(row.m_Data.btMailType, 2);
    // On a message the player sent, nSenderIndex holds the other side, here the receiver, friend
    // 7.
    EXPECT_EQ(row.m_Data.nSenderIndex, 7);

    // The battle tab lists the recent opponent by name, literally, and invites him.
    Press(B::eBTC_FRIEND_POPUP_BATTLE_LIST);
    EXPECT_FALSE(messages.m_RootObj->gameObject()->activeSelf());
    TPU_Friend_BattlePlayer& battles = Screen()->BATTLE_TAB();
    ASSERT_NE(battles.m_List[0], nullptr);
    ASSERT_NE(battles.m_List[0]->m_textNasme.get(), nullptr);
    EXPECT_EQ(battles.m_List[0]->m_textNasme->text(), "<b>Owls</b>");
    // With rich text on, the tags would be taken as formatting and vanish from the name.
    EXPECT_FALSE(battles.m_List[0]->m_textNasme->supportRichText());
    Press(B::eBTC_FRIEND_BATTLE_LIST_MEMBER, 90);
    EXPECT_TRUE(battles.IsInviteShown());
    Press(B::eBTC_FRIEND_INVIDE_BTN);
    // The row is marked as invited by the time the server's answer is handled, so the test waits
    // for it before looking at the mail.
    ASSERT_TRUE(Until([&] { return battles.m_List[0]->nSendMail == 1; }));
    EXPECT_EQ(server.Received(4104).back().body, (Bytes{90, 0, 0, 0}));
    EXPECT_FALSE(battles.IsInviteShown());
    // The request named team 90 and the invitation lies with user 9: the server has matched the
    // team to its user. Kind 0 is the invitation, the same type the last test puts in its message
    // rows.
    ASSERT_EQ(mail.Mails(9).size(), 1u);
    EXPECT_EQ(mail.Mails(9)[0].kind, 0);
}

TEST_F(TPUIGroup_FriendTest, ABattleAskedOfAnOnlineFriendShowsTheReadyPopupWhoseCloseCancelsIt) {
    // The request (4108) and its cancel (4116) both go unanswered, so what the screen shows below
    // comes from the presses alone.
    for (uint16_t unanswered : {uint16_t{4108}, uint16_t{4116}})
        server.On(unanswered, [](server::GameServerDouble&, const server::GameServerDouble::Frame&) {});
    ServerFriend(7, true);
    Open();
    ASSERT_TRUE(Unlocked());
    Press(B::eBTC_FRIEND_LIST_MEMBER, 7);
    Press(B::eBTC_FRIEND_BATTLE_BTN);
    ASSERT_TRUE(Until([&] { return server.Count(4108) == 1; }));
    // The friend's index, then a text with its length in bytes: 2 for the single "-".
    EXPECT_EQ(server.Received(4108).back().body, (Bytes{7, 0, 0, 0, 2, 0, '-', 0}));
    EXPECT_TRUE(Screen()->BATTLE_READY_POPUP().IsShow());
    EXPECT_FALSE(Screen()->MENU_POPUP().IsShow());
    // The target is remembered because the cancel request has to name the friend once more.
    EXPECT_EQ(friends->m_BattleReqestData.m_nTargetIndex, 7);

    Press(B::eBTC_FRIEND_BATTLE_POPUP_CLOSE_BTN);
    ASSERT_TRUE(Until([&] { return server.Count(4116) == 1; }));
    // 0, the own user index (1001), the asked friend.
    EXPECT_EQ(server.Received(4116).back().body, (Bytes{0, 0xE9, 0x03, 0, 0, 7, 0, 0, 0}));
    EXPECT_FALSE(Screen()->BATTLE_READY_POPUP().IsShow());
    // Cleared at once and without waiting for the server, which does not answer the cancel here.
    EXPECT_EQ(friends->m_BattleReqestData.m_nTargetIndex, -1);
}

TEST_F(TPUIGroup_FriendTest, AnInvitationAnsweredOnTheBarNamesTheSelectedRowAndOnTheBannerTheBanners) {
    server.On(4102, [](server::GameServerDouble&, const server::GameServerDouble::Frame&) {});  // unanswered
    Open();
    ASSERT_TRUE(Unlocked());
    TPU_Friend_Message& messages = Screen()->MESSAGE_TAB();
    // Two invitations are put in the list, and the second is the one selected. An answer that took
    // the first row would send 70 and 43 instead of 72 and 45.
    messages.AddMail(FRIEND_MAILCONTENTS{0, 70, 43, "Cats", 24}, false);
    messages.AddMail(FRIEND_MAILCONTENTS{0, 72, 45, "Elks", 24}, false);
    FriendWidgetMaker banners;
    friends->SetPopupMaker(&banners);
    // Mail 71 from user 44 exists on the banner and not in the list, so an answer can be told by
    // its numbers to belong to one or the other.
    friends->ShowFriendNotice(2, 44, "Owls", 71);  // another invitation on the banner

    Press(B::eBTC_FRIEND_MESSAGE_LIST_MEMBER, 72);
    Press(B::eBTC_FRIEND_INVITE_RESPON_BTN, 1);
    ASSERT_TRUE(Until([&] { return server.Count(4102) == 1; }));
    // The pressed value, then the mail number and the sender's index, taken from the selected row
    // although a banner is showing too.
    EXPECT_EQ(server.Received(4102).back().body, (Bytes{1, 72, 0, 0, 0, 45, 0, 0, 0}));
    // The answered row goes away without an answer from the server.
    EXPECT_EQ(messages.FindByMailUID(72), nullptr);

    Press(B::eBTC_FRIEND_BATTLE_INVITE_RESPON_BTN, 0);
    ASSERT_TRUE(Until([&] { return server.Count(4102) == 2; }));
    EXPECT_EQ(server.Received(4102).back().body, (Bytes{0, 71, 0, 0, 0, 44, 0, 0, 0}));
    // Answering the banner takes its numbers from the banner and leaves the remaining row alone.
    EXPECT_NE(messages.FindByMailUID(70), nullptr);
    // The maker is a local object, so the manager has to let go of it before the test returns.
    friends->SetPopupMaker(nullptr);
}

}  // namespace
}  // namespace ballpark::test

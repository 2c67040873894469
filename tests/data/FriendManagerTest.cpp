// The friend manager: friends, recent opponents kept in FriendBattlePlayerTBL, the marks kept in
// FriendDBTBL, the status throttle, the daily message count and the friend-battle result.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CFriendUI.h"
#include "data/FriendManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "foundation/DBManager.h"
#include "net/TAccountManager.h"
#include "support/RegistryFixture.h"
#include "support/data/RecordingFriendPopups.h"
#include "support/data/RecordingSocialOutlets.h"

namespace ballpark::test {
namespace {

using engine::DateTime;

class FriendManagerTest : public RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        auto database = std::make_unique<DBManager>();
        database->Initialize();
        // Reopened() passes the same 7, so the second open finds the rows written through this
        // one.
        database->OpenDataBase(7);
        // The plain pointer has to be taken before the move below, which leaves `database` empty.
        db = database.get();
        R27_GLOBAL::DB_MANAGER(std::move(database));
        auto account = std::make_unique<TAccountManager>();
        // 500 is the own side in the battle results: a result that names 500 and a friend is
        // counted for that friend.
        account->ACCOUNT_INFO().m_UserIndex = 500;
        // Step 100 lets status requests go out; at 99 even a forced one is held back.
        account->ACCOUNT_INFO().m_TutorialStep = 100;
        TINFO::ACCOUNT(std::move(account));
        TINFO::FRIEND_SERVER_OUTLET(&server);
        TINFO::LOBBY_UI_OUTLET(&lobby);
        friends = NewManager();
        friends->SetPopupMaker(&popups);
        // The lambda reads `now` at each call, so a test moves the clock simply by assigning to
        // the member.
        DateTime::SetNowSource([this] { return now; });
    }
    void TearDown() override {
        // The source captures `this` but is stored outside the fixture. Left in place, it would
        // read `now` from a destroyed fixture at the next clock call.
        DateTime::SetNowSource({});
        RegistryFixture::TearDown();
    }
    FriendManager* NewManager() { return engine::GameObject::Create("friends")->AddComponent<FriendManager>(); }
    // The database closed and opened again, read by a manager of a new run.
    FriendManager* Reopened() {
        // Closing first means the new manager can get its values only from what was stored, not
        // from the manager still held in `friends`, which keeps its own state.
        db->CloseDataBase();
        db->OpenDataBase(7);
        FriendManager* fresh = NewManager();
        fresh->LoadDB();
        return fresh;
    }
    // The three arguments are different keys: `idx` is what Find and DeleteFriend take, `team` is
    // compared with an opponent's TeamDBKey, and `no` is the running friend number behind the
    // marks.
    static CFriendInfo Friend(int idx, int team, int no = 0) {
        CFriendInfo info;
        info.nFriend_idx = idx;
        info.nTeamIndex = team;
        info.nFriendNo = no;
        return info;
    }
    // Keys come in list order, oldest opponent first, so an expected vector checks the order as
    // well as the content.
    std::vector<int> Keys(const FriendManager& m) {
        std::vector<int> keys;
        for (int i = 0; i < m.GetBattlePlayerCount(); ++i) keys.push_back(m.GetBattlePlayer(i)->TeamDBKey);
        return keys;
    }

    DBManager* db = nullptr;
    RecordingFriendServer server;
    RecordingLobby lobby;
    RecordingFriendPopupMaker popups;
    FriendManager* friends = nullptr;
    // Two seconds before midnight at the end of a year. Adding a few seconds changes the minute,
    // hour, day, month and year together, and 191231 is "today" for the mail count.
    DateTime now{2019, 12, 31, 23, 59, 58};
};

// The day id is two-digit year, month and day: 19 * 10000 + 12 * 100 + 31 = 191231. The last six
// digits of the time id are hour, minute and second, 235958.
TEST_F(FriendManagerTest, DayAndTimeIdsComeFromTheLocalClock) {
    EXPECT_EQ(FriendManager::GetDayUID(), 191231);
    EXPECT_EQ(FriendManager::GetTimeUID(), 62235958);
    // Month and day below ten keep their leading zero: 20 * 10000 + 1 * 100 + 2 = 200102.
    now = {2020, 1, 2, 3, 4, 5};
    EXPECT_EQ(FriendManager::GetDayUID(), 200102);
}

// The sixth key pushes out key 1, the front of the list. Offering 3 and 2 again does not move them
// to the back, so the order stays 2, 3, 4, 5, 6. Key 7 then pushes out 2, which leaves the five
// keys read back after reopening.
TEST_F(FriendManagerTest, RecentOpponentsKeepFiveEvictTheOldestAndReadBackAfterReopening) {
    friends->AddFriend(Friend(90, 9000));
    friends->AddBattlePlayer(9000, 3, "Friends' team");  // a friend's team is never added
    for (int key = 1; key <= 5; ++key) friends->AddBattlePlayer(key, 1, "T" + std::to_string(key));
    friends->AddBattlePlayer(3, 1, "T3");  // held with the same level: nothing changes
    friends->AddBattlePlayer(2, 4, "T2");  // held: only the level is updated
    friends->AddBattlePlayer(6, 2, "Hawks");
    EXPECT_EQ(Keys(*friends), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_FALSE(db->IsExistFriendBattle("FriendBattlePlayerTBL", 1)) << "the oldest leaves the table too";
    friends->AddBattlePlayer(7, 1, "");
    // SendMail takes the team key, not the list position. The flag must reach the table, because
    // it is checked on the reopened manager.
    friends->SendMail(7);

    FriendManager* fresh = Reopened();
    ASSERT_EQ(Keys(*fresh), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(fresh->GetBattlePlayer(3)->strName, "Hawks");
    EXPECT_EQ(fresh->GetBattlePlayer(3)->LeageLevel, 2);
    // The first five teams took 1 to 5, the repeated offers of 3 and 2 took 6 and 7, so Hawks got
    // 8 and key 7 got 9.
    EXPECT_EQ(fresh->GetBattlePlayer(3)->nIdx, 8);  // every offer of a known team takes a number
    EXPECT_EQ(fresh->GetBattlePlayer(4)->strName, "");
    EXPECT_EQ(fresh->GetBattlePlayer(4)->nSendMail, 1);
    // An index equal to the count answers null instead of reading past the list.
    EXPECT_EQ(fresh->GetBattlePlayer(5), nullptr);
    // Numbering goes on after the highest index read.
    fresh->AddBattlePlayer(8, 1, "T8");
    // Adding key 8 pushed out key 3, so the new entry is again at position 4. The highest number
    // read was 9, which makes this one 10.
    EXPECT_EQ(fresh->GetBattlePlayer(4)->nIdx, 10);
}

// The stored text is the name plus "a", and loading drops that last character. An empty name is
// therefore stored as "a" and still comes back empty. A writer or reader that skipped its half of
// this would add or lose a letter.
TEST_F(FriendManagerTest, NamesAreStoredWithOneExtraCharacterAndOnlyAsBoundValues) {
    const std::string hostile = "x'); DROP TABLE FriendBattlePlayerTBL; --";
    friends->AddBattlePlayer(1, 1, "Hawks");
    friends->AddBattlePlayer(2, 1, "");
    friends->AddBattlePlayer(3, 1, hostile);
    // A second connection reads the column directly, since the manager's own load has already
    // removed the extra character. It opens the same path and uses the key string of `db`.
    engine::Database raw;
    raw.Open(db->OpenPath());
    raw.Key(db->GetKeyString());
    std::vector<std::string> stored;
    // Sorting by f_Index gives the order of insertion, which the expected vector relies on.
    engine::Statement st = raw.Prepare("SELECT f_strName FROM FriendBattlePlayerTBL ORDER BY f_Index;");
    while (st.Step()) stored.push_back(st.GetText(0));
    EXPECT_EQ(stored, (std::vector<std::string>{"Hawksa", "a", hostile + "a"}));

    FriendManager* fresh = Reopened();
    ASSERT_EQ(fresh->GetBattlePlayerCount(), 3);
    EXPECT_EQ(fresh->GetBattlePlayer(0)->strName, "Hawks");
    EXPECT_EQ(fresh->GetBattlePlayer(1)->strName, "");
    EXPECT_EQ(fresh->GetBattlePlayer(2)->strName, hostile);
}

TEST_F(FriendManagerTest, OpponentsWhoBecameFriendsLeaveTheListButNotTheTable) {
    friends->AddBattlePlayer(1, 1, "A");
    friends->AddBattlePlayer(2, 1, "B");
    // The match is on team index 2, not on friend index 10.
    friends->AddFriend(Friend(10, 2));
    // This drops the opponent from the list in memory only. The row stays until
    // DeleteBattlePlayer(2), which removes it even though the list no longer holds that key.
    friends->CheckBattlePlayerIsFriend();
    EXPECT_EQ(Keys(*friends), (std::vector<int>{1}));
    EXPECT_TRUE(db->IsExistFriendBattle("FriendBattlePlayerTBL", 2));
    friends->DeleteBattlePlayer(2);
    EXPECT_FALSE(db->IsExistFriendBattle("FriendBattlePlayerTBL", 2));
}

// The row holds three numbers: one friend number and two message marks. On loading, the friend
// number fills both the current and the new friend mark, while the message marks stay separate.
TEST_F(FriendManagerTest, MarksReadBackWholeAfterReopeningAndAMissingRowReadsZeros) {
    friends->LoadDB();  // no row yet: one of three zeros is written, the marks stay
    EXPECT_EQ(friends->curFirendLastMarkNo(), -1);
    std::vector<int> row;
    db->QueryFriend([&](int a, int b, int c) { row = {a, b, c}; });
    EXPECT_EQ(row, (std::vector<int>{0, 0, 0}));

    // 70000 does not fit in 16 bits, so a narrower column or field on the way would change it.
    friends->LastFriendNo(70000);
    friends->curMessageLastMarkNo(12);
    friends->NewMessageLastMarkNo(15);
    friends->SaveDB_FriendInfo();
    FriendManager* fresh = Reopened();
    EXPECT_EQ(fresh->curFirendLastMarkNo(), 70000);
    EXPECT_EQ(fresh->NewFirendLastMarkNo(), 70000);
    EXPECT_EQ(fresh->curMessageLastMarkNo(), 12);
    EXPECT_EQ(fresh->NewMessageLastMarkNo(), 15);
    fresh->LoadDB();  // once per run until ClearUI
    // ClearUI sets the marks in memory to 0 and lets LoadDB read again. The saved row is
    // untouched, so the next load brings 70000 back.
    fresh->ClearUI();
    EXPECT_EQ(fresh->curFirendLastMarkNo(), 0);
    fresh->LoadDB();
    EXPECT_EQ(fresh->curFirendLastMarkNo(), 70000);
}

// The limit is strict: exactly 30 seconds sends nothing. 75, 160 and 190 seconds have seconds
// parts of 15, 40 and 10, so 75 and 190 would fail if only that part were compared instead of the
// whole span.
TEST_F(FriendManagerTest, StatusChecksWaitMoreThanThirtySecondsOfTotalTime) {
    struct Case {
        int after;
        bool sends;
    };
    const DateTime start = now;
    for (Case c : {Case{45, true}, Case{75, true}, Case{160, true}, Case{30, false}, Case{3 * 60 + 10, true}}) {
        // The forced request stamps the start time again. Without it the 75-second case would be
        // measured from the 45-second one, exactly 30 seconds, and would send nothing.
        friends->CheckFriendStatus(true);  // the previous request
        server.calls.clear();
        now = start.AddSeconds(c.after);
        friends->CheckFriendStatus(false);
        EXPECT_EQ(server.calls.size(), c.sends ? 1u : 0u) << c.after;
        // The clock goes back so that the next round's forced request is stamped at `start`.
        now = start;
    }
    // Nothing before the tutorial is done.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_TutorialStep = 99;
    server.calls.clear();
    friends->CheckFriendStatus(true);
    EXPECT_TRUE(server.calls.empty());
}

// An answer of 0 pulls down the new and the current mark of its kind without calling the lobby. A
// friend number above the mark raises the new mark and switches the lobby mark on.
TEST_F(FriendManagerTest, StatusAnswerLowersAndRaisesTheMarks) {
    friends->NewFirendLastMarkNo(5);
    friends->NewMessageLastMarkNo(7);
    friends->ANS_FRIEND_NEW_STATUS(0, 0);
    EXPECT_EQ(friends->NewFirendLastMarkNo(), 0);
    EXPECT_EQ(friends->curFirendLastMarkNo(), 0);
    EXPECT_EQ(friends->NewMessageLastMarkNo(), 0);
    EXPECT_EQ(friends->curMessageLastMarkNo(), 0);
    EXPECT_TRUE(lobby.calls.empty());
    friends->ANS_FRIEND_NEW_STATUS(3, 0);
    EXPECT_EQ(friends->NewFirendLastMarkNo(), 3);
    EXPECT_EQ(lobby.calls, (std::vector<std::string>{"MARK on"}));
}

TEST_F(FriendManagerTest, DailyMessageCountStartsAgainOnANewDayAndIsSaved) {
    // The save row must exist first, as the count is later read back from two of its slots.
    ASSERT_TRUE(db->InsertDefaultLocalSaveData(1, {0, 0, 0, 0, 0}));
    friends->InitSendMailCount(191231, 4);  // today: kept
    EXPECT_EQ(friends->SendMailCnt(), 4);
    // The stored day differs from the clock's 191231, so the 9 is thrown away: the day becomes
    // today and the count 0.
    friends->InitSendMailCount(191230, 9);
    EXPECT_EQ(friends->SendMailDay(), 191231);
    EXPECT_EQ(friends->SendMailCnt(), 0);
    friends->AddSendMailCount();
    std::array<std::int32_t, DBManager::kLocalSaveSlots> slots{};
    // Reading after a close and reopen shows that AddSendMailCount wrote the day to slot 11 and
    // the count to slot 12 by itself.
    db->CloseDataBase();
    db->OpenDataBase(7);
    ASSERT_TRUE(db->QueryLocalSaveData(slots));
    EXPECT_EQ(slots[11], 191231);
    EXPECT_EQ(slots[12], 1);
}

// A draw names nobody (0, 0), so the friend comes from m_BattleData. The other results are matched
// by the two user indexes. The battle target goes back to -1 even if no friend has that index.
TEST_F(FriendManagerTest, FriendBattleResultsCountAgainstTheFriendAndClearTheBattle) {
    friends->AddFriend(Friend(20, 2000));
    friends->m_BattleData.m_nTargetIndex = 99;  // no friend
    friends->NOTIFY_BSERVER_FRIEND_GAME_END(0, 0, 2);
    EXPECT_EQ(friends->Find(20)->nDrawGame, 0);
    EXPECT_EQ(friends->m_BattleData.m_nTargetIndex, -1);
    friends->m_BattleData.m_nTargetIndex = 20;
    friends->NOTIFY_BSERVER_FRIEND_GAME_END(0, 0, 2);
    // With 500 on one side and 20 on the other, these two calls add one win and one loss.
    friends->NOTIFY_BSERVER_FRIEND_GAME_END(500, 20, 0);
    friends->NOTIFY_BSERVER_FRIEND_GAME_END(20, 500, 1);
    friends->NOTIFY_BSERVER_FRIEND_GAME_END(20, 21, 0);  // names neither side
    const CFriendInfo* f = friends->Find(20);
    EXPECT_EQ(std::tuple(f->nWinGame, f->nDrawGame, f->nLoseGame), std::tuple(1, 1, 1));
}

// The target index marks a request as pending, and -1 means none. Only one response is recorded
// for the two checks, so the first, with nothing pending, sent nothing.
TEST_F(FriendManagerTest, APendingBattleRequestIsDeclinedAndCleared) {
    friends->CheckFriendBattleRequestPopup();  // nothing pending
    friends->m_BattleReqestData.m_nTargetIndex = 33;
    friends->m_BattleReqestData.m_strTargetName = "Hawks";
    // Popup and timer are started by hand so that closing the one and stopping the other can be
    // seen.
    friends->FRIEND_BATTLE_REQUEST_POPUP()->Show(FriendRequestPopupOutlet::kTypeBattle, 33, "Hawks");
    friends->FRIEND_BATTLE_REQUEST_NOTICE_POPUP()->SetTimer(5);
    friends->CheckFriendBattleRequestPopup();
    EXPECT_EQ(server.calls, (std::vector<std::string>{"BATTLE_RESPONSE 1 33"}));
    EXPECT_FALSE(friends->IsShow_BattleRequestPopup());
    EXPECT_EQ(friends->FRIEND_BATTLE_REQUEST_NOTICE_POPUP()->TimerType(), 0);
    EXPECT_EQ(friends->m_BattleReqestData.m_nTargetIndex, -1);
}

TEST_F(FriendManagerTest, FriendNumbersAndTheOnceARunRequests) {
    friends->AddFriend(Friend(1, 100, 8));
    friends->AddFriend(Friend(2, 200, 12));
    CFriendInfo again = Friend(1, 111, 99);
    // The index decides what a duplicate is. Neither team 111 nor number 99 gets in, which is why
    // the highest number below is still 12.
    friends->AddFriend(again);  // the stored record stays
    EXPECT_EQ(friends->Find(1)->nTeamIndex, 100);
    friends->LastFriendNo(5);
    // The answer comes from the friends held, here friend 2's 12, and not from the 5 just set.
    EXPECT_EQ(friends->GetLastFriendNo(), 12);
    friends->NewFirendLastMarkNo(12);
    // Friend 2 must be gone before the check, so that 8 is the highest number left. Both the last
    // number and the new mark then fall from 12 to 8.
    friends->DeleteFriend(2);
    friends->CheckDeleteFriend_For_LastFriendNo(12);
    EXPECT_EQ(friends->LastFriendNo(), 8);
    EXPECT_EQ(friends->NewFirendLastMarkNo(), 8);
    // The return value tells whether a request went out: the second call answers false and adds
    // nothing to the server's calls.
    EXPECT_TRUE(friends->RequreFriendGivePoint());
    EXPECT_FALSE(friends->RequreFriendGivePoint());
    friends->CheckFirstOpen();
    friends->CheckFirstOpen();
    EXPECT_EQ(server.calls, (std::vector<std::string>{"GIVE_POINT", "SELECT_LIST 0"}));
}

// A missing profile is an empty optional, not a profile with empty strings, so callers must test
// has_value() before reading it.
TEST_F(FriendManagerTest, AFriendHasNoProfileUntilOneIsGivenAndKeepsIt) {
    friends->AddFriend(Friend(1, 100));
    EXPECT_FALSE(friends->Find(1)->ProfileData.has_value());
    CFriendInfo withProfile = Friend(2, 200);
    withProfile.ProfileData = UserProfileData{2, "fb-2", "https://pic.example/2.png"};
    friends->AddFriend(withProfile);
    ASSERT_TRUE(friends->Find(2)->ProfileData.has_value());
    EXPECT_EQ(friends->Find(2)->ProfileData->m_szUserID, "fb-2");
    EXPECT_EQ(friends->Find(2)->ProfileData->m_szProfile, "https://pic.example/2.png");
}

TEST_F(FriendManagerTest, TheRowTemplateHolderIsKeptUntilItsScreenGoesOrTheUIIsCleared) {
    EXPECT_EQ(friends->m_FriendUI.get(), nullptr);
    engine::GameObject* root = engine::GameObject::Create("UIFriend");
    CFriendUI* holder = root->AddComponent<CFriendUI>();
    friends->SetupUI(holder);
    EXPECT_EQ(friends->m_FriendUI.get(), holder);
    friends->ClearUI();
    EXPECT_EQ(friends->m_FriendUI.get(), nullptr);
    // ClearUI only forgot the holder and did not destroy it, so the same one can be set again.
    friends->SetupUI(holder);
    engine::Object::Destroy(root);  // the screen's template root goes
    EXPECT_EQ(friends->m_FriendUI.get(), nullptr);
}

TEST_F(FriendManagerTest, TheHolderCopiesTemplatesAndMakesTheMailBarBesideTheInvitationBar) {
    CFriendUI* holder = engine::GameObject::Create("UIFriend")->AddComponent<CFriendUI>();
    engine::GameObject* parent = engine::GameObject::Create("MsgList");
    engine::GameObject* invite = engine::GameObject::Create("InviteBar");
    // The parent matters: CloneMailBtn puts the new bar under the invitation bar's parent.
    invite->transform()->SetParent(parent->transform(), false);
    holder->m_MeesageList_InviteBtn = invite;
    EXPECT_EQ(holder->Clone(nullptr), nullptr);
    engine::GameObject* copy = holder->Clone(invite);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, invite);
    holder->CloneMailBtn();
    ASSERT_NE(holder->m_MeesageList_MailBtn.get(), nullptr);
    EXPECT_NE(holder->m_MeesageList_MailBtn.get(), invite);
    EXPECT_EQ(holder->m_MeesageList_MailBtn->transform()->parent(), parent->transform());
}

TEST_F(FriendManagerTest, ScreenForwardersReachTheOpenScreenAndAnswerNoneWithoutIt) {
    RecordingFriendScreen screen;
    RecordingFriendMessages messages;
    // No screen: nothing happens and the message tab is none.
    EXPECT_EQ(friends->GetMessageList(), nullptr);
    EXPECT_FALSE(friends->IsShowMenuPopup(7));
    friends->DeleteMail(3);
    friends->SetUILock(false);
    // A screen whose message tab is not built yet answers none as well.
    friends->SetFriendScreen(&screen);
    EXPECT_EQ(friends->GetMessageList(), nullptr);
    // The tab is asked from the screen at each call, so one built after SetFriendScreen is found
    // without setting the screen again.
    screen.messages = &messages;
    EXPECT_EQ(friends->GetMessageList(), &messages);
    screen.menuFor = 7;
    EXPECT_TRUE(friends->IsShowMenuPopup(7));
    friends->SetUILock(false);
    EXPECT_FALSE(screen.locked);
    messages.AddMail(FRIEND_MAILCONTENTS{1, 3, 20, "hi", 24}, true);
    friends->DeleteMail(3);
    EXPECT_EQ(messages.FindByMailUID(3), nullptr);
    // Once the UI is cleared the screen is forgotten.
    friends->ClearUI();
    EXPECT_EQ(friends->GetMessageList(), nullptr);
    EXPECT_EQ(friends->FriendScreen(), nullptr);
}

// The screen collects the friends to keep, whatever the method name suggests: 1 and 3 are added as
// seen, and CheckDeleteFriend removes the one not added, friend 2.
TEST_F(FriendManagerTest, FriendsMissingFromTheRankListLeaveTheManagerAndTheScreen) {
    RecordingFriendScreen screen;
    friends->SetFriendScreen(&screen);
    for (int idx : {1, 2, 3}) {
        friends->AddFriend(Friend(idx, idx * 100));
        // The manager and the recording screen keep separate lists, so both are filled, and both
        // are checked afterwards.
        screen.AddFriendUI(Friend(idx, idx * 100));
    }
    screen.AddCheckDeleteFriend(1);
    screen.AddCheckDeleteFriend(3);
    friends->CheckDeleteFriend();
    EXPECT_EQ(friends->GetFriendCount(), 2);
    EXPECT_EQ(friends->Find(2), nullptr);
    EXPECT_EQ(screen.FindRow(2), nullptr);
    EXPECT_NE(screen.FindRow(1), nullptr);
}

}  // namespace
}  // namespace ballpark::test

// The friend packets on the loopback: the friend-list pass with its pages and profiles, the ranking
// pass, invitations and the friend-battle hop, mail, and the answers' notices and pop-ups.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/FriendManager.h"
#include "foundation/DataReadManager.h"
#include "net/ServerSettings.h"
#include "net/UserProfileManager.h"
#include "support/data/RecordingFriendPopups.h"
#include "support/data/RecordingSocialOutlets.h"
#include "support/net/NetworkClientFixture.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLRegistryFixture.h"

namespace ballpark::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Message numbers used in both directions: the list requests are what the client sends and the
// double counts or handles, and the answers are what the double sends back.
constexpr uint16_t kSelectList = 4094, kSelectListAnswer = 4095, kRankListAnswer = 4097;
constexpr uint16_t kProfileList = 4139, kProfileListAnswer = 4140, kUpdateAccountType = 4141;
// kBattleRequest travels from server to client here: the tests send it as an incoming invitation,
// and the client replies with kBattleResponse, which the double counts.
constexpr uint16_t kBattleRequest = 4108, kBattleResponse = 4110, kBattleResponseAnswer = 4111;
constexpr uint16_t kNewStatus = 4112, kGivePoint = 4117;

// The body writers take unsigned values, so these casts carry signed ones with their bit pattern
// kept: -1 goes out as four 0xFF bytes. Returning the body lets a call chain on, as in I16(b,
// 1).U8(0).
PacketBody& I16(PacketBody& b, int16_t v) { return b.U16(static_cast<uint16_t>(v)); }
PacketBody& I32(PacketBody& b, int32_t v) { return b.U32(static_cast<uint32_t>(v)); }

// A friend entry of the friend list: user index idx, friend number no, team index idx * 10.
void FriendEntry(PacketBody& b, int32_t idx, int32_t no) {
    I16(b, 1).U8(0);
    // The friend number goes before the user index, the reverse of the parameter order.
    // FriendEntry(b, 3, 103) writes 103, then 3, then the name "Team3" and team index 30.
    I32(b, no);
    I32(b, idx);
    b.U8(0).U8(1).Str("Team" + std::to_string(idx));
    I32(b, 100);
    I32(b, idx * 10);
    I16(b, 0);
    I16(b, 0);
    I16(b, 0);
}

// The body is taken by value so that a caller can pass {} for an empty one. The returned bytes are
// one complete entry, ready to be spliced into a page with Raw.
Bytes MailEntry(PacketBody b, int32_t uid, int32_t sender, const std::string& title, uint8_t type) {
    I32(b, uid);
    I32(b, sender);
    b.Str(title).U8(type).U16(24);
    return b.bytes;
}

// Each test gets a fresh fixture object, so the recorders start empty. SetUp leaves a client
// connected to the game channel, a loaded registry and an empty friend manager whose pop-ups go to
// the recorder.
class NetworkClientFriendTest : public NetworkClientFixture {
public:
    void SetUp() override {
        NetworkClientFixture::SetUp();
        AddRegistryTextFiles(files);
        // The first column is the string's number and the third its text, which the expectations
        // below see with the placeholders filled: 171 with "Hawks" and "hello" gives "Hawks wrote:
        // hello".
        files.Text("TBL/NMStringTBL", {TBLTestRow({"171", "k", "{0} wrote: {1}", "j", "e", "c", "c"}),
                                       TBLTestRow({"174", "k", "Limit {0}", "j", "e", "c", "c"}),
                                       TBLTestRow({"176", "k", "Full", "j", "e", "c", "c"}),
                                       TBLTestRow({"165", "k", "No battle", "j", "e", "c", "c"}),
                                       TBLTestRow({"558313", "k", "Error {0}", "j", "e", "c", "c"}),
                                       TBLTestRow({"1101404", "k", "{0} failed: {1}", "j", "e", "c", "c"})});
        // The in-memory tables must be the current source before LOAD_BIN_TBL runs, and they stay
        // so until TearDown resets this pointer.
        use = std::make_unique<ScopedTBLSource>(files);
        DataReadManager* facade = engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
        facade->LOAD_BIN_TBL(false);
        // The friend manager is hung on the facade before the registry is initialised, and
        // TINFO::friend_() is read after that.
        facade->m_friend = engine::GameObject::Create("friends")->AddComponent<FriendManager>();
        // A fatal failure here leaves SetUp at once with friends still null. GoogleTest then skips
        // the test body but still runs TearDown.
        ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
        friends = TINFO::friend_();
        friends->SetPopupMaker(&popups);
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_TutorialStep = 100;
        // The connect answer is arranged before the client connects, so the sign-in finds its
        // reply waiting.
        server.AnswerConnect(7);
        ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
    }
    // Taken down in reverse: the network fixture first, then the registry, and last the table
    // source the registry was loaded from.
    void TearDown() override {
        NetworkClientFixture::TearDown();
        R27_GLOBAL::Release();
        use.reset();
    }
    // The friend screen open and current, with its message tab.
    void OpenScreen() {
        // The message tab is attached before the manager gets the screen. Setting the screen and
        // making its group current are separate steps: the ranking test later changes ui.current
        // alone to show what happens when the screen exists but is not in front.
        screen.messages = &messages;
        friends->SetFriendScreen(&screen);
        ui.current = TPUI_GROUP::eTG_FRIEND;
    }
    // Team index follows the same idx * 10 rule as FriendEntry, so a friend added here and one
    // read from a packet with the same index agree on their team.
    static CFriendInfo Friend(int32_t idx, const std::string& team = "") {
        CFriendInfo info;
        info.nFriend_idx = idx;
        info.nTeamIndex = idx * 10;
        info.szTeamName = team;
        return info;
    }
    // Reads four bytes with the lowest first: 30, 0, 0, 0 gives 30. The caller must make sure that
    // at + 3 lies inside the body.
    static int32_t Int32At(const Bytes& body, size_t at) {
        return static_cast<int32_t>(body[at] | body[at + 1] << 8 | body[at + 2] << 16 | body[at + 3] << 24);
    }

    TBLMemorySource files{false};  // the text form
    // Declared after files, which it is built from, so it is destroyed before files even if
    // TearDown has not reset it.
    std::unique_ptr<ScopedTBLSource> use;
    FriendManager* friends = nullptr;
    RecordingFriendScreen screen;
    RecordingFriendMessages messages;
    RecordingFriendPopupMaker popups;
};

TEST_F(NetworkClientFriendTest, ThirtyFriendsAskOnceMoreThenTheProfilesFillTheirFriends) {
    server.On(kSelectList, [](GameServerDouble& s, const GameServerDouble::Frame& f) {
        BodyReader in(f.body);
        const int32_t start = static_cast<int32_t>(in.U32());
        EXPECT_EQ(in.U32(), 30u);
        PacketBody b;
        b.U8(0);
        I32(b, start);
        I32(b, 30);
        // The first page is full, so the client must ask again from 30. The empty second page then
        // ends the pass.
        const int32_t count = start == 0 ? 30 : 0;
        b.U8(static_cast<uint8_t>(count));
        // User indices run 1 to 30 and friend numbers 101 to 130. Keeping the two apart shows that
        // LastFriendNo, expected as 130, comes from the numbers and not from the indices.
        for (int32_t i = 1; i <= count; ++i) FriendEntry(b, i, 100 + i);
        s.Send(kSelectListAnswer, b.bytes);
    });
    server.On(kProfileList, [](GameServerDouble& s, const GameServerDouble::Frame& f) {
        BodyReader in(f.body);
        // These checks run on each profile request, so a second request with another start would
        // fail the test. Two entries against the 15 asked for is a short page and must end the
        // paging.
        EXPECT_EQ(in.U32(), 0u);
        EXPECT_EQ(in.U32(), 15u);
        PacketBody b;
        b.U8(0);
        I32(b, 0);
        I32(b, 15);
        b.U8(2);
        // The 16-bit number that opens a profile entry is separate from the user index after it.
        // The two entries have 5 and 9 here, and indices 3 and 99.
        I16(b, 5);
        I32(b, 3);
        b.Str("fb-3").Str("https://pic.example/3.png");
        I16(b, 9);
        I32(b, 99);  // no friend
        b.Str("fb-99").Str("https://pic.example/99.png");
        s.Send(kProfileListAnswer, b.bytes);
    });
    ASSERT_TRUE(client->REQ_FRIEND_SELECT_LIST(0));
    // These two requests come after the profile answer, so waiting for both means that the friend
    // and profile passes are through before anything is checked.
    ASSERT_TRUE(Step([&] { return server.Count(kUpdateAccountType) == 1 && server.Count(kNewStatus) == 1; }));

    const auto pages = server.Received(kSelectList);
    // Fatal on a mismatch, because the next check indexes the second page.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Int32At(pages[1].body, 0), 30);
    EXPECT_EQ(friends->GetFriendCount(), 30);
    EXPECT_EQ(friends->LastFriendNo(), 130);
    EXPECT_TRUE(friends->m_bFirstFriendDataLoad);
    ASSERT_TRUE(friends->Find(3)->ProfileData.has_value());
    EXPECT_EQ(friends->Find(3)->ProfileData->m_szUserID, "fb-3");
    EXPECT_FALSE(friends->Find(4)->ProfileData.has_value());
    ASSERT_NE(TINFO::profile()->Find(99), nullptr);  // stored though no friend holds it
    const Bytes range = server.Received(kUpdateAccountType)[0].body;
    // The range sent back is 5 to 9, the profile numbers of the two entries. Number 9 counts
    // although its user is no friend.
    EXPECT_EQ(Int32At(range, 0), 5);
    EXPECT_EQ(Int32At(range, 4), 9);
}

TEST_F(NetworkClientFriendTest, PagingEndsAtTheCapAndAtAnAnswerForAnotherStart) {
    // A server that always sends a full page for the start asked for.
    server.On(kSelectList, [](GameServerDouble& s, const GameServerDouble::Frame& f) {
        BodyReader in(f.body);
        const int32_t start = static_cast<int32_t>(in.U32());
        PacketBody b;
        b.U8(0);
        I32(b, start);
        I32(b, 30);
        b.U8(30);
        // Indices and numbers continue from the start asked for, so the second page holds 31 to
        // 60. With no repeats and no short page, the page cap is what stops the client.
        for (int32_t i = 1; i <= 30; ++i) FriendEntry(b, start + i, start + i);
        s.Send(kSelectListAnswer, b.bytes);
    });
    ASSERT_TRUE(client->REQ_FRIEND_SELECT_LIST(0));
    // The profile request marks the end of the friend pass. The wait is given 20 seconds because
    // the client goes through every page up to the cap first.
    ASSERT_TRUE(Step([&] { return server.Count(kProfileList) == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(server.Count(kSelectList), static_cast<size_t>(NetworkClient::kMaxFriendPages));
    EXPECT_TRUE(console.Contains("pass ends after"));

    // A full page for a start nobody asked for ends the pass too.
    PacketBody b;
    b.U8(0);
    I32(b, 0);
    I32(b, 30);
    b.U8(30);
    for (int32_t i = 1; i <= 30; ++i) FriendEntry(b, i, i);
    // Counted before the delivery, and two frames are run after it, so that a wrongly sent
    // follow-up request would have time to reach the double and change the count.
    const size_t before = server.Count(kSelectList);
    Deliver(b.bytes, [&] { client->ANS_FRIEND_SELECT_LIST(); });
    Frames(2);
    EXPECT_EQ(server.Count(kSelectList), before);
}

TEST_F(NetworkClientFriendTest, ARankingPassDropsAMissingFriendAndFillsAWaitingOne) {
    OpenScreen();
    friends->AddFriend(Friend(1, "Hawks"));
    friends->AddFriend(Friend(2, "Owls"));
    PacketBody b;
    b.U8(0);
    I32(b, 0);
    I32(b, 60);
    b.U8(2);
    // The ranking names users 1 and 3 while the manager holds 1 and 2. So 1 gets its new ball
    // count of 500, 2 has to go, and 3 has to wait for its detail.
    for (int32_t idx : {1, 3}) {
        I16(b, static_cast<int16_t>(idx));
        I32(b, idx);
        b.U8(1);
        I32(b, 500);
    }
    b.U8(1).U8(1);  // one detail: friend 3's
    // The detail gives friend number 44 first and user index 3 second. That 44 is what
    // LastFriendNo must report afterwards.
    I32(b, 44);
    I32(b, 3);
    b.U8(2).Str("Crows");
    I32(b, 30);
    server.Send(kRankListAnswer, b.bytes);
    // The friendship-point request follows the handled ranking. The double has no handler for it
    // here, so no answer arrives and the screen is still locked at the end.
    ASSERT_TRUE(Step([&] { return server.Count(kGivePoint) == 1; }));

    EXPECT_EQ(friends->Find(2), nullptr);
    EXPECT_EQ(screen.FindRow(2), nullptr);
    ASSERT_NE(friends->Find(3), nullptr);
    EXPECT_EQ(friends->Find(3)->szTeamName, "Crows");
    EXPECT_EQ(screen.FindRow(3)->szTeamName, "Crows");
    EXPECT_EQ(friends->Find(1)->nBall, 500);
    EXPECT_EQ(friends->LastFriendNo(), 44);
    EXPECT_TRUE(screen.locked);  // until the friendship points are answered

    // Without the friend screen current the answer is left to the dispatch.
    ui.current = TPUI_GROUP::eTG_MAX;
    // The same bytes go out again with only the current group changed, so the different outcome
    // comes from that alone.
    server.Send(kRankListAnswer, b.bytes);
    ASSERT_TRUE(Step([&] {
        for (const auto& packet : dispatch.packets)
            if (packet.type == kRankListAnswer) return true;
        return false;
    }));
}

TEST_F(NetworkClientFriendTest, AnInvitationFromANonFriendIsRefusedWithTwoAndAFriendsIsKept) {
    friends->AddFriend(Friend(20, "Hawks"));
    PacketBody stranger;
    I32(stranger, 77);
    stranger.Str("Strangers");
    server.Send(kBattleRequest, stranger.bytes);
    ASSERT_TRUE(Step([&] { return server.Count(kBattleResponse) == 1; }));
    // The refusal is one result byte, 2, followed by the inviter's index as four bytes with the
    // lowest first: 77, 0, 0, 0.
    EXPECT_EQ(server.Received(kBattleResponse)[0].body, (Bytes{2, 77, 0, 0, 0}));
    // The target index of -1 stands for no pending invitation, so the stranger's request has left
    // no trace in the manager.
    EXPECT_EQ(friends->m_BattleReqestData.m_nTargetIndex, -1);
    EXPECT_FALSE(friends->IsShow_RequestNoticePopup());

    PacketBody mate;
    I32(mate, 20);
    mate.Str("Hawks");
    server.Send(kBattleRequest, mate.bytes);
    ASSERT_TRUE(Step([&] { return friends->m_BattleReqestData.m_nTargetIndex == 20; }));
    EXPECT_EQ(friends->m_BattleReqestData.m_strTargetName, "Hawks");
    // Away from the friend screen: the banner shows and the pop-up waits hidden.
    FriendRequestBannerOutlet* banner = friends->FRIEND_BATTLE_REQUEST_NOTICE_POPUP();
    EXPECT_TRUE(banner->IsShow());
    EXPECT_EQ(banner->TimerType(), FriendRequestBannerOutlet::kTimerBattleNoticeShow);
    EXPECT_FALSE(friends->IsShow_BattleRequestPopup());
    // The pop-up object already exists and carries the inviter's index, although it is not shown.
    EXPECT_EQ(popups.popup->userIndex, 20);
    // Still the one refusal from before: a friend's invitation is not answered by itself but held.
    EXPECT_EQ(server.Count(kBattleResponse), 1u);
}

TEST_F(NetworkClientFriendTest, AFriendBattleHopsToItsTextAddressAndPortOnlyWhenBothAreValid) {
    // The port is written as 32 bits, which lets a test send 65536. Cut to 16 bits that value
    // would turn into 0, so the range has to be checked on the full number.
    auto answer = [](const std::string& address, int32_t port) {
        PacketBody b;
        b.U8(0);
        I32(b, 4321);
        I32(b, 20);
        b.U8(0).Str(address);
        I32(b, port);
        I32(b, 9);
        return b.bytes;
    };
    // Each case spoils one half and keeps the other usable. Ports 0 and 65536 lie just outside 1
    // to 65535. The last two addresses are well formed but are not in the loopback range that hop
    // hosts default to.
    for (const auto& [address, port] : std::vector<std::pair<std::string, int32_t>>{
             {"127.0.0.1", 0}, {"127.0.0.1", 65536}, {"", 5000}, {"bad host", 5000}, {"999.1.1.1", 5000},
             {"file://x", 5000}, {"10.1.2.3", 5000}, {"battle.example.com", 5000}}) {
        SCOPED_TRACE(address + ":" + std::to_string(port));
        Deliver(answer(address, port), [&] { client->ANS_FRIEND_BATTLE_RESPONSE(); });
        // A refused hop must leave the present connection alone: same server type, no battle mode,
        // and string 165 as the pop-up.
        EXPECT_TRUE(client->IsConnected());
        EXPECT_EQ(client->SERVER_TYPE(), NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
        EXPECT_FALSE(friends->m_bFriendBattleMode);
        EXPECT_EQ(ui.popups.back().first, "No battle");
    }
    EXPECT_TRUE(console.Contains("is not valid"));

    // A valid answer while the friend screen exists: the hop goes and the screen is let go.
    OpenScreen();
    // A second double on its own port: a connect frame arriving there proves that the client
    // really changed servers and did not just store the new port.
    GameServerDouble battle;  // it never answers: the battle-server sign-in is another step
    server.Send(kBattleResponseAnswer, answer("127.0.0.1", battle.port()));
    ASSERT_TRUE(Step([&] { return battle.Count(kNetConnect) == 1; }));
    EXPECT_EQ(client->SERVER_PORT(), battle.port());
    EXPECT_TRUE(friends->m_bFriendBattleMode);
    EXPECT_EQ(friends->m_BattleData.m_nUserIndex, 4321);
    EXPECT_EQ(friends->m_BattleData.m_nTargetIndex, 20);
    EXPECT_EQ(friends->m_BattleData.m_nFriendBattleID, 9);
    EXPECT_EQ(ui.hideForReLogin, 1);
    EXPECT_EQ(ui.destroyed, (std::vector<TPUI_GROUP>{TPUI_GROUP::eTG_FRIEND}));
    // The manager must drop its pointer when the screen's group is destroyed, or it would keep
    // pointing at a screen that is gone.
    EXPECT_EQ(friends->FriendScreen(), nullptr);
}

TEST_F(NetworkClientFriendTest, TheBattleHopHostsComeFromTheSettingAndDefaultToTheLoopback) {
    ::unsetenv(ServerSettings::kBattleHopHosts);
    EXPECT_TRUE(ServerSettings::IsBattleHopHost("127.0.0.1"));
    EXPECT_TRUE(ServerSettings::IsBattleHopHost("127.8.9.10"));
    EXPECT_FALSE(ServerSettings::IsBattleHopHost("128.0.0.1"));
    EXPECT_FALSE(ServerSettings::IsBattleHopHost("localhost"));
    ::setenv(ServerSettings::kBattleHopHosts, "10.20.0.0/16, Battle.Example.com,192.168.1.7", 1);
    for (const char* good : {"10.20.3.4", "battle.example.com", "192.168.1.7"})
        EXPECT_TRUE(ServerSettings::IsBattleHopHost(good)) << good;
    for (const char* bad : {"10.21.0.1", "127.0.0.1", "x.battle.example.com", "192.168.1.8", ""})
        EXPECT_FALSE(ServerSettings::IsBattleHopHost(bad)) << bad;
    ::unsetenv(ServerSettings::kBattleHopHosts);
}

TEST_F(NetworkClientFriendTest, HopHostsAreNamesOrDottedAddresses) {
    // This check looks at the form of the host alone. battle-1.example.com passes here, while
    // whether a hop may go there is decided by IsBattleHopHost.
    for (const char* good : {"127.0.0.1", "battle-1.example.com", "localhost", "10.0.0.255"})
        EXPECT_TRUE(NetworkClient::IsHopHost(good)) << good;
    // All-number hosts need four parts of at most 255, name labels may not be empty or start or
    // end with a hyphen, and a scheme or a port makes the text invalid.
    for (const char* bad : {"", "256.1.1.1", "1.2.3", "-a.com", "a-.com", "a..b", "a b", "file://x", "host:80"})
        EXPECT_FALSE(NetworkClient::IsHopHost(bad)) << bad;
}

TEST_F(NetworkClientFriendTest, AMailListTitlesFriendsMailsSkipsStrangersAndDuplicatesAndPagesOn) {
    OpenScreen();
    friends->AddFriend(Friend(20, "Hawks"));
    // Mail 5 is put in place beforehand, so the page's entry with the same number has to be
    // recognised as a duplicate by its number, since the titles differ.
    messages.AddMail(FRIEND_MAILCONTENTS{0, 5, 0, "held", 1}, false);
    PacketBody b;
    b.U8(0);
    I32(b, 0);
    I32(b, 0);
    b.U8(30);
    I32(b, 0);
    // The count must match the entries spliced in below, because the reader has no other mark for
    // the end of the list.
    b.U8(4);
    b.Raw(MailEntry({}, 3, 20, "hello", 1));     // a friend's: titled
    b.Raw(MailEntry({}, 4, 66, "hi", 2));        // a stranger's: skipped
    b.Raw(MailEntry({}, 5, 0, "again", 0));      // held already
    b.Raw(MailEntry({}, 6, 0, "System", 0));     // kept as it is
    Deliver(b.bytes, [&] { client->ANS_FRIEND_SELECT_MAIL_LIST(); });
    // The held mail plus numbers 3 and 6. Number 4 has a sender who is no friend, and number 5 is
    // already there.
    ASSERT_EQ(messages.mails.size(), 3u);
    EXPECT_EQ(messages.mails[1].szTitle, "Hawks wrote: hello");
    EXPECT_EQ(messages.mails[2].szTitle, "System");
    EXPECT_EQ(friends->LastMessageNo(), 6);
    EXPECT_FALSE(screen.locked);
    EXPECT_EQ(messages.calls, (std::vector<std::string>{"RecvDataEnd"}));
    EXPECT_EQ(screen.calls.back(), "RecvMailComplte");
}

TEST_F(NetworkClientFriendTest, AMailListWithAKindOutsideZeroToFourOrCutShortIsDroppedWholeAndTheScreenUnlocked) {
    OpenScreen();
    friends->AddFriend(Friend(20, "Hawks"));
    auto page = [](bool cut) {
        PacketBody b;
        b.U8(0);
        I32(b, 0);
        I32(b, 0);
        b.U8(30);
        I32(b, 0);
        b.U8(2);
        b.Raw(MailEntry({}, 3, 20, "hello", 1));
        Bytes bytes = b.bytes;
        // In the cut page the second entry has three bytes, too few for its four-byte number. In
        // the other page the entry is complete, but its kind is 7.
        const Bytes second = cut ? Bytes{9, 0, 0} : MailEntry({}, 4, 0, "odd", 7);
        bytes.insert(bytes.end(), second.begin(), second.end());
        return bytes;
    };
    for (bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "kind 7");
        // Locked by hand before each page, so that finding the screen unlocked afterwards shows
        // the handler released it although it threw.
        screen.locked = true;
        try {
            Deliver(page(cut), [&] { client->ANS_FRIEND_SELECT_MAIL_LIST(); });
            ADD_FAILURE() << "the page was taken";
        } catch (...) {
            // The exception has to be inspected inside the catch block, where
            // std::current_exception still refers to it.
            EXPECT_TRUE(PacketReader::IsMalformedPacket(std::current_exception()));
        }
        // The first entry is valid in both pages, so an empty list shows that nothing is stored
        // until the whole page has been read. The last message number stays at 0 for the same
        // reason.
        EXPECT_TRUE(messages.mails.empty());
        EXPECT_EQ(friends->LastMessageNo(), 0);
        EXPECT_FALSE(screen.locked);
    }
}

TEST_F(NetworkClientFriendTest, AnOpponentIsMarkedInvitedOnlyWhenTheInvitationWasTaken) {
    OpenScreen();
    for (const auto& [result, invited] : std::vector<std::pair<uint8_t, int>>{{3, 0}, {10, 0}, {20, 0}, {2, 1}}) {
        SCOPED_TRACE(static_cast<int>(result));
        // Each round adds an opponent with an index of its own, 703 for result 3, so the last
        // player in the list is the one the answer speaks of.
        friends->AddBattlePlayer(700 + result, 1, "Rivals");
        PacketBody b;
        I32(b, 700 + result);
        b.U8(result);
        Deliver(b.bytes, [&] { client->ANS_FRIEND_MAIL_ADD(); });
        const int count = friends->GetBattlePlayerCount();
        EXPECT_EQ(friends->GetBattlePlayer(count - 1)->nSendMail, invited);
    }
}

TEST_F(NetworkClientFriendTest, RequestAnswersShowTheirNoticeOrPopupByResult) {
    struct Case {
        bool mailAdd;  // A_FRIEND_MAIL_ADD, else A_FRIEND_REQUEST_RESPONSE
        uint8_t result;
        std::string notice;
        std::string popup;
    };
    // The same result can mean different things in the two answers: 2 is silent for a mail but an
    // error pop-up for a friend request. Result 10 fills the same text with 50 in one and 10 in
    // the other.
    const std::vector<Case> cases = {
        {true, 0, "", ""},  {true, 1, "", ""},  {true, 2, "", ""},  {true, 10, "Limit 50", ""},
        {true, 20, "Full", ""}, {true, 3, "", "Error 3"}, {false, 0, "", ""}, {false, 1, "", ""},
        {false, 2, "", "Error 2"}, {false, 10, "Limit 10", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mailAdd) + " " + std::to_string(c.result));
        // Emptied for each case, so the last notice or pop-up can only come from this answer, and
        // an empty list means that nothing was shown.
        ui.notices.clear();
        ui.popups.clear();
        PacketBody b;
        if (c.mailAdd) {
            I32(b, 700);
            b.U8(c.result);
        } else {
            // The result leads this body, while in the mail answer it follows the index.
            b.U8(c.result);
            I32(b, 0);
            I32(b, 5);
        }
        Deliver(b.bytes, [&] { c.mailAdd ? client->ANS_FRIEND_MAIL_ADD() : client->ANS_FRIEND_REQUEST_RESPONSE(); });
        EXPECT_EQ(ui.notices.empty() ? "" : ui.notices.back(), c.notice);
        EXPECT_EQ(ui.popups.empty() ? "" : ui.popups.back().first, c.popup);
    }
}

TEST_F(NetworkClientFriendTest, ABattleRequestFailureNamesItsResult) {
    friends->AddFriend(Friend(20, "Hawks"));
    // Result 3 has a name to show, and 12 has none and appears as its number.
    for (const auto& [result, text] : std::vector<std::pair<uint8_t, std::string>>{
             {3, "Hawks failed: E_NOT_FIND_ME"}, {12, "Hawks failed: 12"}}) {
        PacketBody b;
        I32(b, 20);
        b.Str("").U8(result);  // an empty name is the friend's
        Deliver(b.bytes, [&] { client->ANS_FRIEND_BATTLE_REQUEST(); });
        EXPECT_EQ(ui.popups.back().first, text);
    }
}

TEST_F(NetworkClientFriendTest, ANewFriendComesWithItsProfileUnlessItsTeamIsHeld) {
    // The profile part comes first and the friend part after it, each with its own copy of the
    // user index. For index 8 the friend number is 58 and the team index 80.
    auto notice = [](int32_t idx, const std::string& team) {
        PacketBody b;
        b.U8(0);
        I32(b, 0);
        I32(b, idx);
        I32(b, -1);
        b.Str("fb-" + std::to_string(idx)).Str("https://pic.example/p.png");
        I16(b, 1).U8(0);
        I32(b, 50 + idx);
        I32(b, idx);
        b.U8(0).U8(1).Str(team);
        I32(b, 10);
        I32(b, idx * 10);
        return b.bytes;
    };
    Deliver(notice(8, "Owls"), [&] { client->NOTIFY_FRIEND_INFO(); });
    ASSERT_NE(friends->Find(8), nullptr);
    ASSERT_TRUE(friends->Find(8)->ProfileData.has_value());
    EXPECT_EQ(friends->Find(8)->ProfileData->m_nUserIndex, 8);
    EXPECT_EQ(friends->Find(8)->ProfileData->m_szProfile, "https://pic.example/p.png");
    EXPECT_EQ(friends->NewFirendLastMarkNo(), 58);
    ASSERT_NE(popups.notice, nullptr);
    ASSERT_EQ(popups.notice->notices.size(), 1u);
    EXPECT_EQ(popups.notice->notices[0].strName, "Owls");
    // No team name, or a team already a friend's: no friend, though the profile is stored.
    Deliver(notice(9, ""), [&] { client->NOTIFY_FRIEND_INFO(); });
    EXPECT_EQ(friends->Find(9), nullptr);
    EXPECT_NE(TINFO::profile()->Find(9), nullptr);
    CFriendInfo holder = Friend(12);
    // Friend(12) would have team 120. Giving it 130 makes it clash with the team of newcomer 13,
    // so the refusal rests on the team index, with the user index and the team name both
    // different.
    holder.nTeamIndex = 130;
    friends->AddFriend(holder);
    Deliver(notice(13, "Crows"), [&] { client->NOTIFY_FRIEND_INFO(); });
    EXPECT_EQ(friends->Find(13), nullptr);
}

}  // namespace
}  // namespace ballpark::test

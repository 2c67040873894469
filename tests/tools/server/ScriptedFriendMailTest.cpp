// The server double's friend mail and friend-battle requests, on the loopback with one client for
// the first account (the second account's channel has no client; its mail box is read directly):
// ten messages a day of 1 to 24 units, the mail list, invitations, and an accepted battle that
// names the battle listener the client then hops to.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "data/FriendManager.h"
#include "net/PacketInterface.h"
#include "net/PacketWriter.h"
#include "net/TAccountManager.h"
#include "support/server/PlainFrameClient.h"
#include "support/net/RecordedAnswers.h"
#include "support/ui/LoopbackUIScene.h"
#include "tools/server/ScriptedFriendMail.h"

namespace ballpark::test {
namespace {

using server::ScriptedFriendMail;

using Answers = RecordedAnswers;

// Sends friend mail, invitations and battle requests through the server double and checks the raw
// answer bodies. One ScriptedFriendMail is attached to two channels, one per account, and that
// shared object is what carries a message from one account to the other. The fixture's tests use
// the game's client for the first account and read the second account's box directly. The closing
// test puts a plain socket client on both channels, so pushed frames can be compared whole.
class ScriptedFriendMailTest : public LoopbackUIScene {
protected:
    static constexpr int32_t kSelf = 1001, kOther = 1002;

    void SetUp() override {
        LoopbackUIScene::SetUp();
        // The account manager is global and may be left from an earlier test, so it is created
        // only when absent.
        if (!TINFO::ACCOUNT()) TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        // The battle test reads the client's battle state back from this component.
        TINFO::data()->m_friend = GameObject::Create("FriendManager")->AddComponent<FriendManager>();
        mail.Attach(server, kSelf, 2001, "Hawks");
        mail.Attach(other, kOther, 2002, "Owls");
        Connect();
        // From here on answers are recorded as raw bodies by packet type, which the tests index by
        // byte.
        client->SetPacketInterface(&answers);
    }
    // Writes the receiver's account, his team key and the text. The text length is not checked
    // here, so that bad lengths reach the server.
    void Message(const std::string& text) {
        PacketWriter* w = NetworkClient::WRITER();
        w->PacketPrepare(PACKET_TYPE::R_FRIEND_MESSAGE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
        w->Write(kOther);
        w->Write(static_cast<int32_t>(2002));
        w->WriteUnicode(text);
        ASSERT_TRUE(w->PacketEnd());
    }
    // The answers of that type so far, after waiting for `count` of them.
    const std::vector<std::vector<uint8_t>>& AnswersOf(uint16_t type, size_t count) {
        // A timeout is not reported here: the list is then shorter than count, so callers check
        // its size before indexing. The reference is to the live list, not a copy.
        Until([&] { return answers.bodies[type].size() >= count; });
        return answers.bodies[type];
    }

    server::GameServerDouble other;
    ScriptedFriendMail mail;
    Answers answers;
};

TEST_F(ScriptedFriendMailTest, TenMessagesADayOfOneToTwentyFourUnitsAreStoredAndDelivered) {
    Message(std::string(25, 'a'));
    Message("");
    // The two refused messages above do not use up the day's allowance: these ten still pass, and
    // only the next one gets 1.
    for (int i = 0; i < 10; ++i) Message(std::string(24, 'a'));
    Message("one more");
    const auto& bodies = AnswersOf(4120, 13);
    ASSERT_EQ(bodies.size(), 13u);
    std::vector<int> results;
    for (const auto& body : bodies) results.push_back(body[0]);
    EXPECT_EQ(results, (std::vector<int>{2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    // The stored message: mail id, the receiver, the text, kind 2, 72 hours.
    const auto& first = bodies[2];
    // The text takes 2 bytes for its length and 48 for 24 two-byte units, so the whole body is 67
    // bytes.
    ASSERT_EQ(first.size(), 6u + 4 + 4 + 2 + 48 + 1 + 2);
    // The receiver follows the 6 leading bytes and the 4-byte mail ID. The low byte comes first:
    // 1002 & 0xFF = 234.
    EXPECT_EQ(first[6 + 4], static_cast<uint8_t>(kOther & 0xFF));
    // The last 2 bytes are the hours, so the kind sits third from the end.
    EXPECT_EQ(first[first.size() - 3], 2);
    EXPECT_EQ(mail.Mails(kOther).size(), 10u);
    // The same message has kind 1 in the receiver's box and kind 2 in the sender's answer.
    EXPECT_EQ(mail.Mails(kOther)[0].kind, 1);
    EXPECT_EQ(mail.Mails(kOther)[0].sender, kSelf);

    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_SELECT_MAIL_LIST, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(static_cast<int32_t>(0));
    w->Write(static_cast<int32_t>(0));
    w->Write(static_cast<uint8_t>(30));
    ASSERT_TRUE(w->PacketEnd());
    const auto& list = AnswersOf(4107, 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0][0], 0);
    // 1 + 4 + 4 + 1 + 4 = 14 bytes come before the count. The ten are the sender's own copies, as
    // nobody has written to him.
    EXPECT_EQ(list[0][14], 10);  // after the result, start id, start row, page and the unused int32
}

TEST_F(ScriptedFriendMailTest, AnInvitationGoesIntoTheInvitedTeamsBox) {
    // 2002 is the team key attached for the second account; 9999 belongs to no attached account
    // and must give result 3.
    for (int32_t key : {2002, 9999}) {
        PacketWriter* w = NetworkClient::WRITER();
        w->PacketPrepare(PACKET_TYPE::R_FRIEND_MAIL_ADD, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
        w->Write(key);
        ASSERT_TRUE(w->PacketEnd());
    }
    const auto& bodies = AnswersOf(4105, 2);
    ASSERT_EQ(bodies.size(), 2u);
    // The answer opens with the 4-byte key, so the result is at index 4.
    EXPECT_EQ(bodies[0][4], 0);
    EXPECT_EQ(bodies[1][4], 3);
    ASSERT_EQ(mail.Mails(kOther).size(), 1u);
    EXPECT_EQ(mail.Mails(kOther)[0].kind, 0);
    EXPECT_EQ(mail.Mails(kOther)[0].text, "Hawks");
}

TEST_F(ScriptedFriendMailTest, AnAcceptedBattleNamesTheBattleListenerAndTheClientHopsThere) {
    server::GameServerDouble listener;
    // Set before the address is handed out, so the listener can already answer when the client
    // arrives.
    listener.AnswerConnect(9);
    mail.SetBattleListener("127.0.0.1", listener.port());
    ASSERT_TRUE(client->REQ_FRIEND_BATTLE_RESPONSE(0, kOther));
    // The test makes no second connection itself: the client must act on the answer and reach the
    // listener on its own.
    ASSERT_TRUE(Until([&] { return listener.Count(5001) == 1; }));
    const FriendManager* friends = TINFO::friend_();
    EXPECT_TRUE(friends->m_bFriendBattleMode);
    EXPECT_EQ(friends->m_BattleData.m_nTargetIndex, kOther);
    EXPECT_EQ(friends->m_BattleData.m_nFriendBattleID, 1);
}

}  // namespace
}  // namespace ballpark::test

namespace ballpark::test {
namespace {

using Frames = std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>;

// Two accounts, each with a plain socket client on its own channel: what one sends reaches the other.
TEST(ScriptedFriendMailTwoAccountsTest, AnInvitationAMessageAndAnAcceptedBattleReachTheOtherAccount) {
    server::GameServerDouble hawksChannel, owlsChannel;
    ScriptedFriendMail mail;
    mail.Attach(hawksChannel, 1001, 2001, "Hawks");
    mail.Attach(owlsChannel, 1002, 2002, "Owls");
    mail.SetBattleListener("127.0.0.1", 7000);
    // The seats give the accounts ports of their own, which the accepted answers name in place of
    // the listener's 7000.
    mail.SetBattleSeat(1001, 7100);
    mail.SetBattleSeat(1002, 7101);
    PlainFrameClient hawks{hawksChannel.port()}, owls{owlsChannel.port()};
    // A push reaches only a connection the channel has taken: both are awaited first.
    for (int i = 0; !(hawksChannel.Connected() && owlsChannel.Connected()) && i < 200; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait above gives up after 200 tries of 10 ms, about 2 seconds, so the result is checked
    // again here.
    ASSERT_TRUE(hawksChannel.Connected() && owlsChannel.Connected());

    hawks.Send(4104, server::PacketBody().U32(2002).bytes);
    EXPECT_EQ(hawks.Drain(), (Frames{{4105, server::PacketBody().U32(2002).U8(0).bytes}}));
    const Frames invited = owls.Drain();
    ASSERT_EQ(invited.size(), 1u);
    EXPECT_EQ(invited[0].first, 4101);
    server::BodyReader invitation(invited[0].second);
    EXPECT_EQ(invitation.U8(), 0);
    invitation.U32();
    invitation.U32();
    EXPECT_EQ(invitation.U32(), 1001u);
    EXPECT_EQ(invitation.Str(), "Hawks");

    owls.Send(4119, server::PacketBody().U32(1001).U32(2001).Str("hi").bytes);
    // Takes the sender's own answer off the connection; left there, it would turn up in the later
    // exact comparison of the frames reaching owls.
    ASSERT_EQ(owls.Drain().size(), 1u);
    const Frames message = hawks.Drain();
    ASSERT_EQ(message.size(), 1u);
    EXPECT_EQ(message[0].first, 4121);

    // The "-" is not passed on: the answer to hawks names "Owls", and the frame pushed to owls
    // names the asker, 1001 and "Hawks".
    hawks.Send(4108, server::PacketBody().U32(1002).Str("-").bytes);
    EXPECT_EQ(hawks.Drain(), (Frames{{4109, server::PacketBody().U32(1002).Str("Owls").U8(0).bytes}}));
    EXPECT_EQ(owls.Drain(), (Frames{{4108, server::PacketBody().U32(1001).Str("Hawks").bytes}}));
    owls.Send(4110, server::PacketBody().U8(0).U32(1001).bytes);
    // Both sides get the same battle ID 1, but each sees its own account first, the opponent
    // second, and its own seat's port.
    auto accepted = [](std::uint32_t own, std::uint32_t other, std::uint32_t port) {
        return server::PacketBody().U8(0).U32(own).U32(other).U8(0).Str("127.0.0.1").U32(port).U32(1).bytes;
    };
    EXPECT_EQ(hawks.Drain(), (Frames{{4111, accepted(1001, 1002, 7100)}}));
    EXPECT_EQ(owls.Drain(), (Frames{{4111, accepted(1002, 1001, 7101)}}));

    hawks.Send(4116, server::PacketBody().U8(0).U32(1001).U32(1002).bytes);
    // Forwarded under the same packet type but rewritten: the receiver gets 0 in the first account
    // field and the sender's 1001 in the second.
    EXPECT_EQ(owls.Drain(), (Frames{{4116, server::PacketBody().U8(0).U32(0).U32(1001).bytes}}));
}

}  // namespace
}  // namespace ballpark::test

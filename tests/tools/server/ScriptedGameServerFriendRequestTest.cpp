// A friend request by ID on the scripted game server with the friend mail: the user asked gets the
// invitation (4101) in the friend mail, accepting it there makes the pair friends and tells each
// side with the new-friend notice (4115) naming the other by its new team; a declined invitation
// makes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/server/PlainSignIn.h"
#include "tools/server/ScriptedFriendMail.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::test {
namespace {

using server::BodyReader;
using server::PacketBody;
using server::ScriptedFriendMail;
using server::ScriptedGameServer;

struct Invitation {
    std::int32_t inviter = 0, mailUID = 0, sender = 0;
    std::string name, title;
    std::uint8_t kind = 255;
};

Invitation ReadInvitation(const PlainBody& body) {
    BodyReader r(body);
    Invitation i;
    EXPECT_EQ(r.U8(), 0);
    r.U32();
    r.U32();
    i.inviter = static_cast<std::int32_t>(r.U32());
    i.name = r.Str();
    i.mailUID = static_cast<std::int32_t>(r.U32());
    i.sender = static_cast<std::int32_t>(r.U32());
    i.title = r.Str();
    i.kind = r.U8();
    return i;
}

// The new-friend notice: the other user's index, the mail id, the user ID and the team name.
struct Notice {
    std::uint32_t user = 0;
    std::int32_t mailUID = 0;
    std::string id, team;
};

Notice ReadNotice(const PlainBody& body) {
    BodyReader r(body);
    Notice n;
    EXPECT_EQ(r.U8(), 0);
    r.U32();
    n.user = r.U32();
    n.mailUID = static_cast<std::int32_t>(r.U32());
    n.id = r.Str();
    EXPECT_EQ(r.Str(), "");
    r.U16();  // ranking
    r.U8();   // account type
    r.U32();  // friend number
    EXPECT_EQ(r.U32(), n.user);
    r.U8();  // friend type
    r.U8();  // online
    n.team = r.Str();
    return n;
}

class ScriptedGameServerFriendRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.UseFriendMail(&mail);
        hawks.SignUp("member-hawks", "Hawks", "Ace Hawk");
        owls.SignUp("member-owls", "Owls", "Ace Owl");
        hawks.client.Send(4142, PacketBody().Str(owls.name).bytes);
        const std::optional<PlainBody> answer = Await(hawks.client, 4143);
        ASSERT_TRUE(answer);
        EXPECT_EQ((*answer)[0], 0);
        const std::optional<PlainBody> pushed = Await(owls.client, 4101);
        ASSERT_TRUE(pushed);
        invitation = ReadInvitation(*pushed);
    }

    ScriptedFriendMail mail;
    ScriptedGameServer server{BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(20), 0, 2};
    Device hawks{AskSeat(server.port())};
    Device owls{AskSeat(server.port())};
    Invitation invitation;
};

TEST_F(ScriptedGameServerFriendRequestTest, TheAskedUserGetsTheInvitationAndItsAcceptanceMakesFriendsToldOnBothSides) {
    EXPECT_EQ(invitation.inviter, static_cast<std::int32_t>(hawks.userIndex));
    EXPECT_EQ(invitation.name, "Hawks");
    EXPECT_EQ(invitation.sender, static_cast<std::int32_t>(hawks.userIndex));
    EXPECT_EQ(invitation.title, "Hawks");
    EXPECT_EQ(invitation.kind, 0);
    ASSERT_EQ(mail.Mails(static_cast<std::int32_t>(owls.userIndex)).size(), 1u);

    owls.client.Send(4102, PacketBody().U8(0).U32(static_cast<std::uint32_t>(invitation.mailUID)).U32(hawks.userIndex).bytes);
    ASSERT_TRUE(Await(owls.client, 4103));
    const std::optional<PlainBody> toOwls = Await(owls.client, 4115);
    const std::optional<PlainBody> toHawks = Await(hawks.client, 4115);
    ASSERT_TRUE(toOwls && toHawks);
    const Notice owlsSee = ReadNotice(*toOwls), hawksSee = ReadNotice(*toHawks);
    EXPECT_EQ(owlsSee.user, hawks.userIndex);
    EXPECT_EQ(owlsSee.team, "Hawks");
    EXPECT_EQ(owlsSee.id, hawks.name);
    EXPECT_EQ(owlsSee.mailUID, invitation.mailUID);
    EXPECT_EQ(hawksSee.user, owls.userIndex);
    EXPECT_EQ(hawksSee.team, "Owls");
    EXPECT_EQ(hawksSee.mailUID, -1);
    EXPECT_EQ(server.Friends().FriendsOf(hawks.userIndex), std::vector<std::uint32_t>{owls.userIndex});
    EXPECT_TRUE(server.Friends().Requests().empty());
    EXPECT_TRUE(mail.Mails(static_cast<std::int32_t>(owls.userIndex)).empty());
}

TEST_F(ScriptedGameServerFriendRequestTest, ADeclinedInvitationLeavesTheBoxAndMakesNoFriends) {
    owls.client.Send(4102, PacketBody().U8(1).U32(static_cast<std::uint32_t>(invitation.mailUID)).U32(hawks.userIndex).bytes);
    ASSERT_TRUE(Await(owls.client, 4103));
    EXPECT_TRUE(mail.Mails(static_cast<std::int32_t>(owls.userIndex)).empty());
    EXPECT_TRUE(server.Friends().FriendsOf(hawks.userIndex).empty());
    // Accepting the same mail again finds no invitation: still no friends.
    owls.client.Send(4102, PacketBody().U8(0).U32(static_cast<std::uint32_t>(invitation.mailUID)).U32(hawks.userIndex).bytes);
    ASSERT_TRUE(Await(owls.client, 4103));
    EXPECT_TRUE(server.Friends().FriendsOf(hawks.userIndex).empty());
}

}  // namespace
}  // namespace ballpark::test

#pragma once
// The sign-in road of the scripted game server as a plain socket client walks it, for the server
// doubles' own tests: a seat asked of the main server (AskSeat), then a device on its seat through
// the new-device road a step at a time (Device), each step awaiting its answer.
//
//     Device d{AskSeat(server.port())};
//     d.Connect(); d.Token("member"); d.UniqueKey(); d.Create(); d.Login(); d.CreateTeam("Hawks", "Ace");
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/guid/Guid.h"
#include "support/server/PlainFrameClient.h"
#include "tools/server/GameServerDouble.h"
#include "tools/server/PlayInfoBody.h"

namespace ballpark::test {

using PlainBody = std::vector<std::uint8_t>;

// The next frame of that type (others in between are skipped); empty when none comes.
inline std::optional<PlainBody> Await(PlainFrameClient& c, std::uint16_t type) {
    while (auto f = c.Next())
        if (f->first == type) return f->second;
    return std::nullopt;
}

// A client asks the main server for a channel, as the client does before its hop.
inline int AskSeat(int mainPort) {
    PlainFrameClient main{mainPort};
    main.Send(1, PlainBody(33, 0));
    EXPECT_TRUE(Await(main, 2));
    main.Send(101, server::PacketBody().U32(0).U16(0).bytes);
    const std::optional<PlainBody> answer = Await(main, 102);
    if (!answer) return 0;
    server::BodyReader r(*answer);
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.U32(), 0x0100007Fu);  // 127.0.0.1
    return r.U16();
}

inline server::PacketBody& Ascii(server::PacketBody& b, const std::string& text) {
    b.U16(static_cast<std::uint16_t>(text.size()));
    return b.Raw(PlainBody(text.begin(), text.end()));
}

// What a login answer carries of an account's progress: the store review's state and games left,
// and the lobby guide's step.
struct LoginProgress {
    int review = -1;
    int reviewGames = -1;
    int tutorialStep = -1;
    bool operator==(const LoginProgress&) const = default;
};

// One client on its seat, through the new-device road a step at a time.
struct Device {
    explicit Device(int port) : client(port) {}
    PlainFrameClient client;
    std::string name;
    engine::Guid key;
    std::uint32_t userIndex = 0;
    std::uint32_t teamKey = 0;

    void Connect() {
        client.Send(1, PlainBody(33, 0));
        ASSERT_TRUE(Await(client, 2));
    }
    void Token(const std::string& member) {
        server::PacketBody b;
        b.U8(0).U8(1);
        Ascii(b, "project");
        Ascii(b, member);
        Ascii(b, "token");
        client.Send(4133, b.bytes);
        ASSERT_TRUE(Await(client, 4134));
    }
    void UniqueKey() {
        client.Send(4001, server::PacketBody().U8(1).U8(0).bytes);
        const std::optional<PlainBody> answer = Await(client, 4002);
        ASSERT_TRUE(answer);
        server::BodyReader r(*answer);
        ASSERT_EQ(r.U8(), 0);
        key = r.Guid();
        name = r.Str();
    }
    void Create() {
        client.Send(4003, server::PacketBody().U8(1).U8(0).Str(name).Guid(key).bytes);
        const std::optional<PlainBody> answer = Await(client, 4004);
        ASSERT_TRUE(answer);
        EXPECT_EQ((*answer)[0], 0);
    }
    void Login() {
        client.Send(4005, server::PacketBody().Str(name).U8(1).U8(0).Guid(key).Str("1.0").U8(0).Str("").Str("device").bytes);
        const std::optional<PlainBody> answer = Await(client, 4006);
        ASSERT_TRUE(answer);
        server::BodyReader r(*answer);
        ASSERT_EQ(r.U8(), 0);
        userIndex = r.U32();
    }
    // A login with the device's name and key; the progress its answer carries (all -1 when none comes).
    LoginProgress LoginAgain() {
        client.Send(4005, server::PacketBody().Str(name).U8(1).U8(0).Guid(key).Str("1.0").U8(0).Str("").Str("device").bytes);
        const std::optional<PlainBody> answer = Await(client, 4006);
        LoginProgress p;
        if (!answer) return p;
        server::BodyReader r(*answer);
        EXPECT_EQ(r.U8(), 0);
        r.U32();                              // user index
        for (int i = 0; i < 5; ++i) r.U32();  // gold, gems, balls, tickets, recharge
        r.U16();                              // inventory
        r.U8();                               // mission slots
        p.review = r.U8();
        r.U32();                              // team key
        r.Str();                              // team name
        r.U16();                              // new mails
        r.U32();                              // flags
        r.U32();                              // attendance
        p.tutorialStep = r.U8();
        r.U8();                               // changed device
        p.reviewGames = r.U16();
        return p;
    }
    // The ace wears a look named `aceName`, the line-up's twelve players (batters, then pitchers)
    // looks named by the team and their place from 1 ("Hawks 1").
    void CreateTeam(const std::string& team, const std::string& aceName) {
        server::PacketBody looks;
        for (int i = 0; i <= 12; ++i) {
            server::PlayInfoLook look;
            look.m_PlayerName = i == 0 ? aceName : team + " " + std::to_string(i);
            server::PacketBody one;
            server::WritePlayInfoLook(one, look);
            one.bytes.erase(one.bytes.begin());  // the request's looks carry no changed count
            looks.Raw(one.bytes);
        }
        server::PacketBody b;
        b.U32(0).Str(team).U16(82).U32(100110).U32(0).U32(0).U8(13).Raw(looks.bytes);
        client.Send(4011, b.bytes);
        const std::optional<PlainBody> answer = Await(client, 4012);
        ASSERT_TRUE(answer);
        server::BodyReader r(*answer);
        ASSERT_EQ(r.U8(), 0);
        teamKey = r.U32();
    }
    // The whole road of a new device with a team.
    void SignUp(const std::string& member, const std::string& team, const std::string& aceName) {
        Connect();
        Token(member);
        UniqueKey();
        Create();
        Login();
        CreateTeam(team, aceName);
    }
    // The base information's team name, then the play notice.
    std::pair<std::string, PlainBody> BaseInfo() {
        client.Send(4013, server::PacketBody().U32(teamKey).bytes);
        const std::optional<PlainBody> base = Await(client, 4014);
        const std::optional<PlainBody> notice = Await(client, 4015);
        if (!base || !notice) return {};
        server::BodyReader r(*base);
        r.U32();
        r.U32();
        return {r.Str(), *notice};
    }
    // The friend list's entries as (user index, online).
    std::vector<std::pair<std::uint32_t, bool>> FriendList() {
        client.Send(4094, server::PacketBody().U32(0).U32(30).bytes);
        const std::optional<PlainBody> answer = Await(client, 4095);
        std::vector<std::pair<std::uint32_t, bool>> out;
        if (!answer) return out;
        server::BodyReader r(*answer);
        EXPECT_EQ(r.U8(), 0);
        r.U32();
        r.U32();
        for (std::uint8_t n = r.U8(); n > 0; --n) {
            r.U16();
            r.U8();
            r.U32();
            const std::uint32_t index = r.U32();
            r.U8();
            const bool online = r.U8() != 0;
            r.Str();
            r.Raw(4 + 4 + 6);
            out.emplace_back(index, online);
        }
        return out;
    }
};

}  // namespace ballpark::test

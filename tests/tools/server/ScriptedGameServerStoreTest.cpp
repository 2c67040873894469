// The scripted game server's account store on a file: every once-only grant (a store order, a
// store-bought package, a mail, an achievement's and an event's reward) is in the file before its
// answer arrives, a server restarted on the file grants none of them again, and two servers on one
// file keep each other's changes; the file is its owner's alone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/TestTempDir.h"
#include "support/server/PlainFrameClient.h"
#include "support/server/PlainSignIn.h"
#include "tools/server/ScriptedGameServer.h"
#include "tools/server/StoreFile.h"

namespace ballpark::test {
namespace {

using server::BodyReader;
using server::PacketBody;
using server::ScriptedGameServer;

const char* const kAssets = BALLPARK_SOURCE_DIR "/assets";
constexpr std::uint32_t kGemRow = 1001;    // 60 gems for real money
constexpr std::uint32_t kEventPack = 6001;  // a package for real money

// The account of that name as the store file holds it now.
std::optional<ScriptedGameServer::Account> Stored(const std::string& path, const std::string& name) {
    for (const std::string& line : server::StoreFile(path).Read()) {
        ScriptedGameServer::Account a = ScriptedGameServer::ReadStoreLine(line);
        if (a.m_Name == name) return a;
    }
    return std::nullopt;
}

// A device signed in again with the name and key it was given.
void SignInAgain(Device& d, const std::string& name, const engine::Guid& key) {
    d.name = name;
    d.key = key;
    d.Connect();
    d.Token("member-" + name);
    d.Login();
}

// One request's answer: its result and the wallet's totals it carries (gold, gems), or only the
// gem total and the gems added for a store order's.
struct Answer {
    std::uint8_t result = 0xFF;
    std::uint32_t gold = 0;
    std::uint32_t gems = 0;
    std::uint32_t added = 0;
};

struct Grant {
    const char* what;
    std::uint16_t request;
    PacketBody body;
    std::uint8_t again;  // the result of the same request once more
};

Answer Ask(Device& d, const Grant& g) {
    d.client.Send(g.request, g.body.bytes);
    const std::optional<PlainBody> body = Await(d.client, static_cast<std::uint16_t>(g.request + 1));
    Answer a;
    if (!body) return a;
    BodyReader r(*body);
    a.result = r.U8();
    if (a.result != 0) return a;
    if (g.request == 4131) {
        r.U32();
        a.added = r.U32();
        a.gems = r.U32();
        return a;
    }
    if (g.request == 4137) r.U32();  // the shop id
    a.gold = r.U32();
    a.gems = r.U32();
    return a;
}

TEST(ScriptedGameServerStoreTest, EachGrantIsInTheFileBeforeItsAnswerAndAServerRestartedOnItGrantsNoneAgain) {
    TestTempDir dir("grants");
    const std::string path = dir / "server-accounts";
    const std::vector<Grant> grants = {
        {"store order", 4131, PacketBody().U32(kGemRow).Str("member").Str("order-1"), 0},
        {"store-bought package", 4137, PacketBody().U32(kEventPack).Str("member").Str("order-2"), 0},
        {"mail of 500 gold", 4024, PacketBody().U32(1).U32(10000001).U32(500).U32(0), 1},
        {"mail of 10 gems", 4024, PacketBody().U32(2).U32(10000002).U32(10).U32(0), 1},
        {"achievement 101's 1000 gold", 4123, PacketBody().U32(101), 5},
        {"the past event's reward", 4086, PacketBody().U8(1).U8(3).U8(7), 4},
        {"the finished run's reward", 4086, PacketBody().U8(1).U8(2).U8(10), 4},
    };
    std::string name;
    engine::Guid key;
    std::uint32_t gold = 0, gems = 0;
    std::vector<std::uint32_t> added;
    {
        ScriptedGameServer scripted(kAssets, path, std::chrono::seconds(20));
        Device first{AskSeat(scripted.port())};
        first.SignUp("member-one", "Hawks", "Ace Hawk");
        name = first.name;
        key = first.key;
        for (const Grant& g : grants) {
            const Answer a = Ask(first, g);
            ASSERT_EQ(a.result, 0) << g.what;
            added.push_back(a.added);
            // The answer has arrived: the file holds what it granted.
            const std::optional<ScriptedGameServer::Account> kept = Stored(path, name);
            ASSERT_TRUE(kept) << g.what;
            if (g.request != 4131) {
                EXPECT_EQ(kept->m_Team.m_Point, a.gold) << g.what;
            }
            EXPECT_EQ(kept->m_Team.m_Cash, a.gems) << g.what;
            gold = kept->m_Team.m_Point;
            gems = kept->m_Team.m_Cash;
        }
        EXPECT_EQ(added[0], 60u);
    }
    // The new account's 1,000, the mail's 500, the achievement's 1,000 and the gold packs of the
    // store-bought package and the two event rewards, 8,000 each.
    EXPECT_EQ(gold, 1000u + 500 + 1000 + 3 * 8000);
    EXPECT_EQ(gems, 100u + 60 + 10);

    // Another server on the file: the same requests grant nothing; a store order is answered with
    // its first grant, the wallet as it stands.
    ScriptedGameServer restarted(kAssets, path, std::chrono::seconds(20));
    Device again{AskSeat(restarted.port())};
    SignInAgain(again, name, key);
    for (std::size_t i = 0; i < grants.size(); ++i) {
        const Answer a = Ask(again, grants[i]);
        EXPECT_EQ(a.result, grants[i].again) << grants[i].what;
        EXPECT_EQ(a.added, added[i]) << grants[i].what;
        if (a.result == 0) {
            EXPECT_EQ(a.gems, gems) << grants[i].what;
        }
    }
    const std::optional<ScriptedGameServer::Account> kept = Stored(path, name);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->m_Team.m_Point, gold);
    EXPECT_EQ(kept->m_Team.m_Cash, gems);
    EXPECT_EQ(kept->m_Orders.size(), 2u);
    EXPECT_EQ(kept->m_ReceivedMails, (std::vector<std::uint32_t>{1, 2}));
    // The mail box lists the others.
    again.client.Send(4022, PacketBody().U8(1).bytes);
    const std::optional<PlainBody> list = Await(again.client, 4023);
    ASSERT_TRUE(list);
    BodyReader r(*list);
    r.U8();
    r.U8();
    EXPECT_EQ(r.U32(), ScriptedGameServer::kSampleMails - 2);
}

TEST(ScriptedGameServerStoreTest, TwoServersOnOneFileKeepEachOthersChangesAndTheFileIsTheOwnersAlone) {
    TestTempDir dir("grants");
    const std::string path = dir / "server-accounts";
    ScriptedGameServer one(kAssets, path, std::chrono::seconds(20));
    ScriptedGameServer two(kAssets, path, std::chrono::seconds(20));
    Device hawks{AskSeat(one.port())}, owls{AskSeat(two.port())};
    hawks.SignUp("member-hawks", "Hawks", "Ace Hawk");
    owls.SignUp("member-owls", "Owls", "Ace Owl");
    EXPECT_NE(hawks.userIndex, owls.userIndex) << "the second server counts past the first's account";

    // Each server changes its own account in turn, each change on the file as the other left it.
    ASSERT_EQ(Ask(hawks, {"mail", 4024, PacketBody().U32(1).U32(10000001).U32(500).U32(0), 1}).result, 0);
    ASSERT_EQ(Ask(owls, {"order", 4131, PacketBody().U32(kGemRow).Str("member").Str("order-1"), 0}).result, 0);
    ASSERT_EQ(Ask(hawks, {"reward", 4123, PacketBody().U32(101), 5}).result, 0);
    for (const ScriptedGameServer* server : {&one, &two}) {
        const std::vector<ScriptedGameServer::Account> accounts = server->Accounts();
        ASSERT_EQ(accounts.size(), 2u);
        const auto& h = accounts[0].m_Name == hawks.name ? accounts[0] : accounts[1];
        const auto& o = accounts[0].m_Name == hawks.name ? accounts[1] : accounts[0];
        EXPECT_EQ(h.m_Team.m_Point, 1000u + 500 + 1000);
        EXPECT_EQ(h.m_ReceivedMails, std::vector<std::uint32_t>{1});
        EXPECT_EQ(h.m_Progress.m_Claimed, std::vector<std::uint32_t>{101});
        EXPECT_EQ(o.m_Team.m_Cash, 160u);
        EXPECT_EQ(o.m_Orders.count("order-1"), 1u);
    }

    // The hawks on the other server: their mail stays received there too.
    Device hawksThere{AskSeat(two.port())};
    SignInAgain(hawksThere, hawks.name, hawks.key);
    EXPECT_EQ(Ask(hawksThere, {"mail", 4024, PacketBody().U32(1).U32(10000001).U32(500).U32(0), 1}).result, 1);

    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(ScriptedGameServerStoreTest, AChangeTheStoreCannotTakeIsNotAnsweredAndGrantsNothing) {
    TestTempDir dir("grants");
    const std::string path = dir / "server-accounts";
    ScriptedGameServer scripted(kAssets, path, std::chrono::seconds(20));
    Device hawks{AskSeat(scripted.port())};
    hawks.SignUp("member-hawks", "Hawks", "Ace Hawk");
    // A folder stands where the store was: it cannot be read, so the receipt cannot be kept.
    std::filesystem::rename(path, dir / "kept");
    std::filesystem::create_directory(path);
    const Grant mail{"mail", 4024, PacketBody().U32(1).U32(10000001).U32(500).U32(0), 1};
    const auto sent = std::chrono::steady_clock::now();
    EXPECT_EQ(Ask(hawks, mail).result, 0xFF) << "no answer";
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(1)) << "the connection closed, not left silent";

    // The store back: the mail was never received, and the next receipt grants it once.
    std::filesystem::remove(path);
    std::filesystem::rename(dir / "kept", path);
    Device again{AskSeat(scripted.port())};
    SignInAgain(again, hawks.name, hawks.key);
    const Answer received = Ask(again, mail);
    EXPECT_EQ(received.result, 0);
    EXPECT_EQ(received.gold, 1000u + 500);
    EXPECT_EQ(Ask(again, mail).result, 1);
}

}  // namespace
}  // namespace ballpark::test

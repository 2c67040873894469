// The scripted game server's package slots: game ends fill the win-ball box (two a win, held at the
// goal of the package-open table) and the lobby guide's first match puts its reward package into a
// reward slot; the play information carries the slots, and the shop opens them with what their
// package holds, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/server/PlainFrameClient.h"
#include "support/server/PlainSignIn.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::test {
namespace {

using server::GameEndKind;
using server::PacketBody;
using server::PlayInfoBody;
using server::ScriptedGameServer;

const char* const kAssets = BALLPARK_SOURCE_DIR "/assets";
constexpr std::uint8_t kWin = 0, kLoss = 1, kOpen = 3;

class ScriptedGameServerPackagesTest : public testing::Test {
protected:
    void SetUp() override {
        d.Connect();
        d.Token("member-packages");
        d.UniqueKey();
        d.Create();
        d.Login();
        d.CreateTeam("Hawks", "Ace Hawk");
    }

    ScriptedGameServer::Account Stored() const {
        const std::vector<ScriptedGameServer::Account> all = server.Accounts();
        const auto it = std::find_if(all.begin(), all.end(), [this](const auto& a) { return a.m_Name == d.name; });
        EXPECT_NE(it, all.end());
        return it != all.end() ? *it : ScriptedGameServer::Account{};
    }
    // The cards the account holds, each counted as many times as it is held.
    static std::uint32_t CardCount(const ScriptedGameServer::Account& a) {
        std::uint32_t n = 0;
        for (const server::StoredCard& c : a.m_Team.m_Cards) n += c.m_Count;
        return n;
    }
    // The slot of that number the play information carries, none when it carries none.
    std::optional<PlayInfoBody::PackageSlot> Slot(std::uint8_t number) const {
        for (const PlayInfoBody::PackageSlot& s : server.PackageSlotsOf(Stored()))
            if (s.m_Number == number) return s;
        return std::nullopt;
    }
    // The result, slot and state of the answer to opening that slot (result 255 when none comes).
    std::vector<std::uint8_t> Open(std::uint8_t slot) {
        d.client.Send(4035, PacketBody().U8(slot).U8(0).bytes);
        const std::optional<PlainBody> answer = Await(d.client, 4036);
        if (!answer || answer->empty()) return {255};
        if (answer->size() < 3) return {(*answer)[0]};
        return {(*answer)[0], (*answer)[1], (*answer)[2]};
    }

    ScriptedGameServer server{kAssets, "", std::chrono::seconds(20)};
    Device d{AskSeat(server.port())};
};

TEST_F(ScriptedGameServerPackagesTest, WinsFillTheWinBallBoxToItsGoalAndItsOpeningPaysItsPackageOnce) {
    // The sample table's goal is 10: five wins fill the box; losses and friend wins add nothing.
    server.EndGame(d.name, GameEndKind::Normal, kLoss);
    server.EndGame(d.name, GameEndKind::Friend, kWin);
    ASSERT_TRUE(Slot(7));
    EXPECT_EQ(Slot(7)->m_Count, 0u);
    EXPECT_EQ(Slot(7)->m_State, 0);
    EXPECT_EQ(Open(7), (std::vector<std::uint8_t>{2})) << "an empty box is not filled";
    for (int win = 1; win <= 4; ++win) server.EndGame(d.name, win % 2 ? GameEndKind::Normal : GameEndKind::Event, kWin);
    EXPECT_EQ(Slot(7)->m_Count, 8u);
    EXPECT_EQ(Open(7), (std::vector<std::uint8_t>{2}));
    server.EndGame(d.name, GameEndKind::Normal, kWin);
    server.EndGame(d.name, GameEndKind::Normal, kWin);
    EXPECT_EQ(Slot(7)->m_Count, 10u) << "held at the goal";
    EXPECT_EQ(Slot(7)->m_State, kOpen);

    // The win-ball box's package (7801): 2000 gold and four cards, paid once.
    const std::uint32_t gold = Stored().m_Team.m_Point;
    const std::uint32_t cards = CardCount(Stored());
    EXPECT_EQ(Open(7), (std::vector<std::uint8_t>{0, 7, 0})) << "opened, the box empty again";
    EXPECT_EQ(Stored().m_Team.m_Point, gold + 2000);
    EXPECT_EQ(CardCount(Stored()), cards + 4);
    EXPECT_EQ(Slot(7)->m_Count, 0u);
    EXPECT_EQ(Open(7), (std::vector<std::uint8_t>{2})) << "nothing twice";
}

TEST_F(ScriptedGameServerPackagesTest, TheGuidesFirstMatchGivesAnOpenPackageThatOpensOnceAndTheFreeBoxWaitsAfterItsOpening) {
    EXPECT_EQ(Open(1), (std::vector<std::uint8_t>{4})) << "no package in the slot yet";
    ASSERT_TRUE(server.EndGame(d.name, GameEndKind::Normal, kLoss));
    const std::optional<PlayInfoBody::PackageSlot> reward = Slot(1);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->m_ItemID, ScriptedGameServer::kTutorialRewardPackage);
    EXPECT_EQ(reward->m_State, kOpen);
    EXPECT_FALSE(Slot(2)) << "the other reward slots are empty";

    // The bronze pack: 1000 gold and three cards.
    const std::uint32_t gold = Stored().m_Team.m_Point;
    EXPECT_EQ(Open(1), (std::vector<std::uint8_t>{0, 1, 0}));
    EXPECT_EQ(Stored().m_Team.m_Point, gold + 1000);
    EXPECT_FALSE(Slot(1)) << "the slot is empty after its opening";
    EXPECT_EQ(Open(1), (std::vector<std::uint8_t>{4}));

    // The free box is open until its first opening, which pays its package (7601: 300 gold) and
    // leaves it unlocking for the opening table's wait.
    ASSERT_TRUE(Slot(5));
    EXPECT_EQ(Slot(5)->m_State, kOpen);
    EXPECT_EQ(Open(5), (std::vector<std::uint8_t>{0, 5, 2}));
    EXPECT_EQ(Stored().m_Team.m_Point, gold + 1000 + 300);
    EXPECT_EQ(Slot(5)->m_State, 2);
    EXPECT_GT(Slot(5)->m_RemainSec, 14400u - 60u);
    EXPECT_LE(Slot(5)->m_RemainSec, 14400u);
}

TEST(ScriptedGameServerPackagesStoreTest, TheStoreLineKeepsTheWinBallsAndTheRewardSlots) {
    ScriptedGameServer::Account a;
    a.m_Name = "boxes";
    a.m_TeamDBKey = 5001;
    a.m_WinBalls = 6;
    a.m_RewardSlots[2] = {90000003, 4, 2};
    const ScriptedGameServer::Account back = ScriptedGameServer::ReadStoreLine(ScriptedGameServer::StoreLine(a));
    EXPECT_EQ(back.m_WinBalls, 6u);
    EXPECT_EQ(back.m_RewardSlots, a.m_RewardSlots);
}

}  // namespace
}  // namespace ballpark::test

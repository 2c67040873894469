// The game channel's customizing answers over the account's ace: the look and the names it takes
// and answers, what the store and the next notice keep of them, the refusals that change nothing,
// and the personal equipment swap.
#include "tools/server/ScriptedCustomizing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/server/GameServerDouble.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::server {
namespace {

using Bytes = std::vector<std::uint8_t>;
// Calls the customizing rules directly on an account and a look held in memory, with no connection
// involved. A request is built as raw bytes, the answer comes back as raw bytes, and the account
// or look passed in is changed in place when the request is accepted. The first test then carries
// the changed look through the store line and into the notice. The other tests check that refusals
// leave the state alone and that an equipment swap moves both items.
constexpr std::uint32_t kAceTbl = 10043, kAceUID = 13;

// Builds the card UID followed by the look. The default hand 5 is accepted, while 6 is among the
// refused cases.
PacketBody LookRequest(std::uint32_t card, std::uint8_t skin, std::uint8_t hand = 5) {
    PacketBody b = PacketBody().U32(card).U8(skin);
    for (int i = 0; i < 10; ++i) b.U8(50);
    // The four U32 values are the inventory in order, so 202 is read back as m_Inventory[1] and
    // 303 as m_Inventory[2].
    return b.U8(29).U32(101).U32(202).U32(303).U32(0).F32(0.5f).U8(1).U8(0).U8(3).U8(1).U8(3).U8(hand).U8(1);
}

// The back name goes before the player name; swapping them would still parse, as both are strings.
PacketBody NameRequest(std::uint32_t card, const std::string& back, const std::string& player, std::uint8_t number) {
    return PacketBody().U32(card).Str(back).Str(player).U8(number);
}

class ScriptedCustomizingTest : public testing::Test {
protected:
    ScriptedCustomizingTest() {
        StoredCard ace;
        // The UID and the table ID differ on purpose in the checks: requests name the card by UID
        // 13, while the rules are told the ace by table ID 10043.
        ace.m_UID = kAceUID;
        ace.m_TblID = kAceTbl;
        team.m_Cards = {ace};
        team.m_Point = 700;
        look.m_PlayerName = "KIM";
        look.m_BackName = "K";
        look.m_BackNo = 23;
    }
    Bytes Answer(std::uint16_t type, const Bytes& request) {
        return ScriptedCustomizing::Answer(type, team, kAceTbl, look, request, TeamCardRules::kNoForce);
    }
    TeamCardAccount team;
    PlayInfoLook look;
};

TEST_F(ScriptedCustomizingTest, AnAcceptedLookAndNameChangeTheAceAndTheStoreAndNoticeKeepThem) {
    const Bytes lookAnswer = Answer(ScriptedCustomizing::kCustomizeAnswer, LookRequest(kAceUID, 2).bytes);
    // Result, gold, card, no item used up, the change count, then the look as asked.
    Bytes expected = PacketBody().U8(0).U32(700).U32(kAceUID).U32(0).U8(1).bytes;
    const Bytes asked = LookRequest(kAceUID, 2).bytes;
    // The first 4 bytes of the request are the card UID, which the answer has already given, so
    // the echo starts after them.
    expected.insert(expected.end(), asked.begin() + 4, asked.end());
    EXPECT_EQ(lookAnswer, expected);
    EXPECT_EQ(look.m_SkinType, 2);
    EXPECT_EQ(look.m_Inventory[2], 303u);
    EXPECT_EQ(look.m_Hand, 5);
    EXPECT_EQ(look.m_BackName, "K");

    const Bytes nameAnswer = Answer(ScriptedCustomizing::kCustomizeNameAnswer, NameRequest(kAceUID, "LEE", "LEE", 7).bytes);
    // The change count is shared by looks and names: the look made it 1, this name makes it 2.
    EXPECT_EQ(nameAnswer, PacketBody().U8(0).U32(700).U32(kAceUID).U32(0).U8(2).Str("LEE").Str("LEE").U8(7).bytes);
    EXPECT_EQ(look.m_PlayerName, "LEE");
    EXPECT_EQ(look.m_BackNo, 7);

    // A second start reads the look from the store, and the notice dresses the ace in it.
    ScriptedGameServer server(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(5));
    ScriptedGameServer::Account a;
    a.m_Name = "guest-1001";
    a.m_TeamDBKey = 6001;
    a.m_AceCardID = kAceTbl;
    a.m_AceLook = look;
    // The notice dresses a card of the team, so the account needs cards that include the ace.
    a.m_Team.m_Cards = server.NewTeamCards(kAceTbl);
    // Writing the line and reading it back stands for a restart, with no file needed.
    const ScriptedGameServer::Account back = ScriptedGameServer::ReadStoreLine(ScriptedGameServer::StoreLine(a));
    EXPECT_EQ(back.m_AceLook.m_ChangedCount, 2);
    EXPECT_EQ(back.m_AceLook.m_SkinType, 2);
    EXPECT_EQ(back.m_AceLook.m_BackName, "LEE");
    EXPECT_EQ(back.m_AceLook.m_BackNo, 7);
    // Stays false if no card has the ace's table ID, so a missing ace fails the test too.
    bool dressed = false;
    for (const PlayInfoCard& c : server.NoticeFor(back).m_Cards)
        if (c.m_TblCardID == kAceTbl) dressed = c.m_Look.m_PlayerName == "LEE" && c.m_Look.m_Inventory[1] == 202u;
    EXPECT_TRUE(dressed);
}

TEST_F(ScriptedCustomizingTest, ARefusedChangeAnswersItsResultAloneAndChangesNothing) {
    struct Case {
        const char* what;
        std::uint16_t type;
        Bytes request;
        std::uint8_t forced;
        std::uint8_t result;
    };
    // The forced case sends an otherwise acceptable look, so its result 2 can come only from the
    // forced value.
    const Case cases[] = {
        {"another card", ScriptedCustomizing::kCustomizeAnswer, LookRequest(99, 1).bytes, TeamCardRules::kNoForce, 1},
        {"skin 3", ScriptedCustomizing::kCustomizeAnswer, LookRequest(kAceUID, 3).bytes, TeamCardRules::kNoForce, 1},
        {"hand 6", ScriptedCustomizing::kCustomizeAnswer, LookRequest(kAceUID, 1, 6).bytes, TeamCardRules::kNoForce, 1},
        {"forced", ScriptedCustomizing::kCustomizeAnswer, LookRequest(kAceUID, 1).bytes, 2, 2},
        {"one letter", ScriptedCustomizing::kCustomizeNameAnswer, NameRequest(kAceUID, "A", "A", 7).bytes, TeamCardRules::kNoForce, 1},
        {"thirteen letters", ScriptedCustomizing::kCustomizeNameAnswer, NameRequest(kAceUID, "ABCDEFGHIJKLM", "AB", 7).bytes,
         TeamCardRules::kNoForce, 1},
        {"number 100", ScriptedCustomizing::kCustomizeNameAnswer, NameRequest(kAceUID, "AB", "AB", 100).bytes,
         TeamCardRules::kNoForce, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScriptedCustomizing::Answer(c.type, team, kAceTbl, look, c.request, c.forced), (Bytes{c.result}));
        // The count matters most for the cases asking for skin 1: that is also the starting skin,
        // so the skin check alone would not notice a change.
        EXPECT_EQ(look.m_ChangedCount, 0);
        EXPECT_EQ(look.m_SkinType, 1);
        EXPECT_EQ(look.m_BackName, "K");
    }
    // Two bytes cannot hold even the card UID. A truncated request throws instead of giving a
    // refusal byte.
    EXPECT_THROW(Answer(ScriptedCustomizing::kCustomizeAnswer, Bytes{1, 2}), std::out_of_range);
}

TEST_F(ScriptedCustomizingTest, ThePlayerFormOfTheEquipRequestSwapsTheAcesWornItemInThatSlot) {
    PlayInfoItem worn, chosen;
    worn.m_UID = 503;
    worn.m_ContainerType = 2;
    worn.m_EquipSlot = 1;
    chosen.m_UID = 501;
    // The order fixes the indexes used below: 0 is the worn item 503, 1 the chosen item 501.
    team.m_Items = {worn, chosen};
    const Bytes request = PacketBody().U32(kAceUID).U8(1).U32(501).bytes;
    ASSERT_TRUE(ScriptedCustomizing::IsPlayerForm(request));
    // The layout is the same; a card UID of 0 is what makes it not the player form.
    EXPECT_FALSE(ScriptedCustomizing::IsPlayerForm(PacketBody().U32(0).U8(1).U32(501).bytes));
    // The answer repeats the 9 request bytes (4 + 1 + 4), then gives the result and the UID of the
    // item taken off. That puts the result at index 9, where the refusals below look for it.
    EXPECT_EQ(ScriptedCustomizing::PlayerItemEquip(team, kAceTbl, request, TeamCardRules::kNoForce),
              PacketBody().U32(kAceUID).U8(1).U32(501).U8(0).U32(503).bytes);
    EXPECT_EQ(team.m_Items[0].m_ContainerType, 0);
    EXPECT_EQ(team.m_Items[1].m_ContainerType, 2);
    EXPECT_EQ(team.m_Items[1].m_EquipSlot, 1);
    // An item not held, or slot 0, is refused and nothing changes.
    for (const Bytes& refused : {PacketBody().U32(kAceUID).U8(1).U32(777).bytes, PacketBody().U32(kAceUID).U8(0).U32(503).bytes})
        EXPECT_EQ(ScriptedCustomizing::PlayerItemEquip(team, kAceTbl, refused, TeamCardRules::kNoForce).at(9), 1);
    EXPECT_EQ(team.m_Items[1].m_EquipSlot, 1);
    EXPECT_EQ(team.m_Items[0].m_EquipSlot, 0);
}

}  // namespace
}  // namespace ballpark::server

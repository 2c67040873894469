// The card base rows: the 52 + n byte row, the ace list built differently by the two loads, and the
// random picks.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Builds card rows as text, loads them through in-memory files, and compares the loaded fields,
// the written binary and the lookup results with hand-worked values. Card varies only id, team,
// position and name, so the other thirteen fields are the same in each row. The fixture supplies
// the file source, and the random picks are seeded first so that their results repeat.
std::string Card(std::uint32_t id, int team, int position, const std::string& name = "Park") {
    return TBLTestRow({std::to_string(id), name, std::to_string(team), "3", std::to_string(position), "61", "62", "63",
                       "64", "65", "66", "67", "68", "12", "27", "4", "3"});
}

class NMPlayerBaseTBLTest : public testing::Test {
protected:
    // Declared before use, which is built from it and therefore has to be destroyed first.
    TBLMemorySource files;
    ScopedTBLSource use{files};
};

TEST_F(NMPlayerBaseTBLTest, CardRowByteForByte) {
    const test::Bytes binary =
        test::ExpectBothForms<NMPlayerBaseTBL>(files, {Card(10, 2, 8)}, [](NMPlayerBaseTBL& t) { return t.m_PlayerBaseTBL; });
    const test::Bytes expected = test::BinaryImage([](engine::BinaryWriter& w) {
        w.WriteUInt32(10);
        w.WriteString("Park", engine::Encoding::Unicode);
        w.WriteByte(2);
        w.WriteByte(3);
        w.WriteInt32(8);
        for (int s = 61; s <= 68; ++s) w.WriteInt32(s);
        w.WriteByte(12);
        w.WriteByte(27);
        w.WriteInt32(4);
        w.WriteInt32(3);
    });
    EXPECT_EQ(binary, expected);
    // The fixed-width fields add up to 4 + 1 + 1 + 4 + 32 + 1 + 1 + 4 + 4 = 52; the name accounts
    // for the 9.
    EXPECT_EQ(expected.size(), 7u + 52u + 9u);
}

TEST_F(NMPlayerBaseTBLTest, AceListByIdRangeAndInTheTextFormByPosition) {
    const std::vector<std::string> rows = {Card(9999, 1, 1), Card(10000, 1, 1), Card(10500, 1, 2), Card(10999, 1, 0),
                                           Card(11000, 1, 1), Card(10700, 1, 8)};
    files.Text("TBL/Test", rows);
    NMPlayerBaseTBL text;
    text.Initialize("TBL/Test");
    // 9999 and 11000 lie just outside the id range; 10500 (position 2) and 10999 (position 0) are
    // inside it but dropped by position.
    EXPECT_EQ(text.m_AcePlayerIDList, (std::vector<std::uint32_t>{10000, 10700}));
    files.Put("TBL_BIN/Test", test::WrittenBinary(text));
    NMPlayerBaseTBL bin;
    bin.LoadDataBin("TBL_BIN/Test");
    // The binary load goes by id alone, so both come back, and the list keeps file order: 10700
    // stays last.
    EXPECT_EQ(bin.m_AcePlayerIDList, (std::vector<std::uint32_t>{10000, 10500, 10999, 10700}));

    Random::InitState(4);
    std::set<std::uint32_t> aces;
    for (int i = 0; i < 200; ++i) aces.insert(bin.GetRandomAcePlayerID());
    EXPECT_EQ(aces, (std::set<std::uint32_t>{10000, 10500, 10999, 10700}));
    NMPlayerBaseTBL empty;
    EXPECT_EQ(empty.GetRandomAcePlayerID(), 0u);
}

TEST_F(NMPlayerBaseTBLTest, RandomCardAndTheCardsOfOtherTeams) {
    NMPlayerBaseTBL empty;
    // With no rows to pick from, the result is a default card.
    const NM_PLAYER_CARD_BASE fresh = empty.GetRandomPlayer();
    EXPECT_EQ(fresh.m_MainPosition, DEF_POSITION::ePDP_CATCHER);
    EXPECT_EQ(fresh.m_BaseStat, (std::array<std::int32_t, 8>{}));
    EXPECT_TRUE(fresh.m_Name.empty());

    files.Text("TBL/Test", {Card(1, 3, 2), Card(2, 1, 3), Card(3, 2, 4)});
    NMPlayerBaseTBL table;
    table.Initialize("TBL/Test");
    Random::InitState(8);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(table.GetRandomPlayer().m_UID);
    EXPECT_EQ(seen, (std::set<std::uint32_t>{1, 2, 3}));
    std::vector<const NM_PLAYER_CARD_BASE*> others;
    // The team passed in is the one left out: cards 1 and 3 belong to teams 3 and 2.
    table.FindPlayerList(1, others);
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0]->m_UID, 1u);
    EXPECT_EQ(others[1]->m_UID, 3u);
    const NM_PLAYER_CARD_BASE* card = nullptr;
    EXPECT_TRUE(table.FindFromTBL(2, card));
    EXPECT_EQ(card->m_EnchantType, 12);
    EXPECT_FALSE(table.FindFromTBL(4, card));
    // A failed lookup clears the pointer, which still held card 2.
    EXPECT_EQ(card, nullptr);

    files.Text("TBL/Bad", {Card(1, 256, 2)});  // the team is a byte
    NMPlayerBaseTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/Bad"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark

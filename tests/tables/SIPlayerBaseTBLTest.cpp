// The world player rows: the 26-field text row with the card kind counted from 1, the binary row
// holding it from 0, the random pick and the other-team list.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "support/tables/TBLMemorySource.h"
#include "tests/tables/RowTableForms.h"
#include "tables/TBLText.h"
#include "tables/SIPlayerBaseTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// A player row: id, name, team, main position, kind as the file writes it (1 = F grade).
std::string Player(std::uint32_t id, const std::string& name, int team, int position, int kind = 3) {
    // Position 1 is the pitcher and gets sub-position 10; the other positions get -1, which stands
    // for none.
    std::vector<std::string> f = {std::to_string(id), name, "1998", std::to_string(team), "7",
                                  std::to_string(position), position == 1 ? "10" : "-1", "2", "4",
                                  std::to_string(kind)};
    // The stats run from 60 to 71, so a value gives its index: m_BaseStat[11] is 71.
    for (int s = 0; s < 12; ++s) f.push_back(std::to_string(60 + s));
    for (const char* uid : {"501", "502", "503", "504"}) f.push_back(uid);
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? std::string(TBL_FIELD_SEPARATOR) : "") + f[i];
    return row;
}

// Gives each test its own memory source and a loader. The source is declared before the guard that
// puts it in use, so the guard is destroyed first.
class SIPlayerBaseTBLTest : public testing::Test {
protected:
    // Stores the rows under one fixed name, replacing those of an earlier call, and loads them
    // into a new table. A TBLLoadError passes through to the caller, which the broken-row test
    // relies on.
    std::unique_ptr<SIPlayerBaseTBL> Load(const std::vector<std::string>& rows) {
        files.Text("TBL/P", rows);
        auto table = std::make_unique<SIPlayerBaseTBL>();
        table->Initialize("TBL/P");
        return table;
    }
    TBLMemorySource files;
    ScopedTBLSource use{files};
};

TEST_F(SIPlayerBaseTBLTest, TextKindCountsFromOneAndTheBinaryRowHoldsItFromZero) {
    // Kinds 1 and 7 are the two ends checked below: 1 is stored as 0, the F grade, and 7 as the S
    // grade. The second row has a 27th field, which must be ignored.
    const std::vector<std::string> rows = {Player(100, "Kim", 1, 2, 1), Player(200, "Lee", 2, 1, 7) + "ㆍextra"};
    // No row size is passed here, since the length of a binary row depends on the name.
    const test::Bytes binary =
        test::ExpectBothForms<SIPlayerBaseTBL>(files, rows, [](SIPlayerBaseTBL& t) { return t.m_PlayerBaseTBL; });
    auto table = Load(rows);
    const SI_PLAYER_BASE_INFO* row = nullptr;
    ASSERT_TRUE(table->FindFromTBL(200, row));
    EXPECT_EQ(row->m_Name, "Lee");
    EXPECT_EQ(row->m_Year, 1998);
    EXPECT_EQ(row->m_TeamNo, 2);
    EXPECT_EQ(row->m_BackNo, 7);
    EXPECT_EQ(row->m_MainPosition, DEF_POSITION::ePDP_PITCHER);
    EXPECT_EQ(row->m_SubPosition, PLAYER_SUB_POSITION::ePSP_SPITCHER);
    EXPECT_EQ(row->m_Hand, PLAYER_HAND::ePH_LTRH);
    EXPECT_EQ(row->m_PitcherHand, PITCHER_HAND::ePH_LP_SIDE);
    EXPECT_EQ(row->m_MaxKind, PLAYERCARD_KIND::E_S_GRADE);
    EXPECT_EQ(row->m_BaseStat[11], 71);
    EXPECT_EQ(row->m_ReportPitcherUID, 504u);
    ASSERT_TRUE(table->FindFromTBL(100, row));
    EXPECT_EQ(row->m_MaxKind, PLAYERCARD_KIND::E_F_GRADE);

    // The first row byte for byte: 93 + n bytes, the kind in memory form (0).
    const test::Bytes first = test::BinaryImage([](engine::BinaryWriter& w) {
        w.WriteUInt32(100);
        w.WriteString("Kim", engine::Encoding::Unicode);
        w.WriteUInt16(1998);
        w.WriteUInt16(1);
        w.WriteByte(7);
        // Main position, sub-position, hand, pitcher hand and kind. The text row has kind 1, and
        // the saved row has 0.
        for (std::int32_t v : {2, -1, 2, 4, 0}) w.WriteInt32(v);
        for (int s = 0; s < 12; ++s) w.WriteInt32(60 + s);
        for (std::uint32_t uid : {501u, 502u, 503u, 504u}) w.WriteUInt32(uid);
    });
    // The fixed part is 4 + 2 + 2 + 1 + 5 * 4 + 12 * 4 + 4 * 4 = 93 bytes. The name takes 7: one
    // length byte and three characters of two bytes.
    ASSERT_EQ(first.size(), 7u + 93u + 7u);
    // The row of the second player follows in the file, so just the leading bytes are compared.
    EXPECT_EQ(test::Bytes(binary.begin(), binary.begin() + static_cast<long>(first.size())), first);
}

TEST_F(SIPlayerBaseTBLTest, BrokenRowsAreLoadErrors) {
    std::string shortRow = Player(1, "A", 1, 2);
    // Cutting from the last separator removes the final field together with its separator, which
    // leaves 25 whole fields.
    shortRow.erase(shortRow.rfind(TBL_FIELD_SEPARATOR));
    // Each case breaks one rule. The lowest int is a readable number, so in that case it is taking
    // 1 away that overflows. It is written as a subtraction because 2147483648 does not fit an int
    // literal.
    const std::vector<std::vector<std::string>> cases = {
        {shortRow},                                   // 25 fields
        {Player(1, "A", 70000, 2)},                   // team does not fit uint16
        {Player(1, "A", 1, 2, -2147483647 - 1)},      // kind - 1 does not fit
        {Player(1, "A", 1, 2), Player(1, "B", 1, 2)}, // repeated id
        {"", Player(1, "A", 1, 2)},                   // blank line
    };
    for (const auto& rows : cases) {
        SCOPED_TRACE(rows[0]);
        EXPECT_THROW(Load(rows), TBLLoadError);
    }
}

TEST_F(SIPlayerBaseTBLTest, RandomPlayerReachesEveryRowAndIsFreshWhenEmpty) {
    auto empty = Load({});
    // With no rows to pick from, the result is a row with its starting values, and these are not
    // all zero: the year is 1900 and the sub-position is none.
    const SI_PLAYER_BASE_INFO fresh = empty->GetRandomPlayer();
    EXPECT_EQ(fresh.m_Year, 1900);
    EXPECT_EQ(fresh.m_MainPosition, DEF_POSITION::ePDP_CATCHER);
    EXPECT_EQ(fresh.m_SubPosition, PLAYER_SUB_POSITION::ePSP_NONE);
    EXPECT_EQ(fresh.m_BaseStat, (std::array<std::int32_t, 12>{}));

    auto table = Load({Player(1, "A", 1, 2), Player(2, "B", 1, 3), Player(3, "C", 1, 4)});
    // The fixed seed makes the draws the same on each run. With 200 even draws from three rows,
    // missing one is practically impossible, so a gap means that a row at the edge cannot be
    // reached.
    Random::InitState(11);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(table->GetRandomPlayer().m_UID);
    EXPECT_EQ(seen, (std::set<std::uint32_t>{1, 2, 3}));
}

TEST_F(SIPlayerBaseTBLTest, PlayerListHoldsTheOtherTeamsInLoadOrder) {
    auto table = Load({Player(5, "A", 3, 2), Player(4, "B", 1, 3), Player(3, "C", 2, 4), Player(2, "D", 1, 5)});
    // The list starts with a null entry to show that FindPlayerList clears what it is given; if it
    // appended, the size below would be 3.
    std::vector<const SI_PLAYER_BASE_INFO*> list = {nullptr};
    table->FindPlayerList(1, list);
    ASSERT_EQ(list.size(), 2u);
    // Players 4 and 2 belong to team 1 and are left out. Player 5 stays ahead of player 3 because
    // the order is that of loading, not of the ids.
    EXPECT_EQ(list[0]->m_UID, 5u);
    EXPECT_EQ(list[1]->m_UID, 3u);
    // The pointer starts on a real row, so the null below must come from the failed lookup.
    const SI_PLAYER_BASE_INFO* row = &*list[0];
    EXPECT_FALSE(table->FindFromTBL(99, row));
    EXPECT_EQ(row, nullptr);
}

}  // namespace
}  // namespace ballpark

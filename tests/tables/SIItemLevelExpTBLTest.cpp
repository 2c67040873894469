// Item level experience: the maximum reads the row at the level, the enchant values the row before
// it, 0 outside the rows; the level number column is a checked byte the binary form lacks.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIItemLevelExpTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// Level row: for grade g the experience 1000 level + 10 g, total + 1, cost + 2.
std::string Level(int level, const std::string& number) {
    std::vector<std::string> fields = {number};
    for (int g = 1; g <= 8; ++g) {
        const int base = 1000 * level + 10 * g;
        for (int k = 0; k < 3; ++k) fields.push_back(std::to_string(base + k));
    }
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? "\xE3\x86\x8D" : "") + fields[i];
    return row;
}

TEST(SIItemLevelExpTBLTest, PositionsAndBounds) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    files.Text("TBL/L", {Level(0, "1"), Level(1, "2"), Level(2, "3")});
    SIItemLevelExpTBL table;
    ASSERT_TRUE(table.Initialize("TBL/L"));
    ASSERT_EQ(table.m_ItemLevlExpTBL.size(), 3u);

    struct Case {
        int grade, level;
        std::uint32_t maxExp, enchantExp, enchantCost;
    };
    const std::vector<Case> cases = {
        {1, 0, 10, 0, 0},           // enchant values of level 0: no row before it
        {1, 1, 1010, 11, 12},
        {3, 2, 2030, 1031, 1032},   // the maximum reads the third row
        {8, 3, 0, 2081, 2082},      // the maximum of level 3 is beyond the rows, the enchant values are the third row
        {8, 4, 0, 0, 0},
        {2, -1, 0, 0, 0},
        {2, INT32_MIN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grade << " " << c.level);
        EXPECT_EQ(table.GetItemMaxExp(static_cast<std::uint8_t>(c.grade), c.level), c.maxExp);
        EXPECT_EQ(table.GetItemEnchantExp(static_cast<std::uint8_t>(c.grade), c.level), c.enchantExp);
        EXPECT_EQ(table.GetItemEnchantCost(static_cast<std::uint8_t>(c.grade), c.level), c.enchantCost);
    }
    EXPECT_THROW(table.GetItemMaxExp(9, 1), std::out_of_range);
    EXPECT_THROW(table.GetItemEnchantExp(0, 1), std::out_of_range);

    const auto bytes = TBLSavedBytes(table);
    ASSERT_EQ(bytes.size(), 7u + 3u * 96u);
    files.Put("TBL_BIN/L", bytes);
    SIItemLevelExpTBL bin;
    bin.LoadDataBin("TBL_BIN/L");
    EXPECT_EQ(bin.m_ItemLevlExpTBL, table.m_ItemLevlExpTBL);

    files.Text("TBL/L", {Level(0, "256")});  // the level number must fit a byte
    SIItemLevelExpTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/L"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark

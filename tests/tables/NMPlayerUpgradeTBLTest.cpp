// The upgrade costs: rows by level - 1, the lookups' ends (the data lookup stops one row earlier).
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMPlayerUpgradeTBL.h"
#include "tests/tables/RowTableForms.h"
#include "tables/TBLText.h"

namespace ballpark {
namespace {

// Level L costs grade g: cards 10 L + g, cost 1000 L + g.
std::string Upgrade(int level) {
    // Eleven fields: the level, then a card count and a cost for each of five grades. Level 9
    // starts 9, 91, 9001, 92, 9002.
    std::vector<std::string> f = {std::to_string(level)};
    for (int g = 1; g <= 5; ++g) {
        f.push_back(std::to_string(10 * level + g));
        f.push_back(std::to_string(1000 * level + g));
    }
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? std::string(TBL_FIELD_SEPARATOR) : "") + f[i];
    return row;
}

TEST(NMPlayerUpgradeTBLTest, NineRowsMakeLevelTenTheTop) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    std::vector<std::string> rows;
    // Added in ascending order because lookups index by level, not by searching for it.
    for (int level = 1; level <= 9; ++level) rows.push_back(Upgrade(level));
    // One level byte and five pairs of 4-byte numbers: 1 + 5 * 8 = 41.
    test::ExpectBothForms<NMPlayerUpgradeTBL>(files, rows, [](NMPlayerUpgradeTBL& t) { return t.m_PlayerUpgradeTBL; }, 41, 9);
    NMPlayerUpgradeTBL table;
    table.Initialize("TBL/Test");
    // A row prices the step out of its level, so the top level is one above the row count.
    EXPECT_EQ(table.GetMaxLevel(), 10);

    struct Case {
        int grade, level, cards;
    };
    // Grade 3 at level 9 gives 10 * 9 + 3 = 93 cards. Levels 0 and 10 and grades 0 and 6 are just
    // outside and must give 0.
    for (const Case& c : std::vector<Case>{{3, 9, 93}, {3, 10, 0}, {3, 1, 13}, {3, 0, 0}, {1, 5, 51}, {5, 5, 55}, {0, 5, 0}, {6, 5, 0}}) {
        SCOPED_TRACE(std::to_string(c.grade) + "/" + std::to_string(c.level));
        EXPECT_EQ(table.GetUpgradeCardCount(static_cast<std::uint8_t>(c.grade), static_cast<std::uint8_t>(c.level)), c.cards);
        const int cost = c.cards ? 1000 * c.level + c.grade : 0;
        EXPECT_EQ(table.GetUpgradeCost(static_cast<std::uint8_t>(c.grade), static_cast<std::uint8_t>(c.level)), cost);
    }
    // Level 9 has a row, and the count and cost lookups above read it, but this lookup ends at 8.
    EXPECT_EQ(table.GetUpgradeData(9), nullptr);
    ASSERT_NE(table.GetUpgradeData(8), nullptr);
    EXPECT_EQ(table.GetUpgradeData(8)->m_Level, 8);
    // Costs are indexed by grade - 1, so index 4 is grade 5 of level 1.
    EXPECT_EQ(table.GetUpgradeData(1)->m_Cost[4], 1005);
    EXPECT_EQ(table.GetUpgradeData(0), nullptr);
}

}  // namespace
}  // namespace ballpark

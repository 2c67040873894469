// The level experience curve: a checked level byte in the text form only, lookups by level.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIPlayerLevelUpTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

std::string Level(const std::string& level, int exp) {
    return TBLTestRow({level, std::to_string(exp), "1", "2", "3", "4", "5", "6"});
}

TEST(SIPlayerLevelUpTBLTest, LevelExperienceByPosition) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // The level column is dropped: its value does not place the row.
    const std::vector<std::string> rows = {Level("5", 100), Level("0", 250), Level("255", 400)};
    test::ExpectBothForms<SIPlayerLevelUpTBL>(files, rows, [](SIPlayerLevelUpTBL& t) { return t.m_PlayerLevelUpExpTBL; }, 28, 3);
    SIPlayerLevelUpTBL table;
    table.Initialize("TBL/Test");
    const std::vector<std::pair<int, int>> cases = {{-1, 0}, {0, 100}, {1, 250}, {2, 400}, {3, 0}};
    for (const auto& [level, exp] : cases) EXPECT_EQ(table.GetLevelMaxExp(level), exp) << level;
    EXPECT_EQ(table.m_PlayerLevelUpExpTBL[2].m_PitcherMaxPoint, 6);
}

TEST(SIPlayerLevelUpTBLTest, LevelColumnMustBeAByte) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    for (const char* level : {"300", "-1", "x"}) {
        files.Text("TBL/Bad", {Level(level, 1)});
        SIPlayerLevelUpTBL table;
        EXPECT_THROW(table.Initialize("TBL/Bad"), TBLLoadError) << level;
    }
}

}  // namespace
}  // namespace ballpark

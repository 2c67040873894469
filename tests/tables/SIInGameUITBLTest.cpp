// The in-game aids grid: exactly 8 text lines of 11 flags (1 is true), exactly 88 binary bytes,
// and the grade rules of GetTBLData and DiffData.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIInGameUITBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

using A = INGAME_UI_DEFINE;

// Aid r opens at grade r (flag 1 from column r on); other values than 1 in the closed columns.
std::vector<std::string> Grid() {
    std::vector<std::string> lines;
    for (int r = 0; r < 8; ++r) {
        std::string line;
        for (int c = 0; c < 11; ++c) {
            if (c) line += std::string(TBL_FIELD_SEPARATOR);
            line += c >= r ? "1" : (c % 2 ? "2" : "0");
        }
        lines.push_back(line);
    }
    return lines;
}

class SIInGameUITBLTest : public testing::Test {
protected:
    TBLMemorySource files;
    ScopedTBLSource use{files};
};

TEST_F(SIInGameUITBLTest, GridInBothFormsAndTheGradeRules) {
    std::vector<std::string> lines = Grid();
    lines.push_back("ignored line");
    test::ExpectBothForms<SIInGameUITBL>(files, lines, [](SIInGameUITBL& t) { return t.m_InGameUIData; }, 88, 1);
    SIInGameUITBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    EXPECT_FALSE(table.GetTBLData(A::eIUD_BUNT, 0));  // row 3, column 0
    EXPECT_FALSE(table.GetTBLData(A::eIUD_BUNT, 1));  // 2 is not true
    EXPECT_TRUE(table.GetTBLData(A::eIUD_BUNT, 3));
    EXPECT_TRUE(table.GetTBLData(A::eIUD_AIM_GUARD, 0));
    EXPECT_FALSE(table.GetTBLData(A::eIUD_PICKOFF, 6));
    EXPECT_TRUE(table.GetTBLData(A::eIUD_PICKOFF, 7));
    EXPECT_TRUE(table.GetTBLData(A::eIUD_PICKOFF, 11));  // above 10: open without the grid
    EXPECT_TRUE(table.GetTBLData(A::eIUD_NONE, 11));

    struct Case {
        int g1, g2;
        bool diff;
    };
    for (const Case& c : std::vector<Case>{{-1, 5, false}, {5, -1, false}, {5, 11, true}, {11, 11, true}, {2, 3, true},
                                           {3, 4, false}, {0, 1, false}, {10, 10, false}}) {
        EXPECT_EQ(table.DiffData(A::eIUD_BUNT, c.g1, c.g2), c.diff) << c.g1 << "/" << c.g2;
    }
    // Caller errors are typed errors, not reads outside the grid.
    EXPECT_THROW(table.GetTBLData(A::eIUD_NONE, 3), std::out_of_range);
    EXPECT_THROW(table.GetTBLData(A::eIUD_MAX, 3), std::out_of_range);
    EXPECT_THROW(table.GetTBLData(A::eIUD_BUNT, -1), std::out_of_range);
    EXPECT_THROW(table.DiffData(A::eIUD_MAX, 1, 2), std::out_of_range);
}

TEST_F(SIInGameUITBLTest, MissingLinesAndShortBinaryFilesAreErrors) {
    std::vector<std::string> seven = Grid();
    seven.pop_back();
    files.Text("TBL/Seven", seven);
    SIInGameUITBL text;
    try {
        text.Initialize("TBL/Seven");
        ADD_FAILURE();
    } catch (const TBLLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("table TBL/Seven, line 8"), std::string::npos) << e.what();
    }
    std::vector<std::string> shortLine = Grid();
    shortLine[2] = "1";
    files.Text("TBL/ShortLine", shortLine);
    SIInGameUITBL shortText;
    EXPECT_THROW(shortText.Initialize("TBL/ShortLine"), TBLLoadError);

    test::Bytes cut = TBLBinary::Header();
    cut.resize(cut.size() + 87, 1);
    files.Put("TBL_BIN/Cut", cut);
    SIInGameUITBL binary;
    EXPECT_THROW(binary.LoadDataBin("TBL_BIN/Cut"), TBLLoadError);
    // Bytes after the 88 flags are not read.
    cut.resize(cut.size() + 5, 1);
    files.Put("TBL_BIN/Long", cut);
    SIInGameUITBL longer;
    EXPECT_NO_THROW(longer.LoadDataBin("TBL_BIN/Long"));
    EXPECT_TRUE(longer.GetTBLData(A::eIUD_PICKOFF, 10));
}

}  // namespace
}  // namespace ballpark

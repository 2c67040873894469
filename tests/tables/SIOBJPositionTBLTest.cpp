// The fixed field positions: fifteen labelled text lines, the 187-byte binary form, bounds.
#include <gtest/gtest.h>

#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIOBJPositionTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// Checks a table with a fixed number of entries: fifteen labelled text lines become positions that
// are looked up by enum value. The helper gives line i the position (i, 0.5, -i), so a wrong line
// or swapped axes show up in the values. The test loads the text form, saves it, loads the saved
// bytes again, and then tries inputs that are too short in either form.
std::vector<std::string> Rows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(TBLTestRow({"label " + std::to_string(i), std::to_string(i), "0.5", std::to_string(-i)}));
    return rows;
}

TEST(SIOBJPositionTBLTest, FifteenPositionsInBothForms) {
    TBLMemorySource files;
    std::vector<std::string> rows = Rows(15);
    // This line has no separators and would fail as a row, so loading must stop after the
    // fifteenth.
    rows.push_back("extra line, not read");
    files.Text("TBL/P", rows);
    ScopedTBLSource use(files);
    SIOBJPositionTBL table;
    ASSERT_TRUE(table.Initialize("TBL/P"));
    EXPECT_TRUE(table.GetData(OBJECT_POSITION::eOP_BASE_1B).Equals({0, 0.5f, 0}));
    // Home base is entry 7 counted from 0, hence x = 7 and z = -7.
    EXPECT_TRUE(table.GetData(OBJECT_POSITION::eOP_HOME_BASE).Equals({7, 0.5f, -7}));
    EXPECT_TRUE(table.GetData(OBJECT_POSITION::eOP_UMPIRE_3B_2).Equals({14, 0.5f, -14}));
    EXPECT_THROW(table.GetData(OBJECT_POSITION::eOP_MAX), std::out_of_range);
    EXPECT_THROW(table.GetData(static_cast<OBJECT_POSITION>(-1)), std::out_of_range);

    test::TestTempDir dir("objpos");
    table.SaveDataBin(dir / "p.txt");
    const auto bytes = engine::File::ReadAllBytes(dir / "p.txt");
    // 7 header bytes and 15 * 3 floats of 4 bytes make 187, which leaves no room for a count or
    // the labels.
    EXPECT_EQ(bytes.size(), 187u);
    files.Put("TBL_BIN/P", bytes);
    SIOBJPositionTBL bin;
    bin.LoadDataBin("TBL_BIN/P");
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(bin.m_PositionList[i].Equals(table.m_PositionList[i])) << i;

    auto cut = bytes;
    // One byte less cuts into the last float.
    cut.resize(186);
    files.Put("TBL_BIN/P", cut);
    SIOBJPositionTBL broken;
    EXPECT_THROW(broken.LoadDataBin("TBL_BIN/P"), TBLLoadError);

    files.Text("TBL/P", Rows(14));
    SIOBJPositionTBL fewLines;
    EXPECT_THROW(fewLines.Initialize("TBL/P"), TBLLoadError);
    rows = Rows(15);
    // The line count is right again, so it is the missing z of the fourth line that must raise the
    // error.
    rows[3] = TBLTestRow({"label", "1", "2"});  // fewer than four fields
    files.Text("TBL/P", rows);
    SIOBJPositionTBL shortLine;
    EXPECT_THROW(shortLine.Initialize("TBL/P"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark

// The other-team calculation rates: rows of five steps, lookups by type and step.
#include <gtest/gtest.h>

#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIOtherTeamGameCalcTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// Loads eight rows of five rates, looks them up by calculation type and step, and sends the table
// through its binary form. A bad step and a bad type are handled differently: the step throws,
// while the type logs an error and gives 0. Short rows must fail to load in both forms.
TEST(SIOtherTeamGameCalcTBLTest, RowsByTypeAndStep) {
    TBLMemorySource files;
    std::vector<std::string> rows;
    // Row r holds r * 10 + step, so a rate tells its own place: 43 is row 4, step 3. The sixth
    // field is text and must not disturb the row.
    for (int r = 0; r < 8; ++r)
        rows.push_back(TBLTestRow({std::to_string(r * 10), std::to_string(r * 10 + 1), std::to_string(r * 10 + 2),
                                   std::to_string(r * 10 + 3), std::to_string(r * 10 + 4), "note"}));
    files.Text("TBL/O", rows);
    ScopedTBLSource use(files);
    SIOtherTeamGameCalcTBL table;
    ASSERT_TRUE(table.Initialize("TBL/O"));
    ASSERT_EQ(table.m_RateValues.size(), 8u);
    EXPECT_EQ(table.GetRate(SI_OTHER_MATCH_CALC_TYPE::E_HIT2, 3), 43);
    EXPECT_EQ(table.GetRate(SI_OTHER_MATCH_CALC_TYPE::E_STEAL, 4), 74);
    EXPECT_THROW(table.GetRate(SI_OTHER_MATCH_CALC_TYPE::E_OUT3, 5), std::out_of_range);
    EXPECT_THROW(table.GetRate(SI_OTHER_MATCH_CALC_TYPE::E_OUT3, -1), std::out_of_range);
    {
        engine::ConsoleCapture capture;
        // Eight rows give types 0 to 7, so 8 is the first one past the end.
        EXPECT_EQ(table.GetRate(static_cast<SI_OTHER_MATCH_CALC_TYPE>(8), 0), 0);
        // The message has two spaces before the number, and the text must match exactly.
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "SIOtherTeamGameCalcTBL data is mismatch type =  8"));
        EXPECT_EQ(table.GetRate(static_cast<SI_OTHER_MATCH_CALC_TYPE>(-1), 0), 0);
    }

    test::TestTempDir dir("othercalc");
    table.SaveDataBin(dir / "o.txt");
    const auto bytes = engine::File::ReadAllBytes(dir / "o.txt");
    // The header is followed directly by the rows, 7 + 8 * 20 = 167 bytes, with no count stored.
    // The number of rows has to come from the length.
    EXPECT_EQ(bytes.size(), 7u + 8u * 20u);
    files.Put("TBL_BIN/O", bytes);
    SIOtherTeamGameCalcTBL bin;
    bin.LoadDataBin("TBL_BIN/O");
    ASSERT_EQ(bin.m_RateValues.size(), 8u);
    EXPECT_EQ(bin.m_RateValues[5].m_RateStep, table.m_RateValues[5].m_RateStep);

    auto cut = bytes;
    // Sixteen of the last 20 bytes remain. As no count is stored, the loader must report this
    // remainder and not settle for the seven whole rows.
    cut.resize(cut.size() - 4);  // the last row cut short
    files.Put("TBL_BIN/O", cut);
    SIOtherTeamGameCalcTBL broken;
    EXPECT_THROW(broken.LoadDataBin("TBL_BIN/O"), TBLLoadError);

    files.Text("TBL/O", {TBLTestRow({"1", "2", "3", "4"})});  // a row of four steps
    SIOtherTeamGameCalcTBL shortRow;
    EXPECT_THROW(shortRow.Initialize("TBL/O"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark

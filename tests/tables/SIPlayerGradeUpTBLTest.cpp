// The grades: 46-byte rows, and the two position bases of the grade lookups with their red message.
#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Console.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIPlayerGradeUpTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads seven grade rows and checks lookups that turn a grade into a row position in two ways:
// some use the grade itself, others the grade less one. The helper derives experience, level cap
// and reward from the row number, so a result shows which row was read. The fixture checks both
// file forms and loads the table before each test. The first test reads rows inside the range
// without a log line, and the second checks the error for positions outside it.
std::string Grade(int g) {
    const std::string n = std::to_string(g);
    return TBLTestRow({n, n + "000", "10", "20", "30", std::to_string(10 * g), "1", std::to_string(g), "41", "2", "42",
                       "3", "43", "4"});
}

class SIPlayerGradeUpTBLTest : public testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> rows;
        for (int g = 1; g <= 7; ++g) rows.push_back(Grade(g));
        test::ExpectBothForms<SIPlayerGradeUpTBL>(files, rows, [](SIPlayerGradeUpTBL& t) { return t.m_PlayerGradeUpExpTBL; }, 46, 7);
        table.Initialize("TBL/Test");
    }
    TBLMemorySource files;
    ScopedTBLSource use{files};
    SIPlayerGradeUpTBL table;
};

TEST_F(SIPlayerGradeUpTBLTest, GradeExperienceReadsRowGradeAndTheCapRowGradeLessOne) {
    engine::ConsoleCapture console;
    // The grade is the position counted from 0, so 6 reads the seventh row and 7 would already be
    // outside.
    EXPECT_EQ(table.GetGradeMaxExp(6), 7000u);  // the seventh row
    EXPECT_EQ(table.GetGradeMaxExp(0), 1000u);
    EXPECT_EQ(table.GetGradeLVLimit(1), 10u);   // the first row
    // The cap takes one away first, so grade 7 reads position 6, whose cap is 10 * 7 = 70.
    EXPECT_EQ(table.GetGradeLVLimit(7), 70u);
    EXPECT_EQ(table.GetGradeRewardSP(7), 7);
    ASSERT_NE(table.GetGradeInfo(3), nullptr);
    // GetGradeInfo also uses its argument as the position, so 3 means the fourth row.
    EXPECT_EQ(table.GetGradeInfo(3)->m_NeedItemCount[2], 4u);
    EXPECT_EQ(console.Count(), 0u);
}

TEST_F(SIPlayerGradeUpTBLTest, PositionsOutsideTheRowsAreLoggedWithTheTriedPosition) {
    // The message shows the position after any subtraction: grade 0 is reported as -1 for the cap
    // and the reward, and cap grade 8 as 7. The lookups return different types, so they are
    // widened to 64 bits, and a null row is turned into 0.
    const std::vector<std::pair<std::function<std::int64_t()>, std::string>> cases = {
        {[&] { return table.GetGradeMaxExp(7); }, "grade = 7 totalData = 7"},
        {[&] { return table.GetGradeMaxExp(-1); }, "grade = -1 totalData = 7"},
        {[&] { return table.GetGradeLVLimit(0); }, "grade = -1 totalData = 7"},
        {[&] { return table.GetGradeLVLimit(8); }, "grade = 7 totalData = 7"},
        {[&] { return table.GetGradeRewardSP(0); }, "grade = -1 totalData = 7"},
        {[&] { return table.GetGradeInfo(7) ? 1 : 0; }, "grade = 7 totalData = 7"},
    };
    for (const auto& [lookup, message] : cases) {
        // A new capture for each case keeps the message of an earlier case from satisfying this
        // one, as several cases expect the same text.
        engine::ConsoleCapture console;
        EXPECT_EQ(lookup(), 0) << message;
        EXPECT_TRUE(console.Contains(engine::LogLevel::Error,
                                     "<color=red>SIPlayerGradeUpTBL GetGradeInfo not find " + message + "</color>"))
            << message;
    }
}

}  // namespace
}  // namespace ballpark

// The world teams: the year in two bytes, one dictionary for the class, the static lookup.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SITeamTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

std::string Team(std::uint32_t id, int number, const std::string& year) {
    return TBLTestRow({std::to_string(id), std::to_string(number), "Seoul Tigers", year, "1800001", "3000001", "2000001"});
}

TEST(SITeamTBLTest, TeamsInBothFormsAndTheYearInTwoBytes) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {Team(2000001, 1, "1982"), Team(2000002, 2, "-32768"), Team(2000003, 3, "32767")};
    const test::Bytes binary = test::ExpectBothForms<SITeamTBL>(files, rows, [](SITeamTBL&) { return SITeamTBL::TeamTBL(); });
    // id, number, name (1 + 24 bytes), year, three ids: 4 + 4 + 25 + 2 + 12 = 47 bytes a row.
    EXPECT_EQ(binary.size(), 7u + 3u * 47u);

    SITeamTBL table;
    table.Initialize("TBL/Test");
    const SI_TEAM_BASE_INFO* team = nullptr;
    ASSERT_TRUE(SITeamTBL::FindFromTBL(2000002, team));
    EXPECT_EQ(team->m_Year, -32768);
    EXPECT_EQ(team->m_TeamNo, 2);
    EXPECT_EQ(team->m_UniformID, 1800001u);
    EXPECT_FALSE(SITeamTBL::FindFromTBL(1, team));
    EXPECT_EQ(team, nullptr);

    for (const char* year : {"32768", "-32769"}) {
        files.Text("TBL/Bad", {Team(1, 1, year)});
        SITeamTBL bad;
        EXPECT_THROW(bad.Initialize("TBL/Bad"), TBLLoadError) << year;
    }
    EXPECT_FALSE(SITeamTBL::FindFromTBL(2000001, team));  // a new table replaced the rows
}

}  // namespace
}  // namespace ballpark

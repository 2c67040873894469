// Random team names: handed out without repetition per language, "none" afterwards, column 0 of the
// text form not read, and a new table object replacing the shared list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/random/Random.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIRandomTeamNameTBL.h"

namespace ballpark {
namespace {

class SIRandomTeamNameTBLTest : public testing::Test {
protected:
    void SetUp() override {
        // Column 0 is not read at all: any text loads.
        files.Text("TBL/T", {TBLTestRow({"x", "0", "Tigers"}), TBLTestRow({"", "1", "Bears"}),
                             TBLTestRow({"3", "0", "Lions"}), TBLTestRow({"-", "0", "Eagles"})});
        ASSERT_TRUE(table.Initialize("TBL/T"));
        Random::InitState(7);
    }
    TBLMemorySource files;
    ScopedTBLSource use{files};
    SIRandomTeamNameTBL table;
};

TEST_F(SIRandomTeamNameTBLTest, EveryNameOnceThenNone) {
    std::set<std::string> names;
    for (int i = 0; i < 3; ++i) names.insert(SIRandomTeamNameTBL::GetRandomTeamName(0));
    EXPECT_EQ(names, (std::set<std::string>{"Tigers", "Lions", "Eagles"}));
    EXPECT_EQ(SIRandomTeamNameTBL::GetRandomTeamName(0), "none");
    EXPECT_EQ(SIRandomTeamNameTBL::GetRandomTeamName(1), "Bears");  // another language is untouched
    EXPECT_EQ(SIRandomTeamNameTBL::GetRandomTeamName(1), "none");
    EXPECT_EQ(SIRandomTeamNameTBL::GetRandomTeamName(4), "none");   // a language without names

    SIRandomTeamNameTBL::ClearUsedName();
    EXPECT_NE(SIRandomTeamNameTBL::GetRandomTeamName(1), "none");
    // Loading again (a new object) forgets the used flags too.
    SIRandomTeamNameTBL reloaded;
    ASSERT_TRUE(reloaded.Initialize("TBL/T"));
    EXPECT_EQ(SIRandomTeamNameTBL::GetRandomTeamName(1), "Bears");
}

TEST_F(SIRandomTeamNameTBLTest, BinaryRowIsLanguageAndName) {
    const auto bytes = TBLSavedBytes(table);
    EXPECT_EQ(bytes, TBLByteBuilder().Header().U8(0).Str("Tigers").U8(1).Str("Bears").U8(0).Str("Lions").U8(0)
                         .Str("Eagles").Bytes());
    files.Put("TBL_BIN/T", bytes);
    const std::vector<RANDOM_TEAMNAME_INFO> before = SIRandomTeamNameTBL::m_TeamNameTBL();
    SIRandomTeamNameTBL bin;
    bin.LoadDataBin("TBL_BIN/T");
    EXPECT_EQ(SIRandomTeamNameTBL::m_TeamNameTBL(), before);
}

}  // namespace
}  // namespace ballpark

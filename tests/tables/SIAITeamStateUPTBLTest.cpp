// The AI team stat boost table: 11-byte binary rows by uid.
#include <gtest/gtest.h>

#include <string>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIAITeamStateUPTBL.h"

namespace ballpark {
namespace {

// Checks that the boost rows load alike from text and binary, are found by uid, and fail with
// table and place when damaged. The lookup hands its row back through a pointer argument and tells
// by its return value whether there is one.
const std::string kText = "TBL/SIAITeamStateUPTBL";

TEST(SIAITeamStateUPTBLTest, RowsInBothForms) {
    const auto forms = LoadBothForms<SIAITeamStateUPTBL>(
        kText, {TBLTestRow({"5", "-30", "2", "3", "1"}), TBLTestRow({"6", "120", "4", "11", "3"})},
        TBLByteBuilder().Header().U32(5).I32(-30).Raw({2, 3, 1}).U32(6).I32(120).Raw({4, 11, 3}).Bytes());
    for (const SIAITeamStateUPTBL* table : {forms.text.get(), forms.binary.get()}) {
        const SITeamStatUpData* row = nullptr;
        // The lookup is asserted because the row is dereferenced right after it.
        ASSERT_TRUE(table->GetData(6, row));
        EXPECT_EQ(row->m_AddStat, 120);
        EXPECT_EQ(row->m_OPCardGroupID, 4);
        EXPECT_EQ(row->m_BallMixLevel, 11);
        EXPECT_EQ(row->m_BallCourseLevel, 3);
        ASSERT_TRUE(table->GetData(5, row));
        EXPECT_EQ(row->m_AddStat, -30);
        EXPECT_FALSE(table->GetData(7, row));
        // A failed lookup also clears the pointer, which still held row 5.
        EXPECT_EQ(row, nullptr);
    }
}

TEST(SIAITeamStateUPTBLTest, DamagedRowsFailNamingTableAndPlace) {
    TBLMemorySource files;
    files.Text(kText, {TBLTestRow({"5", "1", "1", "1", "1"}), TBLTestRow({"5", "1", "1", "1", "1"})});
    // Two of the three single bytes are present, 10 bytes of 11, so the row starting at offset 7
    // is cut.
    files.Put("TBL_BIN/Cut", TBLByteBuilder().Header().U32(5).I32(1).Raw({1, 1}).Bytes());
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIAITeamStateUPTBL().Initialize(kText); }, kText, "line 2", "duplicate uid");
    ExpectLoadError([&] { SIAITeamStateUPTBL().LoadDataBin("TBL_BIN/Cut"); }, "TBL_BIN/Cut", "offset 7", "cut");
}

}  // namespace
}  // namespace ballpark

// The motion IK table: 76-byte binary rows of the action kind, seven weights, the running-catch
// hand path and timing; the name kept by the text form only.
#include <gtest/gtest.h>

#include <string>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIMotionIKTBL.h"

namespace ballpark {
namespace {

// Builds the motion IK table from a text row and from hand-laid binary bytes that hold the same
// values, then runs one set of checks over both results. A second test feeds damaged rows and
// checks that the error names the table and the place of the damage. Text places are given as line
// and field, binary places as a byte offset.
const std::string kText = "TBL/SIMotionIKTBL";

TEST(SIMotionIKTBLTest, RunningCatchRowInBothForms) {
    // The text row has 20 fields and the binary row 19 values, because the name in field 1 has no
    // binary counterpart: 2 integers and 17 floats make 19 * 4 = 76 bytes.
    const auto forms = LoadBothForms<SIMotionIKTBL>(
        kText,
        {TBLTestRow({"500010", "DC_Runcatch1L_ready", "2", "1", "0.3", "0.8", "1", "0.5", "1", "0.75", "0.3", "0.7",
                     "0.3", "1.2", "0.5", "0.5", "0.9", "0.8", "0.1", "0.9"})},
        TBLByteBuilder()
            .Header()
            .I32(500010)
            .I32(2)
            .F32({1, 0.3f, 0.8f, 1, 0.5f, 1, 0.75f, 0.3f, 0.7f, 0.3f, 1.2f, 0.5f, 0.5f, 0.9f, 0.8f, 0.1f, 0.9f})
            .Bytes());
    for (const SIMotionIKTBL* table : {forms.text.get(), forms.binary.get()}) {
        const SIMotionIKData* row = nullptr;
        ASSERT_TRUE(table->FindData(500010, row));
        EXPECT_EQ(row->eIKActionType, IKACTION_TYPE::eIKAT_RUN_CATCH);
        EXPECT_EQ(row->LookAtWeight, 1);
        // The comparison is exact, so parsing "0.3" must give the same float as the literal 0.3f.
        EXPECT_EQ(row->LookAtBodyWeight, 0.3f);
        EXPECT_EQ(row->LAtHeadWeight, 0.8f);
        EXPECT_EQ(row->LookAtEyesWeight, 1);
        EXPECT_EQ(row->LookAtClampWeight, 0.5f);
        EXPECT_EQ(row->HandPositionWeight, 1);
        EXPECT_EQ(row->HandRotationWeight, 0.75f);
        EXPECT_EQ(row->IKCATCHRateTime1, 0.3f);
        EXPECT_EQ(row->IKCATCHRateTime2, 0.7f);
        // Text fields 12 to 14 form the start vector and 15 to 17 the end vector.
        EXPECT_EQ(row->v3StartDelta, Vector3(0.3f, 1.2f, 0.5f));
        EXPECT_EQ(row->v3EndDelta, Vector3(0.5f, 0.9f, 0.8f));
        EXPECT_EQ(row->PlayMotionApplyTime, 0.1f);
        EXPECT_EQ(row->StopMotionApplyTime, 0.9f);
        EXPECT_FALSE(table->FindData(500011, row));
    }
}

TEST(SIMotionIKTBLTest, DamagedRowsFailNamingTableAndPlace) {
    TBLMemorySource files;
    files.Text("TBL/Short", {TBLTestRow({"1", "a", "0", "1", "1", "1", "1", "1", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"})});
    // This row is short as well, but the error must name the kind: fields are read from left to
    // right and the first bad one is reported.
    files.Text("TBL/Kind", {TBLTestRow({"1", "a", "x"})});
    // Only 20 of the 76 row bytes are there. The expected offset 7 is where the row starts, just
    // behind the header, not where the bytes run out.
    files.Put("TBL_BIN/Cut", TBLByteBuilder().Header().I32(1).I32(0).F32({1, 1, 1}).Bytes());
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIMotionIKTBL().Initialize("TBL/Short"); }, "TBL/Short", "line 1, field 19", "no stop time");
    ExpectLoadError([&] { SIMotionIKTBL().Initialize("TBL/Kind"); }, "TBL/Kind", "line 1, field 2", "kind not a number");
    ExpectLoadError([&] { SIMotionIKTBL().LoadDataBin("TBL_BIN/Cut"); }, "TBL_BIN/Cut", "offset 7", "cut row");
}

}  // namespace
}  // namespace ballpark

// The reposition table: ground offsets (x, z) of each motion, the name kept by the text form only,
// 20-byte binary rows, and the lengths of the offsets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIRepositionTBL.h"

namespace ballpark {
namespace {

// Loads motion rows from text and from a binary image built by hand, then runs the same lookups
// and length checks on both tables, so neither reader is tested through the other's output.
// Damaged inputs come last and have to fail with an error that names the table and the place.
const std::string kText = "TBL/SIRepositionTBL";

TEST(SIRepositionTBLTest, OffsetsOnTheGroundInBothForms) {
    const auto forms = LoadBothForms<SIRepositionTBL>(
        kText, {TBLTestRow({"500021", "DC_Slidingcatch_L_end", "-0.5", "0.25", "3", "4"}), TBLTestRow({"800000", "R_run", "0", "0", "0", "0"})},
        TBLByteBuilder().Header().I32(500021).F32({-0.5f, 0.25f, 3, 4}).I32(800000).F32({0, 0, 0, 0}).Bytes());
    for (const SIRepositionTBL* table : {forms.text.get(), forms.binary.get()}) {
        const SIRepositionData* row = nullptr;
        ASSERT_TRUE(table->FindFromTBL(500021, row));
        EXPECT_EQ(row->v3StartPosition, Vector3(-0.5f, 0, 0.25f));
        EXPECT_EQ(row->v3EndPosition, Vector3(3, 0, 4));
        // The end offset (3, 4) has length sqrt(9 + 16) = 5, and the start offset (-0.5, 0.25) has
        // sqrt(0.25 + 0.0625) = sqrt(0.3125).
        EXPECT_FLOAT_EQ(row->GetEndDist(), 5.0f);
        EXPECT_FLOAT_EQ(row->GetStartDist(), std::sqrt(0.3125f));
        EXPECT_TRUE(table->CheckExist(800000));
        EXPECT_FALSE(table->CheckExist(1));
        EXPECT_FALSE(table->FindFromTBL(1, row));
    }
    const SIRepositionData* row = nullptr;
    forms.binary->FindFromTBL(500021, row);
    EXPECT_EQ(row->AnimName, "");
}

TEST(SIRepositionTBLTest, DamagedRowsFailNamingTableAndPlace) {
    TBLMemorySource files;
    files.Text(kText, {TBLTestRow({"1", "a", "0", "0", "0", "0"}), TBLTestRow({"1", "b", "0", "0", "0", "0"})});
    // Five fields where six are needed. The missing one is reported as field 5, so fields count
    // from 0 while lines count from 1.
    files.Text("TBL/Short", {TBLTestRow({"1", "a", "0", "0", "0"})});
    // The row has 16 of its 20 bytes. The error gives offset 7, where the row starts after the
    // header, and not the place where the bytes run out.
    files.Put("TBL_BIN/Cut", TBLByteBuilder().Header().I32(1).F32({0, 0, 0}).Bytes());
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIRepositionTBL().Initialize(kText); }, kText, "line 2", "duplicate motion");
    ExpectLoadError([&] { SIRepositionTBL().Initialize("TBL/Short"); }, "TBL/Short", "line 1, field 5", "short row");
    ExpectLoadError([&] { SIRepositionTBL().LoadDataBin("TBL_BIN/Cut"); }, "TBL_BIN/Cut", "offset 7", "cut row");
}

}  // namespace
}  // namespace ballpark

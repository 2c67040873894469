// The throw position table: the hand position of a throwing motion for both hands, 28-byte binary
// rows, and the one table whose text load keeps the first of two rows for a motion.
#include <gtest/gtest.h>

#include <string>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIThrowCatchTBL.h"

namespace ballpark {
namespace {

const std::string kText = "TBL/SIThrowCatchTBL";
const std::string kBin = "TBL_BIN/SIThrowCatchTBL";

TEST(SIThrowCatchTBLTest, HandPositionsInBothForms) {
    const auto forms = LoadBothForms<SIThrowCatchTBL>(
        kText, {TBLTestRow({"400003", "P_RO_throw_1", "-0.45", "1.9", "1.2", "0.45", "1.9", "1.2"})},
        TBLByteBuilder().Header().I32(400003).F32({-0.45f, 1.9f, 1.2f, 0.45f, 1.9f, 1.2f}).Bytes());
    for (const SIThrowCatchTBL* table : {forms.text.get(), forms.binary.get()}) {
        const SIThrowCatchData* row = nullptr;
        ASSERT_TRUE(table->FindFromTBL(400003, row));
        EXPECT_EQ(row->v3LPos, Vector3(-0.45f, 1.9f, 1.2f));
        EXPECT_EQ(row->v3RPos, Vector3(0.45f, 1.9f, 1.2f));
        EXPECT_TRUE(table->CheckExist(400003));
        EXPECT_FALSE(table->CheckExist(400004));
    }
}

TEST(SIThrowCatchTBLTest, TextKeepsTheFirstRowOfAMotionBinaryRefusesTheSecond) {
    // The binary form written from such a text holds the first row only.
    const auto forms = LoadBothForms<SIThrowCatchTBL>(
        kText, {TBLTestRow({"7", "first", "1", "1", "1", "2", "2", "2"}), TBLTestRow({"7", "second", "9", "9", "9", "9", "9", "9"})},
        TBLByteBuilder().Header().I32(7).F32({1, 1, 1, 2, 2, 2}).Bytes());
    const SIThrowCatchData* row = nullptr;
    ASSERT_TRUE(forms.text->FindFromTBL(7, row));
    EXPECT_EQ(row->AnimName, "first");
    EXPECT_EQ(forms.text->m_ThrowCatchList.Count(), 1);

    TBLMemorySource files;
    files.Put(kBin, TBLByteBuilder().Header().I32(7).F32({1, 1, 1, 2, 2, 2}).I32(7).F32({9, 9, 9, 9, 9, 9}).Bytes());
    files.Text("TBL/Short", {TBLTestRow({"7", "x", "1", "1", "1", "2", "2"})});
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIThrowCatchTBL().LoadDataBin(kBin); }, kBin, "offset 35", "duplicate in binary");
    ExpectLoadError([&] { SIThrowCatchTBL().Initialize("TBL/Short"); }, "TBL/Short", "line 1, field 7", "short row");
}

}  // namespace
}  // namespace ballpark

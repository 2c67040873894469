// Package contents: fields 3 to 7 into the five card counts, the 32-byte binary row, the lookup.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMDPPackageInfoTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Checks package contents in text and binary form and the static lookup by package id. It then
// expects a row with too few fields, and a repeated id, to stop the load.
TEST(NMDPPackageInfoTBLTest, ContentRowsInBothForms) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<NMDPPackageInfoTBL>(
        files, {TBLTestRow({"40010001", "5000", "5", "0", "3", "2", "0", "0"}), TBLTestRow({"40010002", "0", "10", "9", "8", "7", "6", "5"})},
        [](NMDPPackageInfoTBL&) { return NMDPPackageInfoTBL::m_DPPackInfoLIst(); }, 32, 2);
    // The lookup is static and reads the class-wide list that the loads above filled.
    const NM_DP_PACK_INFO* row = NMDPPackageInfoTBL::FindPackInfo(40010002);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_TotalCount, 10);
    // The five counts are all different, so a shifted or swapped field would show.
    EXPECT_EQ(row->m_Count, (std::array<std::int32_t, 5>{9, 8, 7, 6, 5}));  // entry 0 is field 3
    EXPECT_EQ(NMDPPackageInfoTBL::FindPackInfo(40010001)->m_Gold, 5000u);
    EXPECT_EQ(NMDPPackageInfoTBL::FindPackInfo(1), nullptr);

    // Seven fields where a row needs eight; the missing last count is not taken as 0.
    files.Text("TBL/Short", {TBLTestRow({"1", "0", "1", "0", "0", "0", "0"})});
    NMDPPackageInfoTBL shortRow;
    EXPECT_THROW(shortRow.Initialize("TBL/Short"), TBLLoadError);
    // The two rows are identical, yet the repeated id alone makes the load fail.
    files.Text("TBL/Dup", {TBLTestRow({"1", "0", "1", "0", "0", "0", "0", "0"}), TBLTestRow({"1", "0", "1", "0", "0", "0", "0", "0"})});
    NMDPPackageInfoTBL dup;
    EXPECT_THROW(dup.Initialize("TBL/Dup"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark

// Honour titles: the 8-byte row, the class-wide list that keeps repeated ids, the first one found.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMHonorTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

TEST(NMHonorTBLTest, RepeatedIdsStayAndTheFirstIsFound) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<NMHonorTBL>(files,
                                      {TBLTestRow({"5", "1", "1230001", "3"}), TBLTestRow({"5", "2", "1230002", "4"}),
                                       TBLTestRow({"65535", "9", "1230003", "1"})},
                                      [](NMHonorTBL&) { return NMHonorTBL::m_HonorTBL(); }, 8, 3);
    ASSERT_EQ(NMHonorTBL::m_HonorTBL().size(), 3u);
    ASSERT_NE(NMHonorTBL::GetHonorInfo(5), nullptr);
    EXPECT_EQ(NMHonorTBL::GetHonorInfo(5)->m_TitleStrID, 1230001u);
    EXPECT_EQ(NMHonorTBL::GetHonorInfo(65535)->m_Type, static_cast<std::uint8_t>(E_HONOR_TYPE::E_GAMES));
    EXPECT_EQ(NMHonorTBL::GetHonorInfo(65535u + 5u), nullptr);  // never wraps onto 5
    EXPECT_EQ(NMHonorTBL::GetHonorInfo(6), nullptr);
}

}  // namespace
}  // namespace ballpark

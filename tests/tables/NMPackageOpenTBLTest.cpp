// Package slot opening rules: the one-byte enumerations, the 15-byte row, the first match by type
// and level.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMPackageOpenTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

using P = PACKAGE_SLOT_TYPE;

// Loads four slot rules and checks that a rule is found by type and level together, with the first
// matching row winning. The list is class-wide, so the static lookup works on the rows loaded
// last. One row has type and condition numbers outside the enumerations and must still load.
TEST(NMPackageOpenTBLTest, FirstRowOfTypeAndLevel) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<NMPackageOpenTBL>(files,
                                            {
                                                TBLTestRow({"1", "1", "3", "1", "28800", "40"}),
                                                TBLTestRow({"2", "1", "3", "1", "99", "1"}),   // same type and level
                                                TBLTestRow({"3", "4", "1", "2", "10", "0"}),
                                                TBLTestRow({"4", "9", "1", "7", "5", "5"}),    // outside the enumerations
                                            },
                                            [](NMPackageOpenTBL&) { return NMPackageOpenTBL::m_PackageOpenList(); }, 15, 4);
    // Rows 1 and 2 both have type 1 and level 3. Row 1 comes first, so the answer is 28800 and 40,
    // not 99 and 1.
    const NM_PACKAGE_OPEN_DATA* reward = NMPackageOpenTBL::FindData(P::E_REWARD, 3);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_UID, 1u);
    EXPECT_EQ(reward->m_Condition, PACKAGE_SLOT_CONDITION::E_TIME);
    EXPECT_EQ(reward->m_ConditionValue, 28800u);
    EXPECT_EQ(reward->m_OpenGem, 40u);
    EXPECT_EQ(NMPackageOpenTBL::FindData(P::E_WINBALL, 1)->m_Condition, PACKAGE_SLOT_CONDITION::E_COUNT);
    // Type 4 exists only with level 1; a matching type alone is not enough.
    EXPECT_EQ(NMPackageOpenTBL::FindData(P::E_WINBALL, 2), nullptr);
    // The cast reaches row 4, whose type 9 has no named value.
    EXPECT_EQ(NMPackageOpenTBL::FindData(static_cast<P>(9), 1)->m_UID, 4u);  // loaded unchanged
    EXPECT_EQ(NMPackageOpenTBL::FindData(P::E_FREE, 1), nullptr);
}

}  // namespace
}  // namespace ballpark

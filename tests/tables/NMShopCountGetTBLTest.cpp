// Card counts of a daily offer: five (min, max) pairs, the 44-byte row, the draw that never gives the
// bound, and the sound answers outside the table.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/NMShopCountGetTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

TEST(NMShopCountGetTBLTest, CountRangesByGrade) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // Grade 1: 1 to 3; 2: 5 to 5; 3: 4 to 2 (reversed); 4: 10 to 12; 5: 0 to 1.
    test::ExpectBothForms<NMShopCountGetTBL>(files, {TBLTestRow({"1", "1", "3", "5", "5", "4", "2", "10", "12", "0", "1"})},
                                             [](NMShopCountGetTBL&) { return NMShopCountGetTBL::m_CountGetList(); }, 44, 1);
    engine::Random::InitState(99);
    std::set<int> grade1, grade4;
    for (int i = 0; i < 200; ++i) {
        grade1.insert(NMShopCountGetTBL::GetRandomCount(1, 1));
        grade4.insert(NMShopCountGetTBL::GetRandomCount(1, 4));
        EXPECT_EQ(NMShopCountGetTBL::GetRandomCount(1, 2), 5);
        EXPECT_EQ(NMShopCountGetTBL::GetRandomCount(1, 3), 4);  // a reversed range gives its smallest count
        EXPECT_EQ(NMShopCountGetTBL::GetRandomCount(1, 5), 0);
    }
    EXPECT_EQ(grade1, (std::set<int>{1, 2}));  // never 3
    EXPECT_EQ(grade4, (std::set<int>{10, 11}));
    EXPECT_EQ(NMShopCountGetTBL::GetRandomCount(2, 1), 0);  // no such row
    EXPECT_EQ(NMShopCountGetTBL::GetRandomCount(1, 0), 0);  // grades outside 1 to 5
    EXPECT_EQ(NMShopCountGetTBL::GetRandomCount(1, 6), 0);
}

}  // namespace
}  // namespace ballpark

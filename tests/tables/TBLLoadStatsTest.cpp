// The start-up report's numbers: each table's load counts the rows its form gave.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLRegistryFixture.h"
#include "tables/TBLManager.h"

namespace ballpark {
namespace {

TEST(TBLLoadStatsTest, EachLoadCountsTheRowsOfItsForm) {
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary);
        TBLMemorySource files(binary);
        AddRegistryTextFiles(files);
        AddRegistryBinaryFiles(files);
        ScopedTBLSource use(files);
        TBLManager tables;
        ASSERT_TRUE(tables.Initilaize(binary));
        // The fixture's lobby string table has two rows in either form.
        EXPECT_EQ(tables.LoadStat(TBL::eTBL_NMSTRING_TBL).rows, 2u);
        EXPECT_TRUE(tables.LoadStat(TBL::eTBL_NMSTRING_TBL).loaded);
        EXPECT_GE(tables.LoadStat(TBL::eTBL_NMSTRING_TBL).milliseconds, 0.0);
        // Outside the ids: nothing.
        EXPECT_FALSE(tables.LoadStat(static_cast<TBL>(101)).loaded);
    }
}

}  // namespace
}  // namespace ballpark

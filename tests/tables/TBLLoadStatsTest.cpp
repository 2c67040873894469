// The start-up report's numbers: each table's load counts the rows its form gave.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLRegistryFixture.h"
#include "tables/TBLManager.h"
#include "tables/TBLSource.h"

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

// The shipped data set: each table reports the same rows from either form, since the binary form
// is written from the rows the text form keeps.
TEST(TBLLoadStatsTest, TheShippedTablesCountTheSameRowsInBothForms) {
    std::array<std::size_t, TBL_COUNT> textRows{};
    for (bool binary : {false, true}) {
        TBLFolderSource folder(std::string(BALLPARK_SOURCE_DIR) + "/assets", binary);
        ScopedTBLSource use(folder);
        TBLManager tables;
        ASSERT_TRUE(tables.Initilaize(binary));
        for (int i = 0; i < TBL_COUNT; ++i) {
            const TBL id = static_cast<TBL>(i);
            if (!binary) {
                textRows[i] = tables.LoadStat(id).rows;
                EXPECT_GT(textRows[i], 0u) << TBLManager::GetName(id);
            } else {
                EXPECT_EQ(tables.LoadStat(id).rows, textRows[i]) << TBLManager::GetName(id);
            }
        }
    }
}

}  // namespace
}  // namespace ballpark

// Tutorial frame placement: the key and 29 values (120-byte row), a short row, the lookup.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SITutorialUITBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Builds rows of one key and a chosen number of values, loads them in both table forms and looks
// steps up by key. Value i is written as i.5, so each slot shows which column filled it.
std::string Row(std::uint32_t key, int values) {
    std::string row = std::to_string(key);
    for (int i = 0; i < values; ++i) row += std::string(TBL_FIELD_SEPARATOR) + std::to_string(i) + ".5";
    return row;
}

TEST(SITutorialUITBLTest, PlacementsByStep) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // The second row has 30 values, one more than the table reads. The surplus column is ignored,
    // and the row still takes 4 + 29 * 4 = 120 bytes.
    test::ExpectBothForms<SITutorialUITBL>(files, {Row(101, 29), Row(102, 30)}, [](SITutorialUITBL& t) { return t.m_DataList; },
                                           120, 2);
    SITutorialUITBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    const SITutorialUIData* step = table.GetData(102);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(SITutorialUIData::FIELD_COUNT, 29);
    EXPECT_FLOAT_EQ(step->m_fDataList[0], 0.5f);
    EXPECT_FLOAT_EQ(step->m_fDataList[28], 28.5f);  // the arrow's rotation
    EXPECT_EQ(table.GetData(103), nullptr);

    // Fields count from 0 and lines from 1. The key is field 0, so with 28 values the first absent
    // field is number 29.
    files.Text("TBL/Short", {Row(1, 28)});  // 29 fields
    SITutorialUITBL shortRow;
    try {
        shortRow.Initialize("TBL/Short");
        ADD_FAILURE();
    } catch (const TBLLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("table TBL/Short, line 1, field 29"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ballpark

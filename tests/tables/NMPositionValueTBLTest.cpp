// The overall-rating weights per position: 7-byte rows matched on the low byte of the position.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMPositionValueTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

TEST(NMPositionValueTBLTest, LowByteOfThePosition) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {TBLTestRow({"2", "3", "2", "1", "5", "4", "15"}),
                                           TBLTestRow({"8", "3", "2", "4", "4", "2", "15"}),
                                           TBLTestRow({"2", "1", "1", "1", "1", "1", "5"})};
    test::ExpectBothForms<NMPositionValueTBL>(files, rows, [](NMPositionValueTBL& t) { return t.m_PositionValueList; }, 7, 3);
    NMPositionValueTBL table;
    table.Initialize("TBL/Test");
    for (int id : {2, 258, -254}) {
        const NM_POSITION_VALUE_DATA* row = table.GetData(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->m_ValueList[3], 5) << id;  // the first row of position 2
    }
    EXPECT_EQ(table.GetData(8)->m_TotalValue, 15);
    EXPECT_EQ(table.GetData(9), nullptr);
}

}  // namespace
}  // namespace ballpark

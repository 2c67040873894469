// The position-change offers: 35-byte rows searched by position, the first in file order.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMPlayerPositionTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Writes offer rows whose card numbers derive from one base, loads them in both forms, and
// searches them by position. Offers fills slots 0, 1 and 5 of the six and leaves the rest zero, so
// the slot order can be checked.
std::string Offers(std::uint32_t id, int position, std::uint32_t card) {
    return TBLTestRow({std::to_string(id), std::to_string(position), "1", std::to_string(card), "2",
                       std::to_string(card + 1), "0", "0", "0", "0", "0", "0", "3", std::to_string(card + 5)});
}

TEST(NMPlayerPositionTBLTest, TheFirstRowOfAPositionInFileOrder) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {Offers(1, 7, 100), Offers(2, 3, 200), Offers(3, 7, 300)};
    // Id 4 bytes, position 1, and six pairs of a type byte and a 4-byte card: 4 + 1 + 6 * 5 = 35.
    test::ExpectBothForms<NMPlayerPositionTBL>(files, rows, [](NMPlayerPositionTBL& t) { return t.m_PlayerPositionTBL; }, 35, 3);
    NMPlayerPositionTBL table;
    table.Initialize("TBL/Test");
    const NM_CHANGE_POSITION_DATA* row = nullptr;
    // Rows 1 and 3 both have position 7, and the search must stop at row 1.
    ASSERT_TRUE(table.FindFromTBL(7, row));
    EXPECT_EQ(row->m_UID, 1u);
    EXPECT_EQ(row->m_EnchantType[2], 0);  // offer 2 does not exist
    EXPECT_EQ(row->m_ChangeCardID[5], 105u);
    EXPECT_FALSE(table.FindFromTBL(8, row));
    EXPECT_EQ(row, nullptr);
}

}  // namespace
}  // namespace ballpark

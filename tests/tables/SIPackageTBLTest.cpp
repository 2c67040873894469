// Packages as item and count pairs: the count of filled entries, the red line for an absent id.
#include <gtest/gtest.h>

#include "engine/log/Console.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIPackageTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads packages of ten item and count slots and checks the two lookups on them, which treat an
// absent id differently. The helper builds a text row from a list of items, fills the unused slots
// with zeros and gives each filled slot a count of 3. ExpectBothForms compares the text and binary
// forms first, and the lookups then run on a table loaded from the same text.
std::string Row(std::uint32_t uid, std::vector<std::uint32_t> items) {
    std::vector<std::string> f = {std::to_string(uid)};
    // Shorter lists grow to ten slots; a longer one would lose its tail here.
    items.resize(10, 0);
    for (std::uint32_t item : items) {
        f.push_back(std::to_string(item));
        f.push_back(item ? "3" : "0");
    }
    std::string row = f[0];
    for (std::size_t i = 1; i < f.size(); ++i) row += std::string(TBL_FIELD_SEPARATOR) + f[i];
    return row;
}

TEST(SIPackageTBLTest, ItemCountsAndTheAbsentPackage) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // A binary row is 84 bytes: the id and ten pairs of two 4-byte numbers, 4 + 10 * 8.
    test::ExpectBothForms<SIPackageTBL>(files, {Row(1, {5, 0, 7}), Row(2, {}), Row(3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
                                        [](SIPackageTBL& t) { return t.m_PackageItemInfoTBL; }, 84, 3);
    SIPackageTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    engine::ConsoleCapture console;
    EXPECT_EQ(table.GetPackageItemCount(1), 2);  // an empty entry between filled ones does not end the count
    EXPECT_EQ(table.GetPackageItemCount(2), 0);
    EXPECT_EQ(table.GetPackageItemCount(3), 10);
    EXPECT_EQ(table.GetPackageItemCount(4), 0);
    // Counting the items of the absent package 4 gives 0 and must stay silent; the error belongs
    // to GetPackageItemInfo.
    EXPECT_EQ(console.Count(), 0u);
    const SI_PACKAGE_ITEM_INFO* row = table.GetPackageItemInfo(1);
    ASSERT_NE(row, nullptr);
    // Slots keep their places, so item 7 stays at index 2 behind the empty slot 1.
    EXPECT_EQ(row->m_ItemUID[2], 7u);
    EXPECT_EQ(row->m_ItemCount[2], 3u);
    EXPECT_EQ(console.Count(), 0u);
    EXPECT_EQ(table.GetPackageItemInfo(4), nullptr);
    EXPECT_EQ(console.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "GetPackageItemInfo not found packageID = 4"));
}

}  // namespace
}  // namespace ballpark

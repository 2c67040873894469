// Parts: the model path of folder and mesh number, the binary form that stores the folder alone,
// and the fallback path of an absent part.
#include <gtest/gtest.h>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// Loads three part rows from text, checks the paths GetFolder joins from them, then saves the
// table, compares its bytes and reloads them into a second table. The source must be in use before
// the first Initialize, and the saved bytes must be put under TBL_BIN/P before LoadDataBin reads
// them.
TEST(SIPlayerPartsItemTBLTest, PathsSurviveBothForms) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    files.Text("TBL/P", {TBLTestRow({"7", "3", "Body"}), TBLTestRow({"8", "3", "Team/Body"}),
                         TBLTestRow({"9", "12", ""})});
    SIPlayerPartsItemTBL table;
    ASSERT_TRUE(table.Initialize("TBL/P"));
    EXPECT_EQ(table.GetFolder(7), "Body/3");
    EXPECT_EQ(table.GetFolder(8), "Team/Body/3");
    EXPECT_EQ(table.GetFolder(9), "/12");
    const SI_PARTS_ITEM_INFO* part = nullptr;
    ASSERT_TRUE(table.FindFromTBL(7, part));
    EXPECT_EQ(part->m_MeshIndex, 3u);

    const auto bytes = TBLSavedBytes(table);
    EXPECT_EQ(bytes, TBLByteBuilder().Header().U32(7).U32(3).Str("Body").U32(8).U32(3).Str("Team/Body").U32(9)
                         .U32(12).Str("").Bytes());
    files.Put("TBL_BIN/P", bytes);
    SIPlayerPartsItemTBL bin;
    bin.LoadDataBin("TBL_BIN/P");
    EXPECT_TRUE(bin.m_PartsItemListTBL == table.m_PartsItemListTBL);
    EXPECT_EQ(bin.GetFolder(8), "Team/Body/3");

    // No row has id 1234, so the path is built from the id itself and is left in m_strTemp.
    EXPECT_EQ(table.GetFolder(1234), "ItemA/1234");
    EXPECT_EQ(table.m_strTemp, "ItemA/1234");
    // The pointer still holds row 7 here; a miss must reset it.
    EXPECT_FALSE(table.FindFromTBL(1234, part));
    EXPECT_EQ(part, nullptr);

    // Replaces the earlier TBL/P text; a negative mesh number fails the load instead of wrapping.
    files.Text("TBL/P", {TBLTestRow({"7", "-3", "Body"})});
    SIPlayerPartsItemTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/P"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark

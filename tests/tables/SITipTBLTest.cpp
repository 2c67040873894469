// Loading tips: the 36-byte row and the random tip, which can be any row, the last one included.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SITipTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

std::string Row(std::uint32_t uid) {
    return TBLTestRow({std::to_string(uid), "1", "1240001", "1241001", "1241002", "0", "0", "0", "0"});
}

TEST(SITipTBLTest, EveryTipCanBeDrawn) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<SITipTBL>(files, {Row(3), Row(1), Row(2)}, [](SITipTBL& t) { return t.m_DataList; }, 36, 3);
    SITipTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    EXPECT_EQ(table.m_DataList.At(1).m_StringUID, (std::array<std::uint32_t, 6>{1241001, 1241002, 0, 0, 0, 0}));
    engine::Random::InitState(77);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(table.GetRrandomData(5)->m_UID);
    EXPECT_EQ(seen, (std::set<std::uint32_t>{1, 2, 3}));  // the last row (2) too

    files.Text("TBL/One", {Row(9)});
    SITipTBL one;
    ASSERT_TRUE(one.Initialize("TBL/One"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetRrandomData(0)->m_UID, 9u);
    SITipTBL empty;
    EXPECT_EQ(empty.GetRrandomData(0), nullptr);
}

}  // namespace
}  // namespace ballpark

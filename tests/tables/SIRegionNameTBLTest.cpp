// Regions: lookups by id and by country and region (first row wins, misses logged in red), the
// random pick over every row, and the filtered list of one country.
#include <gtest/gtest.h>

#include <set>

#include "engine/log/Console.h"
#include "engine/random/Random.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIRegionNameTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// Checks region rows through keyed lookups, random picks and a per-country list. The fixture loads
// the same five rows before each test, and most checks read them through static calls. Loading
// another table object replaces that shared list, so a test that loads again changes what the
// later static calls see. The per-country list is asked of the table object after SortRegion has
// filled it.
std::string Region(int uid, int country, int region, int nameID) {
    return TBLTestRow({std::to_string(uid), "2", std::to_string(country), std::to_string(region), std::to_string(nameID)});
}

class SIRegionNameTBLTest : public testing::Test {
protected:
    void SetUp() override {
        // Id 2 occurs twice, both times as country 410, region 1, with names 5001 and 5004, so a
        // lookup that took the last row would show.
        files.Text("TBL/R", {Region(1, 410, 0, 5000), Region(2, 410, 1, 5001), Region(3, 392, 1, 5002),
                             Region(4, 410, 2, 5003), Region(2, 410, 1, 5004)});
        ASSERT_TRUE(table.Initialize("TBL/R"));
    }
    TBLMemorySource files;
    // Declared after files because members are built in this order and destroyed in reverse: the
    // source has to exist before it is installed and until it is removed.
    ScopedTBLSource use{files};
    SIRegionNameTBL table;
};

TEST_F(SIRegionNameTBLTest, LookupsTakeTheFirstRowAndLogMisses) {
    EXPECT_EQ(SIRegionNameTBL::GetRegionInfo(std::uint16_t{2})->m_NameStrID, 5001u);
    EXPECT_EQ(SIRegionNameTBL::GetRegionInfo(410, 1)->m_NameStrID, 5001u);
    EXPECT_EQ(SIRegionNameTBL::GetRegionInfo(392, 1)->m_UID, 3);
    engine::ConsoleCapture console;
    EXPECT_EQ(SIRegionNameTBL::GetRegionInfo(std::uint16_t{9}), nullptr);
    EXPECT_EQ(SIRegionNameTBL::GetRegionInfo(392, 2), nullptr);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "<color=red>SIRegionNameTBL not find uID = 9</color>"));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error,
                                 "<color=red>SIRegionNameTBL not find countryCode = 392 region = 2</color>"));
}

TEST_F(SIRegionNameTBLTest, RandomRegionCanBeEveryRowTheLastIncluded) {
    Random::InitState(21);
    std::set<const SI_REGION_NAME_INFO*> seen;
    for (int i = 0; i < 200; ++i) seen.insert(SIRegionNameTBL::GetRandomRegionInfo());
    // The set holds row addresses and not ids, since two rows share id 2 and ids would give only
    // 4. A given row is missed by 200 draws with a chance of 0.8 to the power 200.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen.count(&SIRegionNameTBL::m_RegionNameTBL().back()));

    files.Text("TBL/R", {Region(1, 410, 0, 1), Region(2, 410, 1, 2)});
    SIRegionNameTBL two;
    ASSERT_TRUE(two.Initialize("TBL/R"));
    std::set<std::uint16_t> ids;
    for (int i = 0; i < 100; ++i) ids.insert(SIRegionNameTBL::GetRandomRegionInfo()->m_UID);
    // Ids 3 and 4 of the fixture can no longer come up, and both ends of a two-row list can.
    EXPECT_EQ(ids, (std::set<std::uint16_t>{1, 2}));

    files.Text("TBL/R", {Region(7, 410, 0, 1)});
    SIRegionNameTBL one;
    ASSERT_TRUE(one.Initialize("TBL/R"));
    EXPECT_EQ(SIRegionNameTBL::GetRandomRegionInfo()->m_UID, 7);

    files.Text("TBL/R", {});
    SIRegionNameTBL none;
    ASSERT_TRUE(none.Initialize("TBL/R"));
    // An empty table still loads, and the pick answers null, so callers have to test the pointer.
    EXPECT_EQ(SIRegionNameTBL::GetRandomRegionInfo(), nullptr);
}

TEST_F(SIRegionNameTBLTest, SortedListOfOneCountry) {
    table.SortRegion(410);  // region 0 and other countries left out, table order kept
    // Rows 2, 4 and 5 qualify: the first has region 0 and the third belongs to country 392. The
    // repeated id 2 is kept twice.
    ASSERT_EQ(table.GetSortedRegionListCount(), 3);
    EXPECT_EQ(table.GetRegionInfoByIndex(0)->m_NameStrID, 5001u);
    EXPECT_EQ(table.GetRegionInfoByIndex(1)->m_NameStrID, 5003u);
    EXPECT_EQ(table.GetRegionInfoByIndex(2)->m_NameStrID, 5004u);
    EXPECT_EQ(table.GetRegionInfoByIndex(3), nullptr);
    EXPECT_EQ(table.GetRegionInfoByIndex(-1), nullptr);
    // A second call rebuilds the list and does not add to it: no row has country 1, so the count
    // falls from 3 to 0.
    table.SortRegion(1);
    EXPECT_EQ(table.GetSortedRegionListCount(), 0);
}

TEST_F(SIRegionNameTBLTest, BinaryRowsAndBadText) {
    const auto bytes = TBLSavedBytes(table);
    // A 7-byte header and five rows of 10 bytes: id 2, second column 1, country 2, region 1, name
    // id 4.
    ASSERT_EQ(bytes.size(), 7u + 5u * 10u);
    // Country 410 is 0x019A and is stored low byte first, as 9A 01.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 7, bytes.begin() + 17),
              TBLByteBuilder().Raw({1, 0, 2, 0x9A, 0x01, 0}).U32(5000).Bytes());
    files.Put("TBL_BIN/R", bytes);
    // This is a copy, because the binary load below replaces the shared list it is compared with.
    const auto before = SIRegionNameTBL::m_RegionNameTBL();
    SIRegionNameTBL bin;
    bin.LoadDataBin("TBL_BIN/R");
    EXPECT_EQ(SIRegionNameTBL::m_RegionNameTBL(), before);

    files.Text("TBL/R", {Region(70000, 410, 0, 1)});  // the id is 16 bits
    SIRegionNameTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/R"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark

// Event leagues: the ten reward ids, the 53-byte row, the lookups and the duplicate id error.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMEventMatchTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Builds event rows that differ only in their id and checks both ways to look one up, the order of
// the list and the error for a repeated id. FindFromTBL reports success and hands the row out
// through its second argument, while Find returns the row or null.
std::string Row(std::uint32_t uid) {
    std::vector<std::string> f = {std::to_string(uid), "1", "500", "5", "2", "6", "3"};
    // The first three rewards are 40010001 to 40010003 and the other seven are 0, so entry 2 is
    // the last one filled.
    for (std::uint32_t k = 0; k < 10; ++k) f.push_back(std::to_string(k < 3 ? 40010001 + k : 0));
    std::string row = f[0];
    for (std::size_t i = 1; i < f.size(); ++i) row += std::string(TBL_FIELD_SEPARATOR) + f[i];
    return row;
}

TEST(NMEventMatchTBLTest, LookupsAndDuplicates) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // Id 20 is put before 10 on purpose: a list sorted by id would then differ from the load order
    // checked below.
    test::ExpectBothForms<NMEventMatchTBL>(files, {Row(20), Row(10)}, [](NMEventMatchTBL& t) { return t.m_EventMatchDataList; },
                                           53, 2);
    NMEventMatchTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    const EVENT_MATCH_DATA* event = nullptr;
    EXPECT_TRUE(table.FindFromTBL(10, event));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->m_Cost, 500u);
    EXPECT_EQ(event->m_JoinLvMin, 2);
    EXPECT_EQ(event->m_JoinLvMax, 6);
    EXPECT_EQ(event->m_RewardItemID[2], 40010003u);
    EXPECT_EQ(event->m_RewardItemID[9], 0u);
    EXPECT_FALSE(table.FindFromTBL(11, event));
    // `event` still pointed to row 10 before the failed call; a miss must reset it so that no old
    // row is used.
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(table.Find(20)->m_UID, 20u);
    EXPECT_EQ(table.Find(11), nullptr);
    const auto list = table.GetDataList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->m_UID, 20u);  // dictionary order

    files.Text("TBL/Dup", {Row(1), Row(2), Row(1)});
    NMEventMatchTBL dup;
    // A try block is used because the message is checked too, not just the exception type.
    try {
        dup.Initialize("TBL/Dup");
        // Reached only if the load accepts the duplicate.
        ADD_FAILURE();
    } catch (const TBLLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("table TBL/Dup, line 3: duplicate id 1"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ballpark

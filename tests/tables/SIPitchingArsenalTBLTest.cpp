// The pitch arsenal of each pitcher hand: column 0 unread, the hand one byte, lookups by position in
// one list shared by the class.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIPitchingArsenalTBL.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLText.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

std::string Arsenal(const std::string& first, int hand, std::uint32_t pitch) {
    std::vector<std::string> f = {first, std::to_string(hand)};
    for (std::uint32_t i = 0; i < 8; ++i) f.push_back(std::to_string(pitch + i));
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? std::string(TBL_FIELD_SEPARATOR) : "") + f[i];
    return row;
}

TEST(SIPitchingArsenalTBLTest, RowsByPositionInOneSharedList) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {Arsenal("not a number", 0, 100), Arsenal("", 1, 200), Arsenal("x", 5, 300)};
    test::ExpectBothForms<SIPitchingArsenalTBL>(files, rows, [](SIPitchingArsenalTBL&) { return SIPitchingArsenalTBL::PitchingArsenalList(); }, 33, 3);

    SIPitchingArsenalTBL table;
    table.Initialize("TBL/Test");
    ASSERT_NE(SIPitchingArsenalTBL::GetData(2), nullptr);
    EXPECT_EQ(SIPitchingArsenalTBL::GetData(2)->m_PitcherHand, PITCHER_HAND::ePH_LP_UNDER);
    EXPECT_EQ(SIPitchingArsenalTBL::GetData(2)->m_PitchList[7], 307u);
    EXPECT_EQ(SIPitchingArsenalTBL::GetData(0)->m_PitchList[0], 100u);
    EXPECT_EQ(SIPitchingArsenalTBL::GetData(3), nullptr);
    EXPECT_EQ(SIPitchingArsenalTBL::GetData(-1), nullptr);

    // A new table starts with an empty list, which every lookup then sees.
    SIPitchingArsenalTBL next;
    EXPECT_EQ(SIPitchingArsenalTBL::GetData(0), nullptr);
    files.Text("TBL/Bad", {Arsenal("0", 256, 1)});
    EXPECT_THROW(next.Initialize("TBL/Bad"), TBLLoadError);  // the hand is a byte
}

}  // namespace
}  // namespace ballpark

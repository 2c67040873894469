// The batter AI table: count rates and contact speeds by league level, 21-byte binary rows.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIQRB9BatterAITBL.h"

namespace ballpark {
namespace {

// Loads batter rows for the levels 1 to 10 as text and as binary, checks that each level finds its
// own numbers, and then checks the errors of damaged files. BatterRow makes the text; the first
// test builds the matching bytes with the same arithmetic, so a change to one must be made in the
// other.
const std::string kText = "TBL/SIQRB9BatterAITBL";

// Level 3 gives 3, the rates 30 to 41, then 3.5 and 0.25. Even level 11 stays within a byte (110
// to 121), so its row can fail on the level alone.
std::string BatterRow(int lv) {
    std::vector<std::string> f = {std::to_string(lv)};
    for (int k = 0; k < 12; ++k) f.push_back(std::to_string(lv * 10 + k));
    f.push_back(std::to_string(lv) + ".5");
    f.push_back("0.25");
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? "\xE3\x86\x8D" : "") + f[i];
    return row;
}

TEST(SIQRB9BatterAITBLTest, LevelsOneToTenSurviveTheWrittenBinaryForm) {
    std::vector<std::string> rows;
    TBLByteBuilder bytes;
    bytes.Header();
    for (int lv = 10; lv >= 1; --lv) rows.push_back(BatterRow(lv));  // file order is not slot order
    // The writer goes by slot, so level 1 comes first although the text began with level 10.
    for (int lv = 1; lv <= 10; ++lv) {
        bytes.U8(lv);
        for (int k = 0; k < 12; ++k) bytes.U8(lv * 10 + k);
        bytes.F32({lv + 0.5f, 0.25f});
    }
    EXPECT_EQ(bytes.Bytes().size(), 7u + 10u * 21u);
    const auto forms = LoadBothForms<SIQRB9BatterAITBL>(kText, rows, bytes.Bytes());
    for (const SIQRB9BatterAITBL* table : {forms.text.get(), forms.binary.get()}) {
        // Level 0 has a slot that no row filled, hence null; 11 is past the last slot and throws.
        EXPECT_EQ(table->GetData(0), nullptr);
        for (int lv = 1; lv <= 10; ++lv) {
            const SIQRB9BatterAIData* row = table->GetData(static_cast<std::uint8_t>(lv));
            ASSERT_NE(row, nullptr) << lv;
            EXPECT_EQ(row->m_0S0B, lv * 10);
            // Four ball counts per strike: 1 x 4 + 2 = 6.
            EXPECT_EQ(row->m_1S2B, lv * 10 + 6);
            EXPECT_EQ(row->m_2S3B, lv * 10 + 11);
            // Halves and quarters are exact in a float, so plain equality works.
            EXPECT_EQ(row->m_fContactMoveSpeedMax, lv + 0.5f);
            EXPECT_EQ(row->m_fContactMoveSpeedMin, 0.25f);
        }
        EXPECT_THROW(table->GetData(11), std::out_of_range);
    }
}

TEST(SIQRB9BatterAITBLTest, DamagedRowsFailNamingTableAndPlace) {
    TBLMemorySource files;
    files.Text(kText, {BatterRow(11)});
    files.Text("TBL/Rate", {TBLTestRow({"1", "300", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "1"})});
    // One speed of two: 17 of the 21 bytes.
    files.Put("TBL_BIN/Cut", TBLByteBuilder().Header().U8(1).Raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).F32({1}).Bytes());
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIQRB9BatterAITBL().Initialize(kText); }, kText, "line 1", "level 11");
    ExpectLoadError([&] { SIQRB9BatterAITBL().Initialize("TBL/Rate"); }, "TBL/Rate", "line 1, field 1", "rate above a byte");
    ExpectLoadError([&] { SIQRB9BatterAITBL().LoadDataBin("TBL_BIN/Cut"); }, "TBL_BIN/Cut", "offset 7", "cut");
    files.Put("TBL_BIN/Inf", TBLByteBuilder().Header().U8(1).Raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
                                 .F32({std::numeric_limits<float>::infinity(), 0.5f}).Bytes());
    ExpectLoadError([&] { SIQRB9BatterAITBL().LoadDataBin("TBL_BIN/Inf"); }, "TBL_BIN/Inf", "offset 7", "endless speed");
}

}  // namespace
}  // namespace ballpark

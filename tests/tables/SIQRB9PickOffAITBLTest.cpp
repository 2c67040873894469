// The pick-off AI table: rows keyed by (outs + 1) x 1000 + runner situation, 56-byte binary rows.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIQRB9PickOffAITBL.h"

namespace ballpark {
namespace {

// Loads pick-off rows in both forms, finds them by out count and runner situation, and checks the
// key arithmetic and the errors of damaged files. PickOffRow and PickOffBytes write the same
// columns as text and as bytes and must stay in step, since LoadBothForms compares the saved table
// with those bytes.
const std::string kText = "TBL/SIQRB9PickOffAITBL";
using R = RUNNER_EXIST_TYPE;

// The twelve chances count up from base, so a base of 0.5 gives 0.5 to 11.5 and each column can be
// told by its value.
std::string PickOffRow(int key, int outs, int r1, int r2, int r3, float base) {
    std::vector<std::string> f = {std::to_string(key), std::to_string(outs), std::to_string(r1), std::to_string(r2),
                                  std::to_string(r3)};
    for (int k = 0; k < 12; ++k) f.push_back(engine::ToString(base + k));
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? "\xE3\x86\x8D" : "") + f[i];
    return row;
}

// Four bytes of key, four single bytes and twelve floats: 4 + 4 + 48 = 56.
void PickOffBytes(TBLByteBuilder& b, int key, int outs, int r1, int r2, int r3, float base) {
    b.I32(key).U8(outs).U8(r1).U8(r2).U8(r3);
    for (int k = 0; k < 12; ++k) b.F32({base + k});
}

TEST(SIQRB9PickOffAITBLTest, SituationsByOutsAndRunnersInBothForms) {
    TBLByteBuilder bytes;
    bytes.Header();
    // Rows are expected in the order of the text, not of the keys: 2003, 999, 3006.
    PickOffBytes(bytes, 2003, 1, 1, 0, 1, 0.5f);
    PickOffBytes(bytes, 999, 0, 0, 0, 0, 0);
    PickOffBytes(bytes, 3006, 2, 1, 1, 1, 20);
    const auto forms = LoadBothForms<SIQRB9PickOffAITBL>(
        kText, {PickOffRow(2003, 1, 1, 0, 1, 0.5f), PickOffRow(999, 0, 0, 0, 0, 0), PickOffRow(3006, 2, 1, 1, 1, 20)},
        bytes.Bytes());
    EXPECT_EQ(bytes.Bytes().size(), 7u + 3u * 56u);
    for (const SIQRB9PickOffAITBL* table : {forms.text.get(), forms.binary.get()}) {
        const SIQRB9PickOffAIData* row = table->GetData(1, R::eRET_RUNNER_1B_3B);  // key 2003
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_UID, 2003);
        EXPECT_EQ(row->m_OutCount, 1);
        EXPECT_EQ(row->m_Runner1B, 1);
        EXPECT_EQ(row->m_Runner3B, 1);
        EXPECT_EQ(row->m_F_PO_1B, 0.5f);
        EXPECT_EQ(row->m_L1_PO_1B, 3.5f);
        EXPECT_EQ(row->m_L3_PO_3B, 11.5f);
        ASSERT_NE(table->GetData(0, R::eRET_NONE), nullptr);  // key 999
        ASSERT_NE(table->GetData(2, R::eRET_RUNNER_1B_2B_3B), nullptr);
        // Three chances per group: the second of the third group is number 7 from zero, so 20 + 7
        // = 27.
        EXPECT_EQ(table->GetData(2, R::eRET_RUNNER_1B_2B_3B)->m_L2_PO_2B, 27);
        EXPECT_EQ(table->GetData(0, R::eRET_RUNNER_1B), nullptr);  // no such row
        EXPECT_EQ(table->GetData(3, R::eRET_RUNNER_1B_3B), nullptr);  // 3 outs: none, whatever the rows
        EXPECT_EQ(table->GetData(255, R::eRET_NONE), nullptr);
    }
    // (1 + 1) x 1000 + 3 = 2003. With no runner the situation is -1, so no outs gives 1000 - 1 =
    // 999, still clear of the other out counts.
    EXPECT_EQ(SIQRB9PickOffAITBL::MakeKey(1, 3), 2003);
    EXPECT_EQ(SIQRB9PickOffAITBL::MakeKey(0, -1), 999);
}

TEST(SIQRB9PickOffAITBLTest, DamagedRowsFailNamingTableAndPlace) {
    TBLMemorySource files;
    // A repeated key is refused here, where the slot tables let the later row win.
    files.Text(kText, {PickOffRow(1000, 0, 1, 0, 0, 0), PickOffRow(1000, 0, 1, 0, 0, 0)});
    // 256 is the first value a byte can't hold; key and outs are fields 0 and 1, so this flag is
    // field 2.
    files.Text("TBL/Flag", {PickOffRow(1000, 0, 256, 0, 0, 0)});
    TBLByteBuilder cut;
    cut.Header().I32(1000).U8(0).U8(1).U8(0).U8(0).F32({1, 2});
    files.Put("TBL_BIN/Cut", cut.Bytes());
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIQRB9PickOffAITBL().Initialize(kText); }, kText, "line 2", "duplicate key");
    ExpectLoadError([&] { SIQRB9PickOffAITBL().Initialize("TBL/Flag"); }, "TBL/Flag", "line 1, field 2", "flag above a byte");
    ExpectLoadError([&] { SIQRB9PickOffAITBL().LoadDataBin("TBL_BIN/Cut"); }, "TBL_BIN/Cut", "offset 7", "cut row");
    TBLByteBuilder nan;
    nan.Header();
    // NaN plus any number is NaN, so the one base spoils the twelve chances.
    PickOffBytes(nan, 2003, 1, 1, 0, 1, std::numeric_limits<float>::quiet_NaN());
    files.Put("TBL_BIN/NaN", nan.Bytes());
    ExpectLoadError([&] { SIQRB9PickOffAITBL().LoadDataBin("TBL_BIN/NaN"); }, "TBL_BIN/NaN", "offset 7", "NaN chance");
}

}  // namespace
}  // namespace ballpark

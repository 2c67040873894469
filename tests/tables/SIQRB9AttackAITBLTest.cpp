// The attack AI table: eleven flags per attack type in slots 0 to 9, 12-byte binary rows, and the
// check of a base and out situation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIQRB9AttackAITBL.h"

namespace ballpark {
namespace {

// Loads attack AI rows as text and as binary, checks the slot lookup on both tables, then tests
// CheckPossible on rows built by hand and the errors of damaged files. LoadBothForms takes the
// text rows with the exact bytes expected from the writer and returns one table per form. The
// damage test fills its own memory source and puts it in use before loading.
const std::string kText = "TBL/SIQRB9AttackAITBL";
using A = QRB9_ATATCK_AI_TYPE;
using R = RUNNER_EXIST_TYPE;

TEST(SIQRB9AttackAITBLTest, SlotsInBothFormsAndEmptySlots) {
    // Slot 4 first in the file, slot 1 twice (the later wins); the writer writes slot order.
    const auto forms = LoadBothForms<SIQRB9AttackAITBL>(
        kText,
        {TBLTestRow({"4", "1", "1", "0", "0", "1", "0", "0", "0", "1", "1", "0"}),
         TBLTestRow({"1", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9"}),
         TBLTestRow({"1", "0", "1", "1", "0", "1", "0", "0", "0", "1", "1", "0"})},
        TBLByteBuilder()
            .Header()
            .Raw({1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0})
            .Raw({4, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0})
            .Bytes());
    // The same checks run on both tables, so a value that one form loses or moves is caught.
    for (const SIQRB9AttackAITBL* table : {forms.text.get(), forms.binary.get()}) {
        const SIQRB9AttackAIData* bunt = table->GetData(A::eQAAT_SACRIFICE_BUNT);
        ASSERT_NE(bunt, nullptr);
        // From the second row for slot 1; the first one would give 9 here and in the next check.
        EXPECT_EQ(bunt->m_btNoRunner, 0);
        EXPECT_EQ(bunt->m_bt2B, 1);
        EXPECT_NE(table->GetData(A::eQAAT_HIT_N_RUN), nullptr);
        // Slots 1 and 4 are filled. A type whose slot is empty gives null, while eQAAT_NONE and
        // eQAAT_MAX lie outside the slots and throw, so callers have to tell the two cases apart.
        EXPECT_EQ(table->GetData(A::eQAAT_SUDDEN_BUNT), nullptr);
        EXPECT_EQ(table->GetData(A::eQAAT_BATTER_TIMING), nullptr);
        EXPECT_THROW(table->GetData(A::eQAAT_NONE), std::out_of_range);
        EXPECT_THROW(table->GetData(A::eQAAT_MAX), std::out_of_range);
    }
}

TEST(SIQRB9AttackAITBLTest, CheckPossibleReadsTheOutFlagThenTheBaseFlag) {
    // Each base flag and each out flag set alone, so the answer names the flag that was read.
    const struct {
        R runners;
        std::uint8_t SIQRB9AttackAIData::*flag;
    } bases[] = {
        {R::eRET_NONE, &SIQRB9AttackAIData::m_btNoRunner},     {R::eRET_RUNNER_1B, &SIQRB9AttackAIData::m_bt1B},
        {R::eRET_RUNNER_2B, &SIQRB9AttackAIData::m_bt2B},       {R::eRET_RUNNER_3B, &SIQRB9AttackAIData::m_bt3B},
        {R::eRET_RUNNER_1B_3B, &SIQRB9AttackAIData::m_bt1B3B},  {R::eRET_RUNNER_1B_2B, &SIQRB9AttackAIData::m_bt1B2B},
        {R::eRET_RUNNER_2B_3B, &SIQRB9AttackAIData::m_bt2B3B}, {R::eRET_RUNNER_1B_2B_3B, &SIQRB9AttackAIData::m_bt1B2B3B},
    };
    // From two outs up the same flag is read, so 3 and 200 outs answer as 2 does.
    const struct {
        std::uint8_t outs;
        std::uint8_t SIQRB9AttackAIData::*flag;
    } outs[] = {{0, &SIQRB9AttackAIData::m_0OutRate},
                {1, &SIQRB9AttackAIData::m_1OutRate},
                {2, &SIQRB9AttackAIData::m_2OutRate},
                {3, &SIQRB9AttackAIData::m_2OutRate},
                {200, &SIQRB9AttackAIData::m_2OutRate}};
    for (const auto& b : bases) {
        for (const auto& o : outs) {
            // A new row for each pair: its other flags must start at zero, or the checks for false
            // below would fail.
            SIQRB9AttackAIData row;
            row.*(b.flag) = 1;
            row.*(o.flag) = 1;
            EXPECT_TRUE(row.CheckPossible(b.runners, o.outs)) << static_cast<int>(b.runners) << " " << int(o.outs);
            for (const auto& other : bases) {
                if (other.flag != b.flag) {
                    EXPECT_FALSE(row.CheckPossible(other.runners, o.outs));
                }
            }
            for (const auto& otherOuts : outs) {
                // Compares flags, not out counts. The entries for 2, 3 and 200 share m_2OutRate,
                // so with o at 2 outs the entry for 3 would rightly answer true and must be
                // skipped.
                if (otherOuts.flag != o.flag) {
                    EXPECT_FALSE(row.CheckPossible(b.runners, otherOuts.outs));
                }
            }
            // A situation outside -1 to 6 passes once the out flag does.
            EXPECT_TRUE(row.CheckPossible(static_cast<R>(7), o.outs));
        }
    }
    SIQRB9AttackAIData none;
    none.m_bt1B = 1;
    EXPECT_FALSE(none.CheckPossible(static_cast<R>(7), 0));  // no out flag: false before the bases
}

TEST(SIQRB9AttackAITBLTest, DamagedRowsFailNamingTableAndPlace) {
    TBLMemorySource files;
    files.Text(kText, {TBLTestRow({"10", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"})});
    // The slot is field 0 and ten flags fill fields 1 to 10, so field 11 is the one reported as
    // absent.
    files.Text("TBL/Short", {TBLTestRow({"0", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"})});
    // A full 12-byte row, so the slot number is its one defect; slots end at 9.
    files.Put("TBL_BIN/Slot", TBLByteBuilder().Header().Raw({10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}).Bytes());
    files.Put("TBL_BIN/Cut", TBLByteBuilder().Header().Raw({0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}).Bytes());
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIQRB9AttackAITBL().Initialize(kText); }, kText, "line 1", "slot 10");
    ExpectLoadError([&] { SIQRB9AttackAITBL().Initialize("TBL/Short"); }, "TBL/Short", "line 1, field 11", "short");
    ExpectLoadError([&] { SIQRB9AttackAITBL().LoadDataBin("TBL_BIN/Slot"); }, "TBL_BIN/Slot", "offset 7", "slot 10");
    // The offset is where the row starts, just after the 7-byte header, not where the bytes run
    // out.
    ExpectLoadError([&] { SIQRB9AttackAITBL().LoadDataBin("TBL_BIN/Cut"); }, "TBL_BIN/Cut", "offset 7", "cut");
}

}  // namespace
}  // namespace ballpark

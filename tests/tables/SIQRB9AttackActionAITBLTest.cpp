// The attack-action AI table: bunt directions and the chance by league level, 65-byte binary rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIQRB9AttackActionAITBL.h"

namespace ballpark {
namespace {

// Builds attack-action rows with a number of their own in each column, loads them in both forms,
// and checks slot lookup, the rate of a league level and the errors of damaged files. ActionRow
// supplies the text for the good rows and, with its last field removed, for the short one.
const std::string kText = "TBL/SIQRB9AttackActionAITBL";
using A = QRB9_ATATCK_AI_TYPE;

// Directions 1 to 6, then level k at 10 k.
std::string ActionRow(int slot) {
    std::vector<std::string> f = {std::to_string(slot)};
    for (int k = 1; k <= 6; ++k) f.push_back(std::to_string(k));
    for (int k = 1; k <= 10; ++k) f.push_back(std::to_string(10 * k));
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? "\xE3\x86\x8D" : "") + f[i];
    return row;
}

TEST(SIQRB9AttackActionAITBLTest, SlotsInBothFormsAndTheRateOfALevel) {
    TBLByteBuilder bytes;
    // One slot byte and 16 floats: 1 + 16 x 4 = 65 bytes.
    bytes.Header().U8(2).F32({1, 2, 3, 4, 5, 6, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    EXPECT_EQ(bytes.Bytes().size(), 7u + 65u);
    const auto forms = LoadBothForms<SIQRB9AttackActionAITBL>(kText, {ActionRow(2)}, bytes.Bytes());
    for (const SIQRB9AttackActionAITBL* table : {forms.text.get(), forms.binary.get()}) {
        const SIQRB9AttackActionAIData* squeeze = table->GetData(A::eQAAT_SQUEEZ_BUNT);
        ASSERT_NE(squeeze, nullptr);
        EXPECT_EQ(squeeze->m_f1BL_3B, 1);
        EXPECT_EQ(squeeze->m_f1BR_PL_3B, 6);
        const struct {
            int level;
            float rate;
        } cases[] = {{0, 10}, {1, 10}, {2, 20}, {5, 50}, {10, 100}, {11, 10}, {255, 10}};
        for (const auto& c : cases) EXPECT_EQ(squeeze->CalcLeagueRate(static_cast<std::uint8_t>(c.level)), c.rate) << c.level;
        EXPECT_EQ(table->GetData(A::eQAAT_FAKE_BUNT), nullptr);
        EXPECT_THROW(table->GetData(static_cast<A>(10)), std::out_of_range);
    }
}

TEST(SIQRB9AttackActionAITBLTest, DamagedRowsFailNamingTableAndPlace) {
    std::string shortRow = ActionRow(0);
    // Cuts at the last separator, dropping the rate of level 10. Fields 0 to 15 remain, so the
    // error names field 16.
    shortRow.resize(shortRow.rfind("\xE3\x86\x8D"));
    TBLMemorySource files;
    files.Text(kText, {ActionRow(0), ActionRow(12)});
    files.Text("TBL/Short", {shortRow});
    files.Put("TBL_BIN/Cut", TBLByteBuilder().Header().U8(0).F32({1, 2, 3}).Bytes());
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIQRB9AttackActionAITBL().Initialize(kText); }, kText, "line 2", "slot 12");
    ExpectLoadError([&] { SIQRB9AttackActionAITBL().Initialize("TBL/Short"); }, "TBL/Short", "line 1, field 16", "short");
    ExpectLoadError([&] { SIQRB9AttackActionAITBL().LoadDataBin("TBL_BIN/Cut"); }, "TBL_BIN/Cut", "offset 7", "cut");
    TBLByteBuilder nan;
    // The NaN is the tenth float: six directions, then the fourth level rate. The row has its full
    // length, so the value alone makes it fail.
    nan.Header().U8(4).F32({1, 2, 3, 4, 5, 6, 7, 8, 9, std::numeric_limits<float>::quiet_NaN(), 11, 12, 13, 14, 15, 16});
    files.Put("TBL_BIN/NaN", nan.Bytes());
    ExpectLoadError([&] { SIQRB9AttackActionAITBL().LoadDataBin("TBL_BIN/NaN"); }, "TBL_BIN/NaN", "offset 7", "NaN rate");
}

}  // namespace
}  // namespace ballpark

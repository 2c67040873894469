// The five float-array rule tables (general, pitcher, batter, defence, adjustment): slot indexing by
// their enumerations, the text and binary forms and bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/SIBatterRuleTBL.h"
#include "tables/SIDefenseRuleTBL.h"
#include "tables/SIPitcherRuleTBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Lines "0.5", "1.5", ... : slot i holds i + 0.5.
std::vector<std::string> Lines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(std::to_string(i) + ".5");
    return lines;
}

// Builds the binary image by hand: 7 header bytes, the count field, then the floats with the same
// i + 0.5 pattern as Lines. The count field and the number of values are separate arguments so
// that a test can make them disagree.
Bytes BinaryFile(std::int32_t countField, int values) {
    engine::BinaryWriter w;
    w.WriteBytes({0, 0, 0, 0, 'Z', 'R', 'X'});
    w.WriteInt32(countField);
    for (int i = 0; i < values; ++i) w.WriteSingle(static_cast<float>(i) + 0.5f);
    return w.ToArray();
}

// Holds no state of its own; the table class arrives as TypeParam.
template <class Table>
struct RuleTableTest : testing::Test {};

using RuleTables = testing::Types<SIRuleDefineTBL, SIPitcherRuleTBL, SIBatterRuleTBL, SIDefenseRuleTBL, SIAdjustRuleTBL>;
// Instantiates every TYPED_TEST below once for each table class in RuleTables, so a new
// float-array table is covered by adding it to that list.
TYPED_TEST_SUITE(RuleTableTest, RuleTables);

// Takes one table class through text load, save, binary load and the wrong lengths. All sizes
// derive from the class's own kCount, so the test follows when an enumeration grows. Each load
// uses a fresh object, so values left from an earlier load cannot hide a slot that was not filled.
TYPED_TEST(RuleTableTest, TextBinaryRoundTripAndBounds) {
    constexpr int n = TypeParam::kCount;
    TBLMemorySource files;
    std::vector<std::string> lines = Lines(n + 6);  // later lines are not read
    // This line cannot be parsed as a float, so a load that succeeds proves that reading stopped
    // after n lines.
    lines.push_back("not a number");
    files.Text("TBL/T", lines);
    ScopedTBLSource use(files);

    TypeParam text;
    ASSERT_TRUE(text.Initialize("TBL/T"));
    // Exact comparison works here because i + 0.5 has an exact float form for such small slots.
    EXPECT_EQ(text.GetData(0), 0.5f);
    EXPECT_EQ(text.GetData(n - 1), static_cast<float>(n - 1) + 0.5f);
    // Valid slots run from 0 to n - 1; both neighbours of that range throw and do not return a
    // default.
    EXPECT_THROW(text.GetData(-1), std::out_of_range);
    EXPECT_THROW(text.GetData(n), std::out_of_range);

    test::TestTempDir dir("rule");
    text.SaveDataBin(dir / "t.txt");
    const Bytes written = engine::File::ReadAllBytes(dir / "t.txt");
    // The 11 bytes are the 7-byte header and the 4-byte count; each slot adds 4, so 100 slots
    // would give 411.
    EXPECT_EQ(written.size(), 11u + 4u * n);
    // This also ties BinaryFile to the layout the table really writes, on which the hand-made
    // files below depend.
    EXPECT_EQ(written, BinaryFile(n, n));

    // The count field is not used: a file whose count is 0 still carries all n values.
    files.Put("TBL_BIN/T", BinaryFile(0, n));
    TypeParam bin;
    bin.LoadDataBin("TBL_BIN/T");
    EXPECT_EQ(bin.GetData(n - 1), static_cast<float>(n - 1) + 0.5f);

    // Fewer values leave the rest at 0; more than n is an error.
    files.Put("TBL_BIN/T", BinaryFile(n, 2));
    TypeParam shortFile;
    shortFile.LoadDataBin("TBL_BIN/T");
    EXPECT_EQ(shortFile.GetData(1), 1.5f);
    EXPECT_EQ(shortFile.GetData(n - 1), 0.0f);
    // The count field says n, yet n + 1 values follow; the load has to notice the surplus from the
    // data itself.
    files.Put("TBL_BIN/T", BinaryFile(n, n + 1));
    TypeParam longFile;
    EXPECT_THROW(longFile.LoadDataBin("TBL_BIN/T"), TBLLoadError);

    // A text file with fewer lines than the table reads is an error.
    files.Text("TBL/T", Lines(n - 1));
    TypeParam shortText;
    EXPECT_THROW(shortText.Initialize("TBL/T"), TBLLoadError);
}

TEST(SIRuleDefineTBLTest, AScaleBelowZeroOrAPitcherChangeRateOutside0To100IsATableError) {
    // The limits 0 and 100 still load, while -1 and 101 do not. A NaN compares false with every
    // number, so a check written only as "value < 0" would let it through.
    const struct {
        SI_RULE_DEFINE row;
        const char* value;
        bool loads;
    } cases[] = {{SI_RULE_DEFINE::eSRD_HITAREA_SCALE_BY_SZONE, "-1", false},
                 {SI_RULE_DEFINE::eSRD_BUNT_MODE_CONTACT_SCALE, "nan", false},
                 {SI_RULE_DEFINE::eSRD_SUDDEN_BUNT_MODE_CONTACT_SCALE, "0", true},
                 {SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_2, "101", false},
                 {SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_2, "100", true}};
    TBLMemorySource files;
    ScopedTBLSource use(files);
    for (const auto& c : cases) {
        // Names the slot and value in a failure message, which the shared assertions in the loop
        // would not show.
        SCOPED_TRACE(Enum<SI_RULE_DEFINE>::ToString(c.row) + " " + c.value);
        std::vector<std::string> lines = Lines(SIRuleDefineTBL::kCount);
        // The line index is the slot number, so this changes one setting and leaves the others at
        // i + 0.5. The cases that load show that those other values pass the checks.
        lines[static_cast<std::size_t>(c.row)] = c.value;
        files.Text("TBL/R", lines);
        SIRuleDefineTBL table;
        if (c.loads)
            EXPECT_NO_THROW(table.Initialize("TBL/R"));
        else
            EXPECT_THROW(table.Initialize("TBL/R"), TBLLoadError);
    }
}

// Guards the numbering. Files address settings by position alone, so an enumerator inserted in the
// middle would make every later setting read its neighbour's value; new ones belong just before
// the MAX entry.
TEST(SIRuleDefineTBLTest, SlotsFollowTheirEnumerations) {
    EXPECT_EQ(SIRuleDefineTBL::kCount, static_cast<int>(SI_RULE_DEFINE::eSRD_MAX));
    EXPECT_EQ(SIPitcherRuleTBL::kCount, static_cast<int>(SIPITCHER_RULE::eSPR_MAX));
    EXPECT_EQ(SIBatterRuleTBL::kCount, static_cast<int>(BATTER_RULE::eBR_MAX));
    EXPECT_EQ(SIDefenseRuleTBL::kCount, static_cast<int>(DEFENSE_RULE::eDR_MAX));
    EXPECT_EQ(SIAdjustRuleTBL::kCount, static_cast<int>(ADJUST_RULE::eAR_MAX));
    EXPECT_EQ(static_cast<int>(SI_RULE_DEFINE::eSRD_SZONE_WIDTH), 31);
    EXPECT_EQ(static_cast<int>(SI_RULE_DEFINE::eSRD_BOUND_ATTEN1), 112);
    EXPECT_EQ(static_cast<int>(BATTER_RULE::eBT_CONTACT_SCALE_BY_RELEASE_PERFECT), 20);
    EXPECT_EQ(static_cast<int>(DEFENSE_RULE::eDR_DEF_PITCHER_ACTION_SPEED), 20);
    EXPECT_EQ(static_cast<int>(ADJUST_RULE::eAR_BALL_SHADOW_HEIGHT_MAX), 17);

    TBLMemorySource files;
    files.Text("TBL/SIRuleDefineTBL", Lines(124));
    ScopedTBLSource use(files);
    SIRuleDefineTBL table;
    table.Initialize("TBL/SIRuleDefineTBL");
    // Slot 31 holds 31 + 0.5, so the enumeration overload reads the same slot as the plain index.
    EXPECT_EQ(table.GetData(SI_RULE_DEFINE::eSRD_SZONE_WIDTH), 31.5f);
    EXPECT_THROW(table.GetData(SI_RULE_DEFINE::eSRD_NONE), std::out_of_range);
    // The MAX entry equals kCount and is therefore one past the last valid slot.
    EXPECT_THROW(table.GetData(SI_RULE_DEFINE::eSRD_MAX), std::out_of_range);
}

}  // namespace
}  // namespace ballpark

// The effect sets of the skills: 23-byte rows, the red lookup message and the coloured description.
#include <gtest/gtest.h>

#include "engine/log/Console.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIPlayerAbilityEffectTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Checks the skill effects through static lookups that read rows shared by the whole class. Before
// each test the fixture compares the text and binary forms, then builds and loads a new table so
// that the shared rows are the three given here. The tests then read the coloured description and
// the raw row, and check which of the two lookups logs an absent id.
class SIPlayerAbilityEffectTBLTest : public testing::Test {
protected:
    void SetUp() override {
        const std::vector<std::string> rows = {
            TBLTestRow({"1", "1", "5", "1", "5", "0", "0", "0", "0", "0", "0"}),     // +5 percent
            TBLTestRow({"2", "11", "9", "0", "-3", "0", "1", "8", "7", "1", "0"}),  // -3 points, (none), +0 percent
            TBLTestRow({"3", "18", "0", "1", "5", "0", "0", "-4", "0", "1", "9"})}; // no effect at all
        // The 23 bytes are a 4-byte id, one byte for the target and three effects of 6 bytes:
        // type, value kind and a 4-byte value.
        test::ExpectBothForms<SIPlayerAbilityEffectTBL>(
            files, rows, [](SIPlayerAbilityEffectTBL&) { return SIPlayerAbilityEffectTBL::AbilityEffectList(); }, 23, 3);
        // A table built now starts the class's rows afresh.
        table = std::make_unique<SIPlayerAbilityEffectTBL>();
        table->Initialize("TBL/Test");
    }
    TBLMemorySource files;
    // Declared after files because it is built from it; members are destroyed in reverse order, so
    // the source goes out of use before its data is gone.
    ScopedTBLSource use{files};
    std::unique_ptr<SIPlayerAbilityEffectTBL> table;
};

TEST_F(SIPlayerAbilityEffectTBLTest, DescriptionOfTheEffectsWithATypeBackToBack) {
    EXPECT_EQ(SIPlayerAbilityEffectTBL::GetEffectDesc(1), "[308E07]  +5%[-]");
    // The middle effect has type 0 and is skipped in spite of its value 8, while the last has a
    // type and is shown although its value is 0. Zero takes the colour and the plus sign of a
    // gain.
    EXPECT_EQ(SIPlayerAbilityEffectTBL::GetEffectDesc(2), "[B20B0B]  -3[-][308E07]  +0%[-]");
    // The values 5, -4 and 9 are set, but without a type none of them is shown.
    EXPECT_EQ(SIPlayerAbilityEffectTBL::GetEffectDesc(3), "");
    engine::ConsoleCapture console;
    EXPECT_EQ(SIPlayerAbilityEffectTBL::GetEffectDesc(99), "");
    // Asking for the description of an absent id must not log, unlike GetData.
    EXPECT_EQ(console.Count(), 0u);
}

TEST_F(SIPlayerAbilityEffectTBLTest, AnAbsentEffectIsLoggedInRed) {
    const SIPLAYER_ABILITY_EFFECT* row = SIPlayerAbilityEffectTBL::GetData(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_TargetType, SKILL_TARGET_TYPE::E_BATTER);
    EXPECT_EQ(row->m_EffectInfo[0].m_Type, SKILL_EFFECT_TYPE::E_DEFENCE);
    EXPECT_EQ(row->m_EffectInfo[2].m_ValueUptype, VALUE_UP_TYPE::E_PERCENT);
    engine::ConsoleCapture console;
    // The id is above 2147483647, so the message would show a negative number if the id were
    // printed as a signed 32-bit value.
    EXPECT_EQ(SIPlayerAbilityEffectTBL::GetData(4000000000u), nullptr);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "<color=red>SIPlayerAbilityEffectTBL not find effectID = 4000000000</color>"));
}

}  // namespace
}  // namespace ballpark

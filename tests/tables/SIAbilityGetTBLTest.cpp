// The learnable skills: 41-byte rows, the first-level skills of a category and the first level of a
// skill's group.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIAbilityGetTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// id, category, group, level (the other columns count up from the id).
std::string Skill(std::uint32_t id, int category, int group, int level) {
    return TBLTestRow({std::to_string(id), std::to_string(category), "4", std::to_string(group), std::to_string(level),
                       "1100", "1101", "1102", "3", "40000001", "2", std::to_string(id + 1), "31", "1"});
}

TEST(SIAbilityGetTBLTest, FirstLevelsOfACategoryAndOfAGroup) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {Skill(503, 1, 7, 3), Skill(610, 5, 8, 1), Skill(501, 1, 7, 1),
                                           Skill(502, 1, 7, 2), Skill(520, 1, 9, 1), Skill(700, 2, 7, 1)};
    test::ExpectBothForms<SIAbilityGetTBL>(files, rows, [](SIAbilityGetTBL&) { return SIAbilityGetTBL::AbilityGetInfoList(); }, 41, 6);
    SIAbilityGetTBL table;
    table.Initialize("TBL/Test");

    EXPECT_EQ(SIAbilityGetTBL::GetSkillIDList(LEARN_SKILL_CATEGORY::E_BATTER_TYPE1), (std::vector<std::uint32_t>{501, 520}));
    EXPECT_EQ(SIAbilityGetTBL::GetSkillIDList(LEARN_SKILL_CATEGORY::E_BATTER_TYPE3), std::vector<std::uint32_t>{});
    EXPECT_EQ(SIAbilityGetTBL::GetSkillIDList(static_cast<LEARN_SKILL_CATEGORY>(257)), (std::vector<std::uint32_t>{501, 520}));
    // Group 7 has two level-1 rows (categories 1 and 2): the first in load order wins.
    EXPECT_EQ(SIAbilityGetTBL::GetFirstSkillID(503), 501u);
    EXPECT_EQ(SIAbilityGetTBL::GetFirstSkillID(700), 501u);
    EXPECT_EQ(SIAbilityGetTBL::GetFirstSkillID(610), 610u);
    EXPECT_EQ(SIAbilityGetTBL::GetFirstSkillID(999), 0u);

    const SIABILITY_GET_INFO* row = SIAbilityGetTBL::GetData(502);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_SubCategory, 4);
    EXPECT_EQ(row->m_LevelUpItemID, 40000001u);
    EXPECT_EQ(row->m_NextSkillID, 503u);
    EXPECT_EQ(row->m_EffectID, 1u);
    EXPECT_EQ(SIAbilityGetTBL::GetData(999), nullptr);
}

}  // namespace
}  // namespace ballpark

/*
 * Keeps the grade rows in a vector where position is the only key, so the order of rows in the
 * file decides which grade each belongs to. The getters all go through Row, which does the bounds
 * check and the logging. GetGradeInfo returns a pointer into the vector, so it must not be held
 * across a load that adds rows.
 */
#include "tables/SIPlayerGradeUpTBL.h"

#include "foundation/LOG_MANAGER.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SIPlayerGradeUpTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerGradeUpExpTBL);
    return true;
}

void SIPlayerGradeUpTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayerGradeUpExpTBL); }

void SIPlayerGradeUpTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_PlayerGradeUpExpTBL); }

const SI_PLAYER_GRADEUP_INFO* SIPlayerGradeUpTBL::Row(std::int64_t position) const {
    const std::int64_t count = static_cast<std::int64_t>(m_PlayerGradeUpExpTBL.size());
    if (position < 0 || position >= count) {
        // The logged number is the row position, not always the caller's grade: GetGradeLVLimit(0)
        // reports -1.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "SIPlayerGradeUpTBL GetGradeInfo not find grade = " +
                                                       std::to_string(position) + " totalData = " + std::to_string(count));
        return nullptr;
    }
    return &m_PlayerGradeUpExpTBL[static_cast<std::size_t>(position)];
}

std::uint32_t SIPlayerGradeUpTBL::GetGradeMaxExp(std::int32_t grade) const {
    const SI_PLAYER_GRADEUP_INFO* row = Row(grade);
    return row ? row->m_Grade_EXP : 0;
}

const SI_PLAYER_GRADEUP_INFO* SIPlayerGradeUpTBL::GetGradeInfo(std::int32_t grade) const { return Row(grade); }

std::uint32_t SIPlayerGradeUpTBL::GetGradeLVLimit(std::int32_t grade) const {
    // Widening to 64 bits before subtracting keeps the lowest int32 grade from overflowing. Grade
    // 1 reads row 0.
    const SI_PLAYER_GRADEUP_INFO* row = Row(static_cast<std::int64_t>(grade) - 1);
    return row ? row->m_Limit_LV : 0;
}

std::int32_t SIPlayerGradeUpTBL::GetGradeRewardSP(std::int32_t grade) const {
    const SI_PLAYER_GRADEUP_INFO* row = Row(static_cast<std::int64_t>(grade) - 1);
    return row ? row->m_RewardSP : 0;
}

}  // namespace ballpark

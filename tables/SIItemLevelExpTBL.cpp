/*
 * Looks up experience and enchant values by item level and grade. The level selects a row by its
 * position in the list and the grade a column, with a level outside the rows answered by 0 and a
 * bad grade by an exception.
 */
#include "tables/SIItemLevelExpTBL.h"

#include <climits>
#include <stdexcept>

#include "tables/TBLRows.h"

namespace ballpark {

namespace {

// Maps grades 1 to 8 onto array indexes 0 to 7.
std::size_t GradeIndex(std::uint8_t grade) {
    if (grade < 1 || grade > SI_ITEM_LEVELEXP_INFO::kGradeCount) {
        throw std::out_of_range("SIItemLevelExpTBL: item grade " + std::to_string(grade) + " is not 1 to 8");
    }
    return static_cast<std::size_t>(grade - 1);
}

}  // namespace

bool SIItemLevelExpTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_ItemLevlExpTBL);
    return true;
}

void SIItemLevelExpTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_ItemLevlExpTBL); }

void SIItemLevelExpTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_ItemLevlExpTBL); }

const SI_ITEM_LEVELEXP_INFO* SIItemLevelExpTBL::Row(std::int32_t position) const {
    if (position < 0 || position >= static_cast<std::int32_t>(m_ItemLevlExpTBL.size())) return nullptr;
    return &m_ItemLevlExpTBL[static_cast<std::size_t>(position)];
}

std::uint32_t SIItemLevelExpTBL::GetItemMaxExp(std::uint8_t grade, std::int32_t level) const {
    // Uses the level itself as position, unlike the two enchant getters: level 5 reads position 5
    // here and position 4 there.
    const SI_ITEM_LEVELEXP_INFO* row = Row(level);
    // The grade is checked only once a row is found, so a bad grade at a level outside the rows
    // gives 0.
    return row ? row->m_EXP[GradeIndex(grade)] : 0;
}

std::uint32_t SIItemLevelExpTBL::GetItemEnchantExp(std::uint8_t grade, std::int32_t level) const {
    // The guard keeps level - 1 from overflowing; level 0 becomes position -1, which has no row.
    const SI_ITEM_LEVELEXP_INFO* row = level > INT32_MIN ? Row(level - 1) : nullptr;
    return row ? row->m_TotalEXP[GradeIndex(grade)] : 0;
}

std::uint32_t SIItemLevelExpTBL::GetItemEnchantCost(std::uint8_t grade, std::int32_t level) const {
    const SI_ITEM_LEVELEXP_INFO* row = level > INT32_MIN ? Row(level - 1) : nullptr;
    return row ? row->m_Cost[GradeIndex(grade)] : 0;
}

}  // namespace ballpark

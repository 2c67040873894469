/*
 * Holds one row per item grade and reads rate and cost through a single checked accessor, so both
 * getters treat a bad grade alike.
 */
#include "tables/SIItemGradeTBL.h"

#include <stdexcept>

#include "tables/TBLRows.h"

namespace ballpark {

bool SIItemGradeTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_ItemGradeTBL);
    return true;
}

void SIItemGradeTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_ItemGradeTBL); }

void SIItemGradeTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_ItemGradeTBL); }

const SI_ITEM_GRADE_INFO& SIItemGradeTBL::Row(std::uint8_t grade) const {
    // Grade 0 must be stopped here, since grade - 1u would wrap to a huge index.
    if (grade < 1 || grade > m_ItemGradeTBL.size()) {
        throw std::out_of_range("SIItemGradeTBL: no row for item grade " + std::to_string(grade) + " (" +
                                std::to_string(m_ItemGradeTBL.size()) + " rows)");
    }
    return m_ItemGradeTBL[grade - 1u];
}

float SIItemGradeTBL::GetExchangeRate(std::uint8_t grade) const {
    // Turns percent into a fraction: a stored 25 gives about 0.25.
    return static_cast<float>(Row(grade).m_ExchangeRate) * 0.01f;
}

std::uint32_t SIItemGradeTBL::GetUpgradeCost(std::uint8_t grade) const { return Row(grade).m_UpgradeCost; }

}  // namespace ballpark

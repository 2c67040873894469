/*
 * Loads rows of rate steps into a list and reads one step by type and position. Since a row's
 * place is its type, inserting a row in the middle shifts the rates of the types after it.
 */
#include "tables/SIOtherTeamGameCalcTBL.h"

#include <stdexcept>

#include "foundation/LOG_MANAGER.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SIOtherTeamGameCalcTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_RateValues);
    return true;
}

void SIOtherTeamGameCalcTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_RateValues); }

void SIOtherTeamGameCalcTBL::LoadDataBin(const std::string& tblName) {
    (void)TBLRows::LoadBinary(tblName, m_RateValues);
}

std::int32_t SIOtherTeamGameCalcTBL::GetRate(SI_OTHER_MATCH_CALC_TYPE type, int step) const {
    const int index = static_cast<int>(type);
    // The type is tested before the step, so a type without a row returns 0 even when the step is
    // also out of range; the exception needs a valid type.
    if (index < 0 || static_cast<std::size_t>(index) >= m_RateValues.size()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "SIOtherTeamGameCalcTBL data is mismatch type =  " + Enum<SI_OTHER_MATCH_CALC_TYPE>::ToString(type));
        return 0;
    }
    if (step < 0 || step >= 5)
        throw std::out_of_range("SIOtherTeamGameCalcTBL::GetRate: step " + std::to_string(step) + " outside 0 to 4");
    return m_RateValues[static_cast<std::size_t>(index)].m_RateStep[static_cast<std::size_t>(step)];
}

}  // namespace ballpark

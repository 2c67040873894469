/*
 * Fills one class-wide country list from text or binary rows, writes it back, and answers lookups
 * by scanning or indexing it. The lookups return pointers into that vector, so a pointer must not
 * be kept past a reload or the creation of a new table object.
 */
#include "tables/SICountryTBL.h"

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SICountryTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_CountryTBL());
    return true;
}

void SICountryTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_CountryTBL()); }

void SICountryTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_CountryTBL()); }

const SI_COUNTRY_INFO* SICountryTBL::GetRandomNation() {
    std::vector<const SI_COUNTRY_INFO*> joined;
    for (const SI_COUNTRY_INFO& row : m_CountryTBL()) {
        if (row.m_JoinLeague == 1) joined.push_back(&row);
    }
    if (joined.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: 3 joined rows must give 0 to 2.
    return joined[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(joined.size())))];
}

const SI_COUNTRY_INFO* SICountryTBL::GetCountryInfo(std::uint32_t countryID) {
    for (const SI_COUNTRY_INFO& row : m_CountryTBL()) {
        if (row.m_CodeID == countryID) return &row;
    }
    return nullptr;
}

const SI_COUNTRY_INFO* SICountryTBL::GetCountryInfoByIndex(std::int32_t index) {
    const std::vector<SI_COUNTRY_INFO>& rows = m_CountryTBL();
    if (index < 0 || index >= static_cast<std::int32_t>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

}  // namespace ballpark

/*
 * Loads the shared country list and answers lookups by code, by position or at random. The static
 * lookups read whatever list is current, and the row pointers they return lead into that vector,
 * so they must not outlive a reload.
 */
#include "tables/NMCountryTBL.h"

#include "engine/io/Application.h"
#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool NMCountryTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_CountryTBL());
    return true;
}

void NMCountryTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_CountryTBL()); }

void NMCountryTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_CountryTBL()); }

const NM_COUNTRY_DATA* NMCountryTBL::GetRandomNation() {
    const std::vector<NM_COUNTRY_DATA>& rows = m_CountryTBL();
    if (rows.empty()) return nullptr;
    // Range excludes its upper bound: 3 rows give an index from 0 to 2, which is why an empty list
    // has to be turned away first.
    return &rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

std::uint16_t NMCountryTBL::GetRandomCountryCode() {
    switch (engine::Application::systemLanguage()) {
        // These codes are returned even when no row carries them, so a later GetCountryInfo can
        // still give nullptr.
        case engine::SystemLanguage::Japanese: return kJapanCode;
        case engine::SystemLanguage::Korean: return kKoreaCode;
        case engine::SystemLanguage::ChineseSimplified: return kChinaCode;
        default: break;
    }
    const NM_COUNTRY_DATA* row = GetRandomNation();
    return row ? row->m_CodeID : 0;
}

const NM_COUNTRY_DATA* NMCountryTBL::GetCountryInfo(std::uint32_t countryID) {
    for (const NM_COUNTRY_DATA& row : m_CountryTBL()) {
        if (row.m_CodeID == countryID) return &row;
    }
    return nullptr;
}

std::string NMCountryTBL::GetFlagFilename(std::uint32_t countryID) {
    const NM_COUNTRY_DATA* row = GetCountryInfo(countryID);
    return row ? row->m_FileName : "world";
}

const NM_COUNTRY_DATA* NMCountryTBL::GetCountryInfoByIndex(std::int32_t index) {
    const std::vector<NM_COUNTRY_DATA>& rows = m_CountryTBL();
    // The size is cast to signed so that both bounds are compared as signed numbers.
    if (index < 0 || index >= static_cast<std::int32_t>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

}  // namespace ballpark

#pragma once
// SICountryTBL: the countries of generated teams, with a display name, a short name, whether the
// country takes part in random picks and the language of its names (table 32, eTBL_SICOUNTRY_TBL).
// A country code is 16 bits; the lookups take 32 bits, so a code above 65535 matches nothing.
//
//     const SI_COUNTRY_INFO* country = SICountryTBL::GetRandomNation();   // a country with m_JoinLeague 1
//
// The list is shared by every object of the class; a new object replaces it.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

struct SI_COUNTRY_INFO {
    std::uint16_t m_CodeID = 0;
    std::string m_Name;
    std::string m_ShortName;
    std::uint8_t m_JoinLeague = 0;   // 1: in the random picks
    std::uint8_t m_language = 0;     // SI_LANGUAGE_TYPE of the country's names

    template <class IO>
    void Serialize(IO& io) {
        io(m_CodeID)(m_Name)(m_ShortName)(m_JoinLeague)(m_language);
    }
    bool operator==(const SI_COUNTRY_INFO&) const = default;
};

class SICountryTBL : public TBLObject {
public:
    SICountryTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static std::int32_t GetCountryCount() { return static_cast<std::int32_t>(m_CountryTBL().size()); }
    // One of the rows with m_JoinLeague 1, drawn uniformly (engine Random) in list order; nullptr
    // when there is none.
    static const SI_COUNTRY_INFO* GetRandomNation();
    // The first row of the code, or nullptr.
    static const SI_COUNTRY_INFO* GetCountryInfo(std::uint32_t countryID);
    // The row at the position, or nullptr.
    static const SI_COUNTRY_INFO* GetCountryInfoByIndex(std::int32_t index);

    static std::vector<SI_COUNTRY_INFO>& m_CountryTBL() { return decltype(m_Shared)::Get(); }

private:
    TBLStaticContainer<SICountryTBL, std::vector<SI_COUNTRY_INFO>> m_Shared;
};

}  // namespace ballpark

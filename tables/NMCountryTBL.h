#pragma once
// NMCountryTBL: the countries a user can choose as nationality, with their three-letter code, full
// name and flag image name (table 86, eTBL_NMCOUNTRY_TBL). A country code is 16 bits; the lookups
// take 32 bits, so a code above 65535 matches nothing.
//
//     std::string flag = NMCountryTBL::GetFlagFilename(410);   // "world" for an unknown code
//
// The list is shared by every object of the class; a new object replaces it.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

struct NM_COUNTRY_DATA {
    std::uint16_t m_CodeID = 0;
    std::string m_Iso3Name;
    std::string m_IsoFullName;
    std::string m_FileName;   // the flag image

    template <class IO>
    void Serialize(IO& io) {
        io(m_CodeID)(m_Iso3Name)(m_IsoFullName)(m_FileName);
    }
    bool operator==(const NM_COUNTRY_DATA&) const = default;
};

class NMCountryTBL : public TBLObject {
public:
    static constexpr std::uint16_t kJapanCode = 392;
    static constexpr std::uint16_t kKoreaCode = 410;
    static constexpr std::uint16_t kChinaCode = 158;

    NMCountryTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static std::int32_t GetCountryCount() { return static_cast<std::int32_t>(m_CountryTBL().size()); }
    // A row drawn uniformly (engine Random); nullptr for an empty table.
    static const NM_COUNTRY_DATA* GetRandomNation();
    // By the device's language (engine Application): Japanese 392, Korean 410, simplified Chinese
    // 158, without looking at the table; any other language the code of a random row, 0 for an
    // empty table.
    static std::uint16_t GetRandomCountryCode();
    // The first row of the code, or nullptr.
    static const NM_COUNTRY_DATA* GetCountryInfo(std::uint32_t countryID);
    // The flag image of the first row of the code; "world" when there is none.
    static std::string GetFlagFilename(std::uint32_t countryID);
    // The row at the position, or nullptr.
    static const NM_COUNTRY_DATA* GetCountryInfoByIndex(std::int32_t index);
    // The rows themselves, in file order (read only).
    static const std::vector<NM_COUNTRY_DATA>& GetCountryDataList() { return m_CountryTBL(); }

    static std::vector<NM_COUNTRY_DATA>& m_CountryTBL() { return decltype(m_Shared)::Get(); }

private:
    TBLStaticContainer<NMCountryTBL, std::vector<NM_COUNTRY_DATA>> m_Shared;
};

}  // namespace ballpark

#pragma once
// SIGlobalNameTBL: first and second names per language and country type (table 36,
// eTBL_GLOBAL_LANGUAGE_TBL), from which random player names and the names printed on the back of
// the uniform are made. One file per language: the resource name plus "_KR", "_JP", "_EN", "_CN"
// (the "_CN" file fills both Chinese languages; Spanish has none).
//
//     std::vector<SI_RANDOM_NAME_DATA> names = SIGlobalNameTBL::GetRandomNameData(0, 1, 3);
//
// The six dictionaries are shared by every object of the class; a new object replaces them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "foundation/SI_LANGUAGE_TYPE.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

#define ENUM_TYPE SI_NAME_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "tables/SI_NAME_TYPE.def"
#include "engine/enum/EnumDefine.inc"

struct SI_GLOBAL_NAME_DATA {
    std::uint32_t m_UID = 0;
    std::uint8_t m_CountryType = 0;
    SI_NAME_TYPE m_NameType = SI_NAME_TYPE::E_FIRST_NAME;
    std::string m_Name;
    // The name printed on the uniform's back for this first name.
    std::string m_BackName;

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_CountryType)(m_NameType)(m_Name)(m_BackName);
    }
    bool operator==(const SI_GLOBAL_NAME_DATA&) const = default;
};

// One drawn name.
struct SI_RANDOM_NAME_DATA {
    std::string m_Name;
    std::string m_BackName;
    bool operator==(const SI_RANDOM_NAME_DATA&) const = default;
};

class SIGlobalNameTBL : public TBLObject {
public:
    using NameList = OrderedMap<std::uint32_t, SI_GLOBAL_NAME_DATA>;
    using NameLists = std::array<NameList, static_cast<int>(SI_LANGUAGE_TYPE::E_MAX)>;

    // The longest name handed out, in UTF-16 code units.
    static constexpr std::size_t kMaxNameLength = 10;
    // Draws of one name before the remaining candidates are listed instead (see GetRandomNameData).
    static constexpr int kMaxDrawsPerName = 1000;

    SIGlobalNameTBL() = default;

    // Every language file in turn; a missing file or a broken row is an error.
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    // The path less its last four characters plus "_KR.txt", "_JP.txt", "_EN.txt", "_CN.txt".
    void SaveDataBin(const std::string& tblName) override;
    // A missing language file leaves its dictionary empty (after the common warning).
    void LoadDataBin(const std::string& tblName) override;

    // count distinct names of at most kMaxNameLength units for the country type, each drawn (engine
    // Random) as a first name i and a second name j: country types 1, 5 and 6 join them ("{0}{1}"),
    // the others take the first name alone; the back name is first name i's. Both indexes are drawn
    // on every attempt; a name too long or already drawn is drawn again. When a name is still not
    // found after kMaxDrawsPerName draws, one of the candidates not yet drawn is picked instead, and
    // when there is none left the list ends early: a pool that is empty or too small gives fewer
    // names (none for an empty pool), never an endless draw. count 0 or less draws nothing.
    static std::vector<SI_RANDOM_NAME_DATA> GetRandomNameData(std::uint8_t languageType, std::uint8_t countryType,
                                                              std::int32_t count);

    // The names of one language (E_ESP has none); an empty list outside the languages.
    static const NameList& GetNameList(SI_LANGUAGE_TYPE language);
    static NameLists& m_GlobalNameList() { return decltype(m_Shared)::Get(); }

private:
    TBLStaticContainer<SIGlobalNameTBL, NameLists> m_Shared;
};

}  // namespace ballpark

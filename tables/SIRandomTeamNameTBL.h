#pragma once
// SIRandomTeamNameTBL: team names per language, handed out at random without repetition to
// generated teams (table 33, eTBL_SIRANDOM_TEAMNAME_TBL). A name handed out stays used until the
// table is loaded again (or ClearUsedName).
//
//     std::string name = SIRandomTeamNameTBL::GetRandomTeamName(0);   // "none" once all are used
//
// The list is shared by every object of the class; a new object replaces it.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

struct RANDOM_TEAMNAME_INFO {
    std::uint8_t m_languageType = 0;  // SI_LANGUAGE_TYPE
    std::string m_Name;
    bool m_bUsed = false;             // not in the files

    // Text: column 0 is not read, then language and name; binary: language and name.
    template <class IO>
    void Serialize(IO& io) {
        io.Skip()(m_languageType)(m_Name);
    }
    bool operator==(const RANDOM_TEAMNAME_INFO&) const = default;
};

class SIRandomTeamNameTBL : public TBLObject {
public:
    SIRandomTeamNameTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // An unused name of the language, drawn (engine Random) in list order and marked used; "none"
    // when the language has no unused name left.
    static std::string GetRandomTeamName(std::uint8_t languageType);
    // Marks every name unused.
    static void ClearUsedName();

    static std::vector<RANDOM_TEAMNAME_INFO>& m_TeamNameTBL() { return decltype(m_Shared)::Get(); }

private:
    TBLStaticContainer<SIRandomTeamNameTBL, std::vector<RANDOM_TEAMNAME_INFO>> m_Shared;
};

}  // namespace ballpark

#pragma once
// SITeamTBL: the world teams (table 7, eTBL_SITEAM) by team id: number, name, year, default uniform.
// The dictionary is shared by every instance of the class (see TBLStaticContainer), so the static lookup
// always sees the newest load.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLStaticContainer.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_TEAM_BASE_INFO {
    std::uint32_t m_UID = 0;
    std::int32_t m_TeamNo = 0;  // from 1; readers take m_TeamNo - 1 as the 0-based world team
    std::string m_Name;
    std::int16_t m_Year = 1900;
    std::uint32_t m_UniformID = 0;   // a SIPartsGroupTBL row
    std::uint32_t m_StadiumUID = 0;  // nothing reads it
    std::uint32_t m_LineUpID = 0;    // nothing reads it

    template <class IO>
    void Serialize(IO& io) { io(m_UID)(m_TeamNo)(m_Name)(m_Year)(m_UniformID)(m_StadiumUID)(m_LineUpID); }

    bool operator==(const SI_TEAM_BASE_INFO&) const = default;
};

class SITeamTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    // The text loader.
    bool LoadData(const std::string& tblName);

    static bool FindFromTBL(std::uint32_t teamID, const SI_TEAM_BASE_INFO*& pData);
    static OrderedMap<std::uint32_t, SI_TEAM_BASE_INFO>& TeamTBL() { return Rows::Get(); }

private:
    using Rows = TBLStaticContainer<SITeamTBL, OrderedMap<std::uint32_t, SI_TEAM_BASE_INFO>>;
    Rows m_TeamTBL;
};

}  // namespace ballpark

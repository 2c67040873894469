#pragma once
// SITeamCreateInfoTBL: facts of each world team (table 17, eTBL_SITEAM_CREATE_INFO_TBL), keyed by the
// team number from 1: ratings, year, titles, stadium and fences, ace player.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_TEAM_CREATE_INFO {
    std::uint8_t m_TeamNo = 0;
    std::uint8_t m_PitchingAvg = 0;
    std::uint8_t m_BattingAvg = 0;
    std::uint8_t m_FieldingAvg = 0;
    std::int32_t m_Year = 0;
    std::uint8_t m_WinnerCount = 0;
    std::int32_t m_StadiumPersonsNumber = 0;
    std::uint8_t m_FenceLeft = 0;
    std::uint8_t m_FenceCenter = 0;
    std::uint8_t m_FenceRight = 0;
    std::uint32_t m_AcePlayerID = 0;  // a card id

    template <class IO>
    void Serialize(IO& io) {
        io(m_TeamNo)(m_PitchingAvg)(m_BattingAvg)(m_FieldingAvg)(m_Year)(m_WinnerCount)(m_StadiumPersonsNumber)(
            m_FenceLeft)(m_FenceCenter)(m_FenceRight)(m_AcePlayerID);
    }

    bool operator==(const SI_TEAM_CREATE_INFO&) const = default;
};

class SITeamCreateInfoTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    bool LoadData(const std::string& tblName);

    // The row of the 0-based world team teamNo (a WORLD_TEAM value), i.e. key teamNo + 1 as a byte.
    bool FindFromTBL(std::int32_t teamNo, const SI_TEAM_CREATE_INFO*& pData) const;

    OrderedMap<std::uint8_t, SI_TEAM_CREATE_INFO> m_TeamCreateInfoTBL;
};

}  // namespace ballpark

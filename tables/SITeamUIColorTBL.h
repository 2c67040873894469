#pragma once
// SITeamUIColorTBL: ten UI colours per world team (table 11, eTBL_SITEAMUI_COLOR_TBL), keyed by the
// team number from 1. The files list each colour type as alpha, red, green, blue.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "engine/math/Color.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct TEAMUI_COLOR_TYPE {
    // Indexed by UI colour type - 1 (types 1 to 10).
    std::array<float, 10> m_RValue{};
    std::array<float, 10> m_GValue{};
    std::array<float, 10> m_BValue{};
    std::array<float, 10> m_AValue{};

    // Every component 1.
    void init();

    template <class IO>
    void Serialize(IO& io) {
        for (std::size_t t = 0; t < m_RValue.size(); ++t) io(m_AValue[t])(m_RValue[t])(m_GValue[t])(m_BValue[t]);
    }

    bool operator==(const TEAMUI_COLOR_TYPE&) const = default;
};

class SITeamUIColorTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    bool LoadData(const std::string& tblName);

    // The colour (red, green, blue, alpha) of UI colour type typeID (1 to 10) of the 0-based team
    // teamID, i.e. of the row keyed teamID + 1 (as a byte, so 255 looks up key 0); transparent black
    // for another type or an absent team.
    Color GetTeamUIColor(std::uint8_t teamID, std::uint8_t typeID) const;

    OrderedMap<std::uint8_t, TEAMUI_COLOR_TYPE> m_TeamUIColorListTBL;
};

}  // namespace ballpark

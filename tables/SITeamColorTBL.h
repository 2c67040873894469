#pragma once
// SITeamColorTBL: the palette of team colours by colour id (table 9, eTBL_SITEAM_COLOR). Uniform rows
// and team emblems store these ids; the big emblem draws its text in colour c and the outline in
// colour c + 1.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "engine/math/Color.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_TEAM_COLOR_INFO {
    std::uint32_t m_UID = 0;
    float m_RValue = 1.0f;
    float m_GValue = 1.0f;
    float m_BValue = 1.0f;

    template <class IO>
    void Serialize(IO& io) { io(m_UID)(m_RValue)(m_GValue)(m_BValue); }

    bool operator==(const SI_TEAM_COLOR_INFO&) const = default;
};

class SITeamColorTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    // Writes the rows, then the notice "<path> Save Complete!!".
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    bool LoadData(const std::string& tblName);

    // The row of the colour id (none when absent); always true.
    bool FindFromTBL(std::uint32_t playerID, const SI_TEAM_COLOR_INFO*& pData) const;
    // The colour of the id with alpha 1; opaque white for an absent id.
    Color GetColor(std::uint32_t colorID) const;

    OrderedMap<std::uint32_t, SI_TEAM_COLOR_INFO> m_TeamColorListTBL;
};

}  // namespace ballpark

#pragma once
// NMPositionValueTBL: the weights that turn a batter's stats into the overall rating of a position
// (table 95, eTBL_NMPOSITION_VALUE_TBL): ceiling of (sum of stat i x weight i, i = 0 to 4) / total.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

struct NM_POSITION_VALUE_DATA {
    std::uint8_t m_PositionID = 0;                // a DEF_POSITION value
    std::array<std::uint8_t, 5> m_ValueList{};    // contact, power, speed, defence, throw
    std::uint8_t m_TotalValue = 0;                // divisor

    template <class IO>
    void Serialize(IO& io) { io(m_PositionID)(m_ValueList)(m_TotalValue); }

    bool operator==(const NM_POSITION_VALUE_DATA&) const = default;
};

class NMPositionValueTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The first row, in file order, whose position is the low byte of positionID; none otherwise.
    const NM_POSITION_VALUE_DATA* GetData(std::int32_t positionID) const;

    std::vector<NM_POSITION_VALUE_DATA> m_PositionValueList;
};

}  // namespace ballpark

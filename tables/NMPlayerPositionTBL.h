#pragma once
// NMPlayerPositionTBL: the offers of a position change (table 89, eTBL_NMPLAYER_POSITION_TBL), one
// row per target position, searched in file order. Offer i exists when its growth type is not 0,
// and previews the card m_ChangeCardID[i].
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/PlayerTypes.h"
#include "tables/TBLFieldAs.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct NM_CHANGE_POSITION_DATA {
    std::uint32_t m_UID = 0;
    DEF_POSITION m_Position = DEF_POSITION::ePDP_DH;  // one byte in both file forms
    std::array<std::uint8_t, 6> m_EnchantType{};
    std::array<std::uint32_t, 6> m_ChangeCardID{};

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        TBLFieldAs<std::uint8_t>(io, m_Position);
        for (std::size_t i = 0; i < m_EnchantType.size(); ++i) io(m_EnchantType[i])(m_ChangeCardID[i]);
    }

    bool operator==(const NM_CHANGE_POSITION_DATA&) const = default;
};

class NMPlayerPositionTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The first row, in file order, whose position is pos; false and none when there is none.
    bool FindFromTBL(std::int32_t pos, const NM_CHANGE_POSITION_DATA*& pData) const;

    std::vector<NM_CHANGE_POSITION_DATA> m_PlayerPositionTBL;
};

}  // namespace ballpark

#pragma once
// NMPlayerLookTBL: the look of each card (table 71, eTBL_NMPLAYER_LOOK_TBL) by card id: skin, face,
// hair and beard (positions in the look item lists), height, fatness, clothing, batting form and
// the equipment items.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/CS_SKIN_TYPE.h"
#include "tables/TBLFieldAs.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct NM_PLAYER_LOOK {
    std::uint32_t m_UID = 0;
    CS_SKIN_TYPE m_Skin = CS_SKIN_TYPE::E_YELLOW;  // one byte in both file forms
    std::uint8_t m_Face = 0;
    std::uint8_t m_Hair = 0;
    std::uint8_t m_Beard = 0;
    std::int32_t m_Height = 0;  // millimetres: 1670 is the smallest body, 1960 the tallest
    std::uint8_t m_Fat = 0;     // 0 to 100
    std::uint8_t m_Undershirts = 0;
    std::uint8_t m_ShortPants = 0;
    std::uint8_t m_BattingForm = 0;
    std::uint32_t m_BatItemID = 0;
    std::uint32_t m_AttackGloveItemID = 0;
    std::uint32_t m_GloveItemID = 0;
    std::uint32_t m_GogglesItemID = 0;
    std::uint32_t m_ArmbandItemID = 0;

    // File order: the armband comes before the fielding glove and the goggles.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        TBLFieldAs<std::uint8_t>(io, m_Skin);
        io(m_Face)(m_Hair)(m_Beard)(m_Height)(m_Fat)(m_Undershirts)(m_ShortPants)(m_BattingForm)(m_BatItemID)(
            m_AttackGloveItemID)(m_ArmbandItemID)(m_GloveItemID)(m_GogglesItemID);
    }

    // The look model's body height, 0 at 1670 mm and 1 at 1960 mm.
    float HeightRate() const { return static_cast<float>(m_Height - 1670) / 290.0f; }

    bool operator==(const NM_PLAYER_LOOK&) const = default;
};

class NMPlayerLookTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindFromTBL(std::uint32_t playerID, const NM_PLAYER_LOOK*& pData) const;

    // Named like the base table's dictionary.
    OrderedMap<std::uint32_t, NM_PLAYER_LOOK> m_PlayerBaseTBL;
};

}  // namespace ballpark

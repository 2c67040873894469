#pragma once
// NMPlayerEnchantTBL: the stat growth per level of each growth type (table 74,
// eTBL_NMPLAYER_ENCHANT_TBL), one entry per NMPLAYER_ENCHANT_TYPE. At level L a batter card gains
// (L - 1) x entry i on stat i (i = 0 to 4); a pitcher card gains (L - 1) x entry 5 on control and
// (L - 1) x entry 6 + k as the bonus of pitch slot k.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct NM_PLAYER_ENCHANT_DATA {
    std::uint32_t m_UID = 0;       // the growth type
    std::uint32_t m_StringID = 0;  // the text naming the growing stats
    std::array<std::uint8_t, 14> m_EnchantData{};

    template <class IO>
    void Serialize(IO& io) { io(m_UID)(m_StringID)(m_EnchantData); }

    bool operator==(const NM_PLAYER_ENCHANT_DATA&) const = default;
};

class NMPlayerEnchantTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindFromTBL(std::uint32_t enchantType, const NM_PLAYER_ENCHANT_DATA*& pData) const;

    OrderedMap<std::uint32_t, NM_PLAYER_ENCHANT_DATA> m_PlayerEnchantTBL;
};

}  // namespace ballpark

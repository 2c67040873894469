#pragma once
// SIPlayerPositionTBL: the position values of each world player (table 4, eTBL_SIPLAYER_POSITION),
// one per PLAYER_POSITION slot, by player id.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_PLAYER_POSITION_INFO {
    std::uint32_t m_UID = 0;
    std::array<std::int8_t, 11> m_Position{};

    template <class IO>
    void Serialize(IO& io) { io(m_UID)(m_Position); }

    bool operator==(const SI_PLAYER_POSITION_INFO&) const = default;
};

class SIPlayerPositionTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindFromTBL(std::uint32_t playerID, const SI_PLAYER_POSITION_INFO*& pData) const;

    OrderedMap<std::uint32_t, SI_PLAYER_POSITION_INFO> m_PlayerPositionTBL;
};

}  // namespace ballpark

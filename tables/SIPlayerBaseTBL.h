#pragma once
// SIPlayerBaseTBL: base rows of the world players (table 2, eTBL_SIPLAYER_BASE): name, year, team,
// back number, positions, hands, highest card kind, twelve stats and the keys of the player's other
// rows.
//
//     const SI_PLAYER_BASE_INFO* row = nullptr;
//     if (table->FindFromTBL(playerID, row)) ...
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "foundation/PlayerTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_PLAYER_BASE_INFO {
    std::uint32_t m_UID = 0;
    std::string m_Name;
    std::uint16_t m_Year = 1900;
    std::uint16_t m_TeamNo = 0;
    std::uint8_t m_BackNo = 0;
    DEF_POSITION m_MainPosition = DEF_POSITION::ePDP_CATCHER;
    PLAYER_SUB_POSITION m_SubPosition = PLAYER_SUB_POSITION::ePSP_NONE;
    PLAYER_HAND m_Hand = PLAYER_HAND::ePH_RTRH;
    PITCHER_HAND m_PitcherHand = PITCHER_HAND::ePH_RP_OVER;
    PLAYERCARD_KIND m_MaxKind = PLAYERCARD_KIND::E_F_GRADE;
    std::array<std::int32_t, 12> m_BaseStat{};
    std::uint32_t m_PhotoUID = 0;
    std::uint32_t m_PartsUID = 0;
    std::uint32_t m_PositionUID = 0;
    std::uint32_t m_ReportPitcherUID = 0;

    // The text form counts the card kind from 1 (1 = F grade); the binary form holds it from 0.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Name)(m_Year)(m_TeamNo)(m_BackNo)(m_MainPosition)(m_SubPosition)(m_Hand)(m_PitcherHand);
        if constexpr (IO::IsText) {
            std::int32_t kind = 0;
            io(kind);
            if (kind == INT32_MIN) io.Row().Fail(io.Position() - 1, "card kind out of range");
            m_MaxKind = static_cast<PLAYERCARD_KIND>(kind - 1);
        } else {
            io(m_MaxKind);
        }
        io(m_BaseStat)(m_PhotoUID)(m_PartsUID)(m_PositionUID)(m_ReportPitcherUID);
    }

    bool operator==(const SI_PLAYER_BASE_INFO&) const = default;
};

// Declared with the family; no table loads it.
struct SI_PLAYER_MOTION_INFO {
    std::uint32_t m_UID = 0;
    std::vector<std::uint32_t> m_MotionList;
};

class SIPlayerBaseTBL : public TBLObject {
public:
    SIPlayerBaseTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The row of the player id; false and no row when absent.
    bool FindFromTBL(std::uint32_t playerID, const SI_PLAYER_BASE_INFO*& pData) const;
    // A row drawn uniformly (engine Random) in load order; a fresh record when the table is empty.
    SI_PLAYER_BASE_INFO GetRandomPlayer() const;
    // A new list of every row, in load order, whose team number is NOT teamNo.
    void FindPlayerList(std::int32_t teamNo, std::vector<const SI_PLAYER_BASE_INFO*>& findList) const;

    OrderedMap<std::uint32_t, SI_PLAYER_BASE_INFO> m_PlayerBaseTBL;
};

}  // namespace ballpark

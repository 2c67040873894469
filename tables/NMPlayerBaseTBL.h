#pragma once
// NMPlayerBaseTBL: the card base rows (table 70, eTBL_NMPLAYER_BASE_TBL) by card id: name, team,
// grade, main position, eight base stats, growth type, back number and hands; and the ace player
// ids (cards 10000 to 10999), rebuilt by each load.
//
//     const NM_PLAYER_CARD_BASE* card = nullptr;
//     if (table->FindFromTBL(cardID, card)) ...
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "foundation/PlayerTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

// One card. Stats use the card scale, on which 60 is the floor and 100 the top.
class NM_PLAYER_CARD_BASE {
public:
    std::uint32_t m_UID = 0;
    std::string m_Name;
    std::uint8_t m_TeamNo = 0;
    std::uint8_t m_Grade = 0;  // 1 to 5
    DEF_POSITION m_MainPosition = DEF_POSITION::ePDP_CATCHER;
    std::array<std::int32_t, 8> m_BaseStat{};  // by NMPLAYER_STAT
    std::uint8_t m_EnchantType = 0;            // key of the growth row in NMPlayerEnchantTBL
    std::uint8_t m_BackNo = 0;
    PLAYER_HAND m_Hand = PLAYER_HAND::ePH_RTRH;
    PITCHER_HAND m_PitcherHand = PITCHER_HAND::ePH_RP_OVER;

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Name)(m_TeamNo)(m_Grade)(m_MainPosition)(m_BaseStat)(m_EnchantType)(m_BackNo)(m_Hand)(m_PitcherHand);
    }

    bool operator==(const NM_PLAYER_CARD_BASE&) const = default;
};

class NMPlayerBaseTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    // The rows only; the ace list is rebuilt by each load.
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindFromTBL(std::uint32_t playerID, const NM_PLAYER_CARD_BASE*& pData) const;
    // A row drawn uniformly (engine Random) in load order; a fresh record when the table is empty.
    NM_PLAYER_CARD_BASE GetRandomPlayer() const;
    // A new list of every row, in load order, whose team number is NOT teamNo.
    void FindPlayerList(std::int32_t teamNo, std::vector<const NM_PLAYER_CARD_BASE*>& findList) const;
    // An entry of the ace list drawn uniformly (engine Random); 0 when the list is empty.
    std::uint32_t GetRandomAcePlayerID() const;

    // Ace ids: 10000 to 10999, both included.
    static constexpr std::uint32_t kAceIDFirst = 10000;
    static constexpr std::uint32_t kAceIDLast = 10999;

    OrderedMap<std::uint32_t, NM_PLAYER_CARD_BASE> m_PlayerBaseTBL;
    // Built at load: the text load takes ids in the range whose main position is neither the
    // designated hitter nor the catcher; the binary load takes every id in the range.
    std::vector<std::uint32_t> m_AcePlayerIDList;
    // Declared with the table; nothing sets or reads them.
    std::uint32_t m_AcePlayerIDMin = 0;
    std::uint32_t m_AcePlayerIDMax = 0;
};

}  // namespace ballpark

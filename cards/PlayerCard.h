#pragma once
// One player card with its stats.
// (Least form: the identity fields and the base row's name; the card work fills this class in place.)
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

// The card base row of the card tables. (Least form: the name only; the table work fills it.)
class NM_PLAYER_CARD_BASE {
public:
    uint32_t m_UID = 0;
    std::string m_Name;
};

class PlayerCard {
public:
    PlayerCard() = default;
    virtual ~PlayerCard() = default;

    uint32_t TEAM_DBKEY() const { return m_TeamDBKey; }
    uint32_t UNIQUE_ID() const { return m_UniqueID; }
    int32_t BATTING_ORDER() const { return m_BattingOrder; }
    void BATTING_ORDER(int32_t value) { m_BattingOrder = value; }
    // The card's base row; none before a successful initialisation.
    const NM_PLAYER_CARD_BASE* BASE_INFO() const { return m_BaseInfo.get(); }

    // Until the card tables exist, cards are made with their identity and base row directly.
    void SetCardData(uint32_t uniqueID, uint32_t teamDBKey, std::shared_ptr<const NM_PLAYER_CARD_BASE> baseInfo) {
        m_UniqueID = uniqueID;
        m_TeamDBKey = teamDBKey;
        m_BaseInfo = std::move(baseInfo);
    }

private:
    uint32_t m_TeamDBKey = 0;
    uint32_t m_UniqueID = 0;
    int32_t m_BattingOrder = 0;
    std::shared_ptr<const NM_PLAYER_CARD_BASE> m_BaseInfo;
};

}  // namespace ballpark

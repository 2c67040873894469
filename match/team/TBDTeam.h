#pragma once
// One side's match data: its cards and who controls it.
// It holds the card list, the team type and the control type.
#include <cstdint>
#include <memory>
#include <vector>

#include "cards/PlayerCard.h"
#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"

namespace ballpark {

class TBDTeam {
public:
    TBDTeam() = default;
    TBDTeam(TEAM_TYPE eTeamType, uint8_t controlType) : m_eTeamType(eTeamType), m_ControlType(controlType) {}
    virtual ~TBDTeam() = default;

    // The team's card with that uid, or none.
    PlayerCard* FindPlayerCard(uint32_t cardUID) const;
    void AddPlayerCard(std::unique_ptr<PlayerCard> card) { m_PlayerCardList.push_back(std::move(card)); }

    uint8_t CTYPE() const { return m_ControlType; }

private:
    TEAM_TYPE m_eTeamType = TEAM_TYPE::eTM_AWAY;
    uint8_t m_ControlType = 0;
    std::vector<std::unique_ptr<PlayerCard>> m_PlayerCardList;
};

}  // namespace ballpark

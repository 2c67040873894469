#pragma once
// TBDPlayer: the match data of one player: the player card (and, later, the fielding AI stats).
// (Least form: the card reference; the team play work fills this class in place.)
#include "cards/PlayerCard.h"
#include "foundation/Engine.h"

namespace ballpark {

class TBDPlayer {
public:
    TBDPlayer() = default;
    explicit TBDPlayer(PlayerCard* card) : m_PlayerCard(card) {}
    virtual ~TBDPlayer() = default;

    // The card of the match player; not owned.
    PlayerCard* PLAYER_CARD() const { return m_PlayerCard; }
    void PLAYER_CARD(PlayerCard* card) { m_PlayerCard = card; }

private:
    PlayerCard* m_PlayerCard = nullptr;
};

}  // namespace ballpark

#pragma once
// TBDPlayer: the match data of one player: the player card and the fielding AI stats.
// It refers to the card (not owned) and owns the AI stats.
#include "cards/PlayerCard.h"
#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"
#include "match/players/AIStat.h"

namespace ballpark {

class TBDPlayer : public TBAECacheObject {
public:
    TBDPlayer() = default;
    // The fielding AI stats start at 0 for that card (AI_STAT().CalcAIStat computes them).
    explicit TBDPlayer(PlayerCard* card) : m_PlayerCard(card) { m_AIStat.Initialize(card); }
    ~TBDPlayer() override = default;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    // The card of the match player; not owned.
    PlayerCard* PLAYER_CARD() const { return m_PlayerCard; }
    void PLAYER_CARD(PlayerCard* card) { m_PlayerCard = card; }
    // The fielding AI stats of the match player.
    AIStat& AI_STAT() { return m_AIStat; }
    const AIStat& AI_STAT() const { return m_AIStat; }

private:
    PlayerCard* m_PlayerCard = nullptr;
    AIStat m_AIStat;
};

}  // namespace ballpark

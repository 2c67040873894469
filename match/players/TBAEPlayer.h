#pragma once
// TBAEPlayer: one player on the field during a match.
// (Least form: the match player data and its card; the match players work fills this class in place.)
#include "cards/PlayerCard.h"
#include "foundation/Engine.h"
#include "match/players/TBAECacheObject.h"
#include "match/team/TBDPlayer.h"

namespace ballpark {

class TBAEPlayer : public TBAECacheObject {
public:
    TBAEPlayer() = default;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    // The match player data (not owned) and its card.
    TBDPlayer* TBD_PLAYER() const { return m_TBDPlayer; }
    void TBD_PLAYER(TBDPlayer* player) { m_TBDPlayer = player; }
    PlayerCard* PLAYER_CARD() const { return m_TBDPlayer ? m_TBDPlayer->PLAYER_CARD() : nullptr; }

private:
    TBDPlayer* m_TBDPlayer = nullptr;
};

}  // namespace ballpark

#pragma once
// TBDPlayer: the match data of one player: his own copy of the player card and his fielding AI
// stats. Pooled (eCT_TBD_PLAYER); a side's team data makes one per player and owns it for the match.
//
// A new player, and one after Destroy, has no card and every AI stat 0.
#include <cstdint>
#include <memory>

#include "cards/PlayerCard.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"
#include "foundation/TBAECacheObject.h"
#include "match/players/AIStat.h"

namespace ballpark {

class TBDPlayer : public TBAECacheObject {
public:
    TBDPlayer() = default;
    ~TBDPlayer() override = default;
    TBDPlayer(const TBDPlayer&) = delete;
    TBDPlayer& operator=(const TBDPlayer&) = delete;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }
    void Initialize() {}

    // Makes the player's own card: a copy of the given card, or, with none, the card of that id built
    // from the card table; its defence position becomes ePosition and its pitch count 0; the AI stats
    // start at 0 for that card. False, with nothing changed, when the player already has a card or
    // when no card is given and the card table cannot build one of that id.
    bool CreatePlayer(uint32_t cardID, DEF_POSITION ePosition, const PlayerCard* card);
    // Releases the AI stats and the card.
    void Destroy();

    // The match player's own card; none before CreatePlayer.
    PlayerCard* PLAYER_CARD() const { return m_PlayerCard.get(); }
    // The fielding AI stats of the match player.
    AIStat& AI_STAT() { return m_AIStat; }
    const AIStat& AI_STAT() const { return m_AIStat; }

    // The pitch repertoire of the card's pitching style (eight pitch type ids, 0 or less for none).
    // The entry of a slot (std::out_of_range outside 0 to 7; std::logic_error without a card); his
    // first pitch, the four-seam fastball of slot 0 (for a pitcher without one the two-seam fastball,
    // else the first pitch he holds; 0 only for a card that holds none), which stands in for a pitch
    // he does not hold; whether any entry is that ball type id.
    int CalcPitcherPitchType(int slot) const;
    int Calc1stPitcherPitchType() const;
    bool FindPitcherPitchType(int ballTypeID) const;
    // Always -1: no pitch is chosen this way.
    int CalcPitchingBallType() const { return -1; }
    // One of the slots with a pitch, each equally likely (the engine random source), picked through the
    // pitch-value list of the global pitch parameters, which is cleared before and after; -1 when no
    // slot holds a pitch.
    int CalcPitchingBallType2() const;

private:
    const PlayerCard& Card() const;

    std::unique_ptr<PlayerCard> m_PlayerCard;
    AIStat m_AIStat;
};

}  // namespace ballpark

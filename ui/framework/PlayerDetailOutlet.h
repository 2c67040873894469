#pragma once
// PlayerDetailOutlet: what the UI manager asks of the player detail popup in slot eTG_PLAYER_DETIAL
// (event 170: play the card's level-up animation).
namespace ballpark {

class PlayerDetailOutlet {
public:
    virtual ~PlayerDetailOutlet() = default;
    // Locks the popup and plays its level-up animation from the start.
    virtual void Play_UpgradeAni() = 0;
};

}  // namespace ballpark

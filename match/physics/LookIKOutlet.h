#pragma once
// LookIKOutlet: the registry of the player and umpire IKs that look at the ball, by field role, as
// the ball manager and the bodies reach it. The presentation's look-IK manager implements it; the
// registry hands it out (R27_GLOBAL::LOOK_IK), none where there is no presentation.
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"

namespace ballpark {

class BObject;
class PlayerIK;

class LookIKOutlet {
public:
    virtual ~LookIKOutlet() = default;
    // The role's slot holds that IK (replacing any earlier one).
    virtual void RegistLookIK(SIPLAYER_ROLE eRole, PlayerIK* tPlayerIK) = 0;
    // The role's slot is emptied.
    virtual void UnRegistLookIK(SIPLAYER_ROLE eRole) = 0;
    // Every slot is emptied (the match that filled them ends).
    virtual void Clear() = 0;
    // A new ball becomes the look target of every registered IK with any IK on; none (all balls
    // gone) turns their head look off.
    virtual void ApplyLookIK(BObject* tBall) = 0;
};

}  // namespace ballpark

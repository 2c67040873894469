#pragma once
// PlayerTemplate: the client's own player body templates — "Player/Prefabs/MBatter_L",
// "Player/Prefabs/MBatter_R", "Player/Prefabs/MDefender_L", "Player/Prefabs/MDefender_R" and
// "Player/Prefabs/PlayerE" — for a client whose bundles ship none. Without a template an action-mode
// player has no body: he has no place on the field, and every fielder stays at home plate. A body
// is a headless figure: an animator whose states are the player clips of the animation name table
// (known by their state hashes, with their lengths; the waiting, standing and running clips loop)
// and the blend parameters, the parts the match reads by name (the pelvis, the throwing and catching
// hands, the shadow, the running catch's IK target), an object finder, a smooth rotator, a delayed
// activator, an IK component and the shipped skeleton (PlayerBones) the worn parts bind to. What a
// renderer draws of a player is his parts on that skeleton, at the figure's place,
// facing and animation state.
#include "foundation/Engine.h"

namespace ballpark {

class SIAnimationNameTBL;

class PlayerTemplate {
public:
    // Adds each template to the built-in resources unless one of that name is already there.
    static void AddBuiltIn(const SIAnimationNameTBL& animations);
};

}  // namespace ballpark

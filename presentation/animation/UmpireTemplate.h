#pragma once
// UmpireTemplate: the client's own umpire body templates, "Player/Prefabs/CUmpire" (the plate
// umpire) and "Player/Prefabs/Umpire" (the base umpires), for a client whose bundles ship none. A
// body is a headless figure: an animator whose states are the umpire clips of the animation name
// table (known by their state hashes, with their lengths; the waiting, ready, standing and running
// clips loop), a smooth rotator, a delayed activator and an IK component. What a renderer would draw
// of an umpire is that figure's place, facing and animation state.
#include "foundation/Engine.h"

namespace ballpark {

class SIAnimationNameTBL;

class UmpireTemplate {
public:
    // Adds each template to the built-in resources unless one of that name is already there.
    static void AddBuiltIn(const SIAnimationNameTBL& animations);
};

}  // namespace ballpark

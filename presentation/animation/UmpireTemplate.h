#pragma once
// UmpireTemplate: the client's own umpire body templates, "Player/Prefabs/CUmpire" (the plate
// umpire) and "Player/Prefabs/Umpire" (the base umpires), for a client whose bundles ship none. A
// body is a headless figure: an animator whose states are the umpire clips of the animation name
// table (known by their state hashes, with their lengths; the waiting, ready, standing and running
// clips loop), a smooth rotator, a delayed activator and an IK component, and, when they are shipped,
// the players' skeleton and on it the umpire's dress (kDressTemplate's skinned meshes under a
// "Parts" child). What a renderer draws of an umpire is that dress at the figure's place, facing and
// animation state.
#include "foundation/Engine.h"

namespace ballpark {

class SIAnimationNameTBL;

class UmpireTemplate {
public:
    // The umpire's dress: the bones and, under "Parts", the skinned meshes he wears.
    static constexpr const char* kDressTemplate = "Player/Umpire/UmpireDress";

    // Adds each template to the built-in resources unless one of that name is already there.
    static void AddBuiltIn(const SIAnimationNameTBL& animations);
};

}  // namespace ballpark

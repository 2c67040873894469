#pragma once
// The pitch track display: a scene component, TINFO::PITCH_TRACK().
// It shows nothing: the component has no display.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class PitchTrack : public Cloneable<PitchTrack> {};

}  // namespace ballpark

#pragma once
// The pitch track display: a scene component, TINFO::PITCH_TRACK().
// (Least form: the match framework work fills this class in place.)
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class PitchTrack : public Cloneable<PitchTrack> {};

}  // namespace ballpark

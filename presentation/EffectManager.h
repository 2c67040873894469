#pragma once
// Hit effects and scene visual helpers: a scene component referenced by the resource facade,
// TINFO::effect().
// It shows no effects: the component holds nothing.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class EffectManager : public Cloneable<EffectManager> {};

}  // namespace ballpark

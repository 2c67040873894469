#pragma once
// Hit effects and scene visual helpers: a scene component referenced by the resource facade,
// TINFO::effect().
// (Least form: the presentation work fills this class in place.)
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class EffectManager : public Cloneable<EffectManager> {};

}  // namespace ballpark

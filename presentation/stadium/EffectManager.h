#pragma once
// Hit effects and scene visual helpers: a scene component referenced by the resource facade,
// TINFO::effect() (and by a match mode as its HitEffectOutlet).
// It shows no effects: the component holds nothing, and a hit effect changes nothing.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "match/modes/HitEffectOutlet.h"

namespace ballpark {

class EffectManager : public Cloneable<EffectManager>, public HitEffectOutlet {
public:
    void OnHitEffect(const Vector3& /*v3Point*/, float /*fPower*/) override {}
};

}  // namespace ballpark

#pragma once
// HitEffectOutlet: the hit effects as a local match mode reaches them, above it in the
// presentation: the effect at the bat's contact point, as strong as the hit. The registry hands out
// the client's (TINFO::HIT_EFFECT_OUTLET(): the resource facade's effect manager, none without it).
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class HitEffectOutlet {
public:
    virtual ~HitEffectOutlet() = default;

    // The hit effect at a point, with the hit's power.
    virtual void OnHitEffect(const Vector3& v3Point, float fPower) = 0;
};

}  // namespace ballpark

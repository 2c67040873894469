#pragma once
// EffectManager (TINFO::effect(), the resource facade's scene reference; a match mode's
// HitEffectOutlet): the particle effect where the bat meets the ball, "FX/FX_HIT01" below a hit power
// of 300 and "FX/FX_HIT01_Mega" from 300 up. Finished effects wait inactive in the reuse list and are
// taken again before a new one is made, so effects only grow in number while two of one template
// overlap. A missing template, or one without EffectData, shows nothing.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "match/modes/HitEffectOutlet.h"

namespace ballpark {

class EffectData;

class EffectManager : public Cloneable<EffectManager>, public HitEffectOutlet {
public:
    static constexpr float kMegaHitPower = 300.0f;
    static constexpr const char* kHitEffect = "FX/FX_HIT01";
    static constexpr const char* kMegaHitEffect = "FX/FX_HIT01_Mega";

    EffectManager() { useGUILayout(false); }

    // Loads both hit effects once and keeps them, inactive, for reuse.
    void Start() override;
    void OnHitEffect(const Vector3& v3Point, float fHitPower) override;
    // A retired effect of that template (enabled again), else a new one; none without a template.
    EffectData* GetEffect(const std::string& name);
    // Retires an effect into the reuse list (once, however often it is retired).
    void AddBack(EffectData* effect);
    void Clear() {}

    const std::vector<Ref<EffectData>>& BackList() const { return m_backList; }

private:
    std::vector<Ref<EffectData>> m_backList;
};

}  // namespace ballpark

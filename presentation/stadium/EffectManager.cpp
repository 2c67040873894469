/*
 * Plays the hit effects and reuses finished ones. GetEffect takes an effect out of the reuse list
 * or loads one, and enables it; the effect's own Update later returns it through AddBack. An
 * effect in use is not in the list.
 */
#include "presentation/stadium/EffectManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "presentation/stadium/EffectData.h"

namespace ballpark {

void EffectManager::Start() {
    for (const char* name : {kHitEffect, kMegaHitEffect}) {
        if (EffectData* effect = GetEffect(name)) {
            effect->transform()->localPosition(Vector3::zero());
            AddBack(effect);
        }
    }
}

void EffectManager::OnHitEffect(const Vector3& v3Point, float fHitPower) {
    // A power of 299 plays the normal effect, exactly 300 the mega one.
    EffectData* effect = GetEffect(fHitPower < kMegaHitPower ? kHitEffect : kMegaHitEffect);
    if (!effect) return;
    effect->transform()->localPosition(Vector3::zero());
    effect->transform()->position(v3Point);
}

EffectData* EffectManager::GetEffect(const std::string& name) {
    // Effects destroyed with their scene drop out of the list.
    std::erase_if(m_backList, [](const Ref<EffectData>& e) { return !e.get(); });
    for (auto it = m_backList.begin(); it != m_backList.end(); ++it) {
        EffectData* effect = it->get();
        if (effect->m_strName != name) continue;
        // Erasing invalidates the iterator, so the loop must end here. The list holds only
        // references, and the effect itself lives on.
        m_backList.erase(it);
        effect->Enable();
        return effect;
    }
    DataReadManager* data = TINFO::data();
    GameObject* object = data ? data->LoadObject(name) : nullptr;
    if (!object) return nullptr;
    EffectData* effect = object->GetComponent<EffectData>();
    if (!effect) {
        // Without EffectData the object could never retire, so it is not left in the scene.
        Object::Destroy(object);
        return nullptr;
    }
    // Later searches of the reuse list match on this name.
    effect->m_strName = name;
    effect->Enable();
    return effect;
}

void EffectManager::AddBack(EffectData* effect) {
    if (!effect) return;
    // Runs before the duplicate check, so the effect ends up inactive either way. A second entry
    // would let GetEffect hand out one effect twice.
    effect->Disable();
    for (const Ref<EffectData>& e : m_backList)
        if (e.get() == effect) return;
    m_backList.emplace_back(effect);
}

}  // namespace ballpark

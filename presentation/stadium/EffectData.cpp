/*
 * Gives an effect a limited life on the game clock and hands it to the effect manager when that
 * ends. An end time of 0 means that no lifetime is running.
 */
#include "presentation/stadium/EffectData.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/MouseManager.h"
#include "foundation/TINFO.h"
#include "presentation/stadium/EffectManager.h"

namespace ballpark {

float EffectData::GameClock() {
    MouseManager* mouse = TINFO::mouse();
    return mouse ? mouse->m_fGamePassDeltaTime : Time::time();
}

void EffectData::Enable() {
    gameObject()->SetActive(true);
    // Set here too, so an already active effect starts a fresh lifetime.
    m_fEndTime = GameClock() + static_cast<float>(m_nLifeTime);
}

void EffectData::Disable() {
    gameObject()->SetActive(false);
    m_fEndTime = 0.0f;
}

void EffectData::OnEnable() { m_fEndTime = GameClock() + static_cast<float>(m_nLifeTime); }

void EffectData::OnDisable() { m_fEndTime = 0.0f; }

void EffectData::Update() {
    // Started at 10 with a lifetime of 2, the effect retires in the first update at 12 or later.
    if (m_fEndTime == 0.0f || m_fEndTime > GameClock()) return;
    gameObject()->SetActive(false);
    if (EffectManager* effects = TINFO::effect()) effects->AddBack(this);
}

}  // namespace ballpark

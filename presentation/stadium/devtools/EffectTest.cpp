/*
 * Passes the controls of an effect scene on to one particle system and logs its speed; while no
 * system is set, the calls do nothing.
 */
#include "presentation/stadium/devtools/EffectTest.h"

#include <string>

#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"

namespace ballpark {

namespace {

// Accepts null, so callers hand over m_System.get() unchecked.
void LogSpeed(const ParticleSystem* system) {
    if (!system) return;
    LOG_MANAGER::Log(" 플레이백 스피드 = " + ToString(system->simulationSpeed()));
}

}  // namespace

void EffectTest::Speed1() { LogSpeed(m_System.get()); }

void EffectTest::Speed2() { LogSpeed(m_System.get()); }

void EffectTest::Play() {
    if (ParticleSystem* system = m_System.get()) system->Play(true);
}

void EffectTest::Stop() {
    if (ParticleSystem* system = m_System.get()) system->Stop(true);
}

}  // namespace ballpark

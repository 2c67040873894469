/*
 * Keeps the quality values in a state object fetched from the current engine context on each call,
 * so changes apply to that context.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

struct QualityState {
    int vSyncCount = 1;
    int level = 2;
    float shadowDistance = 40.0f;
    int shadowCascades = 1;
};

QualityState& State() { return EngineContext::Current().Get<QualityState>(); }

}  // namespace

int QualitySettings::vSyncCount() { return State().vSyncCount; }
void QualitySettings::vSyncCount(int value) { State().vSyncCount = std::clamp(value, 0, 4); }

int QualitySettings::GetQualityLevel() { return State().level; }
// With three levels, 7 is stored as 2 and -1 as 0.
void QualitySettings::SetQualityLevel(int index) { State().level = std::clamp(index, 0, levelCount() - 1); }

float QualitySettings::shadowDistance() { return State().shadowDistance; }
void QualitySettings::shadowDistance(float value) { State().shadowDistance = value; }
int QualitySettings::shadowCascades() { return State().shadowCascades; }
void QualitySettings::shadowCascades(int value) { State().shadowCascades = value; }

// Assigns a newly built state, so the initialisers in QualityState are the one place that sets the
// defaults.
void QualitySettings::Reset() { State() = QualityState(); }

}  // namespace engine

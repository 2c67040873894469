#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

struct QualityState {
    int vSyncCount = 1;
    int level = 2;
};

QualityState& State() { return EngineContext::Current().Get<QualityState>(); }

}  // namespace

int QualitySettings::vSyncCount() { return State().vSyncCount; }
void QualitySettings::vSyncCount(int value) { State().vSyncCount = std::clamp(value, 0, 4); }

int QualitySettings::GetQualityLevel() { return State().level; }
void QualitySettings::SetQualityLevel(int index) { State().level = std::clamp(index, 0, levelCount() - 1); }

void QualitySettings::Reset() { State() = QualityState(); }

}  // namespace engine

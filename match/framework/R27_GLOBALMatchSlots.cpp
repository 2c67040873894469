// The registry's slot of the match layer's shared objects: the physics parameters and the object
// pool, made after the patch, the play object and ball managers the match sets, and the update time
// that follows the match's fixed step; let go of as the client ends.
#include <limits>

#include "engine/context/EngineContext.h"
#include "engine/time/Time.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TimeScaleManager.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAECache.h"

namespace ballpark {

R27_GLOBAL::MatchSlots& R27_GLOBAL::M() { return EngineContext::Current().Get<MatchSlots>(); }

void R27_GLOBAL::InitializeMatchObjects() {
    M().m_TBParameter = std::make_unique<TBParameter>();

    M().m_TBAECache = std::make_unique<TBAECache>();
    RegisterPoolTypes(*M().m_TBAECache);
    M().m_TBAECache->Initialize();
}

void R27_GLOBAL::ReleasePlayObjects() {
    M().m_PSBallManager.reset();
    M().m_PSOBJManager.reset();
}

void R27_GLOBAL::ReleaseMatchObjects() {
    M().m_TBAECache.reset();
    M().m_TBParameter.reset();
}

void R27_GLOBAL::TBAE_CACHE(std::unique_ptr<TBAECache> value) { M().m_TBAECache = std::move(value); }
void R27_GLOBAL::TB_PARAM(std::unique_ptr<TBParameter> value) { M().m_TBParameter = std::move(value); }
void R27_GLOBAL::PS_OBJMANAGER(std::unique_ptr<GObjectManager> value) { M().m_PSOBJManager = std::move(value); }
void R27_GLOBAL::PS_BALLMAMANAGER(std::unique_ptr<BBBallManager> value) { M().m_PSBallManager = std::move(value); }

float R27_GLOBAL::UPDATE_TIME() {
    if (!GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) return Time::smoothDeltaTime();
    const float scale = Time::timeScale();
    if (!(scale > 0.0f)) return 0.0f;
    const TimeScaleManager* timeScale = TINFO::TIME_SCALE();
    float step = (timeScale ? timeScale->GetCurrentFixedFrameTime() : 0.02f) * scale;
    // The engine keeps its fixed step positive and finite, as the runtime clamps it.
    if (!(step >= 0.0001f)) step = 0.0001f;
    if (!(step <= std::numeric_limits<float>::max())) step = std::numeric_limits<float>::max();
    Time::fixedDeltaTime(step);
    return Time::fixedDeltaTime();
}

}  // namespace ballpark

/*
 * Two independent engine settings are kept here: the time scale, read from a table, and the fixed
 * step, built into the code. Each setter stores its kind before touching the engine, so the stored
 * kind is the last one asked for, not proof of what the engine runs at. Initialize needs no table
 * and sets 1 directly.
 */
#include "match/framework/TimeScaleManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/time/Time.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

void TimeScaleManager::Initialize() {
    m_eLastScale = E_TIME_SCALE::eTS_NORMAL;
    Time::timeScale(1.0f);
}

void TimeScaleManager::After_Patch_Initialize() { ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL); }

int32_t TimeScaleManager::TimeScaleRow(E_TIME_SCALE eScale) {
    switch (eScale) {
        case E_TIME_SCALE::eTS_NORMAL: return 7;
        case E_TIME_SCALE::eTS_STOP: return 6;
        case E_TIME_SCALE::eTS_SLOW: return 8;
        case E_TIME_SCALE::eTS_FAST: return 9;
        case E_TIME_SCALE::eTS_SYNC: return 8;
        default: return -1;
    }
}

void TimeScaleManager::ApplyTimeScale(E_TIME_SCALE eScale) {
    // Stored before the checks below, so the new kind stays remembered even when the row is
    // rejected by the throw.
    m_eLastScale = eScale;
    const int32_t row = TimeScaleRow(eScale);
    if (row < 0) return;
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIAdjustRuleTBL* adjust = tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr;
    if (!adjust) return;
    const float scale = adjust->GetData(row);
    // NaN compares false with 0, so the finite test is needed to catch it; a scale of exactly 0
    // passes.
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::runtime_error("ApplyTimeScale: row " + std::to_string(row) + " of SIAdjustRuleTBL is " +
                                 std::to_string(scale) + ", not a time scale");
    Time::timeScale(scale);
}

float TimeScaleManager::FixedFrameTime(E_FIXED_FRAME eFixedFrame) {
    switch (eFixedFrame) {
        case E_FIXED_FRAME::eFF_FRAME_25: return 0.04f;
        // Rounded from 1/30, so 30 steps add up to 0.99 s.
        case E_FIXED_FRAME::eFF_FRAME_30: return 0.033f;
        case E_FIXED_FRAME::eFF_FRAME_40: return 0.025f;
        default: return 0.02f;
    }
}

void TimeScaleManager::SetFixedFrame(E_FIXED_FRAME eFixedFrame) {
    m_eFixedFrame = eFixedFrame;
    Time::fixedDeltaTime(FixedFrameTime(eFixedFrame));
}

// Computed from the remembered kind, not read from the engine: 0.02 until SetFixedFrame is first
// called.
float TimeScaleManager::GetCurrentFixedFrameTime() const { return FixedFrameTime(m_eFixedFrame); }

}  // namespace ballpark

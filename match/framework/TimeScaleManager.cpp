#include "match/framework/TimeScaleManager.h"

#include "engine/time/Time.h"

namespace ballpark {

float TimeScaleManager::FixedFrameTime(E_FIXED_FRAME eFixedFrame) {
    switch (eFixedFrame) {
        case E_FIXED_FRAME::eFF_FRAME_25: return 0.04f;
        case E_FIXED_FRAME::eFF_FRAME_30: return 0.033f;
        case E_FIXED_FRAME::eFF_FRAME_40: return 0.025f;
        default: return 0.02f;
    }
}

void TimeScaleManager::SetFixedFrame(E_FIXED_FRAME eFixedFrame) {
    m_eFixedFrame = eFixedFrame;
    Time::fixedDeltaTime(FixedFrameTime(eFixedFrame));
}

float TimeScaleManager::GetCurrentFixedFrameTime() const { return FixedFrameTime(m_eFixedFrame); }

}  // namespace ballpark

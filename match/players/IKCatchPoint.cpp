#include "match/players/IKCatchPoint.h"

#include "engine/scene/GameObject.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

void IKCatchPoint::IKStart(const Vector3& v3StartDelta, const Vector3& v3EndDelta, float fTargetY, float fWaitTime,
                           float fPlayTime) {
    m_v3StartDelta = v3StartDelta;
    m_v3EndDelta = v3EndDelta;
    m_ffTargetY = fTargetY;
    m_fWaitTime = fWaitTime;
    m_fPlayTime = fPlayTime;
    m_Timer.ACTIVE(true);
    m_eCatchPosType = IK_CATCHPOS_TYPE::eIKCT_WAIT;
    transform()->localPosition(Vector3(v3StartDelta.x, v3StartDelta.y + fTargetY, v3StartDelta.z));
}

// A point that is not moving (most of them, most frames) asks nothing of the options.
void IKCatchPoint::Update() {
    if (m_Timer.ACTIVE() && !GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) Step();
}

void IKCatchPoint::FixedUpdate() {
    if (m_Timer.ACTIVE() && GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) Step();
}

void IKCatchPoint::Step() {
    if (!m_Timer.ACTIVE()) return;
    m_Timer.TIME(m_Timer.TIME() + R27_GLOBAL::UPDATE_TIME());
    const float elapsed = m_Timer.TIME();
    if (m_eCatchPosType == IK_CATCHPOS_TYPE::eIKCT_WAIT) {
        if (elapsed > m_fWaitTime) {
            m_Timer.ACTIVE(true);
            m_eCatchPosType = IK_CATCHPOS_TYPE::eIKCT_PLAY;
        }
        return;
    }
    if (m_eCatchPosType != IK_CATCHPOS_TYPE::eIKCT_PLAY) return;
    if (elapsed > m_fPlayTime) {
        m_Timer.ACTIVE(false);
        m_eCatchPosType = IK_CATCHPOS_TYPE::eIKCT_NONE;
        return;
    }
    // A play time of 0 ends at the next step; until then the point holds its start.
    const float t = m_fPlayTime > 0.0f ? elapsed / m_fPlayTime : 0.0f;
    Vector3 position = Vector3::Lerp(m_v3StartDelta, m_v3EndDelta, t);
    position.y += m_ffTargetY;
    transform()->localPosition(position);
}

}  // namespace ballpark

/*
 * The object's rotation is computed afresh from qtStart and qtEnd on each step, so both ends must
 * be set by BeginQuarterTurn before Step runs. Update and FixedUpdate test the same option in
 * opposite senses, which keeps a frame from being counted twice.
 */
#include "presentation/camera/CRotater.h"

#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

void CRotater::Update() {
    if (!GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) Step(R27_GLOBAL::UPDATE_TIME());
}

void CRotater::FixedUpdate() {
    if (GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) Step(R27_GLOBAL::UPDATE_TIME());
}

void CRotater::BeginQuarterTurn() {
    qtStart = transform()->rotation();
    const Vector3 euler = qtStart.eulerAngles();
    // Only the yaw changes: from 30 degrees, direction -1 gives an end yaw of -60, and direction 0
    // gives the start again.
    qtEnd = Quaternion::Euler(euler.x, euler.y + m_fDirection * 90.0f, euler.z);
}

void CRotater::SetActive(bool bActive, float fValue) {
    m_Timer.ACTIVE(bActive);
    m_fDirection = fValue;
    BeginQuarterTurn();
}

void CRotater::Step(float fStep) {
    if (!m_Timer.ACTIVE()) return;
    m_Timer.TIME(m_Timer.TIME() + fStep);
    if (m_Timer.TIME() >= m_fTargetTime) {
        m_Timer.TIME(0.0f);
        BeginQuarterTurn();
        return;
    }
    transform()->rotation(Quaternion::Slerp(qtStart, qtEnd, m_Timer.TIME() / m_fTargetTime));
}

}  // namespace ballpark

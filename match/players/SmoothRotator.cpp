/*
 * Starts turns with LookAt, which fixes the facings through BuildRotMode and restarts the timer;
 * Advance then interpolates the rotation each step until the target is reached. Update and
 * FixedUpdate test the same option in opposite senses, so a turn moves by one clock at a time.
 */
#include "match/players/SmoothRotator.h"

#include "engine/time/Time.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "match/physics/BBMath.h"

namespace ballpark {

void SmoothRotator::LookAt(const Vector3& v3TargetPos, bool bLeft) {
    m_Timer.ACTIVE(true);
    const Vector3 forward = transform()->forward();
    const Vector3 dir = (v3TargetPos - transform()->position()).normalized();
    BuildRotMode(forward, dir, bLeft);
}

void SmoothRotator::LookAt(const Vector3& v3StartPos, const Vector3& v3EndPos, bool bLeft) {
    const Vector3 position = transform()->position();
    BuildRotMode((v3StartPos - position).normalized(), (v3EndPos - position).normalized(), bLeft);
    m_Timer.ACTIVE(true);
}

void SmoothRotator::BuildRotMode(const Vector3& v3Forward, const Vector3& v3Dir, bool bLeft) {
    const float a = BBMath::ContAngle(v3Forward, v3Dir);
    m_QuatStart = Quaternion::LookRotation(v3Forward);
    m_QuatTarget = Quaternion::LookRotation(v3Dir);
    // Exactly 120 and 240 still turn directly. The middle facing is half of the way round on the
    // chosen side: for a = 150 it is +75 degrees with bLeft and -(360 - 150) / 2 = -105 without.
    if (a > 120.0f && a < 240.0f) {
        m_eRotType = ROT_TYPE::eRT_KEY;
        const float y = bLeft ? a / 2.0f : -(360.0f - a) / 2.0f;
        m_QuatKey = m_QuatStart * Quaternion::Euler(0.0f, y, 0.0f);
    } else {
        m_eRotType = ROT_TYPE::eRT_NORMAL;
    }
}

// Puts back the turn's state but not the object's rotation, which the next Advance sets if the
// timer runs.
void SmoothRotator::RestoreTurn(const Turn& turn) {
    m_fDuration = turn.fDuration;
    m_Timer = turn.timer;
    m_QuatStart = turn.start;
    m_QuatTarget = turn.target;
    m_QuatKey = turn.key;
    m_eRotType = turn.type;
}

// A rotator that is not turning (most of them, most frames) asks nothing of the options or the clock.
void SmoothRotator::Update() {
    if (m_Timer.ACTIVE() && !GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) Advance(Time::smoothDeltaTime());
}

void SmoothRotator::FixedUpdate() {
    if (m_Timer.ACTIVE() && GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) Advance(Time::fixedDeltaTime());
}

void SmoothRotator::Advance(float fDelta) {
    if (!m_Timer.ACTIVE()) return;
    m_Timer.TIME(m_Timer.TIME() + fDelta);
    // With a duration of 0 neither r < 1 nor r < 0.5 holds, so the turn ends on its target at
    // once.
    const float r = m_Timer.TIME() / m_fDuration;
    if (m_eRotType == ROT_TYPE::eRT_NORMAL) {
        if (r < 1.0f) {
            transform()->rotation(Quaternion::Lerp(m_QuatStart, m_QuatTarget, r));
            return;
        }
    } else {
        if (r < 0.5f) {
            transform()->rotation(Quaternion::Lerp(m_QuatStart, m_QuatKey, 2.0f * r));
            return;
        }
        if (r < 1.0f) {
            transform()->rotation(Quaternion::Lerp(m_QuatKey, m_QuatTarget, 2.0f * (r - 0.5f)));
            return;
        }
    }
    m_Timer.ACTIVE(false);
    transform()->rotation(m_QuatTarget);
    m_fDuration = cfDefDuration;
}

}  // namespace ballpark

#pragma once
// SmoothRotator: turns its object to a new facing over a short time instead of at once. A large
// turn (between 120 and 240 degrees) goes in two stages through a middle facing, so that a player
// turning about swings the way his throwing side suggests. The rendered player bodies and the
// umpires carry one.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"

namespace ballpark {

class SmoothRotator : public Cloneable<SmoothRotator> {
public:
    enum class ROT_TYPE : int32_t { eRT_NORMAL = 0, eRT_KEY = 1 };

    static constexpr float cfDefDuration = 0.2f;

    SmoothRotator() = default;
    SmoothRotator(const SmoothRotator&) = default;

    // Length of the next turn; back to cfDefDuration after every finished turn.
    void SetDuration(float fDur) { m_fDuration = fDur; }
    // Starts a turn from the current facing toward the point.
    void LookAt(const Vector3& v3TargetPos, bool bLeft);
    // Starts a turn from the direction of one point to that of another, both seen from the object.
    void LookAt(const Vector3& v3StartPos, const Vector3& v3EndPos, bool bLeft);
    // Start, target and middle facings and the kind of turn from a forward and a direction.
    void BuildRotMode(const Vector3& v3Forward, const Vector3& v3Dir, bool bLeft);
    void SetRotType(ROT_TYPE eRType) { m_eRotType = eRType; }
    bool GetActive() const { return m_Timer.ACTIVE(); }
    // Setting the flag restarts the elapsed time at 0.
    void SetActive(bool bActive) { m_Timer.ACTIVE(bActive); }

    // Advances a running turn: by the fixed step in each fixed step when the game runs its play at
    // the fixed step (a turn then takes the same match time whatever the frame rate, so a play
    // shown twice turns its players alike), else by the smoothed frame time once a frame.
    void Update() override;
    void FixedUpdate() override;

    // The whole state of the turn (timer, duration, facings, kind), so that a play put back to an
    // earlier moment turns on from where the turn stood then.
    struct Turn {
        float fDuration = 0.0f;
        CustomTimer timer;
        Quaternion start = Quaternion::identity();
        Quaternion target = Quaternion::identity();
        Quaternion key = Quaternion::identity();
        ROT_TYPE type = ROT_TYPE::eRT_NORMAL;
    };
    Turn CurrentTurn() const { return {m_fDuration, m_Timer, m_QuatStart, m_QuatTarget, m_QuatKey, m_eRotType}; }
    void RestoreTurn(const Turn& turn);

    float DURATION() const { return m_fDuration; }
    ROT_TYPE ROTTYPE() const { return m_eRotType; }
    const Quaternion& QUAT_START() const { return m_QuatStart; }
    const Quaternion& QUAT_TARGET() const { return m_QuatTarget; }
    const Quaternion& QUAT_KEY() const { return m_QuatKey; }

private:
    void Advance(float fDelta);

    float m_fDuration = 0.0f;
    CustomTimer m_Timer;
    Quaternion m_QuatStart = Quaternion::identity();
    Quaternion m_QuatTarget = Quaternion::identity();
    Quaternion m_QuatKey = Quaternion::identity();
    ROT_TYPE m_eRotType = ROT_TYPE::eRT_NORMAL;
};

}  // namespace ballpark

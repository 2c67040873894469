/*
 * Runs a shake as a countdown: PlayShake stores the rest position and loads the timer, Update
 * hands the frame time to Step, and Step offsets from that stored position, so offsets do not add
 * up.
 */
#include "presentation/camera/CameraShake.h"

#include "engine/time/Time.h"

namespace ballpark {

void CameraShake::Awake() {
    useGUILayout(false);
    if (!camTransform.get()) camTransform = transform();
}

Transform* CameraShake::Shaken() { return camTransform.get() ? camTransform.get() : transform(); }

Vector3 CameraShake::InsideUnitSphere() {
    for (;;) {
        const Vector3 p(static_cast<float>(m_Random.NextDouble() * 2.0 - 1.0),
                        static_cast<float>(m_Random.NextDouble() * 2.0 - 1.0),
                        static_cast<float>(m_Random.NextDouble() * 2.0 - 1.0));
        // Points in the cube's corners are drawn again, which keeps the spread even throughout the
        // sphere.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

void CameraShake::PlayShake() {
    v3OriginalPos = Shaken()->localPosition();
    fShakeValue = m_fShakeValue;
    bActive = true;
}

void CameraShake::DisableShake() {
    if (!bActive) return;
    v3OriginalPos = Shaken()->localPosition();
    fShakeValue = 0.0f;
    bActive = false;
}

void CameraShake::Update() { Step(Time::deltaTime()); }

void CameraShake::Step(float fDeltaTime) {
    if (!bActive) return;
    if (fShakeValue > 0.0f) {
        Shaken()->localPosition(v3OriginalPos + InsideUnitSphere() * m_fShakeAmount);
        // With 0.2 loaded, factor 1 and 0.06 s frames, four frames shake and the fifth ends it.
        fShakeValue -= fDeltaTime * m_fDecreaseFactor;
        return;
    }
    fShakeValue = 0.0f;
    bActive = false;
}

}  // namespace ballpark

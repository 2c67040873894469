#pragma once
// CameraShake: shakes a transform about its local position for a while.
//
//     shake->m_fShakeValue = 0.2f;  shake->m_fShakeAmount = 0.1f;  shake->m_fDecreaseFactor = 1;
//     shake->PlayShake();
//
// Each frame of a shake puts the transform at its position from before the shake plus a random
// point inside a sphere of radius m_fShakeAmount, and runs the shake time down by the frame time
// times m_fDecreaseFactor; the first frame that finds no time left ends the shake (the transform
// keeps its last shaken offset: the next shot places the camera anew). The points come from the
// component's own generator, so a shake never draws from the match's random stream.
#include "engine/math/Vector3.h"
#include "engine/random/SystemRandom.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"

namespace ballpark {

class CameraShake : public Cloneable<CameraShake> {
public:
    void Awake() override;
    void Update() override;

    // Starts a shake from the present settings (restarts a running one).
    void PlayShake();
    // Ends a running shake where it is; nothing when none runs.
    void DisableShake();
    // One frame of fDeltaTime seconds.
    void Step(float fDeltaTime);

    Ref<Transform> camTransform;
    float m_fShakeValue = 0.0f;
    float m_fShakeAmount = 0.7f;
    float m_fDecreaseFactor = 1.0f;
    bool bActive = false;
    Vector3 v3OriginalPos;
    float fShakeValue = 0.0f;

private:
    Transform* Shaken();
    Vector3 InsideUnitSphere();

    SystemRandom m_Random{0};
};

}  // namespace ballpark

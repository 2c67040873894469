#pragma once
// CameraFov: animates its camera's field of view from a start value to the one at which a target
// (taken to be 1.8 units tall) fills a wanted share of the screen height.
//
//     fov->m_Target = body;  fov->m_fTargetRate = 0.3f;  fov->m_fStartFOV = 40;  fov->m_fFOVAnimDur = 0.5f;
//     fov->Initialize();     // the end value is computed now; the camera starts at 40 degrees
//
// Each game step (the variable-rate update, or the fixed-rate one when USE_FIXED_UPDATE is on)
// adds R27_GLOBAL::UPDATE_TIME to the clock; the step whose time exceeds the duration sets the end
// value exactly and stops.
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"

namespace ballpark {

class CameraFov : public Cloneable<CameraFov> {
public:
    // The largest field of view the end-value search tries: a wanted share that no field of view
    // reaches (one of 0 or less among them) ends there.
    static constexpr int kMaxSearchFov = 179;
    // The height of the target in world units.
    static constexpr float kTargetHeight = 1.8f;

    void Awake() override { useGUILayout(false); }
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Computes the end value for m_fTargetRate, sets the start value and starts the clock from 0.
    void Initialize();
    // Stops the animation where it is.
    void Clear() { m_Timer.ACTIVE(false); }
    // One game step of fStep seconds.
    void Step(float fStep);

    // The target's on-screen height as a share of the screen height at the camera's present field
    // of view; 0 without a target or camera.
    float ScreenRate() const;
    // The first whole field of view (from 1 degree up) at which the target's share is below fRate;
    // 1 for a share of 10 or more, kMaxSearchFov when none is. The camera keeps its field of view.
    float CalcTargetFov(float fRate) const;

    Ref<GameObject> m_Target;
    float m_fTargetRate = 0.0f;
    float m_fStartFOV = 0.0f;
    float m_fFOVAnimDur = 0.0f;
    Ref<Camera> m_Camera;
    float m_fTargetFov = 0.0f;
    CustomTimer m_Timer;
    float t_fRate = 0.0f;
    float t_fCalcFov = 0.0f;

private:
    Camera* OwnCamera() const;
};

}  // namespace ballpark

#pragma once
// CRotater: turns its object about the vertical axis by quarter turns, one every m_fTargetTime
// seconds, until it is stopped (the costume preview's turning figure).
//
//     rotater->SetActive(true, -1.0f);   // quarter turns of -90 degrees
//     rotater->SetActive(false, 0.0f);
//
// The step runs once per game step (the variable-rate update, or the fixed-rate one when
// USE_FIXED_UPDATE is on) and adds R27_GLOBAL::UPDATE_TIME; the step that reaches a quarter turn's
// time starts the next one from the object's present rotation without turning it.
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"

namespace ballpark {

class CRotater : public Cloneable<CRotater> {
public:
    void Awake() override { useGUILayout(false); }
    void Start() override { m_Timer.ACTIVE(false); }
    void Update() override;
    void FixedUpdate() override;

    // Starts (or stops) the turning in direction fValue (+1 or -1) from the present rotation.
    void SetActive(bool bActive, float fValue);
    // One game step of fStep seconds.
    void Step(float fStep);

    float m_fTargetTime = 3.0f;
    CustomTimer m_Timer;
    bool m_bRotate = false;
    float m_fDirection = 1.0f;
    Quaternion qtStart = Quaternion::identity();
    Quaternion qtEnd = Quaternion::identity();

private:
    // The quarter turn from the present rotation.
    void BeginQuarterTurn();
};

}  // namespace ballpark

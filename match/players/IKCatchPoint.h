#pragma once
// IKCatchPoint: the moving target that the glove hand follows during a running catch, on the child
// "IKCatchPoint" of a player template. IKStart sets it at the start offset (lifted by the catch
// height); after the wait it moves in a straight line to the end offset over the play time, then
// stays. It steps by the registry's update time, in the per-frame update or, with the fixed-update
// option, in the fixed step.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"
#include "match/players/IK_CATCHPOS_TYPE.h"

namespace ballpark {

class IKCatchPoint : public Cloneable<IKCatchPoint> {
public:
    IKCatchPoint() = default;
    IKCatchPoint(const IKCatchPoint&) = default;

    void Awake() override { useGUILayout(false); }
    void Start() override { m_Timer.ACTIVE(false); }
    void Update() override;
    void FixedUpdate() override;

    // Stores the path and times, restarts the timer in the waiting state and puts the point at the
    // start offset with fTargetY added to its height.
    void IKStart(const Vector3& v3StartDelta, const Vector3& v3EndDelta, float fTargetY, float fWaitTime,
                 float fPlayTime);

    float m_ffTargetY = 0.0f;
    float m_fPlayTime = 0.0f;
    float m_fWaitTime = 0.0f;
    Vector3 m_v3StartDelta;
    Vector3 m_v3EndDelta;
    IK_CATCHPOS_TYPE m_eCatchPosType = IK_CATCHPOS_TYPE::eIKCT_NONE;
    CustomTimer m_Timer;

private:
    void Step();
};

}  // namespace ballpark

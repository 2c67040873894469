#pragma once
// The hit ball and the thrown ball: twin scene components that fly a ball flight model by their
// action time. Both share BBFlightBallObject; the hit ball flies a BBHitBall, the thrown ball a
// BBThrowBall.
//
//     hit->Initialize();  hit->BBall()->BForce(f); ...;  hit->BuildBall(false, BALL_UPDATE_TYPE::e_BUT_NORMAL);
//
// Each flight reports its first bounce, its last bounce, a home run and its end to the play manager
// (TINFO::PMANAGER) at most once.
#include <cstdint>

#include "foundation/Engine.h"
#include "match/physics/BALL_UPDATE_TYPE.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBThrowBall.h"
#include "match/physics/BObject.h"

namespace ballpark {

// The play events the flying balls report.
struct BallPlayEvent {
    static constexpr int32_t ePE_TBA_HOMERUN_END = 76;
    static constexpr int32_t ePE_TBA_BALL_BOUND = 77;
    static constexpr int32_t ePE_TBA_BALL_BOUND_END = 78;
    static constexpr int32_t ePE_TBA_BALL_END = 79;
};

template <class TModel>
class BBFlightBallObject : public Behaviour, public BObject {
public:
    // Resets the object and its model; shadow limits from the adjust rules.
    void Initialize();
    // One step followed by the shadow placement.
    void ForceUpdate(float fDelta);
    // The step itself; false when not active.
    bool BallUpdate(float fDelta);
    void UpdateShadow(float fBallY);
    // Reports the home run once.
    bool CheckHomeRun(float fTime);
    // Started (or stopped) at action time 0. A flight started inside a fixed step takes its first
    // step of its own in the next fixed step: its action time is the match time since the step it
    // was built in, whether or not its behaviour had already run in that step.
    void SetActive(bool bActive);
    void SetBallSize(float fSize);
    void Clear() {}

    Vector3 GetPosition(float fTime) const { return m_Ball.GetPosition(fTime); }
    bool IsImpact() const { return m_Ball.GetFirstImpactTime() < m_fActionTime; }
    bool IsRolling() const { return m_Ball.IsRolling(m_fActionTime); }
    bool IsBouncing() const { return m_Ball.IsBouncing(m_fActionTime); }
    const BBBallItem* GetCurrentBallItem() const { return m_Ball.GetCurrentBallItem(m_fActionTime); }

    Vector3 GetFirstImpactPosition() const { return m_Ball.GetFirstImpactPosition(); }
    float GetFirstImpactDistance(const Vector3& v3Pos) const {
        return Vector3::Distance(v3Pos, m_Ball.GetFirstImpactPosition());
    }
    Vector3 GetImpactPosition(int index) const { return m_Ball.GetImpactPosition(index); }
    float GetImpactTime(int index) const { return m_Ball.GetImpactTime(index); }
    Vector3 GetLastImpactPosition() const { return m_Ball.GetLastImpactPosition(); }
    float GetFirstImpactTime() const { return m_Ball.GetFirstImpactTime(); }
    float GetLastImpactTime() const { return m_Ball.GetLastImpactTime(); }
    const BBBallItem* GetFirstBoudItem() const { return m_Ball.GetFirstBoudItem(); }
    float GetFirstMaxBoudPosition() const { return m_Ball.GetFirstMaxBoudPosition(); }
    Vector3 GetFirstReachYPosition(float fY, float& fTime) const { return m_Ball.GetFirstReachYPosition(fY, fTime); }
    float GetReachTime(float fDist) const { return m_Ball.GetReachTime(fDist); }
    const BBBallItem* GetBoundItem(int index) const { return m_Ball.GetBoundItem(index); }
    const BBBallItem* GetRollItem(int index) const { return m_Ball.GetRollItem(index); }
    bool CalcFenseImpactPosition(Vector3& v3ImpactPos) const { return m_Ball.CalcFenseImpactPosition(v3ImpactPos); }
    bool CheckOverFence(int& index) const { return m_Ball.CheckOverFence(index); }
    bool CalcBoundIndex(float fTime, int& Index) const { return m_Ball.CalcBoundIndex(fTime, Index); }
    bool CalcRollIndex(float fTime, int& Index) const { return m_Ball.CalcRollIndex(fTime, Index); }

    float BForce() const { return m_Ball.BForce(); }
    void BForce(float value) { m_Ball.BForce(value); }
    float BLRDegree() const { return m_Ball.BLRDegree(); }
    void BLRDegree(float value) { m_Ball.BLRDegree(value); }
    float BLHDegree() const { return m_Ball.BLHDegree(); }
    void BLHDegree(float value) { m_Ball.BLHDegree(value); }
    const Quaternion& BRotate() const { return m_Ball.BRotate(); }
    void BRotate(const Quaternion& value) { m_Ball.BRotate(value); }
    const Vector3& BHitPos() const { return m_Ball.BHitPos(); }
    void BHitPos(const Vector3& value) { m_Ball.BHitPos(value); }
    const Vector3& BEForce() const { return m_Ball.BEForce(); }
    void BEForce(const Vector3& value) { m_Ball.BEForce(value); }
    float BLiveTime() const { return m_Ball.BLiveTime(); }
    float BOForce() const { return m_fOrigForce; }
    void BOForce(float value) { m_fOrigForce = value; }
    bool BImpacted() const { return m_bImpacted; }
    float BActionTime() const { return m_fActionTime; }
    TModel* BBall() { return &m_Ball; }
    const TModel* BBall() const { return &m_Ball; }
    BALL_UPDATE_TYPE UPDATE_TYPE() const { return m_eUpdateType; }
    bool BACTIVE() const { return m_bActive; }

    // BObject: the model's position at the action time (held at the live time once reached).
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override;
    GameObject* GetBaseObject() override { return gameObject(); }

    TModel m_Ball;
    bool m_bActive = false;
    bool m_bReportHomeRun = false;
    bool m_bImpacted = false;
    bool m_bImpactEnd = false;
    float m_fActionTime = 0.0f;
    float m_fOrigForce = 0.0f;
    Ref<Transform> BShadow;
    BALL_UPDATE_TYPE m_eUpdateType = BALL_UPDATE_TYPE::e_BUT_NORMAL;
    Vector3 m_v3LastPos = Vector3::zero();
    float m_fHeightMax = 8.0f;
    float m_fScaleMin = 1.0f;
    float m_fScaleMax = 3.0f;
    Vector3 m_v3Pos = Vector3::zero();
    // The fixed step the flight was started in, while it has not yet stepped (held).
    bool m_bHeldInStartStep = false;
    float m_fStartStepTime = 0.0f;

protected:
    BBFlightBallObject() { m_Ball.Initialize(); }
    BBFlightBallObject(const BBFlightBallObject&) = default;

    // The time from which an arc that flew over the fence counts as a home run.
    virtual float HomeRunTime(const BBThrowBallBound& arc) const = 0;
    // The self-advance: a step unless the caller drives the ball.
    void SelfAdvance(float fDelta);
    // A play event to the match of the play state the ball flies for.
    void Report(int32_t ePlayEvent) const;
};

class BBHitBallObject : public Cloneable<BBHitBallObject, BBFlightBallObject<BBHitBall>> {
public:
    BBHitBallObject() = default;
    BBHitBallObject(const BBHitBallObject&) = default;

    // Records the update type, builds the flight (converting the force unless bPhysicForce), sets
    // active with action time 0. Always true.
    bool BuildBall(bool bPhysicForce, BALL_UPDATE_TYPE eUpdateType);
    bool CheckUpdateImpact() const { return m_bImpacted; }
    float Calc2BaseRunTime() const { return m_Ball.GetFirstImpactTime() + 1.0f; }
    float CalcHomeRunTime() const { return m_Ball.GetFirstImpactTime(); }

    void FixedUpdate() override;

protected:
    float HomeRunTime(const BBThrowBallBound& arc) const override { return arc.BImpactTime(); }
};

class BBThrowBallObject : public Cloneable<BBThrowBallObject, BBFlightBallObject<BBThrowBall>> {
public:
    BBThrowBallObject() = default;
    BBThrowBallObject(const BBThrowBallObject&) = default;

    // As the hit ball with the time rate fRate; false (and nothing started) when the model refuses.
    bool BuildBall(bool bPhysicForce, float fRate, BALL_UPDATE_TYPE eUpdateType);
    float GetFirstReachTime(float fDist) const { return m_Ball.GetFirstReachTime(fDist); }
    float Calc2BaseRunTime() const { return m_Ball.Bound(0).BImpactTime() + 1.0f; }
    float CalcHomeRunTime() const { return m_Ball.Bound(0).BHomeRunImpactTime() + 1.0f; }

    // Steps each frame with the fixed-update option off, each fixed step with it on.
    void Update() override;
    void FixedUpdate() override;

protected:
    float HomeRunTime(const BBThrowBallBound& arc) const override { return arc.BHomeRunImpactTime(); }
};

extern template class BBFlightBallObject<BBHitBall>;
extern template class BBFlightBallObject<BBThrowBall>;

}  // namespace ballpark

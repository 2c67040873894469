#pragma once
// PlayerBlendTree: the run-blend tester of an animation test scene. It runs a figure from a start
// to a target point while it drives the blend of the run animation: the state "Run_Blend 0" with
// the float parameter "Speed" at 1 while running, falling linearly to 0 over the last
// m_fReduceDist metres, and -0.01 once the run has ended. A run lasts 13.5 s per 100 m. OnRun goes
// in a straight line; OnSplineMove along a four-point path that swings out to one side (the
// table-driven spline, or a cubic Bezier curve with m_bUseBezier) and still ends exactly at the
// target. F1 sets the time scale to 0.2 and F2 back to 1. The scene view shows the paths and the path's end
// direction (OnDrawGizmos).
#include <array>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"
#include "match/physics/BBSpline.h"
#include "match/physics/BSpline.h"
#include "presentation/animation/devtools/PLAYER_RUN_TYPE.h"

namespace ballpark {

class PlayerBlendTree : public Cloneable<PlayerBlendTree> {
public:
    static constexpr float kSecondsPer100m = 13.5f;
    static constexpr float kEndedSpeed = -0.01f;

    PlayerBlendTree() = default;
    PlayerBlendTree(const PlayerBlendTree& other);

    void Awake() override { useGUILayout(false); }
    // Initialises the registry and stops both runs.
    void Start() override;
    void Update() override;
    // The scene view's marks: both paths (the spline green, the Bezier curve yellow, each as
    // kPathGizmoSegments lines), a white line from the target one metre toward the start turned by the
    // swing angle, and a grey 0.2 m cube at its end.
    void OnDrawGizmos() override;
    static constexpr int kPathGizmoSegments = 20;

    void OnRun();
    void OnSplineMove();
    void SetRateValue(PLAYER_RUN_TYPE eType, float fMin, float fMax);
    // The band a distance from the start lies in and the blend rate there: 1 in the run band, else
    // falling from 1 to 0 across the reduce band.
    PLAYER_RUN_TYPE FindRunType(float fDist, float& fRate) const;

    // The run's duration in seconds (13.5 s per 100 m); sets the two bands.
    float CalcRunTime();
    // The four path points for the side m_bLeft.
    void CalcSplinePoints();

    Ref<Animator> m_Player;
    Vector3 v3StartPos;
    Vector3 v3TargetPos;
    float m_fReduceDist = 1.0f;
    CustomTimer m_ReduceTimer;
    float m_fReacTime = 0.0f;
    std::array<float, 2> m_fRateMinArray{};
    std::array<float, 2> m_fRateMaxArray{};
    std::unique_ptr<BBSpline> m_Spline;
    bool m_bLeft = false;
    CustomTimer m_SplineTimer;
    float m_fSplineMoveTime = 0.0f;
    std::array<Vector3, 4> m_v3SplinePos{};
    float m_fSplineSRate = 1.5f;
    float m_fSplineMRate = 2.0f;
    std::unique_ptr<BSpline> m_BSpline;
    bool m_bUseBezier = false;
    float fYAngle = 0.0f;

private:
    void StepRun();
    void StepSpline();
    // Places the figure on the path at t and returns the position (zero without a path).
    Vector3 PlaceOnPath(float t);
    void Place(const Vector3& v3Pos);
    void Face(const Vector3& v3Point);
    void SetSpeed(float fSpeed);
    // "Speed" = the blend rate at the position's distance from the start.
    void SpeedAt(const Vector3& v3Pos);
    Transform* Figure() const;
};

}  // namespace ballpark

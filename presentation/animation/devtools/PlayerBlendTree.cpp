/*
 * Moves a figure from a start to a target point, straight or along a curved path, and sets its
 * animator's blend value from its distance to the start. OnRun and OnSplineMove each begin a run:
 * CalcRunTime sets the duration and the two distance bands, then the figure is placed, turned and
 * put in the run state. Update advances the active timers, turns elapsed time into a fraction of
 * the duration and has SpeedAt look the new position up in the bands. The two runs have their own
 * timers but share the figure and the bands.
 */
#include "presentation/animation/devtools/PlayerBlendTree.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/log/Console.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBMath.h"
#include "presentation/animation/devtools/DeveloperKeys.h"

namespace ballpark {

namespace {

constexpr const char* kRunBlendState = "Run_Blend 0";
constexpr const char* kSpeedParam = "Speed";

// The enum's number serves directly as the index into both rate arrays.
int Band(PLAYER_RUN_TYPE eType) { return static_cast<int>(eType); }

}  // namespace

// Written by hand because the two splines are held by unique_ptr: the copy gets its own spline
// objects, or null where the source has none. A field added to the class must be added here too,
// or copies start with its default.
PlayerBlendTree::PlayerBlendTree(const PlayerBlendTree& other)
    : Cloneable(other),
      m_Player(other.m_Player),
      v3StartPos(other.v3StartPos),
      v3TargetPos(other.v3TargetPos),
      m_fReduceDist(other.m_fReduceDist),
      m_ReduceTimer(other.m_ReduceTimer),
      m_fReacTime(other.m_fReacTime),
      m_fRateMinArray(other.m_fRateMinArray),
      m_fRateMaxArray(other.m_fRateMaxArray),
      m_Spline(other.m_Spline ? std::make_unique<BBSpline>(*other.m_Spline) : nullptr),
      m_bLeft(other.m_bLeft),
      m_SplineTimer(other.m_SplineTimer),
      m_fSplineMoveTime(other.m_fSplineMoveTime),
      m_v3SplinePos(other.m_v3SplinePos),
      m_fSplineSRate(other.m_fSplineSRate),
      m_fSplineMRate(other.m_fSplineMRate),
      m_BSpline(other.m_BSpline ? std::make_unique<BSpline>(*other.m_BSpline) : nullptr),
      m_bUseBezier(other.m_bUseBezier),
      fYAngle(other.fYAngle) {}

void PlayerBlendTree::Start() {
    R27_GLOBAL::Initilaize();
    m_ReduceTimer.ACTIVE(false);
    m_SplineTimer.ACTIVE(false);
}

void PlayerBlendTree::Update() {
    DeveloperKeys::TimeScaleKeys(KeyCode::F1, 0.2f, KeyCode::F2);
    StepRun();
    StepSpline();
}

// The upper check matters because a band number past the two array places would write outside
// them.
void PlayerBlendTree::SetRateValue(PLAYER_RUN_TYPE eType, float fMin, float fMax) {
    const int band = Band(eType);
    if (band < 0 || band >= static_cast<int>(m_fRateMinArray.size())) return;
    m_fRateMinArray[band] = fMin;
    m_fRateMaxArray[band] = fMax;
}

PLAYER_RUN_TYPE PlayerBlendTree::FindRunType(float fDist, float& fRate) const {
    const int run = Band(PLAYER_RUN_TYPE::ePRT_RUN);
    // The run band excludes its upper end. A distance exactly on the border falls to the reduce
    // band, where t is 0 and the rate is still 1, so the blend doesn't jump.
    if (fDist >= m_fRateMinArray[run] && fDist < m_fRateMaxArray[run]) {
        fRate = 1.0f;
        return PLAYER_RUN_TYPE::ePRT_RUN;
    }
    const int reduce = Band(PLAYER_RUN_TYPE::ePRT_REDUCE);
    const float width = m_fRateMaxArray[reduce] - m_fRateMinArray[reduce];
    // A reduce band without width is passed at once: the runner has stopped.
    const float t = width > 0.0f ? (fDist - m_fRateMinArray[reduce]) / width : 1.0f;
    // The clamp holds the rate at 0 for distances past the target. With a reduce band of 26 to 27
    // m, a distance of 26.25 m gives t = 0.25 and a rate of 0.75.
    fRate = Mathf::Clamp01(Mathf::Lerp(1.0f, 0.0f, t));
    return PLAYER_RUN_TYPE::ePRT_REDUCE;
}

// For 27 m and a reduce distance of 1 m the bands are 0..26 and 26..27 and the run takes 3.645 s.
// If the whole run is shorter than the reduce distance, the run band is empty: 0.5 m gives a
// reduce band of -0.5..0.5, so the figure starts at rate 0.5.
float PlayerBlendTree::CalcRunTime() {
    const float dist = Vector3::Distance(v3StartPos, v3TargetPos);
    SetRateValue(PLAYER_RUN_TYPE::ePRT_RUN, 0.0f, dist - m_fReduceDist);
    SetRateValue(PLAYER_RUN_TYPE::ePRT_REDUCE, dist - m_fReduceDist, dist);
    return dist * 0.01f * kSecondsPer100m;
}

Transform* PlayerBlendTree::Figure() const {
    Animator* animator = m_Player.get();
    return animator ? animator->transform() : nullptr;
}

void PlayerBlendTree::Place(const Vector3& v3Pos) {
    if (Transform* figure = Figure()) figure->position(v3Pos);
}

// Turns from the figure's current position, so Place has to come first when a run starts. A point
// at that very position gives no direction, and the rotation is then left alone.
void PlayerBlendTree::Face(const Vector3& v3Point) {
    Transform* figure = Figure();
    if (!figure) return;
    const Vector3 dir = v3Point - figure->position();
    if (dir.sqrMagnitude() > 0.0f) figure->rotation(Quaternion::LookRotation(dir));
}

void PlayerBlendTree::SetSpeed(float fSpeed) {
    Animator* animator = m_Player.get();
    if (animator && animator->isInitialized()) animator->SetFloat(kSpeedParam, fSpeed);
}

// The distance is the straight line from the start, on the curved path too, and not the length
// travelled.
void PlayerBlendTree::SpeedAt(const Vector3& v3Pos) {
    float rate = 0.0f;
    FindRunType(Vector3::Distance(v3StartPos, v3Pos), rate);
    SetSpeed(rate);
}

void PlayerBlendTree::OnRun() {
    m_fReacTime = CalcRunTime();
    m_ReduceTimer.ACTIVE(true);
    Place(v3StartPos);
    Face(v3TargetPos);
    Animator* animator = m_Player.get();
    if (animator && animator->isInitialized()) animator->Play(kRunBlendState);
}

void PlayerBlendTree::StepRun() {
    if (!m_ReduceTimer.ACTIVE()) return;
    m_ReduceTimer.TIME(m_ReduceTimer.TIME() + Time::smoothDeltaTime());
    const float elapsed = m_ReduceTimer.TIME();
    // A run of no length has duration 0 and fails this test at once, so the division below never
    // sees a zero.
    if (elapsed < m_fReacTime) {
        const Vector3 pos = Vector3::Lerp(v3StartPos, v3TargetPos, elapsed / m_fReacTime);
        Place(pos);
        SpeedAt(pos);
        return;
    }
    m_ReduceTimer.ACTIVE(false);
    SetSpeed(kEndedSpeed);
}

// Fills the four control points from the start, the target and the side. Needs v3StartPos and
// v3TargetPos set, and leaves the swing angle in fYAngle for OnDrawGizmos.
void PlayerBlendTree::CalcSplinePoints() {
    const Vector3& S = v3StartPos;
    const Vector3& T = v3TargetPos;
    const float side = m_bLeft ? -90.0f : 90.0f;
    // The angle whose tangent is m_fSplineMRate over a third of the run: 2 over 30 / 3 = 10 gives
    // about 11.3 degrees.
    const float swing = std::atan(m_fSplineMRate / (Vector3::Distance(S, T) / 3.0f)) * Mathf::Rad2Deg;
    fYAngle = m_bLeft ? swing : -swing;
    engine::Console::LogError(" 각도 = " + std::to_string(fYAngle));
    // The last control point lies one metre from the target, on the line back to the start turned
    // by the swing angle. StepSpline covers the rest by placing the figure on the target when time
    // is up.
    const Vector3 p3 = T + Quaternion::AngleAxis(fYAngle, Vector3::up()) * (S - T).normalized();
    const float d = Vector3::Distance(S, p3) / 3.0f;
    const Vector3 u = (T - S).normalized();
    m_v3SplinePos[0] = S;
    m_v3SplinePos[1] = BBMath::CalcInversePosition(S + u * d, p3, side, m_fSplineSRate);
    m_v3SplinePos[2] = BBMath::CalcInversePosition(S + u * (2.0f * d), p3, side, m_fSplineMRate);
    m_v3SplinePos[3] = p3;
}

void PlayerBlendTree::OnSplineMove() {
    m_SplineTimer.ACTIVE(true);
    m_fSplineMoveTime = CalcRunTime();
    Place(v3StartPos);
    Face(v3TargetPos);
    Animator* animator = m_Player.get();
    if (animator && animator->isInitialized()) animator->Play(kRunBlendState);
    SetSpeed(1.0f);
    // Both curves are built from m_v3SplinePos, so the points must be computed before either
    // Initialize.
    CalcSplinePoints();
    m_BSpline = std::make_unique<BSpline>();
    m_BSpline->Initialize(static_cast<int>(m_v3SplinePos.size()), m_v3SplinePos.data());
    // The spline needs the spline data table; without it only the Bezier path runs.
    m_Spline = std::make_unique<BBSpline>();
    try {
        m_Spline->Initialize(static_cast<int>(m_v3SplinePos.size()), m_v3SplinePos.data());
    } catch (const std::runtime_error& e) {
        engine::Console::LogError(std::string("PlayerBlendTree: ") + e.what());
        // PlaceOnPath and OnDrawGizmos test this pointer, so a spline that failed to initialise
        // must not stay behind.
        m_Spline.reset();
    }
}

Vector3 PlayerBlendTree::PlaceOnPath(float t) {
    if (!m_bUseBezier) {
        if (!m_Spline) return Vector3::zero();
        const Vector3 pos = m_Spline->FindSplinePoint(t);
        // Looks a tenth of the path ahead to find the facing. From t = 0.9 on that point would lie
        // at or past the end, so the figure faces the target instead.
        Face(t + 0.1f >= 1.0f ? v3TargetPos : m_Spline->FindSplinePoint(t + 0.1f));
        Place(pos);
        return pos;
    }
    if (!m_BSpline) return Vector3::zero();
    const Vector3 pos = m_BSpline->GetPoint(t);
    Place(pos);
    // Face subtracts the figure's position, so with the figure already at pos the curve's
    // direction is what remains.
    Face(pos + m_BSpline->GetDirection(t));
    return pos;
}

void PlayerBlendTree::OnDrawGizmos() {
    const auto drawPath = [](const Color& color, const auto& pointAt) {
        Gizmos::color(color);
        Vector3 from = pointAt(0.0f);
        for (int i = 1; i <= kPathGizmoSegments; ++i) {
            // The cast keeps the division in floating point; with integers each step before the
            // last would give 0.
            const Vector3 to = pointAt(static_cast<float>(i) / kPathGizmoSegments);
            Gizmos::DrawLine(from, to);
            from = to;
        }
    };
    if (m_Spline) drawPath(Color::green(), [&](float t) { return m_Spline->FindSplinePoint(t); });
    if (m_BSpline) drawPath(Color::yellow(), [&](float t) { return m_BSpline->GetPoint(t); });
    // The same point as the last one in CalcSplinePoints, worked out from the present start and
    // target. While fYAngle is still 0 the line points straight at the start.
    const Vector3 end =
        v3TargetPos + Quaternion::AngleAxis(fYAngle, Vector3::up()) * (v3StartPos - v3TargetPos).normalized();
    Gizmos::color(Color::white());
    Gizmos::DrawLine(v3TargetPos, end);
    Gizmos::color(Color::grey());
    Gizmos::DrawCube(end, Vector3(0.2f, 0.2f, 0.2f));
}

void PlayerBlendTree::StepSpline() {
    if (!m_SplineTimer.ACTIVE()) return;
    m_SplineTimer.TIME(m_SplineTimer.TIME() + Time::deltaTime());
    const float elapsed = m_SplineTimer.TIME();
    if (elapsed < m_fSplineMoveTime) {
        SpeedAt(PlaceOnPath(elapsed / m_fSplineMoveTime));
        return;
    }
    m_SplineTimer.ACTIVE(false);
    Place(v3TargetPos);
    SetSpeed(kEndedSpeed);
}

}  // namespace ballpark

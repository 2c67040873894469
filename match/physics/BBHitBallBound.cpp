/*
 * Solves one arc of a ball in closed form from a start point and velocity, then looks for what
 * ends it. BuildBall finds the landing time from the height equation and hands it to
 * FindFenceImpact or FindImpact, which test chords of the curve against meshes; Contact or EndAt
 * then stores the impact point, normal and time. GetNextVelocity reads that stored impact, so it
 * belongs after a build. Two clocks are in use: physical seconds since the arc began, which
 * CalcBallPosition takes, and the flight clock, which CalcGlobalPosition and the range checks
 * take.
 */
#include "match/physics/BBHitBallBound.h"

#include <cmath>

#include "foundation/LOG_MANAGER.h"
#include "match/physics/BBMath.h"
#include "match/physics/MathExt.h"

namespace ballpark {

namespace {
// Chords per search. More of them follow the curve closer, at the price of one more intersection
// test each.
constexpr int kSearchSteps = 10;
constexpr float kTolerance = 0.1f;
int Result(IMPACT_RESULT r) { return static_cast<int>(r); }
}  // namespace

// BuildBall sets the active and fence flags but never clears them, so an arc that is reused needs
// this call first.
void BBHitBallBound::Initialize() {
    m_v3StartPos = Vector3::zero();
    m_v2HVelocity = Vector2::zero();
    m_v3Accel = Vector3::zero();
    m_fSVerticalVelocity = 0.0f;
    m_fStartTime = 0.0f;
    m_fRateImpactTime = 0.0f;
    m_fRealImpactTime = 0.0f;
    m_fBallRate = 1.0f;
    m_v3ImpactPos = Vector3::zero();
    m_v3ImpactNormal = Vector3::up();
    m_bActive = false;
    m_bOverFence = false;
    m_bImpactFense = false;
    m_bUsEOForce = false;
}

int BBHitBallBound::BuildBall(float fStartTIme, const Vector3& v3StartPos, const Vector3& v3startVelocity,
                              const Vector3& m_v3OFVelocity, bool bUseEForce, bool UseFenseIntersection) {
    m_fStartTime = fStartTIme;
    m_v3StartPos = v3StartPos;
    m_v2HVelocity = Vector2(v3startVelocity.x, v3startVelocity.z);
    m_fSVerticalVelocity = v3startVelocity.y;
    m_v3Accel = Vector3(0.5f * m_v3OFVelocity.x, m_v3OFVelocity.y, m_v3OFVelocity.z);
    m_bUsEOForce = bUseEForce;
    // Height over time, with ground level at 0. The extra y component enters as added vertical
    // speed, not as an acceleration, and CalcBallPosition has to use the same sum or the landing
    // time no longer fits the curve.
    m_QE.SetEquation(-4.905f, m_fSVerticalVelocity + m_v3Accel.y, v3StartPos.y);
    float r1 = 0.0f;
    float r2 = 0.0f;
    if (m_QE.Calc(0.0f, r1, r2) != 2) return Result(IMPACT_RESULT::eIR_NONE);
    m_bActive = true;
    // The larger root is the landing. From height 1 with vertical speed 9.81 the roots are about
    // -0.10 and 2.10, and the arc ends at 2.10.
    const float end = Mathf::Max(r1, r2);
    Vector3 point;
    Vector3 normal;
    return UseFenseIntersection ? FindFenceImpact(end, point, normal) : FindImpact(end, point, normal);
}

// The y member of m_v2HVelocity holds the speed along z. The height floor keeps the ball from
// sinking at or after landing, but x and z run on for times past the impact.
Vector3 BBHitBallBound::CalcBallPosition(float fTime) const {
    const float t = fTime;
    const float x = m_v3StartPos.x + m_v2HVelocity.x * t + 0.5f * m_v3Accel.x * t * t;
    const float z = m_v3StartPos.z + m_v2HVelocity.y * t + 0.5f * m_v3Accel.z * t * t;
    const float y = m_v3StartPos.y + (m_fSVerticalVelocity + m_v3Accel.y) * t - 4.905f * t * t;
    return {x, Mathf::Max(y, 0.05f), z};
}

// Turns the flight clock into physical time by the share of the arc that has passed: an arc that
// starts at 2 and lasts 1.5 is at physical time 0.5 when the clock reads 2.5. An arc with no
// duration yields its start point instead of a division by zero.
Vector3 BBHitBallBound::CalcGlobalPosition(float fTime) const {
    const float physical =
        m_fRateImpactTime == 0.0f ? 0.0f : (fTime - m_fStartTime) / m_fRateImpactTime * m_fRealImpactTime;
    return CalcBallPosition(physical);
}

// Both ends count as inside, so at the exact end time this and CheckOverRange are both true.
bool BBHitBallBound::CheckRange(float fTime) const {
    return m_fStartTime <= fTime && fTime <= m_fStartTime + m_fRateImpactTime;
}

bool BBHitBallBound::CheckOverRange(float fTime) const { return fTime >= m_fStartTime + m_fRateImpactTime; }

// Sets both durations together; CalcGlobalPosition divides one by the other, so they must not be
// changed separately.
void BBHitBallBound::SetRealImpactTime(float fRealImpactTime) {
    m_fRealImpactTime = fRealImpactTime;
    m_fRateImpactTime = m_fBallRate * fRealImpactTime;
}

// Ends the arc without a mesh contact: the impact is the curve's point at fEndTime with an upward
// normal, and the given result is passed through.
int BBHitBallBound::EndAt(float fEndTime, int result) {
    m_v3ImpactPos = CalcBallPosition(fEndTime);
    m_v3ImpactNormal = Vector3::up();
    SetRealImpactTime(fEndTime);
    return result;
}

// Turns a mesh hit into a result and stores the impact. It returns -1 before touching any state
// when the mesh kind doesn't stop the ball; after the home run wall that includes wire, web and
// fence, leaving the stand as the one kind that counts.
int BBHitBallBound::Contact(const MeshType* marker, const Vector3& point, const Vector3& normal, bool afterWall) {
    int result = -1;
    switch (marker->m_MeshType) {
        case MESH_TYPE::eMT_WIRE:
        case MESH_TYPE::eMT_WEB: result = afterWall ? -1 : Result(IMPACT_RESULT::eIR_IMPACT_MESH); break;
        case MESH_TYPE::eMT_FENCE: result = afterWall ? -1 : Result(IMPACT_RESULT::eIR_IMPACT_FENSE); break;
        case MESH_TYPE::eMT_STAND: result = Result(IMPACT_RESULT::eIR_IMPACT_STAND); break;
        default: break;
    }
    if (result < 0) return -1;
    if (result != Result(IMPACT_RESULT::eIR_IMPACT_STAND)) m_bImpactFense = true;
    float dist = 0.0f;
    float time = 0.0f;
    // The hit test gives a place but no time, so the time is worked back from the distance between
    // the start and that point.
    CalcPosResource(m_v3StartPos, point, 0.0f, dist, time);
    m_v3ImpactPos = point;
    m_v3ImpactNormal = normal;
    SetRealImpactTime(time);
    return result;
}

// A straight cast from start to landing point decides first whether a fence is crossed at all.
// Without one the arc ends on the ground and the curve search is skipped.
int BBHitBallBound::FindFenceImpact(float fEndTime, Vector3& v3ImpactPos, Vector3& v3ImpactNormal) {
    Vector3 fencePoint;
    const MeshType* fence =
        BBMath::CalcIntersection(BBMath::ciMaskFence, m_v3StartPos, CalcBallPosition(fEndTime), 0.1f, fencePoint);
    int result = Result(IMPACT_RESULT::eIR_IMPACT_GROUND);
    if (fence != nullptr && fence->m_MeshType == MESH_TYPE::eMT_FENCE) {
        float dist = 0.0f;
        float t0 = 0.0f;
        CalcPosResource(m_v3StartPos, fencePoint, -0.5f, dist, t0);
        Vector3 hit;
        Vector3 normal;
        const MeshType* first = FindMeshTypeWithLoop(BBMath::ciMask3DHomeRunFence, t0, fEndTime, kSearchSteps, hit, normal);
        // From here a fence has been crossed, so an arc that meets nothing more ends as
        // eIR_IMPACT_NONE, not as a ground impact.
        result = Result(IMPACT_RESULT::eIR_IMPACT_NONE);
        if (first != nullptr && first->m_MeshType == MESH_TYPE::eMT_HOMERUN_WALL) {
            m_bOverFence = true;
            // Passing the home run wall doesn't stop the ball. The same time window is searched
            // again with the other mask for something behind it.
            const MeshType* second = FindMeshTypeWithLoop(BBMath::ciMask3DFence, t0, fEndTime, kSearchSteps, hit, normal);
            if (second != nullptr) {
                const int r = Contact(second, hit, normal, true);
                if (r >= 0) result = r;
            }
        } else if (first != nullptr) {
            const int r = Contact(first, hit, normal, false);
            if (r >= 0) result = r;
        }
    }
    // The contact results already had their impact stored by Contact; running EndAt for them would
    // overwrite it with the landing point.
    if (result == Result(IMPACT_RESULT::eIR_IMPACT_GROUND) || result == Result(IMPACT_RESULT::eIR_IMPACT_NONE))
        EndAt(fEndTime, result);
    v3ImpactPos = m_v3ImpactPos;
    v3ImpactNormal = m_v3ImpactNormal;
    return result;
}

// Searches the whole arc from time 0 with no straight cast before it. A mesh that Contact refuses,
// such as the home run wall, gives eIR_IMPACT_NONE, and m_bOverFence is not set on this path.
int BBHitBallBound::FindImpact(float fEndTime, Vector3& v3ImpactPos, Vector3& v3ImpactNormal) {
    Vector3 hit;
    Vector3 normal;
    const MeshType* marker = FindMeshTypeWithLoop(BBMath::ciMask3DHomeRunFence, 0.0f, fEndTime, kSearchSteps, hit, normal);
    int result = Result(IMPACT_RESULT::eIR_IMPACT_GROUND);
    if (marker != nullptr) {
        const int r = Contact(marker, hit, normal, false);
        result = r >= 0 ? r : Result(IMPACT_RESULT::eIR_IMPACT_NONE);
    }
    if (result == Result(IMPACT_RESULT::eIR_IMPACT_GROUND) || result == Result(IMPACT_RESULT::eIR_IMPACT_NONE))
        EndAt(fEndTime, result);
    v3ImpactPos = m_v3ImpactPos;
    v3ImpactNormal = m_v3ImpactNormal;
    return result;
}

// Cuts the time window into equal chords and tests them in time order, so the earliest chord with
// a hit wins. A window of 0 to 2 with 10 steps tests chords of 0.2 each. The hit lies on a chord,
// so it can be slightly off the true curve.
MeshType* BBHitBallBound::FindMeshTypeWithLoop(int layerMask, float fStartTime, float fEndTime, int count,
                                               Vector3& v3ImpactPos, Vector3& v3ImpactNormal) const {
    v3ImpactPos = Vector3::zero();
    v3ImpactNormal = Vector3::zero();
    if (count <= 0) return nullptr;
    const float step = (fEndTime - fStartTime) / static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        const Vector3 a = CalcBallPosition(fStartTime + static_cast<float>(k) * step);
        const Vector3 b = CalcBallPosition(fStartTime + static_cast<float>(k + 1) * step);
        if (MeshType* marker = BBMath::CalcIntersection(layerMask, a, b, v3ImpactPos, v3ImpactNormal)) return marker;
    }
    return nullptr;
}

void BBHitBallBound::CalcPosResource(const Vector3& v3SPos, const Vector3& v3EPos, float fPickAdjust, float& fPickDist,
                                     float& fTime) const {
    // With almost no travel along z, the z equation can't tell the time, so distance over
    // horizontal speed is used instead. In the other branch fPickDist is signed: from z 30 to z 10
    // it is -20. In both, fPickAdjust shifts the time but not the returned distance.
    if (Mathf::Abs(v3EPos.z - v3SPos.z) <= 0.001f) {
        fPickDist = Vector3::Distance(v3SPos, v3EPos);
        fTime = CalcBallReachTImeWithZeroZ(fPickDist + fPickAdjust);
    } else {
        fPickDist = v3EPos.z - v3SPos.z;
        fTime = GetTimeForReachingDistanceZ(fPickDist + fPickAdjust);
    }
}

// The horizontal part points from the start to the position at fTime and keeps the launch speed,
// so on a curved path it is the average heading, not the current one.
Vector3 BBHitBallBound::GetTangentialVelocity(float fTime) const {
    const Vector2 d = GetPosition2D(fTime) - Vector2(m_v3StartPos.x, m_v3StartPos.z);
    const Vector2 h = d.normalized() * HorizontalSpeed();
    return {h.x, m_fSVerticalVelocity + m_v3Accel.y - BBMath::cfGravity * fTime, h.y};
}

// Takes the heading from the last 0.1 of the path, which follows a bend that GetTangentialVelocity
// averages out. The speed is still the launch speed.
Vector3 BBHitBallBound::GetInstantaneousVelocity(float fTime) const {
    const Vector2 d = GetPosition2D(fTime) - GetPosition2D(fTime - 0.1f);
    const Vector2 h = d.normalized() * HorizontalSpeed();
    return {h.x, m_fSVerticalVelocity + m_v3Accel.y - BBMath::cfGravity * fTime, h.y};
}

Vector3 BBHitBallBound::GetNextVelocity(int eResult, float fStartLHValue) const {
    const float T = m_fRealImpactTime;
    switch (static_cast<IMPACT_RESULT>(eResult)) {
        case IMPACT_RESULT::eIR_IMPACT_GROUND: {
            const Vector3 v = m_bUsEOForce ? GetInstantaneousVelocity(T) : GetTangentialVelocity(T);
            const Vector3 r = Vector3::Reflect(v, m_v3ImpactNormal);
            // The ground keeps the horizontal direction and damps each part by its own factor:
            // arriving at (10, -20, 0) on a flat normal, the ball leaves at (6, 6, 0).
            return {v.x * 0.6f, r.y * 0.3f, v.z * 0.6f};
        }
        case IMPACT_RESULT::eIR_IMPACT_MESH:
            return Vector3::Reflect(GetTangentialVelocity(T), m_v3ImpactNormal) * 0.1f;
        case IMPACT_RESULT::eIR_IMPACT_FENSE:
            return Vector3::Reflect(GetTangentialVelocity(T), m_v3ImpactNormal) *
                   BBMath::CalcReductionValue(fStartLHValue, BBMath::CLASS_VALUES().cfBoundFence);
        case IMPACT_RESULT::eIR_IMPACT_STAND:
            return Vector3::Reflect(GetTangentialVelocity(T), m_v3ImpactNormal) * 0.3f;
        default:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "충돌결과에서 속도를 얻지 못했습니다.!!");
            return Vector3::up();
    }
}

// The peak comes when gravity has used up the vertical speed. It is not limited to the impact
// time, so an arc stopped early by a mesh still gives the height it would have reached.
float BBHitBallBound::GetMaxHeight() const {
    if (m_fSVerticalVelocity <= 0.0f) return m_v3StartPos.y;
    return CalcBallPosition((m_fSVerticalVelocity + m_v3Accel.y) / BBMath::cfGravity).y;
}

float BBHitBallBound::GetDistance(float fTime) const {
    return (GetPosition2D(fTime) - Vector2(m_v3StartPos.x, m_v3StartPos.z)).magnitude();
}

Vector2 BBHitBallBound::GetPosition2D(float fTime) const {
    const Vector3 p = CalcBallPosition(fTime);
    return {p.x, p.z};
}

namespace {
// The single root, or the larger of two, or -1 when there is none.
float LaterRoot(const QuadraticEquation& qe, float y) {
    float r1 = 0.0f;
    float r2 = 0.0f;
    const unsigned n = qe.Calc(y, r1, r2);
    // Both roots can be negative. The negative value is then returned as it is, and callers that
    // test for t < 0 treat it like -1.
    const float root = n == 1 ? r1 : Mathf::Max(r1, r2);
    if (n == 0 || !std::isfinite(root)) return -1.0f;  // a degenerate equation has no usable root
    return root;
}
}  // namespace

// The distance is signed along x. With a stored x acceleration of 2, speed 10 and distance 24, the
// roots are 2 and -12, and the result is 2.
float BBHitBallBound::GetTimeForReachingDistanceX(float fDistance) const {
    return LaterRoot(QuadraticEquation(0.5f * m_v3Accel.x, m_v2HVelocity.x, -fDistance), 0.0f);
}

float BBHitBallBound::GetTimeForReachingDistanceZ(float fDistance) const {
    return LaterRoot(QuadraticEquation(0.25f * m_v3Accel.z, m_v2HVelocity.y, -fDistance), 0.0f);
}

// Takes a world x. The time found is not checked against the impact time, so the answer may lie
// beyond the arc's end.
bool BBHitBallBound::GetZPositionForAGivenX(float fX, float& fZ) const {
    const float t = GetTimeForReachingDistanceX(fX - m_v3StartPos.x);
    if (t < 0.0f) {
        fZ = 0.0f;
        return false;
    }
    fZ = CalcBallPosition(t).z;
    return true;
}

bool BBHitBallBound::GetXPositionForAGivenZ(float fZ, float& fX) const {
    const float t = GetTimeForReachingDistanceZ(fZ - m_v3StartPos.z);
    if (t < 0.0f) {
        fX = 0.0f;
        return false;
    }
    fX = CalcBallPosition(t).x;
    return true;
}

bool BBHitBallBound::GetPositiontHeightAtXZ(const Vector2& v2GroundPos, float& fHeight) const {
    const QuadraticEquation qe(0.5f * m_v3Accel.x, m_v2HVelocity.x, -(v2GroundPos.x - m_v3StartPos.x));
    float r1 = 0.0f;
    float r2 = 0.0f;
    qe.Calc(v2GroundPos.y, r1, r2);
    using MathExt::FloatExt;
    if (FloatExt::AreGreaterThanOrEqual(r1, 0.0f, kTolerance) && FloatExt::AreLessThanOrEqual(r1, m_fRealImpactTime, kTolerance))
        fHeight = CalcBallPosition(r1).y;
    else if (r1 < 0.0f)
        fHeight = m_v3StartPos.y;
    else
        fHeight = 0.05f;
    return true;
}

Vector3 BBHitBallBound::CalcRateReachYPosition(float fY, float& fTime) const {
    const QuadraticEquation qe(-4.905f, m_fSVerticalVelocity + m_v3Accel.y, m_v3StartPos.y);
    float r1 = 0.0f;
    float r2 = 0.0f;
    const unsigned n = qe.Calc(fY, r1, r2);
    // Roots are physical times; fTime is on the flight clock, which runs at the flight's rate.
    const float scale = m_fRealImpactTime == 0.0f ? 1.0f : m_fRateImpactTime / m_fRealImpactTime;
    // Two roots mean the ball passes the height while rising and while falling; the later one is
    // the fall. fTime counts from the arc's start and leaves out m_fStartTime.
    if (n == 2) {
        const float t = Mathf::Max(r1, r2);
        fTime = t * scale;
        return CalcBallPosition(t);
    }
    if (n == 1) {
        fTime = r1 * scale;
        return CalcBallPosition(r1);
    }
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "CalcRateReachYPosition, GetQECalc Error!!");
    fTime = 0.0f;
    return Vector3::zero();
}

float BBHitBallBound::CalcBallReachTImeWithZeroZ(float fDistance) const {
    float t = 0.0f;
    if (!GetQECalc(fDistance, t)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " CalcRateBallReachTIme, 연산오류입니다.!!");
        return 0.0f;
    }
    return t * m_fBallRate;
}

// Plain distance over launch speed, without the acceleration. A ball with no horizontal speed
// never covers the distance, hence false and 0 instead of a division by zero.
bool BBHitBallBound::GetQECalc(float fDistance, float& fTime) const {
    const float speed = HorizontalSpeed();
    if (speed == 0.0f) {
        fTime = 0.0f;
        return false;
    }
    fTime = fDistance / speed;
    return true;
}

// Height is the rise above the start and must not be negative, as its root is taken. With gravity
// 9.81, a vertical speed of 10 would rise about 5.1; a limit of 3 lowers it to about 7.67.
Vector3 BBHitBallBound::LimitToMaximumHeight(const Vector3& start, const Vector3& velocity, float height) {
    (void)start;
    Vector3 v = velocity;
    if (height < v.y * v.y * 0.5f / BBMath::cfGravity) v.y = Mathf::Sqrt(2.0f * BBMath::cfGravity * height);
    return v;
}

// Picks the vertical speed that puts the ball at the target's height when the horizontal travel is
// done: 20 away at equal height with speed 10 takes 2, so it needs 9.81 upwards. The horizontal
// velocity is kept as given and must point at the target; distance and speed must be non-zero,
// since both end up as divisors.
Vector3 BBHitBallBound::GetLaunchVelocity(const Vector3& start, const Vector3& target, const Vector2& horizontalVelocity) {
    const float d = Vector2(target.x - start.x, target.z - start.z).magnitude();
    const float t = d / horizontalVelocity.magnitude();
    return {horizontalVelocity.x, (target.y - start.y + 4.905f * t * t) / t, horizontalVelocity.y};
}

Vector3 BBHitBallBound::GetLaunchVelocity(const Vector3& start, const Vector3& target, float fMinTime, float fMaxSpeed) {
    const Vector2 offset(target.x - start.x, target.z - start.z);
    Vector2 h = offset.normalized() * fMaxSpeed;
    if (fMinTime > 0.0f) {
        const Vector2 byTime = offset / fMinTime;
        // A slower ball is chosen when it can use the whole minimum time within the speed limit.
        // At distance 30 and limit 20, a minimum of 2 gives speed 15; a minimum of 1 would need
        // 30, so the limit stays and the ball takes 1.5.
        if (byTime.magnitude() <= fMaxSpeed) h = byTime;
    }
    return GetLaunchVelocity(start, target, h);
}

}  // namespace ballpark

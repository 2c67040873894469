/*
 * Solves one arc in closed form for its contact with y = 0, then tests it as straight chords
 * against the stadium meshes to see what it meets on the way. Force, angles, start point and start
 * time must be set before BuildBall, which solves the ground contact first because the searches
 * take their limits from it. A bounce off a surface shortens the arc, and the reflected angles
 * leave through the two reference parameters for the next arc. CalcIntersection is a separate
 * search over the same fields.
 */
#include "match/physics/BBThrowBallBound.h"

#include "match/physics/BBMath.h"

namespace ballpark {

namespace {

// Chords per scan: a window of 2 s is tested in straight pieces of 0.2 s.
constexpr int kSearchSteps = 10;

// The marker must not be null. The home-run wall is left out because FindFenceImpact lets the ball
// pass over it and goes on searching.
bool Bounces(const MeshType* marker) {
    const MESH_TYPE t = marker->m_MeshType;
    return t == MESH_TYPE::eMT_WIRE || t == MESH_TYPE::eMT_WEB || t == MESH_TYPE::eMT_FENCE ||
           t == MESH_TYPE::eMT_STAND;
}

int Result(IMPACT_RESULT r) { return static_cast<int>(r); }

}  // namespace

// With the ball mass of 0.149, a force of 5.96 gives a speed of 40. Clearing the flag lets the
// next BuildBall convert this new force.
void BBThrowBallBound::BForce(float value) {
    m_fForce = value;
    m_fVelocity = value / BBMath::cfBallMass;
    m_bForceConverted = false;
}

void BBThrowBallBound::BLRDegree(float value) {
    m_fLRDegree = value;
    // Positions are computed from this quaternion and not from the degrees, so the two must change
    // together.
    m_qRotate = Quaternion::AngleAxis(value, Vector3::up());
}

void BBThrowBallBound::BLHDegree(float value) {
    m_fLHDegree = value;
    // The trajectory formulas read the radians; the degrees are kept for the getter.
    m_fLHRadian = value * BBMath::cfRadian;
}

// Without drag this speed is constant over the arc, which is why the methods below can turn a
// horizontal distance into a time by one division.
float BBThrowBallBound::HorizontalSpeed() const { return m_fVelocity * Mathf::Cos(m_fLHRadian); }

// ---------------------------------------------------------------- trajectory

Vector3 BBThrowBallBound::CalcBallPosition(float fTime) const {
    // The arc is computed in an unturned frame from the origin, then turned about the vertical and
    // moved to the start, so the heading never changes its height.
    return m_v3StartPos + m_qRotate * BBMath::CalcPositionNoWind(fTime, m_fVelocity, m_fLHRadian);
}

// Maps the flight clock back to physical time. With start 2, T = 1 and rate 1.3, time 2.65 gives
// 0.65 / 1.3 * 1 = 0.5. Times outside the arc's window are not clamped and extend the parabola.
Vector3 BBThrowBallBound::CalcGlobalPosition(float fTime) const {
    // An arc of zero length (T = 0) sits at its start for its one instant.
    const float physical =
        m_fRateImpactTime == 0.0f ? 0.0f : (fTime - m_fStartTime) / m_fRateImpactTime * m_fRealImpactTime;
    return CalcBallPosition(physical);
}

// Looks at the ground plane alone; meshes play no part here.
void BBThrowBallBound::CalcBallImpactPos(Vector3& position, float& time) const {
    time = Mathf::Abs(BBMath::CalcImpactTime(m_v3StartPos.y, 0.0f, m_fVelocity, m_fLHRadian));
    position = CalcBallPosition(time);
}

bool BBThrowBallBound::CheckRange(float fTime) const {
    return m_fStartTime <= fTime && fTime <= m_fStartTime + m_fRateImpactTime;
}

// At the exact end time both this and CheckRange are true, so a caller's order of tests decides
// which wins. If the impact time is NaN, both are false.
bool BBThrowBallBound::CheckOverRange(float fTime) const { return fTime >= m_fStartTime + m_fRateImpactTime; }

float BBThrowBallBound::CalcImpactDistance() const { return HorizontalSpeed() * m_fRealImpactTime; }

float BBThrowBallBound::InCalcBallReachTIme(float fDistance) const { return fDistance / HorizontalSpeed(); }

float BBThrowBallBound::RateCalcBallReachTIme(float fDistance) const {
    // At a horizontal speed of 20, a distance of 20 takes 1 s of physical time and 1.3 s at rate
    // 1.3.
    return m_fBallRate * fDistance / HorizontalSpeed();
}

void BBThrowBallBound::CalcBoundMaxY(Vector3& position, float& time) const {
    // Gravity has used up the vertical launch speed at this moment. The time is physical and
    // counts from the arc's own start, not from m_fStartTime.
    time = m_fVelocity * Mathf::Sin(m_fLHRadian) / BBMath::cfGravity;
    position = CalcBallPosition(Mathf::Abs(time));
}

float BBThrowBallBound::CalcMaxBoudPositionY() const {
    Vector3 position;
    float time = 0.0f;
    CalcBoundMaxY(position, time);
    return position.y;
}

Vector3 BBThrowBallBound::CalcRateReachYPosition(float fY, float& fTime) const {
    // The height is reached at physical time tau; the answer is the point there and the time on
    // the flight clock, which runs at the flight's rate (tau itself for a rate-1 arc).
    const float tau = Mathf::Abs(BBMath::CalcBallImpactTime(m_v3StartPos.y, fY, m_fVelocity, m_fLHRadian));
    // The quotient of the two stored times is the rate, which a zero-length arc cannot supply. The
    // start time is not added, so the result is relative to the arc's start.
    fTime = m_fRealImpactTime == 0.0f ? tau : tau * m_fRateImpactTime / m_fRealImpactTime;
    return CalcBallPosition(tau);
}

void BBThrowBallBound::CalcPosResource(const Vector3& v3SPos, const Vector3& v3EPos, float fPickAdjust,
                                       float& fPickDist, float& fTime) const {
    fPickDist = Vector3::Distance(v3SPos, v3EPos);
    // The adjustment changes only the time; fPickDist stays the full straight distance. With 20 m,
    // an adjustment of -0.5 and a speed of 39, the time is 0.5 s.
    fTime = InCalcBallReachTIme(fPickDist + fPickAdjust);
}

// Both clocks are set here so they cannot drift apart. The ball rate must already be set, as later
// changes to it do not update the stored product.
void BBThrowBallBound::SetRealImpactTime(float fRealImpactTime) {
    m_fRealImpactTime = fRealImpactTime;
    m_fRateImpactTime = m_fBallRate * fRealImpactTime;
}

void BBThrowBallBound::SetHomeRunImpactTime(float fHomeRunImpactTime) {
    // Stored relative to the arc's start; BHomeRunImpactTime adds the start time.
    m_fRateHomeRunImpactTime = m_fBallRate * fHomeRunImpactTime;
}

// The ball rate keeps its value, since BuildBall sets it again. No other method clears
// m_bImpactFense, so an object reused for another arc must come through here first.
void BBThrowBallBound::Initialize() {
    m_fForce = 0.0f;
    m_fVelocity = 0.0f;
    m_fLRDegree = 0.0f;
    m_fLHDegree = 0.0f;
    m_fLHRadian = 0.0f;
    m_qRotate = Quaternion::identity();
    m_v3StartPos = Vector3::zero();
    m_v3ImpactPos = Vector3::zero();
    m_fStartTime = 0.0f;
    m_fRateImpactTime = 0.0f;
    m_fRealImpactTime = 0.0f;
    m_fRateHomeRunImpactTime = 0.0f;
    m_fRSTime = 0.0f;
    m_fRETime = 0.0f;
    m_bActive = false;
    m_bOverFence = false;
    m_bImpactFense = false;
    m_bForceConverted = false;
}

// ---------------------------------------------------------------- build and searches

int BBThrowBallBound::BuildBall(bool bPhysicForce, float fRate, float& fILHDegree, float& fILRDegree,
                                bool bUseFenceIntersection) {
    // The flag stops a second build from converting a force that was already converted. The speed
    // must be derived again because it was set from the unconverted force.
    if (!bPhysicForce && !m_bForceConverted) {
        m_fForce = BBMath::ConvertForce(m_fForce);
        m_fVelocity = m_fForce / BBMath::cfBallMass;
        m_bForceConverted = true;
    }
    // The rate comes first because SetRealImpactTime multiplies by it. The ground contact comes
    // before the search, which uses its point and time and falls back on them when nothing stops
    // the ball.
    m_fBallRate = fRate;
    float t = 0.0f;
    CalcBallImpactPos(m_v3ImpactPos, t);
    SetRealImpactTime(t);
    m_bActive = true;
    return bUseFenceIntersection ? FindFenceImpact(fILHDegree, fILRDegree) : FindImpact(fILHDegree, fILRDegree);
}

// Walks the time window in equal steps and returns the first marker met, so with an ascending
// window the earliest chord wins. The direction of that chord is handed back for the reflection.
MeshType* BBThrowBallBound::FindMeshTypeWithLoop(int layerMask, float fStartTime, float fEndTime, int count,
                                                 Vector3& v3RayDir, Vector3& v3ImpactPos,
                                                 Vector3& v3ImpactNormal) const {
    v3RayDir = Vector3::up();
    v3ImpactPos = Vector3::zero();
    v3ImpactNormal = Vector3::zero();
    if (count <= 0) return nullptr;
    const float step = (fEndTime - fStartTime) / static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        // Each chord ends where the next begins, leaving no gap. From 0 to 2 s in 10 steps, k = 3
        // covers 0.6 to 0.8 s.
        const Vector3 a = CalcBallPosition(fStartTime + static_cast<float>(k) * step);
        const Vector3 b = CalcBallPosition(fStartTime + static_cast<float>(k + 1) * step);
        v3RayDir = (b - a).normalized();
        if (MeshType* marker = BBMath::CalcIntersection(layerMask, a, b, v3ImpactPos, v3ImpactNormal)) return marker;
    }
    return nullptr;
}

void BBThrowBallBound::GroundFinish(float& fLHDegree, float& fLRDegree) const {
    // The chord from 0.9 T to T stands in for the direction of descent. The contact point and T
    // are read as a pair, so both must still describe the same contact.
    const Vector3 descent = m_v3ImpactPos - CalcBallPosition(0.9f * m_fRealImpactTime);
    Vector3 out;
    BBMath::CalcReflectAngle(descent, m_v3ImpactPos, Vector3::up(), fLHDegree, fLRDegree, out);
}

// Height is ignored on purpose, to match HorizontalSpeed.
float BBThrowBallBound::HorizontalDistance(const Vector3& a, const Vector3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return Mathf::Sqrt(dx * dx + dz * dz);
}

void BBThrowBallBound::ReTimeTo(const Vector3& point, bool absolute) {
    // The arc covers horizontal distance at the horizontal speed, so the time of a point is its
    // horizontal distance over that speed (a straight-line distance would overshoot a steep arc past
    // the surface it met, behind walls and under the ground).
    float t = HorizontalDistance(m_v3StartPos, point) / HorizontalSpeed();
    if (absolute) t = Mathf::Abs(t);
    SetRealImpactTime(t);
    // The contact is taken from the arc and not from the point itself, so it stays on the parabola
    // and its height may differ a little from the mesh hit.
    m_v3ImpactPos = CalcBallPosition(t);
}

// Works in stages: a line from start to ground contact must cross a fence, then the arc is scanned
// from just before it, then scanned again if the home-run wall was met.
int BBThrowBallBound::FindFenceImpact(float& fLHDegree, float& fLRDegree) {
    Vector3 fencePoint;
    const MeshType* fence = BBMath::CalcIntersection(BBMath::ciMaskFence, m_v3StartPos, m_v3ImpactPos, 0.05f, fencePoint);
    if (fence == nullptr || fence->m_MeshType != MESH_TYPE::eMT_FENCE) {
        m_bOverFence = false;
        GroundFinish(fLHDegree, fLRDegree);
        return Result(IMPACT_RESULT::eIR_IMPACT_GROUND);
    }

    float pickDist = 0.0f;
    float t0 = 0.0f;
    // With the fence point 40.5 m away and a horizontal speed of 20, the scan starts at 40 / 20 =
    // 2 s and runs to the ground time.
    CalcPosResource(m_v3StartPos, fencePoint, -0.5f, pickDist, t0);  // 0.5 m short of the fence
    const float groundTime = m_fRealImpactTime;

    Vector3 dir;
    Vector3 hit;
    Vector3 normal;
    const MeshType* first =
        FindMeshTypeWithLoop(BBMath::ciMask3DHomeRunFence, t0, groundTime, kSearchSteps, dir, hit, normal);
    // The line crossed the fence but the arc met nothing. The ground contact stands, yet the
    // result is eIR_IMPACT_NONE, unlike the exit above.
    if (first == nullptr) {
        m_bOverFence = false;
        GroundFinish(fLHDegree, fLRDegree);
        return Result(IMPACT_RESULT::eIR_IMPACT_NONE);
    }
    if (Bounces(first)) {
        m_bImpactFense = true;
        Vector3 out;
        BBMath::CalcReflectAngle(dir, hit, normal, fLHDegree, fLRDegree, out);
        ReTimeTo(hit, true);
        return Result(IMPACT_RESULT::eIR_IMPACT_FENSE);
    }
    if (first->m_MeshType == MESH_TYPE::eMT_HOMERUN_WALL) {
        m_bOverFence = true;
        // The crossing time must be recorded now, because the second scan overwrites hit. The arc
        // keeps its ground contact for the moment.
        SetHomeRunImpactTime(HorizontalDistance(m_v3StartPos, hit) / HorizontalSpeed());
        const MeshType* second =
            FindMeshTypeWithLoop(BBMath::ciMask3DFence, t0, groundTime, kSearchSteps, dir, hit, normal);
        if (second == nullptr) {
            GroundFinish(fLHDegree, fLRDegree);
            return Result(IMPACT_RESULT::eIR_IMPACT_GROUND);
        }
        // After the wall only a stand shortens the arc. Another marker leaves the ground contact
        // in place and reports eIR_IMPACT_NONE.
        if (second->m_MeshType == MESH_TYPE::eMT_STAND) {
            Vector3 out;
            BBMath::CalcReflectAngle(dir, hit, normal, fLHDegree, fLRDegree, out);
            ReTimeTo(hit, false);
            return Result(IMPACT_RESULT::eIR_IMPACT_STAND);
        }
        GroundFinish(fLHDegree, fLRDegree);
        return Result(IMPACT_RESULT::eIR_IMPACT_NONE);
    }
    GroundFinish(fLHDegree, fLRDegree);
    return Result(IMPACT_RESULT::eIR_IMPACT_NONE);
}

// Scans the whole arc from time 0 with no fence test beforehand. The home-run wall gets no special
// treatment: it falls through to the last return, which keeps the ground contact.
int BBThrowBallBound::FindImpact(float& fLHDegree, float& fLRDegree) {
    Vector3 dir;
    Vector3 hit;
    Vector3 normal;
    const MeshType* marker =
        FindMeshTypeWithLoop(BBMath::ciMask3DHomeRunFence, 0.0f, m_fRealImpactTime, kSearchSteps, dir, hit, normal);
    if (marker == nullptr) {
        m_bOverFence = false;
        GroundFinish(fLHDegree, fLRDegree);
        return Result(IMPACT_RESULT::eIR_IMPACT_GROUND);
    }
    if (Bounces(marker)) {
        Vector3 out;
        BBMath::CalcReflectAngle(dir, hit, normal, fLHDegree, fLRDegree, out);
        ReTimeTo(hit, false);
        return Result(IMPACT_RESULT::eIR_IMPACT_FENSE);
    }
    GroundFinish(fLHDegree, fLRDegree);
    return Result(IMPACT_RESULT::eIR_IMPACT_NONE);
}

// ---------------------------------------------------------------- the older single-pass search

MeshType* BBThrowBallBound::CalcHeightInterSection(Vector3& point) const {
    // The test line ends at m_v3ImpactPos, so the ground contact must have been solved first.
    return BBMath::CalcFenseInterSection(m_v3StartPos, m_v3ImpactPos, 0.05f, point);
}

MeshType* BBThrowBallBound::CalcRayPos(float& tf, Vector3& point, Vector3& normal) {
    // The horizontal distance to the fence-line hit, both ends taken at 0.3 m.
    Vector3 fencePoint;
    CalcHeightInterSection(fencePoint);
    const Vector3 a(m_v3StartPos.x, 0.3f, m_v3StartPos.z);
    const Vector3 b(fencePoint.x, 0.3f, fencePoint.z);
    tf = Mathf::Abs(Vector3::Distance(a, b) / HorizontalSpeed());
    // The window is 0.1 s either side of the fence, cut to the arc: with tf = 1.5 and T = 1.55 it
    // runs from 1.4 to 1.55. It is kept in fields because CalcIntersection rebuilds the ray
    // direction from it.
    m_fRSTime = Mathf::Max(0.0f, tf - 0.1f);
    m_fRETime = Mathf::Min(m_fRealImpactTime, tf + 0.1f);
    return BBMath::WorldInterSection(BBMath::ciMaskHomeRunFenceMound, CalcBallPosition(m_fRSTime),
                                     CalcBallPosition(m_fRETime), point, normal);
}

MeshType* BBThrowBallBound::DetailInterSection(int layerMask, float s, float e, Vector3& point, Vector3& normal,
                                               Vector3& dir) const {
    // Three steps of (e - s) * 0.333, the last one ending at e. The step count is fixed, so a step that
    // rounds away to nothing cannot stall the scan.
    const float step = (e - s) * 0.333f;
    // For s = 1 and e = 2 the times are 1, 1.333, 1.666 and 2. Using e itself closes the small gap
    // that three steps of 0.333 would leave.
    const float times[4] = {s, s + step, s + 2.0f * step, e};
    dir = Vector3::zero();
    for (int k = 0; k < 3; ++k) {
        const Vector3 a = CalcBallPosition(times[k]);
        const Vector3 b = CalcBallPosition(times[k + 1]);
        dir = (b - a).normalized();
        if (MeshType* marker = BBMath::WorldInterSection(layerMask, a, b, point, normal)) return marker;
    }
    // A miss clears the point and normal but leaves dir as the last chord's direction, which the
    // stand case in CalcIntersection then uses.
    point = Vector3::zero();
    normal = Vector3::zero();
    return nullptr;
}

MeshType* BBThrowBallBound::CalcDetailInterSection3(float s, float e, Vector3& point, Vector3& normal,
                                                    Vector3& dir) const {
    return DetailInterSection(BBMath::ciMaskHomeRunFenceMound, s, e, point, normal, dir);
}

// The same scan with another mask, used once the home-run wall or a stand has been met.
MeshType* BBThrowBallBound::CalcDetailInterSection2(float s, float e, Vector3& point, Vector3& normal,
                                                    Vector3& dir) const {
    return DetailInterSection(BBMath::ciMaskFenceMound, s, e, point, normal, dir);
}

// Expects the ground contact point and time to be in place. One ray near the fence decides the
// kind of surface, and a finer scan then refines the contact.
int BBThrowBallBound::CalcIntersection(float& fLHDegree, float& fLRDegree) {
    Vector3 fencePoint;
    if (CalcHeightInterSection(fencePoint) == nullptr) {
        m_bOverFence = false;
        GroundFinish(fLHDegree, fLRDegree);
        return Result(IMPACT_RESULT::eIR_NONE);
    }
    float tf = 0.0f;
    Vector3 hit;
    Vector3 normal;
    const MeshType* marker = CalcRayPos(tf, hit, normal);
    // This distance includes the height gained or lost. At speed 20, a point 24 m away and 7 m
    // higher is 25 m off, giving 1.25 s where tf is 1.2 s.
    const float tfArc = Mathf::Abs(Vector3::Distance(m_v3StartPos, CalcBallPosition(tf)) / HorizontalSpeed());
    Vector3 out;
    Vector3 dir;
    Vector3 dHit;
    Vector3 dNormal;

    if (marker == nullptr) {
        // The ray near the fence met nothing, so the rest of the arc down to the ground is
        // scanned.
        if (CalcDetailInterSection3(tfArc, m_fRealImpactTime, dHit, dNormal, dir) == nullptr) {
            // With no contact the angles are zeroed, while the exit without a fence above reflects
            // off the ground.
            fLHDegree = 0.0f;
            fLRDegree = 0.0f;
            return Result(IMPACT_RESULT::eIR_IMPACT_NONE);
        }
        m_bImpactFense = true;
        ReTimeTo(dHit, true);
        BBMath::CalcReflectAngle(dir, dHit, dNormal, fLHDegree, fLRDegree, out);
        return Result(IMPACT_RESULT::eIR_IMPACT_MESH);
    }
    const MESH_TYPE kind = marker->m_MeshType;
    if (kind == MESH_TYPE::eMT_WIRE || kind == MESH_TYPE::eMT_WEB || kind == MESH_TYPE::eMT_FENCE ||
        kind == MESH_TYPE::eMT_BLOCK) {
        m_bImpactFense = true;
        if (CalcDetailInterSection3(tfArc - 0.1f, tfArc + 0.1f, dHit, dNormal, dir) == nullptr) {
            // The finer sampling missed the surface the window ray met: keep that contact.
            dHit = hit;
            dNormal = normal;
            // The failed scan left its own last chord in dir. The kept normal belongs to the
            // window ray, so the direction is taken from that same window.
            dir = (CalcBallPosition(m_fRETime) - CalcBallPosition(m_fRSTime)).normalized();
        }
        BBMath::CalcReflectAngle(dir, dHit, dNormal, fLHDegree, fLRDegree, out);
        ReTimeTo(dHit, true);
        return Result(IMPACT_RESULT::eIR_IMPACT_FENSE);
    }
    if (kind == MESH_TYPE::eMT_HOMERUN_WALL) {
        m_bOverFence = true;
        const float th = HorizontalDistance(m_v3StartPos, hit) / HorizontalSpeed();
        // Looks 0.3 s either side of the wall: with th = 2 it scans 1.7 to 2.3 s in three chords.
        if (CalcDetailInterSection2(th - 0.3f, th + 0.3f, dHit, dNormal, dir) == nullptr) {
            fLHDegree = 0.0f;
            fLRDegree = 0.0f;
            return Result(IMPACT_RESULT::eIR_IMPACT_NONE);
        }
        // ReTimeTo ignores height, so this value affects only the point passed to
        // CalcReflectAngle.
        dHit.y = 0.3f;
        ReTimeTo(dHit, true);
        BBMath::CalcReflectAngle(dir, dHit, dNormal, fLHDegree, fLRDegree, out);
        return Result(IMPACT_RESULT::eIR_IMPACT_MESH);
    }
    if (kind == MESH_TYPE::eMT_STAND) {
        // Only the last quarter of the arc is scanned: with T = 4, from 3 to 4 s. On a miss the
        // ray's contact is kept, with dir from the last of these chords.
        if (CalcDetailInterSection2(0.75f * m_fRealImpactTime, m_fRealImpactTime, dHit, dNormal, dir) == nullptr) {
            dHit = hit;
            dNormal = normal;
        }
        BBMath::CalcReflectAngle(dir, dHit, dNormal, fLHDegree, fLRDegree, out);
        float t = 0.0f;
        CalcRateReachYPosition(dHit.y, t);
        SetRealImpactTime(t);
        m_v3ImpactPos = CalcBallPosition(t);
        return Result(IMPACT_RESULT::eIR_IMPACT_STAND);
    }
    // Remaining surface kinds do not stop the ball: the arc keeps its ground contact and the
    // angles are zeroed.
    fLHDegree = 0.0f;
    fLRDegree = 0.0f;
    return Result(IMPACT_RESULT::eIR_IMPACT_NONE);
}

}  // namespace ballpark

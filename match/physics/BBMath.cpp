/*
 * Does the arithmetic behind ball flight, zone rates, direction sectors and random placement,
 * holding no state but the bounce and roll factors of the current engine context. The segment
 * casts all end in CastSegment, so a hit is judged the same way for each mask. The sector
 * classifiers pass through ContAngle, CalcRelativePosition and Classify and differ only in the
 * table they hand over. CalcReductionValue reads the factors afresh on each call, so
 * ApplyPhysicParameter has to run before a flight is computed if the rule values are to count.
 */
#include "match/physics/BBMath.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/context/EngineContext.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark {

namespace {

// Only the first collider is looked at and the ray is not continued behind it, so an unmarked
// object standing before a fence hides the fence and the result is nullptr.
MeshType* CastSegment(int layerMask, const Vector3& start, const Vector3& end, Vector3& point, Vector3& normal) {
    const Vector3 d = end - start;
    RaycastHit hit;
    if (Physics::Raycast(start, d, d.magnitude(), layerMask, hit)) {
        if (auto* marker = hit.collider->GetComponent<MeshType>()) {
            point = hit.point;
            normal = hit.normal;
            return marker;
        }
    }
    // The outputs are cleared on a miss so that a caller reusing its variables does not read the
    // previous hit.
    point = Vector3::zero();
    normal = Vector3::zero();
    return nullptr;
}

Vector3 AtHeight(const Vector3& v, float height) { return {v.x, height, v.z}; }

// Height 0 is a switch, not a level: it keeps the ends' own heights, so the ray may slope. Any
// other value flattens both ends to that height.
MeshType* CastAtHeightUnlessZero(int layerMask, const Vector3& start, const Vector3& end, float height,
                                 Vector3& point) {
    Vector3 normal;
    if (height != 0.0f) return CastSegment(layerMask, AtHeight(start, height), AtHeight(end, height), point, normal);
    return CastSegment(layerMask, start, end, point, normal);
}

// The sector tables of the relative position classifiers (0 forward, 1 left, 2 right, 3 backward).
constexpr int kFBLR[24] = {0, 0, 0, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 0, 0, 0};
// Each entry covers 15 degrees, counted from straight ahead toward the right. Here forward spans
// 330 to 15 degrees, right 15 to 165, backward 165 to 195 and left 195 to 330.
constexpr int kMinFBMaxLR[24] = {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
// Forward spans 300 to 60 degrees, right 60 to 120, backward 120 to 240 and left 240 to 300.
constexpr int kMaxFBMinLR[24] = {0, 0, 0, 0, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 0, 0, 0, 0};
// Two halves only: right from 345 to 165 degrees, left from 165 to 345.
constexpr int kLR[24] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};

}  // namespace

BBMath::ClassValues& BBMath::CLASS_VALUES() { return EngineContext::Current().Get<ClassValues>(); }

void BBMath::ResetClassValues() { CLASS_VALUES() = ClassValues(); }

void BBMath::ApplyPhysicParameter(const SIRuleDefineTBL& rules) {
    using RD = SI_RULE_DEFINE;
    // Pairs each factor with its rule slot, so a new factor needs a row here to be loaded. The
    // impact and roll counts have no row and keep their current values.
    static constexpr std::pair<float ClassValues::*, RD> kFromRules[] = {
        {&ClassValues::cfBoundAtten1, RD::eSRD_BOUND_ATTEN1},     {&ClassValues::cfBoundAtten2, RD::eSRD_BOUND_ATTEN2},
        {&ClassValues::cfBoundAtten3, RD::eSRD_BOUND_ATTEN3},     {&ClassValues::cfBoundAtten4, RD::eSRD_BOUND_ATTEN4},
        {&ClassValues::cfBoundNormal, RD::eSRD_BOUND_NORMAL},     {&ClassValues::cfBoundMound, RD::eSRD_BOUND_MOUND},
        {&ClassValues::cfBoundWire, RD::eSRD_BOUND_WIRE},         {&ClassValues::cfBoundStand, RD::eSRD_BOUND_STAND},
        {&ClassValues::cfBoundFence, RD::eSRD_BOUND_FENCE},       {&ClassValues::cfBoundWeb, RD::eSRD_BOUND_WEB},
        {&ClassValues::cfRollingNormal, RD::eSRD_ROLLING_NORMAL}, {&ClassValues::cfRollingFense, RD::eSRD_ROLLING_FENCE}};
    ClassValues& values = CLASS_VALUES();
    for (const auto& [member, slot] : kFromRules) values.*member = rules.GetData(slot);
}

// ---------------------------------------------------------------- strike zone helpers without rows

bool BBMath::CaclInsideRect(const Rect& rect, const Vector2& point) {
    // All four comparisons are strict, so a point on an edge is outside. With y = 1 and height =
    // -0.6 the point's y must lie between 0.4 and 1.
    return rect.x < point.x && point.x < rect.x + rect.width && rect.y + rect.height < point.y && point.y < rect.y;
}

namespace {
// The zone the swing-blend rates span: half its width and height, its middle's height, and the
// rates' lift of the height.
constexpr float kRateHalfWidth = 0.26f, kRateHalfHeight = 0.33f, kRateMiddle = 0.75f, kRateLift = 0.2f;
}  // namespace

// Contact (0.13, 0.915) gives x = 0.5 and y = 0.165 / 0.33 - 0.2 = 0.3. The lift is taken off
// after the clamp, so y runs from -1.2 to 0.8, not from -1 to 1.
Vector2 BBMath::CalcSZoneRate(const Vector2& contactPoint) {
    const float x = Mathf::Clamp(contactPoint.x / kRateHalfWidth, -1.0f, 1.0f);
    const float y = Mathf::Clamp((contactPoint.y - kRateMiddle) / kRateHalfHeight, -1.0f, 1.0f);
    return {x, y - kRateLift};
}

// Undoes the steps in reverse: (0.5, 0.3) leads back to (0.13, 0.915). A rate that was clamped
// leads to the zone's edge, since the original contact is lost.
Vector2 BBMath::SZoneRatePoint(const Vector2& rate) {
    return {rate.x * kRateHalfWidth, (rate.y + kRateLift) * kRateHalfHeight + kRateMiddle};
}

// ---------------------------------------------------------------- segment ray casts

MeshType* BBMath::CalcIntersection(int layerMask, const Vector3& start, const Vector3& end, float height,
                                   Vector3& point) {
    Vector3 normal;
    return CastSegment(layerMask, AtHeight(start, height), AtHeight(end, height), point, normal);
}

MeshType* BBMath::CalcIntersection(int layerMask, const Vector3& start, const Vector3& end, Vector3& point,
                                   Vector3& normal) {
    return CastSegment(layerMask, start, end, point, normal);
}

MeshType* BBMath::CalcIntersection(int layerMask, const Vector3& start, const Vector3& end, float height,
                                   Vector3& point, Vector3& normal) {
    return CastSegment(layerMask, AtHeight(start, height), AtHeight(end, height), point, normal);
}

MeshType* BBMath::WorldInterSection(int layerMask, const Vector3& start, const Vector3& end, Vector3& point,
                                    Vector3& normal) {
    return CastSegment(layerMask, start, end, point, normal);
}

MeshType* BBMath::CalcGroundInterSection(const Vector3& start, const Vector3& end, float height, Vector3& point) {
    return CastAtHeightUnlessZero(ciMaskHomeRunFenceMound, start, end, height, point);
}

MeshType* BBMath::CalcJustFenceInterSection(const Vector3& start, const Vector3& end, float height, Vector3& point) {
    return CastAtHeightUnlessZero(ciMaskFence, start, end, height, point);
}

MeshType* BBMath::CalcFenseInterSection(const Vector3& start, const Vector3& end, float height, Vector3& point) {
    return CastAtHeightUnlessZero(ciMaskHomeRunFence, start, end, height, point);
}

// Turns a layer number into its mask bit: 10 becomes 1024, and layers 8 and 10 combine to 1280.
// The wider overloads build on this one.
int BBMath::MakeLayer(SCENE_LAYER a) { return 1 << static_cast<int>(a); }
int BBMath::MakeLayer(SCENE_LAYER a, SCENE_LAYER b) { return MakeLayer(a) | MakeLayer(b); }
int BBMath::MakeLayer(SCENE_LAYER a, SCENE_LAYER b, SCENE_LAYER c) { return MakeLayer(a, b) | MakeLayer(c); }
int BBMath::MakeLayer(SCENE_LAYER a, SCENE_LAYER b, SCENE_LAYER c, SCENE_LAYER d) {
    return MakeLayer(a, b, c) | MakeLayer(d);
}

// ---------------------------------------------------------------- ballistics and forces

float BBMath::CalcThrowAngle(const Vector3& source, const Vector3& target, float force, float limit) {
    // Force over mass is used as the launch speed. The level range law is sin 2a = g d / v^2;
    // taking the sine of a as half of that treats the angle as small. At 30 m/s over 27.26 m it
    // gives about 8.5 degrees, against 8.6 from the full law.
    const float v = force / cfBallMass;
    const float d = Vector3::Distance(source, target);
    const float angle = Mathf::Asin(0.5f * cfGravity * d / (v * v)) * cfRad2Angle;
    // The test is negated on purpose: NaN fails every comparison, so asking for angle > limit
    // would let it through.
    if (!(angle <= limit)) return limit;  // too weak (undefined) or too steep
    return angle;
}

float BBMath::CalcImpactTime(float y0, float y1, float v, float a) {
    const float w = v * Mathf::Sin(a);
    // Solves y0 + w t - 4.905 t^2 = y1, where 19.62 is twice gravity. From 1 m to the ground at 20
    // m/s and 0.5 rad, w is 9.59, s is 10.56 and the later time is 2.05 s.
    const float s = Mathf::Sqrt(w * w - 19.62f * (y1 - y0));
    const float t1 = (w + s) / cfGravity;
    const float t2 = (w - s) / cfGravity;
    return t1 > t2 ? t1 : t2;  // NaN when the height is never reached
}

float BBMath::CalcBallImpactTime(float y0, float y1, float v, float a) { return CalcImpactTime(y0, y1, v, a); }

Vector3 BBMath::CalcPositionNoWind(float t, float v, float a) {
    return {0.0f, v * Mathf::Sin(a) * t - 4.905f * t * t, v * Mathf::Cos(a) * t};
}

Vector3 BBMath::CalcBallPositionWithoutWind(float t, float v, float a) {
    const double td = t;
    // Near the landing the two terms almost cancel, and in single precision their difference would
    // lose many of its digits. The forward distance has no such subtraction and stays a float.
    const double h = static_cast<double>(v) * std::sin(static_cast<double>(a)) * td - 4.905 * td * td;
    return {0.0f, static_cast<float>(h), v * Mathf::Cos(a) * t};
}

Vector3 BBMath::GetStartVelocity(const Vector3& current, const Vector3& target, float elevation) {
    const Vector3 flat(target.x - current.x, 0.0f, target.z - current.z);
    const float d = flat.magnitude();
    const float e = elevation * cfRadian;
    // s is the horizontal speed that makes the arc pass through the target. Over 20 m on the level
    // at 45 degrees it is sqrt(400 x 4.905 / 20) = 9.9 m/s, with the same speed upward. The target
    // must lie below the straight launch line and away from the start horizontally, or the root
    // has no usable value.
    const float s = Mathf::Sqrt(d * d * 4.905f / (current.y - target.y + d * Mathf::Tan(e)));
    const Vector3 local(0.0f, s * Mathf::Sin(e) / Mathf::Cos(e), s);
    float turn = Vector3::Angle(Vector3::forward(), flat);
    // Vector3::Angle carries no sign, so the side is taken from x: targets to the right turn
    // positively, the others negatively.
    if (!(current.x < target.x)) turn = -turn;
    return Quaternion::AngleAxis(turn, Vector3::up()) * local;
}

float BBMath::CalcReductionValue(float LH, float k) {
    const float a = Mathf::Abs(LH);
    float factor;
    // The factor is linear between the values at 0, 15, 30 and 90 degrees, and the sign of the
    // angle is dropped. With the built-in values, -20 degrees lies a third of the way from 0.82 to
    // 0.5, giving 0.713; a k of 0.77 then becomes 0.549.
    if (a >= 0.0f && a < 15.0f)
        factor = Mathf::Lerp(CLASS_VALUES().cfBoundAtten1, CLASS_VALUES().cfBoundAtten2, a / 15.0f);
    else if (a >= 15.0f && a < 30.0f)
        factor = Mathf::Lerp(CLASS_VALUES().cfBoundAtten2, CLASS_VALUES().cfBoundAtten3, (a - 15.0f) / 15.0f);
    else if (a >= 30.0f && a < 90.0f)
        factor = Mathf::Lerp(CLASS_VALUES().cfBoundAtten3, CLASS_VALUES().cfBoundAtten4, (a - 30.0f) / 60.0f);
    else
        return k;  // 90 and above, or undefined
    return factor * k;
}

void BBMath::CalcReflectAngle(const Vector3& direction, const Vector3& impactPoint, const Vector3& normal,
                              float& outLH, float& outLR, Vector3& outPoint) {
    const Vector3 r = Vector3::Reflect(direction.normalized(), normal).normalized();
    // This is a point one metre along the rebound, giving callers a direction to aim at, not the
    // impact itself.
    outPoint = impactPoint + r;
    const float horizontal = Mathf::Sqrt(r.x * r.x + r.z * r.z);
    // A vertical rebound divides by zero, which in floating point is infinity, and the arc tangent
    // of that is the wanted 90 degrees.
    const float lh = Mathf::Atan(Mathf::Abs(r.y) / horizontal) * cfRad2Angle;
    outLH = r.y > 0.0f ? lh : -lh;
    outLR = Mathf::Atan2(r.x, r.z) * cfRad2Angle;
}

float BBMath::CalcLHAngleFrom2Vector(const Vector3& start, const Vector3& end) {
    const float dx = end.x - start.x;
    const float dz = end.z - start.z;
    const float horizontal = Mathf::Sqrt(dx * dx + dz * dz);
    if (horizontal == 0.0f) return 0.0f;
    // A descending path gives a positive ratio, the opposite sign of outLH in CalcReflectAngle,
    // where upward is positive.
    const float ratio = (start.y - end.y) / horizontal;
    if (!(ratio >= -1.0f && ratio <= 1.0f)) return 0.0f;
    return Mathf::Asin(ratio) * cfRad2Angle;
}

float BBMath::XZAngle(const Vector3& from, const Vector3& to) {
    // With x as the first argument, 0 points along +z and 90 along +x.
    return Mathf::Atan2(to.x - from.x, to.z - from.z) * cfRad2Angle;
}

float BBMath::XZAngle360(const Vector3& from, const Vector3& to) {
    const float a = XZAngle(from, to);
    return a < 0.0f ? a + 360.0f : a;
}

// ---------------------------------------------------------------- relative position

int BBMath::AngleDir(const Vector3& forward, const Vector3& direction, const Vector3& up) {
    // With up as +y, a direction to the right gives 1: forward +z and direction +x cross to +y.
    // Parallel and opposite directions both give 0.
    const float d = Vector3::Dot(Vector3::Cross(forward, direction), up);
    if (d > 0.0f) return 1;
    if (d < 0.0f) return -1;
    return 0;
}

float BBMath::ContAngle(const Vector3& forward, const Vector3& direction) {
    float a = Vector3::Angle(forward, direction);
    // Extends the unsigned angle to a full turn: 30 degrees to the left becomes 330.
    if (AngleDir(forward, direction, Vector3::up()) == -1) a = 360.0f - a;
    // Rounding just short of a full turn is folded to about 0, so a nearly straight direction
    // lands in the first sector and not the last.
    if (a > 359.9999f) a -= 360.0f;
    return a;
}

int BBMath::CalcRelativePosition(const Vector3& forward, const Vector3& direction) {
    const float s = ContAngle(forward, direction) / 15.0f;
    // The lower bound admits the tiny negative angles ContAngle can return, which the cast
    // truncates to sector 0. NaN fails the test and never reaches the cast, where converting it
    // would be undefined.
    if (!(s > -1.0f && s < 24.0f)) return -1;  // undefined input
    return static_cast<int>(s);
}

TARGET_POS_TYPE BBMath::Classify(const int (&table)[24], const Vector3& forward, const Vector3& direction) {
    const int s = CalcRelativePosition(forward, direction);
    // Left is the fallback for input without a sector.
    if (s < 0 || s > 23) return TARGET_POS_TYPE::eTPT_LEFT;
    return static_cast<TARGET_POS_TYPE>(table[s]);
}

TARGET_POS_TYPE BBMath::CalcRelativePositionFBLR(const Vector3& forward, const Vector3& direction) {
    return Classify(kFBLR, forward, direction);
}
TARGET_POS_TYPE BBMath::CalcRelativePositionMinFBMaxLR(const Vector3& forward, const Vector3& direction) {
    return Classify(kMinFBMaxLR, forward, direction);
}
TARGET_POS_TYPE BBMath::CalcRelativePositionMaxFBMinLR(const Vector3& forward, const Vector3& direction) {
    return Classify(kMaxFBMinLR, forward, direction);
}
TARGET_POS_TYPE BBMath::CalcRelativePosition60FBMinLR(const Vector3& forward, const Vector3& direction) {
    // Shares its table with CalcRelativePositionMaxFBMinLR, so the two agree for all input and an
    // edit to the table changes both.
    return Classify(kMaxFBMinLR, forward, direction);
}
TARGET_POS_TYPE BBMath::CalcRelativePositionLR(const Vector3& forward, const Vector3& direction) {
    return Classify(kLR, forward, direction);
}

float BBMath::CalcRelativeAngle(const Transform& object, const Vector3& point) {
    // Working in the object's own space accounts for its position and heading: 0 is straight ahead
    // of it and positive angles are to its right.
    const Vector3 local = object.InverseTransformPoint(point);
    return Mathf::Atan2(local.x, local.z) * cfRad2Angle;
}

// ---------------------------------------------------------------- release point and mound

Vector3 BBMath::GetThrowPos(PITCHER_HAND hand) {
    const int index = static_cast<int>(hand);
    if (index < 0 || index >= static_cast<int>(THROWPOS.size()))
        throw std::out_of_range("BBMath::GetThrowPos: no release point for pitcher hand " + std::to_string(index));
    return THROWPOS[static_cast<size_t>(index)];
}

bool BBMath::CheckMoundPosition(const Vector3& point) {
    // The edges count as inside, and the height is ignored.
    return point.z >= 15.0f && point.z <= 21.0f && point.x >= -3.0f && point.x <= 3.0f;
}

// ---------------------------------------------------------------- random and interpolation

bool BBMath::CalcRandomPer100(float value, engine::RandomStream& rng) {
    // A draw of exactly 0 would satisfy the comparison below, so a zero chance is refused first.
    // It also takes no draw, leaving the stream where it was.
    if (value == 0.0f) return false;
    return rng.Range(0.0f, 100.0f) <= value;
}

Vector2 BBMath::CalcRandomPosition(const Vector2& start, float distance, engine::RandomStream& rng) {
    // Only the angle is random, so the result lies on the circle at the given distance, not
    // somewhere inside it. The y of the 2D point stands for the field's z.
    const float angle = rng.Range(-180.0f, 180.0f);
    const Vector3 offset = Quaternion::AngleAxis(angle, Vector3::up()) * Vector3(0.0f, 0.0f, distance);
    return {start.x + offset.x, start.y + offset.z};
}

Vector3 BBMath::CalcInversePosition(const Vector3& own, const Vector3& target, float angle, float distance) {
    // Angle 0 heads toward the target and 180 directly away from it; the distance is counted from
    // own.
    const Vector3 dir = Quaternion::AngleAxis(angle, Vector3::up()) * (target - own).normalized();
    return own + dir * distance;
}

Vector3 BBMath::CalcTVectorAdjustDistance(const Vector3& start, const Vector3& end, float distance) {
    // The distance is not limited to the segment, so a large one goes past the end.
    return start + (end - start).normalized() * distance;
}

float BBMath::Vector2Angle(const Vector2& p1, const Vector2& p2) {
    // Counted from the first axis toward the second, unlike XZAngle, which starts at the second. A
    // step of (0, -1) gives -90 and is returned as 270.
    const float a = Mathf::Atan2(p2.y - p1.y, p2.x - p1.x) * cfRad2Angle;
    return a < 0.0f ? a + 360.0f : a;
}

bool BBMath::CalcCircleInside(const Vector2& centre, float radius, const Vector2& point) {
    return Vector2::Distance(centre, point) <= radius;
}

float BBMath::pointInEllipse(const Vector2& centre, float width, float height, const Vector2& point) {
    // Width and height act as half axes: a point a full width beside the centre scores exactly 1,
    // the border. Neither may be zero.
    const float dx = (point.x - centre.x) / width;
    const float dy = (point.y - centre.y) / height;
    return dx * dx + dy * dy;
}

bool BBMath::CalcPointInEllipse(const Vector2& centre, float width, float height, const Vector2& point) {
    return pointInEllipse(centre, width, height, point) <= 1.0f;
}

Vector2 BBMath::CalcCrossPosition(const Vector3& hitPosition, float heading) {
    // The line through (hx, hz) and (hx + 19.44 tan(heading), 19.44), met with x = z.
    const float hx = hitPosition.x;
    const float hz = hitPosition.z;
    const float ax = 19.44f * Mathf::Tan(heading * cfRadian);
    const float az = 19.44f - hz;
    // Setting hx + ax s equal to hz + az s gives this s. From (0, 1) with heading -45, ax is
    // -19.44 and az 18.44, so s is -0.026 and both coordinates come to 0.51. As here, s may be
    // negative, which places the crossing behind the hit. A line parallel to x = z has no
    // crossing, and the divisor goes to zero.
    const float s = (hz - hx) / (ax - az);
    const float x = hx + ax * s;
    return {x, x};
}

int BBMath::CalcBIORythm(const std::string& /*birthDate*/, const std::string& /*currentDate*/) { return 1; }

}  // namespace ballpark

// BBMath operations that read the rule table or work on built flights, players and pitch paths: the
// strike zone, the pitch rate, the home-run, ground-rule-double and foul tests, the ball-path queries
// and the pitch path construction.
#include <stdexcept>

#include "cards/PlayerCard.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBSpline.h"
#include "match/physics/BBThrowBall.h"
#include "tables/SIBallDataTBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// The zone is centred on x = 0, and bottom is the height of its lower edge, so the upper edge lies
// at bottom + height. The tests below derive their edges from these three numbers.
struct Zone {
    float width;
    float height;
    float bottom;
};

Zone StrikeZone(const SIRuleDefineTBL& rules) {
    return {rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_WIDTH), rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_HEIGHT),
            rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_YHEIGHT)};
}

// The fence line toward a horizontal direction: the first fence hit of a 150 m ray 0.1 m high from
// home plate, or the origin when nothing is hit.
Vector3 FenceLine(const Vector3& toward) {
    const Vector3 s(0.0f, 0.1f, 0.0f);
    // Dropping y keeps the ray level, so a ball that hit something high up still gets the fence
    // distance measured along the ground.
    const Vector3 dir = Vector3(toward.x, 0.0f, toward.z).normalized();
    Vector3 wall;
    Vector3 normal;
    BBMath::WorldInterSection(BBMath::ciMaskFence, s, s + dir * 150.0f, wall, normal);
    return wall;
}

}  // namespace

// Throws when the manager or the table is absent, so the overloads without a rules argument can
// throw as well. The overloads that take the table skip this lookup.
const SIRuleDefineTBL& BBMath::RuleTable() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIRuleDefineTBL* rules = tables ? tables->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL) : nullptr;
    if (rules == nullptr) throw std::runtime_error("BBMath: the rule table SIRuleDefineTBL is not loaded");
    return *rules;
}

// ---------------------------------------------------------------- strike zone

bool BBMath::CalcInSideStrikeZone(const Vector3& point) { return CalcInSideStrikeZone(RuleTable(), point); }

bool BBMath::CalcInSideStrikeZone(const SIRuleDefineTBL& rules, const Vector3& point) {
    const Zone z = StrikeZone(rules);
    // The comparisons are strict, so a point exactly on an edge is outside. With a width of 0.5, x
    // must lie between -0.25 and 0.25. The depth z of the point plays no part.
    return -z.width / 2.0f < point.x && point.x < z.width / 2.0f && z.bottom < point.y &&
           point.y < z.bottom + z.height;
}

bool BBMath::CalcInSideStrikeZoneByScale(float scale, const Vector2& point) {
    return CalcInSideStrikeZoneByScale(RuleTable(), scale, point);
}

bool BBMath::CalcInSideStrikeZoneByScale(const SIRuleDefineTBL& rules, float scale, const Vector2& point) {
    // The zone scaled about its centre; written so that scale 1 gives exactly the zone's own edges.
    const Zone z = StrikeZone(rules);
    const float halfWidth = z.width * scale / 2.0f;
    // The margin moves the bottom edge up and the top edge down by the same amount. With a height
    // of 0.8 and scale 0.5 it is 0.8 * 0.5 / 2 = 0.2, which leaves 0.4 in the middle. A scale
    // above 1 makes it negative and widens the zone.
    const float margin = z.height * (1.0f - scale) / 2.0f;
    return -halfWidth < point.x && point.x < halfWidth && z.bottom + margin < point.y &&
           point.y < z.bottom + z.height - margin;
}

Vector2 BBMath::CropStrikeZone(const Vector2& point) { return CropStrikeZone(RuleTable(), point); }

// Moves a point outside the zone to the nearest edge and leaves an inner point alone. A cropped
// point sits on the edge itself, which CalcInSideStrikeZone counts as outside.
Vector2 BBMath::CropStrikeZone(const SIRuleDefineTBL& rules, const Vector2& point) {
    const Zone z = StrikeZone(rules);
    const float x = point.x > 0.0f ? Mathf::Min(point.x, z.width / 2.0f) : Mathf::Max(point.x, -z.width / 2.0f);
    return {x, Mathf::Clamp(point.y, z.bottom, z.bottom + z.height)};
}

// ---------------------------------------------------------------- pitch rate

float BBMath::CalcPitcherRate(const PlayerCard* card, int32_t ballTypeID, float rate) {
    if (card == nullptr) throw std::invalid_argument("BBMath::CalcPitcherRate: the pitcher has no card");
    // The card's rate for this ball type stretches the distance of rate from 1 by a factor of 1 to
    // 1.6. A card rate of 0.5 gives s = 1.3, so 0.9 becomes 1 - 0.1 * 1.3 = 0.87 and 1.2 becomes
    // 1.26.
    const float s = 1.0f + 0.6f * Mathf::Clamp01(card->GetPitcherPitchRate(ballTypeID));
    if (rate == 1.0f) return 1.0f;
    if (rate < 1.0f) return 1.0f - (1.0f - rate) * s;
    return 1.0f + (rate - 1.0f) * s;
}

// ---------------------------------------------------------------- batted-ball field tests

bool BBMath::CheckHomeRun(const BBHitBall& ball) {
    const Vector3 s(0.0f, 0.1f, 0.0f);
    const Vector3 first = ball.GetFirstImpactPosition();
    // The ball has to pass the fence by more than 1 m. With the fence 100 m away the line is 101,
    // so a first impact at 100.5 m does not count by distance and one at 101.5 m does.
    const float line = (s - FenceLine(first)).magnitude() + 1.0f;
    if ((s - Vector3(first.x, 0.1f, first.z)).magnitude() > line) return true;
    // A first impact above 1 m was not on the ground at field level, so the place where the ball
    // ends up decides instead. It is still compared with the fence distance toward the first
    // impact.
    if (first.y > 1.0f) return (s - ball.GetPosition(ball.BLiveTime())).magnitude() > line;
    return false;
}

// Uses the same fence line as CheckHomeRun, but taken toward the last impact. It does not look at
// the first impact, so a true result alone does not rule out a home run.
bool BBMath::Check2BaseRun(const BBHitBall& ball) {
    const Vector3 s(0.0f, 0.1f, 0.0f);
    const Vector3 last = ball.GetLastImpactPosition();
    const float line = (s - FenceLine(last)).magnitude() + 1.0f;
    return (s - Vector3(last.x, 0.1f, last.z)).magnitude() > line;
}

bool BBMath::CalcFoulBall(const BBHitBall& ball, const Vector3& basePosition) {
    const Vector3 end = ball.GetPosition(ball.BLiveTime());
    const Vector3 first = ball.GetFirstImpactPosition();
    // These two tests come first and settle the call whatever the landing point: a ball that ends
    // behind home plate, or one hit more than 50 degrees to either side, is foul.
    if (end.z < 0.0f) return true;
    if (ball.BLRDegree() > 50.0f || ball.BLRDegree() < -50.0f) return true;
    // A ball that first lands farther from home than the base is judged by that landing point, a
    // shorter one by where it ends. Fair ground reaches 45 degrees to each side of the z axis:
    // (30, 0, 40) gives asin(0.6), about 37 degrees, and is fair, while (40, 0, 30) gives about 53
    // and is foul.
    if (first.magnitude() > basePosition.magnitude())
        return Mathf::Abs(Mathf::Asin(first.x / first.magnitude()) * cfRad2Angle) > 45.0f;
    return Mathf::Abs(Mathf::Asin(end.x / end.magnitude()) * cfRad2Angle) > 45.0f;
}

// ---------------------------------------------------------------- ball-path queries

float BBMath::PathDistance(const Vector3& playerPosition, const Vector3& target) {
    const Vector2 p(playerPosition.x, playerPosition.z);
    const Vector2 t(target.x, target.z);
    // Projects the player's ground position onto the line from home through the target. A player
    // 30 m out and 60 degrees off that line gives 30 * cos 60 = 15 m. Because of Abs, 120 degrees
    // off gives 15 as well, so the result is never negative.
    const float a = Vector2Angle(Vector2::zero(), p) - Vector2Angle(Vector2::zero(), t);
    return p.magnitude() * Mathf::Abs(Mathf::Cos(a * cfRadian));
}

bool BBMath::GetNearestPosition(const BBThrowBall& ball, const Vector3& playerPosition, Vector3& nearPoint,
                                float& time) {
    const float d = PathDistance(playerPosition, ball.GetLastImpactPosition());
    nearPoint = Vector3(0.0f, 0.0f, d);
    time = ball.GetReachTime(d);
    // A reach time of 0 means the ball does not get there. nearPoint then still holds the
    // unrotated (0, 0, d), so callers must check the result before using it.
    if (time == 0.0f) return false;
    nearPoint = ball.BRotate() * nearPoint;
    return true;
}

bool BBMath::GetNearestPosition(const BBHitBall& ball, const Vector3& playerPosition, Vector3& nearPoint,
                                float& time) {
    const float d = PathDistance(playerPosition, ball.GetLastImpactPosition());
    // PathDistance counts from home plate, so the z of the hit position is taken off to get the
    // distance from where the ball was hit.
    time = ball.GetReachTime(d - ball.BHitPos().z);
    if (time == 0.0f) {
        nearPoint = Vector3(0.0f, 0.0f, d);
        return false;
    }
    nearPoint = ball.GetPosition(time);
    // The point is put on the ground, whatever the height of the ball at that time.
    nearPoint.y = 0.0f;
    return true;
}

// Unlike GetNearestPosition, this reports no failure: the point comes back whatever time holds.
Vector3 BBMath::GetFirstNearestPosition(const BBThrowBall& ball, const Vector3& playerPosition, float& time) {
    const float d = PathDistance(playerPosition, ball.GetLastImpactPosition());
    time = ball.GetFirstReachTime(d);
    return ball.BRotate() * Vector3(0.0f, 0.0f, d);
}

Vector3 BBMath::GetFirstNearestPosition(const BBHitBall& ball, const Vector3& playerPosition, float& time) {
    // Takes the player's own z rather than the projected distance, and the returned point keeps
    // the ball's height.
    time = ball.GetFirstReachTime(playerPosition.z - ball.BHitPos().z);
    return ball.GetPosition(time);
}

Vector3 BBMath::GetPositionFromZero(const Vector3& playerPosition, const Vector3& target) {
    // The distance uses x and z alone, but the direction keeps the target's y, so a raised target
    // gives a raised point.
    return target.normalized() * PathDistance(playerPosition, target);
}

// ---------------------------------------------------------------- pitch path

void BBMath::AdjustSplineThrowPos(const Vector3& release, std::vector<Vector3>& destination,
                                  const std::vector<Vector3>& source) {
    const std::size_t n = source.size();
    if (n == 0) throw std::invalid_argument("BBMath::AdjustSplineThrowPos: no control points");
    if (destination.size() < n) destination.resize(n);
    // This refers into source, so destination must be a different vector. Otherwise the write to
    // destination[0] would change s0 and the shift of the later points would come out as 0.
    const Vector3& s0 = source[0];
    destination[0] = Vector3(-release.x, release.y, s0.z);
    for (std::size_t i = 1; i < n; ++i) {
        // The shift that brings the first point to the release point fades along the path. With
        // four points the later ones get 3/4, 1/2 and 1/4 of it, so even the last point moves a
        // little.
        const float w = static_cast<float>(n - i) / static_cast<float>(n);
        destination[i] = Vector3(source[i].x + (-release.x - s0.x) * w, source[i].y + (release.y - s0.y) * w,
                                 source[i].z);
    }
}

namespace {
std::unique_ptr<BBSpline> NewSpline(const std::vector<Vector3>& points, const SISplineTBL* weights) {
    auto spline = std::make_unique<BBSpline>();
    if (weights)
        spline->Initialize(static_cast<int>(points.size()), points.data(), *weights);
    else
        spline->Initialize(static_cast<int>(points.size()), points);
    return spline;
}
}  // namespace

std::unique_ptr<BBSpline> BBMath::BuildRealSpline(const Vector3& release, const SIBallData& ballData, float quality,
                                                  const SISplineTBL* weights) {
    const std::vector<Vector3> list2(ballData.m_PointList2.begin(), ballData.m_PointList2.end());
    const std::vector<Vector3> list1(ballData.m_PointList1.begin(), ballData.m_PointList1.end());
    std::vector<Vector3> a;
    std::vector<Vector3> b;
    AdjustSplineThrowPos(release, a, list2);
    AdjustSplineThrowPos(release, b, list1);
    std::vector<Vector3> points(a.size());
    // Quality 0 gives the m_PointList2 path and 1 the m_PointList1 path. Both were fitted to the
    // release first, so the blend starts at the release x and y for any quality.
    for (std::size_t i = 0; i < a.size(); ++i) points[i] = Vector3::Lerp(a[i], b[i], quality);
    return NewSpline(points, weights);
}

// Blends the same two lists as BuildRealSpline but without fitting them to a release point, so the
// path starts where the table puts it.
std::unique_ptr<BBSpline> BBMath::BuildPreSpline(const SIBallData& ballData, float ratio, const SISplineTBL* weights) {
    std::vector<Vector3> points(SIBallData::kPointCount);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = Vector3::Lerp(ballData.m_PointList2[i], ballData.m_PointList1[i], ratio);
    return NewSpline(points, weights);
}

}  // namespace ballpark

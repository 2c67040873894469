#pragma once
// BBMath: the constants of the ball and field model and the stateless operations on them: strike-zone
// tests, segment ray casts against the stadium's tagged colliders, ballistics and forces, relative
// position classifiers, random and interpolation helpers, and the field tests and path helpers that
// work on built flights, players and pitch paths.
//
// Frame: metres, y up, ground y = 0, home plate at the origin, the field toward +z, +x to the right
// seen from home plate. Angles in degrees unless a name says radians.
//
// Two interpolation families: Lerp, CalcRateFloat and CalcRatePosition here do not limit their rate;
// the engine's Mathf::Lerp / Vector3::Lerp (used where a clamp is wanted) clamp it to 0..1.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"
#include "match/physics/MeshType.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/physics/TARGET_POS_TYPE.h"

namespace ballpark {

class BBHitBall;
class BBThrowBall;
class BBSpline;
class SIBallData;
class PlayerCard;
class SIRuleDefineTBL;
class SISplineTBL;

// A cell of the 3 x 3 strike-zone grid: x 0..2 from the left, y 0..2 from the bottom.
struct STRIKE_ZONE_INDEX {
    float x = 0.0f;
    float y = 0.0f;
};

class BBMath final {
public:
    BBMath() = delete;

    // ---------------------------------------------------------------- constants
    static constexpr float cfGravity = 9.81f;
    static constexpr float cfRadian = 0.017453292f;
    static constexpr float cfRad2Angle = 57.29578f;
    static constexpr float cfBallMass = 0.149f;
    static constexpr float cfBallRecdution = -1.5f;
    static constexpr float cfBallRollRecdution = 5.0f;
    static constexpr float cfBallBoundMinSpeed = 0.1f;
    static constexpr float cfBallRollMinSpeed = 0.1f;
    static constexpr float cfBallImpactY = 0.02f;
    static constexpr float cfUnitForce = 160.0f;
    static constexpr float cfUnitConvertForce = 2.71f;
    static constexpr int ciSplineWeight = 256;
    static constexpr float cfThrowBallSpeedMax = 160000.0f;
    static constexpr float cfPitcherThrowPowerMax = 300.0f;
    static constexpr float cfPitcherThrowDistance = 18.3f;
    static constexpr float cfCatcherIKAnimDelay = 0.2f;
    static constexpr float cfDefOutFielderLookIKAnimDelay = 3.0f;
    static constexpr float cfDefInFieldderLookIKAnimDelay = 2.0f;
    static constexpr float cfRecvIKAnimDelay = 1.0f;
    static constexpr float cfBatterSwingIKAnimDelay = 2.0f;
    static constexpr float cfSimBallMotionBlur = 0.02f;
    static constexpr float cfSlidingDist = 6.2f;
    static constexpr float cfSlidingDistMin = 4.0f;
    static constexpr float cfThrowTimeAdjust = 1.0f;
    static constexpr float cfThrowMotionTimeAdjust = 1.1f;
    static constexpr float cfRunnerTimeAdjust = 1.0f;
    static constexpr float cfBatRotateMin = 0.0f;
    static constexpr float cfBatRotateMax = 20.0f;
    static constexpr float cfInfieldRuncatchReadyDistF = 6.0f;
    static constexpr float cfInfieldRuncatchReadyDistLR = 5.0f;
    static constexpr float cfCatcherIKZ = -1.4f;
    static constexpr float cfINFCatchTryDist = 4.0f;
    static constexpr float cfINFCatchTrySligingDist = 5.0f;
    static constexpr float cfINFTossDist = 9.0f;
    static constexpr float cfBlendMovePerDist = 0.25f;
    static constexpr float cfPithcerActionWait = 0.6f;
    static constexpr float cfPitcherZeroCatchDist = 14.0f;
    static constexpr float cfPitcherPosCatchDist = 10.0f;
    static inline const std::string ImportChar = "\xE3\x86\x8D";  // U+318D
    static constexpr float cfBaseDist = 27.26f;
    static constexpr float cfBASE_STAT_RATE = 70.0f;
    static constexpr float cfHitBallRate = 1.0f;
    static constexpr float cfThrowRate = 1.3f;
    static constexpr float cfINTThrowAngleLimit = 10.0f;
    static constexpr float cfOTFThrowAngleLimit = 14.0f;
    static constexpr float minRate = 1.0f;
    static constexpr float maxRate = 0.7f;
    static constexpr float minMotionSpeed = 1.0f;
    static constexpr float maxMotionSpeed = 1.3f;
    static constexpr float cfTempJupmpHeight = 3.3f;
    static constexpr float cfGhostBallTime = 0.15f;
    static constexpr float cfGhostBallDist = 0.01f;
    static constexpr float cfLostMaxWait = 15.0f;
    static constexpr float cfEllipseRate = 1.8f;

    // Layer masks of the ball flight.
    static constexpr int ciMaskFence = 1024;                // fence only
    static constexpr int ciMask3DFence = 1280;              // 3D and fence
    static constexpr int ciMask3DHomeRunFence = 1792;       // 3D, home-run wall and fence
    static constexpr int ciMaskHomeRunFence = 1536;         // home-run wall and fence
    static constexpr int ciMaskHomeRunFenceMound = 3584;    // home-run wall, fence and mound
    static constexpr int ciMaskFenceMound = 3072;           // fence and mound

    // ---------------------------------------------------------------- class values
    // The current client's class values: the twelve bounce and roll factors are replaced from its
    // rule table when the match scene is built (ApplyPhysicParameter).
    struct ClassValues {
        int ciBallImpactCount = 4;
        int ciBallRollCount = 2;
        float cfBoundAtten1 = 1.04f;
        float cfBoundAtten2 = 0.82f;
        float cfBoundAtten3 = 0.5f;
        float cfBoundAtten4 = 0.15f;
        float cfBoundNormal = 0.77f;
        float cfBoundMound = 0.5f;
        float cfBoundWire = 0.3f;
        float cfBoundStand = 0.1f;
        float cfBoundFence = 0.3f;
        float cfBoundWeb = 0.1f;
        float cfRollingNormal = 0.65f;
        float cfRollingFense = 0.2f;
    };
    static ClassValues& CLASS_VALUES();
    static inline const std::array<STRIKE_ZONE_INDEX, 9> m_ZoneIndex = {{{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1},
                                                                  {0, 0}, {1, 0}, {2, 0}}};
    static inline const std::array<Vector3, 6> THROWPOS = {{{0.356f, 1.659f, 1.22f},
                                                      {0.909f, 0.92f, 1.604f},
                                                      {0.552f, 0.438f, 1.804f},
                                                      {-0.314f, 1.66f, 1.31f},
                                                      {-0.931f, 0.937f, 1.578f},
                                                      {-0.619f, 0.43f, 1.735f}}};

    // Restores the current client's class values to their initial values (a client starts with them).
    static void ResetClassValues();
    // Copies the twelve ball-bounce and rolling constants of the rule table (slots 112 to 123) into
    // the current client's class values, replacing the built-in defaults. Called once when the match
    // scene is built; a later reload of the table does not copy.
    static void ApplyPhysicParameter(const SIRuleDefineTBL& rules);

    // ---------------------------------------------------------------- strike zone (rows 31-33)
    // The registry's rule table is read; the overloads with a table read that one.
    static bool CalcInSideStrikeZone(const Vector3& point);
    static bool CalcInSideStrikeZone(const SIRuleDefineTBL& rules, const Vector3& point);
    static bool CalcInSideStrikeZoneByScale(float scale, const Vector2& point);
    static bool CalcInSideStrikeZoneByScale(const SIRuleDefineTBL& rules, float scale, const Vector2& point);
    // The rectangle has its top edge at y and a negative height.
    static bool CaclInsideRect(const Rect& rect, const Vector2& point);
    static Vector2 CropStrikeZone(const Vector2& point);
    static Vector2 CropStrikeZone(const SIRuleDefineTBL& rules, const Vector2& point);
    static const std::array<STRIKE_ZONE_INDEX, 9>& ZONE_INDEX() { return m_ZoneIndex; }
    static Vector2 CalcSZoneRate(const Vector2& contactPoint);
    // The contact point (x across the plate, y up) a zone rate names: CalcSZoneRate's inverse inside
    // the zone.
    static Vector2 SZoneRatePoint(const Vector2& rate);

    // ---------------------------------------------------------------- segment ray casts
    // One ray from start toward end, as long as their distance, on the layer mask. The first collider
    // hit counts only when its object carries a MeshType: the marker is returned and the point (and
    // normal) written; otherwise nullptr and zero vectors.
    static MeshType* CalcIntersection(int layerMask, const Vector3& start, const Vector3& end, float height,
                                      Vector3& point);
    static MeshType* CalcIntersection(int layerMask, const Vector3& start, const Vector3& end, Vector3& point,
                                      Vector3& normal);
    static MeshType* CalcIntersection(int layerMask, const Vector3& start, const Vector3& end, float height,
                                      Vector3& point, Vector3& normal);
    static MeshType* WorldInterSection(int layerMask, const Vector3& start, const Vector3& end, Vector3& point,
                                       Vector3& normal);
    // Mask 3584; both ends at the height unless it is 0.
    static MeshType* CalcGroundInterSection(const Vector3& start, const Vector3& end, float height, Vector3& point);
    // Mask 1024.
    static MeshType* CalcJustFenceInterSection(const Vector3& start, const Vector3& end, float height, Vector3& point);
    // Mask 1536.
    static MeshType* CalcFenseInterSection(const Vector3& start, const Vector3& end, float height, Vector3& point);
    static int MakeLayer(SCENE_LAYER a);
    static int MakeLayer(SCENE_LAYER a, SCENE_LAYER b);
    static int MakeLayer(SCENE_LAYER a, SCENE_LAYER b, SCENE_LAYER c);
    static int MakeLayer(SCENE_LAYER a, SCENE_LAYER b, SCENE_LAYER c, SCENE_LAYER d);

    // ---------------------------------------------------------------- ballistics and forces
    static float ConvertForce(float force) { return force * cfUnitConvertForce / cfUnitForce; }
    static float RevertedForce(float force) { return force * cfUnitForce / cfUnitConvertForce; }
    static float BALL_RATE() { return cfThrowRate; }
    static float CalcThrowAngle(const Vector3& source, const Vector3& target, float force, float limit);
    // The later time at which a ball launched at v and elevation a (radians) from height y0 reaches
    // height y1; NaN when it never does.
    static float CalcImpactTime(float y0, float y1, float v, float a);
    static float CalcBallImpactTime(float y0, float y1, float v, float a);
    // (0, v sin a t - 4.905 t^2, v cos a t): the position in the launch's vertical plane.
    static Vector3 CalcPositionNoWind(float t, float v, float a);
    // The same with the height evaluated in double precision.
    static Vector3 CalcBallPositionWithoutWind(float t, float v, float a);
    static Vector3 GetStartVelocity(const Vector3& current, const Vector3& target, float elevation);
    static float CalcReductionValue(float LH, float k);
    static void CalcReflectAngle(const Vector3& direction, const Vector3& impactPoint, const Vector3& normal,
                                 float& outLH, float& outLR, Vector3& outPoint);
    static float CalcLHAngleFrom2Vector(const Vector3& start, const Vector3& end);
    static float XZAngle(const Vector3& from, const Vector3& to);
    static float XZAngle360(const Vector3& from, const Vector3& to);

    // ---------------------------------------------------------------- relative position
    static int AngleDir(const Vector3& forward, const Vector3& direction, const Vector3& up);
    static float ContAngle(const Vector3& forward, const Vector3& direction);
    static int CalcRelativePosition(const Vector3& forward, const Vector3& direction);
    static TARGET_POS_TYPE CalcRelativePositionFBLR(const Vector3& forward, const Vector3& direction);
    static TARGET_POS_TYPE CalcRelativePositionMinFBMaxLR(const Vector3& forward, const Vector3& direction);
    static TARGET_POS_TYPE CalcRelativePositionMaxFBMinLR(const Vector3& forward, const Vector3& direction);
    static TARGET_POS_TYPE CalcRelativePosition60FBMinLR(const Vector3& forward, const Vector3& direction);
    static TARGET_POS_TYPE CalcRelativePositionLR(const Vector3& forward, const Vector3& direction);
    static float CalcRelativeAngle(const Transform& object, const Vector3& point);

    // ---------------------------------------------------------------- release point and mound
    // The release offset of a hand 0..5; other values throw std::out_of_range.
    static Vector3 GetThrowPos(PITCHER_HAND hand);
    static bool CheckMoundPosition(const Vector3& point);

    // ---------------------------------------------------------------- random and interpolation
    // The draws come from the stream given: a match's objects hand their match's (MatchContext),
    // other callers get the client's.
    static bool CalcRandomPer100(float value, engine::RandomStream& rng = engine::Random::Stream());
    static Vector2 CalcRandomPosition(const Vector2& start, float distance,
                                      engine::RandomStream& rng = engine::Random::Stream());
    static float Lerp(float min, float max, float rate) { return min + (max - min) * rate; }
    static float CalcRateFloat(float start, float end, float rate) { return start + (end - start) * rate; }
    static Vector3 CalcRatePosition(const Vector3& start, const Vector3& end, float rate) {
        return start + (end - start) * rate;
    }
    static Vector3 CalcInversePosition(const Vector3& own, const Vector3& target, float angle, float distance);
    static Vector3 CalcTVectorAdjustDistance(const Vector3& start, const Vector3& end, float distance);
    static float Vector2Angle(const Vector2& p1, const Vector2& p2);
    static bool CalcCircleInside(const Vector2& centre, float radius, const Vector2& point);
    static float pointInEllipse(const Vector2& centre, float width, float height, const Vector2& point);
    static bool CalcPointInEllipse(const Vector2& centre, float width, float height, const Vector2& point);
    static Vector2 CalcCrossPosition(const Vector3& hitPosition, float heading);
    static float FABS(float value) { return Mathf::Abs(value); }
    static int CalcBIORythm(const std::string& birthDate, const std::string& currentDate);

    // ---------------------------------------------------------------- pitch rate
    // A rate scaled away from 1 by the pitcher card's rate of the pitch (1 + 0.6 x the rate clamped
    // to 0..1); std::invalid_argument without a card.
    static float CalcPitcherRate(const PlayerCard* card, int32_t ballTypeID, float rate);

    // ---------------------------------------------------------------- batted-ball field tests
    static bool CheckHomeRun(const BBHitBall& ball);
    static bool Check2BaseRun(const BBHitBall& ball);
    static bool CalcFoulBall(const BBHitBall& ball, const Vector3& basePosition);

    // ---------------------------------------------------------------- ball-path queries
    static bool GetNearestPosition(const BBThrowBall& ball, const Vector3& playerPosition, Vector3& nearPoint,
                                   float& time);
    static bool GetNearestPosition(const BBHitBall& ball, const Vector3& playerPosition, Vector3& nearPoint,
                                   float& time);
    static Vector3 GetFirstNearestPosition(const BBThrowBall& ball, const Vector3& playerPosition, float& time);
    static Vector3 GetFirstNearestPosition(const BBHitBall& ball, const Vector3& playerPosition, float& time);
    static Vector3 GetPositionFromZero(const Vector3& playerPosition, const Vector3& target);

    // ---------------------------------------------------------------- pitch path
    // destination must hold at least as many points as source; an empty source is refused.
    static void AdjustSplineThrowPos(const Vector3& release, std::vector<Vector3>& destination,
                                     const std::vector<Vector3>& source);
    // The splines use the given weights, or the registry's spline data table when none are given.
    static std::unique_ptr<BBSpline> BuildRealSpline(const Vector3& release, const SIBallData& ballData, float quality,
                                                     const SISplineTBL* weights = nullptr);
    static std::unique_ptr<BBSpline> BuildPreSpline(const SIBallData& ballData, float ratio,
                                                    const SISplineTBL* weights = nullptr);

    // The registry's general rule table; a std::runtime_error when the tables are not loaded.
    static const SIRuleDefineTBL& RuleTable();

private:
    static float PathDistance(const Vector3& playerPosition, const Vector3& target);
    static TARGET_POS_TYPE Classify(const int (&table)[24], const Vector3& forward, const Vector3& direction);
};

}  // namespace ballpark

// The fielding geometry of the rules of play: run times, the fence tests, throw speeds and the
// thrown ball of a throw.
#include <algorithm>

#include "engine/math/Quaternion.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBall.h"
#include "match/players/DefenseMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/team/PLAYER_AI.h"

namespace ballpark {

namespace {

// The height at which a target's path is tested against the fence before it is pulled back.
constexpr float kFenceAdjustHeight = 0.2f;
// Plain throws: near below this distance, medium below the next, else the fastest.
constexpr float kNearThrowDist = 8.0f;
constexpr float kMediumThrowDist = 20.0f;

// The converted infield arm of a thrower (0 without his match data).
float InfieldForce(const TBAEPlayer* tThrower) {
    const TBDPlayer* data = tThrower ? tThrower->TBD_PLAYER() : nullptr;
    return data ? BBMath::ConvertForce(data->AI_STAT().GetAIStat(SI_PLAYER_AI_STAT::E_IF_THROW_POWER)) : 0.0f;
}

}  // namespace

float PLAYER_AI::CalcRunTime(const TBAEPlayer* player, const Vector3& v3From, const Vector3& v3To) {
    return player ? DefenseMath::RunTimeByDist(*player, Vector3::Distance(v3From, v3To)) : 0.0f;
}

float PLAYER_AI::CalcRunTime(const Vector3& v3From, const Vector3& v3To, float fSpeedTime) {
    return Vector3::Distance(v3From, v3To) * 0.01f * fSpeedTime;
}

Vector3 PLAYER_AI::CalcFenceAdjustPosition(const Vector3& v3Start, const Vector3& v3Target, float fRate) {
    Vector3 crossing;
    if (!BBMath::CalcJustFenceInterSection(v3Start, v3Target, kFenceAdjustHeight, crossing)) return v3Target;
    Vector3 point = BBMath::CalcRatePosition(v3Start, crossing, fRate);
    point.y = 0.0f;
    return point;
}

bool PLAYER_AI::CalcFenceInterSection(const Vector3& v3From, const Vector3& v3To) {
    Vector3 point;
    return BBMath::CalcJustFenceInterSection(v3From, v3To, kFenceTestHeight, point) == nullptr;
}

THROW_BALL_SPEED_TYPE PLAYER_AI::CalcThrowTypeByDist(THROW_BALL_SPEED_TYPE eType, float fDist) {
    if (eType != THROW_BALL_SPEED_TYPE::eTBS_NORMAL) return eType;
    if (fDist < kNearThrowDist) return THROW_BALL_SPEED_TYPE::eTBS_NEAR_SPEED;
    return fDist < kMediumThrowDist ? THROW_BALL_SPEED_TYPE::eTBS_MEDIUM_SPEED : THROW_BALL_SPEED_TYPE::eTBS_MAX_SPEED;
}

void PLAYER_AI::CalcTossAnglePowerByDist(const TBAEPlayer* tThrower, float fDist, float& fAngle, float& fPower) {
    const float force = InfieldForce(tThrower);
    const float t = std::clamp(fDist * 0.125f, 0.0f, 1.0f);
    fPower = force * 0.3f + (force * 0.35f - force * 0.3f) * t;
    fAngle = 20.0f + (10.0f - 20.0f) * t;
}

void PLAYER_AI::BuildThrowBall(BBThrowBall& tBall, const Vector3& v3Start, const Vector3& v3Dir, float fLHDegree,
                               float fPower) {
    tBall.Initialize();
    tBall.BRotate(Quaternion::LookRotation(v3Dir));
    tBall.BLHDegree(fLHDegree);
    tBall.BHitPos(v3Start);
    tBall.BForce(fPower);
    tBall.BuildBall(true, BBMath::BALL_RATE());
}

}  // namespace ballpark

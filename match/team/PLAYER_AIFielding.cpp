// The fielding geometry of the rules of play: run times, the fence tests, where a fielder starts
// moving, throw speeds and the thrown ball of a fielder's throw.
#include <algorithm>
#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "foundation/TINFO.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBall.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

// Plain throws: near below this distance, medium below the next, else the fastest.
constexpr float kNearThrowDist = 8.0f;
constexpr float kMediumThrowDist = 20.0f;

// Throws: the height a throw is aimed at on its way; the infield distances that lower the throw at
// the receiver; angle limits of the infield and the other throws.
constexpr float kAimHeight = 1.5f;
constexpr float kShortInfieldThrow = 27.0f;
constexpr float kLongInfieldThrow = 33.0f;
constexpr float kLongThrowToFirst = 20.0f;
constexpr float kFullForceLimit = 10.0f;
constexpr float kThreeQuarterLimit = 14.0f;
constexpr float kSoftThrowLimit = 30.0f;

// A thrower's converted arm (0 without his match data).
float ArmForce(const TBAEPlayer* tThrower, SI_PLAYER_AI_STAT eStat) {
    const TBDPlayer* data = tThrower ? tThrower->TBD_PLAYER() : nullptr;
    return data ? BBMath::ConvertForce(data->AI_STAT().GetAIStat(eStat)) : 0.0f;
}
float InfieldForce(const TBAEPlayer* tThrower) { return ArmForce(tThrower, SI_PLAYER_AI_STAT::E_IF_THROW_POWER); }

// The four infielders (first, second and third base, short stop); the catcher and the pitcher throw
// as the outfielders do.
bool IsInfieldThrower(const TBAEPlayer& tThrower) {
    const SIPLAYER_ROLE role = tThrower.PLAYER_ROLE();
    return role >= SIPLAYER_ROLE::eSR_FBMAN && role <= SIPLAYER_ROLE::eSR_SSMAN;
}

bool IsPickOffMotion(PLAYER_MOTION_TYPE eMotion) {
    return eMotion == PLAYER_MOTION_TYPE::ePMT_P_PICKOFF1B || eMotion == PLAYER_MOTION_TYPE::ePMT_P_PICKOFF2B ||
           eMotion == PLAYER_MOTION_TYPE::ePMT_P_PICKOFF3B;
}

// The height the throw arrives at the receiver, drawn in the range of the throw's kind.
float ArrivalHeight(const TBAEPlayer& tThrower, const TBAEPlayer* tReceiver, float fDist) {
    const PLAYER_MOTION_TYPE last = tThrower.LAST_MOTION();
    const bool receiverCovers = tReceiver && tReceiver->IsBasePlayer();
    const bool toFirst = tReceiver && tReceiver->BaseRole() == BASE_ROLE::eBR_1BASE;
    engine::RandomStream& rng = tThrower.MATCH_RANDOM();
    if (IsPickOffMotion(last)) return rng.Range(0.5f, 1.0f);
    if (IsInfieldThrower(tThrower)) {
        if (tThrower.IsBasePlayer() && receiverCovers)
            return toFirst ? rng.Range(0.2f, 1.0f) : rng.Range(1.0f, 1.5f);
        if (fDist < kShortInfieldThrow) {
            if (last == PLAYER_MOTION_TYPE::ePMT_DI_THROW_TOSS) return kAimHeight;
            if (receiverCovers && toFirst && fDist > kLongThrowToFirst) return rng.Range(0.2f, 1.0f);
            return rng.Range(1.0f, 1.5f);
        }
        return fDist < kLongInfieldThrow ? rng.Range(0.2f, 0.8f) : rng.Range(0.1f, 0.6f);
    }
    if (last == PLAYER_MOTION_TYPE::ePMT_DC_THROW_SLOW) return kAimHeight;
    return receiverCovers ? rng.Range(0.4f, 1.6f) : rng.Range(1.0f, 1.6f);
}

}  // namespace

float PLAYER_AI::CalcRunTime(const TBAEPlayer* player, const Vector3& v3From, const Vector3& v3To) {
    return player ? DefenseMath::RunTimeByDist(*player, Vector3::Distance(v3From, v3To)) : 0.0f;
}

namespace {

using PR = PROCESS_ROLE;

// Fielders' move targets: how far past the catch point an infielder backs up, how far beyond his
// base a cover man stands, how far back a backup stands toward himself, how far past the catch a
// side backup goes and from how far from home his target is pulled inside the fence.
constexpr float kInfieldBackupDist = 8.0f;
constexpr float kCoverBeyondBase = 6.0f;
constexpr float kBackupDist = 8.0f;
constexpr float kSideBackupExtra = 10.0f;
constexpr float kSideBackupFenceDist = 90.0f;
constexpr float kFenceAdjustRate = 0.8f;

int RoleNumber(PR eRole) { return static_cast<int>(eRole); }
bool InRoles(PR eRole, PR eFirst, PR eLast) {
    return RoleNumber(eRole) >= RoleNumber(eFirst) && RoleNumber(eRole) <= RoleNumber(eLast);
}
// The base of the n-th role of a run of four base roles (first, second, third, home).
Vector3 BaseOf(PR eRole, PR eFirstOfRun) {
    return TBAEPlayer::GetBasePosition(static_cast<BASE_ROLE>(RoleNumber(eRole) - RoleNumber(eFirstOfRun)));
}
// A base moved that far further along the line from the catch point through it.
Vector3 BeyondBase(const Vector3& v3Base, const Vector3& v3Catch) {
    return v3Base + (v3Base - v3Catch).normalized() * kCoverBeyondBase;
}

}  // namespace

bool PLAYER_AI::DefenceMoveStartPos(TBAEPlayer* tPlayer, TBAETeam* tTeam, float& fTime, Vector3& v3Target) {
    fTime = 0.0f;
    v3Target = Vector3::zero();
    if (!tPlayer || !tTeam) throw std::invalid_argument("PLAYER_AI::DefenceMoveStartPos: no fielder or no fielding side");
    const Vector3 catchPos = tTeam->CatchPosition();
    const Vector3 self = tPlayer->GetPosition();
    const PR role = tPlayer->PR_ROLE();
    if (InRoles(role, PR::ePR_BASE1, PR::ePR_BASE_HOME)) {
        v3Target = BaseOf(role, PR::ePR_BASE1);
    } else if (role == PR::ePR_RELAY) {
        const TBAEPlayer* catcher = tTeam->CatchPlayer();
        const int catcherRole = catcher ? static_cast<int>(catcher->PLAYER_ROLE()) : -1;
        if (catcherRole >= static_cast<int>(SIPLAYER_ROLE::eSR_LFMAN) && catcherRole <= static_cast<int>(SIPLAYER_ROLE::eSR_RFMAN))
            v3Target = BBMath::CalcRatePosition(TBAEPlayer::GetBasePosition(BASE_ROLE::eBR_2BASE), catchPos, 0.5f);
        if (tTeam->USE_TBE()) {
            // Timed to the catch: he runs toward the relay point for what is left until the ball is
            // caught, less the time he needs to stop.
            fTime = tTeam->BallCatchTime() - static_cast<float>(tTeam->PLAY_CONTEXT() ? tTeam->PLAY_CONTEXT()->TimeLine() : 0) * 0.001f -
                    MOTION_CONVERT::GetMotionTime(tPlayer, PLAYER_MOTION_TYPE::ePMT_DC_RUNSTOP);
            v3Target = tPlayer->CalcRunnerPosition2TargetByTime(v3Target, fTime);
        }
    } else if (InRoles(role, PR::ePR_RELAY_1B, PR::ePR_RELAY_HOME)) {
        v3Target = BBMath::CalcRatePosition(BaseOf(role, PR::ePR_RELAY_1B), catchPos, 0.5f);
    } else if (InRoles(role, PR::ePR_SUB_RELAY_1B, PR::ePR_SUB_RELAY_HOME)) {
        v3Target = BBMath::CalcRatePosition(BaseOf(role, PR::ePR_SUB_RELAY_1B), catchPos, 0.3f);
    } else if (role == PR::ePR_INFIELDER_BACKUP) {
        v3Target = catchPos + catchPos.normalized() * kInfieldBackupDist;
    } else if (role == PR::ePR_IF_CATCH_BACKUP) {
        v3Target = BBMath::CalcRatePosition(self, catchPos, 0.7f);
    } else if (InRoles(role, PR::ePR_IF_CATCHTRY_BASE_1B, PR::ePR_IF_CATCHTRY_RELAY_HOME)) {
        v3Target = BBMath::GetPositionFromZero(self, catchPos);
    } else if (role == PR::ePR_BACKUP_L || role == PR::ePR_BACKUP_R) {
        Vector3 along = catchPos - tTeam->HitPos();
        along.y = 0.0f;
        v3Target = along.normalized() * (along.magnitude() + kSideBackupExtra);
        if (v3Target.magnitude() > kSideBackupFenceDist) v3Target = CalcFenceAdjustPosition(self, v3Target, kFenceAdjustRate);
    } else if (role == PR::ePR_CATCH_PLAYER) {
        const DTEAM_RESULT result = tTeam->DR_RESULT();
        v3Target = result == DTEAM_RESULT::eDR_HOME_RUN || result == DTEAM_RESULT::eDR_2BASE
                       ? CalcFenceAdjustPosition(self, catchPos, kFenceAdjustRate)
                       : catchPos;
    } else if (role == PR::ePR_DEF_DODGE_CALC) {
        const PR next = tPlayer->PR_NEXT_ROLE();
        if (!InRoles(next, PR::ePR_DEF_COVER_1B, PR::ePR_DEF_COVER_HOME)) return false;
        v3Target = BeyondBase(BaseOf(next, PR::ePR_DEF_COVER_1B), catchPos);
    } else if (InRoles(role, PR::ePR_DEF_COVER_1B, PR::ePR_DEF_COVER_HOME)) {
        v3Target = BeyondBase(BaseOf(role, PR::ePR_DEF_COVER_1B), catchPos);
    } else if (role == PR::ePR_BACKUP) {
        v3Target = catchPos + (self - catchPos).normalized() * kBackupDist;
    }
    return true;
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

float PLAYER_AI::BuildThrowBall(BBThrowBall& tBall, TBAEPlayer* tThrower, THROW_TYPE eThrowType, TBAEPlayer* tReceiver,
                                THROW_BALL_SPEED_TYPE eSpeedType) {
    if (!tThrower) throw std::invalid_argument("PLAYER_AI::BuildThrowBall: no thrower");
    tBall.Initialize();
    const Vector3 source = tThrower->GetThrowHandPosition();
    Vector3 ground = Vector3::zero();
    if (eThrowType == THROW_TYPE::eTT_PLAYER && tReceiver)
        ground = tReceiver->GetPosition();
    else if (tReceiver)
        ground = TBAEPlayer::GetBasePosition(tReceiver->BaseRole());
    const Vector3 aimed(ground.x, kAimHeight, ground.z);
    const Vector3 direction = (aimed - source).normalized();
    float dist = Vector3::Distance(aimed, source);

    const bool pickOff = IsPickOffMotion(tThrower->LAST_MOTION());
    const Vector3 target(ground.x, ArrivalHeight(*tThrower, tReceiver, dist), ground.z);
    if (!pickOff) dist = Vector3::Distance(target, source);
    const float elevation = BBMath::CalcLHAngleFrom2Vector(source, target);

    float force = 0.0f;
    float launch = 0.0f;
    bool toss = false;
    if (IsInfieldThrower(*tThrower)) {
        const THROW_BALL_SPEED_TYPE type = CalcThrowTypeByDist(eSpeedType, dist);
        const float arm = InfieldForce(tThrower);
        if (type == THROW_BALL_SPEED_TYPE::eTBS_NEAR_SPEED && tThrower->LAST_MOTION() == PLAYER_MOTION_TYPE::ePMT_DI_THROW_TOSS) {
            float limit = 0.0f;
            CalcTossAnglePowerByDist(tThrower, dist, limit, force);
            launch = BBMath::CalcThrowAngle(source, aimed, force, limit);
            dist = std::max(dist - 1.0f, 1.0f);
            toss = true;
        } else if (type == THROW_BALL_SPEED_TYPE::eTBS_MAX_SPEED) {
            force = arm;
            launch = BBMath::CalcThrowAngle(source, target, force, kFullForceLimit);
        } else {
            // The catch-ball throw: also the near throw without a toss, the medium throw, and the
            // default and plain catch-ball types, which would otherwise leave the ball without force.
            force = arm * 0.75f;
            launch = BBMath::CalcThrowAngle(source, target, force, kThreeQuarterLimit);
        }
    } else {
        const float arm = ArmForce(tThrower, SI_PLAYER_AI_STAT::E_OF_THROW_POWER);
        const int type = static_cast<int>(eSpeedType);
        const bool soft = type >= static_cast<int>(THROW_BALL_SPEED_TYPE::eTBS_CATCHBALL) &&
                          type <= static_cast<int>(THROW_BALL_SPEED_TYPE::eTBS_MEDIUM_SPEED);
        force = soft ? arm * 0.7f : arm;
        launch = BBMath::CalcThrowAngle(source, target, force, soft ? kSoftThrowLimit : kThreeQuarterLimit);
    }
    if (!toss) dist -= 2.0f;

    tBall.BRotate(Quaternion::LookRotation(direction));
    tBall.BLHDegree(launch - elevation);
    tBall.BHitPos(source);
    tBall.BForce(force);
    tBall.BuildBall(true, BBMath::BALL_RATE());
    tThrower->IsBallAttached(false);
    return dist;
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

#include "match/team/PLAYER_AI.h"

#include "foundation/NotBuilt.h"
#include "match/physics/BBMath.h"
#include "match/players/DefenseMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"

namespace ballpark {

float PLAYER_AI::CalcRunTime(const TBAEPlayer* player, const Vector3& v3From, const Vector3& v3To) {
    return player ? DefenseMath::RunTimeByDist(*player, Vector3::Distance(v3From, v3To)) : 0.0f;
}

bool PLAYER_AI::CalcFenceInterSection(const Vector3& v3From, const Vector3& v3To) {
    Vector3 point;
    return BBMath::CalcJustFenceInterSection(v3From, v3To, kFenceTestHeight, point) == nullptr;
}

bool PLAYER_AI::DefenceMoveStartPos(TBAEPlayer* /*tPlayer*/, TBAETeam* /*tTeam*/, float& fTime, Vector3& v3Target) {
    fTime = 0.0f;
    v3Target = Vector3::zero();
    throw NotBuilt("PLAYER_AI::DefenceMoveStartPos: a fielder's move target by his process role");
}

float PLAYER_AI::BuildThrowBall(BBThrowBall& /*tBall*/, TBAEPlayer* /*tThrower*/, THROW_TYPE /*eTType*/,
                                TBAEPlayer* /*tReceiver*/, THROW_BALL_SPEED_TYPE /*eSpeedType*/) {
    throw NotBuilt("PLAYER_AI::BuildThrowBall: a fielder's throw turned into the thrown ball");
}

AIBATTER_CALC_RESULT PLAYER_AI::BuildBatterResult(uint32_t /*uLevel*/, TBAEPlayInfo& /*playInfo*/,
                                                  TBParameter& /*tbParam*/, CP_SWING_TYPE /*eSwingType*/) {
    throw NotBuilt("PLAYER_AI::BuildBatterResult: the automatic batter's reaction to a pitch");
}

AIBATTER_RESULT PLAYER_AI::CalcBatterResultByBall(TBAEPlayInfo& /*playInfo*/, BBHitBall& /*hitBall*/, bool /*bBunt*/) {
    throw NotBuilt("PLAYER_AI::CalcBatterResultByBall: the automatic batter's swing");
}

}  // namespace ballpark

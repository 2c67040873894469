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
    throw NotBuilt("PLAYER_AI::DefenceMoveStartPos: the fielders' start points");
}

}  // namespace ballpark

#include "match/status/TBAE_BBPlayer.h"

#include <limits>

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/players/DefenseMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

Vector3 TBAE_BBPlayer::GetPosition() { return m_Player ? m_Player->GetPosition() : Vector3::zero(); }

float TBAE_BBPlayer::CalcTimeToMove(float fDist) const {
    if (!m_Player) return 0.0f;
    return DefenseMath::RunTimeByDist(*m_Player, fDist);
}

float TBAE_BBPlayer::CalcRunnerReachRateByBallCatch(float fDist) const {
    TBAEPlayInfo* play = TINFO::CurrentPlayInfo();
    const TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr;
    if (!defense) return 0.0f;
    const float left = defense->BallCatchTime() - R27_GLOBAL::FIXED_TIME();
    // No time left before the catch: the runner cannot get there first, whatever the distance.
    if (left <= 0.0f) return std::numeric_limits<float>::max();
    return CalcTimeToMove(fDist) / left;
}

}  // namespace ballpark

#include "match/timeline/TBE_BBPlayer.h"

#include "match/players/DefenseMath.h"
#include "match/players/TBAEPlayer.h"

namespace ballpark {

Vector3 TBE_BBPlayer::GetPosition() { return m_Player ? m_Player->GetPosition() : Vector3::zero(); }

float TBE_BBPlayer::GetReactionTime() const { return m_Player ? DefenseMath::CalcDEFWaitTime(*m_Player) : 0.0f; }

float TBE_BBPlayer::CalcTimeToMove(float fDist) const {
    if (!m_Player) return 0.0f;
    return DefenseMath::RunTimeByDist(*m_Player, fDist);
}

float TBE_BBPlayer::CalcBaseManReachRemainTime() const {
    return m_Player ? DefenseMath::CalcBaseManReachRemainTime(*m_Player) : 0.0f;
}

void TBE_BBPlayer::ProcessAdvance(TBE_MSG eMsg, RUNNER_STATE eRState) {
    if (m_Player) m_Player->RUN_STATE(eRState);
    Note("ProcessAdvance", eMsg, eRState);
}

}  // namespace ballpark

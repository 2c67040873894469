// TBAEPlayInfo: the user's fielding and running commands during a play, an opponent's play action
// in a real-time match routed to the player it concerns, and the comparison of the score and the
// count with the values the other client reported at the end of a turn.
#include "match/players/ST_RTPLAY_ACTION.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"

namespace ballpark {

void TBAEPlayInfo::OnDefenceActionEVent(DEFENCE_THROW_EVENT eDTEvent) {
    if (m_MyTeam && m_MyTeam->IS_DEFENSE_TEAM()) m_MyTeam->OnDefenceActionEVent(eDTEvent);
}

void TBAEPlayInfo::OnAttackActionEVent(ATTACK_RUNNER_EVENT eAEvent) {
    if (m_MyTeam && m_MyTeam->IS_ATTACK_TEAM()) m_MyTeam->OnAttackActionEVent(eAEvent);
}

void TBAEPlayInfo::ProcessRTPlayAction(const ST_RTPLAY_ACTION& stAction) {
    TBAEPlayer* player = nullptr;
    if (ST_RTPLAY_ACTION::IsRunnerAction(stAction.m_eAction)) {
        const TBAETeam* attack = ATTACK_TEAM();
        player = attack ? attack->ATTACK_RUNNER()->GetRunner(stAction.m_ePlayerRole) : nullptr;
    } else if (stAction.m_eAction == E_RTPLAY_ACTION::eRA_RECV_BASE_RESULT) {
        const TBAETeam* defense = DEFENSE_TEAM();
        player = defense ? defense->GetDefenceLineup(stAction.m_ePlayerRole) : nullptr;
    }
    if (player) player->ProcessRTPlayAction(stAction);
}

bool TBAEPlayInfo::ComparePoint(int32_t awayPoint, int32_t homePoint) const {
    const TBAETeam* away = AWAY_TEAM();
    const TBAETeam* home = HOME_TEAM();
    return away && home && awayPoint == away->TOTAL_SCORE() && homePoint == home->TOTAL_SCORE();
}

bool TBAEPlayInfo::CompareCount(int32_t outCount, int32_t strikeCount, int32_t ballCount) const {
    return outCount == OUT_COUNT() && strikeCount == STRIKE_COUNT() && ballCount == BALL_COUNT();
}

}  // namespace ballpark

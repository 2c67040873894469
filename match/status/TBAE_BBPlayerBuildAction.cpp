// Every player's opening decision of a play, when his team builds its actions.
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"

namespace ballpark {

namespace {

using PS = PLAYER_STATUS;
using PMT = PLAYER_MOTION_TYPE;

// Seconds of the pitcher's cross-fade into his fielding wait.
constexpr float kPitcherWaitFade = 0.1f;

}  // namespace

void TBAE_BBPlayer::BuildAction() {
    Note("BuildAction");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    switch (player.PSTATUS()) {
        case PS::ePS_PITCHER_THOW_START:
        case PS::ePS_PITCHER_PICK_OFF_1B:
        case PS::ePS_PITCHER_PICK_OFF_2B:
        case PS::ePS_PITCHER_PICK_OFF_3B:
        case PS::ePS_BATTER_WAIT:
        case PS::ePS_RUNNER_BASE_WAIT:
        case PS::ePS_DEF_WAIT:
        case PS::ePS_RUNNER_STEAL_BASE:
        case PS::ePS_DEF_STEALBASE_COVER:
        case PS::ePS_DEF_FBMAN_POSITION: break;
        case PS::ePS_PITCHER_DODGE_CALC:
        case PS::ePS_HIT_WAIT:
        case PS::ePS_HIT_POWER_WAIT:
        case PS::ePS_BUNT_WAIT:
        case PS::ePS_FOUL_HIT_WAIT:
        case PS::ePS_CALC_DEF_MOVE_WAIT:
            // The pitcher's dodge, the batter's swings after contact and the fielder's reaction wait
            // are not built: like the other unbuilt actions of the brain, the request is only
            // reported to the observer, and no status follows.
            break;
        case PS::ePS_RUNNER_BASE_RUN_START: BaseRunStart(); break;
        case PS::ePS_RUNNER_BACK_BASE_RUN_START: BackBaseStart(); break;
        case PS::ePS_RUNNER_LEAD_RETURN: BaseLeadReturnStart(); break;
        default:
            if (player.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_PITCHER)
                player.CrossFade(PMT::ePMT_P_DEFENSE_WAIT, kPitcherWaitFade, 0.0f);
            break;
    }
}

}  // namespace ballpark

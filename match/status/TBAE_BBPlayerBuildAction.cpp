// Every player's opening decision of a play, when his team builds its actions, and the fielder's
// reaction wait.
#include "match/players/DefenseMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"

namespace ballpark {

namespace {

using PS = PLAYER_STATUS;
using PMT = PLAYER_MOTION_TYPE;

// Seconds of the pitcher's cross-fade into his fielding wait.
constexpr float kPitcherWaitFade = 0.1f;

}  // namespace

// Picks the action by the player's status at the moment of the call, and a brain with no player
// does nothing beyond its note.
void TBAE_BBPlayer::BuildAction() {
    Note("BuildAction");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    switch (player.PSTATUS()) {
        // These statuses are listed only to keep them out of the default branch. Without them a
        // pitcher in ePS_PITCHER_THOW_START, for one, would be cross-faded into the fielding wait.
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
        case PS::ePS_PITCHER_DODGE_CALC: DEFPithcerDodgeCalc(); break;
        case PS::ePS_HIT_WAIT:
        case PS::ePS_HIT_POWER_WAIT:
        case PS::ePS_BUNT_WAIT: ATKHitWait(player.PSTATUS()); break;
        case PS::ePS_FOUL_HIT_WAIT: ATKFoulHitWait(); break;
        case PS::ePS_RUNNER_BASE_RUN_START: BaseRunStart(); break;
        case PS::ePS_RUNNER_BACK_BASE_RUN_START: BackBaseStart(); break;
        case PS::ePS_RUNNER_LEAD_RETURN: BaseLeadReturnStart(); break;
        case PS::ePS_CALC_DEF_MOVE_WAIT: DEFWaitForReaction(); break;
        default:
            // For a status without a case only the pitcher changes his motion; players of other
            // roles keep the one they are in.
            if (player.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_PITCHER)
                player.CrossFade(PMT::ePMT_P_DEFENSE_WAIT, kPitcherWaitFade, 0.0f);
            break;
    }
}

// The length of the wait comes from a source chosen by role: the pitcher's own calculation, one
// statistic for the infielders and another for everyone else. When the queued status ends,
// OnExitDefenceMoveStatus starts the move itself.
void TBAE_BBPlayer::DEFWaitForReaction() {
    Note("DEFWaitForReaction");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    float wait = 0.0f;
    if (player.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_PITCHER) {
        wait = player.CalcDEFWaitTime();
    } else if (player.IS_INFIELDER()) {
        wait = DefenseMath::AIStatOf(player, SI_PLAYER_AI_STAT::E_DEF_WAIT_TIME);
        if (player.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_CATCHER) player.PlayAnimation(PMT::ePMT_C_STAND, 0.0f);
    } else {
        wait = DefenseMath::AIStatOf(player, SI_PLAYER_AI_STAT::E_DEF_WAIT_TIME_OUTFIELDER);
    }
    // A fielder still in the run motion would run on the spot while he waits, so he is turned to
    // the origin and put into the ready pose first.
    if (player.LAST_MOTION() == PMT::ePMT_DC_RUN) {
        player.LookAt(Vector3::zero(), false);
        player.PlayAnimation(PMT::ePMT_DI_DEFENSE_READY, 0.0f);
    }
    QueueStatus(TBA_STATUS::eTBA_DEF_MOVE_WAIT, TBE_DATA_TYPE::eTDT_NO_BODY, wait,
                TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE);
}

}  // namespace ballpark

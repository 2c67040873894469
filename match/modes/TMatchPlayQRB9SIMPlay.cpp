// TMatchPlayQRB9SIMPlay: the simulated match's own states (its start and setting, and the simulated
// hit: preview, playback of the director's play and its end), the hand-over of a fair ball in play to
// the director, and the timeline results of the director's playback.
#include "match/modes/TMatchPlayQRB9SIMPlay.h"

#include "foundation/BTC_TYPE.h"
#include "foundation/TINFO.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using E = PLAY_EVENT;

void TMatchPlayQRB9SIMPlay::OnEnter(TMATCHPLAYER_STATE eState) {
    switch (eState) {
        case S::eTPS_QRB9_SIMPLAY_START: OnEnterAIPlayStart(S::eTPS_QRB9_SIMPLAY_SETTING); return;
        case S::eTPS_QRB9_SIMPLAY_SETTING: OnEnterPlaySetting(); return;
        case S::eTPS_SIM_HIT_TIMEMACHINE_PLAY: OnEnterSimHitTimemachinePlay(); return;
        case S::eTPS_SIM_HIT_TIMEMACHINE_RESET: OnEnterSimHitTimemachineReset(); return;
        case S::eTPS_SIM_HIT_PLAY_END: OnEnterSIMHitPlayEnd(); return;
        // The AI match's start and setting states are not this mode's.
        case S::eTPS_QRB9_AIPLAY_START:
        case S::eTPS_QRB9_AIPLAY_SETTING: return;
        default: TMatchPlayQRB9AIPlay::OnEnter(eState); return;
    }
}

void TMatchPlayQRB9SIMPlay::OnUpdate(TMATCHPLAYER_STATE eState) {
    switch (eState) {
        case S::eTPS_SIM_HIT_PLAY:
            if (m_MatchDirector && !m_MatchDirector->Update()) PushState(S::eTPS_SIM_HIT_PLAY_END);
            return;
        case S::eTPS_SIM_HIT_PLAY_END:
            if (m_MatchDirector) m_MatchDirector->Update();
            if (m_Match->WaitTime(1.0f)) {
                // The playback goes on past the play's turn end, and what it shows there (a runner
                // still rounding a base after the third out) moves the real runners' run states:
                // the simulated outcome is copied again, so the turn result reads it and no runner
                // scores or takes a base after the play has ended.
                if (m_MatchDirector) m_MatchDirector->AdjustRunnerResult();
                RestoreHitSwing();
                PushState(S::eTPS_ACTION_TURN_RESULT);
            }
            return;
        case S::eTPS_SIM_HIT_TIMEMACHINE_PLAY:
            UpdateAction(eState);
            if (m_PlayInfo) m_Match->PassedTime(m_fModuleChangeTime, S::eTPS_SIM_HIT_TIMEMACHINE_RESET);
            return;
        default: TMatchPlayQRB9AIPlay::OnUpdate(eState); return;
    }
}

void TMatchPlayQRB9SIMPlay::OnClick(int32_t iButton) {
    // The quit button ends the match with no analytics report.
    if (iButton == static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_GAME_QUIT)) {
        if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->PushUIEvent(UI_EVENT::eUE_AIPLAY_GAME_COMPLETE, 0);
        return;
    }
    TMatchPlayQRB9AIPlay::OnClick(iButton);
}

void TMatchPlayQRB9SIMPlay::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    // The director's playback calls its bases here: a safe is called, an out counted and called.
    switch (static_cast<E>(ePlayEvent)) {
        case E::ePE_TBO_BASE_SAFE: CallBaseSafe(ePlayEvent, tbeObj); return;
        case E::ePE_TBO_BASE_OUT:
            if (m_PlayInfo) m_PlayInfo->AddOutCount();
            CallBaseOut(ePlayEvent, tbeObj);
            return;
        default: TMatchPlayQRB9AIPlay::OnPlayEvent(ePlayEvent, tbeObj); return;
    }
}

void TMatchPlayQRB9SIMPlay::OnEnterChangeInning() {
    TMatchPlayQRB9AIPlay::OnEnterChangeInning();
    Sound(AUDIO_CLIP::eff_game_inningchange);
}

void TMatchPlayQRB9SIMPlay::HandOverHit() {
    BBHitBallObject* hit = BALLS()->HIT_BALL();
    if (!hit || !TBAETeam::CalcSIMHIT(*hit->BBall())) {
        TMatchPlayQRB9AIPlay::HandOverHit();
        return;
    }
    TBParameter* param = PARAM();
    m_eHitSwingType = m_PlayInfo->BSWING_TYPE();
    BuildSIMHitAfterAction();
    m_PlayInfo->DEFENSE_TEAM()->SetRecvPlayer(nullptr);
    AttackCommandParam& command = param->ATK_COMMAND_PARAM();
    command.SWING_TYPE(CP_SWING_TYPE::eCST_NORMAL_SWING);
    command.SWING_RESULT(CP_SWING_RESULT_TYPE::eCSRT_FORCE_HIT);
    command.SetForceHit(param->HIT_POS(), param->HIT_LHVALUE(), param->HIT_LRVALUE(), param->HIT_POWER());
    m_MatchDirector->Build();
}

void TMatchPlayQRB9SIMPlay::BuildSIMHitAfterAction() {
    BuildAfterHitCommon();
    PushState(S::eTPS_SIM_HIT_TIMEMACHINE_PLAY);
    StartHitPlayPresentation();
}

void TMatchPlayQRB9SIMPlay::OnEnterSimHitTimemachinePlay() { m_fModuleChangeTime = PreviewTime(); }

void TMatchPlayQRB9SIMPlay::OnEnterSimHitTimemachineReset() {
    TBAEPlayInfo& play = *m_PlayInfo;
    play.DEFENSE_TEAM()->ClearActionStatus();
    for (TBAEPlayer* runner : play.ATTACK_TEAM()->ATTACK_RUNNER()->RUNNER_LIST())
        if (runner) runner->ClearActionStatus();
    ShowCatcherAndMainUmpire(true);
    m_MatchDirector->PlayFromHit();
    Camera(E_CAMERA_TYPE::eCT_PLAY2);
    PushState(S::eTPS_SIM_HIT_PLAY);
}

void TMatchPlayQRB9SIMPlay::OnEnterSIMHitPlayEnd() {
    m_MatchDirector->LogCalcPlayInfo();
    m_MatchDirector->AdjustRunnerResult();
    RestoreHitSwing();
}

void TMatchPlayQRB9SIMPlay::RestoreHitSwing() {
    // The director plays the ball in play from a forced swing; the records read the batter's own (a
    // bunt stays a bunt).
    if (m_PlayInfo) m_PlayInfo->BSWING_TYPE(m_eHitSwingType);
}

}  // namespace ballpark

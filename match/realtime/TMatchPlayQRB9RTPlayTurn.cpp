// TMatchPlayQRB9RTPlay: the turn of each pitch (states 111 to 117), its requests and limits, and the
// stick input that belongs to it.
#include "cards/PlayerCard.h"
#include "engine/io/Binary.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchReplayer.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using B = BTC_TYPE;
using PMT = PLAYER_MOTION_TYPE;

namespace {

// Runs one pitch's turn on this client as a chain of states: reset, strategy, aim, then a request
// for each finished step. The choices of a turn gather in the shared parameter object returned by
// PARAM(), which is cleared on entry to the prepare state, filled by stick input or by time-out
// defaults, and written into request bodies by the turn-complete states. The update methods poll a
// time limit and push the completing state; a stick release can push it earlier. Both paths
// therefore look at the pending state first, so that a turn is not ended twice.
bool BatterLeft(const TBAEPlayer* batter) { return batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER(); }

}  // namespace

// Only orders from the first-base pickoff up to the pitch-out have a byte of their own, which is
// the enum value less 166: an order of 170 would go out as 4. Anything outside that range becomes
// 0, so the subtraction cannot wrap in the unsigned byte.
uint8_t TMatchPlayQRB9RTPlay::DefenceOrderByte(BTC_TYPE eOrder) {
    const int32_t order = static_cast<int32_t>(eOrder);
    return order >= static_cast<int32_t>(B::eBTC_ACTION_APICKOFF_1B) && order <= static_cast<int32_t>(B::eBTC_ACTION_APITCH_OUT)
               ? static_cast<uint8_t>(order - 166)
               : 0;
}

// Gives the time limit that the strategy turn (true) or the aim turn (false) passes to WaitTime. A
// missing table yields 0, so callers need no null test.
float TMatchPlayQRB9RTPlay::AdjustRule(bool bStrategy) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIAdjustRuleTBL* rules = tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr;
    return rules ? rules->GetData(bStrategy ? ADJUST_RULE::eAR_STRATEGY_TIME : ADJUST_RULE::eAR_THROWPOS_TIME) : 0.0f;
}

// The body is captured by value in both handlers because callers build it in locals that are gone
// by the time a late notice is noticed. The result is that of the first send only.
bool TMatchPlayQRB9RTPlay::SendTurnRequest(PACKET_TYPE eType, const std::vector<uint8_t>& body) {
    // The request goes out once more with the same bytes when its notice is late; the second
    // time-out is the watchdog's report.
    return Send(eType, body, [eType, body] {
        if (MatchCheckManager* watch = TINFO::match_check()) watch->Send(eType, [eType, body] { Send(eType, body); });
    });
}

// ---------------------------------------------------------------- turn preparation

void TMatchPlayQRB9RTPlay::OnEnterRTTurnPrepare() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBParameter* param = PARAM();
    if (m_MatchDirector) m_MatchDirector->Clear();
    defense->ClearActionStatus();
    attack->ATTACK_RUNNER()->ClearActionStatus();
    attack->ClearDeadPlayer();
    // The replayer gets the play info after both teams' action statuses and the dead players have
    // been cleared, so this has to stay below those calls.
    if (m_Replayer) {
        m_Replayer->CopyPlayInfo(play);
        m_Replayer->ClearBeforeTurn();
    }
    RTPlayManager* rt = RT();
    if (rt) rt->RTPLAY_RECV_TURN_RESULT().ClearResult();
    // Back to plain pitching, so an order given for the last pitch is not sent again by
    // OnEnterDefenceTurnComplete when this turn sets none.
    m_eDefenceOrder = B::eBTC_ACTION_PITCHING;
    param->ClearData();
    if (rt) rt->ClearActionList();
    // Reads the formation after ClearData, so the defence lines up by the cleared parameters and
    // not by the choice made for the previous pitch.
    defense->ChangeFormation(static_cast<uint32_t>(param->DFS_COMMAND_PARAM().FORMATION()), attack, true);
    ResetTurnPlayers();
    if (BBBallManager* balls = BALLS(); balls && defense->CURR_PITCHER())
        balls->DestroyAndAttachBall(defense->CURR_PITCHER(), E_ATTACH_TYPE::eAT_NORMAL);
    if (rt) rt->MakeTurnStart(play);

    if (MyTeamAttack()) {
        play.InitilaizeSwingMode(false);
        if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER(); objects && attack->CURR_BATTER())
            objects->ApplyBattercontact(true, *attack->CURR_BATTER()->PLAYER_CARD(), play.BSWING_MODE(), true);
        // BatterLeft answers false for a missing batter or card, so the right-hander's camera is
        // the fallback.
        Camera(BatterLeft(attack->CURR_BATTER()) ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R);
        ShowCatcherAndMainUmpire(false);
        defense->ApplyAIAnimatorParam(true);
    } else {
        play.InitilaizeSwingMode(true);
        param->ATK_COMMAND_PARAM().SWING_TYPE(CP_SWING_TYPE::eCST_NORMAL_SWING);
        Camera(E_CAMERA_TYPE::eCT_PITCHER);
        if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->CatcherSighReady();
        defense->ApplyAIAnimatorParam(false);
    }
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_BGM, 1.0f);
    // Sent last, when the players, ball, parameters and received results of the previous pitch
    // have already been reset on this client.
    SendTurnRequest(PACKET_TYPE::R_BSERVER_RTPLAY_TURN_READY, MatchIdBody());
}

// ---------------------------------------------------------------- strategy

void TMatchPlayQRB9RTPlay::OnEnterStrategyTurn() {
    TBAEPlayInfo& play = *m_PlayInfo;
    // The pitcher's view needs both conditions: this client defends and the batter camera option
    // is off. Every other combination gets the batter's view, chosen by his hitting side.
    if (!MyTeamAttack() && !GAME_OPTION_MANAGER::USE_BATTER_CAMERA()) {
        Camera(E_CAMERA_TYPE::eCT_PITCHER);
    } else {
        ShowCatcherAndMainUmpire(false);
        Camera(BatterLeft(play.ATTACK_TEAM()->CURR_BATTER()) ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R);
    }
    TBAERunnerManager* runners = play.ATTACK_TEAM()->ATTACK_RUNNER();
    // Lead and steal state lives in several places: the runner manager, the real-time manager and
    // the UI. They are reset together here, or one of them would still show a lead from the
    // previous pitch.
    runners->SetRunnerAllLeadDist(RUNNER_LEAD_DIST::eRLD_B_NONE);
    for (RUNNER_TYPE base : {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE})
        runners->SetStealBaseOnOff(base, false);
    if (RTPlayManager* rt = RT()) rt->SetRunnerLead(false, 0);
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_CLEAR_UI_RUNNER_LEAD));
}

void TMatchPlayQRB9RTPlay::UpdateStrategyTurn() {
    // Raised on every update, ahead of the early return below, so the timer display keeps moving
    // while the turn waits.
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_MATCH_TIMER_CHANGE_SEC));
    // A state already queued (an input's, or a notice's) ends the strategy turn first.
    if (m_Match->PendingStateCount() > 0 || !m_Match->WaitTime(AdjustRule(true))) return;
    if (MyTeamAttack()) {
        PushState(S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE);
        return;
    }
    TBParameter* param = PARAM();
    // A negative id means no pitch was chosen before the limit. The pitcher's fastball slot is
    // then used, and slot and id are set as a pair: slot 2 stores 2 as the ball type and
    // m_Pitch[2] as its id. With no pitcher or card the id stays negative, and
    // OnEnterThrowPosTurnComplete tries its own default.
    if (param->BALL_TYPE_ID() < 0)
        if (const TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER(); pitcher && pitcher->PLAYER_CARD()) {
            const NM_PITCHING_STYLE& style = pitcher->PLAYER_CARD()->PITCHING_STYLE();
            const int32_t slot = style.GetFastballType();
            param->BALL_TYPE(slot);
            param->BALL_TYPE_ID(style.m_Pitch[static_cast<std::size_t>(slot)]);
        }
    PushState(S::eTPS_QRB9_RTPLAY_DEFENCE_STURN_COMPLETE);
}

void TMatchPlayQRB9RTPlay::OnEnterAttackTurnComplete() {
    TBAEPlayInfo& play = *m_PlayInfo;
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->ClearTrackDrawList();
    if (play.BSWING_MODE() == BATTER_SWING_MODE::eBST_BUNT_SWING || play.BSWING_MODE() == BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING)
        Camera(E_CAMERA_TYPE::eCT_BATTER_BUNT);
    AttackCommandParam& command = PARAM()->ATK_COMMAND_PARAM();
    // Has to run before CopyCommandStatus, which writes the status built here into the request
    // behind the match id.
    command.BuildCommandStatus(play);
    engine::BinaryWriter body;
    body.WriteUInt32(RT() ? RT()->GetMatchUID() : 0);
    command.CopyCommandStatus(body);
    SendTurnRequest(PACKET_TYPE::R_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE, body.ToArray());
}

void TMatchPlayQRB9RTPlay::OnEnterDefenceTurnComplete() {
    std::vector<uint8_t> body = MatchIdBody();
    body.push_back(DefenceOrderByte(m_eDefenceOrder));
    SendTurnRequest(PACKET_TYPE::R_BSERVER_RTPLAY_DEFENCE_STURN_COMPLETE, body);
}

// ---------------------------------------------------------------- aim

void TMatchPlayQRB9RTPlay::OnEnterThrowPosTurn() {
    TBAEPlayInfo& play = *m_PlayInfo;
    play.DEFENSE_TEAM()->PitcherStartReady(play.ATTACK_TEAM());
    ShowPitchAim();
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->UpdateAimImage(AIM_IMAGE::eAI_PITCHER);
}

void TMatchPlayQRB9RTPlay::UpdateThrowPosTurn() {
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_MATCH_TIMER_CHANGE_SEC2));
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ForceUpdatePitcherAim();
    if (m_Match->PendingStateCount() > 0 || !m_Match->WaitTime(AdjustRule(false))) return;
    TBParameter* param = PARAM();
    // Running out of time counts as a bad release. The aim is taken as it stands, without the
    // grade adjustment RTReleasePitStick applies; with no pitch track the stored position is left
    // alone.
    param->PITCH_RELEASE(PITCHER_RELEASE::ePR_BAD);
    if (const PitchTrack* track = TINFO::PITCH_TRACK()) {
        const Vector3 aim = track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos);
        param->ADJ_PITCH_POS(Vector2(aim.x, aim.y));
    }
    PushState(S::eTPS_QRB9_RTPLAY_THROWPOS_TURN_COMPLETE);
}

void TMatchPlayQRB9RTPlay::OnEnterThrowPosWait() {
    m_PlayInfo->DEFENSE_TEAM()->PitcherStartReady(m_PlayInfo->ATTACK_TEAM());
}

void TMatchPlayQRB9RTPlay::OnEnterThrowPosTurnComplete() {
    TBParameter* param = PARAM();
    // Last chance to fill in a pitch before it is sent, for a turn that reaches this state with
    // the id still negative.
    if (param->BALL_TYPE_ID() < 0)
        if (const TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER()) param->BuildDefaultBallType(*pitcher, 0);
    engine::BinaryWriter body;
    // The values carry no tags, so their order is the layout the receiver depends on: moving or
    // inserting one shifts all that follow.
    body.WriteUInt32(RT() ? RT()->GetMatchUID() : 0);
    body.WriteSingle(param->ADJ_PITCH_POS().x);
    body.WriteSingle(param->ADJ_PITCH_POS().y);
    body.WriteInt32(param->BALL_TYPE());
    body.WriteInt32(param->BALL_TYPE_ID());
    body.WriteUInt32(static_cast<uint32_t>(param->DFS_COMMAND_PARAM().FORMATION()));
    body.WriteByte(static_cast<uint8_t>(param->PITCH_RELEASE()));
    SendTurnRequest(PACKET_TYPE::R_BSERVER_RTPLAY_THROWPOS_TURN_COMPLETE, body.ToArray());
}

// Ends the aim turn by the player's hand. The point where the aim gauge stops decides the release
// grade, and the grade then decides how the pitch position is adjusted. Without a UI the middle
// rate is graded.
void TMatchPlayQRB9RTPlay::RTReleasePitStick() {
    TBParameter* param = PARAM();
    InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET();
    const auto grade = static_cast<PITCHER_RELEASE>(CalcReleaseGrade(ui ? ui->StopAim() : InGameUIOutlet::kMiddleAimRate));
    param->PITCH_RELEASE(grade);
    PitchTrack* track = TINFO::PITCH_TRACK();
    const Vector3 aim = track ? track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos) : Vector3::zero();
    const Vector2 aim2(aim.x, aim.y);
    const TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER();
    param->ADJ_PITCH_POS(pitcher ? pitcher->AdjustPitchPosition(grade, aim2) : aim2);
    // The drawn ball goes back to the unadjusted aim, flattened to z 0; only the parameter sent to
    // the server holds the adjusted position.
    if (track) track->SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(aim.x, aim.y, 0.0f));
    // Tests the current and the queued state, since the time-out in UpdateThrowPosTurn or an
    // earlier release may have pushed the same state without its having been entered yet.
    if (State() != S::eTPS_QRB9_RTPLAY_THROWPOS_TURN_COMPLETE && PushedState() != S::eTPS_QRB9_RTPLAY_THROWPOS_TURN_COMPLETE)
        PushState(S::eTPS_QRB9_RTPLAY_THROWPOS_TURN_COMPLETE);
}

// ---------------------------------------------------------------- sticks

void TMatchPlayQRB9RTPlay::SendParameter(IPARAM_TYPE eParamType, int32_t iValue) {
    TMatchPlayQRB9AIPlay::SendParameter(eParamType, iValue);
}

void TMatchPlayQRB9RTPlay::SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) {
    if (!m_PlayInfo) return;
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_ACTION_HIT_STICK:
        case IPARAM_TYPE::eIPT_ACTION_CONTACT_POS: UpdateHitStick(v3Value); return;
        case IPARAM_TYPE::eIPT_ACTION_HIT_STICK_UP:
        case IPARAM_TYPE::eIPT_ACTION_PREDICT_HIT_STICK_DOWN: SwingByHitStick(); return;
        case IPARAM_TYPE::eIPT_ACTION_PIT_STICK: UpdatePitStick(v3Value); return;
        case IPARAM_TYPE::eIPT_ACTION_PIT_STICK_UP: RTReleasePitStick(); return;
        case IPARAM_TYPE::eIPT_ACTION_BUNT_POS: TMatchPlayQRB9AIPlay::SendParameter(eParamType, v3Value); return;
        case IPARAM_TYPE::eIPT_ACTION_CONTACT_UP:
            // Letting go of the contact point ends the strategy turn before its limit, and only
            // there; in any other state, or with the completion already queued, it does nothing.
            if (State() == S::eTPS_QRB9_RTPLAY_STRATEGY_TURN && PushedState() != S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE)
                PushState(S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE);
            return;
        default: return;
    }
}

// The same stick release means different things by state: up to the start of the throw it is a
// check swing, and once the ball is thrown it is the real swing. Other states ignore it.
void TMatchPlayQRB9RTPlay::SwingByHitStick() {
    const S state = State();
    TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    if (!batter) return;
    switch (state) {
        case S::eTPS_QRB9_RTPLAY_STRATEGY_TURN:
        case S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE:
        case S::eTPS_QRB9_RTPLAY_THROWPOS_TURN:
        case S::eTPS_QRB9_RTPLAY_THROWPOS_WAIT:
        case S::eTPS_QRB9_RTPLAY_THROW_START:
            // The last motion serves as the repeat guard: further releases during a check swing
            // restart no animation, play no sound and send no second notice.
            if (batter->LAST_MOTION() == PMT::ePMT_B_CHECKSWING) return;
            batter->PlayAnimationForce(PMT::ePMT_B_CHECKSWING, 0.0f);
            Sound(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_game_swing);
            Send(PACKET_TYPE::N_BSERVER_RTPLAY_CHECK_SWING, MatchIdBody());
            return;
        case S::eTPS_QRB9_RTPLAY_THROW:
        case S::eTPS_QRB9_RTPLAY_THROW_END:
            // The batting client's swing at the contact area; its contact event decides the rest.
            if (MyTeamAttack()) StartSwing(*batter);
            return;
        default: return;
    }
}

}  // namespace ballpark

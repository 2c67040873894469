// TMatchPlayQRB9TUTPlay: the tutorial's buttons and toggles, its sticks and parameters, the swing
// that always misses in the pitching lessons, the scripted batted balls and the tutorial-end request.
#include "cards/PlayerCard.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/TINFO.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/MatchServerOutlet.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/modes/TMatchPlayQRB9PracticePlay.h"
#include "match/modes/TMatchPlayQRB9TUTPlay.h"
#include "match/framework/UmpireCrew.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "tables/TimeScaleOutlet.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using TP = E_TUT_PARAM;
using B = BTC_TYPE;

// ---------------------------------------------------------------- decisions

TMATCHPLAYER_STATE TMatchPlayQRB9TUTPlay::ReadyNext(E_TUT_PARAM eParam) {
    // Two presses make up the lesson. At step 6 the value is eTP_CHNAGED_MOVE_BATTING and the
    // button leads to step 8; that step sets eTP_CONTINUE_MOVE_BATTING, so the next press throws
    // the pitch.
    switch (eParam) {
        case TP::eTP_CHNAGED_MOVE_BATTING: return S::eTPS_QRB9_TUT_BATTER_STEP8;
        case TP::eTP_CONTINUE_MOVE_BATTING: return S::eTPS_ACTION_THROW_START;
        default: return S::eTPS_NONE;
    }
}

TMATCHPLAYER_STATE TMatchPlayQRB9TUTPlay::BallTypeNext(E_TUT_PARAM eParam) {
    switch (eParam) {
        // The first choice of a pitch opens the aiming lesson. Step 4 sets eTP_CONTINUE_PITCHING,
        // so later choices go to step 5, which shows the aim without the narration.
        case TP::eTP_PREPARE_PITCHING: return S::eTPS_QRB9_TUT_PITCHER_STEP4;
        case TP::eTP_CONTINUE_PITCHING:
        case TP::eTP_COMPLETE_PITCHING_VIEW: return S::eTPS_QRB9_TUT_PITCHER_STEP5;
        default: return S::eTPS_NONE;
    }
}

bool TMatchPlayQRB9TUTPlay::PredictHit(E_TUT_PARAM eParam) {
    // One move-batting value belongs here too, the one in force during that lesson's pitch. Once
    // the lesson is completed, the next hit takes the other set: -37 degrees across, 15 up and
    // power 380 instead of 2, 5 and 340.
    return eParam == TP::eTP_PREPARE_PREDICT_BATTING || eParam == TP::eTP_CONTINUE_PREDICT_BATTING ||
           eParam == TP::eTP_COMPLETE_PREDICT_BATTING || eParam == TP::eTP_CONTINUE_MOVE_BATTING;
}

// ---------------------------------------------------------------- buttons

void TMatchPlayQRB9TUTPlay::OnClick(int32_t iButton) {
    // The buttons are compared by number. The range helper below includes both ends and relies on
    // the ids of a group being consecutive, so a new id must not be put inside one of these
    // groups.
    auto is = [&](B id) { return iButton == static_cast<int32_t>(id); };
    auto between = [&](B first, B last) {
        return iButton >= static_cast<int32_t>(first) && iButton <= static_cast<int32_t>(last);
    };
    // The buttons that wait for the state's table time.
    auto afterTableTime = [&] {
        // A press that comes too early is dropped, not remembered, so the user has to press again.
        if (m_Match && m_Match->WaitTime()) PushState(S::eTPS_ACTION_THROW_START);
    };
    if (is(B::eBTC_ACTION_TUT_STEP1_BT)) {
        PushState(S::eTPS_QRB9_TUT_BATTER_STEP6);
    } else if (is(B::eBTC_ACTION_TUT_STEP6_BT)) {
        PushState(S::eTPS_QRB9_TUT_BATTER_STEP7);
        // Step 7 has no case in OnEnterBatterStep, so its narration is started here, next to the
        // push.
        Narration(1, S::eTPS_QRB9_TUT_BATTER_STEP7);
    } else if (is(B::eBTC_ACTION_TUT_STEP7_BT)) {
        PushState(S::eTPS_QRB9_TUT_BATTER_STEP8);
    } else if (is(B::eBTC_ACTION_TUT_STEP8_BT)) {
        PushState(S::eTPS_QRB9_TUT_BATTER_STEP9);
    } else if (is(B::eBTC_ACTION_TUT_STEP9_BT) || is(B::eBTC_ACTION_TUT_STEP13_BT)) {
        PushState(S::eTPS_QRB9_TUT_BATTER_STEP10);
    } else if (is(B::eBTC_ACTION_TUT_STEP10_BT)) {
        PushState(S::eTPS_QRB9_TUT_BATTER_STEP11);
    } else if (is(B::eBTC_ACTION_TUT_STEP14_BT) || is(B::eBTC_ACTION_TUT_STEP17_BT)) {
        PushState(S::eTPS_QRB9_TUT_BATTER_STEP15);
    } else if (is(B::eBTC_ACTION_TUT_STEP15_BT)) {
        PushState(S::eTPS_QRB9_TUT_BATTER_STEP16);
    } else if (is(B::eBTC_ACTION_TUT_STEP11_BT) || is(B::eBTC_ACTION_TUT_STEP16_BT)) {
        afterTableTime();
    } else if (is(B::eBTC_ACTION_STB_READY)) {
        const S next = ReadyNext(m_eTUTParam);
        // At other sub-steps the button is accepted without effect.
        if (next != S::eTPS_NONE) PushState(next);
    } else if (is(B::eBTC_ACTION_PITCHER_THROW)) {
        PushState(S::eTPS_ACTION_THROW_START);
    } else if (between(B::eBTC_ACTION_APICKOFF_1B, B::eBTC_ACTION_APICKOFF_3B)) {
        // The button's distance from the first-base one is added to the first pickoff state: the
        // third-base button is 2 further on and gives the state 2 after eTPS_ACTION_PICKOFF_1B.
        // Both enums must list the bases in the same order without gaps.
        PushState(static_cast<S>(static_cast<int32_t>(S::eTPS_ACTION_PICKOFF_1B) + iButton -
                                 static_cast<int32_t>(B::eBTC_ACTION_APICKOFF_1B)));
    } else if (between(B::eBTC_ACTION_BALLTYPE_1, B::eBTC_ACTION_BALLTYPE_8)) {
        TBParameter* param = PARAM();
        const TBAETeam* defense = m_PlayInfo ? m_PlayInfo->DEFENSE_TEAM() : nullptr;
        // The index counts from zero, so eBTC_ACTION_BALLTYPE_3 selects 2. With no pitcher or
        // parameters the choice is not stored, but the script below still moves on.
        if (TBAEPlayer* pitcher = defense ? defense->CURR_PITCHER() : nullptr; pitcher && param)
            param->BuildDefaultBallType(*pitcher, iButton - static_cast<int32_t>(B::eBTC_ACTION_BALLTYPE_1));
        // The state is read before the push below, as the hint belongs to the step in which the
        // button was pressed.
        if (State() == S::eTPS_QRB9_TUT_PITCHER_STEP3) ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_TUT_FINGER_HIDE));
        const S next = BallTypeNext(m_eTUTParam);
        if (next != S::eTPS_NONE) PushState(next);
    } else if (is(B::eBTC_TUTORIAL_FB_LOGIN)) {
        StartSocialLink();
    } else if (is(B::eBTC_TUTORIAL_PITCH_POSITION_SELECT)) {
        PushState(S::eTPS_QRB9_TUT_PITCHER_STEP5);
    } else if (is(B::eBTC_TUTORIAL_IG_SKIP_NEXT)) {
        // The time is cut to zero instead of a state being pushed, so the current state's own
        // timed rule still picks what comes next and the skip needs no table of its own.
        if (m_Match) m_Match->MD_STATE_TIME_LENGTH(0.0f);
    } else if (is(B::eBTC_COMMON_GAMEEND_CONFIRM)) {
        // The batting tutorial ends with an event for the screen, while the pitching tutorial
        // reports its end to the server.
        if (!IsPitchingTutorial()) {
            if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->PushUIEvent(UI_EVENT::eUE_TUTBATTER_GAME_COMPLETE, 0);
        } else {
            _REQ_TUTORIAL_PLAY_END();
        }
    } else if (between(B::eBTC_CHEET_TIME_PAUSE, B::eBTC_CHEET_TIME_FAST)) {
        // The developer panel's clock: stopped, slow, normal or fast.
        static constexpr E_TIME_SCALE kScales[] = {E_TIME_SCALE::eTS_STOP, E_TIME_SCALE::eTS_SLOW,
                                                   E_TIME_SCALE::eTS_NORMAL, E_TIME_SCALE::eTS_FAST};
        // The array is indexed by the button's distance from the pause id, so its order must match
        // that of the ids, from stop at 0 to fast at 3. With the developer buttons off the press
        // is swallowed here and does not reach the AI match.
        if (TimeScaleOutlet* scale = DeveloperButtonsOn() ? TINFO::TIME_SCALE_OUTLET() : nullptr)
            scale->ApplyTimeScale(kScales[iButton - static_cast<int32_t>(B::eBTC_CHEET_TIME_PAUSE)]);
    } else if (is(B::eBTC_ACTION_GAME_QUIT) || is(B::eBTC_SKIP_STATE) ||
               between(B::eBTC_ACTION_RUNNER_LAED_0, B::eBTC_ACTION_RUNNER_LAED_3) ||
               is(B::eBTC_CHEET_ONE_OUT)) {
        // Not the tutorial's buttons.
    } else {
        // The rest (runner and fielder commands, bunt modes, the pitch-type return, the replay and
        // developer buttons) as the AI match has them.
        TMatchPlayQRB9AIPlay::OnClick(iButton);
    }
}

void TMatchPlayQRB9TUTPlay::StartSocialLink() {
    MatchUIOutlet* ui = TINFO::UI_OUTLET();
    // The screen's wait goes first: the SDK may end the sign-in at once, and its end must find the
    // wait begun. A sign-in that cannot start ends the wait straight away.
    if (ui) ui->PushCurrentUIEvent(UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_TUT, 0);
    MatchServerOutlet* server = TINFO::MATCH_SERVER_OUTLET();
    // A missing server outlet counts as a failed start. After a successful start no event is sent
    // from here, and the wait is left to the end of the sign-in.
    if ((!server || !server->StartTutorialSocialLink()) && ui)
        ui->PushCurrentUIEvent(UI_EVENT::eUE_ACCOUNT_FACEBOOK_CANCELED, 0);
}

bool TMatchPlayQRB9TUTPlay::_REQ_TUTORIAL_PLAY_END() {
    MatchServerOutlet* server = TINFO::MATCH_SERVER_OUTLET();
    // Set before the outlet is tried, so END_REQUESTED true with END_SENT false tells a failed
    // request from one that was not made. A new call overwrites the earlier outcome.
    m_bEndRequested = true;
    m_bEndSent = server && server->REQ_TUTORIAL_PLAY_END();
    return m_bEndSent;
}

void TMatchPlayQRB9TUTPlay::FullCount() {
    // The same rule as for the timed step buttons: before the table time has passed the call does
    // nothing.
    if (m_Match && m_Match->WaitTime()) PushState(S::eTPS_ACTION_THROW_START);
}

// ---------------------------------------------------------------- value controls

void TMatchPlayQRB9TUTPlay::OnValueChange(int32_t iControl, int32_t iValue) {
    if (iControl == static_cast<int32_t>(B::eBTC_ACTION_CAMERA)) {
        CameraToggle();
        return;
    }
    // Swallowed so that the AI match does not handle a change of formation during the script.
    if (iControl == static_cast<int32_t>(B::eBTC_ACTION_FORMATION)) return;
    TMatchPlayQRB9AIPlay::OnValueChange(iControl, iValue);
}

// Despite the name it works one way: every use selects the batter camera and moves the pitching
// script to step 8, and the control's value is not looked at. Without play info it returns before
// the push, so the script does not advance.
void TMatchPlayQRB9TUTPlay::CameraToggle() {
    if (!m_PlayInfo) return;
    if (PitchTrack* track = TINFO::PITCH_TRACK()) {
        track->SetActive(E_SZONE_OBJECT::StrikeZone, true);
        track->SetActive(E_SZONE_OBJECT::PitcherBallPos, false);
    }
    ShowCatcherAndMainUmpire(false);
    // This changes a game option, not just the current view; OnEnterTutGameEnd turns it off again
    // before saving.
    GAME_OPTION_MANAGER::USE_BATTER_CAMERA(true);
    const TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    Camera(left ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R);
    PushState(S::eTPS_QRB9_TUT_PITCHER_STEP8);
}

// ---------------------------------------------------------------- parameters

void TMatchPlayQRB9TUTPlay::SendParameter(IPARAM_TYPE eParamType, int32_t iValue) {
    // These two are passed to the director, and any other integer parameter is ignored.
    if (eParamType == IPARAM_TYPE::eIPT_SIRESULT || eParamType == IPARAM_TYPE::eIPT_TBE_THROWBALL_TIME)
        if (m_MatchDirector) m_MatchDirector->SendParameter(eParamType, iValue);
}

void TMatchPlayQRB9TUTPlay::SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) {
    if (!m_PlayInfo) return;
    const S state = State();
    const bool pitching = IsPitchingTutorial();
    auto fingerHide = [&] { ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_TUT_FINGER_HIDE)); };
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_ACTION_HIT_STICK:
        case IPARAM_TYPE::eIPT_ACTION_CONTACT_POS:
        case IPARAM_TYPE::eIPT_ACTION_HIT_CONTACT_POS: UpdateHitStick(v3Value); return;
        case IPARAM_TYPE::eIPT_ACTION_HIT_STICK_UP:
            // No check swing before the pitch: the swing counts only while the ball flies.
            if (state == S::eTPS_ACTION_THROW || state == S::eTPS_ACTION_THROW_END) SwingByAction();
            return;
        case IPARAM_TYPE::eIPT_ACTION_PREDICT_HIT_STICK_DOWN:
            // The finger hint is taken away by the first touch, here while the ball is on its way
            // in the batting tutorial. The other cases below do the same for the pitching stick
            // and the contact point.
            if (!pitching && state == S::eTPS_ACTION_THROW) fingerHide();
            return;
        case IPARAM_TYPE::eIPT_ACTION_PIT_STICK: UpdatePitStick(v3Value); return;
        case IPARAM_TYPE::eIPT_ACTION_PIT_STICK_DOWN:
            if (pitching) fingerHide();
            return;
        case IPARAM_TYPE::eIPT_ACTION_PIT_STICK_UP: {
            // The release grade as the AI match takes it, without the sound of the best grade.
            InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET();
            // Stopping the aim yields the rate that is graded. Without a screen the middle rate
            // stands in for it, so the pitch can still be thrown.
            const int32_t grade = CalcReleaseGrade(ui ? ui->StopAim() : InGameUIOutlet::kMiddleAimRate);
            // The grade is stored before the push, so it is in place when the throw starts.
            PARAM()->PITCH_RELEASE(static_cast<PITCHER_RELEASE>(grade));
            PushState(S::eTPS_ACTION_THROW_START);
            return;
        }
        case IPARAM_TYPE::eIPT_ACTION_BUNT_POS: TMatchPlayQRB9AIPlay::SendParameter(eParamType, v3Value); return;
        case IPARAM_TYPE::eIPT_ACTION_CONTACT_DOWN:
            if (pitching || state == S::eTPS_ACTION_TURN_PREPARE) fingerHide();
            return;
        case IPARAM_TYPE::eIPT_ACTION_CONTACT_UP:
            // Letting go of the contact point first leads from eTP_PREPARE_PREDICT_BATTING to step
            // 3, which sets the continue value. On later tries of the same lesson the release
            // starts the pitch directly. At other sub-steps it does nothing.
            if (m_eTUTParam == TP::eTP_CONTINUE_PREDICT_BATTING)
                PushState(S::eTPS_ACTION_THROW_START);
            else if (m_eTUTParam == TP::eTP_PREPARE_PREDICT_BATTING)
                PushState(S::eTPS_QRB9_TUT_BATTER_STEP3);
            return;
        default: return;
    }
}

int32_t TMatchPlayQRB9TUTPlay::RetriveParameter(IPARAM_TYPE eParamType) {
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_SIRESULT:
        case IPARAM_TYPE::eIPT_TBE_THROWBALL_EXIST: return TMatchPlayQRB9AIPlay::RetriveParameter(eParamType);
        // Gives the sub-step to callers that know this mode just by its parameters. Parameters not
        // listed here read as 0, without asking the AI match.
        case IPARAM_TYPE::eIPT_TUT_PARAM: return static_cast<int32_t>(m_eTUTParam);
        default: return 0;
    }
}

// ---------------------------------------------------------------- the swing and the batted ball

void TMatchPlayQRB9TUTPlay::ProcessBatterHit(bool bBunt) {
    // In these two sub-steps the swing is forced to miss and bBunt is ignored, so the pitcher's
    // lesson cannot be broken off by a ball in play. At other pitching sub-steps the AI match's
    // rule decides.
    if (IsPitchingTutorial() &&
        (m_eTUTParam == TP::eTP_CONTINUE_PITCHING || m_eTUTParam == TP::eTP_COMPLETE_PITCHING_VIEW)) {
        ProcessBatterHutSwing(true);
        return;
    }
    TMatchPlayQRB9AIPlay::ProcessBatterHit(bBunt);
}

void TMatchPlayQRB9TUTPlay::UpdateCommentary() {
    const BBHitBallObject* hit = BALLS()->HIT_BALL();
    // There is nothing to describe without a batted ball.
    if (!hit) return;
    // The direction bands are the practice mode's, so a change to them there also changes the
    // commentary here.
    HitFactsCommentary(TMatchPlayQRB9PracticePlay::PracticeDirectionClass(hit->BLRDegree()), true);
}

void TMatchPlayQRB9TUTPlay::BatterHitAdjustForce() const {
    // The method is const but writes to the shared parameters. All three values are replaced
    // together, so the ball's flight follows the lesson and not the user's timing.
    TBParameter* param = PARAM();
    const bool predict = PredictHit(m_eTUTParam);
    param->HIT_LRVALUE(predict ? kPredictLR : kOtherLR);
    param->HIT_LHVALUE(predict ? kPredictLH : kOtherLH);
    param->HIT_POWER(predict ? kPredictPower : kOtherPower);
}

void TMatchPlayQRB9TUTPlay::CalcPitch(TBAEPlayInfo& play, const Vector2& v2Aim, PLAYER_MOTION_TYPE eMotion,
                                      bool bMyAttack) {
    // The pitch goes through the tutorial's own calculation whichever side the user plays, with
    // the method fixed to automatic.
    PARAM()->CalcThrowForTutorial(play, v2Aim, eMotion, bMyAttack, CALC_THROW_METHOD::eCTM_AUTO);
}

// ---------------------------------------------------------------- play events

BASE_ROLE TMatchPlayQRB9TUTPlay::SafeSignalBase(RUNNER_STATE eRunState) {
    switch (eRunState) {
        case RUNNER_STATE::eRRE_1B: return BASE_ROLE::eBR_1BASE;
        case RUNNER_STATE::eRRE_2B: return BASE_ROLE::eBR_2BASE;
        case RUNNER_STATE::eRRE_3B: return BASE_ROLE::eBR_3BASE;
        case RUNNER_STATE::eRRE_HOME: return BASE_ROLE::eBR_HOME_BASE;
        // Any other run state, such as a runner who is not at one of these four bases, gives no
        // signal.
        default: return BASE_ROLE::eBR_NONE;
    }
}

void TMatchPlayQRB9TUTPlay::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    // Cases that break go on to the AI match's handling after their own work. Those that return
    // have already made the call themselves, and passing them on would make it a second time.
    switch (static_cast<PLAY_EVENT>(ePlayEvent)) {
        case PLAY_EVENT::ePE_TBA_BASE_ON_BALLS:
            // Slot 0 tells the commentary which side the walk belongs to, 1 when the user's team
            // bats and 2 when it fields. It is set before the AI match handles the event.
            Commentary(0, MyTeamAttack() ? 1 : 2);
            break;
        // No count commentary follows a strike.
        case PLAY_EVENT::ePE_TBA_STRIKE: CallStrike(ePlayEvent, tbeObj, false); return;
        case PLAY_EVENT::ePE_TBA_BASE_SAFE: {
            CallBaseSafe(ePlayEvent, tbeObj);
            // The umpire of the base the runner reached signals safe.
            const TBAEPlayer* runner = PlayerOf(tbeObj);
            // The base comes from the runner's state after the call above. A runner in eRRE_2B
            // gives the second-base umpire; an event that carries no player gives eBR_NONE, and
            // then nobody signals.
            const BASE_ROLE base = runner ? SafeSignalBase(runner->RUN_STATE()) : BASE_ROLE::eBR_NONE;
            if (base != BASE_ROLE::eBR_NONE && m_UmpireManager)
                m_UmpireManager->UmpireJudge(base, UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_SAFE);
            return;
        }
        default: break;
    }
    TMatchPlayQRB9AIPlay::OnPlayEvent(ePlayEvent, tbeObj);
}

}  // namespace ballpark

// TMatchPlayQRB9RTPlayAI: the user's buttons, valued controls and sticks, the local skip of a
// director scene and the emoticons. Nothing here sends a packet but the way back to the game
// channel: the user's turn ends in this client's ready flag, and the substitute's side is ready by
// itself.
#include "cards/PlayerCard.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchReplayer.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/TMatchPlayQRB9RTPlayAI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "net/NetworkClient.h"
#include "tables/TimeScaleOutlet.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using B = BTC_TYPE;
using PMT = PLAYER_MOTION_TYPE;

namespace {

// Both ends count as inside. The test works on the numeric ids, so a button group such as emoticon
// 1 to 8 must stay contiguous in BTC_TYPE; an id inserted between its ends would be taken for a
// member of the group.
bool Between(int32_t value, B first, B last) { return value >= static_cast<int32_t>(first) && value <= static_cast<int32_t>(last); }

void ClearTrackDrawings() {
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->ClearTrackDrawList();
}

}  // namespace

// Test and set in one step: true goes to the call that turns the flag on, false to later calls
// while it stays on. Callers put their side effects behind the result, so a second press in the
// same turn changes nothing and sends no second event to the UI.
bool TMatchPlayQRB9RTPlayAI::UserReady() {
    if (m_bIamReady) return false;
    m_bIamReady = true;
    return true;
}

// ---------------------------------------------------------------- buttons

void TMatchPlayQRB9RTPlayAI::OnClick(int32_t iButton) {
    auto is = [&](B id) { return iButton == static_cast<int32_t>(id); };
    if (is(B::eBTC_COMMON_GAMEEND_CONFIRM)) {
        // Leaving the match: the loop stops the sound types from 0 up to, but not including,
        // eST_MAX before the channel request goes out. The loading window is shown even when there
        // is no network client to ask.
        if (SoundOutlet* sound = TINFO::SOUND())
            for (int i = 0; i < static_cast<int>(SOUND_TYPE::eST_MAX); ++i) sound->Stop(static_cast<SOUND_TYPE>(i), 0.0f);
        if (NetworkClient* net = TINFO::NET_CLIENT()) net->REQ_GSERVER_CHANNEL_INFO();
        if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->ShowFullLoadingWin(true);
        return;
    }
    if (is(B::eBTC_SKIP_STATE)) {
        OnClickAISkip();
        return;
    }
    if (Between(iButton, B::eBTC_QRB9_RTPLAY_EMOTICON_1, B::eBTC_QRB9_RTPLAY_EMOTICON_8)) {
        OnClickAIEmoticon(iButton);
        return;
    }
    if (is(B::eBTC_QRB9_REPLAY_CLEAR)) {
        if (m_Replayer) m_Replayer->Clear();
        return;
    }
    // The button ends here with a log entry; the return keeps it from reaching the online mode's
    // OnClick at the bottom of the chain.
    if (is(B::eBTC_ACTION_SWING_MODE)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, kSwingModeLog);
        return;
    }
    // The swing buttons are not this mode's: the stick swings.
    if (is(B::eBTC_ACTION_NORMAL_SWING) || is(B::eBTC_ACTION_POWER_SWING)) return;
    TBAEPlayInfo* play = m_PlayInfo.get();
    // The buttons handled above work without a play. From here on the play and both teams are
    // known to exist, and OnClickBallType relies on this check, since it uses m_PlayInfo and
    // DEFENSE_TEAM() without one of its own.
    if (!play || !play->ATTACK_TEAM() || !play->DEFENSE_TEAM()) return;
    TBAEPlayer* batter = play->ATTACK_TEAM()->CURR_BATTER();

    if (is(B::eBTC_ACTION_STB_READY)) {
        if (!UserReady()) return;
        ClearTrackDrawings();
        ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_AI_ATTACK_TURN_COMPLETE));
    } else if (Between(iButton, B::eBTC_ACTION_APICKOFF_1B, B::eBTC_ACTION_APITCH_OUT) || is(B::eBTC_ACTION_AHIT_BY_PITCH)) {
        // The outer range runs from the pick-off at first to the pitch-out; this narrower one
        // picks out the throws to a base. Pitch-out and hit-by-pitch therefore skip the
        // PickOffPossible test below.
        const bool pickOff = Between(iButton, B::eBTC_ACTION_APICKOFF_1B, B::eBTC_ACTION_APICKOFF_3B);
        // PickOffPossible has to be asked before UserReady. A refused pick-off then leaves the
        // flag off and the user can still choose something else; in the reverse order the refusal
        // would use up the turn with no order stored.
        if ((pickOff && !play->PickOffPossible()) || !UserReady()) return;
        m_eDefenceOrder = static_cast<B>(iButton);
        ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_AI_ATTACK_TURN_COMPLETE));
    } else if (is(B::eBTC_ACTION_BUNT_MODE)) {
        if (!UserReady()) return;
        // The swing mode is set first because ApplyBattercontact below is given
        // play->BSWING_MODE() and must receive the bunt mode, not the one before it.
        play->BSWING_MODE(BATTER_SWING_MODE::eBST_BUNT_SWING);
        if (batter) batter->CrossFade(PMT::ePMT_B_BUNT_START, 0.1f, 0.0f);
        if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER(); objects && batter && batter->PLAYER_CARD())
            objects->ApplyBattercontact(true, *batter->PLAYER_CARD(), play->BSWING_MODE(), true);
        ClearTrackDrawings();
        ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_AI_ATTACK_TURN_COMPLETE));
    } else if (is(B::eBTC_ACTION_BUNT_CANCEL)) {
        InputBuntCancel(batter);
        // A missing batter or card counts as right-handed, so the camera falls back to
        // eCT_BATTER_R.
        const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
        Camera(left ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R);
    } else if (is(B::eBTC_ACTION_SUDDEN_BUNT)) {
        InputSuddenBunt(batter);
    } else if (Between(iButton, B::eBTC_ACTION_BALLTYPE_1, B::eBTC_ACTION_BALLTYPE_8)) {
        OnClickBallType(iButton);
    } else {
        // The fielders' throws and the runners' commands of a play are the online mode's.
        TMatchPlayQRB9RTPlay::OnClick(iButton);
    }
}

void TMatchPlayQRB9RTPlayAI::OnClickBallType(int32_t iButton) {
    TBParameter* param = PARAM();
    // Once ready, the pitch type still changes while none is chosen.
    if (m_bIamReady && param->BALL_TYPE_ID() >= 0) return;
    // The button becomes a zero-based slot: eBTC_ACTION_BALLTYPE_1 gives 0 and
    // eBTC_ACTION_BALLTYPE_3 gives 2. With no current pitcher nothing is built, yet the press
    // still makes the user ready.
    if (const TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER())
        param->BuildDefaultBallType(*pitcher, iButton - static_cast<int32_t>(B::eBTC_ACTION_BALLTYPE_1));
    // A pitch type chosen after the user was already ready has been built above, but the ready
    // event is not pushed a second time.
    if (!UserReady()) return;
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->PushUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_STURN_READY, 0);
}

// Does locally what the end of a director scene would lead to: the scene is cleared, the
// half-inning is set up with the drawn batting order and the scene's end situation, and the match
// moves on to the pitcher's appearance.
void TMatchPlayQRB9RTPlayAI::OnClickAISkip() {
    RTPlayManager* rt = RT();
    if (!rt) return;
    const TEAM_TYPE mine = MyTeamType();
    // A second press is dropped while the user's side is still marked ready, so the set-up below
    // cannot run twice for one scene.
    if (rt->GetReady(mine)) return;
    rt->SetReady(mine);
    // The substitute's side was made ready with the skip state: both are ready now.
    if (!rt->GetReady(TEAM_TYPE::eTM_AWAY) || !rt->GetReady(TEAM_TYPE::eTM_HOME) || !m_PlayInfo) return;
    const E_SKIP_STATE skip = rt->GetSkipState();
    // With no scene to skip, the press just stops the background music. The ready mark set above
    // stays, because ClearReady is reached only on the full path.
    if (skip == E_SKIP_STATE::eSS_NONE) {
        if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_BGM, 1.0f);
        return;
    }
    if (TimeScaleOutlet* scale = TINFO::TIME_SCALE_OUTLET()) scale->ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL);
    if (m_MatchDirector) m_MatchDirector->Clear();
    rt->BATTLE_STATUS(E_BATTLE_STATUS::eBS_PLAY);
    // Any skip state other than eSS_NONE and eSS_DIRECTOR1 is handled as the second half.
    const bool first = skip == E_SKIP_STATE::eSS_DIRECTOR1;
    TBAEPlayInfo& play = *m_PlayInfo;
    play.ClearAllPlayer();
    play.SetCurrInning(first ? kFirstNinthInning : kSecondNinthInning);
    play.InitializeInning();
    const int32_t order = rt->BAT_ORDER();
    // The away side gets the drawn order in the first half only. With a drawn order of 5, skipping
    // the first scene sets both teams to 5; skipping the second sets the home team to 5 and leaves
    // the away team's order as play has advanced it.
    if (first) play.AWAY_TEAM()->BATTING_ORDER(order);
    play.HOME_TEAM()->BATTING_ORDER(order);
    if (m_MatchDirector) m_MatchDirector->ApplyEndTBL();
    m_eLastTurnResult = TURN_RESULT::eTR_NEXT_BATTER;
    // Pending states are dropped before the new one is pushed; clearing afterwards would take the
    // pitcher's appearance away as well.
    m_Match->ForceClearPushedState();
    PushState(S::eTPS_QRB9_RTPLAY_PITCHER_APP);
    // The marks must not outlive this scene: with the user's still set, the check at the top would
    // ignore the skip of the next one.
    rt->ClearReady();
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_BGM, 1.0f);
}

void TMatchPlayQRB9RTPlayAI::OnClickAIEmoticon(int32_t iButton) {
    // Shown for the user's side only: no packet, and the substitute shows none.
    const auto emoticon = static_cast<E_EMOTICON_TYPE>(iButton - static_cast<int32_t>(B::eBTC_QRB9_RTPLAY_EMOTICON_1) + 1);
    if (!m_PlayInfo) return;
    // The side is kept in the member and used for both the stored emoticon and the UI event, so
    // the two agree. Emoticon values start at 1: the first button gives 1, the eighth 8.
    m_PlayInfoMyTeamTypeBackup = MyTeamType();
    if (RTPlayManager* rt = RT()) rt->SetEmoticonType(m_PlayInfoMyTeamTypeBackup, emoticon);
    ToUI(static_cast<int32_t>(m_PlayInfoMyTeamTypeBackup == TEAM_TYPE::eTM_AWAY ? PLAY_EVENT::ePE_UPDATE_AWAY_EMOTICON_TYPE
                                                                               : PLAY_EVENT::ePE_UPDATE_HOME_EMOTICON_TYPE));
}

// ---------------------------------------------------------------- valued controls

void TMatchPlayQRB9RTPlayAI::OnValueChange(int32_t iControl, int32_t iValue) {
    TBAEPlayInfo* play = m_PlayInfo.get();
    if (!play || !play->ATTACK_TEAM() || !play->DEFENSE_TEAM()) return;
    auto is = [&](B id) { return iControl == static_cast<int32_t>(id); };
    if (is(B::eBTC_ACTION_RUNNER_LAED_TOGGLE)) {
        // On either side; the substitute's pick-off choice reads it.
        if (iValue < 0 || iValue > 3) return;
        // The range check above protects the cast to RUNNER_LEAD_DIST as well. A value of 0 is
        // passed on as no lead (false, 0), and 2 as a lead of distance 2 (true, 2).
        if (RTPlayManager* rt = RT()) rt->SetRunnerLead(iValue > 0, iValue);
        play->ATTACK_TEAM()->ATTACK_RUNNER()->SetRunnerAllLeadDist(static_cast<RUNNER_LEAD_DIST>(iValue));
    } else if (Between(iControl, B::eBTC_ACTION_FORMATION_0, B::eBTC_ACTION_FORMATION_4)) {
        // A formation control passes on the value 1 alone; any other, such as the 0 of a control
        // being switched off, ends here and does not select that formation.
        if (iValue == 1) TMatchPlayQRB9AIPlay::OnValueChange(iControl, iValue);
    } else if (is(B::eBTC_ACTION_CAMERA)) {
        // The batter-camera option is left as it is.
        ToggleCamera(iValue != 0);
    } else {
        // Names TMatchPlayQRB9AIPlay directly, so the control goes past TMatchPlayQRB9RTPlay, the
        // direct base, and its online handling.
        TMatchPlayQRB9AIPlay::OnValueChange(iControl, iValue);
    }
}

// ---------------------------------------------------------------- sticks

void TMatchPlayQRB9RTPlayAI::SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) {
    // AISwingByHitStick uses m_PlayInfo unchecked and depends on this return.
    if (!m_PlayInfo) return;
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_ACTION_HIT_STICK:
        case IPARAM_TYPE::eIPT_ACTION_CONTACT_POS:
        case IPARAM_TYPE::eIPT_ACTION_HIT_CONTACT_POS: UpdateHitStick(v3Value); return;
        case IPARAM_TYPE::eIPT_ACTION_HIT_STICK_UP: AISwingByHitStick(); return;
        case IPARAM_TYPE::eIPT_ACTION_PIT_STICK: UpdatePitStick(v3Value); return;
        case IPARAM_TYPE::eIPT_ACTION_PIT_STICK_UP: AIReleasePitStick(); return;
        case IPARAM_TYPE::eIPT_ACTION_BUNT_POS: TMatchPlayQRB9AIPlay::SendParameter(eParamType, v3Value); return;
        case IPARAM_TYPE::eIPT_ACTION_CONTACT_UP:
            // Letting go of the contact point completes the batting turn just as the ready button
            // does; UserReady keeps repeated releases from sending the event again.
            if (UserReady()) ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_AI_ATTACK_TURN_COMPLETE));
            return;
        default: return;
    }
}

void TMatchPlayQRB9RTPlayAI::AIReleasePitStick() {
    // The release counts once, in the throw-position turn, while the user is pitching. The flag is
    // tested here, which is why it can be set directly at the end instead of through UserReady.
    if (State() != S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN || MyTeamAttack() || m_bIamReady) return;
    TBParameter* param = PARAM();
    // The aim is read back from the ball marker on the pitch track. Without a track the position
    // already held in the parameters is kept.
    if (const PitchTrack* track = TINFO::PITCH_TRACK()) {
        const Vector3 aim = track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos);
        param->ADJ_PITCH_POS(Vector2(aim.x, aim.y));
    }
    InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET();
    // Stopping the aim gauge yields the rate that is graded; without the in-game UI the middle
    // rate stands in, so a grade still exists for building the pitch.
    const auto grade = static_cast<PITCHER_RELEASE>(CalcReleaseGrade(ui ? ui->StopAim() : InGameUIOutlet::kMiddleAimRate));
    if (grade == PITCHER_RELEASE::ePR_PERFECT) Sound(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_release_perfect);
    param->PITCH_RELEASE(grade);
    // The grade's offset is applied to the aim point as the pitch is built.
    CalcAIDefenceThrowPos();
    m_bIamReady = true;
}

void TMatchPlayQRB9RTPlayAI::AISwingByHitStick() {
    TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    if (!batter) return;
    // The same stick release means two things: during the two turns it is a check swing for show,
    // which leaves the ready flag alone; once the pitch is thrown it is the real swing.
    switch (State()) {
        case S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN:
        case S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN:
            // Further releases do not restart the motion or repeat the sound while the check swing
            // is still the batter's last motion.
            if (batter->LAST_MOTION() == PMT::ePMT_B_CHECKSWING) return;
            batter->PlayAnimationForce(PMT::ePMT_B_CHECKSWING, 0.0f);
            Sound(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_game_swing);
            return;
        case S::eTPS_QRB9_RTPLAY_THROW:
        case S::eTPS_QRB9_RTPLAY_THROW_END:
        {
            // A batter who checked his swing may still swing at the pitch.
            const PMT last = batter->LAST_MOTION();
            // When the user's side is in the field the batter belongs to the substitute and the
            // stick must not swing for it. A last motion outside these three, such as
            // ePMT_B_BUNT_START, also refuses the swing.
            if (!MyTeamAttack() || (last != PMT::ePMT_B_READY && last != PMT::ePMT_B_BUNT_CANCEL && last != PMT::ePMT_B_CHECKSWING)) return;
            // FoulIsBunt judges by the swing type, so marking a plain swing here keeps a foul off
            // it from counting as a bunt foul.
            m_PlayInfo->BSWING_TYPE(BATTER_SWING_TYPE::eBST_SWING);
            const PitchTrack* track = TINFO::PITCH_TRACK();
            batter->BatterSwingStart(track ? track->GetObjectPosition(E_SZONE_OBJECT::BContact) : Vector3::zero());
            // Clears the direction data so that no value from an earlier hit is carried into this
            // swing.
            PARAM()->HIT_DIRECTION_DATA(Vector2::zero());
            ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_STICK_HIDE_BY_SWING));
            return;
        }
        default: return;
    }
}

}  // namespace ballpark

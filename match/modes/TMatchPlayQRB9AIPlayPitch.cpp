// TMatchPlayQRB9AIPlay: pitches of every kind, the judgement of a pitch that reaches the catcher and
// what follows it for the batter, runners, pitcher and catcher, and the steal after the pitch.
#include "cards/PlayerCard.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchReplayer.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/IUmpireManager.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/SIInGameUITBL.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using PMT = PLAYER_MOTION_TYPE;

// ---------------------------------------------------------------- decisions

SI_RESULT TMatchPlayQRB9AIPlay::JudgeThrowEnd(bool bSwung, bool bInZone, bool bHitsBatter, int32_t strikes,
                                              int32_t balls, int32_t& ePlayEvent) {
    // Not swinging is part of the test: a batter who swings at a pitch that hits him is charged a
    // strike. As this comes before the zone test, a pitch he takes on the body is a dead ball even
    // if it is also in the zone.
    if (!bSwung && bHitsBatter) {
        ePlayEvent = static_cast<int32_t>(PLAY_EVENT::ePE_TBA_HIT_BY_PITCH);
        return SI_RESULT::eSI_DEAD_BALL;
    }
    if (bSwung || bInZone) {
        // The counts passed in are those before this pitch, hence the added one: with 1 strike
        // this is a strike and the plate appearance goes on, with 2 it is a strikeout. eSI_NONE
        // means that the batter stays at the plate.
        if (strikes + 1 < 3) {
            ePlayEvent = static_cast<int32_t>(PLAY_EVENT::ePE_TBA_STRIKE);
            return SI_RESULT::eSI_NONE;
        }
        ePlayEvent = static_cast<int32_t>(PLAY_EVENT::ePE_TBA_STRIKE_OUT);
        // The swing alone selects the kind of strikeout, so a swing at a pitch inside the zone is
        // still a swinging one.
        return bSwung ? SI_RESULT::eSI_HUTSWING_OUT : SI_RESULT::eSI_LOOKING_OUT;
    }
    // Reached by a pitch outside the zone that was not swung at: with 2 balls it is a ball, with 3
    // it is a walk.
    if (balls + 1 < 4) {
        ePlayEvent = static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BALL);
        return SI_RESULT::eSI_NONE;
    }
    ePlayEvent = static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BASE_ON_BALLS);
    return SI_RESULT::eSI_BASE_ON_BALLS;
}

// Turns x so that it grows towards the batter's side; one box then serves both kinds of batter.
// For a right-handed batter an x of -0.5 is tested as 0.5. The bounds themselves count as a hit.
bool TMatchPlayQRB9AIPlay::PitchHitsBatter(const Vector3& v3FinPos, bool bLeftHitter) {
    // A right-handed batter stands on the side of negative x, a left-handed one on the other.
    const float x = bLeftHitter ? v3FinPos.x : -v3FinPos.x;
    return x >= kBatterBodyInnerX && x <= kBatterBodyOuterX && v3FinPos.y >= kBatterBodyLowY && v3FinPos.y <= kBatterBodyHighY;
}

TMATCHPLAYER_STATE TMatchPlayQRB9AIPlay::ThrowEndResultNext(bool bSteal, SI_RESULT siResult) {
    // A pitch that hits the batter is a dead ball: no runner goes on with a steal.
    if (siResult == SI_RESULT::eSI_DEAD_BALL) return S::eTPS_ACTION_BATTER_ACTION;
    // A steal comes before the result of the plate appearance: even after a strikeout or a walk,
    // the steal state follows first.
    if (bSteal) return S::eTPS_ACTION_THROW_END_STEALBASE;
    // With no steal, a finished plate appearance goes to the batter's action, and one that
    // continues goes to the visual state.
    return siResult == SI_RESULT::eSI_NONE ? S::eTPS_ACTION_THROW_END_VISUAL1 : S::eTPS_ACTION_BATTER_ACTION;
}

// Pairs the state of the pitcher's motion with the state of the ball's flight. The intentional
// walk is keyed by its ready state, because its start state is spent on the catcher standing up.
// Every state not listed, normal and bunt starts included, leads to the ordinary throw.
TMATCHPLAYER_STATE TMatchPlayQRB9AIPlay::ReleaseNext(TMATCHPLAYER_STATE eState) {
    switch (eState) {
        case S::eTPS_ACTION_POUT_THROW_START: return S::eTPS_ACTION_POUT_THROW;
        case S::eTPS_ACTION_DEADBALL_THROW_START: return S::eTPS_ACTION_DEADBALL_THROW;
        case S::eTPS_ACTION_4BALL_THROW_READY: return S::eTPS_ACTION_4BALL_THROW;
        default: return S::eTPS_ACTION_THROW;
    }
}

// ---------------------------------------------------------------- arming and aiming

void TMatchPlayQRB9AIPlay::OnPrepareReplay() {
    // The replayer is given the play and the umpires as they stand before the pitch or pick-off
    // changes them, which is why callers run this early.
    if (m_Replayer && m_PlayInfo) m_Replayer->ReplaySetting(*m_PlayInfo, m_UmpireManager.get());
    // Cleared so that the result of an earlier pitch is not taken for this one's.
    m_SIResult = SI_RESULT::eSI_NONE;
    // Every pitch and pick-off starts here: the fielding side's pick-off flag is the new play's.
    if (m_PlayInfo && m_PlayInfo->DEFENSE_TEAM()) m_PlayInfo->DEFENSE_TEAM()->IsPickOff(false);
}

// The aim is shown only to a fielding user; while the user bats, the computer places the pitch.
void TMatchPlayQRB9AIPlay::OnEnterPThrowPos() {
    if (!MyTeamAttack()) ShowPitchAim();
}

// Shows the ball mark, the aim picture and the aim control. The close pitching camera is used only
// without the batter camera option; otherwise the view stays as it is.
void TMatchPlayQRB9AIPlay::ShowPitchAim() {
    PitchTrack* track = TINFO::PITCH_TRACK();
    const bool batterCamera = GAME_OPTION_MANAGER::USE_BATTER_CAMERA();
    if (track) track->SetActive(E_SZONE_OBJECT::PitcherBallPos, true);
    InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET();
    if (ui) ui->UpdateAimImagePitcher();
    if (!batterCamera) Camera(E_CAMERA_TYPE::eCT_PIT_POS2);
    // Told which camera is in use, since the batter view swaps left and right, as UpdatePitStick
    // does for the stick.
    if (track) track->SetAimDirection(batterCamera);
    if (ui) ui->ShowAimControl();
}

// ---------------------------------------------------------------- a normal or bunt pitch

// Steps both pitch starts share: the pitch marks, the steals, the common start, the commentary, the
// strike zone and the attack command's per-base bytes.
void TMatchPlayQRB9AIPlay::StartNormalPitch() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->ClearTrackDrawList();
    // The steals are settled before OnEnterCommonThrowStart, which asks about them to choose
    // between the steal formation and the normal one.
    attack->ATTACK_RUNNER()->AdjustStealBase();
    OnEnterCommonThrowStart();
    // The number of runners has to be set before PlayCommentary, which speaks the line that uses
    // it.
    Commentary(0, attack->CalcRunnerCountExceptBatter());
    PlayCommentary(COMMENTARY_TYPE::E_PITCHER_THROW);
    // Whether the zone is visible during the pitch depends on the match level; OnEnterThrowEnd
    // shows it at every level.
    if (PitchTrack* track = TINFO::PITCH_TRACK())
        track->SetActive(E_SZONE_OBJECT::StrikeZone,
                         SIInGameUITBL::UIDefine(INGAME_UI_DEFINE::eIUD_STRIKE_ZONE, play.MatchLevel()));
    // Built last, when the steals and the pitch itself are settled.
    PARAM()->ATK_COMMAND_PARAM().BuildCommandStatus(play);
}

// The pitcher view is set for a fielding user to leave the close view that ShowPitchAim may have
// chosen. A batting user, or one with the batter camera, keeps the current view.
void TMatchPlayQRB9AIPlay::OnEnterThrowStart() {
    StartNormalPitch();
    if (!MyTeamAttack() && !GAME_OPTION_MANAGER::USE_BATTER_CAMERA()) Camera(E_CAMERA_TYPE::eCT_PITCHER);
}

// A normal pitch start with the batter already in the bunt stance. The contact mark and the bat
// are shown, with only the bat of the batter's own side added; a missing batter or card counts as
// right-handed.
void TMatchPlayQRB9AIPlay::OnEnterBuntThrowStart() {
    StartNormalPitch();
    TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    if (batter) batter->BatterBuntStart();
    if (PitchTrack* track = TINFO::PITCH_TRACK()) {
        track->SetActive(E_SZONE_OBJECT::BContact, true);
        track->SetActive(E_SZONE_OBJECT::Bat, true);
        const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
        track->SetActive(left ? E_SZONE_OBJECT::Bat_Left : E_SZONE_OBJECT::Bat_Right, true);
    }
}

// Sets both teams up for a pitch and computes it, in an order that matters: clear the old
// commands, arm the replay, place the pitcher, set the defence, compute the pitch, then let
// catcher, overlay and computer batter use the result. StartNormalPitch must have adjusted the
// steals before this.
void TMatchPlayQRB9AIPlay::OnEnterCommonThrowStart() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBParameter* param = PARAM();
    TBAEPlayer* pitcher = defense->CURR_PITCHER();
    const bool myAttack = MyTeamAttack();

    defense->ClearAICommand();
    OnPrepareReplay();
    // Only the runners on second and third shuffle their lead; one on first is left out.
    for (RUNNER_TYPE base : {RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE})
        if (TBAEPlayer* runner = attack->GetRunner(base)) runner->RunnerLeadSuffle();

    const int32_t runners = attack->CalcRunnerCountExceptBatter();
    if (pitcher) pitcher->CalcPitcherThrowPos(false);
    // The aim mark is the target of the pitch. Without the overlay the target falls back to the
    // origin.
    const Vector3 target = TINFO::PITCH_TRACK() ? TINFO::PITCH_TRACK()->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos)
                                                : Vector3::zero();
    const PMT motion = PitchMotion(runners);
    if (runners == 0) {
        // No runner can steal on this pitch, whatever an earlier pitch of the plate appearance left.
        attack->ATTACK_RUNNER()->IS_ACTIVE_STEALBASE(false);
        // CalcPitch comes before PitcherThrowStart, and both get the same motion, so the ball's
        // data and the pitcher's movement belong together.
        CalcPitch(play, Vector2(target.x, target.y), motion, myAttack);
        if (pitcher) pitcher->PitcherThrowStart(motion);
        defense->DefensePrepareByPitcherThrow(attack, myAttack);
    } else {
        // With a steal on, the fielders take the steal formation, their action status is rebuilt
        // and the umpires move to the bases concerned. Otherwise the defence prepares just as it
        // does with empty bases.
        if (attack->ATTACK_RUNNER()->ActiveStealBase(0)) {
            defense->StealBaseFormation();
            defense->BuildDefenceActionStatus();
            ApplyUmpireStealBase();
        } else {
            defense->DefensePrepareByPitcherThrow(attack, myAttack);
        }
        CalcPitch(play, Vector2(target.x, target.y), motion, myAttack);
        if (pitcher) pitcher->PitcherThrowStart(motion);
    }
    // The length of the pitcher's motion sets how long the catcher waits and when a fake bunt is
    // drawn back. With no pitcher it is 0.
    const float pitchTime = pitcher ? MOTION_CONVERT::GetMotionTime(pitcher, motion) : 0.0f;
    if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->CatcherCatchWait(pitchTime);
    // The pitch's mark on the overlay: where it crosses the zone, kept for the fielding team.
    if (PitchTrack* track = TINFO::PITCH_TRACK())
        track->AddTrackData(static_cast<int32_t>(defense->TEAM_TYPE()), param->BALL_TYPE(), param->FIN_POS());

    // The decision reads the computed pitch from the parameters, so it cannot be made before
    // CalcPitch. A batting user decides for himself.
    if (!myAttack) DecideComputerBatter(pitchTime);
    if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->PlayerMotionStatus(PMT::ePMT_C_WAIT, false);
    if (m_UmpireManager) m_UmpireManager->PlayAnimation(UMPIRE_TYPE::eUPT_MAIN, IUmpireManager::kCU_ready);
}

// Settles what the computer batter will do before the ball leaves the hand and stores it in
// m_eAIBatterResult, where RetriveParameter can read it. A forced miss skips the AI; otherwise the
// AI says swing or not, and the command says whether that means a bunt.
void TMatchPlayQRB9AIPlay::DecideComputerBatter(float fPitchTime) {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBParameter* param = PARAM();
    TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    AttackCommandParam& command = param->ATK_COMMAND_PARAM();
    if (command.SWING_TYPE() == CP_SWING_TYPE::eCST_SUDDEN_BUNT_SWING && batter) batter->BatterBuntStart();
    if (command.SWING_TYPE() == CP_SWING_TYPE::eCST_FAKE_BUNT_SWING) {
        // The type is changed before the AI is asked, so a fake bunt is judged as a normal swing.
        command.SWING_TYPE(CP_SWING_TYPE::eCST_NORMAL_SWING);
        // The bat is drawn back halfway through the pitcher's motion: after 0.6 for a motion of
        // 1.2.
        if (batter) batter->BatterBuntCancelWait(fPitchTime * 0.5f);
    }
    if (command.SWING_RESULT() == CP_SWING_RESULT_TYPE::eCSRT_FORCE_MISS) {
        // Set without asking the AI: the command has already fixed this swing as a miss.
        m_eAIBatterResult = AIBATTER_RESULT::eABR_HUT_SWING;
    } else {
        const AIBATTER_CALC_RESULT decision = PLAYER_AI::BuildBatterResult(1, play, *param, command.SWING_TYPE());
        const bool swing = decision == AIBATTER_CALC_RESULT::eABCR_SWING;
        // Not swinging has two meanings: with a bunt ordered the bunt is drawn back, otherwise the
        // pitch is simply watched.
        if (command.CheckBunt())
            m_eAIBatterResult = swing ? AIBATTER_RESULT::eABR_BUNT : AIBATTER_RESULT::eABR_BUNT_CANCEL;
        else
            m_eAIBatterResult = swing ? AIBATTER_RESULT::eABR_SWING : AIBATTER_RESULT::eABR_LOOKING;
    }
}

// Normal and bunt pitches use the automatic method. The special pitches call CalcThrow themselves
// in OnEnterDirectThrowStart, with a method of their own.
void TMatchPlayQRB9AIPlay::CalcPitch(TBAEPlayInfo& play, const Vector2& v2Aim, PLAYER_MOTION_TYPE eMotion,
                                     bool bMyAttack) {
    PARAM()->CalcThrow(play, v2Aim, eMotion, bMyAttack, CALC_THROW_METHOD::eCTM_AUTO);
}

// ---------------------------------------------------------------- the ball leaves the hand

void TMatchPlayQRB9AIPlay::OnEnterThrow() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBParameter* param = PARAM();
    const bool myAttack = MyTeamAttack();
    BBBallManager* balls = BALLS();
    // Every old ball goes first, so the new pitch is the only ball that the camera, the batter and
    // MovePitchedBall can find.
    balls->DestroyAllBall();
    // This ball is moved from outside, by the ForceUpdate call in MovePitchedBall. The special
    // pitches are created with the normal update type in OnEnterDirectThrow.
    if (BBPithcerThrowBall* ball = balls->CreatePitcherThrowBall())
        ball->Initialize(*param, BALL_UPDATE_TYPE::e_BUT_OUTSIDE);
    if (m_UmpireManager) m_UmpireManager->PlaySubUmpireAnimation(IUmpireManager::kU_ready);

    TBAEPlayer* batter = attack->CURR_BATTER();
    const CP_SWING_TYPE swing = param->ATK_COMMAND_PARAM().SWING_TYPE();
    // For these four types the ready motion is left out, so it does not replace the bunt stance. A
    // computer batter's fake bunt was already turned into a normal swing by DecideComputerBatter,
    // so he does get it.
    const bool buntKind = swing == CP_SWING_TYPE::eCST_BUNT_1B_SWING || swing == CP_SWING_TYPE::eCST_BUNT_3B_SWING ||
                          swing == CP_SWING_TYPE::eCST_SUDDEN_BUNT_SWING || swing == CP_SWING_TYPE::eCST_FAKE_BUNT_SWING;
    if (batter && !buntKind) batter->BatterReady(param->SPEED());
    GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER();
    if (objects) {
        objects->OnEnterThrow(play, myAttack);
        if (batter && batter->PLAYER_CARD())
            objects->ApplyBattercontact(myAttack, *batter->PLAYER_CARD(), play.BSWING_MODE(), false);
    }
    if (batter) PrepareBatterForPitch(*batter, myAttack);
    TBAEPlayer* catcher = defense->CURR_CATHER();
    if (catcher) {
        catcher->LookBall();
        // The picker holds the point aimed at by UpdatePitStick, and the glove is sent there.
        // Without the object manager it falls back to the origin.
        const Vector3 picker = objects ? objects->GetObjectPosition(GOB::IKPicker) : Vector3::zero();
        catcher->CatcherIKMotionChange(Vector2(picker.x, picker.y), false);
    }

    TBAEPlayer* pitcher = defense->CURR_PITCHER();
    // The && binds before the ?:, so a card is taken only when there is a pitcher and this mode
    // tires him. Otherwise the whole block is skipped and the pitch is neither counted nor paid
    // for in strength.
    if (PlayerCard* card = pitcher && NormalPitchTiresPitcher() ? pitcher->PLAYER_CARD() : nullptr) {
        card->AddPitchFrequencyCount(param->BALL_TYPE(), 1);
        card->ReduceStrength(PITCHER_REDUCE_STRENGTH_TYPE::E_BALL, 1, param->BALL_TYPE());
    }
    if (PitchFlightChecks()) play.CheckAllPlayerSkill(SKILL_CHECK_TIMING_TYPE::E_AFTERPITCHING, false);
    defense->SetdefaultThrowRecvPlayer();
    play.SetLastPlayer(pitcher, SIPLAYER_ROLE::eSR_PITCHER);
    attack->ATTACK_RUNNER()->AllATKPlayerPThrowballIK();

    // A mode without flight checks stops here: no steal is started or announced, just as the skill
    // check above was left out.
    if (!PitchFlightChecks()) return;
    // With two outs and a full count the runners go in any case: a strike ends the inning and a
    // ball walks the batter. This path plays no steal commentary, which is kept for a steal that
    // was already active.
    if (play.Is2OutFullCount())
        attack->ATTACK_RUNNER()->FullCountStealbase();
    else if (attack->ATTACK_RUNNER()->IS_ACTIVE_STEALBASE())
        PlayCommentary(COMMENTARY_TYPE::E_STEAL_START);
}

// Called by UpdateThrow when the flight is over; the pitch is judged in the states that follow.
void TMatchPlayQRB9AIPlay::OnPitchArrived() { PushState(S::eTPS_ACTION_THROW_END); }

// Only the computer's batter needs a predicted contact point and a swing timing. A batting user
// aims and times the swing himself, so this returns at once.
void TMatchPlayQRB9AIPlay::PrepareBatterForPitch(TBAEPlayer& tBatter, bool bMyAttack) {
    if (bMyAttack) return;
    const Vector2 predict = tBatter.CalcAIHitPredictPosition(PARAM());
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->SetBatterPredictPosition(predict.x, predict.y);
    tBatter.CalcBatterHitTimming(PARAM());
}

// Moves the ball by one frame and returns true when it has arrived. ForceUpdate says whether the
// ball is still flying, so its answer is turned round. With no ball the result is false, so a
// missing ball is never reported as an arrival.
bool TMatchPlayQRB9AIPlay::MovePitchedBall() {
    BBBallManager* balls = BALLS();
    BBPithcerThrowBall* ball = balls ? balls->PTHROW_BALL() : nullptr;
    if (!ball) return false;
    return !ball->ForceUpdate(R27_GLOBAL::UPDATE_TIME());
}

void TMatchPlayQRB9AIPlay::UpdateThrow() {
    BBBallManager* balls = BALLS();
    BBPithcerThrowBall* ball = balls ? balls->PTHROW_BALL() : nullptr;
    if (!ball) return;
    // The rest of the method still runs after an arrival, so the aim guide or the glove also gets
    // the ball's last position.
    if (MovePitchedBall()) OnPitchArrived();
    GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER();
    if (MyTeamAttack()) {
        PitchTrack* track = TINFO::PITCH_TRACK();
        // The aiming help belongs to a batting user and needs the guide to be on; the catcher's
        // tracking further down is for a fielding user.
        if (track && PARAM() && m_bBatterGuide) m_BatterAim.Update(*ball, *PARAM(), *m_PlayInfo, *track, objects);
        return;
    }
    if (!objects) return;
    // Runs before the picker is read below, so the catcher follows the picker as it stands after
    // this frame's update.
    objects->OnUpdateThrow(*ball);
    if (TBAEPlayer* catcher = m_PlayInfo->DEFENSE_TEAM()->CURR_CATHER()) {
        const Vector3 picker = objects->GetObjectPosition(GOB::IKPicker);
        catcher->CatcherIKMotionChange(Vector2(picker.x, picker.y), true);
    }
}

// ---------------------------------------------------------------- the ball reaches the catcher

void TMatchPlayQRB9AIPlay::OnEnterThrowEnd() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBParameter* param = PARAM();
    // Shown whatever the match level, unlike in StartNormalPitch, so the player can see where the
    // pitch went.
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->SetActive(E_SZONE_OBJECT::StrikeZone, true);
    TBAEPlayer* catcher = defense->CURR_CATHER();
    // The glove goes to the ball's last position, while OnEnterThrowEndResult judges the pitch by
    // FIN_POS.
    if (catcher) catcher->CatcherCatchMotion(Vector2(param->LAST_POS().x, param->LAST_POS().y));
    if (TBAEPlayer* pitcher = defense->CURR_PITCHER()) pitcher->PitcherThrowEnd();
    if (m_UmpireManager) m_UmpireManager->PlaySubUmpireAnimation(IUmpireManager::kU_stand);
    // The flying ball is removed and one is attached to the catcher in the same step, so there is
    // no moment with two balls.
    BALLS()->DestroyAndAttachBall(catcher, E_ATTACH_TYPE::eAT_PTHROW_CATCHER_CATCH);
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->OnEnterThrowEnd(MyTeamAttack());
    // The runners are already moving when a steal is on, so the result state is pushed at once.
    if (play.ATTACK_TEAM()->ATTACK_RUNNER()->IS_ACTIVE_STEALBASE()) PushState(S::eTPS_ACTION_THROW_END_RESULT);
}

void TMatchPlayQRB9AIPlay::OnEnterThrowEndResult() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    attack->ATTACK_RUNNER()->AllATKPlayerStopIK();
    play.DEFENSE_TEAM()->DefenseEnd();
    m_SIResult = SI_RESULT::eSI_NONE;

    // A swing type other than none means that the batter swung at this pitch. A ball that was hit
    // does not come through here, so such a swing missed.
    const bool swung = play.BSWING_TYPE() != BATTER_SWING_TYPE::eBST_NONE;
    const bool inZone = BBMath::CalcInSideStrikeZone(PARAM()->FIN_POS());
    const TBAEPlayer* batter = attack->CURR_BATTER();
    const bool hitsBatter = PitchHitsBatter(PARAM()->FIN_POS(), batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER());
    int32_t event = 0;
    // Judged before the count is raised, because JudgeThrowEnd adds the pitch itself. With 2
    // strikes and a miss it returns the strikeout, and only then does the count go to 3; in the
    // other order a second strike would already be an out.
    m_SIResult = JudgeThrowEnd(swung, inZone, hitsBatter, play.STRIKE_COUNT(), play.BALL_COUNT(), event);
    if (m_SIResult == SI_RESULT::eSI_DEAD_BALL) {
        // The ball is dead: a runner who went with the pitch goes back, and only the forced ones move.
        attack->ATTACK_RUNNER()->IS_ACTIVE_STEALBASE(false);
    } else if (swung || inZone) {
        play.AddStrikeCount();
    } else {
        play.AddBallCount();
    }
    // Sent after the count has changed, so whoever handles the event reads the new count.
    OnPlayEvent(event, std::any());
    ProcessThrowEnd(m_SIResult, false);

    // Read again here because a dead ball has just cleared it; the next state depends on the value
    // as it is now.
    const bool steal = attack->ATTACK_RUNNER()->IS_ACTIVE_STEALBASE();
    // Reset only when the plate appearance simply goes on: with a steal under way the turn can
    // still bring a result.
    if (!steal && m_SIResult == SI_RESULT::eSI_NONE) m_eLastTurnResult = TURN_RESULT::eTR_NONE;
    PushState(ThrowEndResultNext(steal, m_SIResult));
}

// Only a batter still in the ready motion steps back; one who has swung or bunted keeps the motion
// he is in.
void TMatchPlayQRB9AIPlay::OnEnterThrowVisual1() {
    TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    if (batter && batter->LAST_MOTION() == PMT::ePMT_B_READY) batter->CrossFade(PMT::ePMT_B_STEPBACK, 0.4f, 0.0f);
}

// Plays out a judged pitch for runners, pitcher, catcher and batter. It does not touch the strike
// or ball count, so the caller must have done that. bIntentional matters only for a walk, where
// catcher and pitcher act differently.
void TMatchPlayQRB9AIPlay::ProcessThrowEnd(SI_RESULT siResult, bool bIntentional) {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBAERunnerManager* runners = attack->ATTACK_RUNNER();
    TBAEPlayer* batter = attack->CURR_BATTER();
    TBAEPlayer* catcher = defense->CURR_CATHER();
    const Vector3 last = PARAM()->LAST_POS();
    const Vector2 lastXY(last.x, last.y);
    switch (siResult) {
        case SI_RESULT::eSI_HUTSWING_OUT:
            // With the three strikeouts, and when play goes on, the runners first give up their
            // lead. The walk and the dead ball leave this out, as UpdateRunnersFrom4Ball moves the
            // runners there.
            runners->RunnerPThrowEndLeadReturn();
            PitcherReturn(false);
            if (catcher) catcher->CatcherCatchMotion(lastXY);
            // The out comes last, after the motions are started; on the third out PutBatterOut
            // also ends the action of every runner.
            PutBatterOut(siResult);
            break;
        case SI_RESULT::eSI_LOOKING_OUT:
            runners->RunnerPThrowEndLeadReturn();
            if (batter) batter->PlayerMotionStatus(PMT::ePMT_B_LOOKINGOUT, true);
            PitcherReturn(false);
            CatcherThrowEnd(last);
            PutBatterOut(siResult);
            break;
        case SI_RESULT::eSI_BUNT_HUTSWING_OUT:
            runners->RunnerPThrowEndLeadReturn();
            CatcherThrowEnd(last);
            PitcherReturn(false);
            PutBatterOut(siResult);
            break;
        case SI_RESULT::eSI_BASE_ON_BALLS:
            if (batter) batter->PlayerMotionStatus(PMT::ePMT_B_BASEONBALLS, true);
            if (bIntentional) {
                // The catch must be on the side where the catcher stands ready, so the side is
                // taken from his last motion and not worked out again from the batter.
                if (catcher)
                    catcher->PlayerMotionStatus(catcher->LAST_MOTION() == PMT::ePMT_C_BASEONBALL_L_READY
                                                    ? PMT::ePMT_C_BASEONBALL_L_CATCH
                                                    : PMT::ePMT_C_BASEONBALL_R_CATCH,
                                                false);
                PitcherReturn(true);
            } else {
                PitcherReturn(false);
                CatcherThrowEnd(last);
            }
            // Follows both kinds of walk, once the batter, catcher and pitcher have their motions.
            runners->UpdateRunnersFrom4Ball();
            break;
        case SI_RESULT::eSI_DEAD_BALL:
            if (batter) batter->PlayerMotionStatus(PMT::ePMT_B_HITBYPITCH, false);
            if (m_UmpireManager)
                m_UmpireManager->UmpireJudge(BASE_ROLE::eBR_HOME_BASE, UMPIRE_JUDGE_TYPE::eUPJT_S_HITBYPITCH);
            if (catcher) catcher->PlayerMotionStatus(PMT::ePMT_C_STAND, false);
            PitcherReturn(true);
            // A hit batter takes first base just as after a walk, so the same runner update serves
            // both.
            runners->UpdateRunnersFrom4Ball();
            break;
        case SI_RESULT::eSI_NONE:
            // The batter stays at the plate, so runners, pitcher and catcher only get ready for
            // the next pitch.
            runners->RunnerPThrowEndLeadReturn();
            PitcherReturn(false);
            CatcherThrowEnd(last);
            break;
        default: break;
    }
}

void TMatchPlayQRB9AIPlay::PitcherReturn(bool bFirst) {
    TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER();
    if (TBAE_BBPlayer* brain = TBAE_BBPlayer::Of(pitcher)) brain->PitcherReturn(bFirst);
}

void TMatchPlayQRB9AIPlay::CatcherThrowEnd(const Vector3& v3Pos) {
    TBAEPlayer* catcher = m_PlayInfo->DEFENSE_TEAM()->CURR_CATHER();
    if (TBAE_BBPlayer* brain = TBAE_BBPlayer::Of(catcher)) brain->CatcherThrowEnd(v3Pos, true);
}

// ProcessBatterOut runs before the out count is read, so the count tested includes this out: with
// 2 outs before it the count is 3, and the remaining runners are stopped.
void TMatchPlayQRB9AIPlay::PutBatterOut(SI_RESULT siResult) {
    TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    attack->ATTACK_RUNNER()->ProcessBatterOut(siResult);
    if (m_PlayInfo->OUT_COUNT() > 2) attack->ATTACK_RUNNER()->MarkAllDeadAction();
}

// ---------------------------------------------------------------- the steal after the pitch

void TMatchPlayQRB9AIPlay::OnEnterThrowEndStealBase() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBAETeam* attack = play.ATTACK_TEAM();
    // The batter view may have hidden the catcher, who is about to throw or tag, so he is shown
    // before the camera changes.
    ShowCatcherAndMainUmpire(true);
    Camera(E_CAMERA_TYPE::eCT_PLAY2);
    defense->DR_RESULT(DTEAM_RESULT::eDR_STEAL_BASE);
    TBAEPlayer* catcher = defense->CURR_CATHER();
    // The catcher holds the ball, so he becomes the catching player, is marked as having it and is
    // entered as the player at home. This is done before CalcCatcherHomeTag and the throw below,
    // which start from a catcher with the ball.
    defense->SetCatchPlayer(catcher, false);
    if (catcher) {
        catcher->IsBallAttached(true);
        defense->BASE_MANAGER()->RegistBasePlayer(BASE_ROLE::eBR_HOME_BASE, catcher);
    }
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->SetActive(E_SZONE_OBJECT::StrikeZone, false);
    TBAEPlayer* batter = attack->CURR_BATTER();
    // The batter makes room only while he is still a batter; once he is running, the step would
    // break into his run.
    if (batter && batter->RUN_STATE() == RUNNER_STATE::eRRE_BATTER) batter->PlayerMotionStatus(PMT::ePMT_B_STEPBACK, false);
    // The tag at home is tried first, and the throw to a base follows only when there is none.
    if (catcher && !catcher->CalcCatcherHomeTag()) catcher->CatcherStealbaseThrow();
}

// Sends umpires to the bases a steal may reach. With a runner on first and second base empty, the
// first and second base umpires move; with runners on first and second only, all three do. When
// the bases are full, only the first base umpire moves.
void TMatchPlayQRB9AIPlay::ApplyUmpireStealBase() {
    const TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    const bool first = attack->IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE);
    const bool second = attack->IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE);
    const bool third = attack->IsExistRunner(RUNNER_TYPE::eRT_3ST_BASE);
    UmpireCrew* umpires = m_UmpireManager.get();
    // This also covers runners on first and third: second is the open base, so the third base
    // umpire is not moved.
    if (first && !second) {
        if (umpires) umpires->UmpireRun(UMPIRE_TYPE::eUPT_1B, UMPIRE_TARGET::eUT_BASE1B_2);
        if (umpires) umpires->UmpireRun(UMPIRE_TYPE::eUPT_2B, UMPIRE_TARGET::eUT_BASE2B_1);
        return;
    }
    if (umpires) umpires->UmpireRun(UMPIRE_TYPE::eUPT_1B, UMPIRE_TARGET::eUT_BASE1B_1);
    if (second && !third) {
        if (umpires) umpires->UmpireRun(UMPIRE_TYPE::eUPT_2B, UMPIRE_TARGET::eUT_BASE2B_1);
        if (umpires) umpires->UmpireRun(UMPIRE_TYPE::eUPT_3B, UMPIRE_TARGET::eUT_BASE3B_1);
    }
}

// ---------------------------------------------------------------- special pitches

Vector3 TMatchPlayQRB9AIPlay::SidePitchTarget(bool bHitByPitch) const {
    // Only the sign of x depends on the batter; height and depth are the same for both targets.
    // For a right-handed batter an outside pitch goes to +kSidePitchX and one at him to
    // -kSidePitchX. A missing batter or card counts as right-handed.
    const TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    // A pitch-out or an intentional ball goes away from the batter, a hit by pitch at him.
    const float away = left ? -kSidePitchX : kSidePitchX;
    return Vector3(bHitByPitch ? -away : away, kSidePitchY, kSidePitchZ);
}

// The common start of the three special pitches: the intentional walk, the hit by pitch and the
// pitch-out. The aim mark and the chosen ball type play no part; the target and the method come
// from the caller. The motion is returned so that the caller can time the catcher by it.
PLAYER_MOTION_TYPE TMatchPlayQRB9AIPlay::OnEnterDirectThrowStart(const Vector3& v3Target, CALC_THROW_METHOD eMethod) {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBParameter* param = PARAM();
    OnPrepareReplay();
    defense->ClearAICommand();
    defense->DefensePrepare(attack, MyTeamAttack());
    TBAEPlayer* pitcher = defense->CURR_PITCHER();
    if (pitcher) pitcher->CalcPitcherThrowPos(false);
    // The first pitch of the pitcher's own style is used, whatever was chosen before. It must be
    // set before CalcThrow, which computes the ball from the parameters.
    if (pitcher && pitcher->PLAYER_CARD()) param->BALL_TYPE_ID(pitcher->PLAYER_CARD()->PITCHING_STYLE().m_Pitch[0]);
    // Empty bases and occupied bases use different throwing motions.
    const PMT motion = attack->CalcRunnerCountExceptBatter() == 0 ? PMT::ePMT_P_THROW_2 : PMT::ePMT_P_THROW_1;
    param->CalcThrow(play, Vector2(v3Target.x, v3Target.y), motion, false, eMethod);
    if (pitcher) pitcher->PitcherThrowStart(motion);
    return motion;
}

// Creates the ball for a special pitch and readies the batter and runners for it. The pitcher's
// strength is not touched here; each caller books its own number of pitches.
void TMatchPlayQRB9AIPlay::OnEnterDirectThrow() {
    BBBallManager* balls = BALLS();
    balls->DestroyAllBall();
    if (BBPithcerThrowBall* ball = balls->CreatePitcherThrowBall())
        ball->Initialize(*PARAM(), BALL_UPDATE_TYPE::e_BUT_NORMAL);
    TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    if (TBAEPlayer* batter = attack->CURR_BATTER()) batter->Batter4BallThrowReady();
    attack->ATTACK_RUNNER()->AllATKPlayerPThrowballIK();
}

// First step of the intentional walk: only the catcher moves, standing up on the batter's side,
// and no ball is thrown yet. OnEnter4BallThrowReady starts the pitch.
void TMatchPlayQRB9AIPlay::OnEnter4BallThrowStart() {
    TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    OnPrepareReplay();
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->SetActive(E_SZONE_OBJECT::PitcherBallPos, false);
    defense->SetdefaultThrowRecvPlayer();
    m_PlayInfo->SetLastPlayer(defense->CURR_PITCHER(), SIPLAYER_ROLE::eSR_PITCHER);
    TBAEPlayer* catcher = defense->CURR_CATHER();
    const TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    const PMT stand = left ? PMT::ePMT_C_BASEONBALL_L_STAND : PMT::ePMT_C_BASEONBALL_R_STAND;
    // Set to the length of the standing motion below, so the change of state can wait for the
    // catcher. With no catcher it stays 0 and there is no wait.
    m_fModuleChangeTime = 0.0f;
    if (catcher) {
        // The glove's tracking is stopped before the standing motion, which would otherwise
        // compete with it for the arm.
        catcher->StopIK();
        catcher->PlayerMotionStatus(stand, true);
        m_fModuleChangeTime = MOTION_CONVERT::GetMotionTime(catcher, stand);
    }
}

void TMatchPlayQRB9AIPlay::OnEnter4BallThrowReady() {
    const PMT motion = OnEnterDirectThrowStart(SidePitchTarget(false), CALC_THROW_METHOD::eCTM_ITN4BALL);
    TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    const TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    const TBAEPlayer* pitcher = defense->CURR_PITCHER();
    // The catcher waits for the pitcher's motion plus the flight of the ball; SPEED() is added
    // here as a time. A motion of 1.5 and a speed of 0.5 make a wait of 2. It must come after
    // OnEnterDirectThrowStart, which computes the pitch.
    const float wait = (pitcher ? MOTION_CONVERT::GetMotionTime(pitcher, motion) : 0.0f) + PARAM()->SPEED();
    if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->Catcher4BallWait(left, wait);
}

void TMatchPlayQRB9AIPlay::OnEnter4BallThrow() {
    OnEnterDirectThrow();
    TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER();
    if (PlayerCard* card = pitcher ? pitcher->PLAYER_CARD() : nullptr) {
        // One throw stands for all the balls still needed, so the pitcher is charged for each of
        // them: with 1 ball in the count it is 3 pitches, with none it is 4.
        const int32_t pitches = 4 - m_PlayInfo->BALL_COUNT();
        card->AddPitchFrequencyCount(0, pitches);
        card->ReduceStrength(PITCHER_REDUCE_STRENGTH_TYPE::E_BALL, pitches, R27_GLOBAL::TB_PARAM()->BALL_TYPE());
    }
}

// The walk is certain, so the result is set directly, without JudgeThrowEnd or a change of the
// ball count. The catcher is given the ball before ProcessThrowEnd starts his catch.
void TMatchPlayQRB9AIPlay::OnEnter4BallThrowEnd() {
    m_SIResult = SI_RESULT::eSI_BASE_ON_BALLS;
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->OnEnter4BallThrowEnd();
    OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BASE_ON_BALLS), std::any());
    BALLS()->DestroyAndAttachBall(m_PlayInfo->DEFENSE_TEAM()->CURR_CATHER(),
                                                         E_ATTACH_TYPE::eAT_PTHROW_CATCHER_CATCH);
    ProcessThrowEnd(SI_RESULT::eSI_BASE_ON_BALLS, true);
    m_eLastTurnResult = TURN_RESULT::eTR_NONE;
    // Goes straight to the batter's action; no steal is looked at after an intentional walk.
    PushState(S::eTPS_ACTION_BATTER_ACTION);
}

// The same start as a pitch-out, with the target on the batter's side of the plate.
void TMatchPlayQRB9AIPlay::OnEnterDeadBallThrowStart() {
    OnEnterDirectThrowStart(SidePitchTarget(true), CALC_THROW_METHOD::eCTM_DBALL);
    if (m_UmpireManager) m_UmpireManager->PlayAnimation(UMPIRE_TYPE::eUPT_MAIN, IUmpireManager::kCU_ready);
}

void TMatchPlayQRB9AIPlay::OnEnterDeadBallThrow() {
    OnEnterDirectThrow();
    TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER();
    if (PlayerCard* card = pitcher ? pitcher->PLAYER_CARD() : nullptr) {
        // A single pitch, unlike the intentional walk, which books all the missing balls.
        card->AddPitchFrequencyCount(0, 1);
        card->ReduceStrength(PITCHER_REDUCE_STRENGTH_TYPE::E_BALL, 1, R27_GLOBAL::TB_PARAM()->BALL_TYPE());
    }
}

// The result is fixed in advance, as for the intentional walk, but here the catcher gets no ball:
// the pitched one is replaced by a loose one that comes off the batter.
void TMatchPlayQRB9AIPlay::OnEnterDeadBallThrowEnd() {
    m_SIResult = SI_RESULT::eSI_DEAD_BALL;
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->OnEnter4BallThrowEnd();
    OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_HIT_BY_PITCH), std::any());
    BBBallManager* balls = BALLS();
    balls->DestroyAllBall();
    const TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    if (BBThrowBallObject* ball = balls->CreateThrowBall(nullptr)) {
        // The loose ball starts at the batter's body: positive x for a left-handed batter,
        // negative for a right-handed one, the sides PitchHitsBatter uses.
        PLAYER_AI::BuildThrowBall(*ball->BBall(), Vector3(left ? 0.606f : -0.606f, 1.333f, 0.0f), Vector3(0, 0, 1), 5.0f,
                                  0.5f);
        ball->SetBallSize(0.7f);
        ball->SetActive(true);
    }
    ProcessThrowEnd(SI_RESULT::eSI_DEAD_BALL, true);
    m_eLastTurnResult = TURN_RESULT::eTR_NONE;
    PushState(S::eTPS_ACTION_BATTER_ACTION);
}

void TMatchPlayQRB9AIPlay::OnEnterPOutThrowStart() {
    TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    // Steals are asked about only when somebody is on base. With one on, fielders and umpires are
    // moved just as for a normal pitch.
    if (attack->CalcRunnerCountExceptBatter() > 0 && attack->ATTACK_RUNNER()->ActiveStealBase(0)) {
        defense->StealBaseFormation();
        defense->BuildDefenceActionStatus();
        ApplyUmpireStealBase();
    }
    OnEnterDirectThrowStart(SidePitchTarget(false), CALC_THROW_METHOD::eCTM_POUT);
    if (m_UmpireManager) m_UmpireManager->PlayAnimation(UMPIRE_TYPE::eUPT_MAIN, IUmpireManager::kCU_ready);
}

// The ball is created first, then the pitcher is charged for one pitch and the catcher steps out
// to the side that fits the batter, the one SidePitchTarget aimed at.
void TMatchPlayQRB9AIPlay::OnEnterPOutThrow() {
    OnEnterDirectThrow();
    TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    TBAEPlayer* pitcher = defense->CURR_PITCHER();
    if (PlayerCard* card = pitcher ? pitcher->PLAYER_CARD() : nullptr) {
        card->AddPitchFrequencyCount(0, 1);
        card->ReduceStrength(PITCHER_REDUCE_STRENGTH_TYPE::E_BALL, 1, R27_GLOBAL::TB_PARAM()->BALL_TYPE());
    }
    const TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    if (TBAEPlayer* catcher = defense->CURR_CATHER())
        catcher->PlayerMotionStatus(left ? PMT::ePMT_C_PITCHOUT_L_READY : PMT::ePMT_C_PITCHOUT_R_READY, false);
}

// ---------------------------------------------------------------- pick-off

void TMatchPlayQRB9AIPlay::OnEnterPickOff(TMATCHPLAYER_STATE eState) {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    // Must come before IsPickOff(true) below, because it clears that flag; the other way round the
    // play would not be recorded as a pick-off.
    OnPrepareReplay();
    play.AddPickOffCount();
    // The records read it: a runner put out on this play was picked off.
    defense->IsPickOff(true);
    // One row per base ties together the team result, the pitcher's motion, the camera and the
    // base thrown to, so they cannot be mixed up between bases.
    struct PickOff {
        DTEAM_RESULT result;
        PMT motion;
        E_CAMERA_TYPE camera;
        BASE_ROLE base;
    };
    static constexpr PickOff kPickOffs[3] = {
        {DTEAM_RESULT::eDR_PICK_OFF_1B, PMT::ePMT_P_PICKOFF1B, E_CAMERA_TYPE::eCT_PICK_OFF_1B, BASE_ROLE::eBR_1BASE},
        {DTEAM_RESULT::eDR_PICK_OFF_2B, PMT::ePMT_P_PICKOFF2B, E_CAMERA_TYPE::eCT_PICK_OFF_2B, BASE_ROLE::eBR_2BASE},
        {DTEAM_RESULT::eDR_PICK_OFF_3B, PMT::ePMT_P_PICKOFF3B, E_CAMERA_TYPE::eCT_PICK_OFF_3B, BASE_ROLE::eBR_3BASE}};
    // The state's distance from this mode's first-base pick-off state is the row: 0 for first, 1
    // for second, 2 for third. eState must be one of those three, as the index is not checked.
    const PickOff& p = kPickOffs[static_cast<int>(eState) - static_cast<int>(ModeState(S::eTPS_ACTION_PICKOFF_1B))];
    defense->DR_RESULT(p.result);
    TBAEPlayer* pitcher = defense->CURR_PITCHER();
    const float motionTime = pitcher ? MOTION_CONVERT::GetMotionTime(pitcher, p.motion) : 0.0f;
    TBAERunnerManager* runners = attack->ATTACK_RUNNER();
    // Steals are settled first, then the runners are told to return to their base after the
    // pitcher's motion time. Without a pitcher that time is 0.
    runners->AdjustStealBase();
    runners->ActiveStealBase(0);
    runners->PickOffLeadReturnWait(motionTime);
    defense->PickOffFormation_New();
    defense->BuildDefenceActionStatus();
    ShowCatcherAndMainUmpire(true);
    Camera(p.camera);
    // The throw comes last, when formation, defence status and camera are already set for it.
    if (pitcher) pitcher->InitThrow(p.base, 0.0f, THROW_TYPE::eTT_BASE, p.motion);
}

}  // namespace ballpark

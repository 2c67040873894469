// TMatchPlayQRB9PracticePlay: batting practice's set-up, states, pitch, contact, rewind, score board
// and hit commentary.
#include "match/modes/TMatchPlayQRB9PracticePlay.h"

#include <stdexcept>

#include "cards/PlayerCard.h"
#include "engine/io/Binary.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/StadiumOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/HitEffectOutlet.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/modes/PracticeScoreOutlet.h"
#include "match/modes/SimHitSnapshot.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/IUmpireManager.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBE_DATA.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDGameInfo.h"
#include "tables/GameCameraOutlet.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/SIInGameUITBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using E = PLAY_EVENT;
using SI = SI_RESULT;
using PMT = PLAYER_MOTION_TYPE;
using BST = BATTER_SWING_TYPE;

namespace {

// A missing batter or card counts as right-handed, so the camera choices that use this fall back
// to the right-hand view instead of failing.
bool LeftHitter(const TBAEPlayer* batter) { return batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER(); }

}  // namespace

TMatchPlayQRB9PracticePlay::TMatchPlayQRB9PracticePlay() = default;

// Destroy also runs here, so it has to cope with being called after an earlier explicit tear-down.
TMatchPlayQRB9PracticePlay::~TMatchPlayQRB9PracticePlay() { Destroy(); }

// ---------------------------------------------------------------- decisions

bool TMatchPlayQRB9PracticePlay::RecordedResult(SI_RESULT eResult, float fLRDegree, float fDistance,
                                                 SI_RESULT& eRecorded, float& fRecorded) {
    // Nothing is written to the two outputs in this case, so the caller must not use them after a
    // false return.
    if (eResult == SI::eSI_NONE) return false;
    eRecorded = eResult;
    fRecorded = fDistance;
    // Only a plain hit is tested against the angle, so a home run keeps its result. A hit at -46
    // degrees and 80 m becomes a foul that still shows 80 m, while one at exactly 45 degrees stays
    // a hit.
    if (eResult == SI::eSI_HIT && (fLRDegree < -kFairAngle || fLRDegree > kFairAngle)) {
        eRecorded = SI::eSI_FOULBALL;
    } else if (eResult == SI::eSI_HUTSWING || eResult == SI::eSI_STRIKE) {
        fRecorded = 0.0f;
    }
    return true;
}

// The bounds are upper limits tested with a strict less-than, so an angle equal to a bound belongs
// to the next band. For example, -27 gives 2, 0 gives 3, 9 gives 4, and 27 or more matches no
// bound and gives 5.
int32_t TMatchPlayQRB9PracticePlay::PracticeDirectionClass(float fLRDegree) {
    static constexpr float kBounds[4] = {-27.0f, -9.0f, 9.0f, 27.0f};
    for (int32_t i = 0; i < 4; ++i)
        if (fLRDegree < kBounds[i]) return i + 1;
    return 5;
}

// ---------------------------------------------------------------- set-up and tear-down

bool TMatchPlayQRB9PracticePlay::Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) {
    // The refusal comes before the sound, the play state or the stadium is touched, so a rejected
    // match leaves nothing half built by this method. A null matchInfo passes this test.
    if (matchInfo && matchInfo->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_PITCHER)
        throw std::runtime_error("pitching practice has no flow: match-player type 9 cannot be played");
    if (SoundOutlet* sound = TINFO::SOUND()) {
        sound->Stop(SOUND_TYPE::eST_BGM, 0.0f);
        sound->PlayCheerSongPeople();
    }
    // The play state has to exist before the steps below: the dugout build dereferences
    // m_PlayInfo, the director is initialised with a pointer to it, and the ball count is set on
    // it.
    BuildPlayState(match, matchInfo, gameInfo);

    if (StadiumOutlet* stadium = TINFO::STADIUM_OUTLET()) {
        stadium->InitializeFromHomeTeamUID(kPracticeGroundTeamUID);
        // The practice field is its own, the dugouts are those of the match grade's stadium.
        if (matchInfo) stadium->BuildDugout(*matchInfo, *m_PlayInfo, TMatch::StadiumHomeTeamID(*matchInfo));
    }
    // The pointer is borrowed from TINFO, not owned, and is given back through
    // TINFO::DestroyPracticeScore in Destroy. OnEnterReady tests it for null, so the mode also
    // runs without a board.
    m_scoreBoard = TINFO::MakePracticeScore("PreFabs/Canvas_PracticeScore");

    m_MatchDirector = std::make_unique<TMatchDirector>();
    m_MatchDirector->Initialize(m_PlayInfo.get());
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->LoadFielderInfoLabel();
    m_PlayInfo->SetBallCount(0, 0);
    return true;
}

// The score board pointer doubles as the flag that a board is still to be released. It is cleared
// before the release, so a second call, such as the one from the destructor, does not release the
// board twice.
void TMatchPlayQRB9PracticePlay::Destroy() {
    TMatchPlayQRB9AIPlay::Destroy();
    if (m_scoreBoard) {
        m_scoreBoard = nullptr;
        TINFO::DestroyPracticeScore();
    }
}

// ---------------------------------------------------------------- states

void TMatchPlayQRB9PracticePlay::OnEnter(TMATCHPLAYER_STATE eState) {
    // The handlers below dereference m_PlayInfo without testing it, so this guard protects them
    // all. A state with no case, such as the wait for the ready button or the hit's play-out, does
    // nothing on entry and is driven by OnUpdate or by input.
    if (!m_PlayInfo) return;
    switch (eState) {
        case S::eTPS_QRB9_PRACTICE_BATTING_PREPARE: OnEnterPrepare(); return;
        case S::eTPS_QRB9_PRACTICE_BATTING_SETTING: OnEnterSetting(); return;
        case S::eTPS_QRB9_PRACTICE_BATTING_START: OnEnterStart(); return;
        case S::eTPS_QRB9_PRACTICE_BATTING_APP: OnEnterBatterApp(); return;
        case S::eTPS_QRB9_PRACTICE_BATTING_READY: OnEnterReady(); return;
        case S::eTPS_QRB9_PRACTICE_THROW_START: OnEnterPitch(); return;
        case S::eTPS_QRB9_PRACTICE_THROW: OnEnterThrow(); return;
        case S::eTPS_QRB9_PRACTICE_THROW_END: OnEnterCatch(); return;
        // The result state has no work of its own and moves straight on to the first visual state.
        case S::eTPS_QRB9_PRACTICE_THROW_END_RESULT: PushState(S::eTPS_QRB9_PRACTICE_THROW_END_VISUAL1); return;
        case S::eTPS_QRB9_PRACTICE_HIT_TIMEMACHINE_PLAY: OnEnterHitFirstLook(); return;
        case S::eTPS_QRB9_PRACTICE_HIT_TIMEMACHINE_RESET: OnEnterRewind(); return;
        case S::eTPS_QRB9_PRACTICE_COMPLATED: OnEnterCompleted(); return;
        default: return;
    }
}

void TMatchPlayQRB9PracticePlay::OnUpdate(TMATCHPLAYER_STATE eState) {
    if (eState == S::eTPS_NONE || !m_PlayInfo) return;
    // The ready state is handled ahead of UpdateAction and returns, so the shared action update
    // does not run while the next pitch is being set up.
    if (eState == S::eTPS_QRB9_PRACTICE_BATTING_READY) {
        // The first pitch of a set has a count of 0 and enables the button at once. Later pitches
        // hold for one second first.
        if (m_throwCount == 0 || m_Match->WaitTime(1.0f)) PushState(S::eTPS_QRB9_PRACTICE_READY_BTN_ACTIVE);
        return;
    }
    UpdateAction(eState);
    // After the pitch there are two routes back to the ready state. A pitch without contact goes
    // through throw end, result and the two visual states; a hit goes through first look, rewind,
    // play, end and complete. Both must finish in the ready state, because that is where the pitch
    // is written to the board and the set's length is checked.
    switch (eState) {
        case S::eTPS_QRB9_PRACTICE_BATTING_START:
            if (m_Match->WaitTime(5.0f)) PushState(S::eTPS_QRB9_PRACTICE_BATTING_APP);
            return;
        case S::eTPS_QRB9_PRACTICE_BATTING_APP:
            if (m_Match->WaitTime(5.0f)) PushState(S::eTPS_QRB9_PRACTICE_BATTING_READY);
            return;
        case S::eTPS_QRB9_PRACTICE_THROW:
            // The user always bats here: the ball moves and its arrival ends the pitch (the batting
            // aim overlay has nothing to draw headless).
            if (MovePitchedBall()) PushState(S::eTPS_QRB9_PRACTICE_THROW_END);
            return;
        case S::eTPS_QRB9_PRACTICE_THROW_END: m_Match->PassedTime(S::eTPS_QRB9_PRACTICE_THROW_END_RESULT); return;
        case S::eTPS_QRB9_PRACTICE_THROW_END_VISUAL1:
            m_Match->PassedTime(S::eTPS_QRB9_PRACTICE_THROW_END_VISUAL2);
            return;
        case S::eTPS_QRB9_PRACTICE_THROW_END_VISUAL2: m_Match->PassedTime(S::eTPS_QRB9_PRACTICE_BATTING_READY); return;
        case S::eTPS_QRB9_PRACTICE_HIT_TIMEMACHINE_PLAY:
            m_Match->PassedTime(m_fModuleChangeTime, S::eTPS_QRB9_PRACTICE_HIT_TIMEMACHINE_RESET);
            return;
        case S::eTPS_QRB9_PRACTICE_HIT_PLAY:
            // The wait was worked out at contact by PracticeTeamHit from the ball's first impact
            // time, so it differs from hit to hit.
            m_Match->PassedTime(m_fHitPlayWaitTime, S::eTPS_QRB9_PRACTICE_HIT_END);
            return;
        case S::eTPS_QRB9_PRACTICE_HIT_END: m_Match->PassedTime(S::eTPS_QRB9_PRACTICE_HIT_COMPLETE); return;
        case S::eTPS_QRB9_PRACTICE_HIT_COMPLETE: m_Match->PassedTime(S::eTPS_QRB9_PRACTICE_BATTING_READY); return;
        default: return;
    }
}

void TMatchPlayQRB9PracticePlay::OnEnterPrepare() {
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->SkipEnable(false);
    m_UmpireManager = TINFO::UMPIRE_MAKER()->MakeUmpireCrew(&m_PlayInfo->CONTEXT());
    // Only the plate umpire ever shows in practice, and only while the batter walks up.
    if (m_UmpireManager) m_UmpireManager->ShowMainUmpire(false);
    PushState(S::eTPS_QRB9_PRACTICE_BATTING_SETTING);
}

// This runs ahead of the intro and not between pitches: later pitches return to the ready state,
// which does not call NextBatter, so the same batter stays up for the whole set.
void TMatchPlayQRB9PracticePlay::OnEnterSetting() {
    TBAEPlayInfo& play = *m_PlayInfo;
    play.SetCurrInning(0);
    play.InitializeInning();
    play.NextBatter();
    play.ATTACK_TEAM()->BatterResetPosition();
    play.DEFENSE_TEAM()->SetActiveDefesePlayer(false);
    PushState(S::eTPS_QRB9_PRACTICE_BATTING_START);
}

void TMatchPlayQRB9PracticePlay::OnEnterStart() {
    // The comparison is strict, so a crowd setting of exactly 50 uses the second intro camera.
    Camera(GAME_OPTION_MANAGER::CROWD_AMOUNT() > 50.0f ? E_CAMERA_TYPE::eCT_INTRO : E_CAMERA_TYPE::eCT_INTRO_2);
}

void TMatchPlayQRB9PracticePlay::OnEnterBatterApp() {
    TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    if (batter) batter->PlayAnimationForce(PMT::ePMT_B_APPEARANCE_1, 0.0f);
    Camera(LeftHitter(batter) ? E_CAMERA_TYPE::eCT_BAPP_L : E_CAMERA_TYPE::eCT_BAPP_R);
    ShowCatcherAndMainUmpire(true);
    if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->PlayAnimation(PMT::ePMT_C_SITDOWN, 0.0f);
    if (SoundOutlet* sound = TINFO::SOUND()) sound->PlayCheerSong();
}

// Entering this state both resets the field for the next pitch and books the one just finished.
// The booking relies on values that the next pitch will overwrite, so it has to happen here,
// before OnEnterPitch runs again.
void TMatchPlayQRB9PracticePlay::OnEnterReady() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBAEPlayer* batter = attack->CURR_BATTER();
    GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER();
    if (objects && batter && batter->PLAYER_CARD())
        objects->ApplyBattercontact(true, *batter->PLAYER_CARD(), play.BSWING_MODE(), true);
    ShowCatcherAndMainUmpire(false);
    defense->ApplyAIAnimatorParam(true);
    attack->BatterResetPosition();
    defense->PitcherReady(attack);
    if (TBAEPlayer* pitcher = defense->CURR_PITCHER()) pitcher->PlayAnimationForce(PMT::ePMT_P_WAIT_2, 0.0f);
    if (objects) objects->OnEnterTurnPrepare(play);
    Camera(LeftHitter(batter) ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R);

    SI_RESULT recorded = SI::eSI_NONE;
    float distance = 0.0f;
    // The launch angle is still that of the last batted ball at this point. It matters only when
    // the result is a hit, since RecordedResult ignores it otherwise.
    const float lr = PARAM() ? PARAM()->HIT_LRVALUE() : 0.0f;
    if (m_scoreBoard && RecordedResult(m_SIResult, lr, m_fFlyDistance, recorded, distance))
        m_scoreBoard->FillData(m_throwCount, static_cast<uint32_t>(PARAM()->BALL_TYPE_ID()), recorded, distance);
    // Clearing the result marks the pitch as booked. Entering the ready state again without a new
    // pitch, as after a completed set, then adds no second entry.
    m_SIResult = SI::eSI_NONE;
    m_fFlyDistance = 0.0f;
    // The check follows the booking so that the tenth pitch reaches the board before the set is
    // declared complete.
    if (m_throwCount >= m_throwMaxCount) PushState(S::eTPS_QRB9_PRACTICE_COMPLATED);
}

void TMatchPlayQRB9PracticePlay::OnEnterCompleted() {
    // Without this reset the next entry to the ready state would still see a full set and complete
    // it again with no pitch thrown.
    m_throwCount = 0;
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->PushUIEvent(UI_EVENT::eUE_PRPITCHING_ONE_COMPLETED, 0);
}

// ---------------------------------------------------------------- the pitch

void TMatchPlayQRB9PracticePlay::ApplyPracticeOption(const STBALL_OPTION& option) {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBParameter* param = PARAM();
    TBAEPlayer* pitcher = play.DEFENSE_TEAM()->CURR_PITCHER();
    TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    const bool randomPitch = option.Pitch == STBALL_OPTION::kRandom;
    const bool randomPace = option.BallSpeed == STBALL_OPTION::kRandom;
    if (PlayerCard* card = pitcher ? pitcher->PLAYER_CARD() : nullptr) {
        // A random choice is passed as a flag with a neutral slot of 0, and a random pace as -1,
        // so the option's own random marker does not reach the style.
        card->SetPracticePitchingStyle(randomPitch, randomPitch ? 0 : option.Pitch, randomPace ? -1 : option.BallSpeed);
        // With a random pitch the slot is drawn anew for each throw. The same slot then sets the
        // ball type and looks up its id on the card, so the two always describe one pitch.
        const int32_t slot = randomPitch ? Random::Range(0, STBALL_OPTION::kPitchSlots) : option.Pitch;
        param->BALL_TYPE(slot);
        param->BALL_TYPE_ID(card->PITCHING_STYLE().m_Pitch[static_cast<std::size_t>(slot)]);
        card->SetCalcLevelStat(NMPLAYER_STAT::E_PACE, option.BallSpeed, randomPace);
    }
    if (PlayerCard* card = batter ? batter->PLAYER_CARD() : nullptr) {
        card->SetCalcLevelStat(NMPLAYER_STAT::E_POWER, option.BallPower, false);
        card->SetCalcLevelStat(NMPLAYER_STAT::E_CONTACT, option.BallContact, false);
    }
}

// The order matters here: the throw position and target are taken first, the options are applied
// next, then the throw is calculated, and only afterwards do the pitcher and catcher start moving.
// The target marker is hidden after it has been read.
void TMatchPlayQRB9PracticePlay::OnEnterPitch() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBParameter* param = PARAM();
    TBAEPlayer* pitcher = defense->CURR_PITCHER();
    PitchTrack* track = TINFO::PITCH_TRACK();
    if (track) track->ClearTrackDrawList();
    defense->ClearAICommand();
    if (pitcher) pitcher->CalcPitcherThrowPos(false);
    // Without a pitch track the target falls back to the origin, so the throw is still calculated,
    // aimed at (0, 0).
    const Vector3 target = track ? track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos) : Vector3::zero();
    if (const PracticeOptionOutlet* options = TINFO::PRACTICE_OPTION_OUTLET())
        ApplyPracticeOption(options->GetOptionValue().Clamped());

    // One constant feeds the throw calculation, the pitcher's animation and the catcher's wait
    // time. Changing the motion in just one of them would put the ball and the players out of
    // step.
    const PMT motion = PMT::ePMT_P_THROW_2;
    param->CalcThrowForTutorial(play, Vector2(target.x, target.y), motion, true, CALC_THROW_METHOD::eCTM_AUTO);
    if (pitcher) pitcher->PitcherThrowStart(motion);
    defense->DefensePrepareByPitcherThrow(attack, true);
    const float pitchTime = pitcher ? MOTION_CONVERT::GetMotionTime(pitcher, motion) : 0.0f;
    if (TBAEPlayer* catcher = defense->CURR_CATHER()) {
        catcher->CatcherCatchWait(pitchTime);
        catcher->PlayerMotionStatus(PMT::ePMT_C_WAIT, false);
    }
    if (m_UmpireManager) m_UmpireManager->PlayAnimation(UMPIRE_TYPE::eUPT_MAIN, IUmpireManager::kCU_ready);

    if (track) {
        track->SetActive(E_SZONE_OBJECT::PitcherBallPos, false);
        track->SetActive(E_SZONE_OBJECT::StrikeZone,
                         SIInGameUITBL::UIDefine(INGAME_UI_DEFINE::eIUD_STRIKE_ZONE, play.MatchLevel()));
    }
    param->ATK_COMMAND_PARAM().BuildCommandStatus(play);
    // The pitch is counted as it starts, whatever its outcome. This raised count is what the board
    // entry and the end-of-set check read later.
    ++m_throwCount;
}

void TMatchPlayQRB9PracticePlay::OnEnterCatch() {
    OnEnterThrowEnd();
    // A swing that missed in flight ends recorded as a strike too.
    m_SIResult = SI::eSI_STRIKE;
}

// ---------------------------------------------------------------- contact and the hit

void TMatchPlayQRB9PracticePlay::PracticeBatterHit() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    BBPithcerThrowBall* ball = BALLS()->PTHROW_BALL();
    if (batter && ball && batter->CheckBatterHitFromHitRange(&play, ball) && play.BSWING_TYPE() != BST::eBST_NONE) {
        PitchTrack* track = TINFO::PITCH_TRACK();
        const Vector3 ball3 = track ? track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos) : Vector3::zero();
        const Vector3 contact3 = track ? track->GetObjectPosition(E_SZONE_OBJECT::BContact) : Vector3::zero();
        const Vector2 ballPoint(ball3.x, ball3.y), contactPoint(contact3.x, contact3.y);
        play.DEFENSE_TEAM()->SetRecvPlayer(nullptr);
        // The zone test comes first and short-circuits, so PracticeTeamHit, which launches the
        // ball and changes state, is not tried for a ball outside the hit area.
        if (BBMath::CalcInSideStrikeZoneByScale(RuleDefine(SI_RULE_DEFINE::eSRD_HITAREA_SCALE_BY_SZONE), ballPoint) &&
            PracticeTeamHit(ballPoint, contactPoint))
            return;
    }
    ProcessBatterHutSwing(true);
    m_SIResult = SI::eSI_HUTSWING;
}

// Both refusals come before the hit effect, the launch and the state change. A false return
// therefore lets the caller treat the swing as a miss with no launched ball to undo.
bool TMatchPlayQRB9PracticePlay::PracticeTeamHit(const Vector2& v2Ball, const Vector2& v2Contact) {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    const TBAEPlayer* pitcher = defense->CURR_PITCHER();
    TBParameter* param = PARAM();
    if (!CheckPlayerContactInSide(v2Contact, v2Ball)) return false;
    // A missing pitcher or card gives a speed of 0 and the hit is still built.
    const int speed = pitcher && pitcher->PLAYER_CARD()
                          ? pitcher->PLAYER_CARD()->GetPitcherSpeedStat(param->BALL_TYPE(), param->BALL_TYPE_ID())
                          : 0;
    if (!param->BuildHitParameter(*batter, speed, play.BSWING_MODE(), play.BSWING_TYPE(), v2Ball, v2Contact))
        return false;
    PitchTrack* track = TINFO::PITCH_TRACK();
    if (HitEffectOutlet* effects = TINFO::HIT_EFFECT_OUTLET())
        effects->OnHitEffect(track ? track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos) : Vector3::zero(),
                             param->HIT_POWER());
    // The launch has to come before the distance and the wait time below, as both are read from
    // the batted ball.
    BatterHit(play.BSWING_TYPE());
    defense->PitcherThrowEndWait();
    m_SIResult = SI::eSI_HIT;
    m_fFlyDistance = FirstImpactDistance();
    const BBHitBallObject* hit = BALLS()->HIT_BALL();
    // The extra second keeps the ball in view after it lands: a first impact at 3.2 s gives a wait
    // of 4.2 s. With no batted ball the wait is one second.
    m_fHitPlayWaitTime = (hit ? hit->GetFirstImpactTime() : 0.0f) + 1.0f;
    PracticeBatterAction(batter, m_fFlyDistance);
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->ActivePlayObject(false);
    // The snapshot is taken at the moment of contact, before the first look moves anything on,
    // because OnEnterRewind returns the play to exactly this point.
    WriteHitSnapshot();
    PushState(S::eTPS_QRB9_PRACTICE_HIT_TIMEMACHINE_PLAY);
    HitCommentary();
    return true;
}

// The distance is the length of the impact position measured from the origin. An impact at (30, 0,
// 40) gives 50 m, and no batted ball gives 0.
float TMatchPlayQRB9PracticePlay::FirstImpactDistance() const {
    const BBHitBallObject* hit = BALLS()->HIT_BALL();
    return hit ? hit->GetFirstImpactPosition().magnitude() : 0.0f;
}

// This is called at contact and again after the rewind, so the shake and the batter's follow-up
// are repeated when the hit is shown the second time. A distance of exactly 90 m still gives the
// weaker shake.
void TMatchPlayQRB9PracticePlay::PracticeBatterAction(TBAEPlayer* tBatter, float fDistance) {
    if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET()) cameras->ShakeCamera(fDistance > kStrongShakeDistance);
    if (tBatter) tBatter->DBY_BatterHitWait(false);
}

// The hit commentary's facts of the batted ball: force, direction in five bands, height. No fielder
// ever takes a practice hit, so the catching player's slots and the judgement that follows them are
// left out.
void TMatchPlayQRB9PracticePlay::UpdateCommentary() {
    const TBParameter* param = PARAM();
    const BBHitBallObject* hit = BALLS()->HIT_BALL();
    // With no batted ball the method leaves before filling a slot, so no line is played with facts
    // from an earlier hit.
    if (!hit) return;
    Commentary(0, CommentaryForceClass(param->HIT_POWER(), hit->BOForce()));
    // For example, a ball launched at 12 degrees fills this slot with 4. The slots are filled
    // before PlayCommentary is called.
    Commentary(1, PracticeDirectionClass(hit->BLRDegree()));
    Commentary(2, CommentaryHeightClass(hit->BLHDegree()));
    PlayCommentary(COMMENTARY_TYPE::E_HIT);
}

void TMatchPlayQRB9PracticePlay::OnEnterHitFirstLook() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIAdjustRuleTBL* rules = tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr;
    // The first look's length comes from the rule table and is the time OnUpdate waits before the
    // rewind. Without the table it is 0.
    m_fModuleChangeTime = rules ? rules->GetData(2) : 0.0f;
}

void TMatchPlayQRB9PracticePlay::OnEnterRewind() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    attack->BatterResetPosition();
    if (m_SyncStream) {
        // The stream was left at its end by writing, so it is set back to the start before
        // reading.
        m_SyncStream->Position(0);
        BinaryReader br(*m_SyncStream);
        ReadHitSnapshotHead(br);
        defense->PitcherThrowEndWait();
        Camera(E_CAMERA_TYPE::eCT_PLAY2);
        PracticeBatterAction(attack->CURR_BATTER(), FirstImpactDistance());
        // The snapshot has no random access: head, runners and defenders must be read in the order
        // they were written. A change to one side of the format needs the same change on the
        // other.
        SimHitSnapshot::DumpReadRunner(*attack->ATTACK_RUNNER(), br);
        SimHitSnapshot::DumpReadDefender(*defense, br);
        // A snapshot serves one rewind only. Dropping it keeps a later rewind from restoring an
        // old hit.
        m_SyncStream.reset();
    }
    // This is pushed even when there was no snapshot, so the hit still plays out and the mode does
    // not stall in the rewind state.
    PushState(S::eTPS_QRB9_PRACTICE_HIT_PLAY);
}

// ---------------------------------------------------------------- events and input

void TMatchPlayQRB9PracticePlay::OnPlayEvent(int32_t ePlayEvent, const std::any& /*tbeObj*/) {
    TBAEPlayInfo* play = m_PlayInfo.get();
    if (!play) return;
    const S state = State();
    switch (static_cast<E>(ePlayEvent)) {
        case E::ePE_TBA_PITCHER_THROW: PushState(S::eTPS_QRB9_PRACTICE_THROW); return;
        case E::ePE_TBA_BATTER_HIT_START:
        case E::ePE_TBA_BATTER_BUNT_HIT:
            // A swing counts only while the ball is in flight and its arrival has not already been
            // queued. Testing the pushed state as well closes the gap between requesting a change
            // of state and entering it.
            if (state == S::eTPS_QRB9_PRACTICE_THROW && PushedState() != S::eTPS_QRB9_PRACTICE_THROW_END) {
                PracticeBatterHit();
            } else if (PushedState() != S::eTPS_QRB9_PRACTICE_HIT_TIMEMACHINE_PLAY) {
                play->SetBatterSwingJudge(BATTER_SWING_JUDGMENT::eBSJ_LATE);
                ProcessBatterHutSwing(false);
            }
            return;
        case E::ePE_TBA_HOMERUN_END:
            if (GAME_OPTION_MANAGER::CROWD_AMOUNT() > 0.0f) Sound(SOUND_TYPE::eST_EFX_SPECIAL, AUDIO_CLIP::eff_crowd_shout);
            ToUI(static_cast<int32_t>(E::ePE_PRACTICE_HOMERUN));
            // This replaces the plain hit recorded at contact while the measured distance is kept,
            // so the board shows a home run with its distance.
            m_SIResult = SI::eSIH_HOMERUN;
            return;
        default: return;
    }
}

void TMatchPlayQRB9PracticePlay::OnClick(int32_t iButton) {
    const S state = State();
    // The click is accepted only while the button is active, so pressing it during a pitch or a
    // hit cannot start another throw.
    if (iButton == static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_STB_READY) && state == S::eTPS_QRB9_PRACTICE_READY_BTN_ACTIVE) {
        PushState(S::eTPS_QRB9_PRACTICE_THROW_START);
    }
    // The completed set's continue button is the practice screen's: it clears the board and returns
    // the match to the batting-ready state itself.
}

void TMatchPlayQRB9PracticePlay::SendParameter(IPARAM_TYPE eParamType, int32_t iValue) {
    // Just these two parameters reach the director; other integer parameters are dropped silently.
    if ((eParamType == IPARAM_TYPE::eIPT_SIRESULT || eParamType == IPARAM_TYPE::eIPT_TBE_THROWBALL_TIME) && m_MatchDirector)
        m_MatchDirector->SendParameter(eParamType, iValue);
}

void TMatchPlayQRB9PracticePlay::SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) {
    if (!m_PlayInfo) return;
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_ACTION_HIT_STICK:
        case IPARAM_TYPE::eIPT_ACTION_CONTACT_POS:
        case IPARAM_TYPE::eIPT_ACTION_HIT_CONTACT_POS: UpdateHitStick(v3Value); return;
        case IPARAM_TYPE::eIPT_ACTION_HIT_STICK_UP: {
            const S state = State();
            TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
            // A swing is also accepted once the ball has arrived. OnPlayEvent then handles its hit
            // event as a late miss, because the throw state is over.
            if (batter && (state == S::eTPS_QRB9_PRACTICE_THROW || state == S::eTPS_QRB9_PRACTICE_THROW_END))
                StartSwing(*batter);
            return;
        }
        case IPARAM_TYPE::eIPT_ACTION_PIT_STICK_UP:
            ReleasePitStick();
            PushState(S::eTPS_ACTION_THROW_START);
            return;
        default: return;
    }
}

// A result of 0 can mean an unsupported parameter, no director, or a real value of 0, so callers
// cannot tell these apart.
int32_t TMatchPlayQRB9PracticePlay::RetriveParameter(IPARAM_TYPE eParamType) {
    if (eParamType == IPARAM_TYPE::eIPT_SIRESULT || eParamType == IPARAM_TYPE::eIPT_TBE_THROWBALL_EXIST)
        return m_MatchDirector ? m_MatchDirector->RetriveParameter(eParamType) : 0;
    return 0;
}

}  // namespace ballpark

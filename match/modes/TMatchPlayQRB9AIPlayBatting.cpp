// TMatchPlayQRB9AIPlay: the batting side: the user's swing and bunt, the AI batter's decisions while
// the pitch flies, contact and the hit values, the batted ball, and the hit time machine: a batted
// ball is previewed, then the play is put back to the snapshot taken at the hit and played again.
#include "cards/PlayerCard.h"
#include "engine/io/Binary.h"
#include "engine/log/Verbose.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/HitEffectOutlet.h"
#include "match/modes/SimHitSnapshot.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/MatchContext.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAE3DObject.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBAStatus.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/GameCameraOutlet.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using PMT = PLAYER_MOTION_TYPE;
using BST = BATTER_SWING_TYPE;
using BSM = BATTER_SWING_MODE;

namespace {

// Tests the swing type set when a swing starts. FoulIsBunt and ContactScale test the swing mode
// instead, a separate enum whose members share the same names, so the two must not be swapped.
bool IsBuntSwing(BST eType) { return eType == BST::eBST_BUNT_SWING || eType == BST::eBST_BUNT_SUDDEN_SWING; }

bool MotionIn(PMT m, std::initializer_list<PMT> list) {
    for (PMT x : list)
        if (m == x) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- decisions

AUDIO_CLIP TMatchPlayQRB9AIPlay::HitSound(BATTER_SWING_TYPE eSwingType, float fHitPower) {
    if (IsBuntSwing(eSwingType)) return AUDIO_CLIP::eff_game_bunt;
    if (fHitPower < 250.0f) return AUDIO_CLIP::eff_game_hit1;
    if (fHitPower < 300.0f) return AUDIO_CLIP::eff_game_hit2;
    if (fHitPower < 380.0f) return AUDIO_CLIP::eff_game_hit3;
    return AUDIO_CLIP::eff_game_hit_hr;
}

// ---------------------------------------------------------------- the user's swing

void TMatchPlayQRB9AIPlay::SwingByAction() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    if (!batter) return;
    const S state = State();
    if (state == S::eTPS_ACTION_THROW_START) {
        // Pressing again while the check swing is the last motion neither restarts the animation
        // nor repeats the sound.
        if (batter->LAST_MOTION() != PMT::ePMT_B_CHECKSWING) {
            batter->PlayerMotionStatus(PMT::ePMT_B_CHECKSWING, true);
            Sound(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_game_swing);
        }
        return;
    }
    if (state != S::eTPS_ACTION_THROW && state != S::eTPS_ACTION_THROW_END) return;
    StartSwing(*batter);
}

bool TMatchPlayQRB9AIPlay::StartSwing(TBAEPlayer& tBatter) {
    // Only a batter who stands ready or has pulled back from a bunt can start a swing. With any
    // other last motion the press is refused before the swing type or the hit direction is
    // touched.
    if (!MotionIn(tBatter.LAST_MOTION(), {PMT::ePMT_B_READY, PMT::ePMT_B_BUNT_CANCEL})) return false;
    m_PlayInfo->BSWING_TYPE(BST::eBST_SWING);
    // The contact point is read at the moment of the swing. Without a pitch track the swing still
    // goes ahead, aimed at the zero vector.
    const Vector3 contact = TINFO::PITCH_TRACK() ? TINFO::PITCH_TRACK()->GetObjectPosition(E_SZONE_OBJECT::BContact)
                                                 : Vector3::zero();
    tBatter.BatterSwingStart(contact);
    // A hit direction given before the swing is wiped here, so only one set after the swing has
    // started can count.
    PARAM()->HIT_DIRECTION_DATA(Vector2::zero());
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_STICK_HIDE_BY_SWING));
    return true;
}

// ---------------------------------------------------------------- decisions while the pitch flies

void TMatchPlayQRB9AIPlay::OnPthrowUpdate() {
    if (MyTeamAttack())
        PthrowUpdateMyTeamHit();
    else
        PthrowUpdateAITeam();
}

// Carries out a decision already held in m_eAIBatterResult and makes none itself. It runs on each
// update of the pitch, so each branch also checks the batter's last motion to keep from starting
// the same action twice.
void TMatchPlayQRB9AIPlay::PthrowUpdateAITeam() {
    using ABR = AIBATTER_RESULT;
    if (m_eAIBatterResult != ABR::eABR_SWING && m_eAIBatterResult != ABR::eABR_BUNT &&
        m_eAIBatterResult != ABR::eABR_BUNT_CANCEL && m_eAIBatterResult != ABR::eABR_HUT_SWING)
        return;
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    BBPithcerThrowBall* ball = BALLS()->PTHROW_BALL();
    if (!batter || !ball) return;
    // A pitch that has arrived is past every swing time: its clock stopped (and reads 0) on the step
    // that brought it to the catcher, and a swing timed within that last step starts on it, late.
    const bool past = !ball->BACTIVE() || batter->GetHitTiming() - ball->CUR_TIME() < 0.0f;
    const PMT last = batter->LAST_MOTION();
    const bool squared = MotionIn(last, {PMT::ePMT_B_BUNT_WAIT, PMT::ePMT_B_BUNT_START});
    switch (m_eAIBatterResult) {
        case ABR::eABR_BUNT:
            if (squared && past) {
                play.BSWING_TYPE(BST::eBST_BUNT_SWING);
                batter->BatterBuntHit();
                ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_STICK_HIDE_BY_SWING));
            }
            break;
        case ABR::eABR_BUNT_CANCEL:
            // The bat is pulled back after 65 percent of ZTIME: with a ZTIME of 0.5 that is once
            // the clock passes 0.325. A stopped clock reads 0, so a pitch that has arrived no
            // longer sets off the cancel.
            if (squared && ball->CUR_TIME() > 0.65f * PARAM()->ZTIME()) {
                play.BSWING_TYPE(BST::eBST_NONE);
                batter->BatterBuntCancel();
            }
            break;
        // Both eABR_SWING and eABR_HUT_SWING land here and look the same to the user. They part at
        // contact, where CheckPlayerContactInSide turns the second into a miss.
        default:
            if (past && !MotionIn(last, {PMT::ePMT_B_SWING_MISS, PMT::ePMT_B_SWINGOUT, PMT::ePMT_B_HIT_BLEND,
                                         PMT::ePMT_B_SWING_BLEND})) {
                play.BSWING_TYPE(BST::eBST_SWING);
                const Vector3 contact = TINFO::PITCH_TRACK()
                                            ? TINFO::PITCH_TRACK()->GetObjectPosition(E_SZONE_OBJECT::BContact)
                                            : Vector3::zero();
                batter->BatterSwingStart(contact);
            }
            break;
    }
}

// Lets a squared user batter bunt by himself when the ball gets close, with no further press.
// Swing modes other than the two bunts leave at once.
void TMatchPlayQRB9AIPlay::PthrowUpdateMyTeamHit() {
    TBAEPlayInfo& play = *m_PlayInfo;
    if (play.BSWING_MODE() != BSM::eBST_BUNT_SWING && play.BSWING_MODE() != BSM::eBST_BUNT_SUDDEN_SWING) return;
    TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    BBPithcerThrowBall* ball = BALLS()->PTHROW_BALL();
    if (!batter || !ball) return;
    if (!MotionIn(batter->LAST_MOTION(), {PMT::ePMT_B_BUNT_WAIT, PMT::ePMT_B_BUNT_START})) return;
    // The bunt waits while the ball's z is above 1.0 and goes off on the first update that finds
    // it at 1.0 or less, so the exact z at contact depends on the length of the step.
    if (ball->GetPosition().z > 1.0f) return;
    play.BSWING_TYPE(BST::eBST_BUNT_SWING);
    batter->BatterBuntHit();
}

// ---------------------------------------------------------------- contact

void TMatchPlayQRB9AIPlay::ProcessBatterHit(bool /*bBunt*/) {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    TBParameter* param = PARAM();
    const BST swing = play.BSWING_TYPE();
    BBPithcerThrowBall* ball = BALLS()->PTHROW_BALL();
    if (!batter || !ball || !batter->CheckBatterHitFromHitRange(&play, ball) || swing == BST::eBST_NONE) {
        ProcessBatterHutSwing(true);
        return;
    }
    PitchTrack* track = TINFO::PITCH_TRACK();
    // Both positions are copied out before BatterHit, because building the batted ball destroys
    // all balls, the pitch among them. The ball pointer taken above must not be used after that
    // call, while the hit effect at the end can still use this copy.
    const Vector3 ball3 = track ? track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos) : Vector3::zero();
    const Vector3 contact3 = track ? track->GetObjectPosition(E_SZONE_OBJECT::BContact) : Vector3::zero();
    const Vector2 ballPoint(ball3.x, ball3.y), contactPoint(contact3.x, contact3.y);
    const float scale = RuleDefine(SI_RULE_DEFINE::eSRD_HITAREA_SCALE_BY_SZONE);
    // Only x and y count in these tests. A pitch outside the strike zone enlarged or shrunk by the
    // rule table's scale cannot be hit, however close the contact point is.
    if (!BBMath::CalcInSideStrikeZoneByScale(scale, ballPoint) || !CheckPlayerContactInSide(contactPoint, ballPoint)) {
        ProcessBatterHutSwing(true);
        return;
    }
    // The mode's contact test leaves out the pitcher's release factor that the hit values' own test
    // applies, so a swing can pass the first and miss the second: that swing is a miss, not a batted
    // ball with no force and no angles.
    if (!BuildHitParam(contactPoint, ballPoint)) {
        ProcessBatterHutSwing(true);
        return;
    }
    // The order matters: BatterHit creates the batted ball and the batter's status, and
    // HandOverHit then builds the fielders' and runners' actions from that ball.
    BatterHit(swing);
    HandOverHit();
    if (HitEffectOutlet* effects = TINFO::HIT_EFFECT_OUTLET()) effects->OnHitEffect(ball3, param->HIT_POWER());
}

void TMatchPlayQRB9AIPlay::HandOverHit() {
    BuildHitAfterAction();
    m_PlayInfo->DEFENSE_TEAM()->SetRecvPlayer(nullptr);
}

// Plays a missed swing. A caller passing false has no timing judgment yet, so the swing is
// recorded as late with a timing value of -1.5; ProcessBatterHit passes true because its range
// check has already run.
void TMatchPlayQRB9AIPlay::ProcessBatterHutSwing(bool bJudged) {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    if (!batter) return;
    PlaySwingMiss(*batter);
    if (!bJudged) {
        play.SetBatterSwingJudge(BATTER_SWING_JUDGMENT::eBSJ_LATE);
        play.SWING_TIMING_VALUE(-1.5f);
    }
    if (BBPithcerThrowBall* ball = BALLS()->PTHROW_BALL())
        batter->CheckBatterHitFromHitRange(&play, ball);
}

void TMatchPlayQRB9AIPlay::PlaySwingMiss(TBAEPlayer& tBatter) {
    PMT motion = PMT::ePMT_B_BUNT_SWINGMISS;
    // A batter whose last motion is the bunt hit gets the bunt miss without a swing sound. Other
    // misses follow the strike count: at 0 or 1 the plain miss plays, at 2 the swing-out.
    if (tBatter.LAST_MOTION() != PMT::ePMT_B_BUNT_HIT) {
        Sound(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_game_swing);
        motion = m_PlayInfo->STRIKE_COUNT() < 2 ? PMT::ePMT_B_SWING_MISS : PMT::ePMT_B_SWINGOUT;
    }
    tBatter.PlayerMotionStatus(motion, false);
}

// Scale for the user's contact area by swing mode, taken from the rule table for the bunt modes
// and for a swing after pulling back a bunt. A normal swing keeps 1.0.
float TMatchPlayQRB9AIPlay::ContactScale() const {
    switch (m_PlayInfo->BSWING_MODE()) {
        case BSM::eBST_BUNT_SWING: return RuleDefine(SI_RULE_DEFINE::eSRD_BUNT_MODE_CONTACT_SCALE);
        case BSM::eBST_BUNT_SUDDEN_SWING: return RuleDefine(SI_RULE_DEFINE::eSRD_SUDDEN_BUNT_MODE_CONTACT_SCALE);
        case BSM::eBST_BUNT_RETURN_SWING: return RuleDefine(SI_RULE_DEFINE::eSRD_BUNT_RETURN_MODE_CONTACT_SCALE);
        default: return 1.0f;
    }
}

bool TMatchPlayQRB9AIPlay::CheckPlayerContactInSide(const Vector2& v2Contact, const Vector2& v2Ball) const {
    const TBAEPlayInfo& play = *m_PlayInfo;
    float scale = 1.0f;
    if (MyTeamAttack())
        scale = ContactScale();
    else if (m_eAIBatterResult != AIBATTER_RESULT::eABR_SWING && m_eAIBatterResult != AIBATTER_RESULT::eABR_BUNT)
        return false;
    const TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    return batter && batter->CalcContactInside(v2Contact, v2Ball, scale);
}

// Fills the shared hit parameters, which BuildBattedBall, CreateHitStatus and the camera choice
// read later. On false no hit may be built from them. Without a pitcher or his card the pitch
// speed counts as 0 and the build still goes on.
bool TMatchPlayQRB9AIPlay::BuildHitParam(const Vector2& v2Contact, const Vector2& v2Ball) {
    TBAEPlayInfo& play = *m_PlayInfo;
    const TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    const TBAEPlayer* pitcher = play.DEFENSE_TEAM()->CURR_PITCHER();
    TBParameter* param = PARAM();
    const int speed = pitcher && pitcher->PLAYER_CARD()
                          ? pitcher->PLAYER_CARD()->GetPitcherSpeedStat(param->BALL_TYPE(), param->BALL_TYPE_ID())
                          : 0;
    if (!batter || !param->BuildHitParameter(*batter, speed, play.BSWING_MODE(), play.BSWING_TYPE(), v2Ball, v2Contact))
        return false;
    BatterHitAdjustForce();
    return true;
}

// Only logs the hit position, angles and power. It is const and changes none of the hit values.
void TMatchPlayQRB9AIPlay::BatterHitAdjustForce() const {
    const TBParameter* param = PARAM();
    const Vector3& pos = param->HIT_POS();
    engine::LogDebug("HitPos = (" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + ", " +
                     std::to_string(pos.z) + ") LH = " + std::to_string(param->HIT_LHVALUE()) +
                     " LR = " + std::to_string(param->HIT_LRVALUE()) + " Power = " +
                     std::to_string(param->HIT_POWER()));
}

// ---------------------------------------------------------------- the batted ball

void TMatchPlayQRB9AIPlay::BuildBattedBall() {
    const TBParameter* param = PARAM();
    BBBallManager* balls = BALLS();
    // The pitch goes here too, and pointers to it held by callers are no longer valid.
    balls->DestroyAllBall();
    BBHitBallObject* hit = balls->CreateHitBall();
    // If no ball can be created the play goes on without one, which is why later steps test
    // HIT_BALL for null.
    if (!hit) return;
    hit->BLRDegree(param->HIT_LRVALUE());
    hit->BLHDegree(param->HIT_LHVALUE());
    hit->BHitPos(param->HIT_POS());
    hit->BForce(param->HIT_POWER());
    hit->BOForce(param->HIT_POWER());
    hit->BEForce(param->HIT_EFORCE());
    // The angles, position and forces have to be set before BuildBall. The update by zero time
    // then brings the ball up to date without moving its clock on.
    hit->BuildBall(false, BALL_UPDATE_TYPE::e_BUT_NORMAL);
    hit->ForceUpdate(0.0f);
}

void TMatchPlayQRB9AIPlay::BatterHit(BATTER_SWING_TYPE eSwingType) {
    BuildBattedBall();
    CreateHitStatus(m_PlayInfo->ATTACK_TEAM()->CURR_BATTER(), false);
    Sound(SOUND_TYPE::eST_EFX, HitSound(eSwingType, PARAM()->HIT_POWER()));
    if (CrowdShoutsAtHit()) Sound(SOUND_TYPE::eST_EFX_SPECIAL, AUDIO_CLIP::eff_crowd_shout);
    m_PlayInfo->CheckAllPlayerSkill(SKILL_CHECK_TIMING_TYPE::E_AFTERHIT, false);
}

bool TMatchPlayQRB9AIPlay::CrowdShoutsAtHit() const { return GAME_OPTION_MANAGER::CROWD_AMOUNT() > 0.0f; }

void TMatchPlayQRB9AIPlay::CreateHitStatus(TBAEPlayer* tBatter, bool bTimeMachine) {
    if (!tBatter || !tBatter->TBA_PLAYER()) return;
    const TBParameter* param = PARAM();
    std::unique_ptr<TBAStatus> status = PopStatusFromCache();
    status->m_eStatus = TBA_STATUS::eTBA_CREATE_HITBALL;
    // The status starts at the current fixed time. In the rewind this is the moment of the hit
    // again, because ReadHitSnapshotHead sets the clock back before it calls this method.
    status->m_fStartTime = R27_GLOBAL::FIXED_TIME();
    status->m_PlayerKey = tBatter->PLAYER_KEY();
    status->eDType = TBE_DATA_TYPE::eTDT_BALL;
    status->SetDuration(0.0f);
    // The two showings differ only in this tag; the angles, power, position and end force come
    // from the same parameters.
    status->D.Set(TBE_BALL(bTimeMachine ? TMSG_BALL_TTYPE::eTBT_TIMEMACHINE : TMSG_BALL_TTYPE::eTBT_NORMAL,
                           param->HIT_LHVALUE(), param->HIT_LRVALUE(), param->HIT_POWER(), param->HIT_POS(),
                           param->HIT_EFORCE()));
    TBAE_BBPlayer::Of(tBatter)->PushStatus(std::move(status));
}

// Chooses how the batter behaves after contact; in each case his role is to go to first base.
// Bunts are sorted out first, so they neither shake the camera nor count as power hits.
void TMatchPlayQRB9AIPlay::BatterAction(TBAEPlayer* tBatter) {
    if (!tBatter) return;
    const TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    const PMT last = tBatter->LAST_MOTION();
    if (IsBuntSwing(play.BSWING_TYPE()) ||
        MotionIn(last, {PMT::ePMT_B_BUNT_HIT, PMT::ePMT_B_BUNT_START, PMT::ePMT_B_BUNT_SWING})) {
        tBatter->SetAction(PROCESS_ROLE::ePR_TO_1B, PLAYER_STATUS::ePS_BUNT_WAIT);
        return;
    }
    const BBHitBallObject* hit = BALLS()->HIT_BALL();
    const bool strong = hit && defense->CalcHitBallEffect(*hit);
    // The camera is told of each non-bunt hit, strong or not, and the flag carries the difference.
    if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET()) cameras->ShakeCamera(strong);
    if (strong) {
        tBatter->SetAction(PROCESS_ROLE::ePR_TO_1B, PLAYER_STATUS::ePS_HIT_POWER_WAIT);
        return;
    }
    // The foul pose needs a foul result and also a ball hit well wide, more than 46 degrees to
    // either side, or a height angle above 90. A foul at 45.5 degrees and normal height keeps the
    // ordinary hit pose, while one at -50 gets the foul pose.
    const bool wideFoul = hit && defense->IS_FOUL_RESULT() &&
                          (hit->BLRDegree() > 46.0f || hit->BLRDegree() < -46.0f || hit->BLHDegree() > 90.0f);
    tBatter->SetAction(PROCESS_ROLE::ePR_TO_1B, wideFoul ? PLAYER_STATUS::ePS_FOUL_HIT_WAIT : PLAYER_STATUS::ePS_HIT_WAIT);
}

// ---------------------------------------------------------------- after the hit

void TMatchPlayQRB9AIPlay::BuildAfterHitCommon() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBAETeam* attack = play.ATTACK_TEAM();
    BBHitBallObject* hit = BALLS()->HIT_BALL();
    defense->PitcherThrowEndWait();
    if (hit) {
        defense->BuildCatchPlayer(0, *hit->BBall());
        defense->BuildDefenceAction(*hit->BBall());
    }
    BatterAction(attack->CURR_BATTER());
    // This copy must be taken between the batter's action and the runners' actions, as it holds
    // the runners before BuildAttackAction changes them.
    if (m_bUseTimeMachine) KeepRunnersBeforeActions();
    attack->BuildAttackAction(defense->BallResult());
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->ActivePlayObject(false);
}

void TMatchPlayQRB9AIPlay::KeepRunnersBeforeActions() {
    const auto& slots = m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()->RUNNER_LIST();
    // Slot 0 is left out and slot n is stored at index n - 1, so slot 3 goes to index 2.
    // RestoreRunnersBeforeActions uses the same shift.
    for (std::size_t slot = 1; slot < slots.size(); ++slot) {
        KeptRunner& kept = m_HitRunnersBeforeActions[slot - 1];
        TBAEPlayer* runner = slots[slot];
        // For an empty slot only this flag is written. The other fields may still hold values from
        // an earlier hit and must not be read unless it is true.
        kept.present = runner != nullptr;
        if (!runner) continue;
        kept.runState = runner->RUN_STATE();
        kept.playerStatus = runner->PSTATUS();
        kept.advance = runner->R_ADVANCE();
        kept.returnCase = runner->RRCASE();
        kept.command = runner->NCommand();
        kept.position = runner->GetPosition();
        kept.rotation = runner->GetRotation();
        const TBAE_BBPlayer* brain = TBAE_BBPlayer::Of(runner);
        kept.busy = brain && brain->CURR_TBA_STATUS();
        // The running status is copied only when there is one; the busy flag tells the restore
        // whether the copy means anything.
        if (kept.busy) brain->Copy2TBAStatus(kept.status);
    }
}

void TMatchPlayQRB9AIPlay::RestoreRunnersBeforeActions() {
    const auto& slots = m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()->RUNNER_LIST();
    for (std::size_t slot = 1; slot < slots.size(); ++slot) {
        const KeptRunner& kept = m_HitRunnersBeforeActions[slot - 1];
        TBAEPlayer* runner = slots[slot];
        // A slot is restored only if it was filled at the hit and is filled now.
        if (!runner || !kept.present) continue;
        runner->RUN_STATE(kept.runState);
        runner->PSTATUS(kept.playerStatus);
        runner->R_ADVANCE(kept.advance);
        runner->RRCASE(kept.returnCase);
        runner->NCommand(kept.command);
        runner->SetPosition(kept.position);
        runner->SetRotation(kept.rotation);
        if (TBAE_BBPlayer* brain = TBAE_BBPlayer::Of(runner)) {
            // Clearing comes before the copy so that no status from the first showing remains. A
            // runner who was idle at the hit ends with an empty brain.
            brain->ClearAllStatus();
            if (kept.busy) brain->CopyFromTBAStatus(kept.status);
        }
    }
}

// Records the turn each body was in the middle of, for the fielders in all roles and for the whole
// runner list, batter included. Players without a 3D body or a rotator are skipped.
void TMatchPlayQRB9AIPlay::KeepHitTurns() {
    m_HitTurns.clear();
    const auto keep = [&](TBAEPlayer* player) {
        const auto* body = player ? dynamic_cast<const TBAE3DObject*>(player->POBJECT()) : nullptr;
        if (const SmoothRotator* rotator = body ? body->ROTATOR() : nullptr)
            m_HitTurns.emplace_back(player, rotator->CurrentTurn());
    };
    const TBAETeam& defense = *m_PlayInfo->DEFENSE_TEAM();
    for (int role = 0; role < TBAETeam::kFielderCount; ++role)
        keep(defense.GetDefenceLineup(static_cast<DEFENSE_ROLE>(role)));
    for (TBAEPlayer* runner : m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()->RUNNER_LIST()) keep(runner);
    m_HitUmpireTurns = m_UmpireManager ? m_UmpireManager->CurrentTurns() : std::vector<SmoothRotator::Turn>();
}

void TMatchPlayQRB9AIPlay::RestoreHitTurns() {
    // The player needs no null test, because KeepHitTurns stores an entry only for a player whose
    // rotator it found. The entries are plain pointers, so the players must outlive the replay.
    for (const auto& [player, turn] : m_HitTurns) {
        auto* body = dynamic_cast<TBAE3DObject*>(player->POBJECT());
        if (SmoothRotator* rotator = body ? body->ROTATOR() : nullptr) rotator->RestoreTurn(turn);
    }
    if (m_UmpireManager) m_UmpireManager->RestoreTurns(m_HitUmpireTurns);
}

// Builds the play after contact. Without the time machine it goes straight to the hit play. With
// it, the first showing is a preview, and what the second needs to run the same way is saved
// around the building of the actions.
void TMatchPlayQRB9AIPlay::BuildHitAfterAction() {
    engine::RandomStream& random = MatchContext::RANDOM(&m_PlayInfo->CONTEXT());
    if (m_bUseTimeMachine) {
        // Saved before any action is built, so the rewind can draw the same random numbers while
        // building them again. A second state, saved at the end of this method, covers the play
        // that follows.
        m_HitRandomAtContact = random.state();
        m_HitFielderPlaces.clear();
        const TBAETeam& defense = *m_PlayInfo->DEFENSE_TEAM();
        // Roles before eDR_FBMAN are left out, so the places kept run from the first baseman to
        // the last fielder.
        for (int role = static_cast<int>(DEFENSE_ROLE::eDR_FBMAN); role < TBAETeam::kFielderCount; ++role)
            if (TBAEPlayer* fielder = defense.GetDefenceLineup(static_cast<DEFENSE_ROLE>(role)))
                m_HitFielderPlaces.emplace_back(fielder, fielder->GetPosition());
    }
    BuildAfterHitCommon();
    if (!m_bUseTimeMachine) {
        const float lr = PARAM()->HIT_LRVALUE();
        // Both limits belong to the centre: 20 and -20 use the centre camera, 20.5 the right one
        // and -20.5 the left one.
        Camera(lr > 20.0f    ? E_CAMERA_TYPE::eCT_HIT_RIGHT
               : lr >= -20.0f ? E_CAMERA_TYPE::eCT_HIT_CENTER
                              : E_CAMERA_TYPE::eCT_HIT_LEFT);
        PushState(S::eTPS_ACTION_HIT_PLAY);
        ShowCatcherAndMainUmpire(true);
        if (TBAEPlayer* catcher = m_PlayInfo->DEFENSE_TEAM()->CURR_CATHER())
            catcher->PlayAnimationForce(PMT::ePMT_C_CATCH_WAIT_5, 0.0f);
        StartHitPlayPresentation();
        return;
    }
    PushState(S::eTPS_ACTION_HIT_TIMEMACHINE_PLAY);
    // Written after BuildAfterHitCommon, so the snapshot holds runners and defenders with their
    // new actions already given. The state before that lives in the separate kept copies.
    WriteHitSnapshot();
    KeepHitTurns();
    const TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER();
    const TBAE_BBPlayer* pitcherBrain = TBAE_BBPlayer::Of(pitcher);
    m_bHitPitcherBusy = pitcherBrain && pitcherBrain->CURR_TBA_STATUS();
    if (pitcher) m_eHitPitcherPStatus = pitcher->PSTATUS();
    if (m_bHitPitcherBusy) pitcherBrain->Copy2TBAStatus(m_HitPitcherStatus);
    StartHitPlayPresentation();
    // Taken after the umpires' run and the commentary, so the second showing starts from the point
    // in the stream where the first one began to play.
    m_HitRandomAtPlay = random.state();
}

// The stream has no field names, so the order is the format: fixed time, attack command, runners,
// defenders. ReadHitSnapshotHead and OnEnterHitDirectorReset read it in the same order, and a
// value added here must be read at the same place there.
void TMatchPlayQRB9AIPlay::WriteHitSnapshot() {
    m_SyncStream = std::make_unique<MemoryStream>(MemoryStream::FixedSize(kSyncBufferSize));
    BinaryWriter bw(*m_SyncStream);
    bw.WriteSingle(R27_GLOBAL::FIXED_TIME());
    PARAM()->ATK_COMMAND_PARAM().CopyCommandStatus(bw);
    SimHitSnapshot::DumpRunner(*m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER(), bw);
    SimHitSnapshot::DumpDefender(*m_PlayInfo->DEFENSE_TEAM(), bw);
    bw.Flush();
}

// The umpires start their run on the batted ball, and the commentary says a bunt or the hit.
void TMatchPlayQRB9AIPlay::StartHitPlayPresentation() {
    if (m_UmpireManager) m_UmpireManager->ActiveUmpireRun(m_PlayInfo->DEFENSE_TEAM());
    HitCommentary();
}

void TMatchPlayQRB9AIPlay::HitCommentary() {
    if (IsBuntSwing(m_PlayInfo->BSWING_TYPE())) {
        Commentary(5, 1);
        PlayCommentary(COMMENTARY_TYPE::E_HIT);
    } else {
        UpdateCommentary();
    }
}

// Decides which preview length a hit gets. An infielder as catch player, a foul, a defence command
// from 1 to 5 or a height angle of 15 degrees or less rules it out. Having no catch player does
// not.
bool TMatchPlayQRB9AIPlay::CheckGoodHit() const {
    const TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    const TBAEPlayer* catcher = defense->CatchPlayer();
    if (catcher && catcher->IS_INFIELDER()) return false;
    if (defense->IS_FOUL_RESULT()) return false;
    const int command = static_cast<int>(defense->AICOMMAND());
    if (command >= 1 && command <= 5) return false;
    const BBHitBallObject* hit = BALLS()->HIT_BALL();
    return hit && hit->BLHDegree() > 15.0f;
}

float TMatchPlayQRB9AIPlay::PreviewTime() const {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIAdjustRuleTBL* rules = tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr;
    // Row 2 holds the time for a good hit and row 3 the time for the rest. If the table is absent
    // the time is 0.
    return rules ? rules->GetData(CheckGoodHit() ? 2 : 3) : 0.0f;
}

void TMatchPlayQRB9AIPlay::OnEnterHitdirectorPlay() { m_fModuleChangeTime = PreviewTime(); }

// Reads the first two parts of the snapshot and leaves the reader at the runners. The clock has to
// be set first, since the hit status created at the end is stamped with it.
void TMatchPlayQRB9AIPlay::ReadHitSnapshotHead(BinaryReader& br) {
    R27_GLOBAL::SetFixedTime(br.ReadSingle());
    AttackCommandParam& command = PARAM()->ATK_COMMAND_PARAM();
    // The command is applied to the play only if the read reports one.
    if (command.ReadCommandStatus(br)) command.ApplyCommandStatus(*m_PlayInfo);
    BuildBattedBall();
    // The batter's brain as it was at contact: nothing of the first showing's play or of the walk
    // back to the box is left before the batted ball's statuses.
    TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    if (batter) batter->ClearActionStatus();
    CreateHitStatus(batter, true);
}

// Puts the play back to the hit for the second showing. People are first sent back to their
// places; then the ball and actions are rebuilt from the kept state, and the snapshot is laid over
// them. Without a snapshot only the first part happens and no state is pushed.
void TMatchPlayQRB9AIPlay::OnEnterHitDirectorReset() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBAETeam* attack = play.ATTACK_TEAM();
    UmpireCrew* umpires = m_UmpireManager.get();
    ShowCatcherAndMainUmpire(true);
    attack->ATTACK_RUNNER()->UpdateRegistBaseRunner();
    defense->DirectorResetDefencePosition(attack);
    attack->RunnerPrepare();
    attack->BatterResetPosition();
    if (umpires) umpires->DirectorResetPosition();
    for (TBAEPlayer* runner : attack->ATTACK_RUNNER()->RUNNER_LIST())
        if (runner && runner->PLAYER_ROLE() != SIPLAYER_ROLE::eSR_BATTER) runner->DirectorRunnerLeadShuffle();

    if (!m_SyncStream) return;
    // Writing left the position at the end of the data, so reading must start again from 0.
    m_SyncStream->Position(0);
    BinaryReader br(*m_SyncStream);
    ReadHitSnapshotHead(br);
    // The actions for the batted ball are built again from the random stream as it stood at contact,
    // and the play starts from it as the first showing's did.
    engine::RandomStream& random = MatchContext::RANDOM(&play.CONTEXT());
    // Reset steps above, such as the lead shuffle, may have drawn numbers. Setting the state here
    // makes such draws harmless to the rebuilt actions.
    random.state(m_HitRandomAtContact);
    BBHitBallObject* hit = BALLS()->HIT_BALL();
    defense->PitcherThrowEndWait();
    // BuildCatchPlayer ran at the hit with the fielders at these places, so they must stand there
    // again before it chooses, not where the position reset put them.
    for (const auto& [fielder, place] : m_HitFielderPlaces) fielder->SetPosition(place);
    if (hit) defense->BuildCatchPlayer(0, *hit->BBall());
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_DPLAYER_INFO_CALC_DEFENCE_PLAYER), defense->CatchPlayer());
    if (hit) defense->BuildDefenceAction(*hit->BBall());
    BatterAction(attack->CURR_BATTER());
    // The runners' actions are built again from the runners as they stood before their actions
    // were built at the hit (the snapshot holds them after: a runner it sets running would be
    // given another action); then the snapshot gives each back his status of the hit, with those
    // actions queued behind it.
    RestoreRunnersBeforeActions();
    attack->BuildAttackAction(defense->BallResult());
    // Runners must be read before defenders, as they were written; swapping the two calls would
    // make each read the other's data.
    SimHitSnapshot::DumpReadRunner(*attack->ATTACK_RUNNER(), br);
    // Only the umpires' run is started again. StartHitPlayPresentation is not called here, as it
    // would speak the hit commentary a second time.
    if (umpires) umpires->ActiveUmpireRun(defense);
    SimHitSnapshot::DumpReadDefender(*defense, br);
    // The pitcher is no part of the snapshot: his status of the hit (the end of his pitch) comes
    // back beside it, the wait built for the batted ball queued behind it.
    if (m_bHitPitcherBusy)
        if (TBAE_BBPlayer* brain = TBAE_BBPlayer::Of(defense->CURR_PITCHER())) brain->CopyFromTBAStatus(m_HitPitcherStatus);
    // So does his player status of the hit, which the actions built again may have moved on, and
    // every body's smooth turn as it stood at contact.
    if (TBAEPlayer* pitcher = defense->CURR_PITCHER()) pitcher->PSTATUS(m_eHitPitcherPStatus);
    RestoreHitTurns();
    PushState(S::eTPS_ACTION_HIT_PLAY);
    Camera(E_CAMERA_TYPE::eCT_PLAY2);
    // Set last, so that nothing drawn while the actions were rebuilt shifts the random numbers of
    // the play itself.
    random.state(m_HitRandomAtPlay);
    m_bRewoundInStep = true;
}

// Brings the attackers up to date after contact. The batter gets only a forced update of his body,
// while the other runners and the players already out get their full fixed update.
void TMatchPlayQRB9AIPlay::FinishContactStep() {
    TBAERunnerManager* runners = m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER();
    const auto& slots = runners->RUNNER_LIST();
    if (TBAEPlayer* batter = slots[static_cast<std::size_t>(RUNNER_TYPE::eRT_BATTER)])
        if (TBAEObject* body = batter->POBJECT()) body->ForceUpdate();
    for (std::size_t slot = static_cast<std::size_t>(RUNNER_TYPE::eRT_BATTER) + 1; slot < slots.size(); ++slot)
        if (TBAEPlayer* runner = slots[slot]) runner->FixedUpdatePlayer();
    for (TBAEPlayer* out : runners->DEAD_PLAYER_LIST())
        if (out) out->FixedUpdatePlayer();
}

// ---------------------------------------------------------------- foul, home run, ground-rule double

bool TMatchPlayQRB9AIPlay::FoulIsBunt() const {
    const BSM mode = m_PlayInfo->BSWING_MODE();
    return mode == BSM::eBST_BUNT_SWING || mode == BSM::eBST_BUNT_SUDDEN_SWING;
}

void TMatchPlayQRB9AIPlay::OnEnterFoulBall() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    const bool buntMode = FoulIsBunt();
    // The foul is added before the strike count is tested below, so the test sees the count with
    // this ball included.
    play.AddFoulCount(buntMode);
    attack->ATTACK_RUNNER()->AllATKPlayerFoulAnimation();
    UmpireCrew* umpires = m_UmpireManager.get();
    if (const BBHitBallObject* hit = BALLS()->HIT_BALL()) {
        if (umpires) {
            umpires->PlayAnimation(UMPIRE_TYPE::eUPT_MAIN, kCU_call_foul);
            // A positive angle is the right side, so the first base umpire makes the call; zero or
            // a negative angle goes to the third base umpire.
            umpires->PlayAnimation(hit->BLRDegree() > 0.0f ? UMPIRE_TYPE::eUPT_1B : UMPIRE_TYPE::eUPT_3B, kU_call_foul);
        }
    }
    // A bunt fouled off with two strikes brings the count to 3 and the batter is out. A foul from
    // a normal swing takes the other branch whatever the count, and the at-bat goes on.
    if (play.STRIKE_COUNT() > 2 && buntMode) {
        attack->ATTACK_RUNNER()->RunnerFoulReset(true);
        OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BASE_OUT), attack->CURR_BATTER());
    } else {
        attack->ATTACK_RUNNER()->RunnerFoulReset(false);
        OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_FOUL_BALL), std::any());
    }
    engine::LogDebug("현재 픽스타임 = " + std::to_string(R27_GLOBAL::FIXED_TIME()));
    play.DEFENSE_TEAM()->ExecuteDefenceTeamFoulballAction();
    PushState(S::eTPS_ACTION_HIT_END);
}

void TMatchPlayQRB9AIPlay::OnEnterHomeRun1() {
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_HOME_RUN));
    m_PlayInfo->DEFENSE_TEAM()->DEFOutFielderStop(nullptr);
    PlayCommentary(COMMENTARY_TYPE::E_HOMERUN_START);
    Sound(SOUND_TYPE::eST_EFX_SPECIAL, AUDIO_CLIP::cheer_People4);
    Camera(E_CAMERA_TYPE::eCT_NONE, CAMERA_ACTION::eCA_CLEAR, 0.0f);
}

// First of the batter's home run legs, from first to second base. OnEnterHomeRun3 takes him on to
// third and OnEnterHomeRunAdvance brings him home, each with the camera for its own leg.
void TMatchPlayQRB9AIPlay::OnEnterHomeRun2() {
    TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    TBAERunnerManager* runners = attack->ATTACK_RUNNER();
    runners->UpdateRunnersFromHomeRun();
    attack->RunnerClearReplay();
    attack->AttackRuunerHomeRunrestDugPosition();
    // In each of these stages the batter is looked up again from the runner list, and if he is
    // gone the camera still changes.
    if (TBAEPlayer* batter = runners->GetRunner(RUNNER_TYPE::eRT_BATTER))
        batter->RunnerHomeRunAdvance(TBA_STATUS::eTBA_BATTER_HOMERUN_RUN2, BASE_ROLE::eBR_1BASE, BASE_ROLE::eBR_2BASE);
    Camera(E_CAMERA_TYPE::eCT_BATTER_HOMERUNADV_1B_2B);
}

void TMatchPlayQRB9AIPlay::OnEnterHomeRun3() {
    if (TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()->GetRunner(RUNNER_TYPE::eRT_BATTER))
        batter->RunnerHomeRunAdvance(TBA_STATUS::eTBA_BATTER_HOMERUN_RUN3, BASE_ROLE::eBR_2BASE, BASE_ROLE::eBR_3BASE);
    Camera(E_CAMERA_TYPE::eCT_BATTER_HOMERUNADV_2B_3B);
}

void TMatchPlayQRB9AIPlay::OnEnterHomeRunAdvance() {
    TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    Camera(E_CAMERA_TYPE::eCT_BATTER_HOMERUNADV_3B_HOME);
    // The main umpire and the catcher are put at fixed spots for the shot of the last leg,
    // wherever the play had left them.
    if (m_UmpireManager) m_UmpireManager->SetMainUmpirePosition(Vector3(-1.64f, 0.0f, -2.65f));
    if (TBAEPlayer* catcher = m_PlayInfo->DEFENSE_TEAM()->CURR_CATHER()) catcher->SetPosition(Vector3(0.0f, 0.0f, 3.0f));
    attack->RunnerClearReplay();
    if (TBAEPlayer* batter = attack->ATTACK_RUNNER()->GetRunner(RUNNER_TYPE::eRT_BATTER)) batter->RunnerHomeRunEnd();
}

// Stops the outfielders as the home run does, then leaves the bases to UpdateRunnersFrom2Base. No
// camera, sound or interface event is sent from here.
void TMatchPlayQRB9AIPlay::OnEnter2BaseAdvance() {
    m_PlayInfo->DEFENSE_TEAM()->DEFOutFielderStop(nullptr);
    m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()->UpdateRunnersFrom2Base();
}

}  // namespace ballpark

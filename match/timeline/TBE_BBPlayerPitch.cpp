// The timeline brain's first seconds of a play: the pitcher's pitch record and throw, his pick-off
// throws and his dodge of a batted ball, the catcher's stance for an intentional walk and the end of
// the pitch in his mitt, and the batter's answer to the pitch (take, hit, bunt, bunt cancel, sudden
// bunt) with his swing.
#include <any>
#include <string>

#include "cards/PlayerCard.h"
#include "engine/enum/Enum.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Debug.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAEBasePlayerManager.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"

namespace ballpark {

namespace {

using M = TBE_MSG;
using PMT = PLAYER_MOTION_TYPE;
using PS = PLAYER_STATUS;
using SI = SI_RESULT;
using CST = CP_SWING_TYPE;
using TT = E_DCP_THROW_TYPE;

// Role slots double as the RoleIndex of messages that one player queues for another, so the
// pitcher can address the batter and the batter can address the catcher.
constexpr int32_t kBatterSlot = static_cast<int32_t>(SIPLAYER_ROLE::eSR_BATTER);
constexpr int32_t kCatcherSlot = static_cast<int32_t>(SIPLAYER_ROLE::eSR_CATCHER);

// Takes a null player as well: the missing context or pitch state ends in the same logic_error, so
// callers use the returned reference without a test.
TBParameter& Pitch(const TBAEPlayer* player) {
    TBParameter* param = MatchContext::PARAMS(player ? player->PLAY_CONTEXT() : nullptr);
    if (!param) throw std::logic_error("TBE_BBPlayer: a pitch is simulated without the pitch state");
    return *param;
}

// Same contract as Pitch, for the play state: a null player or a player outside a play throws
// instead of returning.
TBAEPlayInfo& Play(const TBAEPlayer* player) {
    TBAEPlayInfo* play = player ? player->PLAY_INFO() : nullptr;
    if (!play) throw std::logic_error("TBE_BBPlayer: a pitch is simulated outside a play state");
    return *play;
}

// The current batter bats left.
bool BatterBatsLeft(const TBAEPlayer* player) {
    // A missing attacking team, batter or card counts as a right-handed batter; a missing play
    // state throws in Play.
    const TBAETeam* attack = Play(player).ATTACK_TEAM();
    const TBAEPlayer* batter = attack ? attack->CURR_BATTER() : nullptr;
    const PlayerCard* card = batter ? batter->PLAYER_CARD() : nullptr;
    return card && card->IS_LEFTHITTER();
}

// The pitch result of a forced swing.
SI ForcedResult(CST eSwing) {
    // Used for both a forced hit and a forced miss, so the value tells which message chain to
    // start and not whether the bat meets the ball. The four full swings fold into eSI_HIT, while
    // each bunt kind keeps its own result because it is queued differently.
    switch (eSwing) {
        case CST::eCST_NONE:
        case CST::eCST_LOOKING: return SI::eSI_LOOKING;
        case CST::eCST_NORMAL_SWING:
        case CST::eCST_POWER_SWING:
        case CST::eCST_PUSH_SWING:
        case CST::eCST_PULL_SWING: return SI::eSI_HIT;
        case CST::eCST_BUNT_1B_SWING: return SI::eSI_BUNT_1B_HIT;
        case CST::eCST_BUNT_3B_SWING: return SI::eSI_BUNT_3B_HIT;
        case CST::eCST_SUDDEN_BUNT_SWING: return SI::eSI_SUDDEN_BUNT_HIT;
        case CST::eCST_FAKE_BUNT_SWING: return SI::eSI_BUNT_SLASH_HIT;
        default: return SI::eSI_NONE;
    }
}

// What iTarget holds depends on the message: a player status for a pick-off, an SI_RESULT for a
// pitch end or a bunt hit, and a timeline time for a bunt cancel or a sudden bunt.
TBE_TARGET Target(int32_t iTarget, PMT eMotion) {
    TBE_TARGET t;
    t.iTarget = iTarget;
    t.ePMotion = eMotion;
    return t;
}

// For messages whose receiver reads the motion and ignores iTarget.
TBE_TARGET Motion(PMT eMotion) { return Target(0, eMotion); }

}  // namespace

// ---- first messages

void TBE_BBPlayer::BuildPitchMessage(PLAYER_STATUS eStatus, int32_t tLine) {
    // Queues just the first message of a status; the following ones are queued by OnEnterPitch, or
    // by OnEnterRunner once the swing is under way. A status without a case queues nothing.
    switch (eStatus) {
        case PS::ePS_CATCHER_ITN_4BALL: CatcherIntentionalWalkStand(tLine); return;
        case PS::ePS_PITCHER_THOW_START: PitcherThrowStart(tLine); return;
        case PS::ePS_PITCHER_PICK_OFF_1B:
        case PS::ePS_PITCHER_PICK_OFF_2B:
        case PS::ePS_PITCHER_PICK_OFF_3B: PitcherPickOffStart(eStatus, tLine); return;
        case PS::ePS_BUNT_START: SendNoBody(tLine, M::eTMSG_BAT_BUNT_START); return;
        case PS::ePS_HIT_WAIT: {
            // The contact point of the batted ball on the zone; without a batted ball its centre.
            TBEMatchLink* match = Match();
            // A missing batted ball gives a zero contact point, which still goes through
            // CalcSZoneRate like a real one.
            const BBHitBall* ball = match ? match->TBE_HITBALL() : nullptr;
            const Vector3 contact = ball ? ball->BHitPos() : Vector3::zero();
            const Vector2 rate = BBMath::CalcSZoneRate(Vector2(contact.x, contact.y));
            // An engine-mode body answers a motion's reposition as the offset from where he stands.
            const Vector3 end = GetPosition() + m_tPlayer->GetAnimationReposition(PMT::ePMT_B_SWING);
            // The start vector carries the contact rate on the zone here, not a place on the
            // field. The end vector is a real position: the swing's end message puts the batter
            // there before he runs.
            SendData(tLine, M::eTMSG_HIT_SWING, MotionTime(PMT::ePMT_B_SWING),
                     TBE_MOVE(Vector3(rate.x, rate.y, 0.0f), end, m_tPlayer->PR_ROLE()));
            // The state changes when the swing is queued, not when he starts running, so the
            // advance decision on the way to first already finds him bound for that base.
            m_tPlayer->RUN_STATE(RUNNER_STATE::eRRE_TO_1B);
            return;
        }
        case PS::ePS_BUNT_WAIT: {
            // Unlike the full swing, the bunt keeps his true standing position as the start of the
            // move.
            const Vector3 from = GetPosition();
            const Vector3 end = from + m_tPlayer->GetAnimationReposition(PMT::ePMT_B_BUNT_SWING);
            SendData(tLine, M::eTMSG_BUNT_SWING, MotionTime(PMT::ePMT_B_BUNT_SWING),
                     TBE_MOVE(from, end, m_tPlayer->PR_ROLE()));
            m_tPlayer->RUN_STATE(RUNNER_STATE::eRRE_TO_1B);
            return;
        }
        default: return;
    }
}

// Picks the first motion with at least one runner besides the batter, and the second with none or
// without an attacking team. It is asked once for the pitch record and again when the throw start
// is entered; the runner count must not change in between, or the record and the release time
// would belong to different motions.
PLAYER_MOTION_TYPE TBE_BBPlayer::PitcherThrowMotion() const {
    const TBAETeam* attack = AttackTeam();
    return attack && attack->CalcRunnerCountExceptBatter() >= 1 ? PMT::ePMT_P_THROW_1 : PMT::ePMT_P_THROW_2;
}

void TBE_BBPlayer::PitcherThrowStart(int32_t tLine) {
    const PMT motion = PitcherThrowMotion();
    TBParameter& pitch = Pitch(m_tPlayer);
    // The test that follows relies on the enum's order: kinds up to eDDT_HIT_BY_PITCH are pitches,
    // and what lies beyond leaves without a record or a message.
    const TT type = pitch.DFS_COMMAND_PARAM().THROW_TYPE();
    // A pick-off is thrown by its own status, not here.
    if (static_cast<int32_t>(type) > static_cast<int32_t>(TT::eDDT_HIT_BY_PITCH)) return;
    // The sign follows the batter's side. For a right-handed batter a pitch-out or intentional
    // ball goes to +kPitchOutX and a hit-by-pitch to -kPitchOutX; for a left-handed one both signs
    // flip.
    const float side = BatterBatsLeft(m_tPlayer) ? -kPitchOutX : kPitchOutX;
    Vector2 aim = Vector2::zero();
    // Set just for ordinary pitches, which keep the zero aim and the automatic method; the three
    // special kinds bring an aim and a method of their own.
    bool corner = false;
    CALC_THROW_METHOD method = CALC_THROW_METHOD::eCTM_AUTO;
    switch (type) {
        case TT::eDDT_PITCH_OUT: aim = Vector2(side, kPitchOutY), method = CALC_THROW_METHOD::eCTM_POUT; break;
        case TT::eDDT_ITN_4BALL: aim = Vector2(side, kPitchOutY), method = CALC_THROW_METHOD::eCTM_ITN4BALL; break;
        case TT::eDDT_HIT_BY_PITCH: aim = Vector2(-side, kPitchOutY), method = CALC_THROW_METHOD::eCTM_DBALL; break;
        default: corner = true; break;
    }
    // The outcome is computed once and travels inside the message, so that entering the message
    // restores the pitch from the record and does not compute a new throw.
    const TBE_TBPARAM record = pitch.CalcThrow4TBE(Play(m_tPlayer), aim, motion, corner, method);
    // The record is queued ahead of the throw start at the same time, because the throw and the
    // batter's answer read the pitch state that entering it fills.
    SendData(tLine, M::eTMSG_PIT_TBPARAM, 0.0f, record);
    SendData(tLine, M::eTMSG_PIT_THROW_START, 0.0f,
             TBE_THROW(m_RoleIndex, THROW_TYPE::eTT_NONE, motion, 0.0f, THROW_BALL_SPEED_TYPE::eTBS_NORMAL));
}

// Statuses other than second and third base keep the first-base motion. The caller passes only the
// three pick-off statuses.
void TBE_BBPlayer::PitcherPickOffStart(PLAYER_STATUS eStatus, int32_t tLine) {
    PMT motion = PMT::ePMT_P_PICKOFF1B;
    if (eStatus == PS::ePS_PITCHER_PICK_OFF_2B) motion = PMT::ePMT_P_PICKOFF2B;
    if (eStatus == PS::ePS_PITCHER_PICK_OFF_3B) motion = PMT::ePMT_P_PICKOFF3B;
    const float m = MotionTime(motion);
    // The status itself rides along as the target; on entry it is handed to PitcherPickOff, which
    // turns it back into a base.
    SendData(tLine, M::eTMSG_PIT_PICKOFF_START, m, Target(static_cast<int32_t>(eStatus), PMT::ePMT_NONE));
    // Runners get the steal-start notice part-way through the motion, at the same share of its
    // length as for a normal pitch.
    SendNoBody(Later(tLine, m * kStealStartShare), M::eTMSG_NOTIFY_STEALBASE_START);
}

// Takes the status as an integer because it arrives through a message target. A value that is not
// one of the three pick-off statuses starts no throw.
void TBE_BBPlayer::PitcherPickOff(int32_t ePStatus) {
    const Request request = Note("PitcherPickOff", static_cast<int>(ePStatus));
    if (!m_tPlayer) return;
    switch (static_cast<PS>(ePStatus)) {
        case PS::ePS_PITCHER_PICK_OFF_1B:
            m_tPlayer->InitThrow(BASE_ROLE::eBR_1BASE, 0.0f, THROW_TYPE::eTT_BASE, PMT::ePMT_P_PICKOFF1B);
            return;
        case PS::ePS_PITCHER_PICK_OFF_2B:
            m_tPlayer->InitThrow(BASE_ROLE::eBR_2BASE, 0.0f, THROW_TYPE::eTT_BASE, PMT::ePMT_P_PICKOFF2B);
            return;
        case PS::ePS_PITCHER_PICK_OFF_3B:
            m_tPlayer->InitThrow(BASE_ROLE::eBR_3BASE, 0.0f, THROW_TYPE::eTT_BASE, PMT::ePMT_P_PICKOFF3B);
            return;
        default: return;
    }
}

void TBE_BBPlayer::CatcherIntentionalWalkStand(int32_t tLine) {
    // The stance depends on the batter's side. Its length is sent as the message's duration, and
    // entering the message uses that duration to time the end of the stand.
    const PMT stand = BatterBatsLeft(m_tPlayer) ? PMT::ePMT_C_BASEONBALL_L_STAND : PMT::ePMT_C_BASEONBALL_R_STAND;
    SendData(tLine, M::eTMSG_CAT_ITN_4BALL_STAND, MotionTime(stand), Motion(stand));
}

// ---- the batter's answer to the pitch

void TBE_BBPlayer::CheckBatterSlot() {
    // Replaces just the empty slot; a slot that is already set stays. It is called before the
    // batter's swing messages are queued, and the warning reports that the role index was -1.
    if (m_RoleIndex != TBEMessage::kNoSlot) return;
    m_RoleIndex = kBatterSlot;
    Debug::LogWarning("롤인덱스가 -1입니다!!");
}

// Lets the batter AI choose between swinging and taking, and writes the choice to the match link
// as a pitch result. An answer or swing kind without a case here leaves the link's earlier result
// in place, and that is what gets returned.
SI_RESULT TBE_BBPlayer::NotifyPitcherThrowByAI(uint32_t uLevel) {
    const Request request = Note("NotifyPitcherThrowByAI", static_cast<int>(uLevel));
    TBParameter& pitch = Pitch(m_tPlayer);
    TBEMatchLink* match = Match();
    const CST swing = pitch.ATK_COMMAND_PARAM().SWING_TYPE();
    const AIBATTER_CALC_RESULT r = PLAYER_AI::BuildBatterResult(uLevel, Play(m_tPlayer), pitch, swing);
    if (match && r == AIBATTER_CALC_RESULT::eABCR_SWING) {
        switch (swing) {
            case CST::eCST_NORMAL_SWING: match->SIRESULT(SI::eSI_HIT); break;
            case CST::eCST_BUNT_1B_SWING: match->SIRESULT(SI::eSI_BUNT_1B_HIT); break;
            case CST::eCST_BUNT_3B_SWING: match->SIRESULT(SI::eSI_BUNT_3B_HIT); break;
            case CST::eCST_SUDDEN_BUNT_SWING: match->SIRESULT(SI::eSI_SUDDEN_BUNT_HIT); break;
            case CST::eCST_FAKE_BUNT_SWING: match->SIRESULT(SI::eSI_BUNT_SLASH_HIT); break;
            default: break;
        }
    } else if (match && r == AIBATTER_CALC_RESULT::eABCR_LOOKING) {
        // A pitch thrown at the batter and not swung at counts as a dead ball, never as an
        // ordinary take.
        const bool atBatter = pitch.DFS_COMMAND_PARAM().THROW_TYPE() == TT::eDDT_HIT_BY_PITCH;
        match->SIRESULT(atBatter ? SI::eSI_DEAD_BALL : SI::eSI_LOOKING);
    }
    // Practice batting overrides the AI's choice with a hit. The link is not changed here; the
    // caller stores the returned value there.
    if (match && match->PRACTICE_BATTING_SIMULATION() == kPracticeHitSimulation) return SI::eSI_HIT;
    return match ? match->SIRESULT() : SI::eSI_NONE;
}

// Runs at the moment of release: settles the pitch result first, stores it in the match link, then
// queues the one message chain that fits it. The timing rests on the pitch parameters, so these
// must be loaded before the notice arrives.
void TBE_BBPlayer::NotifyPitcherThrow(const TBEMessage& tMsg) {
    const Request request = Note("NotifyPitcherThrow");
    if (!m_tPlayer) return;
    TBParameter& pitch = Pitch(m_tPlayer);
    const AttackCommandParam& attack = pitch.ATK_COMMAND_PARAM();
    SI s = SI::eSI_NONE;
    switch (attack.SWING_RESULT()) {
        // A forced miss and a forced hit take the same path; the swing type alone decides the
        // result here.
        case CP_SWING_RESULT_TYPE::eCSRT_FORCE_MISS:
        case CP_SWING_RESULT_TYPE::eCSRT_FORCE_HIT: s = ForcedResult(attack.SWING_TYPE()); break;
        // No swing result means the batter gave no answer, which is played as a taken pitch.
        case CP_SWING_RESULT_TYPE::eCSRT_NONE: s = SI::eSI_LOOKING; break;
        case CP_SWING_RESULT_TYPE::eCSRT_AI: s = NotifyPitcherThrowByAI(1); break;
        default: break;
    }
    // The catcher's handler reads the result from the link when the pitch ends, so it has to be
    // stored there even for results decided without the AI.
    if (TBEMatchLink* match = Match()) match->SIRESULT(s);

    const int32_t T = tMsg.tLine;
    switch (s) {
        case SI::eSI_LOOKING_OUT:
        case SI::eSI_BASE_ON_BALLS:
        case SI::eSI_DEAD_BALL:
        case SI::eSI_LOOKING: {
            // The end is measured from the recorded release, with SPEED taken as a duration in
            // seconds. A release at 2000 ms with a value of 0.5 ends the pitch at 2500.
            std::unique_ptr<TBEMessage> end =
                NewMessage(Later(pitch.THROW_TIME(), pitch.SPEED()), M::eTMSG_PIT_THROW_END, TBE_DATA_TYPE::eTDT_TARGET);
            // The batter's brain queues this message, but the catcher has to enter it, so the slot
            // is set by hand.
            end->RoleIndex = kCatcherSlot;
            end->D.Set(Target(static_cast<int32_t>(s), PMT::ePMT_NONE));
            Send(std::move(end));
            return;
        }
        case SI::eSI_HIT:
            CheckBatterSlot();
            // The swing starts early enough for its motion to finish at ZTIME. With ZTIME 0.45 s
            // and a motion of 0.30 s it starts at T + 150 ms, and the hit follows 300 ms later, at
            // T + 450.
            SendNoBody(LaterF(T, pitch.ZTIME() - MotionTime(PMT::ePMT_B_HIT)), M::eTMSG_BAT_HIT_START);
            return;
        case SI::eSI_BUNT_1B_HIT:
        case SI::eSI_BUNT_3B_HIT:
            CheckBatterSlot();
            // Timed like the full swing, but with the bunt motion. The target keeps which side was
            // bunted to, since one message serves both.
            SendData(LaterF(T, pitch.ZTIME() - MotionTime(PMT::ePMT_B_BUNT_HIT)), M::eTMSG_BAT_BUNT_HIT_START, 0.0f,
                     Target(static_cast<int32_t>(s), PMT::ePMT_NONE));
            return;
        case SI::eSI_BUNT_SLASH_HIT:
            // The target is the throw notice's time, not a result. The swing after the cancel
            // needs it to work out how much of the pitch's flight has passed.
            SendData(T, M::eTMSG_BUNT_CANCEL_START, MotionTime(PMT::ePMT_B_BUNT_CANCEL),
                     Target(T, PMT::ePMT_B_BUNT_CANCEL));
            return;
        case SI::eSI_SUDDEN_BUNT_HIT:
            // Carries the notice's time in the target in the same way as the bunt cancel.
            SendData(T, M::eTMSG_SUDDEN_BUNT_START, MotionTime(PMT::ePMT_B_BUNT_START), Target(T, PMT::ePMT_B_BUNT_START));
            return;
        // A result without a case is logged with its name and queues nothing further for this
        // pitch.
        default: Debug::LogError("여기는 핸들링 없음 SIRESUlT = " + std::string(Enum<SI>::ToString(s))); return;
    }
}

// ---- the catcher at the pitch's end

void TBE_BBPlayer::CatcherThrowEnd(const TBEMessage& tMsg) {
    // Runs in the catcher's brain. The throw is judged first; then either a running steal takes
    // over the play or the pitch is closed and the turn end is calculated, never both.
    const int32_t T = tMsg.tLine;
    MatchEvent(PLAY_EVENT::ePE_TBE_JUDGE_THROWBALL, this);
    TBAERunnerManager* runners = AttackRunners();
    if (runners && runners->IS_ACTIVE_STEALBASE()) {
        // A steal on this pitch: the play goes on from the catcher's throw.
        m_tPlayer->IsBallAttached(true);
        // Positions are brought up to this time before CalcThrow, which would otherwise work from
        // where the players stood at their last update. The lock is released before the throw as
        // well.
        UpdateAllUserPosition(T);
        m_tPlayer->LOCKSTATE(LOCK_SATTE::eLS_NONE);
        m_tPlayer->CalcThrow();
        SendNoBody(T, M::eTMSG_NOTIFY_ACTIVE_STEALBASE);
        return;
    }
    TBEMatchLink* match = Match();
    // Read after the judge event and not from the message, so a result changed by the judging is
    // the one reported.
    const SI s = match ? match->SIRESULT() : SI::eSI_NONE;
    SendData(T, M::eTMSG_NOTIFY_THROW_FIN, 0.0f, Target(static_cast<int32_t>(s), PMT::ePMT_NONE));
    const MatchContext* context = m_tPlayer ? m_tPlayer->PLAY_CONTEXT() : nullptr;
    if (!context) return;
    // The event's object is stored as a TBEObject pointer. std::any_cast matches the exact type,
    // so a receiver asking for that type would fail if the player pointer were stored without the
    // cast.
    const std::any player(static_cast<TBEObject*>(m_tPlayer));
    // A walk is announced before the turn-end event that closes the pitch.
    if (s == SI::eSI_BASE_ON_BALLS) context->Send(static_cast<int32_t>(PLAY_EVENT::ePE_TBE_BASE_ON_BALLS), player);
    context->Send(static_cast<int32_t>(PLAY_EVENT::ePE_TBE_CALC_TURNEND), player);
}

// ---- entering the pitch's messages

void TBE_BBPlayer::OnEnterPitch(const TBEMessage& tMsg) {
    const int32_t T = tMsg.tLine;
    TBEMessage* self = const_cast<TBEMessage*>(&tMsg);  // the message is the event's object
    // Read once for the whole switch; it means something just in the cases whose message was built
    // with a target.
    const TBE_TARGET target = tMsg.D.Get<TBE_TARGET>();
    switch (tMsg.eTMsg) {
        // The pitcher.
        case M::eTMSG_PIT_TBPARAM: Pitch(m_tPlayer).CalcThrowFromMsg(tMsg.D.Get<TBE_TBPARAM>(), &Play(m_tPlayer)); return;
        case M::eTMSG_PIT_THROW_START: {
            // Chosen again and not taken from the message, so its length matches the one used for
            // the record as long as the bases stay the same.
            const PMT motion = PitcherThrowMotion();
            const float m = MotionTime(motion);
            SendData(Later(T, m), M::eTMSG_PIT_THROW, 0.0f,
                     TBE_THROW(m_RoleIndex, THROW_TYPE::eTT_NONE, motion, 0.0f, THROW_BALL_SPEED_TYPE::eTBS_NORMAL));
            // The batter is told to get ready kBatterReadyLead seconds before the release, and the
            // message goes to his slot, not to the pitcher's.
            std::unique_ptr<TBEMessage> ready =
                NewMessage(Later(T, m - kBatterReadyLead), M::eTMSG_NOTIFY_BATTER_READY, TBE_DATA_TYPE::eTDT_NO_BODY);
            ready->RoleIndex = kBatterSlot;
            Send(std::move(ready));
            SendNoBody(Later(T, m * kStealStartShare), M::eTMSG_NOTIFY_STEALBASE_START);
            return;
        }
        // The release. The ball passes from the pitcher to the flight, the catcher becomes the
        // catch player and covers home, and the batter gets his notice at the same time.
        case M::eTMSG_PIT_THROW: {
            TBAETeam* defense = DefenseTeam();
            TBParameter& pitch = Pitch(m_tPlayer);
            if (defense) {
                TBAEPlayer* catcher = defense->GetDefenceLineup(DEFENSE_ROLE::eDR_CATCHER);
                defense->SetCatchPlayer(catcher, false);
                if (catcher) defense->BASE_MANAGER()->RegistBasePlayer(BASE_ROLE::eBR_HOME_BASE, catcher);
                if (TBAEPlayer* pitcher = defense->CURR_PITCHER()) pitcher->IsBallAttached(false);
            }
            // Must be set before the batter answers: NotifyPitcherThrow measures the end of a
            // taken pitch from this time.
            pitch.THROW_TIME(T);
            SendNoBody(Later(T, MotionTime(PMT::ePMT_P_THROW_END)), M::eTMSG_NOTIFY_PITCHER_THROW_END);
            std::unique_ptr<TBEMessage> thrown =
                NewMessage(T, M::eTMSG_NOTIFY_PITCHER_THROW, TBE_DATA_TYPE::eTDT_NO_BODY);
            thrown->RoleIndex = kBatterSlot;
            Send(std::move(thrown));
            // A pitch-out gives the catcher a notice of his own at the release, besides the one
            // for the batter.
            if (pitch.DFS_COMMAND_PARAM().THROW_TYPE() == TT::eDDT_PITCH_OUT) {
                std::unique_ptr<TBEMessage> out =
                    NewMessage(T, M::eTMSG_NOTIFY_PITCH_OUT_THROW, TBE_DATA_TYPE::eTDT_NO_BODY);
                out->RoleIndex = kCatcherSlot;
                Send(std::move(out));
            }
            return;
        }
        case M::eTMSG_PIT_THROW_END: CatcherThrowEnd(tMsg); return;
        case M::eTMSG_PIT_PICKOFF_START:
            // The defence is switched to the pick-off and its messages are built before the
            // pitcher's own throw is set up below.
            if (TBAETeam* defense = DefenseTeam()) {
                defense->IsPickOff(true);
                defense->BuildPickOffAction(T);
                defense->BuildMessage(T);
            }
            PitcherPickOff(target.iTarget);
            return;

        // The catcher's intentional walk.
        case M::eTMSG_CAT_ITN_4BALL_STAND:
            m_tPlayer->PlayAnimation(target.ePMotion, 0.0f);
            SendNoBody(Later(T, tMsg.fDur), M::eTMSG_CAT_ITN_4BALL_STAND_END);
            return;
        case M::eTMSG_CAT_ITN_4BALL_STAND_END:
            // The events go out in this order, without an object, before both sides build their
            // messages for the same time.
            for (PLAY_EVENT e : {PLAY_EVENT::ePE_TBE_DEFENDER_DEFAULT_WAIT, PLAY_EVENT::ePE_TBE_RUNNRT_DEFAULT_WAIT,
                                 PLAY_EVENT::ePE_TBE_ACTIVE_STEALBASE, PLAY_EVENT::ePE_TBE_BUILD_ATTACKPLAYER_STATUS})
                MatchEvent(e, nullptr);
            if (TBAETeam* defense = DefenseTeam()) defense->BuildMessage(T);
            if (TBAERunnerManager* runners = AttackRunners()) runners->BuildMessage(T);
            return;

        // The batter.
        case M::eTMSG_BAT_HIT_START: SendNoBody(Later(T, MotionTime(PMT::ePMT_B_HIT)), M::eTMSG_BAT_HIT); return;
        case M::eTMSG_BAT_HIT: MatchEvent(PLAY_EVENT::ePE_TBE_HIT, self); return;
        // The start only waits out the motion; the result in the target is handed on unchanged to
        // the bunt hit.
        case M::eTMSG_BAT_BUNT_HIT_START:
            SendData(Later(T, MotionTime(PMT::ePMT_B_BUNT_HIT)), M::eTMSG_BAT_BUNT_HIT, 0.0f,
                     Target(target.iTarget, PMT::ePMT_NONE));
            return;
        case M::eTMSG_BAT_BUNT_HIT:
            Debug::LogWarning("번트히트의 파라미터 SI_RESULT = " +
                              std::string(Enum<SI>::ToString(static_cast<SI>(target.iTarget))));
            MatchEvent(PLAY_EVENT::ePE_TBE_BUNT_HIT, self);
            return;
        case M::eTMSG_BUNT_CANCEL_START:
            // The target still holds the throw notice's time and has to survive this step for the
            // calculation in the next one.
            SendData(Later(T, MotionTime(PMT::ePMT_B_BUNT_CANCEL)), M::eTMSG_BUNT_CANCEL, 0.0f,
                     Target(target.iTarget, PMT::ePMT_B_BUNT_CANCEL));
            return;
        case M::eTMSG_BUNT_CANCEL: {
            // The swing starts as for a hit measured from the throw notice.
            CheckBatterSlot();
            // Takes off the time spent on the cancel. Notice at 1000, cancel over at 1200, ZTIME
            // 0.5 s and a hit motion of 0.25 s: the swing starts 0.5 - 0.2 - 0.25 = 0.05 s later,
            // at 1250, and the hit lands at 1500, which is the notice plus ZTIME.
            const float since = static_cast<float>(T - target.iTarget) * 0.001f;
            SendNoBody(LaterF(T, Pitch(m_tPlayer).ZTIME() - since - MotionTime(PMT::ePMT_B_HIT)), M::eTMSG_BAT_HIT_START);
            return;
        }
        case M::eTMSG_SUDDEN_BUNT_START:
            SendData(T, M::eTMSG_SUDDEN_BUNT, MotionTime(PMT::ePMT_B_BUNT_START),
                     Target(target.iTarget, PMT::ePMT_B_BUNT_START));
            return;
        case M::eTMSG_SUDDEN_BUNT: {
            CheckBatterSlot();
            const float since = static_cast<float>(T - target.iTarget) * 0.001f;
            SendData(LaterF(T, Pitch(m_tPlayer).ZTIME() - since - MotionTime(PMT::ePMT_B_BUNT_HIT)), M::eTMSG_BAT_BUNT_HIT, 0.0f,
                     Target(static_cast<int32_t>(SI::eSI_SUDDEN_BUNT_HIT), PMT::ePMT_NONE));
            return;
        }

        // The pitcher's dodge.
        case M::eTMSG_PIT_DODGE_WAIT:
            // The dodge runs through a chain of messages: wait, wait end, dodge, dodge end,
            // closing motion, closing end. The motion travels in the target from the wait to the
            // dodge itself.
            SendData(Later(T, tMsg.fDur), M::eTMSG_PIT_DODGE_WAIT_END, 0.0f, Motion(target.ePMotion));
            return;
        case M::eTMSG_PIT_DODGE_WAIT_END:
            SendData(T, M::eTMSG_PIT_DODGE, MotionTime(target.ePMotion), Motion(target.ePMotion));
            m_tPlayer->PlayAnimationAI(target.ePMotion, 0.0f);
            return;
        case M::eTMSG_PIT_DODGE: SendNoBody(Later(T, tMsg.fDur), M::eTMSG_PIT_DODGE_END); return;
        case M::eTMSG_PIT_DODGE_END: {
            // The closing motion is derived from the motion he last played, so it follows on from
            // the dodge. It is played when the next message is entered.
            const PMT next = m_tPlayer->CalcNextMotion(m_tPlayer->LAST_MOTION());
            SendData(T, M::eTMSG_PIT_DODGE_FIN, MotionTime(next), Motion(next));
            return;
        }
        case M::eTMSG_PIT_DODGE_FIN:
            m_tPlayer->PlayAnimationAI(target.ePMotion, 0.0f);
            SendNoBody(Later(T, tMsg.fDur), M::eTMSG_PIT_DODGE_FIN_END);
            return;
        default: return;
    }
}

}  // namespace ballpark

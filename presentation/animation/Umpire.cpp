/*
 * Drives one umpire body through two separate paths. In live play, methods push timed statuses
 * into the inherited queue, Update advances it, and OnExitStatus settles the body when a run ends.
 * In playback, ShowMessage copies a recorded status into m_TBOStatus and UpdatePlayer places the
 * body for the time it is given, without touching the queue. Both paths share PlaceOnRun, LookAt
 * and PlayAnimationAll, so a recorded run follows the same line as the live one. BuildPlayer has
 * to come first for anything to be visible; body and component handles are tested before use, so
 * statuses still work without them.
 */
#include "presentation/animation/Umpire.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Object.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BObject.h"
#include "match/physics/LookIKOutlet.h"
#include "match/physics/MatchContext.h"
#include "match/players/BodyPlacement.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PlayerTables.h"
#include "match/team/PLAYER_AI.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIMotionIKTBL.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;

constexpr float kBlendSeconds = 0.1f;

bool IsUmpire(UMPIRE_TYPE eUType) {
    return eUType >= UMPIRE_TYPE::eUPT_MAIN && eUType <= UMPIRE_TYPE::eUPT_3B;
}

bool IsBaseUmpire(UMPIRE_TYPE eUType) {
    return eUType >= UMPIRE_TYPE::eUPT_1B && eUType <= UMPIRE_TYPE::eUPT_3B;
}

bool IsRun(TBA_STATUS eStatus) { return eStatus == S::eTBA_UMPIRE_RUN || eStatus == S::eTBA_UMPIRE_RETURN_RUN; }

const SIAnimationNameData* MotionRow(int32_t ePMotion) {
    const SIAnimationNameTBL* table = MOTION_CONVERT::AnimationTable();
    const SIAnimationNameData* row = nullptr;
    if (!table || !table->FindFromAnimIDTBL(ePMotion, row)) return nullptr;
    return row;
}

}  // namespace

Umpire::Umpire(const MatchContext* context) : UmpireStatusQueue(context) {}

Umpire::~Umpire() { Destroy(); }

bool Umpire::BuildPlayer(UMPIRE_TYPE eUType) {
    m_UmpireType = eUType;
    // The type is stored before this test, so an out-of-range type is kept while the role and body
    // stay as they were.
    if (!IsUmpire(eUType)) return true;
    // The role is found by offset, so the umpire roles must follow eSR_UMPIRE_MAIN in the order of
    // UMPIRE_TYPE: type 1 gives eSR_UMPIRE_MAIN + 1.
    m_PlayerRole = static_cast<SIPLAYER_ROLE>(static_cast<int32_t>(SIPLAYER_ROLE::eSR_UMPIRE_MAIN) +
                                              static_cast<int32_t>(eUType));
    DataReadManager* facade = TINFO::data();
    const char* name = eUType == UMPIRE_TYPE::eUPT_MAIN ? kMainTemplate : kBaseTemplate;
    POBJECT(facade ? facade->LoadObject(name, BundleType::Player) : nullptr);
    return true;
}

// Body and component handles are replaced together, so none of them can point into an earlier
// body; null empties all five. Destroying a body is left to Destroy.
void Umpire::POBJECT(GameObject* value) {
    m_BaseObject = value;
    m_Animator = value ? value->GetComponent<Animator>() : nullptr;
    m_Rotater = value ? value->GetComponent<SmoothRotator>() : nullptr;
    m_DelayActive = value ? value->GetComponent<DelayActive>() : nullptr;
    m_PlayerIK = value ? value->GetComponent<PlayerIK>() : nullptr;
}

// The name is picked by distance from kFirstMotion: 4000017 - 4000000 = 17, which is "U_run". The
// names must therefore stay in id order.
const char* Umpire::MotionName(int32_t eMotion) {
    static constexpr const char* kNames[] = {
        "CU_call_ball",    "CU_call_foul", "CU_call_strikeout_1", "CU_call_strikeout_2", "CU_call_strike_1",
        "CU_call_strike_2", "CU_playball",  "CU_return",           "CU_ready",            "CU_wait",
        "U_call_fair_L",   "U_call_fair_R", "U_call_foul",        "U_call_out_1",        "U_call_safe_1",
        "U_ready",         "U_wait",        "U_run",              "CU_call_wait",        "CU_stand",
        "U_call_wait",     "U_stand"};
    // Checks the number of names only (22 for 4000000 to 4000021); two swapped names would still
    // compile.
    static_assert(sizeof kNames / sizeof kNames[0] == kLastMotion - kFirstMotion + 1);
    if (eMotion < kFirstMotion || eMotion > kLastMotion) return "U_stand";
    return kNames[eMotion - kFirstMotion];
}

// Home plate is the origin and z grows toward the field, so the plate umpire's negative z puts him
// behind the plate. First base lies on the positive x side, third base on the negative.
Vector3 Umpire::StandPosition(UMPIRE_TYPE eUType) {
    switch (eUType) {
        case UMPIRE_TYPE::eUPT_MAIN: return Vector3(0.0f, 0.0f, -2.65f);
        case UMPIRE_TYPE::eUPT_1B: return Vector3(25.0f, 0.0f, 25.0f);
        case UMPIRE_TYPE::eUPT_2B: return Vector3(-6.31f, 0.0f, 42.14f);
        case UMPIRE_TYPE::eUPT_3B: return Vector3(-25.0f, 0.0f, 25.0f);
        default: return Vector3::zero();
    }
}

Vector3 Umpire::FacingBase() const {
    switch (m_UmpireType) {
        case UMPIRE_TYPE::eUPT_1B: return DefenseMath::ObjectPosition(OBJECT_POSITION::eOP_BASE_1B);
        case UMPIRE_TYPE::eUPT_2B: return DefenseMath::ObjectPosition(OBJECT_POSITION::eOP_BASE_2B);
        case UMPIRE_TYPE::eUPT_3B: return DefenseMath::ObjectPosition(OBJECT_POSITION::eOP_BASE_3B);
        default: return Vector3::zero();
    }
}

// ---------------------------------------------------------------- body

void Umpire::SetActive(bool bActive, float fDelay) {
    if (DelayActive* delay = m_DelayActive.get()) delay->SetActive(bActive, fDelay);
}

void Umpire::SetPosition(const Vector3& v3Pos) {
    if (GameObject* body = m_BaseObject.get()) body->transform()->position(BodyPlacement(v3Pos));
}

Vector3 Umpire::GetPosition() const {
    const GameObject* body = m_BaseObject.get();
    return body ? body->transform()->position() : Vector3::zero();
}

void Umpire::LookAt(const Vector3& v3Pos, bool bSmooth) {
    GameObject* body = m_BaseObject.get();
    if (!body) return;
    const Vector3 own = body->transform()->position();
    // The target is taken at the body's own height, so the turn is about the vertical axis and the
    // body never tilts.
    const Vector3 target(v3Pos.x, own.y, v3Pos.z);
    SmoothRotator* rotater = m_Rotater.get();
    // A smooth request without a rotator falls through to the immediate turn below.
    if (bSmooth && rotater) {
        rotater->LookAt(target, false);
        return;
    }
    // The rotator is switched off first; a smooth turn still under way could otherwise go on
    // changing the rotation set here.
    if (rotater) rotater->SetActive(false);
    const Vector3 direction = target - own;
    // Standing on the point itself keeps the facing.
    if (direction.sqrMagnitude() > 1e-10f) body->transform()->rotation(Quaternion::LookRotation(direction));
}

// ---------------------------------------------------------------- motions

void Umpire::PlayAnimationAll(int32_t ePMotion, bool bForce) {
    const SIAnimationNameData* row = MotionRow(ePMotion);
    // A motion without a row changes nothing, so m_LastMotion keeps the motion before it.
    if (!row) return;
    ApplyMotionIK(ePMotion, *row);
    // Recorded before the animator is looked at, so an umpire without a body still reports the
    // right motion to replay snapshots and to OnExitStatus.
    m_LastMotion = ePMotion;
    Animator* animator = m_Animator.get();
    if (animator && animator->isInitialized()) {
        // normalizedTime is the played fraction of the clip: at 0.4 an unforced motion blends in
        // over kBlendSeconds, at 1.0 or more it starts from its first frame without a blend.
        if (bForce)
            animator->Play(row->NameID, -1, 0.0f);
        else if (animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f)
            animator->CrossFadeInFixedTime(row->NameID, kBlendSeconds);
        else
            animator->Play(row->NameID, -1, 0.0f);
    }
    // A step of zero seconds evaluates the new state now, without moving it forward.
    ForceAnimationUpdate(0.0f);
}

void Umpire::ForceAnimationUpdate(float fDelta) {
    Animator* animator = m_Animator.get();
    if (animator && animator->isInitialized()) animator->Update(fDelta);
}

void Umpire::LastSample(int32_t ePMotion) {
    const SIAnimationNameData* row = MotionRow(ePMotion);
    if (!row) return;
    m_LastMotion = ePMotion;
    Animator* animator = m_Animator.get();
    if (!animator || !animator->isInitialized()) return;
    // Normalized time 1.0 is the end of the clip; the zero step below then poses the body there.
    // No IK is set up on this path.
    animator->Play(row->NameID, -1, 1.0f);
    animator->Update(0.0f);
}

void Umpire::ApplyMotionIK(int32_t ePMotion, const SIAnimationNameData& row) {
    PlayerIK* ik = m_PlayerIK.get();
    const SIMotionIKData* ikRow = PlayerTables::SetMotionIKWeights(ePMotion, ik);
    // Without an IK row, a look registered by an earlier motion stays registered.
    if (!ikRow) return;
    LookIKOutlet* looks = R27_GLOBAL::LOOK_IK();
    if (ikRow->eIKActionType == IKACTION_TYPE::eIKAT_DISABLE) {
        // Taken off the look manager as well, which would otherwise keep turning the head to new
        // balls after the IK has stopped.
        if (looks) looks->UnRegistLookIK(PlayerRole());
        ik->StopIK();
    } else if (ikRow->eIKActionType == IKACTION_TYPE::eIKAT_LOOK) {
        // The head follows the ball of the moment (none while there is no ball), and the look
        // manager turns it to each new ball while the motion lasts.
        BBBallManager* balls = MatchContext::BALLS(m_Context);
        BObject* ball = balls ? balls->GetBallObject() : nullptr;
        GameObject* ballObject = ball ? ball->GetBaseObject() : nullptr;
        ik->SetPlayerLookIK(ballObject ? ballObject->transform() : nullptr);
        // The look is activated for the length of this motion's clip.
        ik->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_KEEP, row.Length);
        if (looks) looks->RegistLookIK(PlayerRole(), ik);
    }
}

// ---------------------------------------------------------------- statuses

void Umpire::UmpireRun(UMPIRE_TARGET eUTarget) {
    // The target's number is added to eOP_UMPIRE_1B_1 to find its place, so the two enums must
    // list the umpire places in the same order. The range test keeps other values from reaching
    // unrelated positions.
    const int32_t target = static_cast<int32_t>(eUTarget);
    Vector3 point = Vector3::zero();
    if (target >= static_cast<int32_t>(UMPIRE_TARGET::eUT_BASE1B_1) &&
        target <= static_cast<int32_t>(UMPIRE_TARGET::eUT_BASE3B_2))
        point = DefenseMath::ObjectPosition(
            static_cast<OBJECT_POSITION>(target + static_cast<int32_t>(OBJECT_POSITION::eOP_UMPIRE_1B_1)));
    UmpireRun(S::eTBA_UMPIRE_RUN, point);
}

// Start and end are fixed when the run is pushed, and the body is moved later by Update from those
// two points. Facing and running clip change at once, before the status becomes current.
void Umpire::UmpireRun(TBA_STATUS eStatus, const Vector3& v3TargetPos) {
    const Vector3 from = GetPosition();
    TBE_UMPIRE run;
    run.eUType = m_UmpireType;
    run.ePMotion = kU_run;
    run.v3Start = from;
    run.v3End = v3TargetPos;
    PushStatus(MakeStatus(eStatus, PLAYER_AI::CalcRunTime(from, v3TargetPos, kRunPace), run));
    LookAt(v3TargetPos, false);
    PlayAnimation(kU_run);
}

// The status is there for the queue and the recording; the live motion is started directly below.
// OnExitStatus does nothing for eTBA_UMPIRE_MOTION, while playback starts the motion again from
// the status in OnEnterShowMessage.
void Umpire::PlayerMotionStatus(UMPIRE_TYPE eUType, int32_t eMotion, bool bUseForce) {
    TBE_UMPIRE motion;
    motion.eUType = eUType;
    motion.ePMotion = eMotion;
    std::unique_ptr<TBAStatus> status = MakeStatus(S::eTBA_UMPIRE_MOTION, 0.0f, motion);
    status->m_ApplyType = bUseForce ? TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE : TBA_STATUS_APPLY_TYPE::eTSAT_IGNORE_TIME;
    PushStatus(std::move(status));
    PlayAnimationAll(eMotion, bUseForce);
}

// Reuses the run's fields with another meaning: v3Start is where the umpire stands and v3End the
// point he faces. OnEnterShowMessage reads them the same way, so both must change together.
void Umpire::DefencePrepare4Replay(const Vector3& v3Target) {
    TBE_UMPIRE snapshot;
    snapshot.eUType = m_UmpireType;
    snapshot.ePMotion = m_LastMotion;
    snapshot.v3Start = GetPosition();
    snapshot.v3End = v3Target;
    PushStatus(MakeStatus(S::eTBA_UMPIRE_SET_POSITION, 0.0f, snapshot));
}

void Umpire::UmpireClearReplay() {
    std::unique_ptr<TBAStatus> marker = MakeStatus(S::eTBA_NONE, 0.0f, TBE_UMPIRE{});
    // Without an umpire payload the marker is passed over by OnExitStatus and the show methods,
    // which read TBE_UMPIRE only when eDType says it is there.
    marker->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
    marker->m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_IGNORE_TIME;
    PushStatus(std::move(marker));
}

void Umpire::Update() {
    if (DelayActive* delay = m_DelayActive.get()) delay->ForceUpdate();
    UpdateStatusList();
    // m_TBAStatus is dereferenced only after UpdateCurrStatus has returned true.
    if (!UpdateCurrStatus()) return;
    const TBAStatus& current = *m_TBAStatus;
    if (IsRun(current.m_eStatus))
        PlaceOnRun(current.D.Get<TBE_UMPIRE>(), current.m_fStartTime, current.m_fTargetTime, CLOCK());
}

// The place depends only on the time, not on earlier calls, so playback may jump. For a run from
// 10 s to 14 s, time 11 gives 0.25 of the way; times before 10 hold the start and times after 14
// the end.
void Umpire::PlaceOnRun(const TBE_UMPIRE& run, float fFrom, float fTo, float fNow) {
    // A run of no length is at its end.
    const float rate = fTo > fFrom ? std::clamp((fNow - fFrom) / (fTo - fFrom), 0.0f, 1.0f) : 1.0f;
    SetPosition(Vector3::Lerp(run.v3Start, run.v3End, rate));
}

void Umpire::OnExitStatus(const TBAStatus& tStatus) {
    if (tStatus.eDType != TBE_DATA_TYPE::eTDT_UMPIRE) return;
    const TBE_UMPIRE run = tStatus.D.Get<TBE_UMPIRE>();
    if (tStatus.m_eStatus == S::eTBA_UMPIRE_RETURN_RUN) {
        // The last Update may have placed the body short of the end, so it is put exactly there.
        SetPosition(run.v3End);
        LookAt(Vector3::zero(), false);
        PlayAnimation(kU_wait);
    } else if (tStatus.m_eStatus == S::eTBA_UMPIRE_RUN) {
        SetPosition(run.v3End);
        // If ready is already the last motion, the run is started first, so that ready is entered
        // anew from another state.
        if (m_LastMotion == kU_ready) PlayAnimation(kU_run);
        PlayAnimation(kU_ready);
        const Vector3 facing = FacingBase();
        LookAt(facing, false);
        // Taken last because the snapshot reads the current position and m_LastMotion, both of
        // which are final only now.
        DefencePrepare4Replay(facing);
    }
}

// ---------------------------------------------------------------- replay and playback

void Umpire::ShowMessage(const TBAStatus& tStatus) {
    // Must run before the copy: it finishes the status still held in m_TBOStatus, which the copy
    // overwrites.
    OnLeaveShowMessage();
    m_TBOStatus.Copy(tStatus);
    OnEnterShowMessage();
}

// Completes a shown run even if playback never reached its target time, so the next status starts
// from the right place. The plate umpire keeps the direction he ran in.
void Umpire::OnLeaveShowMessage() {
    if (m_TBOStatus.m_eStatus != S::eTBA_UMPIRE_RUN || m_TBOStatus.eDType != TBE_DATA_TYPE::eTDT_UMPIRE) return;
    SetPosition(m_TBOStatus.D.Get<TBE_UMPIRE>().v3End);
    PlayAnimation(kU_ready);
    if (IsBaseUmpire(m_UmpireType)) LookAt(FacingBase(), false);
}

void Umpire::OnEnterShowMessage() {
    if (m_TBOStatus.eDType != TBE_DATA_TYPE::eTDT_UMPIRE) return;
    const TBE_UMPIRE shown = m_TBOStatus.D.Get<TBE_UMPIRE>();
    switch (m_TBOStatus.m_eStatus) {
        case S::eTBA_UMPIRE_MOTION: PlayAnimation(shown.ePMotion); break;
        case S::eTBA_UMPIRE_SET_POSITION:
            // Placed before LookAt, which works out the direction from the current position.
            SetPosition(shown.v3Start);
            PlayAnimation(shown.ePMotion);
            LookAt(shown.v3End, false);
            break;
        // Only clip and facing are set here; UpdatePlayer moves the body along the path.
        case S::eTBA_UMPIRE_RUN:
            PlayAnimation(shown.ePMotion);
            LookAt(shown.v3End, false);
            break;
        default: break;
    }
}

// fActionTime is compared directly with the recorded start and target times, so it must be on the
// same clock as they are.
void Umpire::UpdatePlayer(float fActionTime) {
    if (!IsRun(m_TBOStatus.m_eStatus) || m_TBOStatus.eDType != TBE_DATA_TYPE::eTDT_UMPIRE) return;
    PlaceOnRun(m_TBOStatus.D.Get<TBE_UMPIRE>(), m_TBOStatus.m_fStartTime, m_TBOStatus.m_fTargetTime, fActionTime);
}

// Component handles are dropped before the body that carries them is destroyed. It may run twice,
// as when the manager calls it and the destructor follows: the second pass finds no body. Role and
// last motion are kept.
void Umpire::Destroy() {
    m_UmpireType = UMPIRE_TYPE::eUPT_NONE;
    ClearShowStatus();
    m_Animator = nullptr;
    m_Rotater = nullptr;
    m_DelayActive = nullptr;
    m_PlayerIK = nullptr;
    if (GameObject* body = m_BaseObject.get()) Object::DestroyImmediate(body);
    m_BaseObject = nullptr;
    ClearStatusList();
}

}  // namespace ballpark

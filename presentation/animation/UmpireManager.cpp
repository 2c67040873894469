/*
 * Runs the four umpires as a crew and turns match decisions into their motions and runs. Requests
 * for one umpire go through GetUmpire, which gives null before BuildUmpire and after Destroy, so
 * they then do nothing. The manager is also a status queue of its own: foul, home run and two-base
 * calls wait there, and when one leaves, OnExitStatus reports it to the current mode as a play
 * event. Update advances that queue and then each umpire's. Playback uses ShowMessage and
 * UpdatePlayer instead, routed by the umpire type stored in the status.
 */
#include "presentation/animation/UmpireManager.h"

#include <any>
#include <cmath>

#include "cards/RUNNER_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/MatchContext.h"
#include "match/players/DefenseMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using T = UMPIRE_TARGET;
using U = UMPIRE_TYPE;
using J = UMPIRE_JUDGE_TYPE;

// Where the plate umpire stands for a practice pitch, and the pitcher he faces there.
const Vector3 kPracticeStand(-3.47f, 0.0f, -3.45f);
const Vector3 kPitcherPlate(0.0f, 0.0f, 18.44f);
// Farther than this from his stand, a base umpire runs back at an inning's change.
constexpr float kReturnRunMetres = 1.0f;

// The motion of a judgement (none for a fair ball: the umpire in charge decides it).
int32_t JudgeMotion(J eUJType) {
    switch (eUJType) {
        case J::eUPJT_M_STRIKE1: return Umpire::kCU_call_strike_1;
        case J::eUPJT_M_STRIKE2: return Umpire::kCU_call_strike_2;
        case J::eUPJT_M_BALL: return Umpire::kCU_call_ball;
        case J::eUPJT_M_FOUL: return Umpire::kCU_call_foul;
        case J::eUPJT_M_STRIKE_OUT1: return Umpire::kCU_call_strikeout_1;
        case J::eUPJT_M_STRIKE_OUT2: return Umpire::kCU_call_strikeout_2;
        case J::eUPJT_S_BASE_OUT: return Umpire::kU_call_out_1;
        case J::eUPJT_S_BASE_SAFE: return Umpire::kU_call_safe_1;
        case J::eUPJT_S_FOUL: return Umpire::kU_call_foul;
        // A hit batter has no clip of its own here and shares the ball call.
        case J::eUPJT_S_HITBYPITCH: return Umpire::kCU_call_ball;
        // Zero stands for "no motion", which UmpireJudge tests; it cannot clash with a clip, as
        // the ids start at 4000000.
        default: return 0;
    }
}

}  // namespace

UmpireManager::UmpireManager(const MatchContext* context) : UmpireStatusQueue(context) {}

UmpireManager::~UmpireManager() {
    for (std::unique_ptr<Umpire>& umpire : m_UmpireList) umpire.reset();
}

void UmpireManager::BuildUmpire() {
    for (int type = 0; type < kUmpireCount; ++type) CreateUmpire(static_cast<U>(type));
    // Comes after the loop, since it places and animates umpires that must already exist.
    ResetPosition();
}

// The type is used as an index unchecked, so it must lie within 0 to kUmpireCount - 1. An umpire
// already in the slot is replaced, and his destructor takes his body with him.
void UmpireManager::CreateUmpire(UMPIRE_TYPE eUType) {
    auto umpire = std::make_unique<Umpire>(m_Context);
    umpire->BuildPlayer(eUType);
    m_UmpireList[static_cast<size_t>(eUType)] = std::move(umpire);
}

// Types outside the list, eUPT_CALL among them, give null. Callers rely on this in place of range
// checks of their own.
Umpire* UmpireManager::GetUmpire(UMPIRE_TYPE eUType) const {
    const int type = static_cast<int>(eUType);
    return type >= 0 && type < kUmpireCount ? m_UmpireList[static_cast<size_t>(type)].get() : nullptr;
}

// ---------------------------------------------------------------- places

void UmpireManager::PlaceAtStands() {
    ForEach([](Umpire& umpire) {
        // Position first: the turn toward home plate is worked out from where the body stands.
        umpire.SetPosition(Umpire::StandPosition(umpire.UmpireType()));
        umpire.LookAt(Vector3::zero(), false);
    });
}

void UmpireManager::ResetPosition() {
    PlaceAtStands();
    ForEach([](Umpire& umpire) {
        if (umpire.UmpireType() == U::eUPT_MAIN)
            umpire.PlayAnimationForce(Umpire::kCU_wait);
        else
            umpire.PlayAnimation(Umpire::kU_wait);
    });
}

void UmpireManager::DirectorResetPosition() {
    // Queued statuses go first, so that none from the earlier play is applied to the umpires after
    // they have been placed.
    ClearUmpireStatus();
    PlaceAtStands();
    ForEach([](Umpire& umpire) {
        umpire.PlayAnimationForce(umpire.UmpireType() == U::eUPT_MAIN ? Umpire::kCU_stand : Umpire::kU_ready);
        umpire.ForceAnimationUpdate(0.0f);
    });
    // ClearUmpireStatus empties the umpires' queues only; this one empties the manager's own queue
    // of calls.
    ClearStatusList();
}

// The distance decides between running and waiting. A first base umpire at (25, 0, 23) is 2 m from
// his stand and runs back; at (25, 0, 24.5) he is 0.5 m off and waits where he is, without being
// shifted. The run ends in Umpire::OnExitStatus, which turns him to home plate and starts the same
// wait.
void UmpireManager::UmpireReturnPosition() {
    for (U type : {U::eUPT_1B, U::eUPT_2B, U::eUPT_3B}) {
        Umpire* umpire = GetUmpire(type);
        if (!umpire) continue;
        const Vector3 stand = Umpire::StandPosition(type);
        if (Vector3::Distance(umpire->GetPosition(), stand) > kReturnRunMetres)
            umpire->UmpireRun(S::eTBA_UMPIRE_RETURN_RUN, stand);
        else
            umpire->PlayAnimation(Umpire::kU_wait);
    }
    if (Umpire* main = MAIN_UMPIRE()) main->PlayAnimation(Umpire::kU_wait);
}

void UmpireManager::SetPosition(UMPIRE_TYPE eUType, const Vector3& v3Pos) {
    if (Umpire* umpire = GetUmpire(eUType)) umpire->SetPosition(v3Pos);
}

void UmpireManager::SetActiveAllUmpire(bool bActive) {
    ForEach([bActive](Umpire& umpire) { umpire.SetActive(bActive, 0.0f); });
}

void UmpireManager::SetActiveSubUmpire(bool bActive) {
    ForEach([bActive](Umpire& umpire) {
        if (umpire.UmpireType() != U::eUPT_MAIN) umpire.SetActive(bActive, 0.0f);
    });
}

// ---------------------------------------------------------------- motions, judgements and runs

void UmpireManager::PlayAnimation(UMPIRE_TYPE eUType, int32_t eMotion) {
    if (Umpire* umpire = GetUmpire(eUType)) umpire->PlayAnimation(eMotion);
}

void UmpireManager::PlayAnimationForce(UMPIRE_TYPE eUType, int32_t eMotion) {
    if (Umpire* umpire = GetUmpire(eUType)) umpire->PlayAnimationForce(eMotion);
}

void UmpireManager::PlayerMotionStatus(UMPIRE_TYPE eUType, int32_t eMotion, bool bUseForce) {
    if (Umpire* umpire = GetUmpire(eUType)) umpire->PlayerMotionStatus(eUType, eMotion, bUseForce);
}

void UmpireManager::PlaySubUmpireAnimation(int32_t eMotion) {
    ForEach([eMotion](Umpire& umpire) {
        if (umpire.UmpireType() != U::eUPT_MAIN) umpire.PlayAnimation(eMotion);
    });
}

void UmpireManager::PlayAnimationAll(int32_t eMotion) {
    ForEach([eMotion](Umpire& umpire) { umpire.PlayAnimation(eMotion); });
}

void UmpireManager::UmpireJudge(BASE_ROLE bRole, UMPIRE_JUDGE_TYPE eUJType) {
    // The umpire of each base role: first, second and third base to theirs, home to the plate umpire.
    static constexpr U kInCharge[4] = {U::eUPT_1B, U::eUPT_2B, U::eUPT_3B, U::eUPT_MAIN};
    const int role = static_cast<int>(bRole);
    // Checked before the role indexes kInCharge; an undefined judgement leaves the umpire unturned
    // as well.
    if (role < 0 || role > 3 || !Enum<UMPIRE_JUDGE_TYPE>::IsDefined(eUJType)) return;
    Umpire* umpire = GetUmpire(kInCharge[role]);
    if (!umpire) return;
    umpire->LookAt(bRole == BASE_ROLE::eBR_HOME_BASE ? Vector3::zero() : DefenseMath::BasePosition(bRole), true);
    int32_t motion = JudgeMotion(eUJType);
    // JudgeMotion gives 0 for a fair ball, and only the first and second base umpires get a motion
    // here. For third base or home it stays 0, so that umpire turns but makes no call.
    if (eUJType == J::eUPJT_S_FAIR) {
        if (umpire->UmpireType() == U::eUPT_2B) motion = Umpire::kU_call_fair_L;
        if (umpire->UmpireType() == U::eUPT_1B) motion = Umpire::kU_call_fair_R;
    }
    // Not forced, so the call blends in if the motion before it has not ended.
    if (motion != 0) umpire->PlayerMotionStatus(umpire->UmpireType(), motion, false);
}

void UmpireManager::UmpireJudeStrikeOut(const TBAEPlayInfo& tplay_info) {
    // With an out count of 2 the plate umpire plays kCU_call_strikeout_2, with 3 he plays
    // kCU_call_strikeout_1.
    UmpireJudge(BASE_ROLE::eBR_HOME_BASE, tplay_info.OUT_COUNT() <= 2 ? J::eUPJT_M_STRIKE_OUT2 : J::eUPJT_M_STRIKE_OUT1);
}

// Sends the base umpires to their places for a ball in play, from the fielding result and the
// runners on first and second. The first base umpire goes in every such play, the second base
// umpire if either base is taken, the third base umpire only with a runner on second. Example: a
// normal result, an infielder catching and both bases taken send them to eUT_BASE1B_1,
// eUT_BASE2B_2 and eUT_BASE3B_2.
void UmpireManager::ActiveUmpireRun(TBAETeam* dteam) {
    if (!dteam) return;
    const DTEAM_RESULT result = dteam->DR_RESULT();
    // After a foul only the plate umpire reacts; no base umpire is sent running.
    if (result == DTEAM_RESULT::eDR_FOUL_BALL) {
        PlayAnimationForce(U::eUPT_MAIN, Umpire::kCU_stand);
        return;
    }
    if (result != DTEAM_RESULT::eDR_NORMAL && result != DTEAM_RESULT::eDR_HOME_RUN && result != DTEAM_RESULT::eDR_2BASE)
        return;
    const TBAEPlayInfo* play = m_Context ? m_Context->playInfo : nullptr;
    // Without play info or an attacking team both bases count as empty, and only the first base
    // umpire runs.
    const TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    const bool first = attack && attack->IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE);
    const bool second = attack && attack->IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE);

    PlayerMotionStatus(U::eUPT_MAIN, Umpire::kCU_stand, true);
    UmpireRun(U::eUPT_1B, T::eUT_BASE1B_1);
    // The second base umpire's place when there is no catcher and second base alone is taken.
    T later = T::eUT_BASE2B_1;
    // The catching player matters only for a normal result; home runs and two-base hits take the
    // branch without a catcher.
    const TBAEPlayer* catcher = result == DTEAM_RESULT::eDR_NORMAL ? dteam->CatchPlayer() : nullptr;
    if (catcher) {
        // An infield ball is covered from the infield side of second base, an outfield ball from
        // the outfield side.
        later = catcher->IS_INFIELDER() ? T::eUT_BASE2B_2 : T::eUT_BASE2B_3;
        if (first) UmpireRun(U::eUPT_2B, later);
    } else if (first) {
        UmpireRun(U::eUPT_2B, T::eUT_BASE2B_3);
    }
    if (second) {
        // With a runner on first he has already been sent above; without this test he would get a
        // second run status for the same play.
        if (!first) UmpireRun(U::eUPT_2B, later);
        UmpireRun(U::eUPT_3B, T::eUT_BASE3B_2);
    }
}

void UmpireManager::UmpireRun(UMPIRE_TYPE eUType, UMPIRE_TARGET eTarget) {
    if (Umpire* umpire = GetUmpire(eUType)) umpire->UmpireRun(eTarget);
}

// ---------------------------------------------------------------- the three play decisions

void UmpireManager::UmpireCallFoulBall() {
    // The default wait, kept when there is no hit ball or its angle is within kFarFoulDegrees.
    float duration = kFoulCallSeconds;
    const BBBallManager* balls = MatchContext::BALLS(m_Context);
    // The absolute value treats both sides of the field alike.
    if (const BBHitBallObject* ball = balls ? balls->HIT_BALL() : nullptr;
        ball && std::fabs(ball->BLRDegree()) > kFarFoulDegrees) {
        const float distance = ball->GetFirstImpactDistance(Vector3::zero());
        // A wide foul is called when the ball comes down, not after the fixed wait: past
        // kFarFoulMetres the time to reach that distance is used, otherwise the time of first
        // impact.
        duration = distance > kFarFoulMetres ? ball->GetReachTime(distance) : ball->GetFirstImpactTime();
    }
    QueueCall(S::eTBA_UMPIRE_FOUL_BALL, duration);
}

// No duration, so unlike a foul this call does not wait for the ball's flight.
void UmpireManager::UmpireCallHomeRun() { QueueCall(S::eTBA_UMPIRE_HOME_RUN, 0.0f); }

void UmpireManager::UmpireCall2Base() { QueueCall(S::eTBA_UMPIRE_2BASE, 0.0f); }

void UmpireManager::QueueCall(TBA_STATUS eStatus, float fDuration) {
    TBE_UMPIRE call;
    // Marks the call as belonging to no single umpire; ShowMessage uses this type to send it to
    // ShowMessageCall.
    call.eUType = U::eUPT_CALL;
    PushStatus(MakeStatus(eStatus, fDuration, call));
}

// The mode hears of a decision when its status leaves the queue, not when it is queued, so a foul
// is reported after its duration. Other statuses end without an event, and without a current mode
// the event is dropped.
void UmpireManager::OnExitStatus(const TBAStatus& tStatus) {
    PLAY_EVENT change = PLAY_EVENT::ePE_NONE;
    switch (tStatus.m_eStatus) {
        case S::eTBA_UMPIRE_FOUL_BALL: change = PLAY_EVENT::ePE_UPIRE_CHANGE_FOULBALL_STATE; break;
        case S::eTBA_UMPIRE_HOME_RUN: change = PLAY_EVENT::ePE_UPIRE_CHANGE_HOMERUN_STATE; break;
        case S::eTBA_UMPIRE_2BASE: change = PLAY_EVENT::ePE_UPIRE_CHANGE_2BASERUN_STATE; break;
        default: return;
    }
    if (BehaviourExt* mode = TINFO::PMANAGER()) mode->OnPlayEvent(static_cast<int32_t>(change), std::any());
}

// ---------------------------------------------------------------- the plate umpire for the match modes

void UmpireManager::ShowMainUmpire(bool bShow) {
    if (Umpire* main = MAIN_UMPIRE()) main->SetActive(bShow, 0.0f);
}

void UmpireManager::SetMainUmpirePosition(const Vector3& v3Pos) { SetPosition(U::eUPT_MAIN, v3Pos); }

void UmpireManager::MainUmpireLastSample(int32_t clip) {
    if (Umpire* main = MAIN_UMPIRE()) main->LastSample(clip);
}

void UmpireManager::MainUmpirePractice() {
    Umpire* main = MAIN_UMPIRE();
    if (!main) return;
    main->SetPosition(kPracticeStand);
    main->LookAt(kPitcherPlate, false);
    main->PlayAnimation(Umpire::kU_wait);
}

// ---------------------------------------------------------------- replay

void UmpireManager::DefencePrepare4Replay() {
    // Every umpire is recorded facing home plate, whereas the snapshot at the end of a run records
    // the base he faces.
    ForEach([](Umpire& umpire) { umpire.DefencePrepare4Replay(Vector3::zero()); });
}

void UmpireManager::UmpireClearReplay() {
    ForEach([](Umpire& umpire) { umpire.UmpireClearReplay(); });
}

// Gives one entry per umpire type, a default Turn where there is no umpire or rotator. Skipping
// those would shift the later entries, and RestoreTurns finds each turn by its index.
std::vector<SmoothRotator::Turn> UmpireManager::CurrentTurns() const {
    std::vector<SmoothRotator::Turn> turns;
    for (int type = 0; type < kUmpireCount; ++type) {
        const Umpire* umpire = GetUmpire(static_cast<UMPIRE_TYPE>(type));
        const SmoothRotator* rotator = umpire ? umpire->ROTATER() : nullptr;
        turns.push_back(rotator ? rotator->CurrentTurn() : SmoothRotator::Turn{});
    }
    return turns;
}

void UmpireManager::RestoreTurns(const std::vector<SmoothRotator::Turn>& turns) {
    // Bounded by both counts: a shorter list leaves the remaining umpires as they are, and surplus
    // entries are ignored.
    for (int type = 0; type < kUmpireCount && type < static_cast<int>(turns.size()); ++type) {
        const Umpire* umpire = GetUmpire(static_cast<UMPIRE_TYPE>(type));
        if (SmoothRotator* rotator = umpire ? umpire->ROTATER() : nullptr)
            rotator->RestoreTurn(turns[static_cast<std::size_t>(type)]);
    }
}

void UmpireManager::ClearUmpireStatus() {
    ForEach([](Umpire& umpire) { umpire.ClearStatusList(); });
}

void UmpireManager::ShowMessage(const TBAStatus& tStatus) {
    // The payload may be read as TBE_UMPIRE only with this data type; the replay-clear marker,
    // which has no body, stops here.
    if (tStatus.eDType != TBE_DATA_TYPE::eTDT_UMPIRE) return;
    const U type = tStatus.D.Get<TBE_UMPIRE>().eUType;
    if (Umpire* umpire = GetUmpire(type)) {
        umpire->ShowMessage(tStatus);
    } else if (type == U::eUPT_CALL) {
        ShowMessageCall(tStatus);
    }
}

// The call is only stored: no body is moved and no play event is sent, so showing a recorded
// decision does not trigger it again.
void UmpireManager::ShowMessageCall(const TBAStatus& tStatus) { m_TBOStatus.Copy(tStatus); }

void UmpireManager::UpdatePlayer(float fActionTime) {
    ForEach([fActionTime](Umpire& umpire) { umpire.UpdatePlayer(fActionTime); });
}

void UmpireManager::Update() {
    // The manager's calls are handled first, so an event sent from OnExitStatus reaches the mode
    // before the umpires take their step. The result of UpdateCurrStatus is not needed, as a call
    // has no path to move along.
    UpdateStatusList();
    UpdateCurrStatus();
    ForEach([](Umpire& umpire) { umpire.Update(); });
}

// Empties the slots as well, so BuildUmpire is needed before the crew can be used again.
void UmpireManager::Destroy() {
    for (std::unique_ptr<Umpire>& umpire : m_UmpireList) {
        if (umpire) umpire->Destroy();
        umpire.reset();
    }
    ClearShowStatus();
    ClearStatusList();
}

std::unique_ptr<UmpireCrew> ClientUmpireCrewMaker::MakeUmpireCrew(const MatchContext* context) const {
    auto umpires = std::make_unique<UmpireManager>(context);
    // The crew is initialized before the umpires are built, and the caller receives it ready
    // placed, as its owner.
    umpires->Initialize();
    umpires->BuildUmpire();
    return umpires;
}

}  // namespace ballpark

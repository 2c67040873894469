/*
 * Turns umpire calls into timed entries and lets the match clock decide when their state changes
 * go out. The call methods only push onto m_Queue; Update takes the entries, stamps each with an
 * end time and makes it m_Current, and EndDecision passes its change to the play manager. Nothing
 * is raised before Update runs, so even a call of zero length waits for the next step.
 */
#include "presentation/UmpireManager.h"

#include <any>
#include <cmath>

#include "foundation/BehaviourExt.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"

namespace ballpark {

namespace {

constexpr float kFoulCallSeconds = 1.0f;
constexpr float kFarFoulDegrees = 60.0f;
constexpr float kFarFoulMetres = 80.0f;

}  // namespace

void UmpireManager::UmpireCallFoulBall() {
    float duration = kFoulCallSeconds;
    const BBBallManager* balls = R27_GLOBAL::PS_BALLMAMANAGER();
    if (const BBHitBallObject* ball = balls ? balls->HIT_BALL() : nullptr;
        ball && std::fabs(ball->BLRDegree()) > kFarFoulDegrees) {
        const float distance = ball->GetFirstImpactDistance(Vector3::zero());
        // A ball at -75 degrees that lands 95 m out lasts GetReachTime(95); at 70 m it lasts
        // GetFirstImpactTime.
        duration = distance > kFarFoulMetres ? ball->GetReachTime(distance) : ball->GetFirstImpactTime();
    }
    m_Queue.push_back({PLAY_EVENT::ePE_UPIRE_CHANGE_FOULBALL_STATE, duration, 0.0f});
}

void UmpireManager::UmpireCallHomeRun() { m_Queue.push_back({PLAY_EVENT::ePE_UPIRE_CHANGE_HOMERUN_STATE, 0.0f, 0.0f}); }

void UmpireManager::UmpireCall2Base() { m_Queue.push_back({PLAY_EVENT::ePE_UPIRE_CHANGE_2BASERUN_STATE, 0.0f, 0.0f}); }

void UmpireManager::Update() {
    // A raised change may queue or drop decisions: the queue is taken before it is applied.
    std::vector<Decision> queued;
    queued.swap(m_Queue);
    for (Decision& decision : queued) {
        // With two zero-length calls queued, the first is raised here as the second starts, and
        // the second after the loop in the same step.
        EndDecision();
        decision.fEnd = R27_GLOBAL::FIXED_TIME() + decision.fDuration;
        m_Current = decision;
    }
    if (m_Current && R27_GLOBAL::FIXED_TIME() >= m_Current->fEnd) EndDecision();
}

void UmpireManager::EndDecision() {
    if (!m_Current) return;
    const PLAY_EVENT change = m_Current->eChange;
    // Cleared before the event goes out, so a handler that comes back into EndDecision finds
    // nothing to raise twice.
    m_Current.reset();
    if (BehaviourExt* mode = TINFO::PMANAGER()) mode->OnPlayEvent(static_cast<int32_t>(change), std::any());
}

std::unique_ptr<UmpireCrew> ClientUmpireCrewMaker::MakeUmpireCrew() const {
    auto umpires = std::make_unique<UmpireManager>();
    umpires->Initialize();
    umpires->BuildUmpire();
    return umpires;
}

}  // namespace ballpark

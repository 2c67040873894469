/*
 * Plays a computed flight on a scene object: it moves the ball and its shadow along the path and
 * posts the play events. BuildBall computes the path and SetActive restarts the clock; from then
 * on SelfAdvance, called from the engine's update methods, goes through ForceUpdate to BallUpdate.
 * Balls with update type e_BUT_OUTSIDE or e_BUT_TBEPLAYER skip SelfAdvance and move when
 * ForceUpdate is called directly. The event flags last for one flight and are cleared by
 * Initialize, which therefore comes before the next build.
 */
#include "match/physics/BBHitBallObject.h"

#include <any>

#include "engine/time/Time.h"

#include "foundation/BehaviourExt.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {
constexpr float kShadowY = 0.04f;
constexpr float kBallLift = 0.02f;
constexpr float kHomeRunLead = 0.1f;
constexpr int kShadowScaleMinRow = 15;   // eAR_BALL_SHADOW_SCALE_MIN
constexpr int kShadowScaleMaxRow = 16;   // eAR_BALL_SHADOW_SCALE_MAX
constexpr int kShadowHeightMaxRow = 17;  // eAR_BALL_SHADOW_HEIGHT_MAX
}  // namespace

// Without the rule table the shadow limits keep their earlier values.
template <class TModel>
void BBFlightBallObject<TModel>::Initialize() {
    m_fOrigForce = 0.0f;
    m_bActive = false;
    m_bReportHomeRun = false;
    m_bImpacted = false;
    m_bImpactEnd = false;
    m_fActionTime = 0.0f;
    m_eUpdateType = BALL_UPDATE_TYPE::e_BUT_NORMAL;
    m_v3LastPos = Vector3::zero();
    if (Transform* t = transform()) t->localScale(Vector3::one());
    m_Ball.Initialize();
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    if (const auto* adjust = tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr) {
        m_fHeightMax = adjust->GetData(kShadowHeightMaxRow);
        m_fScaleMin = adjust->GetData(kShadowScaleMinRow);
        m_fScaleMax = adjust->GetData(kShadowScaleMaxRow);
    }
}

template <class TModel>
void BBFlightBallObject<TModel>::Report(int32_t ePlayEvent) const {
    // Raised after the match's step (the balls step on their own): the match handles it before its
    // next one.
    if (const MatchContext* context = PLAY_CONTEXT()) context->Post(ePlayEvent);
}

// Reports once per flight, shortly ahead of the crossing: a home run time of 3.0 is reported from
// about 2.9. The first two arcs are looked at, so a ball that bounces once and then clears the
// fence counts too.
template <class TModel>
bool BBFlightBallObject<TModel>::CheckHomeRun(float fTime) {
    if (m_bReportHomeRun) return false;
    const BBThrowBallBound& arc0 = m_Ball.Bound(0);
    bool report = arc0.BOverFence() && fTime >= HomeRunTime(arc0) - kHomeRunLead;
    if (!report && m_Ball.BoundCount() > 1) {
        const BBThrowBallBound& arc1 = m_Ball.Bound(1);
        report = arc1.BOverFence() && fTime > HomeRunTime(arc1) - kHomeRunLead;
    }
    if (!report) return false;
    m_bReportHomeRun = true;
    Report(BallPlayEvent::ePE_TBA_HOMERUN_END);
    return true;
}

// Returns true when the flight was handled in this step, including the step that ends it, which
// tells ForceUpdate to refresh the shadow.
template <class TModel>
bool BBFlightBallObject<TModel>::BallUpdate(float fDelta) {
    if (!m_bActive) return false;
    m_fActionTime += fDelta;
    Transform* t = transform();
    if (!(m_fActionTime > m_Ball.BLiveTime())) {
        const Vector3 p = GetPosition();
        if (t) t->position(Vector3(p.x, p.y + kBallLift, p.z));
        // The configured arc count can exceed the arcs really built, so the index is checked
        // before Bound is read.
        const int lastArc = BBMath::CLASS_VALUES().ciBallImpactCount - 1;
        if (!m_bImpacted && m_fActionTime >= m_Ball.Bound(0).BImpactTime()) {
            m_bImpacted = true;
            Report(BallPlayEvent::ePE_TBA_BALL_BOUND);
        } else if (!m_bImpactEnd && lastArc >= 0 && lastArc < m_Ball.BoundCount() &&
                   m_fActionTime >= m_Ball.Bound(lastArc).BImpactTime()) {
            m_bImpactEnd = true;
            Report(BallPlayEvent::ePE_TBA_BALL_BOUND_END);
        }
        CheckHomeRun(m_fActionTime);
    } else {
        // The home run goes out a step before the ball's end. The ball stays active, and on the
        // next call the report flag lets the end branch run.
        if (CheckHomeRun(m_fActionTime)) return true;  // the next step ends the flight
        m_bActive = false;
        if (t) t->position(m_Ball.GetPosition(m_Ball.BLiveTime()));
        Report(BallPlayEvent::ePE_TBA_BALL_END);
    }
    return true;
}

// Grows linearly with height up to the limit, then stays: with scales 1 to 2 and a height limit of
// 20, a ball at 10 gets 1.5.
template <class TModel>
void BBFlightBallObject<TModel>::UpdateShadow(float fBallY) {
    const float s = fBallY > m_fHeightMax ? m_fScaleMax
                                          : m_fScaleMin + (fBallY / m_fHeightMax) * (m_fScaleMax - m_fScaleMin);
    if (Transform* shadow = BShadow.get()) shadow->localScale(Vector3(s, 1.0f, s));
}

template <class TModel>
void BBFlightBallObject<TModel>::ForceUpdate(float fDelta) {
    if (!BallUpdate(fDelta)) return;
    const Vector3 ball = transform()->position();
    UpdateShadow(ball.y);
    // A ball lower than the shadow plane would sit beneath its own shadow, so the shadow drops
    // below the ground.
    m_v3Pos = Vector3(ball.x, ball.y < kShadowY ? -1.0f : kShadowY, ball.z);
    if (Transform* shadow = BShadow.get()) shadow->position(m_v3Pos);
}

template <class TModel>
void BBFlightBallObject<TModel>::SetActive(bool bActive) {
    m_bActive = bActive;
    m_fActionTime = 0.0f;
    // A ball started inside a fixed step may get its own FixedUpdate in that same step; the mark
    // lets SelfAdvance skip it.
    m_bHeldInStartStep = bActive && Time::inFixedTimeStep();
    m_fStartStepTime = Time::fixedTime();
}

template <class TModel>
void BBFlightBallObject<TModel>::SelfAdvance(float fDelta) {
    if (m_eUpdateType == BALL_UPDATE_TYPE::e_BUT_OUTSIDE || m_eUpdateType == BALL_UPDATE_TYPE::e_BUT_TBEPLAYER) return;
    if (m_bHeldInStartStep) {
        m_bHeldInStartStep = false;
        // The fixed time tells the start step from a later one: started at 5.00, the ball skips a
        // call at 5.00 but moves on one at 5.02.
        if (Time::inFixedTimeStep() && Time::fixedTime() == m_fStartStepTime) return;
    }
    ForceUpdate(fDelta);
}

template <class TModel>
void BBFlightBallObject<TModel>::SetBallSize(float fSize) {
    if (Transform* t = transform()) t->localScale(Vector3(fSize, fSize, fSize));
}

// Not a pure read: a clock past the end of the flight is set back to the end.
template <class TModel>
Vector3 BBFlightBallObject<TModel>::GetPosition() {
    if (m_fActionTime >= m_Ball.BLiveTime()) m_fActionTime = m_Ball.BLiveTime();
    return m_Ball.GetPosition(m_fActionTime);
}

// The template bodies live in this source file, so each model type needs its instantiation here to
// link.
template class BBFlightBallObject<BBHitBall>;
template class BBFlightBallObject<BBThrowBall>;

// ------------------------------------------------------------------------------------------ hit ball

bool BBHitBallObject::BuildBall(bool bPhysicForce, BALL_UPDATE_TYPE eUpdateType) {
    m_eUpdateType = eUpdateType;
    m_Ball.BuildBall(bPhysicForce);
    SetActive(true);
    return true;
}

// The fixed step is the ball's clock step, whatever the frame rate.
void BBHitBallObject::FixedUpdate() { SelfAdvance(Time::fixedDeltaTime()); }

// --------------------------------------------------------------------------------------- thrown ball

bool BBThrowBallObject::BuildBall(bool bPhysicForce, float fRate, BALL_UPDATE_TYPE eUpdateType) {
    m_eUpdateType = eUpdateType;
    // A failed build leaves the active state and clock untouched, but the update type has already
    // changed.
    if (!m_Ball.BuildBall(bPhysicForce, fRate)) return false;
    SetActive(true);
    return true;
}

// The option picks one of the two update methods, so the ball isn't advanced twice. The hit ball
// ignores it and uses the fixed step.
void BBThrowBallObject::Update() {
    if (!GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) SelfAdvance(R27_GLOBAL::UPDATE_TIME());
}

void BBThrowBallObject::FixedUpdate() {
    if (GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) SelfAdvance(Time::fixedDeltaTime());
}

}  // namespace ballpark

/*
 * Drives two trials of ball flight: one computes its paths in closed form and moves plain objects
 * along them, the other hands random launch values to the game's batted ball. BBallTest2 needs
 * Start before Update, as Start sets the speed, the balls and the start points. BBBallTest
 * launches when OnPhysicHit or OnHit3 is called, and both share Launch.
 */
#include "match/physics/devtools/BBallTest.h"

#include <cmath>

#include "engine/log/Console.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBMath.h"

namespace ballpark {

namespace {

constexpr float kDegToRad = 0.017453292f;

// A missing object is logged and returned as null, so users of the result must test it.
GameObject* Found(const char* name, const char* missing) {
    GameObject* found = GameObject::Find(name);
    if (!found) engine::Console::Log(missing);
    return found;
}

BBHitBallObject* BattedBall(const char* name) {
    GameObject* ball = GameObject::Find(name);
    return ball ? ball->GetComponent<BBHitBallObject>() : nullptr;
}

}  // namespace

void BBallTest2::Start() {
    // Computed once: the defaults give 5 / 0.149, about 33.56, and later changes to force or mass
    // have no effect until Start runs again.
    fVelocity = fForce / fMass;
    hitball1 = Found("HTBall1", "hitball1 == null");
    hitball2 = Found("HTBall2", "hitball2 == null");
    v3StartPos1 = Vector3(0.0f, 1.0f, 0.0f);
    v3StartPos2 = Vector3(1.0f, 1.0f, 0.0f);
}

Vector3 BBallTest2::Position1(float t) const {
    const float a = fTheta * kDegToRad;
    // With the default force, mass and angle, t = 1 rises 5.83 - 4.905, so the ball stands near y
    // 1.92 and z 33.05.
    return v3StartPos1 + Vector3(0.0f, fVelocity * std::sin(a) * t - 4.905f * t * t, fVelocity * std::cos(a) * t);
}

Vector3 BBallTest2::Position2(float t) const {
    const float a = fTheta * kDegToRad;
    const float b = fWindTheta * kDegToRad;
    // The wind acts as a constant velocity, not an acceleration, and a positive angle pushes the
    // ball down.
    return v3StartPos2 + Vector3(0.0f, fVelocity * std::sin(a) * t - 4.905f * t * t - t * fWindForce * std::sin(b),
                                 fVelocity * std::cos(a) * t + fWindForce * std::cos(b) * t);
}

void BBallTest2::Update() {
    // Positions follow from the total time rather than from steps, so the frame rate does not bend
    // the path.
    fTime += engine::Time::deltaTime();
    if (GameObject* ball = hitball1.get()) ball->transform()->position(Position1(fTime));
    if (GameObject* ball = hitball2.get()) ball->transform()->position(Position2(fTime));
}

void BBBallTest::Start() {
    m_Camera3D = Found("Camera3D", "m_Camera3D == null");
    m_HitBall = Found("HTBall3", "m_HitBall == null");
    engine::Console::Log("FData = " + engine::Format("{0}", BBMath::CalcRateFloat(-10.0f, -20.0f, 0.14f)));
}

void BBBallTest::Launch(BBHitBallObject& ball) {
    // Separate statements fix the order of the draws; reordering them changes the launches a given
    // random seed yields.
    const float lh = engine::Random::Range(0.0f, 40.0f);
    const float lr = engine::Random::Range(-80.0f, 80.0f);
    const float force = engine::Random::Range(300.0f, 400.0f);
    ball.BLHDegree(lh);
    ball.BLRDegree(lr);
    ball.BForce(force);
    ball.BHitPos(Vector3(kStartX, kStartY, kStartZ));
    ball.BuildBall(false, BALL_UPDATE_TYPE::e_BUT_NORMAL);
}

bool BBBallTest::OnPhysicHit() {
    // Looked up by name on each call, so it works without m_HitBall.
    BBHitBallObject* ball = BattedBall("HTBall3");
    if (!ball) return false;
    ball->transform()->position(Vector3(0.0f, 1.0f, 0.0f));
    ball->Initialize();
    Launch(*ball);
    return true;
}

bool BBBallTest::OnHit3() {
    BBHitBallObject* ball = BattedBall("HTBall");
    if (!ball) return false;
    Launch(*ball);
    return true;
}

}  // namespace ballpark

#pragma once
// Developer trial scripts of the ball flight model (metres and seconds, y up).
//
// BBallTest2 flies two objects side by side from a launch force and angle: "HTBall1" on the plain
// ballistic path from (0, 1, 0), "HTBall2" from (1, 1, 0) with a wind of force W at angle b added:
//
//     ball 1: start1 + (0, v sin a t - 4.905 t², v cos a t)
//     ball 2: start2 + (0, v sin a t - 4.905 t² - t W sin b, v cos a t + W cos b t),  v = force / mass
//
// BBBallTest fires the game's batted ball ("HTBall3", or "HTBall" for OnHit3) with a random launch
// angle (0..40°), direction (-80..80°) and force (300..400), drawn in that order from the process
// random source, from the point (0.18, 0.84, 0.85); it writes "FData = -11.4" when it starts.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class BBHitBallObject;

class BBallTest2 : public Cloneable<BBallTest2> {
public:
    float fForce = 5.0f;
    float fMass = 0.149f;
    float fVelocity = 0.0f;
    float fTheta = 10.0f;      // launch angle, degrees
    float fWindTheta = 10.0f;  // wind angle, degrees
    float fWindForce = 1.0f;
    float fTime = 0.0f;
    Vector3 v3StartPos1;
    Vector3 v3StartPos2;
    Ref<GameObject> hitball1;
    Ref<GameObject> hitball2;

    // The speed, the two balls ("hitball1 == null" or "hitball2 == null" logged when one is missing)
    // and the two start points.
    void Start() override;
    // The time grows by the frame time and each ball stands on its path.
    void Update() override;
    // The two paths at a time.
    Vector3 Position1(float t) const;
    Vector3 Position2(float t) const;
};

class BBBallTest : public Cloneable<BBBallTest> {
public:
    static constexpr float kStartX = 0.18f, kStartY = 0.84f, kStartZ = 0.85f;

    Ref<GameObject> m_Camera3D;
    Ref<GameObject> m_HitBall;

    // Finds "Camera3D" and "HTBall3" ("m_Camera3D == null" or "m_HitBall == null" logged when
    // missing) and writes "FData = " with the rate float of -10 to -20 at 0.14.
    void Start() override;
    // "HTBall3"'s batted ball put at (0, 1, 0), reset and launched at random; false without one.
    bool OnPhysicHit();
    // The same launch on "HTBall"'s batted ball, neither moved nor reset first; false without one.
    bool OnHit3();
    void OnBallHit() {}
    void FixedUpdate() override {}

private:
    static void Launch(BBHitBallObject& ball);
};

}  // namespace ballpark

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "MathExpect.h"
#include "engine/math/Math.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using mathtest::EulerNear;
using mathtest::Near;
using mathtest::SameRotation;

TEST(Quaternion, PositiveTurnAboutYTakesForwardTowardRight) {
    // Rotation by +a about y maps (0, 0, 1) to (sin a, 0, cos a).
    const float angles[] = {90.0f, 30.0f, 180.0f, -45.0f, 270.0f};
    for (float a : angles) {
        const float r = a * 3.14159265f / 180.0f;
        const Vector3 expected(std::sin(r), 0.0f, std::cos(r));
        EXPECT_TRUE(Near(Quaternion::AngleAxis(a, Vector3::up()) * Vector3::forward(), expected, 1e-6f)) << a;
        EXPECT_TRUE(Near(Quaternion::Euler(0.0f, a, 0.0f) * Vector3::forward(), expected, 1e-6f)) << a;
    }
    EXPECT_TRUE(Near(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::forward(), Vector3::right(), 1e-6f));
    // Positive pitch tips forward down; positive roll turns up toward -x.
    EXPECT_TRUE(Near(Quaternion::Euler(90.0f, 0.0f, 0.0f) * Vector3::forward(), Vector3::down(), 1e-6f));
    EXPECT_TRUE(Near(Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::up(), Vector3::left(), 1e-6f));
}

TEST(Quaternion, EulerRotatesAboutZThenXThenY) {
    const Vector3 triples[] = {{10.0f, 20.0f, 30.0f}, {-40.0f, 200.0f, 75.0f}, {89.0f, -15.0f, 300.0f},
                               {0.0f, 90.0f, 90.0f}};
    for (const Vector3& e : triples) {
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed, 1e-6f)) << e.x << " " << e.y << " " << e.z;
    }
    // Worked by hand: z 90 takes up to -x, then y 90 takes -x to +z. (y first would leave up on -x.)
    EXPECT_TRUE(Near(Quaternion::Euler(0.0f, 90.0f, 90.0f) * Vector3::up(), Vector3::forward(), 1e-6f));
    // x 90 takes forward to down, which y 90 leaves alone.
    EXPECT_TRUE(Near(Quaternion::Euler(90.0f, 90.0f, 0.0f) * Vector3::forward(), Vector3::down(), 1e-6f));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    const Vector3 triples[] = {{10.0f, 20.0f, 30.0f}, {350.0f, 200.0f, 5.0f}, {45.0f, 0.0f, 0.0f},
                               {0.0f, 359.5f, 0.0f},  {80.0f, 100.0f, 260.0f}, {300.0f, 45.0f, 135.0f},
                               {0.0f, 0.0f, 0.0f},    {89.9f, 10.0f, 20.0f},   {271.0f, 330.0f, 180.0f}};
    for (const Vector3& e : triples) {
        const Vector3 back = Quaternion::Euler(e).eulerAngles();
        EXPECT_TRUE(EulerNear(back, e, 2e-3f));
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), Quaternion::Euler(e), 1e-6f));
    }
}

TEST(Quaternion, EulerAnglesAreEachIn0To360) {
    EXPECT_TRUE(EulerNear(Quaternion::Euler(-10.0f, -20.0f, -30.0f).eulerAngles(), {350.0f, 340.0f, 330.0f}, 2e-3f));
    const float tiny[] = {-1e-4f, -1e-6f, -0.0f, 1e-6f, 720.0f, -360.0f};
    for (float a : tiny) {
        const Vector3 e = Quaternion::Euler(a, a, a).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f) << a;
            EXPECT_LT(e[i], 360.0f) << a;
            EXPECT_FALSE(std::signbit(e[i])) << a;
        }
    }
    // Pitch beyond 90 comes back as the equivalent x in [270, 360) or [0, 90] with y and z turned over.
    EXPECT_TRUE(EulerNear(Quaternion::Euler(120.0f, 0.0f, 0.0f).eulerAngles(), {60.0f, 180.0f, 180.0f}, 2e-3f));
}

TEST(Quaternion, EulerAnglesAtGimbalLockGiveTheTurnToY) {
    // At x = 90 only y - z matters; at x = 270 only y + z.
    EXPECT_TRUE(EulerNear(Quaternion::Euler(90.0f, 30.0f, 0.0f).eulerAngles(), {90.0f, 30.0f, 0.0f}, 2e-3f));
    EXPECT_TRUE(EulerNear(Quaternion::Euler(90.0f, 30.0f, 20.0f).eulerAngles(), {90.0f, 10.0f, 0.0f}, 2e-3f));
    EXPECT_TRUE(EulerNear(Quaternion::Euler(270.0f, 30.0f, 20.0f).eulerAngles(), {270.0f, 50.0f, 0.0f}, 2e-3f));
}

TEST(Quaternion, EulerAnglesNearTheLockStillRebuildTheRotation) {
    // Close to x = +-90 the single angles are ill-conditioned, but the triple must give back the rotation.
    const Vector3 triples[] = {{89.99f, 10.0f, 20.0f}, {89.999f, 250.0f, 140.0f}, {270.01f, 33.0f, 300.0f},
                               {-89.995f, 0.0f, 75.0f}};
    const Vector3 probes[] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (const Vector3& e : triples) {
        const Quaternion q = Quaternion::Euler(e);
        const Quaternion rebuilt = Quaternion::Euler(q.eulerAngles());
        for (const Vector3& p : probes) {
            EXPECT_TRUE(Near(rebuilt * p, q * p, 2e-5f)) << e.x << " " << e.y << " " << e.z;
        }
    }
}

TEST(Quaternion, LookRotationTurnsForwardOntoTheDirection) {
    struct Case {
        Vector3 forward;
        Vector3 euler;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}},
        {{-2.0f, 0.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
        {{0.0f, 0.0f, -1.0f}, {0.0f, 180.0f, 0.0f}},
        {{1.0f, 0.0f, 1.0f}, {0.0f, 45.0f, 0.0f}},
        {{0.0f, -1.0f, 1.0f}, {45.0f, 0.0f, 0.0f}},
        {{0.0f, 1.0f, 0.0f}, {270.0f, 0.0f, 0.0f}}, // parallel to up: the shortest turn from +z
        {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward);
        EXPECT_TRUE(EulerNear(q.eulerAngles(), c.euler, 1e-3f)) << c.forward.x << " " << c.forward.y;
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized(), 1e-6f));
    }
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()).Equals(Quaternion::identity()));
    // With another up: looking along +x with +z up rolls the y axis onto +z.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::right(), Vector3::forward());
    EXPECT_TRUE(Near(rolled * Vector3::up(), Vector3::forward(), 1e-6f));
}

TEST(Quaternion, LerpClampsNormalisesAndTakesTheShortWay) {
    const Quaternion a = Quaternion::identity();
    // Yaw 270 is a quarter turn the other way: dot with identity is negative, so the lerp flips it.
    const Quaternion b = Quaternion::Euler(0.0f, 270.0f, 0.0f);
    ASSERT_LT(Quaternion::Dot(a, b), 0.0f);
    const Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(mid, mid)), 1.0f, 1e-6f);
    EXPECT_TRUE(EulerNear(mid.eulerAngles(), {0.0f, 315.0f, 0.0f}, 1e-3f)); // the long way would be 135
    EXPECT_TRUE(EulerNear(Quaternion::Slerp(a, b, 0.5f).eulerAngles(), {0.0f, 315.0f, 0.0f}, 1e-3f));

    const Quaternion quarter = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, quarter, 2.0f), quarter, 1e-6f));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, quarter, -1.0f), a, 1e-6f));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, quarter, 2.0f), quarter, 1e-6f));
    // Unclamped t = 2: normalise (0, 2 sin 45, 0, 1 + 2 (cos 45 - 1)): yaw 2 atan(1.41421 / 0.41421) = 147.35.
    EXPECT_TRUE(EulerNear(Quaternion::LerpUnclamped(a, quarter, 2.0f).eulerAngles(), {0.0f, 147.35f, 0.0f}, 1e-2f));
    // Slerp unclamped keeps going at a constant rate.
    EXPECT_TRUE(EulerNear(Quaternion::SlerpUnclamped(a, quarter, 1.5f).eulerAngles(), {0.0f, 135.0f, 0.0f}, 1e-3f));
}

TEST(Quaternion, SlerpIsUniformInAngle) {
    const Quaternion a = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    const Quaternion b = Quaternion::Euler(0.0f, 130.0f, 0.0f);
    EXPECT_TRUE(EulerNear(Quaternion::Slerp(a, b, 0.25f).eulerAngles(), {0.0f, 40.0f, 0.0f}, 1e-3f));
    EXPECT_TRUE(EulerNear(Quaternion::Slerp(a, b, 0.75f).eulerAngles(), {0.0f, 100.0f, 0.0f}, 1e-3f));
    // Nearly equal rotations fall back on the normalised lerp without losing the way.
    const Quaternion c = Quaternion::Euler(0.0f, 10.5f, 0.0f);
    EXPECT_TRUE(EulerNear(Quaternion::Slerp(a, c, 0.5f).eulerAngles(), {0.0f, 10.25f, 0.0f}, 1e-3f));
}

TEST(Quaternion, AngleAndRotateTowards) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(b, b), 0.0f);
    const Quaternion minusB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_EQ(Quaternion::Angle(b, minusB), 0.0f);
    // The runtime's equality does not see the sign flip as the same rotation.
    EXPECT_TRUE(b == b);
    EXPECT_TRUE(b != minusB);

    EXPECT_TRUE(EulerNear(Quaternion::RotateTowards(a, b, 30.0f).eulerAngles(), {0.0f, 30.0f, 0.0f}, 1e-3f));
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 120.0f).Equals(b));
}

TEST(Quaternion, FromToRotation) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()) * Vector3::forward(),
                     Vector3::right(), 1e-6f));
    const Vector3 from(1.0f, 2.0f, 3.0f);
    const Vector3 to(-2.0f, 0.5f, 1.0f);
    EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized(), 1e-5f));
    // Opposite horizontal directions turn about the vertical.
    EXPECT_TRUE(EulerNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()).eulerAngles(),
                          {0.0f, 180.0f, 0.0f}, 1e-3f));
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down(), 1e-6f));
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()).Equals(Quaternion::identity()));
}

TEST(Quaternion, InverseCompositionAndAxisAngle) {
    const Quaternion q = Quaternion::Euler(30.0f, 40.0f, 50.0f);
    const Vector3 p(1.0f, -2.0f, 3.0f);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * p), p, 1e-5f));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity(), 1e-6f));
    // a * b applies b first.
    const Quaternion yaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion pitch = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down(), 1e-6f));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right(), 1e-6f));

    float angle = 0.0f;
    Vector3 axis;
    Quaternion::AngleAxis(60.0f, Vector3(0.0f, 0.0f, 2.0f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-4f);
    EXPECT_TRUE(Near(axis, Vector3::forward(), 1e-6f));
    EXPECT_TRUE(Quaternion::AngleAxis(45.0f, Vector3::zero()).Equals(Quaternion::identity()));
    // The eulerAngles setter builds the same rotation as Euler.
    Quaternion set;
    set.eulerAngles(Vector3(10.0f, 20.0f, 30.0f));
    EXPECT_TRUE(set.Equals(Quaternion::Euler(10.0f, 20.0f, 30.0f)));
}

TEST(Quaternion, DefaultIsZeroAndNormalizeOfZeroIsIdentity) {
    const Quaternion q;
    EXPECT_TRUE(q.Equals(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(q.normalized().Equals(Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion(0.0f, 2.0f, 0.0f, 2.0f).normalized(), Quaternion::Euler(0.0f, 90.0f, 0.0f),
                             1e-6f));
    EXPECT_THROW(q[4], std::out_of_range);
}

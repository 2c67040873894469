/*
 * Checks 4x4 matrices against results worked by hand: storage layout, composition from position,
 * rotation and scale, inverses, and projections. FromRows builds matrices as they are written on
 * paper, and MatrixNear compares them element by element, while points and rotations go through
 * the shared tolerant helpers. Several tests also check one operation against another, such as a
 * matrix times its inverse, which catches errors that a single chosen point would miss.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathExpect.h"
#include "engine/math/Math.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

// Storage runs by columns, so filling through SetRow lets the literals below read row by row.
Matrix4x4 FromRows(const Vector4& r0, const Vector4& r1, const Vector4& r2, const Vector4& r3) {
    Matrix4x4 m;
    m.SetRow(0, r0);
    m.SetRow(1, r1);
    m.SetRow(2, r2);
    m.SetRow(3, r3);
    return m;
}

::testing::AssertionResult MatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tol) {
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a[i] - b[i]) > tol) {
            // The index counts down the columns: element 13 is row 1, column 3.
            return ::testing::AssertionFailure() << "element " << i << ": " << a[i] << " vs " << b[i];
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Matrix4x4, LayoutIsColumnMajorWithTranslationInTheLastColumn) {
    const Matrix4x4 m = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(m.m03, 1.0f);
    EXPECT_EQ(m(1, 3), 2.0f);
    EXPECT_EQ(m[14], 3.0f); // row 2 + column 3 * 4
    EXPECT_TRUE(m.GetColumn(3).Equals({1.0f, 2.0f, 3.0f, 1.0f}));
    EXPECT_TRUE(m.GetRow(0).Equals({1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(m.GetPosition().Equals({1.0f, 2.0f, 3.0f}));
    Matrix4x4 n = Matrix4x4::identity();
    // Row 2, column 0 is element 2 + 0 * 4; transposing moves it to row 0, column 2.
    n(2, 0) = 5.0f;
    EXPECT_EQ(n.m20, 5.0f);
    EXPECT_EQ(n[2], 5.0f);
    EXPECT_EQ(n.transpose().m02, 5.0f);
    EXPECT_THROW(n[16], std::out_of_range);
    // Row and column are checked separately: column 4 throws.
    EXPECT_THROW(n(0, 4), std::out_of_range);
    EXPECT_THROW(n.GetColumn(-1), std::out_of_range);
    // A default matrix is all zeros, not the identity.
    EXPECT_TRUE(Matrix4x4().Equals(Matrix4x4::zero()));
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
}

TEST(Matrix4x4, TRSScalesThenRotatesThenMoves) {
    const Matrix4x4 m = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {2.0f, 2.0f, 2.0f});
    // (0, 0, 1) scaled to (0, 0, 2), turned to (2, 0, 0), moved by (1, 2, 3).
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward()), {3.0f, 2.0f, 3.0f}, 1e-5f));
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::forward()), {3.0f, 2.0f, 3.0f}, 1e-5f));
    // A direction is turned and scaled but not moved, so the (1, 2, 3) offset is absent.
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), {2.0f, 0.0f, 0.0f}, 1e-5f));
    // The determinant is the product of the scales, 2 * 2 * 2, since a rotation contributes 1.
    EXPECT_NEAR(m.determinant(), 8.0f, 1e-4f);
    // Non-uniform: (1, 1, 1) scaled to (2, 3, 4), turned to (4, 3, -2), moved to (5, 5, 1).
    const Matrix4x4 uneven =
        Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {2.0f, 3.0f, 4.0f});
    EXPECT_TRUE(Near(uneven.MultiplyPoint3x4(Vector3::one()), {5.0f, 5.0f, 1.0f}, 1e-5f));
    EXPECT_NEAR(uneven.determinant(), 24.0f, 1e-4f);
    // In general: q * (p scaled by s) + pos.
    const Quaternion tilt = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Vector3 s(2.0f, 3.0f, 4.0f);
    const Vector3 pos(-1.0f, 0.5f, 7.0f);
    const Vector3 p(0.3f, -1.2f, 2.0f);
    EXPECT_TRUE(Near(Matrix4x4::TRS(pos, tilt, s).MultiplyPoint3x4(p), tilt * Vector3::Scale(p, s) + pos, 1e-5f));
    // The same as composing the three parts.
    const Matrix4x4 composed = Matrix4x4::Translate({1.0f, 2.0f, 3.0f}) *
                               Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f)) *
                               Matrix4x4::Scale({2.0f, 2.0f, 2.0f});
    // The rightmost factor acts first: scale, then rotate, then translate. With another order the
    // offset itself would be scaled or turned.
    EXPECT_TRUE(MatrixNear(composed, m, 1e-6f));
    EXPECT_TRUE(composed == m);

    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    // The uneven scale must be taken out of the axes before the rotation is read, or the
    // quaternion would come out skewed.
    EXPECT_TRUE(SameRotation(Matrix4x4::TRS({4.0f, 5.0f, 6.0f}, q, {2.0f, 3.0f, 0.5f}).rotation(), q, 1e-6f));
    EXPECT_TRUE(Near(Matrix4x4::TRS(Vector3::zero(), q, Vector3::one()).MultiplyVector({1.0f, -2.0f, 3.0f}),
                     q * Vector3(1.0f, -2.0f, 3.0f), 1e-6f));
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
    const Matrix4x4 trs = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {2.0f, 2.0f, 2.0f});
    // Runs the steps backwards: (3, 2, 3) less (1, 2, 3) is (2, 0, 0), turned back to (0, 0, 2),
    // then halved to (0, 0, 1).
    EXPECT_TRUE(Near(trs.inverse().MultiplyPoint3x4({3.0f, 2.0f, 3.0f}), Vector3::forward(), 1e-5f));
    EXPECT_TRUE(MatrixNear(trs * trs.inverse(), Matrix4x4::identity(), 1e-6f));

    // Hand inverses: scale with translation, and a shear with a projective bottom row.
    struct Case {
        Matrix4x4 m;
        Matrix4x4 inverse;
    };
    // In the first inverse the last column is minus the offset over the scale: -1/2, -2/4, -3/8.
    // The second matrix has 3 in its bottom row, so an inverse that assumed a bottom row of (0, 0,
    // 0, 1) would fail.
    const Case cases[] = {
        {FromRows({2, 0, 0, 1}, {0, 4, 0, 2}, {0, 0, 8, 3}, {0, 0, 0, 1}),
         FromRows({0.5f, 0, 0, -0.5f}, {0, 0.25f, 0, -0.5f}, {0, 0, 0.125f, -0.375f}, {0, 0, 0, 1})},
        {FromRows({1, 2, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 3, 1}),
         FromRows({1, -2, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, -3, 1})},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(MatrixNear(c.m.inverse(), c.inverse, 1e-6f));
        EXPECT_TRUE(MatrixNear(Matrix4x4::Inverse(c.inverse), c.m, 1e-6f));
    }
    // 2 * 4 * 8 * 1, exact in float.
    EXPECT_EQ(cases[0].m.determinant(), 64.0f);

    // A dense matrix: every cofactor counts.
    const Matrix4x4 dense = FromRows({2, 1, 0, 3}, {1, 3, 2, 0}, {0, 1, 4, 1}, {1, 0, 2, 5});
    EXPECT_TRUE(MatrixNear(dense * dense.inverse(), Matrix4x4::identity(), 1e-5f));
    // Both orders are checked, as the product of two matrices generally depends on their order.
    EXPECT_TRUE(MatrixNear(dense.inverse() * dense, Matrix4x4::identity(), 1e-5f));
    EXPECT_EQ(dense.determinant(), 32.0f); // by cofactors of the first row: 2 * 44 - 20 - 3 * 12

    // A singular matrix has no inverse: zero.
    const Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
    // One zero scale flattens space onto a plane, so the determinant is 0; callers get a zero
    // matrix, not an exception.
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_TRUE(flat.inverse().Equals(Matrix4x4::zero()));
}

TEST(Matrix4x4, Projections) {
    // 90 degrees, square: the near plane goes to z = -1, the far plane to +1, the frustum edge to x = 1.
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 100.0f);
    EXPECT_TRUE(Near(p.MultiplyPoint({0.0f, 0.0f, -1.0f}), {0.0f, 0.0f, -1.0f}, 1e-5f));
    EXPECT_TRUE(Near(p.MultiplyPoint({0.0f, 0.0f, -100.0f}), {0.0f, 0.0f, 1.0f}, 1e-5f));
    // At depth 10 the half width is 10 * tan(45 degrees) = 10, so x = 10 maps to 1 and y = -5 to
    // -0.5. The expected z comes from the matrix itself, at the same depth, so this line tests x
    // and y.
    EXPECT_TRUE(Near(p.MultiplyPoint({10.0f, -5.0f, -10.0f}), {1.0f, -0.5f, p.MultiplyPoint({0, 0, -10}).z}, 1e-5f));

    const Matrix4x4 o = Matrix4x4::Ortho(-2.0f, 2.0f, -1.0f, 1.0f, 0.0f, 10.0f);
    // The view looks down -z: the far distance 10 is z = -10 and maps to +1, and below, the near
    // distance 0 maps to -1.
    EXPECT_TRUE(Near(o.MultiplyPoint({2.0f, 1.0f, -10.0f}), {1.0f, 1.0f, 1.0f}, 1e-6f));
    EXPECT_TRUE(Near(o.MultiplyPoint({-2.0f, 0.0f, 0.0f}), {-1.0f, 0.0f, -1.0f}, 1e-6f));

    const Matrix4x4 look = Matrix4x4::LookAt({1.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, Vector3::up());
    // LookAt places an object rather than making a view matrix: it turns forward towards the
    // target, here along +x, and takes the origin to the eye position.
    EXPECT_TRUE(Near(look.MultiplyVector(Vector3::forward()), Vector3::right(), 1e-6f));
    EXPECT_TRUE(Near(look.MultiplyPoint3x4(Vector3::zero()), {1.0f, 0.0f, 0.0f}, 0.0f));

    // With w = 1 the vector picks up the translation, and w itself stays 1.
    const Vector4 v = Matrix4x4::Translate({1.0f, 2.0f, 3.0f}) * Vector4(1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(v.Equals({2.0f, 3.0f, 4.0f, 1.0f}));
}

/*
 * Builds, combines, inverts and applies 4x4 float matrices. Index-based access goes through one
 * table of member pointers, so the column-major layout is fixed in a single place, while the
 * inverse, determinant and point transforms name the members directly for speed of reading. The
 * builders start from a zeroed or identity matrix and fill in what differs; Rotate and LookAt
 * delegate to TRS, and orientations come from Quaternion::LookRotation. The public accessors check
 * their indices and throw, but the internal loops read the table unchecked because their bounds
 * already stay in range.
 */
#include "engine/math/Matrix4x4.h"

#include <stdexcept>

namespace engine {

namespace {

// Elements in column-major order.
constexpr float Matrix4x4::* kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

// Unchecked element access for the internal loops.
float At(const Matrix4x4& m, int row, int column) { return m.*kElements[row + column * 4]; }

void CheckIndex(int index) {
    if (index < 0 || index > 15) throw std::out_of_range("Invalid matrix index!");
}

// Row and column are checked separately because a bad pair can still land on a valid slot: (4, 0)
// would become index 4, which is m01.
void CheckRowColumn(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Invalid matrix index!");
}

// Runs before the element accessors in the row and column methods, so a bad index is reported as a
// column/row error instead of a matrix index error.
void CheckVectorIndex(int index) {
    if (index < 0 || index > 3) throw std::out_of_range("Invalid column/row index!");
}

} // namespace

Matrix4x4::Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
    : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
      m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
      m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
      m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

float Matrix4x4::operator()(int row, int column) const {
    CheckRowColumn(row, column);
    // Example: (1, 2) becomes 1 + 2 * 4 = 9, and entry 9 of the table is m12.
    return this->*kElements[row + column * 4];
}

float& Matrix4x4::operator()(int row, int column) {
    CheckRowColumn(row, column);
    return this->*kElements[row + column * 4];
}

float Matrix4x4::operator[](int index) const {
    CheckIndex(index);
    return this->*kElements[index];
}

float& Matrix4x4::operator[](int index) {
    CheckIndex(index);
    return this->*kElements[index];
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 m;
    m.m00 = 1.0f;
    m.m11 = 1.0f;
    m.m22 = 1.0f;
    m.m33 = 1.0f;
    return m;
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckVectorIndex(index);
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckVectorIndex(index);
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckVectorIndex(index);
    (*this)(0, index) = column.x;
    (*this)(1, index) = column.y;
    (*this)(2, index) = column.z;
    (*this)(3, index) = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    CheckVectorIndex(index);
    (*this)(index, 0) = row.x;
    (*this)(index, 1) = row.y;
    (*this)(index, 2) = row.z;
    (*this)(index, 3) = row.w;
}

// Treats the point as (x, y, z, 1). For a matrix whose last row is 0, 0, 0, 1 the divisor is 1 and
// the result matches MultiplyPoint3x4.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const float rx = m00 * point.x + m01 * point.y + m02 * point.z + m03;
    const float ry = m10 * point.x + m11 * point.y + m12 * point.z + m13;
    const float rz = m20 * point.x + m21 * point.y + m22 * point.z + m23;
    // With a Perspective matrix w is -z, so a point at z = -4 is divided by 4. A w of zero is not
    // caught here and makes the results infinite or NaN.
    const float rw = 1.0f / (m30 * point.x + m31 * point.y + m32 * point.z + m33);
    return {rx * rw, ry * rw, rz * rw};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
            m10 * point.x + m11 * point.y + m12 * point.z + m13,
            m20 * point.x + m21 * point.y + m22 * point.z + m23};
}

// The result is not normalised, so scale carries into its length: under a uniform scale of 2, (1,
// 0, 0) becomes (2, 0, 0).
Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
            m10 * vector.x + m11 * vector.y + m12 * vector.z,
            m20 * vector.x + m21 * vector.y + m22 * vector.z};
}

// Exact, through Equals: a product that misses the identity by one rounding step gives false, even
// where == would accept it.
bool Matrix4x4::isIdentity() const { return Equals(identity()); }

// LookRotation divides out the column lengths, so the scale need not be removed first. The x
// column is not read, so a mirroring along x leaves no trace in the result.
Quaternion Matrix4x4::rotation() const {
    return Quaternion::LookRotation(Vector3(m02, m12, m22), Vector3(m01, m11, m21));
}

bool Matrix4x4::Equals(const Matrix4x4& other) const {
    for (int i = 0; i < 16; ++i) {
        // Float comparison, so 0 and -0 count as equal, and a NaN element makes the matrix unequal
        // even to itself.
        if (this->*kElements[i] != other.*kElements[i]) return false;
    }
    return true;
}

Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& a) {
    // Laplace expansion by 2x2 minors of the top two and bottom two rows.
    const float s0 = a.m00 * a.m11 - a.m10 * a.m01;
    const float s1 = a.m00 * a.m12 - a.m10 * a.m02;
    const float s2 = a.m00 * a.m13 - a.m10 * a.m03;
    const float s3 = a.m01 * a.m12 - a.m11 * a.m02;
    const float s4 = a.m01 * a.m13 - a.m11 * a.m03;
    const float s5 = a.m02 * a.m13 - a.m12 * a.m03;
    // The s values pair columns 01, 02, 03, 12, 13, 23 of rows 0 and 1; c0 to c5 do the same for
    // rows 2 and 3. In the determinant each s meets the c of the two columns it leaves out, which
    // is why s0 goes with c5 and s1 with c4.
    const float c5 = a.m22 * a.m33 - a.m32 * a.m23;
    const float c4 = a.m21 * a.m33 - a.m31 * a.m23;
    const float c3 = a.m21 * a.m32 - a.m31 * a.m22;
    const float c2 = a.m20 * a.m33 - a.m30 * a.m23;
    const float c1 = a.m20 * a.m32 - a.m30 * a.m22;
    const float c0 = a.m20 * a.m31 - a.m30 * a.m21;
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exact zero stops here, as for Scale(1, 0, 1); a tiny determinant goes on and gives
    // very large elements.
    if (det == 0.0f) return zero();
    const float inv = 1.0f / det;

    // Each element is a signed cofactor over the determinant, already transposed: columns 0 and 1
    // use the c minors, columns 2 and 3 the s minors. For Scale(2, 4, 5), s0 = 8, c5 = 5 and det =
    // 40, so m00 = 4 * 5 / 40 = 0.5 and m22 = 8 / 40 = 0.2.
    Matrix4x4 b;
    b.m00 = (a.m11 * c5 - a.m12 * c4 + a.m13 * c3) * inv;
    b.m01 = (-a.m01 * c5 + a.m02 * c4 - a.m03 * c3) * inv;
    b.m02 = (a.m31 * s5 - a.m32 * s4 + a.m33 * s3) * inv;
    b.m03 = (-a.m21 * s5 + a.m22 * s4 - a.m23 * s3) * inv;
    b.m10 = (-a.m10 * c5 + a.m12 * c2 - a.m13 * c1) * inv;
    b.m11 = (a.m00 * c5 - a.m02 * c2 + a.m03 * c1) * inv;
    b.m12 = (-a.m30 * s5 + a.m32 * s2 - a.m33 * s1) * inv;
    b.m13 = (a.m20 * s5 - a.m22 * s2 + a.m23 * s1) * inv;
    b.m20 = (a.m10 * c4 - a.m11 * c2 + a.m13 * c0) * inv;
    b.m21 = (-a.m00 * c4 + a.m01 * c2 - a.m03 * c0) * inv;
    b.m22 = (a.m30 * s4 - a.m31 * s2 + a.m33 * s0) * inv;
    b.m23 = (-a.m20 * s4 + a.m21 * s2 - a.m23 * s0) * inv;
    b.m30 = (-a.m10 * c3 + a.m11 * c1 - a.m12 * c0) * inv;
    b.m31 = (a.m00 * c3 - a.m01 * c1 + a.m02 * c0) * inv;
    b.m32 = (-a.m30 * s3 + a.m31 * s1 - a.m32 * s0) * inv;
    b.m33 = (a.m20 * s3 - a.m21 * s1 + a.m22 * s0) * inv;
    return b;
}

Matrix4x4 Matrix4x4::Transpose(const Matrix4x4& m) {
    // The constructor takes columns, so handing it the rows swaps the two.
    return Matrix4x4(m.GetRow(0), m.GetRow(1), m.GetRow(2), m.GetRow(3));
}

// Uses the same minors and signs as Inverse; change both together, or a zero here stops matching
// the zero matrix there.
float Matrix4x4::Determinant(const Matrix4x4& a) {
    const float s0 = a.m00 * a.m11 - a.m10 * a.m01;
    const float s1 = a.m00 * a.m12 - a.m10 * a.m02;
    const float s2 = a.m00 * a.m13 - a.m10 * a.m03;
    const float s3 = a.m01 * a.m12 - a.m11 * a.m02;
    const float s4 = a.m01 * a.m13 - a.m11 * a.m03;
    const float s5 = a.m02 * a.m13 - a.m12 * a.m03;
    const float c5 = a.m22 * a.m33 - a.m32 * a.m23;
    const float c4 = a.m21 * a.m33 - a.m31 * a.m23;
    const float c3 = a.m21 * a.m32 - a.m31 * a.m22;
    const float c2 = a.m20 * a.m33 - a.m30 * a.m23;
    const float c1 = a.m20 * a.m32 - a.m30 * a.m22;
    const float c0 = a.m20 * a.m31 - a.m30 * a.m21;
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

// Expands the quaternion into a rotation matrix and multiplies each column by one scale factor. q
// must have unit length, since nothing here divides by its length. A 90 degree turn about z, (0,
// 0, 0.7071, 0.7071), gives zz = wz = 1, so column 0 becomes (0, s.x, 0): x turns to y.
Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = (1.0f - (yy + zz)) * s.x;
    m.m10 = (xy + wz) * s.x;
    m.m20 = (xz - wy) * s.x;
    m.m01 = (xy - wz) * s.y;
    m.m11 = (1.0f - (xx + zz)) * s.y;
    m.m21 = (yz + wx) * s.y;
    m.m02 = (xz + wy) * s.z;
    m.m12 = (yz - wx) * s.z;
    m.m22 = (1.0f - (xx + yy)) * s.z;
    m.m03 = pos.x;
    m.m13 = pos.y;
    m.m23 = pos.z;
    // The rest of the bottom row keeps its default zeros, which is what allows MultiplyPoint3x4 to
    // skip the divide.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& vector) {
    Matrix4x4 m = identity();
    m.m03 = vector.x;
    m.m13 = vector.y;
    m.m23 = vector.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(const Vector3& vector) {
    Matrix4x4 m;
    m.m00 = vector.x;
    m.m11 = vector.y;
    m.m22 = vector.z;
    m.m33 = 1.0f;
    return m;
}

// This places an object; it is not a view matrix. Its +z faces the target, whereas the projections
// below look down -z. When from equals to, LookRotation falls back to identity and just the
// translation remains.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

// fov is the full vertical angle in degrees, and aspect is width over height. Example: fov 90,
// aspect 1, near 1, far 3 gives m22 = -2 and m23 = -3, so z = -1 maps to (2 - 3) / 1 = -1 and z =
// -3 to (6 - 3) / 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    const float deltaZ = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / deltaZ;
    m.m23 = 2.0f * zNear * zFar / deltaZ;
    // Copies -z into w for the later divide; m33 must stay 0 for that.
    m.m32 = -1.0f;
    return m;
}

// Maps each range linearly to -1..1: with left 0 and right 10, m00 = 0.2 and m03 = -1, so x = 10
// gives 1. Equal bounds on an axis would divide by zero.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    m.m33 = 1.0f;
    return m;
}

// The product applies rhs first, then lhs. The result is built in its own matrix, so both operands
// may be the same object.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            r.*kElements[row + column * 4] = At(lhs, row, 0) * At(rhs, 0, column) + At(lhs, row, 1) * At(rhs, 1, column) +
                                             At(lhs, row, 2) * At(rhs, 2, column) + At(lhs, row, 3) * At(rhs, 3, column);
        }
    }
    return r;
}

// w is used as given and no divide follows: w = 1 moves a point by the translation, w = 0 ignores
// it.
Vector4 operator*(const Matrix4x4& lhs, const Vector4& v) {
    return {lhs.m00 * v.x + lhs.m01 * v.y + lhs.m02 * v.z + lhs.m03 * v.w,
            lhs.m10 * v.x + lhs.m11 * v.y + lhs.m12 * v.z + lhs.m13 * v.w,
            lhs.m20 * v.x + lhs.m21 * v.y + lhs.m22 * v.z + lhs.m23 * v.w,
            lhs.m30 * v.x + lhs.m31 * v.y + lhs.m32 * v.z + lhs.m33 * v.w};
}

bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    return lhs.GetColumn(0) == rhs.GetColumn(0) && lhs.GetColumn(1) == rhs.GetColumn(1) &&
           lhs.GetColumn(2) == rhs.GetColumn(2) && lhs.GetColumn(3) == rhs.GetColumn(3);
}

} // namespace engine

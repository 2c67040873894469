#pragma once

// 4x4 float32 matrix for column vectors: p' = M * p, translation in the last column.
//
// The element in row r, column c is mRC (m03 is the x translation); operator()(row, column) reaches it, and
// operator[](index) takes the elements in column-major order (index = row + column * 4), as the runtime's.
// A default-constructed matrix is all zeros, as the runtime's default; use identity().
// Equality (==, !=) compares column by column with the approximate Vector4 equality; Equals() is exact.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // Declared column by column.
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    // Element by (row, column), each 0..3; other values throw std::out_of_range.
    float operator()(int row, int column) const;
    float& operator()(int row, int column);
    // Element by column-major index 0..15; other values throw std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);

    static Matrix4x4 identity();
    static constexpr Matrix4x4 zero() { return {}; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // The translation column (m03, m13, m23).
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    // Full transform with the projective divide by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform: rotation, scale and translation, no divide (the fast form for TRS matrices).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Direction transform: the upper 3x3 only, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // The inverse; the zero matrix when the determinant is zero.
    Matrix4x4 inverse() const { return Inverse(*this); }
    Matrix4x4 transpose() const { return Transpose(*this); }
    float determinant() const { return Determinant(*this); }
    bool isIdentity() const;
    // The rotation of a TRS matrix with positive scale (taken from its z and y columns).
    Quaternion rotation() const;
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) { *this = TRS(pos, q, s); }
    bool Equals(const Matrix4x4& other) const;

    static Matrix4x4 Inverse(const Matrix4x4& m);
    static Matrix4x4 Transpose(const Matrix4x4& m);
    static float Determinant(const Matrix4x4& m);
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    static Matrix4x4 Translate(const Vector3& vector);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& vector);
    // Transform of an object at from looking at to (its +z toward to, y toward up).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
    // Clip-space projections with z in -1..1 and the camera looking down -z (the usual GL form).
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector);
    friend bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend bool operator!=(const Matrix4x4& lhs, const Matrix4x4& rhs) { return !(lhs == rhs); }
};

} // namespace engine

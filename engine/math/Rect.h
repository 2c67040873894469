#pragma once

// Axis-aligned 2D rectangle: position (x, y) of its minimum corner and its size (width, height), float32.
//
// x, y, width and height are plain fields. The derived edges are getter/setter pairs: setting xMin, yMin
// or min moves that edge and keeps the opposite one; setting xMax, yMax or max changes the size; setting
// center or position moves the rectangle and keeps its size.
// Contains takes the min edges as inside and the max edges as outside. Equality (==, !=) is exact.

#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position_, const Vector2& size_)
        : x(position_.x), y(position_.y), width(size_.x), height(size_.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    Vector2 position() const { return {x, y}; }
    void position(const Vector2& value) {
        x = value.x;
        y = value.y;
    }
    Vector2 size() const { return {width, height}; }
    void size(const Vector2& value) {
        width = value.x;
        height = value.y;
    }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    void center(const Vector2& value) {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }
    Vector2 min() const { return {xMin(), yMin()}; }
    void min(const Vector2& value) {
        xMin(value.x);
        yMin(value.y);
    }
    Vector2 max() const { return {xMax(), yMax()}; }
    void max(const Vector2& value) {
        xMax(value.x);
        yMax(value.y);
    }

    float xMin() const { return x; }
    void xMin(float value) {
        const float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    float yMin() const { return y; }
    void yMin(float value) {
        const float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    float xMax() const { return x + width; }
    void xMax(float value) { width = value - x; }
    float yMax() const { return y + height; }
    void yMax(float value) { height = value - y; }

    // xMin <= p.x < xMax and yMin <= p.y < yMax.
    bool Contains(const Vector2& point) const;
    // The same on the point's x and y.
    bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }
    // With allowInverse, a negative width or height is measured from the other side.
    bool Contains(const Vector3& point, bool allowInverse) const;
    // True when the two share some area (touching edges do not count).
    bool Overlaps(const Rect& other) const;
    // With allowInverse, negative sizes are flipped first.
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // Point at normalised coordinates (0..1 each, clamped) inside the rectangle.
    static Vector2 NormalizedToPoint(const Rect& rectangle, const Vector2& normalizedRectCoordinates);
    // Normalised coordinates (clamped to 0..1) of a point.
    static Vector2 PointToNormalized(const Rect& rectangle, const Vector2& point);

    friend bool operator==(const Rect& lhs, const Rect& rhs) {
        return lhs.x == rhs.x && lhs.y == rhs.y && lhs.width == rhs.width && lhs.height == rhs.height;
    }
    friend bool operator!=(const Rect& lhs, const Rect& rhs) { return !(lhs == rhs); }
};

} // namespace engine

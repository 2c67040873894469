/*
 * Point and overlap tests, and the mapping between a rectangle and its 0..1 coordinates, all
 * computed from the derived edges. The plain tests give a negative size no special treatment; the
 * allowInverse forms either mirror the comparisons or put the edges in order first.
 */
#include "engine/math/Rect.h"

namespace engine {

namespace {

// The same area with non-negative width and height.
Rect OrderMinMax(const Rect& r) {
    Rect out = r;
    if (out.xMin() > out.xMax()) {
        // The old minimum is saved because the first setter overwrites it. For x = 5, width = -3:
        // xMin(2) gives x = 2, width = 0, then xMax(5) gives width = 3.
        const float oldXMin = out.xMin();
        out.xMin(out.xMax());
        out.xMax(oldXMin);
    }
    if (out.yMin() > out.yMax()) {
        const float oldYMin = out.yMin();
        out.yMin(out.yMax());
        out.yMax(oldYMin);
    }
    return out;
}

} // namespace

bool Rect::Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(const Vector3& point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // With x = 5, width = -3 this accepts 2 < point.x <= 5: the xMin edge stays the inside one,
    // though it is now the larger.
    const bool xInside = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                         (width >= 0.0f && point.x >= xMin() && point.x < xMax());
    const bool yInside = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                         (height >= 0.0f && point.y >= yMin() && point.y < yMax());
    return xInside && yInside;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& rectangle, const Vector2& normalizedRectCoordinates) {
    return {Mathf::Lerp(rectangle.x, rectangle.xMax(), normalizedRectCoordinates.x),
            Mathf::Lerp(rectangle.y, rectangle.yMax(), normalizedRectCoordinates.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rectangle, const Vector2& point) {
    return {Mathf::InverseLerp(rectangle.x, rectangle.xMax(), point.x),
            Mathf::InverseLerp(rectangle.y, rectangle.yMax(), point.y)};
}

} // namespace engine

/*
 * Turns one image description into a flat list of triangles, three vertices each. Build rejects
 * empty rectangles and picks a helper by image type; the helpers append to one output vector and
 * mostly end in Quad, which drops empty pieces. Simple and filled images first pass through Fitted
 * for the aspect ratio, while sliced and tiled ones use the whole rectangle. Radial fills make a
 * fan of triangles around a centre instead of quads. Nothing is kept between calls.
 */
#include "engine/render/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
// More tiles than this draw the sprite stretched once: a tiny sprite over a screen would cost a
// frame's worth of triangles.
constexpr int kMostTiles = 4096;

using Vertex = ImageMesh::Vertex;

// The texture coordinates of a point of the rectangle `r` whose corners wear `uv`.
Vertex At(const Vector4& r, const Vector4& uv, double x, double y) {
    // Interpolates linearly: a point a quarter of the way across gets the u a quarter of the way
    // between uv.x and uv.z. A side of no length yields fraction 0 instead of a division by zero.
    const double w = r.z - r.x, h = r.w - r.y;
    const double fx = w != 0.0 ? (x - r.x) / w : 0.0, fy = h != 0.0 ? (y - r.y) / h : 0.0;
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(uv.x + fx * (uv.z - uv.x)),
            static_cast<float>(uv.y + fy * (uv.w - uv.y))};
}

void Quad(std::vector<Vertex>& out, const Vector4& r, const Vector4& uv) {
    // Callers rely on this to drop cells without area, such as the outer columns of a sliced image
    // whose side borders are 0.
    if (r.z <= r.x || r.w <= r.y) return;
    const Vertex a{r.x, r.y, uv.x, uv.y}, b{r.z, r.y, uv.z, uv.y}, c{r.z, r.w, uv.z, uv.w}, d{r.x, r.w, uv.x, uv.w};
    // Both triangles share the diagonal from a to c and run counterclockwise with y up.
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Shrinks the longer direction equally from both sides. A square sprite in a 200 by 100 rectangle
// has aspect 1 against 2, so the inset is (200 - 100) * 0.5 = 50 and the middle 100 by 100
// remains. A sprite size of zero or less has no aspect, and the rectangle is returned whole.
Vector4 Fitted(const ImageMesh::Shape& s) {
    Vector4 r = s.rect;
    if (!s.preserveAspect || s.size.x <= 0.0f || s.size.y <= 0.0f) return r;
    const float w = r.z - r.x, h = r.w - r.y;
    if (w <= 0.0f || h <= 0.0f) return r;
    const float aspect = s.size.x / s.size.y;
    if (w / h > aspect) {
        const float inset = (w - h * aspect) * 0.5f;
        r.x += inset;
        r.z -= inset;
    } else {
        const float inset = (h - w / aspect) * 0.5f;
        r.y += inset;
        r.w -= inset;
    }
    return r;
}

// Cuts the rectangle and the texture at matching border lines, four in each direction, and pairs
// them cell by cell. The two sets are worked out separately, because screen borders may be scaled
// or shrunk while texture borders stay at the sprite's own proportions.
void Sliced(std::vector<Vertex>& out, const ImageMesh::Shape& s) {
    const Vector4& r = s.rect;
    const Vector4& uv = s.uv;
    const float w = r.z - r.x, h = r.w - r.y;
    float left = s.border.x * s.scale, right = s.border.z * s.scale;
    float bottom = s.border.y * s.scale, top = s.border.w * s.scale;
    // Opposite borders that do not fit share the width in proportion: 30 and 10 in a width of 20
    // give f = 0.5, so they become 15 and 5. The middle column then has no width and Quad skips
    // it.
    if (left + right > w && left + right > 0.0f) {
        const float f = w / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > h && bottom + top > 0.0f) {
        const float f = h / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const float sx = s.size.x > 0.0f ? 1.0f / s.size.x : 0.0f, sy = s.size.y > 0.0f ? 1.0f / s.size.y : 0.0f;
    const float xs[4] = {r.x, r.x + left, r.z - right, r.z};
    const float ys[4] = {r.y, r.y + bottom, r.w - top, r.w};
    const float du = uv.z - uv.x, dv = uv.w - uv.y;
    // The unscaled border is divided by the sprite size to get its share of the texture: a left
    // border of 16 on a 64 pixel sprite with u from 0 to 1 cuts at 0.25. Multiplying by du and dv
    // also handles coordinates that run downwards, as v does by default.
    const float us[4] = {uv.x, uv.x + s.border.x * sx * du, uv.z - s.border.z * sx * du, uv.z};
    const float vs[4] = {uv.y, uv.y + s.border.y * sy * dv, uv.w - s.border.w * sy * dv, uv.w};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            Quad(out, {xs[i], ys[j], xs[i + 1], ys[j + 1]}, {us[i], vs[j], us[i + 1], vs[j + 1]});
}

void Tiled(std::vector<Vertex>& out, const ImageMesh::Shape& s) {
    const Vector4& r = s.rect;
    const float tw = s.size.x * s.scale, th = s.size.y * s.scale;
    const float w = r.z - r.x, h = r.w - r.y;
    // The tile size is tested first, so the divisions never see zero and the loops below always
    // have a positive step. Partial tiles count as whole ones: a width of 100 with tiles of 32 is
    // 4 columns.
    if (tw <= 0.0f || th <= 0.0f || std::ceil(w / tw) * std::ceil(h / th) > kMostTiles) {
        Quad(out, r, s.uv);
        return;
    }
    for (float y = r.y; y < r.w; y += th) {
        const float y1 = std::min(y + th, r.w);
        for (float x = r.x; x < r.z; x += tw) {
            const float x1 = std::min(x + tw, r.z);
            // A cut tile shows only the matching part of the picture, not a squeezed copy. With
            // tiles of 32 in a width of 100 the last starts at 96 and is 4 wide, so fu is 0.125.
            const float fu = (x1 - x) / tw, fv = (y1 - y) / th;
            Quad(out, {x, y, x1, y1},
                 {s.uv.x, s.uv.y, s.uv.x + (s.uv.z - s.uv.x) * fu, s.uv.y + (s.uv.w - s.uv.y) * fv});
        }
    }
}

// The point where a ray from `c` at `degrees` leaves the rectangle.
void Exit(const Vector4& r, double cx, double cy, double degrees, double& x, double& y) {
    // Finds the distance to each side the ray is heading for and takes the nearest. From (0.5,
    // 0.5) at 0 degrees only the right side counts: t is 0.5 and the exit is (1, 0.5). The eps
    // tests leave out sides the ray runs almost parallel to, which would mean dividing by nearly
    // zero.
    const double a = degrees * kPi / 180.0, dx = std::cos(a), dy = std::sin(a);
    constexpr double eps = 1e-9;
    double t = std::numeric_limits<double>::infinity();
    if (dx > eps) t = std::min(t, (r.z - cx) / dx);
    if (dx < -eps) t = std::min(t, (r.x - cx) / dx);
    if (dy > eps) t = std::min(t, (r.w - cy) / dy);
    if (dy < -eps) t = std::min(t, (r.y - cy) / dy);
    if (!std::isfinite(t)) t = 0.0;
    x = cx + dx * t;
    y = cy + dy * t;
}

// The sweep is taken in the unit square and stretched onto the rectangle, so a fill's share of the
// turn is its share of the area and a quarter of Radial90 reaches the rectangle's diagonal.
void Radial(std::vector<Vertex>& out, const ImageMesh::Shape& s, const Vector4& rect) {
    const Vector4 r(0, 0, 1, 1);
    auto onRect = [&](double x, double y) {
        return At(rect, s.uv, rect.x + x * (rect.z - rect.x), rect.y + y * (rect.w - rect.y));
    };
    const double cxMid = (r.x + r.z) * 0.5, cyMid = (r.y + r.w) * 0.5;
    // The remainder of a negative number is negative in C++, so 4 is added and the remainder taken
    // again: -1 becomes 3. The result indexes the tables below and must stay within 0..3.
    const int origin = ((s.fillOrigin % 4) + 4) % 4;
    const double turn = s.fillClockwise ? -1.0 : 1.0;  // y up: clockwise turns to lower angles
    double cx = cxMid, cy = cyMid, start = 0.0, sweep = 360.0;
    if (s.fillMethod == FillMethod::Radial360) {
        static constexpr double kStart[4] = {-90.0, 0.0, 90.0, 180.0};
        start = kStart[origin];
    } else if (s.fillMethod == FillMethod::Radial180) {
        // The edge's middle and the direction into the rectangle.
        static constexpr double kInward[4] = {90.0, 0.0, -90.0, 180.0};
        const double ex[4] = {cxMid, r.x, cxMid, r.z}, ey[4] = {r.y, cyMid, r.w, cyMid};
        cx = ex[origin];
        cy = ey[origin];
        // Starts half a sweep before the inward direction, so the half turn covers just the
        // inside. From the bottom edge going clockwise that is 90 + 90 = 180, sweeping down to 0.
        // Radial90 does the same with 45 degrees around its diagonal.
        start = kInward[origin] - turn * 90.0;
        sweep = 180.0;
    } else {
        static constexpr double kDiagonal[4] = {45.0, -45.0, -135.0, 135.0};
        const double ex[4] = {r.x, r.x, r.z, r.z}, ey[4] = {r.y, r.w, r.w, r.y};
        cx = ex[origin];
        cy = ey[origin];
        start = kDiagonal[origin] - turn * 45.0;
        sweep = 90.0;
    }
    const double end = start + turn * sweep * s.fillAmount;
    const double lo = std::min(start, end), hi = std::max(start, end);
    // The angles at which the edge the ray leaves by changes: the corners seen from the centre.
    std::vector<double> angles = {start, end};
    const double corners[4][2] = {{r.x, r.y}, {r.z, r.y}, {r.z, r.w}, {r.x, r.w}};
    for (const auto& corner : corners) {
        const double dx = corner[0] - cx, dy = corner[1] - cy;
        // For Radial90 the centre is itself a corner, and that corner has no direction to measure.
        if (std::fabs(dx) < 1e-6 && std::fabs(dy) < 1e-6) continue;
        const double a = std::atan2(dy, dx) * 180.0 / kPi;
        // atan2 answers within -180..180, but a sweep can leave that range: a full clockwise turn
        // from -90 ends at -450. The corner at 45 degrees is then found as 45 - 360 = -315. The
        // strict comparisons keep a corner lying exactly on an end from being added twice.
        for (int k = -2; k <= 2; ++k) {
            const double ak = a + 360.0 * k;
            if (ak > lo && ak < hi) angles.push_back(ak);
        }
    }
    std::sort(angles.begin(), angles.end());
    // A clockwise sweep runs from high angles to low, so reversing puts start first and end last.
    if (turn < 0) std::reverse(angles.begin(), angles.end());
    const Vertex centre = onRect(cx, cy);
    // Since every corner inside the sweep is in the list, two neighbouring angles leave by the
    // same side and one triangle fills the gap exactly. A full turn about the middle from the
    // bottom has two ends and four corners, so five triangles.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        double ax, ay, bx, by;
        Exit(r, cx, cy, angles[i], ax, ay);
        Exit(r, cx, cy, angles[i + 1], bx, by);
        out.insert(out.end(), {centre, onRect(ax, ay), onRect(bx, by)});
    }
}

void Filled(std::vector<Vertex>& out, const ImageMesh::Shape& s) {
    const Vector4 r = Fitted(s);
    const float amount = s.fillAmount;
    if (amount <= 0.0f) return;
    if (s.fillMethod == FillMethod::Horizontal || s.fillMethod == FillMethod::Vertical) {
        Vector4 cut = r;
        const bool horizontal = s.fillMethod == FillMethod::Horizontal;
        const bool fromFar = s.fillOrigin == 1;
        // Keeps the near or far part of the fitted rectangle: a width of 200 with an amount of
        // 0.25 and origin 1 moves cut.x to 50 before the right side.
        if (horizontal) {
            const float w = (r.z - r.x) * amount;
            if (fromFar) cut.x = r.z - w;
            else cut.z = r.x + w;
        } else {
            const float h = (r.w - r.y) * amount;
            if (fromFar) cut.y = r.w - h;
            else cut.w = r.y + h;
        }
        // The coordinates are measured against the uncut rectangle, so the fill uncovers the
        // picture instead of squeezing it into the smaller part.
        const Vertex a = At(r, s.uv, cut.x, cut.y), c = At(r, s.uv, cut.z, cut.w);
        Quad(out, cut, {a.u, a.v, c.u, c.v});
        return;
    }
    Radial(out, s, r);
}

}  // namespace

std::vector<ImageMesh::Vertex> ImageMesh::Build(const Shape& shape) {
    std::vector<Vertex> out;
    if (shape.rect.z <= shape.rect.x || shape.rect.w <= shape.rect.y) return out;
    const bool bordered = shape.border.x > 0 || shape.border.y > 0 || shape.border.z > 0 || shape.border.w > 0;
    switch (shape.type) {
    case ImageType::Simple:
        Quad(out, Fitted(shape), shape.uv);
        break;
    case ImageType::Sliced:
        Sliced(out, shape);
        break;
    case ImageType::Tiled:
        if (bordered) Sliced(out, shape);
        else Tiled(out, shape);
        break;
    case ImageType::Filled:
        Filled(out, shape);
        break;
    }
    return out;
}

}  // namespace engine

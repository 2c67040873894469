// The triangles of an interface image: sliced cells keep their corners, fills cover their share of
// the rectangle by each method and origin, preserve-aspect fits the sprite, tiles repeat at size.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/ImageMesh.h"

namespace engine {
namespace {

using Vertex = ImageMesh::Vertex;

float Area(const std::vector<Vertex>& t) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        area += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) * 0.5f;
    return area;
}

// Whether a point lies in one of the triangles.
bool Covers(const std::vector<Vertex>& t, float x, float y) {
    auto side = [](const Vertex& a, const Vertex& b, float px, float py) {
        return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    };
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const float d1 = side(t[i], t[i + 1], x, y), d2 = side(t[i + 1], t[i + 2], x, y), d3 = side(t[i + 2], t[i], x, y);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

ImageMesh::Shape Filled(FillMethod method, int origin, float amount, bool clockwise = true) {
    ImageMesh::Shape s;
    s.rect = Vector4(0, 0, 200, 100);
    s.type = ImageType::Filled;
    s.fillMethod = method;
    s.fillOrigin = origin;
    s.fillAmount = amount;
    s.fillClockwise = clockwise;
    return s;
}

// Every fill covers its share of the rectangle's area (the radial ones through the rectangle's
// corners), and the point it should reach first is covered while the far one is not.
TEST(ImageMesh, FillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float area;          // of 200 x 100
        float inX, inY;      // covered
        float outX, outY;    // not covered
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, true, 5000, 10, 50, 190, 50},
        {FillMethod::Horizontal, 1, 0.25f, true, 5000, 190, 50, 10, 50},
        {FillMethod::Vertical, 0, 0.5f, true, 10000, 100, 10, 100, 90},
        {FillMethod::Vertical, 1, 0.5f, true, 10000, 100, 90, 100, 10},
        // From the bottom, clockwise: the quarter turn sweeps the bottom left of the centre.
        {FillMethod::Radial360, 0, 0.25f, true, 5000, 60, 10, 140, 10},
        {FillMethod::Radial360, 0, 0.25f, false, 5000, 140, 10, 60, 10},
        {FillMethod::Radial360, 2, 0.5f, true, 10000, 190, 50, 10, 50},
        {FillMethod::Radial360, 0, 1.0f, true, 20000, 5, 95, -1, -1},
        // About the bottom edge's middle from the left: half of it covers the left half.
        {FillMethod::Radial180, 0, 0.5f, true, 10000, 10, 50, 190, 50},
        // About the bottom left corner from the top: half of it covers the part above the diagonal.
        {FillMethod::Radial90, 0, 0.5f, true, 10000, 20, 90, 190, 10},
    };
    for (const Case& c : cases) {
        const std::vector<Vertex> t = ImageMesh::Build(Filled(c.method, c.origin, c.amount, c.clockwise));
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin * 10 + (c.clockwise ? 1 : 0));
        EXPECT_NEAR(Area(t), c.area, 1.0f);
        EXPECT_TRUE(Covers(t, c.inX, c.inY));
        EXPECT_FALSE(Covers(t, c.outX, c.outY));
    }
    EXPECT_TRUE(ImageMesh::Build(Filled(FillMethod::Radial360, 0, 0.0f)).empty());
}

// The texture follows the cut: half a horizontal fill ends at the middle of the sprite's width.
TEST(ImageMesh, AFillCutsTheTextureWithTheRectangle) {
    ImageMesh::Shape s = Filled(FillMethod::Horizontal, 0, 0.5f);
    s.uv = Vector4(0.25f, 1.0f, 0.75f, 0.5f);
    float most = 0.0f;
    for (const Vertex& v : ImageMesh::Build(s)) most = std::max(most, v.u);
    EXPECT_FLOAT_EQ(most, 0.5f);
}

// Nine cells: the corners keep the border's size times the scale, the centre takes the rest; borders
// that do not fit shrink in proportion.
TEST(ImageMesh, SlicedCornersKeepTheirSize) {
    ImageMesh::Shape s;
    s.type = ImageType::Sliced;
    s.rect = Vector4(10, 20, 210, 120);
    s.size = Vector2(30, 30);
    s.border = Vector4(10, 5, 10, 5);  // left, bottom, right, top
    s.uv = Vector4(0, 1, 1, 0);
    s.scale = 2.0f;
    const std::vector<Vertex> t = ImageMesh::Build(s);
    ASSERT_EQ(t.size(), 54u);
    // The bottom-left cell: 20 x 10 pixels wearing the sprite's first 10 x 5 texels.
    EXPECT_EQ(t[1].x, 30.0f);
    EXPECT_EQ(t[2].y, 30.0f);
    EXPECT_NEAR(t[1].u, 10.0f / 30.0f, 1e-6);
    EXPECT_NEAR(t[2].v, 1.0f - 5.0f / 30.0f, 1e-6);
    EXPECT_NEAR(Area(t), 200.0f * 100.0f, 0.5f);
    s.rect = Vector4(0, 0, 20, 100);  // 20 wide, the borders ask 40
    float leftEdge = 1e9f;
    for (const Vertex& v : ImageMesh::Build(s))
        if (v.x > 0.0f) leftEdge = std::min(leftEdge, v.x);
    EXPECT_FLOAT_EQ(leftEdge, 10.0f);
}

TEST(ImageMesh, PreserveAspectFitsTheSpriteAndTilesRepeatAtSize) {
    ImageMesh::Shape s;
    s.rect = Vector4(0, 0, 200, 100);
    s.size = Vector2(20, 20);
    s.preserveAspect = true;
    const std::vector<Vertex> fitted = ImageMesh::Build(s);
    EXPECT_NEAR(Area(fitted), 100.0f * 100.0f, 0.5f);
    EXPECT_TRUE(Covers(fitted, 100, 50));
    EXPECT_FALSE(Covers(fitted, 20, 50));
    s.preserveAspect = false;
    s.type = ImageType::Tiled;
    s.rect = Vector4(0, 0, 50, 20);
    const std::vector<Vertex> tiles = ImageMesh::Build(s);
    EXPECT_EQ(tiles.size(), 3u * 6u);  // 20, 20 and a cut 10
    EXPECT_NEAR(tiles[tiles.size() - 5].u, 0.5f, 1e-6);  // the cut tile's right edge
    s.rect = Vector4(0, 0, 0, 20);
    EXPECT_TRUE(ImageMesh::Build(s).empty());
}

}  // namespace
}  // namespace engine

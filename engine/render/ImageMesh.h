#pragma once
// ImageMesh: the triangles a window's renderer draws for an interface image, in screen pixels (x
// right, y up) with the texture coordinates of each corner (u right, v down the picture, as its rows
// are kept from the top).
//
//     engine::ImageMesh::Shape shape;
//     shape.rect = {x0, y0, x1, y1};                 // the element's screen rectangle
//     shape.uv = {u0, vBottom, u1, vTop};            // the sprite's corners in its atlas
//     shape.size = {64, 32};                         // the sprite's own size in pixels
//     shape.border = {left, bottom, right, top};     // the sprite's SpriteBorder, in that order
//     std::vector<engine::ImageMesh::Vertex> triangles = engine::ImageMesh::Build(shape);
//
// - Simple: the rectangle, or with preserveAspect the largest rectangle of the sprite's aspect
//   centred in it;
// - Sliced: nine cells; the corners keep their size (times scale), the edges stretch along, the
//   centre both ways; borders wider or taller than the rectangle shrink in proportion;
// - Tiled: the sprite repeated at its size (times scale) from the bottom left, the last row and
//   column cut (a sprite with borders draws sliced);
// - Filled: fillAmount of the simple rectangle, cut by the fill method from the fill origin —
//   Horizontal (0 left, 1 right), Vertical (0 bottom, 1 top), Radial90 about a corner (0 bottom left,
//   1 top left, 2 top right, 3 bottom right), Radial180 about an edge's middle (0 bottom, 1 left, 2
//   top, 3 right), Radial360 about the centre, starting towards an edge (0 bottom, 1 right, 2 top,
//   3 left); clockwise or not.
// An empty rectangle or a fill of 0 gives no triangles.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ImageMesh {
public:
    struct Vertex {
        float x, y, u, v;
    };
    struct Shape {
        Vector4 rect;              // x0, y0, x1, y1
        Vector4 uv{0, 1, 1, 0};    // u at x0, v at y0, u at x1, v at y1
        Vector2 size{1, 1};        // the sprite's pixels
        Vector4 border;            // left, bottom, right, top in sprite pixels
        float scale = 1.0f;        // screen pixels per sprite pixel for borders and tiles
        ImageType type = ImageType::Simple;
        FillMethod fillMethod = FillMethod::Radial360;
        float fillAmount = 1.0f;
        int fillOrigin = 0;
        bool fillClockwise = true;
        bool preserveAspect = false;
    };

    static std::vector<Vertex> Build(const Shape& shape);
};

}  // namespace engine

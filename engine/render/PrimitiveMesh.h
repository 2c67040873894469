#pragma once
// PrimitiveMesh: simple meshes made in code, centred on their object's origin, with one normal per
// vertex (flat faces keep their own vertices). They stand in for art the client does not ship: the
// window draws fields, walls and figures from them.
//
//     auto box = engine::PrimitiveMesh::Box({1, 2, 1});           // x, y, z sizes
//     auto ball = engine::PrimitiveMesh::Sphere(0.037f, 12);
//     auto plate = engine::PrimitiveMesh::FlatPolygon({{-0.2f, 0}, {0.2f, 0}, {0, 0.3f}});  // x, z on y = 0
//
// Sizes below zero, fewer than 3 segments or polygon corners throw std::invalid_argument.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

class PrimitiveMesh {
public:
    static std::shared_ptr<Mesh> Box(const Vector3& size);
    // Rings of latitude and longitude, `segments` around and segments / 2 from pole to pole.
    static std::shared_ptr<Mesh> Sphere(float radius, int segments);
    // Upright, its base at y = 0 and its top at `height`, closed at both ends.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments);
    // A convex polygon on the plane y = 0 facing up, its corners (x, z) in order around it.
    static std::shared_ptr<Mesh> FlatPolygon(const std::vector<Vector2>& corners);
    static std::shared_ptr<Mesh> Disc(float radius, int segments);
};

}  // namespace engine

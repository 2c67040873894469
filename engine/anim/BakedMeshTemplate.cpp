/*
 * Turns a template's baked figure into a playing animation component. The shape, meaning triangles
 * and texture coordinates, is read once and checked; each frame then supplies only positions,
 * which are combined with that shape into a mesh. The clips are gathered in a local list and
 * handed to the component at the end, after the checks on names, rates, frame sizes and the
 * starting clip.
 */
#include "engine/anim/BakedMeshTemplate.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/BakedMeshAnimation.h"
#include "engine/render/Mesh.h"
#include "engine/resources/TemplateAsset.h"

namespace engine {

namespace {

// The number of uv entries is also the number of points: triangle indices and the length of each
// frame's position list are checked against it.
struct Shape {
    std::vector<int> triangles;
    std::vector<Vector2> uv;
};

// FrameMesh indexes points and uv without checks of its own, so it depends on the ranges
// established here.
Shape ReadShape(const TemplateSettings& s) {
    Shape shape;
    const std::vector<float> uv = s.Floats("uv");
    if (uv.empty() || uv.size() % 2 != 0) s.Fail("uv", "needs two numbers for each point");
    for (std::size_t i = 0; i < uv.size(); i += 2) shape.uv.emplace_back(uv[i], uv[i + 1]);
    const std::vector<float> triangles = s.Floats("triangles");
    if (triangles.empty() || triangles.size() % 3 != 0) s.Fail("triangles", "needs three point indices a triangle");
    for (float t : triangles) {
        // Indices arrive as floats. The range test is written so that NaN fails it too, and floor
        // rejects fractions such as 1.5; with 4 points, only 0, 1, 2 and 3 pass.
        if (!(t >= 0.0f && t < static_cast<float>(shape.uv.size())) || std::floor(t) != t)
            s.Fail("triangles", "holds an index that names no point");
        shape.triangles.push_back(static_cast<int>(t));
    }
    return shape;
}

// One frame's mesh: each triangle's three corners as vertices of their own, with its normal.
std::shared_ptr<Mesh> FrameMesh(const Shape& shape, const std::vector<float>& points, const std::string& name) {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    vertices.reserve(shape.triangles.size());
    for (std::size_t t = 0; t < shape.triangles.size(); t += 3) {
        Vector3 corner[3];
        for (int k = 0; k < 3; ++k) {
            const auto p = static_cast<std::size_t>(shape.triangles[t + static_cast<std::size_t>(k)]);
            // Positions lie flat, three numbers a point: point 2 is read from entries 6, 7 and 8.
            corner[k] = Vector3(points[p * 3], points[p * 3 + 1], points[p * 3 + 2]);
        }
        // The corner order decides which way the normal faces: corners (0,0,0), (1,0,0), (0,1,0)
        // give (0,0,1), and swapping the last two gives the opposite.
        const Vector3 normal = Vector3::Cross(corner[1] - corner[0], corner[2] - corner[0]).normalized();
        for (int k = 0; k < 3; ++k) {
            // Taken before the vertex is added, so it is that vertex's own index, and the new
            // triangle list simply counts 0, 1, 2 and on.
            triangles.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(corner[k]);
            normals.push_back(normal);
            uv.push_back(shape.uv[static_cast<std::size_t>(shape.triangles[t + static_cast<std::size_t>(k)])]);
        }
    }
    auto mesh = std::make_shared<Mesh>(name);
    mesh->vertices(std::move(vertices));
    mesh->triangles(std::move(triangles));
    mesh->normals(std::move(normals));
    mesh->uv(std::move(uv));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

void RegisterBakedMeshTemplateType(const TemplateTypeAdder& add) {
    add("BakedMeshAnimation", [](GameObject* go, const TemplateSettings& s) {
        const Shape shape = ReadShape(s);
        const std::size_t coordinates = shape.uv.size() * 3;
        std::vector<BakedMeshClip> clips;
        std::set<std::string> names;
        for (const TemplateSettings& c : s.List("clips")) {
            BakedMeshClip clip;
            clip.name = c.String("name");
            // The set finds repeated names here and later tells whether "play" names a clip.
            if (clip.name.empty() || !names.insert(clip.name).second) c.Fail("name", "must be given once per clip");
            clip.frameRate = c.Float("frameRate", 30.0f);
            // The first test also catches NaN, the second an infinite rate.
            if (!(clip.frameRate > 0.0f) || !std::isfinite(clip.frameRate)) c.Fail("frameRate", "must be above 0");
            clip.loop = c.Bool("loop", true);
            for (const TemplateSettings& f : c.List("frames")) {
                const std::vector<float> points = f.Floats("points");
                if (points.size() != coordinates)
                    f.Fail("points", "needs " + std::to_string(coordinates) + " numbers, three for each point");
                // The size is read before the new frame is added, so meshes are numbered from 0,
                // as in "Seat_Idle01_0".
                clip.frames.push_back(FrameMesh(shape, points, clip.name + "_" + std::to_string(clip.frames.size())));
            }
            if (clip.frames.empty()) c.Fail("frames", "needs at least one frame");
            clips.push_back(std::move(clip));
        }
        if (clips.empty()) s.Fail("clips", "needs at least one clip");
        // The default is worked out even when "play" is given, so the clip list must already be
        // known not to be empty.
        const std::string play = s.String("play", clips.front().name);
        if (!names.count(play)) s.Fail("play", "names no clip of the figure");
        auto* animation = go->AddComponent<BakedMeshAnimation>();
        // Moving a clip away takes its name along; the name to play is a separate string and stays
        // usable.
        for (BakedMeshClip& clip : clips) animation->AddClip(std::move(clip));
        animation->Play(play);
    });
}

}  // namespace engine

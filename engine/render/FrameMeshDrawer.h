#pragma once
// FrameMeshDrawer: the window renderer's part that draws the frame's mesh submissions
// (Graphics::DrawMesh: a crowd's seats, and anything else drawn with no scene object behind it)
// with the scene, through the camera the scene is drawn through. A submission is drawn when it names
// that camera or none; each is lit by the scene's sun (engine/render/SunLight.h) in its material's
// "_Color" (a colour never set draws white) times its material's main texture where it has one, at
// its position and rotation.
//
// Thousands of seats stay cheap: each mesh is uploaded once into a buffer of its own (kept while it is
// drawn; one no submission used for kIdleFrames pictures is let go), and the submissions of one mesh
// with one texture go in one instanced draw call, their placements and colours streamed in one
// buffer a picture.
//
//     engine::FrameMeshDrawer meshes;                                   // needs a current GL context
//     meshes.Draw(camera, viewProjection, textures, light);
//
// Immediate-mode draws (engine/render/GL.h, given with a pass) are not mesh submissions and are left
// out. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/SunLight.h"

namespace engine {

class Camera;
class Mesh;
class TextureCache;

class FrameMeshDrawer {
public:
    static constexpr int kIdleFrames = 120;

    FrameMeshDrawer();
    ~FrameMeshDrawer();
    FrameMeshDrawer(const FrameMeshDrawer&) = delete;
    FrameMeshDrawer& operator=(const FrameMeshDrawer&) = delete;

    // Draws the current frame's mesh submissions seen by the camera into the bound picture (depth
    // tested against what is drawn there).
    void Draw(const Camera& camera, const Matrix4x4& viewProjection, TextureCache& textures, const SunLight& light);

    // Of the last Draw: the draw calls made and the submissions drawn.
    int drawCalls() const { return m_drawCalls; }
    int drawn() const { return m_drawn; }
    // The meshes kept on the device.
    int meshesHeld() const { return static_cast<int>(m_meshes.size()); }

private:
    struct GpuMesh;
    // Per submission: its placement (16 floats, by columns) and colour (4 floats).
    static constexpr int kInstanceFloats = 20;
    const GpuMesh& Upload(const std::shared_ptr<Mesh>& mesh);

    unsigned m_program = 0, m_instances = 0, m_white = 0;
    std::map<const Mesh*, std::unique_ptr<GpuMesh>> m_meshes;
    // The frame's submissions by mesh and texture, their instance data; kept between pictures for
    // their storage.
    std::map<std::pair<const Mesh*, unsigned>, std::vector<float>> m_groups;
    std::vector<float> m_stream;
    int m_frame = 0;
    int m_drawCalls = 0, m_drawn = 0;
};

}  // namespace engine

#pragma once
// Graphics: immediate mesh drawing. DrawMesh submits one mesh for the current frame only, for every
// camera (or the one named): there is no scene object behind it. A window's renderer draws the
// frame's submissions; headless they are kept until the frame ends, so the frame's draws can be read
// back.
//
//     Graphics::DrawMesh(mesh, position, rotation, material, 8);
//     for (const MeshDraw& d : Graphics::FrameDraws()) ...
//
// Immediate-mode drawing (engine/render/GL.h) adds its draws to the same list. The submissions belong
// to the current engine context; a submission of a later frame first drops the earlier frame's. Main
// thread only.
//
// Whether a camera draws the context's frames at all: FramesDrawn is true while a FrameViewer lives
// in the context (a window's renderer holds one; so does anything else that reads the frame's
// draws). Without one no camera draws, and code that only prepares what the cameras would show
// (culling, submitting the frame's draws) skips that work.
//
//     engine::Graphics::FrameViewer viewer;   // from here on the frames are drawn
//     if (engine::Graphics::FramesDrawn()) cull_and_submit();
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

struct MeshDraw {
    std::shared_ptr<Mesh> mesh;
    Vector3 position;
    Quaternion rotation;
    std::shared_ptr<Material> material;
    int layer = 0;
    const Camera* camera = nullptr;  // none: every camera
    int submeshIndex = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    // The material pass drawn: -1 for every pass (a mesh submission); an immediate-mode draw gives
    // the pass it was set to.
    int pass = -1;
    // The projection an immediate-mode draw's vertices are given in (GL::LoadOrtho); none: they are
    // in world space, seen through the camera.
    std::optional<Matrix4x4> projection;
};

class Graphics {
public:
    static void DrawMesh(std::shared_ptr<Mesh> mesh, const Vector3& position, const Quaternion& rotation,
                         std::shared_ptr<Material> material, int layer, const Camera* camera = nullptr,
                         int submeshIndex = 0, bool castShadows = true, bool receiveShadows = true);
    // The submissions of the current frame, in the order made.
    static const std::vector<MeshDraw>& FrameDraws();

    // Whether anything draws the current context's frames (a FrameViewer lives in it).
    static bool FramesDrawn();
    // Marks the frames of the context it is made in as drawn, for its life.
    class FrameViewer {
    public:
        FrameViewer();
        ~FrameViewer();
        FrameViewer(const FrameViewer&) = delete;
        FrameViewer& operator=(const FrameViewer&) = delete;

    private:
        std::shared_ptr<int> m_viewers;
    };

private:
    friend class GL;
    static void Submit(MeshDraw draw);
};

}  // namespace engine

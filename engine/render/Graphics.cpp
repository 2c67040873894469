#include "engine/render/Graphics.h"

#include <utility>

#include "engine/context/EngineContext.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct GraphicsState {
    int frame = -1;
    std::vector<MeshDraw> draws;
    // Shared with each FrameViewer made in the context: a viewer that outlives the state (a context
    // freed first) only lets go of its share.
    std::shared_ptr<int> viewers = std::make_shared<int>(0);
};

GraphicsState& State() { return EngineContext::Current().Get<GraphicsState>(); }

// The context's submissions, emptied when the frame has moved on (the list keeps its storage).
std::vector<MeshDraw>& Current() {
    GraphicsState& s = State();
    if (s.frame != Time::frameCount()) {
        s.frame = Time::frameCount();
        s.draws.clear();
    }
    return s.draws;
}

}  // namespace

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, const Vector3& position, const Quaternion& rotation,
                        std::shared_ptr<Material> material, int layer, const Camera* camera, int submeshIndex,
                        bool castShadows, bool receiveShadows) {
    Current().push_back(MeshDraw{std::move(mesh), position, rotation, std::move(material), layer, camera,
                                 submeshIndex, castShadows, receiveShadows, -1, std::nullopt});
}

void Graphics::Submit(MeshDraw draw) { Current().push_back(std::move(draw)); }

const std::vector<MeshDraw>& Graphics::FrameDraws() { return Current(); }

bool Graphics::FramesDrawn() { return *State().viewers > 0; }

// The count is the one of the context the viewer was made in, also when it ends in another.
Graphics::FrameViewer::FrameViewer() : m_viewers(State().viewers) { ++*m_viewers; }

Graphics::FrameViewer::~FrameViewer() { --*m_viewers; }

}  // namespace engine

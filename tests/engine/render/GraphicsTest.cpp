// Immediate mesh drawing keeps the submissions of the current frame only, and a context's frames
// count as drawn while a frame viewer lives in it; the box test against planes passes boxes inside
// or crossing the volume and fails boxes wholly outside one plane.
#include <gtest/gtest.h>

#include <memory>

#include "engine/context/EngineContext.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

TEST(GraphicsTest, TheDrawsOfAFrameAreDroppedWhenTheNextFrameSubmits) {
    Scene::Reset();
    Time::Reset();
    auto mesh = std::make_shared<Mesh>("m");
    PlayerLoop::RunFrames(1);
    Graphics::DrawMesh(mesh, Vector3(1, 2, 3), Quaternion::identity(), nullptr, 8);
    Graphics::DrawMesh(mesh, Vector3(4, 5, 6), Quaternion::identity(), nullptr, 29);
    ASSERT_EQ(Graphics::FrameDraws().size(), 2u);
    EXPECT_EQ(Graphics::FrameDraws()[1].layer, 29);
    PlayerLoop::RunFrames(1);
    EXPECT_TRUE(Graphics::FrameDraws().empty());
    Time::Reset();
}

TEST(GraphicsTest, TheFramesOfAContextAreDrawnWhileAViewerLivesInIt) {
    EngineContext client;
    EXPECT_FALSE(Graphics::FramesDrawn());
    std::unique_ptr<Graphics::FrameViewer> outer;
    {
        EngineContext::Scope scope(client);
        EXPECT_FALSE(Graphics::FramesDrawn());
        outer = std::make_unique<Graphics::FrameViewer>();
        {
            Graphics::FrameViewer inner;
            EXPECT_TRUE(Graphics::FramesDrawn());
        }
        EXPECT_TRUE(Graphics::FramesDrawn());
    }
    // The viewer counts for the context it was made in only, wherever it ends.
    EXPECT_FALSE(Graphics::FramesDrawn());
    outer.reset();
    EngineContext::Scope scope(client);
    EXPECT_FALSE(Graphics::FramesDrawn());
}

TEST(GeometryUtilityTest, ABoxPassesUnlessItLiesWhollyOutsideAPlane) {
    // The slab 0 <= x <= 10.
    const Plane planes[2] = {{Vector3(1, 0, 0), 0.0f}, {Vector3(-1, 0, 0), 10.0f}};
    struct Case {
        Vector3 centre;
        bool passes;
    };
    for (const Case& c : {Case{{5, 0, 0}, true}, Case{{-0.9f, 0, 0}, true}, Case{{-1.1f, 0, 0}, false},
                          Case{{11.1f, 0, 0}, false}}) {
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, 2, Bounds{c.centre, Vector3(1, 1, 1)}), c.passes) << c.centre.x;
    }
}

}  // namespace
}  // namespace engine

// After a camera renders, the enabled behaviours of its object get OnPostRender while the camera is
// the current one; what they draw in immediate mode lands in the frame's draw list with its pass,
// its projection and the rendering camera.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Notes the camera that was current at each of its calls and draws one quad with each pass.
class PostRenderProbe : public Cloneable<PostRenderProbe> {
public:
    void OnPostRender() override {
        seen.push_back(Camera::current());
        if (!material) return;
        GL::PushMatrix();
        GL::LoadOrtho();
        for (int pass = 0; pass < material->passCount(); ++pass) {
            ASSERT_TRUE(material->SetPass(pass));
            GL::Begin(GL::QUADS);
            GL::Vertex3(0, 0, 0.1f);
            GL::Vertex3(1, 0, 0.1f);
            GL::Vertex3(1, 1, 0.1f);
            GL::Vertex3(0, 1, 0.1f);
            GL::End();
        }
        GL::PopMatrix();
    }
    std::vector<Camera*> seen;
    std::shared_ptr<Material> material;
};

// Each test runs in a client of its own: its frame's draw list and drawing state start empty.
class ImmediateDrawTest : public ::testing::Test {
protected:
    EngineContext client;
    EngineContext::Scope scope{client};
};

TEST_F(ImmediateDrawTest, TheEnabledBehavioursOfTheCamerasObjectHearItHasRendered) {
    GameObject* object = GameObject::Create("Camera");
    Camera* camera = object->AddComponent<Camera>();
    auto* on = object->AddComponent<PostRenderProbe>();
    auto* off = object->AddComponent<PostRenderProbe>();
    off->enabled(false);
    auto* elsewhere = GameObject::Create("Other")->AddComponent<PostRenderProbe>();

    EXPECT_EQ(Camera::current(), nullptr);
    camera->Render();
    EXPECT_EQ(on->seen, std::vector<Camera*>{camera});
    EXPECT_TRUE(off->seen.empty());
    EXPECT_TRUE(elsewhere->seen.empty());
    EXPECT_EQ(Camera::current(), nullptr);
}

TEST_F(ImmediateDrawTest, EachQuadIsADrawOfItsPassUnderTheUnitSquare) {
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    auto* probe = camera->gameObject()->AddComponent<PostRenderProbe>();
    auto shader = Shader::Add("Hidden/Fade");
    shader->passCount(2);
    probe->material = std::make_shared<Material>(shader);
    probe->material->name("fade");

    camera->Render();
    const std::vector<MeshDraw>& draws = Graphics::FrameDraws();
    ASSERT_EQ(draws.size(), 2u);
    for (int pass = 0; pass < 2; ++pass) {
        const MeshDraw& d = draws[static_cast<size_t>(pass)];
        EXPECT_EQ(d.pass, pass);
        EXPECT_EQ(d.camera, camera);
        ASSERT_NE(d.material, nullptr);
        EXPECT_EQ(d.material->name(), "fade");
        ASSERT_TRUE(d.projection.has_value());
        EXPECT_EQ(*d.projection, Matrix4x4::Ortho(0, 1, 0, 1, -1, 100));
        EXPECT_EQ(d.mesh->vertices(), (std::vector<Vector3>{{0, 0, 0.1f}, {1, 0, 0.1f}, {1, 1, 0.1f}, {0, 1, 0.1f}}));
        EXPECT_EQ(d.mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    }
    // The draw keeps the pass as it was set; a later change of the material does not reach it.
    probe->material->name("changed");
    EXPECT_EQ(draws[0].material->name(), "fade");
    EXPECT_FALSE(probe->material->SetPass(2));
    EXPECT_FALSE(probe->material->SetPass(-1));
}

TEST_F(ImmediateDrawTest, DrawsOutsideARenderHaveNoCameraAndMisuseThrows) {
    GL::Begin(GL::QUADS);
    for (int i = 0; i < 6; ++i) GL::Vertex3(0, 0, 0);  // the two after the first quad are dropped
    GL::End();
    ASSERT_EQ(Graphics::FrameDraws().size(), 1u);
    EXPECT_EQ(Graphics::FrameDraws()[0].camera, nullptr);
    EXPECT_FALSE(Graphics::FrameDraws()[0].projection.has_value());
    EXPECT_EQ(Graphics::FrameDraws()[0].mesh->vertexCount(), 4);

    EXPECT_THROW(GL::Begin(4), std::invalid_argument);
    EXPECT_THROW(GL::Vertex3(0, 0, 0), std::logic_error);
    EXPECT_THROW(GL::End(), std::logic_error);
    EXPECT_THROW(GL::PopMatrix(), std::logic_error);
    GL::Begin(GL::QUADS);
    EXPECT_THROW(GL::Begin(GL::QUADS), std::logic_error);
    GL::End();
}

}  // namespace
}  // namespace engine

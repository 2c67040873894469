/*
 * Checks the objects that rendering is set up from: shaders found by name, materials shared
 * between renderers, and the camera's conversions between world, screen and viewport. Screen size
 * feeds the camera's pixel sizes and aspect, so the camera tests set the resolution first. The
 * fixture resets the scene, shaders and screen on both sides of a test because they are static
 * state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class RenderObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Shader::Reset();
        Screen::Reset();
    }
    void TearDown() override {
        Scene::Reset();
        Shader::Reset();
        Screen::Reset();
    }
};

TEST_F(RenderObjectsTest, ShadersAreFoundOnlyOnceKnown) {
    EXPECT_EQ(Shader::Find("Mobile/Diffuse"), nullptr);
    auto added = Shader::Add("Mobile/Diffuse");
    EXPECT_EQ(Shader::Find("Mobile/Diffuse"), added);
    // Adding a known name hands back the existing shader, and the next lookup shows that names are
    // case-sensitive.
    EXPECT_EQ(Shader::Add("Mobile/Diffuse"), added);
    EXPECT_EQ(Shader::Find("mobile/diffuse"), nullptr);
    EXPECT_THROW(Shader::Add(""), std::invalid_argument);
    // Destroying takes the shader out of the lookup even though the test still holds it.
    added->Destroy();
    EXPECT_EQ(Shader::Find("Mobile/Diffuse"), nullptr);
}

TEST_F(RenderObjectsTest, MaterialsAreSharedByRenderersAndTheirCopies) {
    auto standard = Shader::Add("Standard");
    auto mat = std::make_shared<Material>(standard);
    EXPECT_EQ(mat->name(), "Standard");
    GameObject* go = GameObject::Create("Wall");
    auto* r = go->AddComponent<Renderer>();
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // Two slots, the second empty: the copy must keep both, and sharedMaterial reads the first.
    r->sharedMaterials({mat, nullptr});
    auto* copy = Instantiate(go)->GetComponent<Renderer>();
    ASSERT_EQ(copy->sharedMaterials().size(), 2u);
    EXPECT_EQ(copy->sharedMaterial(), mat);
    // Copying the material itself, unlike copying its renderer, gives an independent one, so its
    // new shader leaves mat alone.
    auto own = std::make_shared<Material>(*mat);
    own->shader(Shader::Add("Mobile/Diffuse"));
    EXPECT_EQ(mat->shader(), standard);
    standard->Destroy();
    EXPECT_EQ(mat->shader(), nullptr);
}

TEST_F(RenderObjectsTest, CameraConvertsScreenPixelsToItsViewport) {
    Screen::SetResolution(1000, 500, true);
    auto* cam = GameObject::Create("UICam")->AddComponent<Camera>();
    EXPECT_EQ(cam->ScreenToViewportPoint(Vector3(250, 100, 3)), Vector3(0.25f, 0.2f, 3));
    // The right half of the screen starts at pixel 500 and is 500 wide, so x = 750 becomes (750 -
    // 500) / 500 = 0.5.
    cam->rect(Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(cam->pixelWidth(), 500);
    EXPECT_EQ(cam->ScreenToViewportPoint(Vector3(750, 250, 0)), Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(cam->ViewportToScreenPoint(Vector3(0.5f, 0.5f, 0)), Vector3(750, 250, 0));
    // A viewport without width would mean dividing by zero; x comes out as 0 while y is still
    // converted.
    cam->rect(Rect(0, 0, 0, 1));
    EXPECT_EQ(cam->ScreenToViewportPoint(Vector3(750, 250, 0)), Vector3(0, 0.5f, 0));
    EXPECT_THROW(Screen::SetResolution(0, 10, true), std::invalid_argument);
}

TEST_F(RenderObjectsTest, CameraProjectsWorldPointsIntoItsViewportWithTheirDepth) {
    Screen::SetResolution(1000, 500, true);
    auto* cam = GameObject::Create("GameCam")->AddComponent<Camera>();
    cam->transform()->position(Vector3(0, 1, -10));
    cam->fieldOfView(90);
    EXPECT_EQ(cam->aspect(), 2);
    // Straight ahead: the centre; at 45 degrees up (the top of a 90-degree view): the top edge.
    EXPECT_EQ(cam->WorldToScreenPoint(Vector3(0, 1, 10)), Vector3(500, 250, 20));
    // The point is 10 ahead and 10 up. With a 90-degree view the half height equals the depth, so
    // it meets the top edge, and an aspect of 2 puts the right edge at x = 20.
    const Vector3 top = cam->WorldToScreenPoint(Vector3(0, 11, 0));
    EXPECT_NEAR(top.y, 500, 1e-3f);
    EXPECT_NEAR(top.x, 500, 1e-3f);
    const Vector3 right = cam->WorldToScreenPoint(Vector3(20, 1, 0));
    EXPECT_NEAR(right.x, 1000, 1e-3f);
    // A set aspect replaces the screen's 1000 / 500, so the half width at depth 10 shrinks to 10
    // until ResetAspect.
    cam->aspect(1);
    EXPECT_NEAR(cam->WorldToScreenPoint(Vector3(10, 1, 0)).x, 1000, 1e-3f);
    cam->ResetAspect();
    EXPECT_EQ(cam->aspect(), 2);
    // A point in the camera's plane has no projection: the centre.
    EXPECT_EQ(cam->WorldToScreenPoint(Vector3(3, 4, -10)), Vector3(500, 250, 0));
}

TEST_F(RenderObjectsTest, CameraTakesPixelsBackIntoTheWorldAndCastsRaysThroughThem) {
    Screen::SetResolution(1000, 500, true);
    auto* cam = GameObject::Create("GameCam")->AddComponent<Camera>();
    cam->transform()->position(Vector3(0, 1, -10));
    // The turn keeps the camera's axes apart from the world's, so a conversion that ignored
    // rotation would fail.
    cam->transform()->rotation(Quaternion::Euler(Vector3(0, 30, 0)));
    cam->fieldOfView(70);
    for (const Vector3 world : {Vector3(0, 1, 10), Vector3(4, 3, 5), Vector3(-2, 0, 0)}) {
        const Vector3 screen = cam->WorldToScreenPoint(world);
        // The z of a screen point is its depth, which is what makes the way back to one world
        // point possible.
        EXPECT_NEAR(Vector3::Distance(cam->ScreenToWorldPoint(screen), world), 0.0f, 1e-4f) << world.x << " " << world.z;
        const Ray ray = cam->ScreenPointToRay(screen);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        const Vector3 toWorld = world - ray.origin;
        EXPECT_NEAR(Vector3::Angle(ray.direction, toWorld), 0.0f, 0.05f) << "the ray passes through the point";
        // Projecting the ray's origin gives its depth, which must be the near plane's distance and
        // not 0, the camera's own position.
        EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane(), 1e-4f) << "from the near plane";
    }
}

}  // namespace
}  // namespace engine

// The small camera components: the top-down fit over targets, the forced aspect ratio and the
// quarter-turn rotater.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "presentation/camera/CRotater.h"
#include "presentation/camera/CameraFitter.h"
#include "presentation/camera/FovControl.h"
#include "presentation/camera/World2Screen.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

using CameraUtilityTest = test::RegistryFixture;

TEST_F(CameraUtilityTest, TheTopDownFitRisesUntilThePaddedTargetsFit) {
    GameObject* object = GameObject::Create("TopCamera");
    Camera* camera = object->AddComponent<Camera>();
    camera->fieldOfView(60);
    camera->aspect(1);
    auto* fit = object->AddComponent<FovControl>();

    fit->Apply();  // no targets: the padding alone, above the origin
    EXPECT_NEAR(object->transform()->position().y, 25.98f, 0.01f);
    EXPECT_NEAR(object->transform()->position().x, 0, 1e-6f);

    GameObject* left = GameObject::Create("Left");
    GameObject* right = GameObject::Create("Right");
    GameObject* away = GameObject::Create("Away");
    left->transform()->position({-20, 0, 5});
    right->transform()->position({20, 0, 5});
    away->transform()->position({500, 0, 500});
    away->SetActive(false);
    fit->targets = {left->transform(), right->transform(), away->transform()};
    fit->Apply();
    const Vector3 p = object->transform()->position();
    EXPECT_NEAR(p.y, 60.62f, 0.01f);
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.z, 5, 1e-5f);

    // The first target counts even when it is inactive.
    left->SetActive(false);
    fit->Apply();
    EXPECT_NEAR(object->transform()->position().y, 60.62f, 0.01f);
}

TEST_F(CameraUtilityTest, TheFitterForcesTheAspectRatioOfItsSize) {
    GameObject* object = GameObject::Create("Camera");
    Camera* camera = object->AddComponent<Camera>();
    auto* fitter = object->AddComponent<CameraFitter>();
    fitter->SetFitSize({4, 3});
    EXPECT_NE(camera->aspect(), 4.0f / 3.0f);  // stored only
    fitter->UpdateSize();
    EXPECT_FLOAT_EQ(camera->aspect(), 4.0f / 3.0f);
    fitter->SetFitSize({4, 0});
    fitter->UpdateSize();
    EXPECT_FLOAT_EQ(camera->aspect(), 4.0f / 3.0f);
}

TEST_F(CameraUtilityTest, TheRotaterTurnsByQuarterTurnsInItsDirectionUntilStopped) {
    GameObject* figure = GameObject::Create("Figure");
    auto* rotater = figure->AddComponent<CRotater>();
    rotater->SetActive(true, -1.0f);
    for (int i = 0; i < 3; ++i) rotater->Step(0.75f);
    EXPECT_NEAR(figure->transform()->eulerAngles().y, 360 - 67.5f, 1e-3f);
    rotater->Step(0.75f);  // the quarter turn's time: the next one starts from here
    EXPECT_NEAR(figure->transform()->eulerAngles().y, 360 - 67.5f, 1e-3f);
    rotater->Step(1.5f);
    EXPECT_NEAR(figure->transform()->eulerAngles().y, 360 - 112.5f, 1e-3f);
    rotater->SetActive(false, 0.0f);
    rotater->Step(1.5f);
    EXPECT_NEAR(figure->transform()->eulerAngles().y, 360 - 112.5f, 1e-3f);
}

TEST_F(CameraUtilityTest, TheScreenSampleMeasuresACharacterAndSwitchesTheShadersDetail) {
    Screen::SetResolution(1000, 500, false);
    GameObject* sample = GameObject::Create("Sample");
    auto* measure = sample->AddComponent<World2Screen>();
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->fieldOfView(90);
    camera->transform()->position({0, 0.9f, -0.9f});
    measure->m_Camera = camera;
    measure->m_Object = GameObject::Create("Character");
    // At 0.9 units a 90-degree view is 1.8 units high: the character fills the screen height.
    measure->OnClick();
    EXPECT_TRUE(console.Contains(" Screen Height = 500, Char Height = 500, Rate = 0.5"));

    GameObject* shaded = GameObject::Create("Shaded");
    auto material = std::make_shared<Material>(Shader::Add("Mobile/Diffuse"));
    shaded->AddComponent<Renderer>()->sharedMaterial(material);
    measure->m_ShaderObject = shaded;
    measure->Start();
    ASSERT_NE(measure->m_Shader, nullptr);
    measure->OnLickLOD1();
    EXPECT_EQ(material->shader()->maximumLOD(), 100);
    measure->OnClickLOD2();
    EXPECT_EQ(material->shader()->maximumLOD(), 200);
}

}  // namespace
}  // namespace ballpark

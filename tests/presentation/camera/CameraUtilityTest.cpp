// The small camera components: the top-down fit over targets, the forced aspect ratio, the
// quarter-turn rotater, the screen-size sample, the preview's picture grab and the full-view pass
// drawn after a render.
#include <gtest/gtest.h>

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "presentation/camera/CRotater.h"
#include "presentation/camera/CameraFitter.h"
#include "presentation/camera/FovControl.h"
#include "presentation/camera/RTPostRender.h"
#include "presentation/camera/TextureCamera.h"
#include "presentation/camera/World2Screen.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

using CameraUtilityTest = test::RegistryFixture;

// The height is the padded half extent divided by the tangent of half the field of view. At 60
// degrees the padding of 15 alone gives 15 / 0.5774 = 25.98. Targets at x -20 and 20 give (20 +
// 15) / 0.5774 = 60.62.
TEST_F(CameraUtilityTest, TheTopDownFitRisesUntilThePaddedTargetsFit) {
    GameObject* object = GameObject::Create("TopCamera");
    Camera* camera = object->AddComponent<Camera>();
    camera->fieldOfView(60);
    // A square view makes width and height need the same distance, so the expected numbers don't
    // depend on the screen's shape.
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
    // Counted in, this target would pull the centre far from (0, 5) and raise the camera far above
    // 60.62.
    away->SetActive(false);
    fit->targets = {left->transform(), right->transform(), away->transform()};
    fit->Apply();
    const Vector3 p = object->transform()->position();
    EXPECT_NEAR(p.y, 60.62f, 0.01f);
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.z, 5, 1e-5f);

    // The first target counts even when it is inactive.
    left->SetActive(false);
    // Were the first target skipped, only the right one would remain, and the height would drop to
    // the 25.98 of the padding alone.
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
    // A height of zero has no ratio. UpdateSize then keeps the aspect it set before instead of
    // dividing by zero.
    fitter->SetFitSize({4, 0});
    fitter->UpdateSize();
    EXPECT_FLOAT_EQ(camera->aspect(), 4.0f / 3.0f);
}

TEST_F(CameraUtilityTest, TheRotaterTurnsByQuarterTurnsInItsDirectionUntilStopped) {
    GameObject* figure = GameObject::Create("Figure");
    auto* rotater = figure->AddComponent<CRotater>();
    rotater->SetActive(true, -1.0f);
    for (int i = 0; i < 3; ++i) rotater->Step(0.75f);
    // Euler angles are reported from 0 to 360, so a turn of -67.5 reads as 292.5.
    EXPECT_NEAR(figure->transform()->eulerAngles().y, 360 - 67.5f, 1e-3f);
    rotater->Step(0.75f);  // the quarter turn's time: the next one starts from here
    EXPECT_NEAR(figure->transform()->eulerAngles().y, 360 - 67.5f, 1e-3f);
    rotater->Step(1.5f);
    EXPECT_NEAR(figure->transform()->eulerAngles().y, 360 - 112.5f, 1e-3f);
    rotater->SetActive(false, 0.0f);
    // A stopped rotater keeps the angle it has reached and ignores further time.
    rotater->Step(1.5f);
    EXPECT_NEAR(figure->transform()->eulerAngles().y, 360 - 112.5f, 1e-3f);
}

TEST_F(CameraUtilityTest, TheScreenSampleMeasuresACharacterAndSwitchesTheShadersDetail) {
    // Width and height differ so that the printed rate tells them apart: 500 over the width of
    // 1000 is 0.5, while over the height it would be 1.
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
    // The material is shared, so the test holds the same one as the renderer and sees the detail
    // level change through it.
    shaded->AddComponent<Renderer>()->sharedMaterial(material);
    measure->m_ShaderObject = shaded;
    // Start takes the shader from m_ShaderObject, so the object must be assigned first. The two
    // click handlers then cap that shader at 100 and 200.
    measure->Start();
    ASSERT_NE(measure->m_Shader, nullptr);
    measure->OnLickLOD1();
    EXPECT_EQ(material->shader()->maximumLOD(), 100);
    measure->OnClickLOD2();
    EXPECT_EQ(material->shader()->maximumLOD(), 200);
}

TEST_F(CameraUtilityTest, ThePreviewGrabsOneCompressedPicturePerActivation) {
    GameObject* object = GameObject::Create("PreviewCamera");
    Camera* camera = object->AddComponent<Camera>();
    // DXT5 stores blocks of 4 x 4 pixels, so 30 x 18 needs 8 x 5 blocks with the edge ones partly
    // filled. The picture must still report 30 x 18.
    RenderTexture target(30, 18);  // not whole blocks of 4 x 4
    // The target must be set before the first frame, because the component takes it at Start. The
    // bare camera at the end shows the other case.
    camera->targetTexture(&target);
    auto* preview = object->AddComponent<TextureCamera>();
    GameObject* figure = GameObject::Create("Figure");
    figure->transform()->position({2, 0, 0});
    figure->AddComponent<Renderer>();
    preview->m_CamPos = figure;
    PlayerLoop::RunFrames(1);
    // One unit beyond the figure along z, looking back at it.
    EXPECT_EQ(object->transform()->position(), Vector3(2, 0, 1));
    EXPECT_NEAR(object->transform()->forward().z, -1.0f, 1e-6f);

    camera->Render();
    EXPECT_EQ(preview->PICTURE(), nullptr);  // not asked for
    // A request is good for one picture: the next render grabs it and clears the flag.
    preview->ACTIVE(true);
    camera->Render();
    // Holding the first picture keeps its memory in use, so a later picture can't get the same
    // address and the comparison of pointers below is sound.
    const std::shared_ptr<Texture2D> picture = preview->PICTURE();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(preview->ACTIVE());
    EXPECT_EQ(RenderTexture::active(), &target);
    EXPECT_EQ(picture->width(), 30);
    EXPECT_EQ(picture->height(), 18);
    EXPECT_EQ(picture->format(), TextureFormat::DXT5);
    EXPECT_EQ(picture->wrapMode(), TextureWrapMode::Clamp);
    EXPECT_EQ(picture->mipmapCount(), 1);
    // The picture is the camera's: its sky and the figure's white dot in the middle, near enough
    // after compression.
    const std::vector<std::uint8_t> pixels = picture->GetPixels32();
    // Both hold four bytes per pixel, 30 * 18 * 4 = 2160, and equal sizes are needed before the
    // loop indexes both.
    ASSERT_EQ(pixels.size(), target.pixels().size());
    for (size_t i = 0; i < pixels.size(); ++i) EXPECT_NEAR(pixels[i], target.pixels()[i], 8) << i;
    // The red byte of pixel (15, 9), the middle of the picture: (9 * 30 + 15) * 4 = 1140.
    EXPECT_EQ(pixels[(9u * 30 + 15) * 4], 255);

    camera->Render();  // the next render grabs nothing
    EXPECT_EQ(preview->PICTURE(), picture);
    preview->ACTIVE(true);
    camera->Render();
    EXPECT_NE(preview->PICTURE(), picture);
    // Clearing drops only the component's hold on its picture. The first one lives on through the
    // local pointer.
    preview->Clear2DTexture();
    EXPECT_EQ(preview->PICTURE(), nullptr);

    // Without a target texture at Start there is nothing to grab; the request stays.
    GameObject* bare = GameObject::Create("BareCamera");
    Camera* bareCamera = bare->AddComponent<Camera>();
    auto* barePreview = bare->AddComponent<TextureCamera>();
    PlayerLoop::RunFrames(1);
    barePreview->ACTIVE(true);
    bareCamera->Render();
    EXPECT_EQ(barePreview->PICTURE(), nullptr);
    EXPECT_TRUE(barePreview->ACTIVE());
    // The grabs leave the active texture, which is global state, pointing at target. That is a
    // local variable, so the pointer is cleared before target goes out of scope.
    RenderTexture::active(nullptr);
}

TEST_F(CameraUtilityTest, ThePostRenderDrawsOneUnitQuadPerPassWithACopyMadeOnce) {
    auto shader = Shader::Add("Custom/RTAlpha");
    shader->passCount(3);
    auto source = std::make_shared<Material>(shader);
    GameObject::Create("RTAlpha")->AddComponent<Renderer>()->sharedMaterial(source);
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    auto* post = camera->gameObject()->AddComponent<RTPostRender>();
    // The first frame finds the source material through the object named RTAlpha. The copy isn't
    // made until the camera renders, so m_Mat is still null.
    PlayerLoop::RunFrames(1);
    EXPECT_EQ(post->m_ShaderMaterial, source);
    EXPECT_EQ(post->m_Mat, nullptr);

    camera->Render();
    const std::shared_ptr<Material> copy = post->m_Mat;
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->name(), source->name());
    // The copy and the shader are marked as not to be saved, while the source material keeps its
    // own flag unchanged.
    EXPECT_TRUE(copy->dontSave());
    EXPECT_TRUE(shader->dontSave());
    EXPECT_FALSE(source->dontSave());
    const std::vector<MeshDraw>& draws = Graphics::FrameDraws();
    ASSERT_EQ(draws.size(), 3u);
    for (int pass = 0; pass < 3; ++pass) {
        const MeshDraw& d = draws[static_cast<size_t>(pass)];
        EXPECT_EQ(d.pass, pass);
        EXPECT_EQ(d.camera, camera);
        EXPECT_EQ(d.material->name(), "Custom/RTAlpha");
        ASSERT_TRUE(d.projection.has_value());
        // The projection maps 0 to 1 in x and y onto the whole view, so the unit quad covers it
        // exactly. Its depth of 0.1 lies between the planes at -1 and 100.
        EXPECT_EQ(*d.projection, Matrix4x4::Ortho(0, 1, 0, 1, -1, 100));
        EXPECT_EQ(d.mesh->vertices(), (std::vector<Vector3>{{0, 0, 0.1f}, {1, 0, 0.1f}, {1, 1, 0.1f}, {0, 1, 0.1f}}));
    }

    PlayerLoop::RunFrames(1);
    camera->Render();
    // The second render reuses the copy. The draw count is 3 again and not 6, so draws don't pile
    // up from frame to frame.
    EXPECT_EQ(post->m_Mat, copy);
    EXPECT_EQ(Graphics::FrameDraws().size(), 3u);

    // A scene without the source object draws nothing.
    Camera* plain = GameObject::Create("Plain")->AddComponent<Camera>();
    auto* lost = plain->gameObject()->AddComponent<RTPostRender>();
    // Inactive objects aren't found by name, so this hides the source from the new component. It
    // must happen before the frame that starts it.
    GameObject::Find("RTAlpha")->SetActive(false);
    PlayerLoop::RunFrames(1);
    plain->Render();
    EXPECT_EQ(lost->m_Mat, nullptr);
    EXPECT_TRUE(Graphics::FrameDraws().empty());
}

}  // namespace
}  // namespace ballpark

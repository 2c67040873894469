/*
 * Checks small scene components by building objects, running frames and reading the state that
 * results. Input is injected as a pointer position plus a button or touch state, and components
 * see it when the next frame runs. The mouse and hiding tests set a virtual clock with a fixed
 * step, so their frame counts translate directly into seconds. Others call a component's method
 * directly, which tests one step without waiting for the loop. Destroyed objects are watched
 * through Ref, which turns false once its target is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CacheFixture.h"
#include "engine/anim/Animator.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AutoDeactive.h"
#include "foundation/AutoStop.h"
#include "foundation/MapLowDeleteList.h"
#include "foundation/MapManager.h"
#include "foundation/MouseManager.h"
#include "foundation/ReSetShader.h"
#include "foundation/Rotate2D.h"
#include "foundation/SpinWithMouse.h"

namespace ballpark::test {
namespace {

using engine::Input;
using engine::PlayerLoop;

class SmallBehaviourTest : public CacheFixture {
protected:
    static void Frames(int n) { PlayerLoop::RunFrames(n); }
    // Injects the position together with the press; a frame has to run before components react to
    // it.
    static void Press(Vector2 at) {
        Input::InjectMousePosition(at);
        Input::InjectMouseButton(0, true);
    }
    static void Release() { Input::InjectMouseButton(0, false); }
};

TEST_F(SmallBehaviourTest, Rotate2DOrbitsTheCentreAFixedAngleEachFrameAndWrapsTo360) {
    GameObject* centre = GameObject::Create("Centre");
    centre->AddComponent<RectTransform>();
    centre->transform()->position(Vector3(100, 100, 0));
    GameObject* marker = GameObject::Create("Marker");
    auto* orbit = marker->AddComponent<Rotate2D>();
    // Added after Rotate2D, so the component has to look up its RectTransform later than its own
    // creation; m_rt is checked once a frame has run.
    marker->AddComponent<RectTransform>();
    orbit->m_AxisTarget = centre->GetComponent<RectTransform>();
    EXPECT_FALSE(orbit->useGUILayout());

    Frames(1);
    EXPECT_EQ(orbit->fRoate, 355.0f);
    EXPECT_EQ(orbit->m_rt.get(), marker->GetComponent<RectTransform>());
    // Radius 150 turned by 355 degrees, plus the centre, plus a fixed offset of (70, -150): about
    // (149.4 + 170, -13.1 - 50) = (319.4, -63.1).
    Vector3 expected = Quaternion::Euler(0, 0, 355) * Vector3(150, 0, 0) + Vector3(100, 100, 0) + Vector3(70, -150, 0);
    EXPECT_EQ(marker->transform()->position(), expected);
    EXPECT_EQ(orbit->m_tempvPos, expected);
    EXPECT_EQ(orbit->m_vrotationPos, Vector3(150, 0, 0));

    // Each frame takes 5 degrees off: 355 - 71 * 5 = 0. Zero itself is kept for a frame, and the
    // next step goes to 360 rather than 355.
    Frames(71);
    EXPECT_EQ(orbit->fRoate, 0.0f);
    Frames(1);
    EXPECT_EQ(orbit->fRoate, 360.0f);
    // Radius 10 at 90 degrees is (0, 10), and the fixed offset turns it into (70, -140).
    EXPECT_EQ(orbit->GetAnglePos(Vector3::zero(), 10, 90), Vector3(70, -140, 0));
}

TEST_F(SmallBehaviourTest, SpinWithMouseTurnsTheModelByTheDragUnlessItStartsOnTheInterface) {
    GameObject* model = GameObject::Create("Model");
    auto* spin = model->AddComponent<SpinWithMouse>();
    spin->m_Friction = 2.0f;
    spin->m_LerpSpeed = 1000.0f;  // reaches the target in one step
    Press({100, 100});
    Frames(1);
    Input::InjectMousePosition({110, 105});
    Frames(1);
    spin->OnMouseDrag();
    // The pointer moved by (10, 5). With friction 2 and a factor of 0.1 that gives 2 and 1
    // degrees; the horizontal part is subtracted and turns the model about its y axis.
    EXPECT_FLOAT_EQ(spin->m_xDeg, -2.0f);
    EXPECT_FLOAT_EQ(spin->m_yDeg, 1.0f);
    EXPECT_EQ(model->transform()->rotation(), Quaternion::Euler(1, -2, 0));
    EXPECT_EQ(spin->m_toRotation, Quaternion::Euler(1, -2, 0));

    // Only one axis.
    spin->m_IsYRotate = false;
    // No frame has run since the last call, so the same movement of 10 is applied again: -2
    // becomes -4.
    spin->OnMouseDrag();
    EXPECT_FLOAT_EQ(spin->m_xDeg, -4.0f);
    EXPECT_FLOAT_EQ(spin->m_yDeg, 1.0f);
    spin->m_IsYRotate = true;

    // No friction: the targets stay.
    spin->m_Friction = 0.0f;
    spin->OnMouseDrag();
    EXPECT_FLOAT_EQ(spin->m_xDeg, -4.0f);
    spin->m_Friction = 2.0f;

    // Not interactable: nothing moves.
    spin->SetInterActable(false);
    spin->OnMouseDrag();
    EXPECT_FLOAT_EQ(spin->m_xDeg, -4.0f);
    spin->SetInterActable(true);

    // Over an interface element while the button is held: ignored.
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* ui = GameObject::Create("UI");
    auto* canvas = ui->AddComponent<engine::Canvas>();
    ui->AddComponent<engine::GraphicRaycaster>();
    GameObject* button = GameObject::Create("Button", canvas->transform());
    auto* rt = button->AddComponent<RectTransform>();
    // Anchors and pivot at the lower left make the button start at (100, 100) and extend right and
    // up, so the pointer at (120, 110) lies on it.
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    rt->pivot({0, 0});
    rt->anchoredPosition({100, 100});
    button->AddComponent<engine::Image>();
    Input::InjectMousePosition({120, 110});
    Frames(1);
    spin->OnMouseDrag();
    // The pointer moved by 10 once more, so -6 here would mean the drag over the button had not
    // been ignored.
    EXPECT_FLOAT_EQ(spin->m_xDeg, -4.0f);
    // Released, the same drag over the element turns the model.
    Release();
    Input::InjectMousePosition({130, 110});
    Frames(1);
    spin->OnMouseDrag();
    // Another 10 to the right, still over the button: -4 - 2 = -6. It is the held button that
    // blocks the drag, not the pointer's place alone.
    EXPECT_FLOAT_EQ(spin->m_xDeg, -6.0f);
}

class MouseManagerTest : public SmallBehaviourTest {
protected:
    void SetUp() override {
        SmallBehaviourTest::SetUp();
        // Each frame lasts 0.1 s, so the 0.6 s life of the effect is six frames.
        engine::Time::UseVirtualClock(0.1);
        engine::Screen::SetResolution(800, 600, true);
        GameObject* upper = GameObject::Create("UpperUI");
        area = upper->AddComponent<RectTransform>();
        // Half the 800 x 600 screen, so screen positions shrink by two and are then measured from
        // the centre of the area.
        area->sizeDelta({400, 300});
        effect = GameObject::Create("TouchEffect", upper->transform());
        effect->SetActive(false);
        mm = GameObject::Create("MouseManager")->AddComponent<MouseManager>();
        mm->m_rectTransform = area;
        mm->m_touch_eff = effect;
        mm->m_pUpperUiCam = GameObject::Create("UpperCamera")->AddComponent<engine::Camera>();
    }
    // Press and release get a frame each; injected in the same frame, the press would be
    // overwritten before the manager saw it.
    void Tap(Vector2 at) {
        Press(at);
        Frames(1);
        Release();
        Frames(1);
    }
    RectTransform* area = nullptr;
    GameObject* effect = nullptr;
    MouseManager* mm = nullptr;
};

TEST_F(MouseManagerTest, TheEffectShowsWhereTheFingerLiftsAndHidesAfterwards) {
    // A preset size stands until the first frame, when the manager reads the real one from
    // m_rectTransform.
    EXPECT_EQ(mm->m_uiScreenSizeX, 783.8367f);
    Press({600, 450});
    Frames(1);
    EXPECT_EQ(mm->m_uiScreenSizeX, 400.0f);
    EXPECT_EQ(mm->m_uiScreenSizeY, 300.0f);
    EXPECT_TRUE(mm->m_bLeftDown);
    EXPECT_EQ(mm->m_vStartPos, Vector3(600, 450, 0));
    EXPECT_FALSE(effect->activeSelf());  // a press alone shows nothing
    Release();
    Frames(1);
    EXPECT_TRUE(mm->m_bLeftUp);
    EXPECT_TRUE(effect->activeSelf());
    // 600 / 800 * 400 - 200 = 100 and 450 / 600 * 300 - 150 = 75.
    EXPECT_EQ(effect->transform()->localPosition(), Vector3(100, 75, 0));
    EXPECT_FLOAT_EQ(mm->m_fTouchLastTime, mm->m_fGamePassDeltaTime + 0.6f);
    // 0.5 s is within the limit, and the two frames after it reach 0.7 s. The frame at exactly 0.6
    // s is left unchecked, since rounding could tip it either way.
    Frames(5);
    EXPECT_TRUE(effect->activeSelf());
    Frames(2);
    EXPECT_FALSE(effect->activeSelf());
    // Zero marks that no hiding is pending.
    EXPECT_EQ(mm->m_fTouchLastTime, 0.0f);
}

TEST_F(MouseManagerTest, ASecondReleaseKeepsTheEffectUntilSixTenthsAfterIt) {
    Tap({100, 100});  // released in the second frame
    Input::InjectMouseButton(0, true);
    Frames(2);
    Release();
    Frames(1);  // released 0.3 s after the first
    EXPECT_EQ(effect->transform()->localPosition(), Vector3(-150, -100, 0));
    // A deadline left over from the first release would have hidden the effect by now; the second
    // release must have replaced it.
    Frames(5);  // 0.8 s after the first release, 0.5 s after the second
    EXPECT_TRUE(effect->activeSelf());
    Frames(2);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(MouseManagerTest, APressTakesTheFirstTouchAsItsStart) {
    Input::InjectTouch(0, engine::TouchPhase::Began, {30, 40});
    // Both touches begin in the same frame; the start has to come from finger 0, not from the one
    // injected last.
    Input::InjectTouch(1, engine::TouchPhase::Began, {300, 400});
    Frames(1);
    EXPECT_EQ(mm->m_vStartPos, Vector3(30, 40, 0));
    Input::InjectTouch(0, engine::TouchPhase::Ended, {200, 150});
    Frames(1);
    EXPECT_TRUE(effect->activeSelf());
    // The effect follows the point of lifting, not the start: 200 / 2 - 200 = -100 and 150 / 2 -
    // 150 = -75.
    EXPECT_EQ(effect->transform()->localPosition(), Vector3(-100, -75, 0));
}

TEST_F(SmallBehaviourTest, AutoDeactiveHidesItsObjectOnceMoreThanItsTimeHasPassed) {
    // Quarters add up exactly in binary, so four frames are precisely 1 s and the strict
    // comparison can be tested without rounding.
    engine::Time::UseVirtualClock(0.25);
    GameObject* go = GameObject::Create("Notice");
    auto* hide = go->AddComponent<AutoDeactive>();
    EXPECT_EQ(hide->fKeepTime, 1.0f);
    Frames(4);  // exactly 1 s: not more than the keep time
    EXPECT_TRUE(go->activeSelf());
    Frames(1);
    EXPECT_FALSE(go->activeSelf());
    // The timer is back at 0 after hiding, and the frames run while hidden do not count, so the
    // next showing again lasts a full keep time.
    EXPECT_EQ(hide->m_Timer.TIME(), 0.0f);
    Frames(3);
    go->SetActive(true);
    Frames(4);
    EXPECT_TRUE(go->activeSelf());
    Frames(1);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SmallBehaviourTest, AutoStopStopsTheAnimatorWhenTheSceneStarts) {
    GameObject* go = GameObject::Create("Flag");
    auto* animator = go->AddComponent<engine::Animator>();
    go->AddComponent<AutoStop>();
    // An object without an Animator must pass through the same frame without failing.
    GameObject::Create("Bare")->AddComponent<AutoStop>();
    EXPECT_TRUE(animator->isPlaying());
    Frames(1);
    EXPECT_FALSE(animator->isPlaying());
}

TEST_F(SmallBehaviourTest, MapLowDeleteListDestroysWhatIsStillThere) {
    auto* list = GameObject::Create("Low")->AddComponent<MapLowDeleteList>();
    GameObject* a = GameObject::Create("Tree");
    GameObject* b = GameObject::Create("Flag");
    Ref<GameObject> held = a;
    list->m_DeleteList = {a, b, nullptr};
    // Destroyed after it was listed, so the list now holds a live, a dead and a null entry; Delete
    // has to skip the last two.
    engine::Object::DestroyImmediate(b);
    list->Delete();
    // True without running a frame, so Delete destroys at once instead of at the end of the frame.
    EXPECT_FALSE(held);
    EXPECT_EQ(GameObject::Find("Tree"), nullptr);
    EXPECT_TRUE(list->m_DeleteList.empty());
}

TEST_F(SmallBehaviourTest, MapLowShaderListSimplifiesStandardMaterialsOnly) {
    auto standard = engine::Shader::Add("Standard");
    auto other = engine::Shader::Add("Custom/Grass");
    auto stone = std::make_shared<engine::Material>(standard);
    auto grass = std::make_shared<engine::Material>(other);
    auto* wall = GameObject::Create("Wall")->AddComponent<engine::Renderer>();
    // The null material stands for an empty slot, which Change has to step over.
    wall->sharedMaterials({stone, grass, nullptr});
    auto* list = GameObject::Create("Low")->AddComponent<MapLowShaderList>();

    // Without the mobile shader nothing changes, and the list is emptied all the same.
    list->m_ShaderList = {wall};
    list->Change();
    EXPECT_EQ(stone->shader(), standard);
    EXPECT_TRUE(list->m_ShaderList.empty());

    auto mobile = engine::Shader::Add("Mobile/Diffuse");
    auto* gone = GameObject::Create("Gone")->AddComponent<engine::Renderer>();
    list->m_ShaderList = {gone, wall};
    // Leaves a dead renderer at the front of the list; the wall behind it must still be handled.
    engine::Object::DestroyImmediate(gone->gameObject());
    list->Change();
    // The swap is made in the shared material itself, so other renderers using stone would change
    // too. The Custom/Grass material is left alone.
    EXPECT_EQ(stone->shader(), mobile);
    EXPECT_EQ(grass->shader(), other);
    EXPECT_TRUE(list->m_ShaderList.empty());
}

TEST_F(SmallBehaviourTest, ReSetShaderRebindsImageShadersByNameAndRemovesItself) {
    auto fromBundle = std::make_shared<engine::Shader>("UI/Default");   // not the build's own
    auto unknown = std::make_shared<engine::Shader>("UI/Unknown");
    auto mat = std::make_shared<engine::Material>(fromBundle);
    auto odd = std::make_shared<engine::Material>(unknown);
    // Same name as fromBundle but a separate object. Comparing pointers shows which of the two a
    // material uses.
    auto build = engine::Shader::Add("UI/Default");
    GameObject* root = GameObject::Create("Popup");
    GameObject* hidden = GameObject::Create("Hidden", root->transform());
    // Images on inactive children must be found as well.
    hidden->SetActive(false);
    hidden->AddComponent<engine::Image>()->material(mat);
    GameObject::Create("Odd", root->transform())->AddComponent<engine::Image>()->material(odd);
    // An image given no material of its own must not disturb the pass.
    GameObject::Create("Plain", root->transform())->AddComponent<engine::Image>();
    Ref<ReSetShader> reset = root->AddComponent<ReSetShader>();
    Frames(1);
    EXPECT_EQ(mat->shader(), build);
    // No registered shader has this name, so the material keeps the one it had.
    EXPECT_EQ(odd->shader(), unknown);
    EXPECT_FALSE(reset);

    // m_bTest runs the re-binding once more.
    auto again = std::make_shared<engine::Shader>("UI/Default");
    mat->shader(again);
    // The first component removed itself after its pass, so a new one is needed.
    auto* manual = root->AddComponent<ReSetShader>();
    manual->m_bTest = true;
    // Called directly, without a frame. The flag is cleared by the pass, so setting it asks for a
    // single run.
    manual->Update();
    EXPECT_FALSE(manual->m_bTest);
    EXPECT_EQ(mat->shader(), build);
}

TEST_F(SmallBehaviourTest, ReSetRwImageLoadsTheTextureNamedAfterTheExtension) {
    engine::Resources::Add(".png", std::make_shared<Texture2D>("dot png", 4, 4));
    GameObject* root = GameObject::Create("Gallery");
    // The name has two dots: the key is taken from the last one, giving ".png" and not ".v2.png".
    auto* link = GameObject::Create("RawImageLink:photo.v2.png", root->transform())->AddComponent<engine::RawImage>();
    auto* noDot = GameObject::Create("RawImageLink:photo", root->transform())->AddComponent<engine::RawImage>();
    // Has the extension but not the "RawImageLink:" prefix, so it is passed over.
    auto* plain = GameObject::Create("photo.png", root->transform())->AddComponent<engine::RawImage>();
    auto own = std::make_shared<Texture2D>("own", 2, 2);
    auto* filled = GameObject::Create("RawImageLink:x.png", root->transform())->AddComponent<engine::RawImage>();
    // A texture that is already set is kept, even though the name would match.
    filled->texture(own);
    auto* reset = root->AddComponent<ReSetShader>();
    reset->ReSet_RwImage();
    ASSERT_NE(link->texture(), nullptr);
    EXPECT_EQ(link->texture()->name(), "dot png");
    EXPECT_EQ(noDot->texture(), nullptr);
    EXPECT_EQ(plain->texture(), nullptr);
    EXPECT_EQ(filled->texture(), own);
}

TEST_F(SmallBehaviourTest, MapManagerIsMadeOnFirstRead) {
    MapManager* map = TINFO::map_manager();
    ASSERT_NE(map, nullptr);
    // The second read must return the object made by the first, not create another.
    EXPECT_EQ(TINFO::map_manager(), map);
}

}  // namespace
}  // namespace ballpark::test

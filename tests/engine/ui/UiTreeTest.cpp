/*
 * Checks with worked numbers how rectangles take their place from anchors, how a screen canvas is
 * laid out and how the event system finds what lies under a point. The fixture supplies an empty
 * scene and an 800 x 600 screen, and its static helpers build elements and canvases straight in
 * code. Layouts are read back as local places or world corners, hits as object names with the
 * topmost first. The fixture makes no EventSystem, so a test that asks for hits creates its own. A
 * changed canvas is laid out again by running a frame or by calling LayOutOnScreen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class UiTreeTest : public ::testing::Test {
protected:
    // The scene, clock, input and screen are global state, so they are put back before a test as
    // well as after it. The table test of canvas changes also calls this by hand for each case,
    // with no TearDown in between.
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        Input::Reset();
        Screen::SetResolution(800, 600, true);
    }
    void TearDown() override {
        Scene::Reset();
        Input::Reset();
        Screen::Reset();
        Time::Reset();
    }

    // The size is added to the span between the anchors: with both anchors at one point it is the
    // plain size, and along a stretched axis 0 means as long as the parent. The position is where
    // the pivot stands, measured from the anchors.
    static RectTransform* Element(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                                  Vector2 pivot, Vector2 size, Vector2 position) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin(anchorMin);
        rt->anchorMax(anchorMax);
        rt->pivot(pivot);
        rt->sizeDelta(size);
        rt->anchoredPosition(position);
        return rt;
    }
    // A screen canvas with a ray caster.
    static Canvas* MakeCanvas(const std::string& name, int order = 0) {
        GameObject* go = GameObject::Create(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder(order);
        go->AddComponent<GraphicRaycaster>();
        return canvas;
    }
    // An image at a pixel rectangle of an unscaled screen canvas.
    static Image* ImageAt(const std::string& name, Canvas* canvas, float x, float y, float w, float h) {
        // Anchors and pivot all sit at the bottom left, so x and y are the pixel of the image's
        // bottom left corner and w and h reach right and up from there.
        RectTransform* rt = Element(name, canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {w, h}, {x, y});
        return rt->gameObject()->AddComponent<Image>();
    }
    // Where a canvas's rectangle stands on the screen, and its size.
    static std::vector<float> LayoutOf(Canvas* canvas) {
        auto* rt = canvas->GetComponent<RectTransform>();
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        std::vector<float> out;
        // Four corners of three numbers and then the size make 14 values. The size is needed
        // beside the corners: 800 x 600 at scale 1 and 400 x 300 at scale 2 have the same corners,
        // and the last two values alone tell them apart.
        for (const Vector3& v : corners) out.insert(out.end(), {v.x, v.y, v.z});
        out.insert(out.end(), {rt->sizeDelta().x, rt->sizeDelta().y});
        return out;
    }
    // Names of what a ray at the screen point hits, in the order RaycastAll returns them. An
    // enabled EventSystem must exist, because both the event data and the call go through the
    // current one.
    static std::vector<std::string> HitsAt(Vector2 point) {
        PointerEventData ped(EventSystem::current());
        ped.position = point;
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(ped, hits);
        std::vector<std::string> names;
        for (const RaycastResult& h : hits) names.push_back(h.gameObject->name());
        return names;
    }
};

TEST_F(UiTreeTest, ElementsKeepTheirAnchoredPlaceWhenTheParentRectChanges) {
    RectTransform* panel = Element("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {0, 0});
    // Bar stretches along the panel's bottom edge: its width is 400 + 0, and its pivot stands 40
    // above the edge at -100, so at -60. Corner hangs from the top right at (200, 100) and is
    // inset by 10 both ways, which gives (190, 90).
    RectTransform* bar = Element("Bar", panel->transform(), {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 80}, {0, 40});
    RectTransform* corner = Element("Corner", panel->transform(), {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10});
    EXPECT_EQ(bar->rect(), Rect(-200, -40, 400, 80));
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(0, -60, 0));
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(190, 90, 0));
    EXPECT_EQ(corner->rect(), Rect(-50, -50, 50, 50));

    // The edges move out to 300 and 150 while the anchored positions stay, so the local places
    // follow: -150 + 40 = -110 for the bar, and (300 - 10, 150 - 10) for the corner.
    panel->sizeDelta({600, 300});
    EXPECT_EQ(bar->rect().width, 600.0f);
    EXPECT_EQ(bar->anchoredPosition(), Vector2(0, 40));
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(0, -110, 0));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(290, 140, 0));

    // Moving the Transform moves the element: the anchored position reads the new place.
    corner->transform()->localPosition(Vector3(0, 0, 0));
    // The anchor is still the panel's top right corner at (300, 150), and the panel's centre lies
    // that far to the left and below it.
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-300, -150));
}

// A template made with no parent lays its stretched root out in nothing; put under a screen-sized
// element keeping the layout, what it anchors to the top right sits at the top right, as its anchored
// positions say. A plain reparent keeps the local places instead, which put it in the middle.
TEST_F(UiTreeTest, AnElementPutUnderAParentKeepingTheLayoutTakesItsPlacesThere) {
    RectTransform* screen = Element("Screen", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1280, 720}, {0, 0});
    for (const bool keeping : {true, false}) {
        RectTransform* bar = Element("Topbar", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Money has to be placed while the bar still has no parent. The bar is then 0 x 0, so its
        // top right corner is its own centre and the local place comes out as (-10, -10).
        RectTransform* money = Element("Money", bar->transform(), {1, 1}, {1, 1}, {1, 1}, {440, 60}, {-10, -10});
        if (keeping) bar->SetParentKeepingLayout(screen->transform());
        else bar->transform()->SetParent(screen->transform(), false);
        EXPECT_EQ(bar->rect(), Rect(-640, -360, 1280, 720));
        // Under the 1280 x 720 screen the bar's top right corner is at (640, 360). Keeping the
        // layout holds the anchored (-10, -10) and moves the local place to (630, 350); the plain
        // reparent holds the local (-10, -10), which reads from that corner as (-650, -370).
        EXPECT_EQ(money->transform()->localPosition(), keeping ? Vector3(630, 350, 0) : Vector3(-10, -10, 0));
        EXPECT_EQ(money->anchoredPosition(), keeping ? Vector2(-10, -10) : Vector2(-650, -370));
    }
}

TEST_F(UiTreeTest, AScreenCanvasLaysItsElementsOutInScreenPixels) {
    Canvas* canvas = MakeCanvas("UI");
    canvas->scaleFactor(2.0f);
    canvas->LayOutOnScreen();
    auto* root = canvas->GetComponent<RectTransform>();
    ASSERT_NE(root, nullptr);
    // At scale 2 the 800 x 600 screen is 400 x 300 canvas units, and the rectangle is measured
    // from a pivot in its centre.
    EXPECT_EQ(root->rect(), Rect(-200, -150, 400, 300));
    RectTransform* box = Element("Box", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 50}, {0, 0});
    Vector3 corners[4];
    box->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    // World corners are in screen pixels, so the box of 100 x 50 units ends at (200, 100). Corner
    // 0 is the bottom left and corner 2 the top right.
    EXPECT_EQ(corners[2], Vector3(200, 100, 0));

    // A new screen size is taken at the next frame; the box keeps its anchored place.
    Screen::SetResolution(1000, 600, true);
    PlayerLoop::RunFrame();
    EXPECT_EQ(root->rect().width, 500.0f);
    box->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
}

// The canvas first settles for a frame, so that what differs afterwards comes from the one change
// under test. Each change must show in LayoutOf against the next layout, or the EXPECT_NE below
// fails.
TEST_F(UiTreeTest, AScreenCanvasIsLaidOutAgainInTheFrameAfterWhatItDependsOnChanged) {
    struct Case {
        const char* name;
        std::function<void(Canvas*)> change;
    };
    const std::vector<Case> cases = {
        {"screen resized", [](Canvas*) { Screen::SetResolution(1024, 512, true); }},
        {"scale factor set", [](Canvas* c) { c->scaleFactor(2.0f); }},
        {"moved by code", [](Canvas* c) { c->transform()->position(Vector3(5, 6, 7)); }},
        {"turned by code", [](Canvas* c) { c->transform()->localEulerAngles(Vector3(0, 0, 30)); }},
        {"scaled by code", [](Canvas* c) { c->transform()->localScale(Vector3(3, 3, 3)); }},
        {"rectangle resized", [](Canvas* c) { c->GetComponent<RectTransform>()->sizeDelta({10, 10}); }},
        {"pivot moved", [](Canvas* c) { c->GetComponent<RectTransform>()->pivot({0, 0}); }},
        {"rectangle replaced",
         [](Canvas* c) {
             // The new rectangle starts with its default values. LayoutOf looks the component up
             // again at each call, so it reads this one and not the destroyed one.
             DestroyImmediate(c->GetComponent<RectTransform>());
             c->gameObject()->AddComponent<RectTransform>();
         }},
        {"back in a screen mode",
         [](Canvas* c) {
             // The frame is run while the canvas is in world space, so the move and the return to
             // a screen mode are not folded into a single step between two frames.
             c->renderMode(RenderMode::WorldSpace);
             c->transform()->position(Vector3(5, 6, 7));
             PlayerLoop::RunFrame();
             c->renderMode(RenderMode::ScreenSpaceCamera);
         }},
        {"below an object that moved",
         [](Canvas* c) {
             GameObject* holder = GameObject::Create("Holder");
             // After the settling frame only the holder moves. The canvas's own local values stay
             // as they were, so the change can be noticed only through its place in the world.
             c->transform()->SetParent(holder->transform(), true);
             PlayerLoop::RunFrame();
             holder->transform()->position(Vector3(40, 0, 0));
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        Canvas* canvas = MakeCanvas("UI");
        PlayerLoop::RunFrame();
        c.change(canvas);
        // Read before the frame runs: a setter that laid the canvas out at once would make both
        // readings equal and fail the case, just as a frame that did nothing would.
        const std::vector<float> changed = LayoutOf(canvas);
        PlayerLoop::RunFrame();
        const std::vector<float> laidOut = LayoutOf(canvas);
        EXPECT_NE(laidOut, changed) << c.name;
        canvas->LayOutOnScreen();
        EXPECT_EQ(laidOut, LayoutOf(canvas)) << c.name;  // as a layout asked for now leaves it
    }
}

TEST_F(UiTreeTest, RaycastAllHitsTargetsTopmostFirst) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* low = MakeCanvas("Low", 0);
    Image* back = ImageAt("Back", low, 0, 0, 400, 400);
    ImageAt("Front", low, 100, 100, 100, 100);
    ImageAt("NoTarget", low, 100, 100, 100, 100)->raycastTarget(false);
    ImageAt("Hidden", low, 100, 100, 100, 100)->gameObject()->SetActive(false);
    // Label is made last but is a child of Back, so it counts as drawn right after Back and below
    // Front, the later sibling. It covers 120 to 170 on both axes.
    RectTransform* label = Element("Label", back->transform(), {0, 0}, {0, 0}, {0, 0}, {50, 50}, {120, 120});
    label->gameObject()->AddComponent<Text>()->text("hi");
    Canvas* high = MakeCanvas("High", 5);
    ImageAt("Popup", high, 150, 150, 20, 20);
    Canvas* plain = MakeCanvas("NoCaster");
    DestroyImmediate(plain->GetComponent<GraphicRaycaster>());
    ImageAt("Unseen", plain, 0, 0, 800, 600);
    // The world canvas has the highest order and an image over every point asked for, and the
    // canvas with no ray caster has one over the whole screen. Neither name may turn up in the
    // hits.
    Canvas* world = MakeCanvas("World", 9);
    world->renderMode(RenderMode::WorldSpace);
    ImageAt("InWorld", world, -1000, -1000, 5000, 5000);

    EXPECT_EQ(HitsAt({160, 160}), (std::vector<std::string>{"Popup", "Front", "Label", "Back"}));
    EXPECT_EQ(HitsAt({130, 130}), (std::vector<std::string>{"Front", "Label", "Back"}));
    EXPECT_EQ(HitsAt({50, 50}), (std::vector<std::string>{"Back"}));
    EXPECT_EQ(HitsAt({399.9f, 10}), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(HitsAt({400, 10}).empty());  // the max edge is outside
    EXPECT_TRUE(HitsAt({700, 500}).empty());
    back->enabled(false);
    EXPECT_EQ(HitsAt({50, 50}), std::vector<std::string>{});
}

TEST_F(UiTreeTest, RotatedElementsAreHitInTheirOwnRectangle) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = MakeCanvas("UI");
    // The bar is centred on (400, 300) and covers x 300 to 500 and y 290 to 310. Turned by 90
    // degrees it covers x 390 to 410 and y 200 to 400, so the two points swap their results.
    RectTransform* bar = Element("Bar", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20}, {0, 0});
    bar->gameObject()->AddComponent<Image>();
    canvas->LayOutOnScreen();
    EXPECT_EQ(HitsAt({480, 300}).size(), 1u);  // along the bar
    EXPECT_TRUE(HitsAt({400, 360}).empty());
    bar->transform()->localEulerAngles(Vector3(0, 0, 90));
    EXPECT_TRUE(HitsAt({480, 300}).empty());
    EXPECT_EQ(HitsAt({400, 360}).size(), 1u);
}

TEST_F(UiTreeTest, PointerOverGameObjectFollowsTheMouseAndTheTouches) {
    auto* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), es);
    Canvas* canvas = MakeCanvas("UI");
    ImageAt("Button", canvas, 0, 0, 100, 100);
    // Touches are kept from standing in for the mouse, so the mouse can rest on the button at (50,
    // 50) while finger 4 is away from it at (500, 500).
    Input::simulateMouseWithTouches(false);
    Input::InjectMousePosition({50, 50});
    Input::InjectTouch(4, TouchPhase::Began, {500, 500});
    PlayerLoop::RunFrame();
    EXPECT_TRUE(es->IsPointerOverGameObject());
    EXPECT_FALSE(es->IsPointerOverGameObject(4));
    EXPECT_FALSE(es->IsPointerOverGameObject(2));  // no such finger
    Input::InjectTouch(4, TouchPhase::Moved, {10, 10});
    PlayerLoop::RunFrame();
    EXPECT_TRUE(es->IsPointerOverGameObject(4));
}

TEST_F(UiTreeTest, CurrentIsTheFirstEnabledEventSystem) {
    EXPECT_EQ(EventSystem::current(), nullptr);
    auto* first = GameObject::Create("A")->AddComponent<EventSystem>();
    auto* second = GameObject::Create("B")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), first);
    first->enabled(false);
    EXPECT_EQ(EventSystem::current(), second);
    // Enabling again puts the first system behind the second, so the current one does not change.
    // The first takes over once the second is destroyed.
    first->enabled(true);
    EXPECT_EQ(EventSystem::current(), second);
    DestroyImmediate(second->gameObject());
    EXPECT_EQ(EventSystem::current(), first);
    Scene::Reset();
    EXPECT_EQ(EventSystem::current(), nullptr);
}

}  // namespace
}  // namespace engine

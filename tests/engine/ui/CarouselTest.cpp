// The carousel: a position controller that scrolls over unscaled time, snaps a released drag to the
// nearest item and reports its position and selection; a view that lays recycled cells out along
// that position.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CarouselView.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollPositionController.h"
#include "engine/ui/UiInput.h"

namespace engine {
namespace {

struct Context {
    int initialized = 0;
};

// A cell that writes what it shows into its object's name.
class NameCell : public CarouselCell<std::string, Context> {
public:
    void Initialize() override { ++Context()->initialized; }
    void UpdateContent(const std::string& item) override { m_Item = item; }
    void UpdatePosition(float position) override { gameObject()->name(m_Item + "@" + std::to_string(position)); }

private:
    std::string m_Item;
};

class CarouselTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        Time::UseVirtualClock(0.1);
        Screen::SetResolution(800, 600, true);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>()->pixelDragThreshold(0);
        GameObject* ui = GameObject::Create("UI");
        ui->AddComponent<Canvas>();
        ui->AddComponent<GraphicRaycaster>();
        GameObject* view = GameObject::Create("View", ui->transform());
        view->AddComponent<RectTransform>()->sizeDelta({400, 200});
        view->AddComponent<Image>();
        controller = view->AddComponent<ScrollPositionController>();
        controller->cellSize(100.0f);
        controller->snapDuration(0.3f);
        controller->onPositionUpdated().AddListener([this](float p) { positions.push_back(p); });
        controller->onItemSelected().AddListener([this](int i) { selected.push_back(i); });
    }
    void TearDown() override {
        Scene::Reset();
        Screen::Reset();
        Time::Reset();
    }

    ScrollPositionController* controller = nullptr;
    std::vector<float> positions;
    std::vector<int> selected;
};

TEST_F(CarouselTest, AScrollSelectsAtOnceAndEasesToItsItemOnUnscaledTime) {
    controller->SetDataCount(5);
    Time::timeScale(0.0f);  // a paused match does not stop the carousel
    controller->ScrollTo(3, 0.4f);
    EXPECT_EQ(selected, std::vector<int>{3});
    EXPECT_EQ(controller->selectedIndex(), 3);
    EXPECT_TRUE(positions.empty());
    PlayerLoop::RunFrames(1);
    ASSERT_EQ(positions.size(), 1u);
    // Eased out: a quarter of the time covers more than a quarter of the way.
    EXPECT_GT(positions[0], 0.75f);
    EXPECT_LT(positions[0], 3.0f);
    PlayerLoop::RunFrames(10);
    EXPECT_FLOAT_EQ(controller->position(), 3.0f);
    EXPECT_FALSE(controller->scrolling());
    EXPECT_EQ(positions.size(), 4u);  // one report per change, none once it has arrived
    for (size_t i = 1; i < positions.size(); ++i) EXPECT_GT(positions[i], positions[i - 1]);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(CarouselTest, IndicesAndPositionsStayWithinTheItems) {
    struct Case {
        int count;
        int index;
        float position;
    };
    for (Case c : {Case{5, 9, 4.0f}, Case{5, -2, 0.0f}, Case{0, 3, 0.0f}, Case{1, 1, 0.0f}}) {
        SetUp();
        controller->SetDataCount(c.count);
        controller->JumpTo(c.index);
        EXPECT_FLOAT_EQ(controller->position(), c.position) << c.count << " " << c.index;
        EXPECT_EQ(controller->selectedIndex(), static_cast<int>(c.position));
    }
    // Fewer items pull the position and the selection back into range.
    SetUp();
    controller->SetDataCount(5);
    controller->JumpTo(4);
    controller->SetDataCount(3);
    EXPECT_FLOAT_EQ(controller->position(), 2.0f);
    EXPECT_EQ(controller->selectedIndex(), 2);
}

TEST_F(CarouselTest, AReleasedDragSnapsToTheNearestItem) {
    controller->SetDataCount(5);
    UiInput::Drag("UI/View", Vector2(-140, 0));  // 1.4 items towards the next ones
    EXPECT_NEAR(controller->position(), 1.4f, 1e-4f);
    EXPECT_EQ(selected, std::vector<int>{1});
    PlayerLoop::RunFrames(5);
    EXPECT_FLOAT_EQ(controller->position(), 1.0f);
    UiInput::Drag("UI/View", Vector2(-1000, 0));  // past the last item: held there
    PlayerLoop::RunFrames(5);
    EXPECT_FLOAT_EQ(controller->position(), 4.0f);
    EXPECT_EQ(selected.back(), 4);

    controller->snap(false);  // without snapping the position stays; the nearest item is selected
    UiInput::Drag("UI/View", Vector2(160, 0));
    PlayerLoop::RunFrames(5);
    EXPECT_NEAR(controller->position(), 2.4f, 1e-4f);
    EXPECT_EQ(selected.back(), 2);
}

TEST_F(CarouselTest, TheViewPlacesVisibleItemsOnRecycledCells) {
    GameObject* content = GameObject::Create("Content", controller->transform());
    GameObject* prototype = GameObject::Create("Cell", content->transform());
    CarouselView<std::string, Context> view;
    Context context;
    view.Setup(content->transform(), prototype, [] { return std::make_unique<NameCell>(); });
    view.SetContext(&context);
    view.cellInterval(0.25f);
    controller->onPositionUpdated().AddListener([&](float p) { view.UpdatePosition(p); });
    EXPECT_FALSE(prototype->activeSelf());

    view.UpdateContents({"a", "b", "c", "d", "e", "f"});
    controller->SetDataCount(6);
    // At 0: items 0..2 at places 0.5, 0.75, 1 (the edges count as in view).
    auto shown = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < 6; ++i)
            if (auto* cell = view.VisibleCell(i)) names.push_back(cell->gameObject()->name());
        return names;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"a@0.500000", "b@0.750000", "c@1.000000"}));
    controller->JumpTo(3);
    EXPECT_EQ(shown(), (std::vector<std::string>{"b@0.000000", "c@0.250000", "d@0.500000", "e@0.750000",
                                                 "f@1.000000"}));
    controller->JumpTo(5);
    EXPECT_EQ(shown().size(), 3u);
    // Five cells were ever needed at once; the others are hidden, not destroyed, and each cell bound
    // itself once.
    EXPECT_EQ(view.PoolSize(), 5u);
    EXPECT_EQ(content->transform()->childCount(), 6);
    EXPECT_EQ(context.initialized, 5);

    view.UpdateContents({});  // no items: every cell hidden
    EXPECT_EQ(view.VisibleCount(), 0u);
    EXPECT_EQ(view.PoolSize(), 5u);
}

}  // namespace
}  // namespace engine

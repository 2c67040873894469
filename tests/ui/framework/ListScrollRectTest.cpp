// The recycling list view: rows made only for the view, reused from the pool by kind, a content
// length that counts measured rows and estimates the rest, jumps and animated scrolls, and the
// string filler.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "support/ui/ScrollViewScene.h"
#include "ui/framework/ListScrollRect.h"
#include "ui/framework/StringListFiller.h"

namespace ballpark {
namespace {

// Rows of the sizes the test gives, kind = index % kinds; counts the rows it had to make.
class SizedFiller : public Cloneable<SizedFiller>, public IContentFiller {
public:
    // Rows get their kind as a tag when made, so a later reuse can be compared with the kind then
    // asked for.
    SizedFiller() = default;
    int32_t count = 0;
    int32_t kinds = 1;
    bool horizontal = false;
    std::function<float(int32_t)> size = [](int32_t) { return 50.0f; };
    GameObject* rowTemplate = nullptr;  // when set, rows are copies of it, as the screens' fillers make them
    int made = 0;
    std::vector<int32_t> kindOfObject;  // by made row, the kind it was made for
    std::vector<std::pair<int32_t, int32_t>> reuses;  // (kind asked, kind the reused row was made for)

    // A null obj means the list has no row to reuse, so one is made, tagged and counted. A row
    // handed back is only logged in reuses. Both paths then set the size and name again, because a
    // reused row still carries those of its former index.
    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override {
        if (obj == nullptr) {
            if (rowTemplate) {
                obj = Object::Instantiate(rowTemplate);
            } else {
                obj = GameObject::Create("Row" + std::to_string(made));
                obj->AddComponent<RectTransform>();
            }
            obj->tag(std::to_string(itemType));
            ++made;
        } else {
            reuses.emplace_back(itemType, std::stoi(obj->tag()));
        }
        auto* rt = obj->GetComponent<RectTransform>();
        // Only the size along the scroll axis comes from size(index). The other side is fixed at
        // the view's own extent, 300 wide or 200 high.
        rt->sizeDelta(horizontal ? Vector2(size(index), 200) : Vector2(300, size(index)));
        obj->name("Row" + std::to_string(index));
        return obj;
    }
    int32_t GetItemCount() override { return count; }
    // Kinds repeat along the list, so with 3 kinds the rows go 0, 1, 2, 0. kinds must not be 0,
    // since it is the divisor.
    int32_t GetItemType(int32_t index) override { return index % kinds; }
};

class ListScrollRectTest : public ::testing::Test {
protected:
    // Only wires the list to its filler. Nothing is built until a test calls Initialize or
    // RebuildContent, so tests can still set count, kinds and size first.
    void SetUp() override {
        auto scene = test::ScrollViewScene<ListScrollRect>::Make();
        m_list = scene.view;
        m_content = scene.content;
        GameObject* fillerObject = GameObject::Create("Filler", scene.canvas->transform());
        m_filler = fillerObject->AddComponent<SizedFiller>();
        m_list->contentFillerInterface = fillerObject;
    }
    void TearDown() override { test::ScrollViewScene<ListScrollRect>::Reset(); }
    // Visible rows by index, in order.
    std::vector<int32_t> Visible() const {
        // The order of visibleObjs is not relied on, because rows can be added at either end.
        // Sorting makes front() the topmost row and back() the lowest.
        std::vector<int32_t> v;
        for (const auto& item : m_list->visibleObjs()) v.push_back(item.index);
        std::sort(v.begin(), v.end());
        return v;
    }
    // Where row i sits on screen, from the view's top edge.
    float OnScreen(int32_t index) const {
        // Rows hang below the content's top with negative y, so -y is the distance down the
        // content, and taking off the scroll position gives the distance from the view's top. A
        // row at y = -2000 with the list scrolled to 1925 is at 75. This holds for vertical lists
        // only.
        for (const auto& item : m_list->visibleObjs())
            if (item.index == index) return -item.obj->GetComponent<RectTransform>()->anchoredPosition().y - m_list->ContentPosition();
        // ADD_FAILURE records the failure without ending the test, so a value still has to be
        // returned.
        ADD_FAILURE() << "row " << index << " is not in view";
        return 0.0f;
    }
    // The visible rows follow each other with the spacing and cover the view.
    void ExpectRowsCoverTheView(float spacing) {
        std::vector<int32_t> v = Visible();
        // A failed ASSERT returns from this helper only. The calling test goes on, but front() and
        // back() are not used on an empty vector here.
        ASSERT_FALSE(v.empty());
        for (size_t i = 1; i < v.size(); ++i) {
            EXPECT_EQ(v[i], v[i - 1] + 1);
            EXPECT_NEAR(OnScreen(v[i]), OnScreen(v[i - 1]) + m_filler->size(v[i - 1]) + spacing, 1e-3f) << v[i];
        }
        // The view's top edge may fall in the gap between two rows, so the first row may start up
        // to one spacing below it.
        EXPECT_LE(OnScreen(v.front()), spacing + 1e-3f);
        // The last row of the list is exempt from reaching the bottom edge, since nothing can
        // follow it to fill the view.
        if (v.back() != m_filler->count - 1) {
            EXPECT_GE(OnScreen(v.back()) + m_filler->size(v.back()), 200.0f - spacing - 1e-3f);
        }
    }

    ListScrollRect* m_list = nullptr;
    RectTransform* m_content = nullptr;
    SizedFiller* m_filler = nullptr;
};

TEST_F(ListScrollRectTest, AThousandRowsMakeOnlyTheRowsInViewAndReuseThemWhileScrolling) {
    m_filler->count = 1000;
    ASSERT_TRUE(m_list->Initialize());
    // The view is 200 high, so exactly four rows of 50 fill it.
    EXPECT_EQ(Visible(), (std::vector<int32_t>{0, 1, 2, 3}));
    // Only four rows are measured so far. The other 996 count at the average of those, which is
    // exact here because all sizes are equal.
    EXPECT_FLOAT_EQ(m_list->ContentSize(), 1000 * 50.0f);
    EXPECT_EQ(m_list->pooledObjContainer()->name(), "PooledObjs");
    EXPECT_FALSE(m_list->pooledObjContainer()->activeSelf());

    for (int drag = 0; drag < 60; ++drag) {
        engine::UiInput::Drag("UI/View", Vector2(0, 130));
        // A 200 view can touch five rows of 50 at once: a part row at each end and three whole
        // ones between.
        ASSERT_LE(m_list->visibleObjs().size(), 5u) << drag;
        ExpectRowsCoverTheView(0.0f);
    }
    EXPECT_NEAR(m_list->ContentPosition(), 60 * 130.0f, 1e-2f);
    // The drags add up to 7800, and 7800 / 50 = 156 rows have left the view completely.
    EXPECT_EQ(Visible().front(), 156);
    // Passing 156 rows with at most six objects made shows that rows leaving the view are handed
    // back to the filler.
    EXPECT_LE(m_filler->made, 6);
    EXPECT_FLOAT_EQ(m_list->ContentSize(), 1000 * 50.0f);
}

TEST_F(ListScrollRectTest, TheLengthEstimateConvergesToTheMeasuredLengthAsRowsAreMeasured) {
    // Sizes 40, 50, ... 90 in turn: the first screen's average (about 50) is not the list's (65).
    m_filler->count = 300;
    m_filler->size = [](int32_t i) { return 40.0f + 10.0f * float(i % 6); };
    // Of the numbers, the first pair is the padding along a horizontal list, the second pair the
    // padding along a vertical one, and the last is the spacing between rows.
    m_list->RebuildContent(m_filler, ListScrollRect::ScrollDirection::Vertical, 0, 0, 10, 6, 4);
    ASSERT_TRUE(m_list->Initialized());
    float exact = 10 + 6 + 299 * 4.0f;
    // The rows average 65, so the sum is 16 of padding, 1196 of spacing and 19500 of rows, 20712
    // in all.
    for (int32_t i = 0; i < 300; ++i) exact += m_filler->size(i);
    const float first = m_list->ContentSize();
    EXPECT_GT(std::abs(first - exact), 500.0f) << first;

    // Small drags bring every row into view in turn, so all of them get measured. The limit of 400
    // ends the loop if the bottom is never reached.
    for (int drag = 0; drag < 400 && m_list->SpaceBelow() > 0.5f; ++drag) {
        engine::UiInput::Drag("UI/View", Vector2(0, 120));
        ExpectRowsCoverTheView(4.0f);
    }
    EXPECT_EQ(Visible().back(), 299);
    // With no row left to estimate, the length must equal the true sum and not just come close to
    // it.
    EXPECT_FLOAT_EQ(m_list->ContentSize(), exact);
    EXPECT_NEAR(m_list->SpaceBelow(), 0.0f, 0.5f);
    EXPECT_LE(m_filler->made, 8);
}

TEST_F(ListScrollRectTest, RowsAreReusedOnlyByTheirKind) {
    m_filler->count = 200;
    m_filler->kinds = 3;
    m_list->Initialize();
    // 20 drags of 90 move 1800, or 36 rows, so each of the three kinds leaves and enters the view
    // many times.
    for (int drag = 0; drag < 20; ++drag) engine::UiInput::Drag("UI/View", Vector2(0, 90));
    // Without at least one reuse the loop below would check nothing and still pass.
    ASSERT_FALSE(m_filler->reuses.empty());
    for (auto [asked, madeFor] : m_filler->reuses) EXPECT_EQ(asked, madeFor);
}

TEST_F(ListScrollRectTest, JumpsKeepTheTargetRowAtTheTopAndIgnoreIndicesOutsideTheList) {
    m_filler->count = 1000;
    m_list->Initialize();
    m_list->GoToListItem(500);
    EXPECT_EQ(Visible().front(), 500);
    EXPECT_NEAR(OnScreen(500), 0.0f, 1e-3f);
    ExpectRowsCoverTheView(0.0f);
    EXPECT_NEAR(m_list->SpaceAbove(), 500 * 50.0f, 1e-2f);
    // 499 rows follow row 500, which is 24950, and 150 of that is already in view below it,
    // leaving 24800.
    EXPECT_NEAR(m_list->SpaceBelow(), 499 * 50.0f - 150.0f, 1e-2f);

    // These are the nearest indices outside 0 to 999. The list must stay at row 500 and not clamp
    // to an end.
    for (int32_t bad : {-1, 1000}) {
        m_list->GoToListItem(bad);
        EXPECT_EQ(Visible().front(), 500) << bad;
    }
    // The last rows: the list shows its end, not a row at the top with a gap below.
    m_list->GoToListItem(999);
    EXPECT_EQ(Visible().back(), 999);
    // The furthest scroll position is 50000 - 200 = 49800, and row 999 starts at 49950, so it sits
    // 150 down the view.
    EXPECT_NEAR(OnScreen(999), 150.0f, 1e-3f);
    ExpectRowsCoverTheView(0.0f);

    // Back up from a jump: rows are added before the first one, in place.
    m_list->GoToListItem(500);
    // The rows above 500 were skipped by the jump, so they are placed here for the first time,
    // going upward.
    for (int drag = 0; drag < 12; ++drag) {
        engine::UiInput::Drag("UI/View", Vector2(0, -110));
        ExpectRowsCoverTheView(0.0f);
    }
    // 12 drags of 110 go back 1320 from 25000 to 23680. That is 26 whole rows and 20 of another,
    // so the first row in view is 500 - 26 - 1 = 473.
    EXPECT_EQ(Visible().front(), 500 - (12 * 110) / 50 - 1);
}

TEST_F(ListScrollRectTest, AHorizontalListRunsRightwardAndScrollsWithALeftwardDrag) {
    m_filler->count = 50;
    m_filler->horizontal = true;
    m_filler->size = [](int32_t) { return 70.0f; };
    m_list->RebuildContent(m_filler, ListScrollRect::ScrollDirection::Horizontal, 5, 5, 0, 0, 2);
    EXPECT_TRUE(m_list->horizontal());
    EXPECT_FALSE(m_list->vertical());
    // Rows start at 5 + 72 * index. Row 4 starts at 293, just inside the 300 wide view, and row 5
    // would start at 365.
    EXPECT_EQ(Visible(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // The rows not yet measured count at the average size, without their spacings.
    EXPECT_FLOAT_EQ(m_list->ContentSize(), 10 + 50 * 70.0f + 5 * 2.0f);
    auto x = [this](int32_t index) {
        for (const auto& item : m_list->visibleObjs())
            if (item.index == index) return item.obj->GetComponent<RectTransform>()->anchoredPosition().x;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(x(0), 5.0f);
    EXPECT_FLOAT_EQ(x(1), 77.0f);
    engine::UiInput::Drag("UI/View", Vector2(-144, 0));
    EXPECT_FLOAT_EQ(m_list->ContentPosition(), 144.0f);
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().x, -144.0f);
    // The view now spans 144 to 444. Row 1 ends at 147 and row 6 starts at 437, so both still show
    // a sliver.
    EXPECT_EQ(Visible().front(), 1);
    EXPECT_EQ(Visible().back(), 6);
}

// Rows copied from a row template that stands in the scene away from the world's origin (as the
// screens' templates hold theirs, under the list) sit on the content's line across the axis and in
// its plane, in either direction.
TEST_F(ListScrollRectTest, RowsCopiedFromATemplateInTheSceneSitOnTheContentsLine) {
    // The middle of two opposite corners is the rectangle's centre in world space whatever its
    // pivot or anchors, so rows and content can be compared directly.
    auto centre = [](const RectTransform* rt) {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    };
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        // The fixture has set up only the first pass. The second needs a fresh scene, and SetUp
        // also renews m_list, m_content and m_filler, which pointed into the old one.
        if (horizontal) {
            TearDown();
            SetUp();
        }
        GameObject* row = GameObject::Create("RowTemplate", m_list->transform());
        row->AddComponent<RectTransform>()->anchoredPosition({40, -30});
        // Moves the template out of the content's plane by 15, so a row that kept the template's
        // own depth would fail the z check below.
        row->transform()->localPosition(row->transform()->localPosition() + Vector3(0, 0, 15));
        row->SetActive(false);
        m_filler->rowTemplate = row;
        m_filler->horizontal = horizontal;
        m_filler->count = 20;
        m_list->RebuildContent(m_filler, horizontal ? ListScrollRect::ScrollDirection::Horizontal
                                                    : ListScrollRect::ScrollDirection::Vertical,
                               0, 0, 0, 0, 0);
        ASSERT_FALSE(Visible().empty());
        const Vector3 line = centre(m_content);
        for (const auto& item : m_list->visibleObjs()) {
            const Vector3 at = centre(item.obj->GetComponent<RectTransform>());
            // Only the axis across the scroll direction is compared, x for a vertical list and y
            // for a horizontal one. Along the scroll the rows differ by design.
            EXPECT_FLOAT_EQ(horizontal ? at.y : at.x, horizontal ? line.y : line.x) << item.index;
            EXPECT_FLOAT_EQ(at.z, line.z) << item.index;
        }
    }
}

TEST_F(ListScrollRectTest, ARefreshKeepsTheFirstVisibleRowWhereItIs) {
    m_filler->count = 100;
    m_list->RebuildContent(m_filler, ListScrollRect::ScrollDirection::Vertical, 0, 0, 8, 8, 3);
    // Scrolls 385 down. Rows start at 8 + 53 * index, so row 7 starts at 379 and is cut by 6 at
    // the top, an offset the refresh has to keep.
    for (int drag = 0; drag < 5; ++drag) engine::UiInput::Drag("UI/View", Vector2(0, 77));
    const int32_t first = Visible().front();
    const float at = OnScreen(first);
    m_list->RefreshContent();
    EXPECT_EQ(Visible().front(), first);
    EXPECT_NEAR(OnScreen(first), at, 1e-3f);
    ExpectRowsCoverTheView(3.0f);
}

TEST_F(ListScrollRectTest, AnEmptyListIsContentOfThePaddingsLength) {
    m_list->RebuildContent(m_filler, ListScrollRect::ScrollDirection::Vertical, 0, 0, 12, 7, 5);
    EXPECT_TRUE(m_list->Initialized());
    EXPECT_TRUE(m_list->visibleObjs().empty());
    // 12 + 7 = 19. The spacing of 5 does not count, as there are no two rows to separate.
    EXPECT_FLOAT_EQ(m_list->ContentSize(), 19.0f);
    EXPECT_EQ(m_filler->made, 0);
}

TEST_F(ListScrollRectTest, SetUpWithoutAFillerFailsWithItsMessage) {
    // The capture has to exist before Initialize runs, because it is what the messages are read
    // from.
    engine::ConsoleCapture capture;
    m_list->contentFillerInterface = nullptr;
    EXPECT_FALSE(m_list->Initialize());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "ListScrollRect does not have an Content Filler Interface object attached to it."));
    // An object that has no filler component is a different failure from having no object, with
    // its own message.
    m_list->contentFillerInterface = GameObject::Create("NoFiller");
    EXPECT_FALSE(m_list->Initialize());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "ListScrollRect could not find a component on the Content Filler Interface object that "
                                 "implements the IContentFiller."));
    EXPECT_FALSE(m_list->Initialized());
}

TEST_F(ListScrollRectTest, TheContentsLayoutComponentsAreSwitchedOffWithWarnings) {
    // Both components would place or size the rows' parent by themselves and work against the
    // list, so they are added before Initialize to see it turn them off.
    auto* group = m_content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    auto* fitter = m_content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    engine::ConsoleCapture capture;
    m_filler->count = 10;
    m_list->Initialize();
    EXPECT_FALSE(group->enabled());
    EXPECT_FALSE(fitter->enabled());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Disabling LayoutGroup."));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Disabling ContentSizeFitter."));
}

TEST_F(ListScrollRectTest, ScrollToAnIndexOutsideTheListIsAnArgumentError) {
    m_filler->count = 10;
    m_list->Initialize();
    try {
        m_list->ScrollToListItem(-1);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[ListScrollRect] ScrollToListItem: itemIndex (-1) must be greater than of equal to 0.");
    }
    try {
        m_list->ScrollToListItem(10);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[ListScrollRect] ScrollToListItem: itemIndex (10) must be less than the item count (10).");
    }
    // -1 stands for no scroll in progress. The index is rejected before any scroll state is set.
    EXPECT_EQ(m_list->listInfo().scrollToIndex, -1);
}

TEST_F(ListScrollRectTest, TheAnimatedScrollRunsOnTheSteadyClockAndArrivesAtItsAnchor) {
    m_filler->count = 1000;
    m_list->Initialize();
    engine::PlayerLoop::RunFrame();
    // A paused match does not hold the list: the scroll runs on real time.
    Time::timeScale(0.0f);
    m_list->ScrollToListItem(40, ListScrollRect::ListAnchor::Middle, 0.0f, 500.0f);
    // The start is kept in milliseconds while the engine clock counts seconds, hence the factor of
    // 1000.
    EXPECT_EQ(m_list->listInfo().scrollingStart, double(Time::realtimeSinceStartup()) * 1000.0);
    int frames = 0;
    // scrollToIndex goes back to -1 on arrival. The cap of 300 frames turns a scroll that never
    // arrives into a failure instead of an endless loop.
    while (m_list->listInfo().scrollToIndex != -1 && frames < 300) {
        engine::PlayerLoop::RunFrame();
        ++frames;
    }
    EXPECT_LT(frames, 300);
    // More than three frames shows that the list travelled there and did not jump.
    EXPECT_GT(frames, 3);
    // Row 40 (2000..2050) in the middle of the 200 view.
    EXPECT_NEAR(m_list->ContentPosition(), 2000.0f - 75.0f, 0.5f);
    EXPECT_NEAR(OnScreen(40), 75.0f, 0.5f);
    ExpectRowsCoverTheView(0.0f);

    // A drag stops an animated scroll.
    m_list->ScrollToListItem(0);
    engine::UiInput::Drag("UI/View", Vector2(0, 10));
    EXPECT_EQ(m_list->listInfo().scrollToIndex, -1);
}

TEST_F(ListScrollRectTest, AnAnimatedScrollPastTheEndStopsAtTheEdge) {
    m_filler->count = 30;
    m_list->Initialize();
    // Row 29 starts at 1450 but the list can scroll no further than 1300, so the asked anchor
    // cannot be met. The scroll has to end at the edge all the same, or scrollToIndex would never
    // return to -1.
    m_list->ScrollToListItem(29, ListScrollRect::ListAnchor::Beginning, 0.0f, 100.0f);
    for (int frame = 0; frame < 100 && m_list->listInfo().scrollToIndex != -1; ++frame) engine::PlayerLoop::RunFrame();
    EXPECT_EQ(m_list->listInfo().scrollToIndex, -1);
    EXPECT_NEAR(m_list->ContentPosition(), 30 * 50.0f - 200.0f, 0.5f);
    EXPECT_EQ(Visible().back(), 29);
}

TEST_F(ListScrollRectTest, ARefreshWhileTheUserDragsKeepsTheDragGoing) {
    m_filler->count = 100;
    m_list->Initialize();
    auto* events = engine::EventSystem::current();
    const Vector2 centre = engine::UiInput::CentreOf("UI/View");
    // The press, moves and release are sent one by one so that the refresh falls while the pointer
    // is still down.
    events->PointerDown(centre);
    events->PointerMove(centre + Vector2(0, 30));
    ASSERT_TRUE(m_list->dragging());
    const float before = m_list->ContentPosition();
    m_list->RefreshContent();
    EXPECT_TRUE(m_list->dragging());
    events->PointerMove(centre + Vector2(0, 70));
    // The pointer went from 30 to 70 since before was read, so only 40 more may be added. A
    // refresh that lost the drag's starting point would make the content jump.
    EXPECT_NEAR(m_list->ContentPosition(), before + 40.0f, 1e-3f);
    events->PointerUp(centre + Vector2(0, 70));
    EXPECT_FALSE(m_list->dragging());
}

TEST_F(ListScrollRectTest, AWidthChangeOfTheContentRefreshesTheListOnTheNextFrame) {
    m_filler->count = 100;
    m_list->Initialize();
    engine::PlayerLoop::RunFrame();
    EXPECT_FALSE(m_list->MarkForRefresh());
    // Growing the list by scrolling changes the length only: no refresh is asked.
    engine::UiInput::Drag("UI/View", Vector2(0, 120));
    engine::PlayerLoop::RunFrame();
    EXPECT_FALSE(m_list->MarkForRefresh());
    // Narrows the view from 300 to 260. The next frame only marks the list, and the frame after it
    // refreshes and clears the mark, which is why the flag is read after each.
    m_list->GetComponent<RectTransform>()->sizeDelta({260, 200});
    engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(m_list->MarkForRefresh());
    engine::PlayerLoop::RunFrame();
    EXPECT_FALSE(m_list->MarkForRefresh());
    ExpectRowsCoverTheView(0.0f);
}

// ---- StringListFiller

class StringListFillerTest : public ListScrollRectTest {
protected:
    // The base set-up must run first, as it creates m_list. The filler it attached is then
    // replaced by the string filler, with a row template 40 high, so five lines fill the view.
    void SetUp() override {
        ListScrollRectTest::SetUp();
        GameObject* row = GameObject::Create("Line");
        row->AddComponent<RectTransform>()->sizeDelta({300, 40});
        m_rowText = row->AddComponent<engine::Text>();
        m_rowText->text("template");
        auto* item = row->AddComponent<StringListItem>();
        item->m_Text = m_rowText;
        row->SetActive(false);
        GameObject* fillerObject = GameObject::Create("Lines");
        m_strings = fillerObject->AddComponent<StringListFiller>();
        m_strings->m_StringListItem = item;
        m_strings->listScrollRect = m_list;
        m_list->contentFillerInterface = fillerObject;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::pair<int32_t, std::string>> rows;
        for (const auto& item : m_list->visibleObjs())
            rows.emplace_back(item.index, item.obj->GetComponent<StringListItem>()->m_Text->text());
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> texts;
        for (auto& [index, text] : rows) texts.push_back(text);
        return texts;
    }
    engine::Text* m_rowText = nullptr;
    StringListFiller* m_strings = nullptr;
};

TEST_F(StringListFillerTest, RowsShowTheSharedTextsAndGoToTheLastOne) {
    auto lines = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"});
    m_strings->SetStringList(lines);
    m_list->Initialize();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b"}));
    // The vector is shared with the filler, so the new lines reach it without another
    // SetStringList. The list learns of the larger count only through RefreshItems.
    for (int i = 0; i < 10; ++i) lines->push_back("line " + std::to_string(i));
    m_strings->RefreshItems();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "line 0", "line 1", "line 2"}));
    m_strings->GotoLastItem();
    EXPECT_EQ(Texts().back(), "line 9");
    // Rows are copies of the template, so filling them must leave the template's own text alone.
    EXPECT_EQ(m_rowText->text(), "template");
}

TEST_F(StringListFillerTest, AnEmptyListMakesNoRowsAndRowsForAnEmptyListKeepTheirText) {
    m_list->Initialize();
    EXPECT_TRUE(m_list->visibleObjs().empty());
    m_strings->GotoLastItem();  // nothing to go to
    auto lines = std::make_shared<std::vector<std::string>>();
    m_strings->SetStringList(lines);
    // Asks for row 0 directly although there are no lines. A row is still made, and with no line
    // to show it keeps the text copied from the template.
    GameObject* row = m_strings->GetListItem(0, 0, nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponent<StringListItem>()->m_Text->text(), "template");
}

}  // namespace
}  // namespace ballpark

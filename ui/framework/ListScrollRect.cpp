/*
 * Shows a long list with row objects only for the part in view, taking rows from an IContentFiller
 * and pooling those that leave. RefreshContent places one starting row; GenerateListItem,
 * PositionListItem and UpdateListItems then call one another until the view is filled. Rows not
 * yet measured are given room by the average measured size, which is corrected as they appear.
 * Scrolled reacts to content movement, while Update runs marked refreshes and the animated scroll.
 * Positions are handled as distances that grow towards the list's end on either axis.
 */
#include "ui/framework/ListScrollRect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/log/Console.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Layout.h"

namespace ballpark {

namespace {

RectTransform* RectOf(GameObject* go) { return go ? go->GetComponent<RectTransform>() : nullptr; }

// Milliseconds of the steady real-time clock.
double NowMilliseconds() { return double(engine::Time::realtimeSinceStartup()) * 1000.0; }

}  // namespace

// ---- ListScrollRectHelper

void ListScrollRectHelper::Initialize(ListScrollRect* list) {
    listScrollRect = list;
    // Must precede CrossSize, which picks its axis from scrollDirection. RebuildContent calls this
    // again, so a changed direction also gets a new base size.
    scrollDirection = static_cast<int32_t>(list->scrollDir);
    lastSize = CrossSize();
}

float ListScrollRectHelper::CrossSize() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return 0.0f;
    // Across a vertical list is its width, across a horizontal one its height.
    return scrollDirection == 0 ? rt->rect().width : rt->rect().height;
}

void ListScrollRectHelper::LateUpdate() {
    const float size = CrossSize();
    if (size == lastSize) return;
    lastSize = size;
    // A new width or height across the list can change the rows' lengths, so the cached sizes must
    // be measured again; the refresh clears them.
    if (ListScrollRect* list = listScrollRect.get()) list->MarkForRefresh(true);
}

// ---- ListScrollRect

ListScrollRect::ListScrollRect(const ListScrollRect& other)
    : Cloneable(other),
      initializeOnStart(other.initializeOnStart),
      contentFillerInterface(other.contentFillerInterface),
      scrollDir(other.scrollDir),
      spacing(other.spacing),
      editorShowPadding(other.editorShowPadding),
      checkSnaps(other.checkSnaps) {
    // Only settings are copied. The rows, the pool, the cached sizes and the filler pointer stay
    // with the source, so the two lists do not share row objects.
    std::copy(std::begin(other.padding), std::end(other.padding), std::begin(padding));
}

void ListScrollRect::Start() {
    if (initializeOnStart) Initialize();
}

bool ListScrollRect::Initialize() {
    if (m_initialized) return true;
    GameObject* fillerObject = contentFillerInterface.get();
    if (fillerObject == nullptr) {
        Console::LogError("ListScrollRect does not have an Content Filler Interface object attached to it.");
        return false;
    }
    IContentFiller* filler = fillerObject->GetComponent<IContentFiller>();
    if (filler == nullptr) {
        Console::LogError(
            "ListScrollRect could not find a component on the Content Filler Interface object that implements the "
            "IContentFiller.");
        return false;
    }
    m_contentFiller = filler;
    // Set before the RebuildContent call below, which calls Initialize whenever this flag is clear
    // and would recurse without end. The failures above return before this point, so Initialize
    // can be tried again.
    m_initialized = true;
    m_listInfo = ListInfo();
    m_visibleObjs.clear();
    m_pooledObjs.clear();
    m_cachedSizes.clear();
    m_scrolledListener = onValueChanged().AddListener([this](const Vector2&) { Scrolled(); });

    GameObject* pool = GameObject::Create("PooledObjs", transform());
    // Rows parented under this inactive object are neither drawn nor updated while they wait for
    // reuse.
    pool->SetActive(false);
    m_pooledObjContainer = pool;

    if (RectTransform* c = content()) {
        if (auto* group = c->GetComponent<engine::LayoutGroup>(); group && group->enabled()) {
            Console::LogWarning(
                "ListScrollRect: Found a LayoutGroup component on the ScrollRect content. ListScrollRect controls the "
                "layout of the content. Disabling LayoutGroup.");
            group->enabled(false);
        }
        if (auto* fitter = c->GetComponent<engine::ContentSizeFitter>(); fitter && fitter->enabled()) {
            Console::LogWarning(
                "ListScrollRect: Found a ContentSizeFitter component on the ScrollRect content. ListScrollRect "
                "controls the size of the content. Disabling ContentSizeFitter.");
            fitter->enabled(false);
        }
    }
    RebuildContent();
    // The helper sits on the content object, so the size it watches is the content's own. It is
    // set up after the first rebuild; later rebuilds set it up again themselves.
    if (RectTransform* c = content()) {
        auto* helper = c->GetComponent<ListScrollRectHelper>();
        if (helper == nullptr) helper = c->gameObject()->AddComponent<ListScrollRectHelper>();
        helper->Initialize(this);
        m_listScrollRectHelper = helper;
    }
    return true;
}

void ListScrollRect::RebuildContent(IContentFiller* filler) {
    if (!m_initialized) {
        // On first use, a successful Initialize builds the list from the attached filler object;
        // the given filler then replaces that one and the list is built a second time.
        Initialize();
    }
    m_contentFiller = filler;
    RebuildContent();
}

void ListScrollRect::RebuildContent(IContentFiller* filler, ScrollDirection dir, float left, float right, float top,
                                    float bottom, float gap) {
    scrollDir = dir;
    padding[0] = left;
    padding[1] = right;
    padding[2] = top;
    padding[3] = bottom;
    spacing = gap;
    RebuildContent(filler);
}

void ListScrollRect::RebuildContent() {
    if (!m_initialized) {
        Initialize();
        // A successful Initialize has already called this method with the flag set, so the content
        // is built by now.
        return;
    }
    if (m_contentFiller == nullptr) {
        Console::LogError("ListScrollRect does not have an IContentFiller script attached to it.");
        return;
    }
    // Destroys the rows pooled so far. Rows still shown are pooled later, in RefreshContent, and
    // can be offered to the filler again.
    DestroyPooled();
    // Set before the anchoring and the refresh, because the position and size accessors choose
    // their axis from it.
    m_isVertical = scrollDir == ScrollDirection::Vertical;
    vertical(m_isVertical);
    horizontal(!m_isVertical);
    if (ListScrollRectHelper* helper = m_listScrollRectHelper.get()) helper->Initialize(this);
    AnchorAtLeadingEdge(content());
    RefreshContent(0, 0.0f);
    StopScroll();
}

void ListScrollRect::AnchorAtLeadingEdge(RectTransform* rt) const {
    if (!rt) return;
    Vector2 amin = rt->anchorMin(), amax = rt->anchorMax(), pivot = rt->pivot();
    if (m_isVertical) {
        // Anchors and pivot go to the top edge, or to the left edge for a horizontal list, so
        // positions count from the list's start. The other axis keeps its anchors and can still
        // stretch.
        amin.y = amax.y = pivot.y = 1.0f;
    } else {
        amin.x = amax.x = pivot.x = 0.0f;
    }
    rt->anchorMin(amin);
    rt->anchorMax(amax);
    rt->pivot(pivot);
}

void ListScrollRect::PlaceAcrossTheAxis(RectTransform* rt) const {
    Vector2 p = rt->anchoredPosition();
    (m_isVertical ? p.x : p.y) = 0.0f;
    rt->anchoredPosition(p);
    const Vector3 local = rt->transform()->localPosition();
    rt->transform()->localPosition(Vector3(local.x, local.y, 0.0f));
}

void ListScrollRect::RefreshContent(float left, float right, float top, float bottom, float gap) {
    padding[0] = left;
    padding[1] = right;
    padding[2] = top;
    padding[3] = bottom;
    spacing = gap;
    RefreshContent();
}

void ListScrollRect::RefreshContent() {
    if (!m_initialized) {
        Initialize();
        return;
    }
    int32_t index = 0;
    float offset = 0.0f;
    // m_visibleObjs holds rows in the order they were made, since rows added in front are also
    // pushed at the back. The lowest index therefore has to be searched for.
    const ListItemInfo* first = nullptr;
    for (const ListItemInfo& item : m_visibleObjs)
        if (first == nullptr || item.index < first->index) first = &item;
    if (first != nullptr) {
        index = first->index;
        offset = ContentPosition() - ItemPosition(*first);
    }
    // Keeps the first visible row where it is on screen. With the content at 530, row 5 at 500, a
    // leading padding of 10 and a spacing of 4, the row is placed again at 14 and the content at
    // 30 + 14 = 44, so 30 units of the row stay scrolled off.
    RefreshContent(index, AxisSign() * (offset + LeadingPadding() + (index != 0 ? spacing : 0.0f)));
    StopScroll();
}

void ListScrollRect::RefreshContent(int32_t itemIndex, float contentOffset) {
    RectTransform* c = content();
    if (c == nullptr || m_contentFiller == nullptr) return;
    // The content is about to jump, so a running drag is ended here and begun again from the new
    // position by ResumeDrag, which the empty-list return below must call too.
    EndDragTemporarily();
    PoolAllVisible();
    m_cachedSizes.clear();
    m_listInfo.currentTotalSize = 0.0f;
    m_listInfo.currentCount = 0;

    ContentSize(AxisPadding());
    ContentPosition(0.0f);
    // No estimated room is in the content yet, so PositionListItem must not subtract an average
    // for the rows made during this fill.
    m_listInfo.usedSavedSize = false;

    m_itemCount = m_contentFiller->GetItemCount();
    if (m_itemCount <= 0) {
        ResumeDrag();
        return;
    }
    if (itemIndex >= 0 && itemIndex < m_itemCount) {
        if (contentOffset != 0.0f) {
            Vector2 p = c->anchoredPosition();
            (m_isVertical ? p.y : p.x) += contentOffset;
            c->anchoredPosition(p);
        }
    } else {
        // An index outside the list falls back to the last row and the offset is dropped: index 7
        // in a list that now has 5 rows starts from row 4.
        itemIndex = m_itemCount - 1;
    }
    if (itemIndex != 0) ContentSize(ContentSize() + spacing);
    GenerateListItem(itemIndex, LeadingPadding(), false);

    // Rows that end before the view's end: the list is shown from its end instead.
    const float gap = ViewportSize() - (ContentSize() - ContentPosition());
    if (gap > 0.0f) {
        // Moving the view back by the gap makes UpdateListItems add earlier rows in front. With a
        // view of 400 and content 300 long at position 0, it moves to -100; if no earlier rows
        // exist it stays negative and is set back to 0 below.
        ContentPosition(ContentPosition() - gap);
        UpdateListItems();
        if (ContentPosition() < 0.0f) ContentPosition(0.0f);
    }

    m_listInfo.savedTotalSize = m_listInfo.currentTotalSize;
    m_listInfo.savedCount = m_listInfo.currentCount;
    if (!m_visibleObjs.empty()) {
        int32_t smallest = m_visibleObjs.front().index, largest = smallest;
        for (const ListItemInfo& item : m_visibleObjs) {
            smallest = std::min(smallest, item.index);
            largest = std::max(largest, item.index);
        }
        // Counts rows just before the first visible one that were measured during the fill and
        // then left the view. Their room is already in the content: with row 10 first and rows 9
        // and 8 cached, only 8 rows are estimated above.
        int32_t measuredRun = 0;
        while (smallest - 1 - measuredRun >= 0 && m_cachedSizes.count(smallest - 1 - measuredRun)) ++measuredRun;
        const float average = m_listInfo.SavedAverage();
        const float above = average * float(smallest - measuredRun);
        const float below = average * float(m_itemCount - 1 - largest);
        ContentSize(ContentSize() + above + below);
        // The content and its rows move together, so the room added above does not shift what the
        // user sees.
        ShiftContentBy(above);
        // From here on the content holds estimated room, and a newly measured row replaces its
        // average instead of adding its full size.
        m_listInfo.usedSavedSize = true;
    }
    ResumeDrag();
}

void ListScrollRect::GoToListItem(int32_t itemIndex) {
    if (!m_initialized && !Initialize()) return;
    if (itemIndex < 0 || itemIndex >= m_itemCount) return;
    // The offset equals the place where the refresh puts the row, so the row starts at the view's
    // start: with a padding of 10 and a spacing of 4, row 5 and the content are both at 14.
    RefreshContent(itemIndex, AxisSign() * (LeadingPadding() + (itemIndex != 0 ? spacing : 0.0f)));
}

void ListScrollRect::ScrollToListItem(int32_t itemIndex, ListAnchor anchor, float offset, float scrollDelta) {
    if (!m_initialized) Initialize();
    if (itemIndex < 0)
        throw std::invalid_argument(engine::Format(
            "[ListScrollRect] ScrollToListItem: itemIndex ({0}) must be greater than of equal to 0.", itemIndex));
    if (itemIndex >= m_itemCount)
        throw std::invalid_argument(
            engine::Format("[ListScrollRect] ScrollToListItem: itemIndex ({0}) must be less than the item count ({1}).",
                           itemIndex, m_itemCount));
    // Only records the aim; StepScroll does the moving from Update. scrollDelta is a duration in
    // milliseconds, as it is compared with the time since scrollingStart.
    m_listInfo.scrollAnchor = anchor;
    m_listInfo.scrollOffset = offset;
    m_listInfo.scrollDelta = scrollDelta;
    m_listInfo.scrollToIndex = itemIndex;
    m_listInfo.scrollingStart = NowMilliseconds();
    m_listInfo.scrollFrom = ContentPosition();
}

// ---- positions and sizes

float ListScrollRect::ContentPosition() const {
    RectTransform* c = content();
    if (!c) return 0.0f;
    return m_isVertical ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

void ListScrollRect::ContentPosition(float value) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 p = c->anchoredPosition();
    (m_isVertical ? p.y : p.x) = m_isVertical ? value : -value;
    c->anchoredPosition(p);
}

float ListScrollRect::ContentSize() const {
    RectTransform* c = content();
    if (!c) return 0.0f;
    return m_isVertical ? c->rect().height : c->rect().width;
}

void ListScrollRect::ContentSize(float value) {
    RectTransform* c = content();
    if (!c) return;
    // The content is anchored at one edge along the axis, so its size there is its size delta.
    Vector2 s = c->sizeDelta();
    (m_isVertical ? s.y : s.x) = value - (ContentSize() - (m_isVertical ? s.y : s.x));
    // The share of the size that comes from the anchors is taken off first: with a rect of 300 and
    // a delta of 200, asking for 500 sets the delta to 400.
    c->sizeDelta(s);
}

float ListScrollRect::ViewportPosition() const {
    RectTransform* v = viewport() ? viewport() : GetComponent<RectTransform>();
    if (!v) return 0.0f;
    return m_isVertical ? v->anchoredPosition().y : -v->anchoredPosition().x;
}

float ListScrollRect::ViewportSize() const {
    RectTransform* v = viewport() ? viewport() : GetComponent<RectTransform>();
    if (!v) return 0.0f;
    return m_isVertical ? v->rect().height : v->rect().width;
}

float ListScrollRect::ItemPosition(const ListItemInfo& item) const {
    RectTransform* rt = RectOf(item.obj.get());
    if (!rt) return 0.0f;
    // Rows below the top edge have a negative y, so the sign is flipped for a vertical list: y =
    // -120 is position 120.
    return m_isVertical ? -rt->anchoredPosition().y : rt->anchoredPosition().x;
}

void ListScrollRect::ItemPosition(const ListItemInfo& item, float value) {
    RectTransform* rt = RectOf(item.obj.get());
    if (!rt) return;
    Vector2 p = rt->anchoredPosition();
    (m_isVertical ? p.y : p.x) = m_isVertical ? -value : value;
    rt->anchoredPosition(p);
}

float ListScrollRect::ItemSize(const ListItemInfo& item) const {
    RectTransform* rt = RectOf(item.obj.get());
    if (!rt) return 0.0f;
    return m_isVertical ? rt->rect().height : rt->rect().width;
}

void ListScrollRect::ShiftContentBy(float amount) {
    if (amount == 0.0f) return;
    ContentPosition(ContentPosition() + amount);
    // Moving the rows by the same amount cancels the content's move on screen: content 0 to 100
    // and a row 30 to 130 leave the row 30 from the view's start.
    for (const ListItemInfo& item : m_visibleObjs) ItemPosition(item, ItemPosition(item) + amount);
}

// ---- rows

void ListScrollRect::PoolItem(ListItemInfo item) {
    if (GameObject* go = item.obj.get()) {
        go->SetActive(false);
        go->transform()->SetParent(m_pooledObjContainer.get() ? m_pooledObjContainer->transform() : nullptr, false);
    }
    m_pooledObjs.push_back(std::move(item));
}

void ListScrollRect::PoolAllVisible() {
    std::vector<ListItemInfo> visible = std::move(m_visibleObjs);
    m_visibleObjs.clear();
    for (ListItemInfo& item : visible) PoolItem(std::move(item));
}

void ListScrollRect::DestroyPooled() {
    for (ListItemInfo& item : m_pooledObjs)
        if (GameObject* go = item.obj.get()) Object::Destroy(go);
    m_pooledObjs.clear();
}

// The position is the edge of the neighbouring row: its start when the new row goes before it, its
// end when the new row goes after it.
void ListScrollRect::GenerateListItem(int32_t index, float position, bool before) {
    const int32_t kind = m_contentFiller->GetItemType(index);
    ListItemInfo item;
    item.index = index;
    item.itemType = kind;
    // Only a pooled row of the same type is offered to the filler; without one the filler receives
    // null.
    for (auto it = m_pooledObjs.begin(); it != m_pooledObjs.end(); ++it) {
        if (it->itemType != kind) continue;
        item.obj = it->obj;
        m_pooledObjs.erase(it);
        break;
    }
    GameObject* go = m_contentFiller->GetListItem(index, kind, item.obj.get());
    if (go == nullptr) {
        Console::LogError(engine::Format("GetListItem returned a null object for item at index {0}", index));
        // Returns without calling UpdateListItems, so a null row also ends the chain of calls that
        // fills the view.
        return;
    }
    item.obj = go;
    go->SetActive(true);
    go->transform()->SetParent(content()->transform(), false);
    if (RectTransform* rt = RectOf(go)) {
        AnchorAtLeadingEdge(rt);
        PlaceAcrossTheAxis(rt);
        // PositionListItem reads the row's size right afterwards, so the layout must be up to
        // date. It is skipped while a rebuild is already running.
        if (!engine::LayoutRebuilder::rebuilding()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
    // Must come before PositionListItem, whose ShiftContentBy moves the rows in m_visibleObjs and
    // has to move this one as well.
    m_visibleObjs.push_back(item);
    PositionListItem(item, position, before);
    UpdateListItems();
}

void ListScrollRect::PositionListItem(const ListItemInfo& item, float position, bool before) {
    const float size = ItemSize(item);
    if (before) position -= size + spacing;
    else if (item.index != 0) position += spacing;
    ItemPosition(item, position);

    auto cached = m_cachedSizes.find(item.index);
    // A row seen before at the same size already has its room in the content, so nothing else
    // changes.
    if (cached != m_cachedSizes.end() && cached->second == size) return;
    const bool measured = cached != m_cachedSizes.end();
    // The room this row already holds: its last measured size, else the saved average once
    // estimates are in the content, else 0. With an average of 50, a row that measures 70 adds 20
    // plus the spacing on its first measurement.
    const float previous = measured ? cached->second : (m_listInfo.usedSavedSize ? m_listInfo.SavedAverage() : 0.0f);
    const float change = size - previous + (!measured && item.index != m_itemCount - 1 ? spacing : 0.0f);
    ContentSize(ContentSize() + change);
    // Brings a row put in front back into the content's range. With the old first row at 10, a
    // size of 50, a spacing of 4 and no estimate, the new row goes to -44, and a shift of 54 puts
    // it at 10 and the old one at 64. Row 0 has no gap before it, so its shift leaves the spacing
    // out.
    if (before) ShiftContentBy(size - previous + (!measured && item.index != 0 ? spacing : 0.0f));
    // Measuring an index again replaces its old size, so the average counts it once.
    m_listInfo.currentTotalSize += size - (measured ? cached->second : 0.0f);
    if (!measured) ++m_listInfo.currentCount;
    m_cachedSizes[item.index] = size;
}

bool ListScrollRect::UpdateListItems() {
    if (m_visibleObjs.empty() || m_contentFiller == nullptr) return false;
    const float viewStart = ContentPosition();
    const float viewEnd = viewStart + ViewportSize();

    struct Edge {
        int32_t index = -1;
        float at = 0.0f;
    };
    Edge first, last;
    // Goes backwards because rows are erased on the way. The edges also take in rows pooled in
    // this same pass, so they still tell where the rows were when none is left in view.
    for (size_t i = m_visibleObjs.size(); i-- > 0;) {
        const ListItemInfo& item = m_visibleObjs[i];
        const float start = ItemPosition(item);
        const float end = start + ItemSize(item);
        if (first.index < 0 || start < first.at || (start == first.at && item.index < first.index)) first = {item.index, start};
        if (last.index < 0 || end > last.at || (end == last.at && item.index > last.index)) last = {item.index, end};
        // A row that only touches the view's edge counts as outside: with the view starting at
        // 100, a row ending at 100 is pooled.
        if (end <= viewStart || start >= viewEnd) {
            ListItemInfo gone = m_visibleObjs[i];
            m_visibleObjs.erase(m_visibleObjs.begin() + std::ptrdiff_t(i));
            PoolItem(std::move(gone));
        }
    }

    const float average = m_listInfo.CurrentAverage();
    if (first.at < viewEnd) {
        // Makes one row before the first when more than a spacing is free there. GenerateListItem
        // calls back into this method, so the fill goes on until both ends are covered or the list
        // ends.
        if (first.at > viewStart + spacing && first.index != 0) {
            GenerateListItem(first.index - 1, first.at, true);
            return true;
        }
        if (last.at > viewStart) {
            if (last.at < viewEnd - spacing && last.index != m_itemCount - 1) {
                GenerateListItem(last.index + 1, last.at, false);
                return true;
            }
            return false;
        }
        // Every row lies above the view.
        int32_t target = m_itemCount - 1;
        // Estimates the row at the view's start instead of making all rows between: if row 9 ends
        // at 700, the view starts at 1000 and the average is 50, it jumps to row 15, at most the
        // last one.
        if (average > 0.0f) target = std::min(target, last.index + int32_t(std::ceil((viewStart - last.at) / average)));
        GoToListItem(target);
        return true;
    }
    // Every row lies below the view.
    int32_t target = 0;
    // The same estimate backwards, not below 0: if row 20 starts at 900 and the view at 600, with
    // an average of 50, it jumps to row 14.
    if (average > 0.0f) target = std::max(0, first.index - int32_t(std::ceil((first.at - viewStart) / average)));
    GoToListItem(target);
    return true;
}

// ---- scrolling and dragging

void ListScrollRect::Scrolled() {
    // During an animated scroll StepScroll updates the rows itself after each move, so the change
    // events it causes are ignored here.
    if (m_listInfo.scrollToIndex != -1) return;
    UpdateListItems();
    if (m_visibleObjs.empty() && m_itemCount > 0) {
        Console::LogWarning(
            "Something bad happened and now there are no visible items in the list. Since we have no idea what items "
            "need to be generate we are going to rebuild the list from the beginning.");
        RebuildContent();
    }
}

void ListScrollRect::Update() {
    if (m_markForRefresh) {
        RefreshContent();
        m_markForRefresh = false;
    }
    if (m_listInfo.scrollToIndex != -1) StepScroll();
}

float ListScrollRect::EstimatedPosition(int32_t index, float& size) const {
    // The size stays 0 unless the row is visible, and then an anchor treats the row as a point.
    size = 0.0f;
    const ListItemInfo* first = nullptr;
    const ListItemInfo* last = nullptr;
    for (const ListItemInfo& item : m_visibleObjs) {
        if (item.index == index) {
            size = ItemSize(item);
            return ItemPosition(item);
        }
        if (first == nullptr || item.index < first->index) first = &item;
        if (last == nullptr || item.index > last->index) last = &item;
    }
    if (first == nullptr) return 0.0f;
    const float average = m_listInfo.CurrentAverage();
    // Extrapolates from the nearest visible end: with row 10 at 500 and an average of 50, row 6 is
    // expected at 300.
    if (index < first->index) return ItemPosition(*first) - average * float(first->index - index);
    return ItemPosition(*last) + average * float(index - last->index);
}

void ListScrollRect::StepScroll() {
    float size = 0.0f;
    // Worked out anew on each step, because the estimate is replaced by the real position once the
    // row is made.
    float target = EstimatedPosition(m_listInfo.scrollToIndex, size) + m_listInfo.scrollOffset;
    // For a row of 50 at 1000 in a view of 400, the middle anchor aims at 825 and the end anchor
    // at 650.
    if (m_listInfo.scrollAnchor == ListAnchor::Middle) target -= (ViewportSize() - size) / 2.0f;
    else if (m_listInfo.scrollAnchor == ListAnchor::End) target -= ViewportSize() - size;
    m_listInfo.scrollTo = target;

    const double elapsed = NowMilliseconds() - m_listInfo.scrollingStart;
    const float t = m_listInfo.scrollDelta > 0.0f ? float(elapsed / double(m_listInfo.scrollDelta)) : 1.0f;
    const float towards = target - ContentPosition();
    const float distance = std::fabs(towards);
    if (distance <= 0.5f) {
        StopScroll();
        return;
    }
    // The fraction applies to the distance still left, not to the whole way: 200 ms into a 1000 ms
    // scroll with 300 left, this step moves 60. A duration of 0 covers the distance in one step.
    const float step = engine::Mathf::Lerp(0.0f, distance, t);
    ContentPosition(ContentPosition() + (towards > 0.0f ? step : -step));
    UpdateListItems();
    if (ContentSize() - ContentPosition() < ViewportSize()) {
        // Stops at the list's end: content 1000 long at position 650 in a view of 400 goes back to
        // 600, or to 0 when the content is shorter than the view.
        ContentPosition(std::max(0.0f, ContentSize() - ViewportSize()));
        UpdateListItems();
        StopScroll();
    } else if (ContentPosition() < 0.0f) {
        ContentPosition(0.0f);
        UpdateListItems();
        StopScroll();
    }
}

void ListScrollRect::EndDragTemporarily() {
    if (!m_lastDragEventData || !dragging()) return;
    ++m_endDragTempCount;
    // Calls the base class directly, because the override below would forget the stored event and
    // the count that ResumeDrag needs.
    ScrollRect::OnEndDrag(*m_lastDragEventData);
}

void ListScrollRect::ResumeDrag() {
    // Refreshes can nest when a fill jumps to another row. The inner one then resumes the drag,
    // and the outer one finds the count at 0 and does nothing.
    if (!m_lastDragEventData || m_endDragTempCount == 0) return;
    --m_endDragTempCount;
    ScrollRect::OnBeginDrag(*m_lastDragEventData);
}

void ListScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    StopScroll();
    m_lastDragEventData = eventData;
    ScrollRect::OnBeginDrag(eventData);
}

void ListScrollRect::OnDrag(engine::PointerEventData& eventData) {
    // Keeps the latest event, so a drag resumed after a refresh continues from the current pointer
    // position.
    m_lastDragEventData = eventData;
    ScrollRect::OnDrag(eventData);
}

void ListScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    // Cleared so that a later refresh cannot resume a drag that the user has ended.
    m_lastDragEventData.reset();
    m_endDragTempCount = 0;
    ScrollRect::OnEndDrag(eventData);
}

}  // namespace ballpark

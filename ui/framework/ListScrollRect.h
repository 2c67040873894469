#pragma once
// ListScrollRect: a scroll view that draws a long list with row objects only for the rows in view.
// The rows come from a filler (IContentFiller) on the object `contentFillerInterface`; rows that
// leave the view go to a pool (the inactive "PooledObjs" under the list) and are reused by row kind.
// Each row's size along the axis is measured once per index and kept; the content's length counts
// the measured rows and the average measured size for the rest, so a list of any length never lays
// out all its rows.
//
//     list->contentFillerInterface = fillerObject;   // carries a component implementing IContentFiller
//     list->Initialize();
//     list->GoToListItem(120);                          // jump
//     list->ScrollToListItem(300, ListScrollRect::ListAnchor::Middle, 0.0f, 400.0f);   // animated
//
// Positions along the axis: a row's position in a vertical list is minus its anchored y (rows run
// downward from the content's top), in a horizontal list its anchored x; the content's position is
// its anchored y (vertical) or minus its anchored x (horizontal), so it grows as the list scrolls
// towards its end. Rows and the content are anchored at the leading edge (top, or left).
//
// The animated scroll runs on the engine's steady real-time clock (Time::realtimeSinceStartup), so
// it neither jumps nor stalls when the wall clock is changed, and keeps moving while a match is
// paused. The size watcher on the content (ListScrollRectHelper) asks for a refresh when the
// content's size across the axis changes (rows that wrap text change their lengths then); the
// list's own changes of the content's length do not refresh it, as a refresh forgets the measured
// sizes.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Engine.h"

namespace ballpark {

// What a list view asks of the screen that fills it.
class IContentFiller {
public:
    virtual ~IContentFiller() = default;
    // Fills the row object for the index (creating it from the filler's row template when `obj` is
    // null) and returns it.
    virtual GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) = 0;
    virtual int32_t GetItemCount() = 0;
    // The row kind; rows are pooled and reused by kind.
    virtual int32_t GetItemType(int32_t index) = 0;
};

class ListScrollRect;

// Watches the content's size across the scroll axis and marks the list for a refresh when it
// changes.
class ListScrollRectHelper : public Cloneable<ListScrollRectHelper> {
public:
    ListScrollRectHelper() = default;
    Ref<ListScrollRect> listScrollRect;
    int32_t scrollDirection = 0;  // ListScrollRect::ScrollDirection as a number
    float lastSize = 0.0f;

    void Initialize(ListScrollRect* list);
    void LateUpdate() override;

private:
    float CrossSize() const;
};

class ListScrollRect : public Cloneable<ListScrollRect, engine::ScrollRect> {
public:
#define ENUM_TYPE ScrollDirection
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/ListScrollRect_ScrollDirection.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE ListAnchor
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/ListScrollRect_ListAnchor.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

    struct ListItemInfo {
        int32_t index = 0;
        int32_t itemType = 0;
        Ref<GameObject> obj;
    };

    struct ListInfo {
        float currentTotalSize = 0.0f;  // sum of the measured sizes
        int32_t currentCount = 0;       // number of measured rows
        float savedTotalSize = 0.0f;    // the same at the last refresh
        int32_t savedCount = 0;
        bool usedSavedSize = false;
        int32_t scrollToIndex = -1;  // -1: no animated scroll runs
        double scrollingStart = 0.0;  // milliseconds of the steady clock
        float scrollFrom = 0.0f;
        float scrollTo = 0.0f;
        float scrollDelta = 0.0f;  // milliseconds
        float scrollOffset = 0.0f;
        ListAnchor scrollAnchor = ListAnchor::Beginning;

        float CurrentAverage() const { return currentCount > 0 ? currentTotalSize / float(currentCount) : 0.0f; }
        float SavedAverage() const { return savedCount > 0 ? savedTotalSize / float(savedCount) : 0.0f; }
    };

    ListScrollRect() = default;
    // A copy starts uninitialised, with the settings only.
    ListScrollRect(const ListScrollRect& other);

    // Settings (as in a template).
    bool initializeOnStart = false;
    Ref<GameObject> contentFillerInterface;
    ScrollDirection scrollDir = ScrollDirection::Vertical;
    float padding[4] = {0, 0, 0, 0};  // left, right, top, bottom
    float spacing = 0.0f;
    bool editorShowPadding = false;
    bool checkSnaps = false;

    // Sets the list up; false (with its log line) without a filler.
    bool Initialize();
    void RebuildContent();
    void RebuildContent(IContentFiller* filler);
    void RebuildContent(IContentFiller* filler, ScrollDirection dir, float left, float right, float top, float bottom,
                        float gap);
    // Rebuilds the rows keeping the first row in view where it is.
    void RefreshContent();
    void RefreshContent(float left, float right, float top, float bottom, float gap);
    // Rebuilds the rows from the row at the index, the content moved by the offset.
    void RefreshContent(int32_t itemIndex, float contentOffset);
    // Jumps to the row; an index outside the list does nothing.
    void GoToListItem(int32_t itemIndex);
    // Scrolls to the row over `scrollDelta` milliseconds; an index outside the list throws
    // std::invalid_argument.
    void ScrollToListItem(int32_t itemIndex, ListAnchor anchor = ListAnchor::Beginning, float offset = 0.0f,
                          float scrollDelta = 300.0f);

    bool MarkForRefresh() const { return m_markForRefresh; }
    void MarkForRefresh(bool value) { m_markForRefresh = value; }

    bool Initialized() const { return m_initialized; }
    IContentFiller* ContentFiller() const { return m_contentFiller; }
    GameObject* ContentFillerInterface() const { return contentFillerInterface.get(); }
    ScrollDirection ScrollDir() const { return scrollDir; }
    float PaddingLeft() const { return padding[0]; }
    float PaddingRight() const { return padding[1]; }
    float PaddingTop() const { return padding[2]; }
    float PaddingBottom() const { return padding[3]; }
    float Spacing() const { return spacing; }
    float ContentPosition() const;
    void ContentPosition(float value);
    float ContentSize() const;
    void ContentSize(float value);
    float ViewportPosition() const;
    float ViewportSize() const;
    // The length of the list above and below the view (the content position grows as the list
    // scrolls towards its end).
    float SpaceAbove() const { return ContentPosition(); }
    float SpaceBelow() const { return ContentSize() - ContentPosition() - ViewportSize(); }

    int32_t itemCount() const { return m_itemCount; }
    const std::vector<ListItemInfo>& visibleObjs() const { return m_visibleObjs; }
    const std::vector<ListItemInfo>& pooledObjs() const { return m_pooledObjs; }
    const ListInfo& listInfo() const { return m_listInfo; }
    GameObject* pooledObjContainer() const { return m_pooledObjContainer.get(); }

    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    float AxisSign() const { return m_isVertical ? 1.0f : -1.0f; }
    float LeadingPadding() const { return m_isVertical ? padding[2] : padding[0]; }
    float AxisPadding() const { return m_isVertical ? padding[2] + padding[3] : padding[0] + padding[1]; }
    float ItemPosition(const ListItemInfo& item) const;
    void ItemPosition(const ListItemInfo& item, float value);
    float ItemSize(const ListItemInfo& item) const;
    // Moves the content by the amount along the axis and every visible row by the opposite amount,
    // so the rows stay where they are on screen.
    void ShiftContentBy(float amount);
    // Anchors and pivots the element at the list's leading edge (top, or left), keeping the other
    // axis.
    void AnchorAtLeadingEdge(RectTransform* rt) const;
    // Puts a row on the content's line across the axis (and in its plane). A new row is a copy of
    // its template made where the template stands in the world, and under the content it would
    // keep that place as its own local one, off the list by the template's distance from the
    // world's origin.
    void PlaceAcrossTheAxis(RectTransform* rt) const;
    void PoolItem(ListItemInfo item);
    void PoolAllVisible();
    void DestroyPooled();
    void StopScroll() { m_listInfo.scrollToIndex = -1; }
    void EndDragTemporarily();
    void ResumeDrag();
    void GenerateListItem(int32_t index, float position, bool before);
    void PositionListItem(const ListItemInfo& item, float position, bool before);
    bool UpdateListItems();
    void Scrolled();
    void StepScroll();
    float EstimatedPosition(int32_t index, float& size) const;

    bool m_initialized = false;
    IContentFiller* m_contentFiller = nullptr;
    int32_t m_itemCount = 0;
    bool m_isVertical = true;
    Ref<GameObject> m_pooledObjContainer;
    std::vector<ListItemInfo> m_visibleObjs;
    std::vector<ListItemInfo> m_pooledObjs;
    std::map<int32_t, float> m_cachedSizes;
    std::optional<engine::PointerEventData> m_lastDragEventData;
    int32_t m_endDragTempCount = 0;
    ListInfo m_listInfo;
    Ref<ListScrollRectHelper> m_listScrollRectHelper;
    bool m_markForRefresh = false;
    int m_scrolledListener = 0;
};

}  // namespace ballpark

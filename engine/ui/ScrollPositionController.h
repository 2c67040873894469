#pragma once
// ScrollPositionController: the position of a snapping carousel, counted in items: position 2 puts
// item 2 in the middle of the view, 2.5 halfway between items 2 and 3. The position stays within
// 0 .. dataCount − 1 (0 with no items).
//
// - ScrollTo (index, duration): the index (clamped to the items) becomes the selected item at once
//   (onItemSelected), and the position moves to it over the duration in unscaled seconds, easing
//   out (fast first, slow at the end); a duration of 0 or less jumps there at once. A later
//   ScrollTo or a drag takes over.
// - Dragging along the axis moves the position by the pointer's travel over cellSize (in the view's
//   units, a screen-space canvas's scale taken out), dragging left (or up, in a column) shows the
//   next items. With snapping on, releasing the drag scrolls to the nearest item over snapDuration
//   (which selects it); with snapping off, the nearest item is selected where the drag ends.
// - Every change of the position raises onPositionUpdated with the new position, once per change.
//
// The moving scroll advances in Update, by Time::unscaledDeltaTime, so a carousel keeps moving
// while a match's clock is paused.
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollPositionController : public Cloneable<ScrollPositionController>,
                                 public IBeginDragHandler,
                                 public IDragHandler,
                                 public IEndDragHandler {
public:
    ScrollPositionController() = default;

    int dataCount() const { return m_dataCount; }
    // The item count; the position and the selection are clamped into the new range.
    void SetDataCount(int count);
    float position() const { return m_position; }
    int selectedIndex() const { return m_selectedIndex; }
    bool snap() const { return m_snap; }
    void snap(bool value) { m_snap = value; }
    float snapDuration() const { return m_snapDuration; }
    void snapDuration(float seconds) { m_snapDuration = seconds; }
    // View units of drag travel that move the position by one item (at least 1).
    float cellSize() const { return m_cellSize; }
    void cellSize(float units) { m_cellSize = units > 1.0f ? units : 1.0f; }
    bool horizontal() const { return m_horizontal; }
    void horizontal(bool value) { m_horizontal = value; }
    bool scrolling() const { return m_scrolling; }

    void ScrollTo(int index, float duration);
    void JumpTo(int index) { ScrollTo(index, 0.0f); }

    UIEvent<float>& onPositionUpdated() { return m_onPositionUpdated; }
    UIEvent<int>& onItemSelected() { return m_onItemSelected; }

    void Update() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    float Clamp(float position) const;
    int Nearest() const;
    void SetPosition(float position);
    void Select(int index);

    int m_dataCount = 0;
    float m_position = 0.0f;
    int m_selectedIndex = 0;
    bool m_snap = true;
    float m_snapDuration = 0.3f;
    float m_cellSize = 100.0f;
    bool m_horizontal = true;
    bool m_dragging = false;
    bool m_scrolling = false;
    float m_from = 0.0f;
    float m_to = 0.0f;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
    UIEvent<float> m_onPositionUpdated;
    UIEvent<int> m_onItemSelected;
};

}  // namespace engine

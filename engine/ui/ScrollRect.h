#pragma once
// ScrollRect: a view that scrolls its content rectangle inside its viewport (its own rectangle when no
// viewport is set) by dragging or from code. The normalised position runs 0 to 1 per axis: x 0 shows
// the content's left edge, y 0 its bottom edge. A drag moves the content by the pointer's movement
// along the enabled axes, converted from screen pixels to the view's units (a canvas scaled by 2
// moves it half as many units), and kept inside the content's range: clamped movement, no elastic
// overshoot and no inertia, so the content stops where the pointer leaves it, and travel beyond an
// end is not owed back (dragging the other way moves at once). It follows the pointer from the move
// that begins the drag on; the travel before that move (within the event system's threshold) does
// not move it. Every change of the position raises onValueChanged with the normalised position.
// Content no larger than the viewport along an axis reads 0 on that axis and does not move.
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Cloneable<ScrollRect>, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect() = default;

    RectTransform* content() const { return m_content.get(); }
    void content(RectTransform* value) { m_content = value; }
    RectTransform* viewport() const { return m_viewport.get(); }
    void viewport(RectTransform* value) { m_viewport = value; }
    bool horizontal() const { return m_horizontal; }
    void horizontal(bool value) { m_horizontal = value; }
    bool vertical() const { return m_vertical; }
    void vertical(bool value) { m_vertical = value; }

    Vector2 normalizedPosition() const;
    void normalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void horizontalNormalizedPosition(float value) { SetAxis(0, value); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void verticalNormalizedPosition(float value) { SetAxis(1, value); }
    UIEvent<const Vector2&>& onValueChanged() { return m_onValueChanged; }
    bool dragging() const { return m_dragging; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* View() const;
    // How far the content may move along the axis (content size minus view size, at least 0), and
    // how far it has moved from the start (left or top edges aligned).
    float Range(int axis) const;
    float Offset(int axis) const;
    void SetAxis(int axis, float normalized);
    // Moves the content along the axis by a distance in the view's units.
    void ShiftContent(int axis, float viewUnits);
    void MoveBy(const Vector2& screenDelta);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    bool m_dragging = false;
    UIEvent<const Vector2&> m_onValueChanged;
};

}  // namespace engine

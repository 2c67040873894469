#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// The element's rectangle in the view's space, through world positions (the two share a canvas).
Rect InViewSpace(const RectTransform* rt, const RectTransform* view) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    Vector3 v[4];
    view->GetWorldCorners(v);
    Rect vr = view->rect();
    float sx = v[2].x - v[0].x, sy = v[2].y - v[0].y;
    float kx = sx != 0.0f ? vr.width / sx : 1.0f, ky = sy != 0.0f ? vr.height / sy : 1.0f;
    return Rect(vr.x + (c[0].x - v[0].x) * kx, vr.y + (c[0].y - v[0].y) * ky, (c[2].x - c[0].x) * kx, (c[2].y - c[0].y) * ky);
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = m_viewport.get()) return v;
    return GetComponent<RectTransform>();
}

float ScrollRect::Range(int axis) const {
    RectTransform* c = m_content.get();
    RectTransform* v = View();
    if (!c || !v) return 0.0f;
    Rect cr = InViewSpace(c, v), vr = v->rect();
    return std::max(0.0f, axis == 0 ? cr.width - vr.width : cr.height - vr.height);
}

float ScrollRect::Offset(int axis) const {
    RectTransform* c = m_content.get();
    RectTransform* v = View();
    if (!c || !v) return 0.0f;
    Rect cr = InViewSpace(c, v), vr = v->rect();
    // x: how far the content's left edge sits left of the view's; y: how far its bottom sits below.
    return axis == 0 ? vr.x - cr.x : vr.y - cr.y;
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 n;
    for (int axis = 0; axis < 2; ++axis) {
        float range = Range(axis);
        float t = range > 0.0f ? std::clamp(Offset(axis) / range, 0.0f, 1.0f) : 0.0f;
        (axis == 0 ? n.x : n.y) = t;
    }
    return n;
}

void ScrollRect::normalizedPosition(const Vector2& value) {
    SetAxis(0, value.x);
    SetAxis(1, value.y);
}

void ScrollRect::SetAxis(int axis, float normalized) {
    float range = Range(axis);
    if (!m_content || range <= 0.0f) return;
    float t = normalized != normalized ? 0.0f : std::clamp(normalized, 0.0f, 1.0f);
    float move = Offset(axis) - t * range;
    if (move == 0.0f) return;
    ShiftContent(axis, move);
    m_onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ShiftContent(int axis, float viewUnits) {
    RectTransform* c = m_content.get();
    RectTransform* v = View();
    if (!c || !v) return;
    // From the view's units through the world into the units of the content's parent, where its
    // anchored position lives (the two differ when a viewport or the content's parent is scaled).
    Vector3 world = v->transform()->TransformVector(axis == 0 ? Vector3(viewUnits, 0, 0) : Vector3(0, viewUnits, 0));
    Transform* parent = c->transform()->parent();
    Vector3 local = parent ? parent->InverseTransformVector(world) : world;
    c->anchoredPosition(c->anchoredPosition() + Vector2(local.x, local.y));
}

void ScrollRect::MoveBy(const Vector2& screenDelta) {
    RectTransform* v = View();
    if (!m_content || !v) return;
    // Screen pixels are world units of a screen-space canvas; the view's units are its canvas's,
    // so a canvas scaled by 2 moves the content 1 unit for 2 pixels of pointer travel.
    Vector3 d = v->transform()->InverseTransformVector(Vector3(screenDelta.x, screenDelta.y, 0.0f));
    Vector2 before = normalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? m_horizontal : m_vertical)) continue;
        float range = Range(axis);
        if (range <= 0.0f) continue;
        float from = Offset(axis);
        float to = std::clamp(from - (axis == 0 ? d.x : d.y), 0.0f, range);
        if (to != from) ShiftContent(axis, from - to);
    }
    if (normalizedPosition() != before) m_onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (m_dragging) MoveBy(eventData.delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

}  // namespace engine

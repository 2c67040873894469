#pragma once
// RectTransform: the rectangle of an interface element, laid out in the rectangle of its parent
// element. It sits beside the object's Transform, which keeps the element's place: the pivot's
// position in the parent's space is the Transform's local position, so moving the Transform (as
// code that sets transform()->position() does) moves the element.
//
//     auto* rt = go->AddComponent<engine::RectTransform>();
//     rt->anchorMin({0, 0}); rt->anchorMax({1, 0});        // stretched along the parent's bottom
//     rt->sizeDelta({0, 80});
//     rt->anchoredPosition({0, 40});
//     float w = rt->rect().width;
//
// Layout, as the runtime has it: the parent rectangle P is the parent object's RectTransform rect
// (a zero rectangle at the origin when the parent has none). The anchors mark the box from
// P.min + P.size * anchorMin to P.min + P.size * anchorMax; the element's size is that box's size
// plus sizeDelta; anchoredPosition is the pivot's position relative to the box's point at the pivot
// fractions. rect() is the element's rectangle in its own space, pivot at the origin.
// Changing anchors, pivot or size keeps the anchoredPosition of the element and of every element
// below it (their places follow the new rectangles). Defaults: anchors and pivot (0.5, 0.5),
// sizeDelta (100, 100).
//
// Screen-space canvases lay their elements out in screen pixels (engine/ui/Canvas.h), so a screen
// point is a world point of the interface. Main thread only.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class RectTransform : public Cloneable<RectTransform, Component> {
public:
    RectTransform() = default;

    Vector2 anchorMin() const { return m_anchorMin; }
    void anchorMin(const Vector2& value);
    Vector2 anchorMax() const { return m_anchorMax; }
    void anchorMax(const Vector2& value);
    Vector2 pivot() const { return m_pivot; }
    void pivot(const Vector2& value);
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void sizeDelta(const Vector2& value);
    Vector2 anchoredPosition() const;
    void anchoredPosition(const Vector2& value);

    // The element's rectangle in its own space.
    Rect rect() const;
    // World corners: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;

    // Whether the screen point (pixels) falls on the element: the point is carried along the view
    // axis (+z) onto the element's plane and tested against rect() (min edges in, max edges out).
    bool ContainsScreenPoint(const Vector2& screenPoint) const;
    // The screen point carried the same way, in the element's own space (pivot at the origin); false
    // when the element is seen edge on (or has no transform), leaving `local` as it was.
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& local) const;

    // Puts the element under `parent` (Transform::SetParent(parent, false)) keeping its anchored
    // position and those of every element below it, as the runtime's layout does: a template made
    // with no parent (whose stretched rectangles were laid out in nothing) takes its places in the
    // new parent's rectangle, so what is anchored to a screen's top sits at the top.
    void SetParentKeepingLayout(Transform* parent);

private:
    Vector2 AnchorReference() const;
    template <class Change>
    void KeepingLayout(Change change);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
};

}  // namespace engine

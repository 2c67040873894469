/*
 * Ties drawable elements to layout and pointer hits. Enabling, disabling and giving an image a
 * sprite all go through SetLayoutDirty, which hands the element's RectTransform to the layout
 * rebuilder. Raycast and SetNativeSize look that RectTransform up on each call and cope with there
 * being none.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void Graphic::OnEnable() { SetLayoutDirty(); }

void Graphic::OnDisable() { SetLayoutDirty(); }

void Image::sprite(std::shared_ptr<Sprite> value) {
    m_sprite = std::move(value);
    SetLayoutDirty();
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!m_raycastTarget || !isActiveAndEnabled() || !CanvasGroup::AllowsRaycasts(gameObject())) return false;
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

// NaN is unequal to itself, and clamp alone would let it through.
void Image::fillAmount(float value) { m_fillAmount = value != value ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    std::shared_ptr<Sprite> s = sprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    Vector2 parentSize;
    if (RectTransform* parent = rt->parentRect()) parentSize = Vector2(parent->rect().width, parent->rect().height);
    Vector2 anchorSpan = rt->anchorMax() - rt->anchorMin();
    // An element's width is its anchor span of the parent plus sizeDelta: a sprite 100 wide,
    // stretched over a parent of 300, gets 100 - 300 = -200.
    rt->sizeDelta(Vector2(s->rect().width - anchorSpan.x * parentSize.x, s->rect().height - anchorSpan.y * parentSize.y));
}

}  // namespace engine

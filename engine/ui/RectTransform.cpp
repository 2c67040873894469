#include "engine/ui/RectTransform.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

void CollectLayout(RectTransform* rt, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(rt, rt->anchoredPosition());
    Transform* t = rt->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* child = t->GetChild(i)->gameObject()->GetComponent<RectTransform>()) CollectLayout(child, out);
}

// Exactly equal (Vector2's == allows a small distance); NaN is never the same.
bool SameValue(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

template <class Change>
void RectTransform::KeepingLayout(Change change) {
    if (!gameObject()) {
        change();
        return;
    }
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    CollectLayout(this, kept);
    change();
    for (auto& [rt, position] : kept) rt->anchoredPosition(position);
}

void RectTransform::SetParentKeepingLayout(Transform* parent) {
    Transform* t = transform();
    if (!t) return;
    KeepingLayout([&] { t->SetParent(parent, false); });
    LayoutRebuilder::MarkDimensionsChanged(this);
}

void RectTransform::anchorMin(const Vector2& value) {
    if (SameValue(value, m_anchorMin)) return;
    KeepingLayout([&] { m_anchorMin = value; });
    LayoutRebuilder::MarkDimensionsChanged(this);
}

void RectTransform::anchorMax(const Vector2& value) {
    if (SameValue(value, m_anchorMax)) return;
    KeepingLayout([&] { m_anchorMax = value; });
    LayoutRebuilder::MarkDimensionsChanged(this);
}

void RectTransform::pivot(const Vector2& value) {
    if (SameValue(value, m_pivot)) return;
    KeepingLayout([&] { m_pivot = value; });
    LayoutRebuilder::MarkDimensionsChanged(this);
}

void RectTransform::sizeDelta(const Vector2& value) {
    if (SameValue(value, m_sizeDelta)) return;
    KeepingLayout([&] { m_sizeDelta = value; });
    LayoutRebuilder::MarkDimensionsChanged(this);
}

RectTransform* RectTransform::parentRect() const {
    Transform* t = transform();
    if (!t || !t->parent()) return nullptr;
    return t->parent()->gameObject()->GetComponent<RectTransform>();
}

Rect RectTransform::rect() const {
    Rect p = parentRect() ? parentRect()->rect() : Rect();
    float w = p.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x;
    float h = p.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y;
    return Rect(-m_pivot.x * w, -m_pivot.y * h, w, h);
}

Vector2 RectTransform::AnchorReference() const {
    Rect p = parentRect() ? parentRect()->rect() : Rect();
    float minX = p.x + p.width * m_anchorMin.x;
    float minY = p.y + p.height * m_anchorMin.y;
    float maxX = p.x + p.width * m_anchorMax.x;
    float maxY = p.y + p.height * m_anchorMax.y;
    return Vector2(minX + (maxX - minX) * m_pivot.x, minY + (maxY - minY) * m_pivot.y);
}

Vector2 RectTransform::anchoredPosition() const {
    Transform* t = transform();
    if (!t) return Vector2();
    Vector3 local = t->localPosition();
    Vector2 ref = AnchorReference();
    return Vector2(local.x - ref.x, local.y - ref.y);
}

void RectTransform::anchoredPosition(const Vector2& value) {
    Transform* t = transform();
    if (!t) return;
    Vector2 ref = AnchorReference();
    Vector3 local = t->localPosition();
    t->localPosition(Vector3(ref.x + value.x, ref.y + value.y, local.z));
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    Transform* t = transform();
    Vector3 local[4] = {{r.x, r.y, 0.0f}, {r.x, r.y + r.height, 0.0f}, {r.x + r.width, r.y + r.height, 0.0f},
                        {r.x + r.width, r.y, 0.0f}};
    for (int i = 0; i < 4; ++i) corners[i] = t ? t->TransformPoint(local[i]) : local[i];
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& local) const {
    Transform* t = transform();
    if (!t) return false;
    Vector3 normal = t->forward();
    Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    Vector3 axis(0.0f, 0.0f, 1.0f);
    float facing = Vector3::Dot(axis, normal);
    if (std::fabs(facing) < 1e-6f) return false;  // seen edge on
    float along = Vector3::Dot(t->position() - origin, normal) / facing;
    Vector3 point = t->InverseTransformPoint(origin + axis * along);
    local = Vector2(point.x, point.y);
    return true;
}

}  // namespace engine

#include "engine/ui/ScrollPositionController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

float ScrollPositionController::Clamp(float position) const {
    if (m_dataCount <= 0 || !std::isfinite(position)) return 0.0f;
    return std::clamp(position, 0.0f, static_cast<float>(m_dataCount - 1));
}

int ScrollPositionController::Nearest() const { return static_cast<int>(std::lround(Clamp(m_position))); }

void ScrollPositionController::SetPosition(float position) {
    const float clamped = Clamp(position);
    if (clamped == m_position) return;
    m_position = clamped;
    m_onPositionUpdated.Invoke(m_position);
}

void ScrollPositionController::Select(int index) {
    m_selectedIndex = index;
    m_onItemSelected.Invoke(index);
}

void ScrollPositionController::SetDataCount(int count) {
    m_dataCount = std::max(0, count);
    m_selectedIndex = m_dataCount > 0 ? std::clamp(m_selectedIndex, 0, m_dataCount - 1) : 0;
    SetPosition(m_position);
    if (m_scrolling) m_to = Clamp(m_to);
}

void ScrollPositionController::ScrollTo(int index, float duration) {
    const int target = m_dataCount > 0 ? std::clamp(index, 0, m_dataCount - 1) : 0;
    Select(target);
    if (!(duration > 0.0f)) {
        m_scrolling = false;
        SetPosition(static_cast<float>(target));
        return;
    }
    m_scrolling = true;
    m_from = m_position;
    m_to = static_cast<float>(target);
    m_duration = duration;
    m_elapsed = 0.0f;
}

void ScrollPositionController::Update() {
    if (!m_scrolling || m_dragging) return;
    m_elapsed += Time::unscaledDeltaTime();
    const float t = std::min(1.0f, m_elapsed / m_duration);
    // Cubic ease-out.
    const float u = 1.0f - t;
    const float eased = 1.0f - u * u * u;
    if (t >= 1.0f) m_scrolling = false;
    SetPosition(t >= 1.0f ? m_to : m_from + (m_to - m_from) * eased);
}

void ScrollPositionController::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    m_dragging = true;
    m_scrolling = false;
}

void ScrollPositionController::OnDrag(PointerEventData& eventData) {
    if (!m_dragging) return;
    // Screen pixels into the view's units, so a canvas scaled by 2 needs twice the travel.
    Vector3 d = transform()->InverseTransformVector(Vector3(eventData.delta.x, eventData.delta.y, 0.0f));
    // Left shows the next items of a row, up those of a column.
    const float travel = m_horizontal ? -d.x : d.y;
    SetPosition(m_position + travel / m_cellSize);
}

void ScrollPositionController::OnEndDrag(PointerEventData&) {
    if (!m_dragging) return;
    m_dragging = false;
    if (m_snap)
        ScrollTo(Nearest(), m_snapDuration);
    else
        Select(Nearest());
}

}  // namespace engine

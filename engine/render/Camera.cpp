#include "engine/render/Camera.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace engine {

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    return Rect(m_rect.x * w, m_rect.y * h, m_rect.width * w, m_rect.height * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    Rect p = pixelRect();
    float x = p.width != 0.0f ? (position.x - p.x) / p.width : 0.0f;
    float y = p.height != 0.0f ? (position.y - p.y) / p.height : 0.0f;
    return Vector3(x, y, position.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    Rect p = pixelRect();
    return Vector3(p.x + position.x * p.width, p.y + position.y * p.height, position.z);
}

}  // namespace engine

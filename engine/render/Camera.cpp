/*
 * Converts points between world, screen pixels and viewport, and runs a camera's frame. The
 * conversions all start from pixelRect, which is worked out from the current Screen size at each
 * call, so nothing needs refreshing after a resize. WorldToScreenPoint and ScreenToWorldPoint are
 * inverses built on the same field of view and aspect, and the picking ray is made from two calls
 * of the latter. Render publishes the camera as the current one, draws, runs the attached buffers
 * and then notifies the behaviours, in that order.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <algorithm>

#include "engine/context/EngineContext.h"
#include "engine/math/Mathf.h"
#include "engine/render/CaptureBackend.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct CameraState {
    Camera* current = nullptr;
};

CameraState& State() { return EngineContext::Current().Get<CameraState>(); }

// Makes a camera the current one for a scope; the one before comes back at its end (a camera may be
// rendered from another's post-render step), also when a step throws.
class CurrentCamera {
public:
    // The initializer reads the old camera before the body overwrites it. Scopes must end in
    // reverse order of their start, which locals guarantee.
    explicit CurrentCamera(Camera* camera) : m_previous(State().current) { State().current = camera; }
    ~CurrentCamera() { State().current = m_previous; }
    CurrentCamera(const CurrentCamera&) = delete;
    CurrentCamera& operator=(const CurrentCamera&) = delete;

private:
    Camera* m_previous;
};

}  // namespace

Camera* Camera::current() { return State().current; }

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    return Rect(m_rect.x * w, m_rect.y * h, m_rect.width * w, m_rect.height * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    Rect p = pixelRect();
    // With a viewport starting at pixel 100 and 400 wide, x = 300 gives (300 - 100) / 400 = 0.5. A
    // zero size would divide by zero, so that axis gives 0.
    float x = p.width != 0.0f ? (position.x - p.x) / p.width : 0.0f;
    float y = p.height != 0.0f ? (position.y - p.y) / p.height : 0.0f;
    return Vector3(x, y, position.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    Rect p = pixelRect();
    return Vector3(p.x + position.x * p.width, p.y + position.y * p.height, position.z);
}

float Camera::aspect() const {
    // Zero or a negative value counts as not set, and the ratio then follows the viewport; an
    // empty viewport falls back to 1 so callers can divide by it.
    if (m_aspect > 0.0f) return m_aspect;
    const Rect p = pixelRect();
    return p.width > 0.0f && p.height > 0.0f ? p.width / p.height : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    const Transform* t = transform();
    // Only rotation and position are undone, so the object's scale has no effect on the
    // projection.
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (position - t->position());
    const Rect p = pixelRect();
    // A point in the camera's own plane has no projection: it maps to the viewport's centre.
    if (local.z == 0.0f || p.height == 0.0f) return Vector3(p.x + p.width * 0.5f, p.y + p.height * 0.5f, local.z);
    // Half the height of the view at the point's depth. At 60 degrees and depth 10 it is about
    // 5.77, so a point 2.885 up gives y = 0.5 and lands at 0.75 of the viewport's height. Behind
    // the camera it is negative, which mirrors x and y; callers must check the returned z.
    const float halfHeight = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad) * local.z;
    const float x = local.x / (halfHeight * aspect());
    const float y = local.y / halfHeight;
    return Vector3(p.x + (x * 0.5f + 0.5f) * p.width, p.y + (y * 0.5f + 0.5f) * p.height, local.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    const Transform* t = transform();
    const Rect p = pixelRect();
    // With no viewport there is no pixel to divide by: the point straight ahead at that depth is
    // returned.
    if (p.width == 0.0f || p.height == 0.0f) return t->position() + t->rotation() * Vector3(0.0f, 0.0f, position.z);
    const float x = ((position.x - p.x) / p.width - 0.5f) * 2.0f;
    const float y = ((position.y - p.y) / p.height - 0.5f) * 2.0f;
    const float halfHeight = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad) * position.z;
    const Vector3 local(x * halfHeight * aspect(), y * halfHeight, position.z);
    return t->position() + t->rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    const Vector3 nearPoint = ScreenToWorldPoint(Vector3(position.x, position.y, m_nearClipPlane));
    // A point one unit deeper on the same pixel; the difference between the two is the direction
    // of the line through that pixel.
    const Vector3 farPoint = ScreenToWorldPoint(Vector3(position.x, position.y, m_nearClipPlane + 1.0f));
    return Ray(nearPoint, farPoint - nearPoint);
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(m_fieldOfView, aspect(), m_nearClipPlane, m_farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The camera's own +z forward becomes camera space's -z.
    const Transform* t = transform();
    // The scale is fixed at one, so a scaled camera object does not stretch the view.
    const Matrix4x4 placement = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * placement.inverse();
}

void Camera::AddCommandBuffer(CameraEvent event, CommandBuffer* buffer) {
    // The bare pointer is kept and dereferenced in Render, so the buffer must stay alive until it
    // is removed.
    if (buffer != nullptr) m_commandBuffers.emplace_back(event, buffer);
}

void Camera::RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer) {
    std::erase_if(m_commandBuffers, [&](const auto& entry) { return entry.first == event && entry.second == buffer; });
}

void Camera::Render() {
    // Declared first so that the camera is current through every step below.
    const CurrentCamera rendering(this);
    if (m_targetTexture != nullptr) CaptureBackend::DrawCameraView(*this, *m_targetTexture);
    // A buffer may detach itself or another while running: the list is copied first.
    const auto attached = m_commandBuffers;
    for (const auto& [event, buffer] : attached) {
        if (event != CameraEvent::AfterEverything) continue;
        // The view is drawn afresh for each destination at that texture's own size, so this works
        // without a target texture too.
        for (const CommandBuffer::Copy& copy : buffer->copies()) CaptureBackend::DrawCameraView(*this, *copy.destination);
    }
    // A step may add, remove or destroy behaviours: the list is taken first, as handles.
    std::vector<Ref<Behaviour>> listeners;
    for (Behaviour* behaviour : gameObject()->GetComponents<Behaviour>()) listeners.emplace_back(behaviour);
    // The state is checked just before each call: a behaviour that an earlier step disabled or
    // destroyed is skipped, and one added meanwhile waits for the next Render.
    for (const Ref<Behaviour>& listener : listeners)
        if (Behaviour* behaviour = listener.get(); behaviour != nullptr && behaviour->isActiveAndEnabled())
            behaviour->OnPostRender();
}

}  // namespace engine

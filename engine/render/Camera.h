#pragma once
// Camera: a view onto the scene and the part of the screen it draws into. Headless it is used for
// the conversions between screen pixels and its viewport (0..1 across the part of the screen it
// covers).
//
//     Vector3 v = cam->ScreenToViewportPoint(Input::mousePosition());   // z is kept
//
// rect: the normalized viewport (x, y, width, height in 0..1 of the screen; default the whole
// screen). pixelRect: that rectangle in pixels of the current Screen size. A viewport of zero width
// or height converts to (0, 0).
//
// The perspective: a vertical field of view in degrees (60 at creation), near and far planes (0.3
// and 1000), the aspect ratio (its viewport's width over height until one is set; ResetAspect goes
// back to that), and the texture it renders into (none: the screen). WorldToScreenPoint projects a
// world point through the camera's transform into pixels of its viewport, with the point's depth
// in front of the camera (world units) as z; ScreenToWorldPoint takes such a point back into the
// world, and ScreenPointToRay is the ray from the near plane through a pixel (picking). Main thread
// only.
// projectionMatrix is that perspective as a matrix and worldToCameraMatrix the object's world placement
// inverted into camera space, which looks down -z as the projection expects.
//
// Render draws the camera's frame once into its target texture (or, with none, into no picture)
// through the capture backend, runs the command buffers attached at AfterEverything, and then calls
// OnPostRender on the enabled behaviours of its object that are active, in their order on the
// object. Camera::current() is the camera rendering, from the start of its Render to the end of the
// last OnPostRender (none outside a render). Render leaves RenderTexture::active as it finds it,
// or as a post-render step sets it. Headless a camera draws only when asked: see
// engine/render/CaptureBackend.h for what the picture shows.

#include <utility>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class CommandBuffer;
class RenderTexture;
enum class CameraEvent;

class Camera : public Cloneable<Camera> {
public:
    Camera() = default;

    Rect rect() const { return m_rect; }
    void rect(const Rect& value) { m_rect = value; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    // The world point at that pixel (x, y) and depth z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    // From the near plane at that pixel, away from the camera (z of the position is not used).
    Ray ScreenPointToRay(const Vector3& position) const;

    float fieldOfView() const { return m_fieldOfView; }
    void fieldOfView(float value) { m_fieldOfView = value; }
    float nearClipPlane() const { return m_nearClipPlane; }
    void nearClipPlane(float value) { m_nearClipPlane = value; }
    float farClipPlane() const { return m_farClipPlane; }
    void farClipPlane(float value) { m_farClipPlane = value; }
    float aspect() const;
    void aspect(float value) { m_aspect = value; }
    void ResetAspect() { m_aspect = 0.0f; }
    RenderTexture* targetTexture() const { return m_targetTexture; }
    void targetTexture(RenderTexture* value) { m_targetTexture = value; }

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;

    // A buffer attached twice runs twice; removing takes off every attachment of it at that point.
    void AddCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    void RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    int commandBufferCount() const { return static_cast<int>(m_commandBuffers.size()); }
    void Render();
    // Kept per engine context.
    static Camera* current();

private:
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    float m_aspect = 0.0f;  // 0: the viewport's
    RenderTexture* m_targetTexture = nullptr;
    std::vector<std::pair<CameraEvent, CommandBuffer*>> m_commandBuffers;
};

}  // namespace engine

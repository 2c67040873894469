/*
 * A field of view is animated linearly between two values, the end one found by trying angles on
 * the real camera. Initialize runs that search once, so the target and the wanted share must be
 * set before it, and later movement of the target does not change the end value.
 */
#include "presentation/camera/CameraFov.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

void CameraFov::Start() {
    if (!m_Camera.get()) m_Camera = gameObject()->GetComponent<Camera>();
}

Camera* CameraFov::OwnCamera() const {
    if (Camera* camera = m_Camera.get()) return camera;
    // The lookup covers calls made before Start has filled m_Camera.
    return gameObject() ? gameObject()->GetComponent<Camera>() : nullptr;
}

void CameraFov::Update() {
    if (!GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) Step(R27_GLOBAL::UPDATE_TIME());
}

void CameraFov::FixedUpdate() {
    if (GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) Step(R27_GLOBAL::UPDATE_TIME());
}

float CameraFov::ScreenRate() const {
    const Camera* camera = OwnCamera();
    const GameObject* target = m_Target.get();
    const int height = Screen::height();
    if (!camera || !target || height <= 0) return 0.0f;
    const Vector3 p = target->transform()->position();
    // Foot and head are taken from ground level, so the target's own height above the ground does
    // not affect the share.
    const Vector3 foot = camera->WorldToScreenPoint(Vector3(p.x, 0.0f, p.z));
    const Vector3 head = camera->WorldToScreenPoint(Vector3(p.x, kTargetHeight, p.z));
    return Vector3::Distance(foot, head) / static_cast<float>(height);
}

float CameraFov::CalcTargetFov(float fRate) const {
    if (fRate >= 10.0f) return 1.0f;
    Camera* camera = OwnCamera();
    if (!camera) return static_cast<float>(kMaxSearchFov);
    // ScreenRate measures through the camera itself, so the search has to change its field of view
    // and put it back afterwards.
    const float saved = camera->fieldOfView();
    int fov = 1;
    for (; fov < kMaxSearchFov; ++fov) {
        camera->fieldOfView(static_cast<float>(fov));
        // A wider angle makes the target smaller on screen, so the first angle below the wanted
        // share ends the search.
        if (ScreenRate() < fRate) break;
    }
    camera->fieldOfView(saved);
    return static_cast<float>(fov);
}

void CameraFov::Initialize() {
    m_fTargetFov = CalcTargetFov(m_fTargetRate);
    if (Camera* camera = OwnCamera()) camera->fieldOfView(m_fStartFOV);
    m_Timer.ACTIVE(true);
    m_Timer.TIME(0.0f);
}

void CameraFov::Step(float fStep) {
    if (!m_Timer.ACTIVE()) return;
    Camera* camera = OwnCamera();
    m_Timer.TIME(m_Timer.TIME() + fStep);
    if (m_Timer.TIME() > m_fFOVAnimDur) {
        m_Timer.ACTIVE(false);
        if (camera) camera->fieldOfView(m_fTargetFov);
        return;
    }
    t_fRate = std::min(m_Timer.TIME() / m_fFOVAnimDur, 1.0f);
    // From 40 to 30 degrees over 0.5 s, a clock of 0.25 s gives 35.
    t_fCalcFov = m_fStartFOV + (m_fTargetFov - m_fStartFOV) * t_fRate;
    if (camera) camera->fieldOfView(t_fCalcFov);
}

}  // namespace ballpark

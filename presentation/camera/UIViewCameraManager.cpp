/*
 * Frames the preview camera from a fixed table. SetViewRect turns the preview kind into a row of
 * kFrames and applies its position, viewport and, where the row has one, field of view. The other
 * setters write single properties straight to the same camera, so whichever call comes last
 * decides. Without a camera they all do nothing.
 */
#include "presentation/camera/UIViewCameraManager.h"

#include <array>
#include <optional>

#include "engine/scene/GameObject.h"

namespace ballpark {

namespace {

struct ViewFrame {
    Vector3 position;
    Rect viewport;
    // Empty means the camera keeps its present field of view, so the result then depends on what
    // was set before: a row with kFocusFov followed by one without leaves 12.
    std::optional<float> fov;
};

constexpr float kFocusFov = 12.0f;
constexpr float kSideFov = 22.0f;
const Rect kFull(0.0f, 0.0f, 1.0f, 1.0f);
// Viewports are x, y, width and height as shares of the target: this one spans 0.03 to 0.37 across
// at full height.
const Rect kSide(0.03f, 0.0f, 0.34f, 1.0f);
const Rect kEquipTop(0.23f, 0.49f, 0.52f, 0.51f);
const Rect kEquipSide(0.08f, 0.0f, 0.34f, 1.0f);
const Vector3 kSidePos(0.0f, 1.16f, -7.36f);
const Vector3 kEquipPos(0.0f, 1.16f, -8.48f);

// By UIVIEW_CAMERA_RECTTYPE value.
const std::array<ViewFrame, 18> kFrames{{
    {Vector3(0.0f, 1.1f, -12.3f), kFull, kFocusFov},
    {Vector3(0.0f, 1.25f, -4.8f), kFull, kFocusFov},
    {kSidePos, kSide, kSideFov},
    {kSidePos, kSide, kSideFov},
    {Vector3(0.0f, 0.77f, -7.36f), kFull, std::nullopt},
    {kSidePos, kSide, std::nullopt},
    {kSidePos, kSide, std::nullopt},
    {kEquipPos, kEquipTop, std::nullopt},
    {kEquipPos, kEquipTop, std::nullopt},
    {kEquipPos, kEquipSide, std::nullopt},
    {kSidePos, kSide, std::nullopt},
    {kSidePos, kSide, std::nullopt},
    {kSidePos, kSide, std::nullopt},
    {Vector3(0.0f, 0.97f, -12.3f), kFull, kFocusFov},
    {Vector3(0.0f, 1.55f, -3.48f), kFull, kFocusFov},
    {Vector3(0.0f, 1.25f, -4.8f), kFull, kFocusFov},
    {Vector3(0.0f, 0.53f, -7.74f), kFull, kFocusFov},
    {Vector3(0.0f, 0.97f, -10.0f), kFull, kFocusFov},
}};

}  // namespace

void UIViewCameraManager::SetActive(bool bActive) {
    Camera* camera = m_ViewCamera.get();
    if (camera && camera->gameObject()->activeSelf() != bActive) camera->gameObject()->SetActive(bActive);
}

bool UIViewCameraManager::IsActive() const {
    const Camera* camera = m_ViewCamera.get();
    return camera && camera->gameObject()->activeSelf();
}

void UIViewCameraManager::SetPosition(const Vector3& v3Pos) {
    if (Camera* camera = m_ViewCamera.get()) camera->transform()->position(v3Pos);
}

void UIViewCameraManager::SetRotation(const Quaternion& qRot) {
    if (Camera* camera = m_ViewCamera.get()) camera->transform()->rotation(qRot);
}

void UIViewCameraManager::SetFOV(float fFov) {
    if (Camera* camera = m_ViewCamera.get()) camera->fieldOfView(fFov);
}

void UIViewCameraManager::SetRenderTexture(RenderTexture* texture) {
    if (Camera* camera = m_ViewCamera.get()) camera->targetTexture(texture);
}

// Rotation is left alone, so one set through SetRotation carries over from kind to kind.
void UIViewCameraManager::SetViewRect(UIVIEW_CAMERA_RECTTYPE eType, float /*fRate*/) {
    const auto kind = static_cast<std::int32_t>(eType);
    Camera* camera = m_ViewCamera.get();
    // The enum value is used directly as the row number, so the table's order must match the
    // enumerators. With 18 rows, -1 and 18 are both turned away before the lookup.
    if (!camera || kind < 0 || kind >= static_cast<std::int32_t>(kFrames.size())) return;
    const ViewFrame& frame = kFrames[static_cast<std::size_t>(kind)];
    camera->transform()->position(frame.position);
    camera->rect(frame.viewport);
    if (frame.fov) camera->fieldOfView(*frame.fov);
}

}  // namespace ballpark

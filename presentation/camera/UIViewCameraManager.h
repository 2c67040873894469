#pragma once
// UIViewCameraManager: the view camera, which renders 3D previews of players into a texture shown
// inside UI screens, and its framing for each kind of preview.
//
//     views->SetRenderTexture(texture);
//     views->SetViewRect(UIVIEW_CAMERA_RECTTYPE::eUCR_TEAM_LINE_UP, 1.0f);
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE UIVIEW_CAMERA_RECTTYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "presentation/camera/UIVIEW_CAMERA_RECTTYPE.def"
#include "engine/enum/EnumDefine.inc"

class UIViewCameraManager {
public:
    void Initialize(Camera* camera) { m_ViewCamera = camera; }
    // The camera object's active state, changed only when it differs; nothing without a camera.
    void SetActive(bool bActive);
    // False without a camera, else the camera object's own active flag.
    bool IsActive() const;
    void SetPosition(const Vector3& v3Pos);
    void SetRotation(const Quaternion& qRot);
    void SetFOV(float fFov);
    // The texture the camera renders into; none renders to the screen.
    void SetRenderTexture(RenderTexture* texture);
    // Places the camera, its viewport and (for some kinds) its field of view for one preview kind;
    // the other kinds keep the field of view, and a kind outside the list changes nothing. fRate is
    // accepted and not used.
    void SetViewRect(UIVIEW_CAMERA_RECTTYPE eType, float fRate);

    Ref<Camera> m_ViewCamera;
};

}  // namespace ballpark

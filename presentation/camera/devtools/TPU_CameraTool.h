#pragma once
// TPU_CameraTool: the developer panel of the game camera. It shows the current camera type, writes
// the game camera's pose as a camera table row to "CameraData.txt" in the persistent data folder,
// and applies any shot of the camera table by its group (camera type) and number.
//
//     panel.SetUIObject(root);                                  // "Panel/CurrCamera", "Panel/GroupNo", "Panel/CameraNo"
//     panel.OnClick(BTC_TYPE::eBTC_CHEET_CAMERA_LOAD_APPLY);    // the typed group's typed shot, at once
//
// The apply button does nothing unless both input fields hold a whole number; a type or shot the
// table lacks is the director's to handle. Without a director (R27_GLOBAL::PS_CAMERAMANAGER) the
// buttons do nothing.
#include <string>

#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/Engine.h"
#include "tables/E_CAMERA_TYPE.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_CameraTool : public TPUIObject {
public:
    static constexpr const char* kLogFile = "CameraData.txt";

    // Keeps the root and finds the text and the two input fields under it.
    void SetUIObject(Transform* root) override;
    // Shows or hides the root when that changes it.
    void SetActive(bool bActive) override;
    void DelayActive(bool bActive) override { SetActive(bActive); }
    // eTUIT_CAMERA_TOOL, the kind that names this panel: nothing looks a panel's kind up, so the
    // value only has to be true to the widget, and the time control's kind (6) would mislabel it.
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_CAMERA_TOOL; }

    // The text shows the camera type's name.
    void SetCurrCamera(E_CAMERA_TYPE eCType);
    // 273 writes the camera log line, 274 shows the director's current camera type, 275 applies
    // the typed shot (ActiveCamera at once with the shot number); other buttons do nothing.
    void OnClick(BTC_TYPE eBTC);

    Ref<Transform> m_Root;
    Ref<Text> m_CurrCamera;
    Ref<InputField> m_CameraGroup;
    Ref<InputField> m_CameraNo;
};

}  // namespace ballpark

#pragma once
// TPU_LoadingGroup (TPUIManager::LOADING_GROUP()): the loading overlay, a dimmed full-screen
// background with a message and a spinner, shown while the client waits for an answer or builds
// images. Bound to "LoadingGroup" of the upper canvas: the root's image is the background, "Text"
// the message, "Image" the spinner with its rotation tween (running only in the packet-wait look).
//
//     default look      black at alpha 0.313
//     packet-wait look  black at alpha 0.004, spinner turning, no message
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class UGUITweenRTRotation;

class TPU_LoadingGroup : public TPUIObject {
public:
    static constexpr float kDefaultAlpha = 0.313f;
    static constexpr float kPacketWaitAlpha = 0.004f;

    // Binds the children and stops the spinner's tween; a missing child is a std::runtime_error
    // naming it.
    void SetUIObject(Transform* root) override;
    // Shows or hides the overlay; showing brings it to the front with the spinner at 0 degrees.
    void SetActive(bool bShow) override;
    void DelayActive(bool /*bShow*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_LOADING; }
    bool IsActive() const;

    void SetText(const std::string& text);
    // "RRGGBB" (opaque) or "RRGGBBAA".
    void SetBGColor(const std::string& hex);
    void SetBGDefaultColor();
    // The spinner turned to the angle about the screen axis.
    void SetRotate(float fDegrees);
    void SetPacketWait();
    void StopPacketWait();

private:
    void SetBG(const Color& color);

    Ref<Transform> m_Root;
    Ref<Image> m_BG;
    Ref<Text> m_Text;
    Ref<RectTransform> m_LoadingBarRT;
    Ref<UGUITweenRTRotation> m_TweenRot;
    Color m_DefaultColor{0.0f, 0.0f, 0.0f, kDefaultAlpha};
    bool m_bActive = false;  // the shown state while no root is bound
};

}  // namespace ballpark

#pragma once
// TPU_SettingGame: the option controls of the options screen's first two tabs and the version line
// of its help tab. Each control shows one option of the options file; the controls it owns write
// their option back, most of them saving the file at once (the push switches reach the file with
// the next save). A quality change also moves the crowd amount to that quality's (5, 25 or 50).
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/Engine.h"
#include "ui/framework/P_ToggleObject.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_SettingGame : public TPUIObject {
public:
    // Binds the controls, writes the device id and the version and sets the social-account toggle.
    void SetUIObject(Transform* root) override;
    void SetActive(bool /*bActive*/) override {}
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_SETTING_GAME; }

    // Every option into its control.
    void FillResource();
    void SetLanguageText(const std::string& text);
    void SetNationality(const std::string& flagSprite, const std::string& name);
    // The crowd amount of the quality (2: 50, 1: 25, 0: 5; other values leave it) onto the slider.
    void SetCrowdAmout();
    // The social-account toggle on while the publisher's login type is Facebook.
    void UpdateFBLogin();
    void PushSuccess(int32_t kind);
    // The controls this panel owns; false for any other.
    bool OnValueChange(int32_t iControl, bool bOn);
    bool OnValueChange(int32_t iControl, int32_t iValue);
    bool OnValueChange(int32_t iControl, float fValue);

    engine::Toggle* FACEBOOK_TOGGLE() const { return m_FacebookLogin.get(); }

private:
    Ref<Transform> m_Root;
    Ref<engine::Text> m_DeviceID;
    Ref<engine::Toggle> m_FacebookLogin;
    Ref<engine::Toggle> m_Emoticon;
    Ref<engine::Text> m_Nationality;
    Ref<engine::Image> m_Flag;
    Ref<engine::Text> m_LanguageText;
    Ref<engine::Slider> m_StickOption;
    Ref<P_ToggleObject> m_Metric;
    Ref<P_ToggleObject> m_VSyncOption;
    Ref<engine::Slider> m_CrowdAmount;
    Ref<P_ToggleObject> m_Quality;
    Ref<engine::Toggle> m_SoundBGM;
    Ref<engine::Toggle> m_SoundEffect;
    Ref<engine::Toggle> m_SoundEnv;
    Ref<engine::Toggle> m_SoundComentary;
    Ref<engine::Toggle> m_Push;
    Ref<engine::Toggle> m_NightPush;
    Ref<engine::Text> m_Version;
};

// TPU_CouponPopup: the coupon panel; the code goes to the publisher as typed.
class TPU_CouponPopup : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_COUPON_POPUP; }

    void Show();
    void Hide();
    void SendCoupon();
    std::string GetInputString() const;

private:
    Ref<Transform> m_Root;
    Ref<engine::InputField> m_MessageInput;  // "InBoxGroup/InputField"
    Ref<engine::Text> m_nameText;            // "InBoxGroup/TargetName_Text"
};

}  // namespace ballpark

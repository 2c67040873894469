/*
 * Binds the controls of a settings panel and a coupon panel, and moves values between those
 * controls and the stored game options. SetUIObject has to run first, since the other methods work
 * through the references it fills; a control that was not found is skipped. FillResource carries
 * options to controls, and the OnValueChange overloads carry changes back, one overload for each
 * value type. Options live in GAME_OPTION_MANAGER and not in the panel, so a control can be
 * redrawn from them at any time.
 */
#include "ui/option/TPU_SettingGame.h"

#include "engine/math/Mathf.h"
#include <string>

#include "engine/ui/InputField.h"
#include "foundation/AUDIO_CLIP.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/OptionManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SOUND_TYPE.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"
#include "net/SdkSettings.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/TPU_IGOption.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using Opt = GAME_OPTION_MANAGER;

// Set without notification, so showing a stored option does not come back as a user change that
// would write and save it again.
void SetToggle(const Ref<engine::Toggle>& toggle, bool bOn) {
    if (engine::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(bOn);
}

void SetValueToggle(const Ref<P_ToggleObject>& toggle, int32_t value) {
    if (P_ToggleObject* t = toggle.get()) t->Set(value, false);
}

void SetSlider(const Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.get()) s->SetValueWithoutNotify(value);
}

void PlayOk() {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_btn_ok, 0.0f, false);
}

}  // namespace

void TPU_SettingGame::SetUIObject(Transform* root) {
    m_Root = root;
    // The three tabs are looked up once and the control paths below are relative to them; a null
    // root gives three null tabs.
    Transform* tab0 = root ? root->Find("InBox/OptionContents") : nullptr;
    Transform* tab1 = root ? root->Find("InBox/Sound_Notification_Contents") : nullptr;
    Transform* tab2 = root ? root->Find("InBox/HelpContents") : nullptr;
    m_DeviceID = ComponentAt<engine::Text>(tab0, "OPDeviceID/DeviceID");
    m_FacebookLogin = ComponentAt<engine::Toggle>(tab0, "OPFaceBook/Toggle");
    m_Emoticon = ComponentAt<engine::Toggle>(tab0, "OPEmoticon/Toggle");
    m_Nationality = ComponentAt<engine::Text>(tab0, "OPNation/SelectButton/Text");
    m_Flag = ComponentAt<engine::Image>(tab0, "OPNation/SelectButton/Flag");
    m_LanguageText = ComponentAt<engine::Text>(tab0, "OPLanguage/SelectButton/Text");
    m_StickOption = ComponentAt<engine::Slider>(tab0, "OPStickValue/Slider");
    m_Metric = ComponentAt<P_ToggleObject>(tab0, "OPUnit/SelectButton");
    m_VSyncOption = ComponentAt<P_ToggleObject>(tab0, "OPFrame/SelectButton");
    m_CrowdAmount = ComponentAt<engine::Slider>(tab0, "OPCrowd/Slider");
    m_Quality = ComponentAt<P_ToggleObject>(tab0, "OPQuality/SelectButton");
    m_SoundBGM = ComponentAt<engine::Toggle>(tab1, "OPMusic/Toggle");
    m_SoundEffect = ComponentAt<engine::Toggle>(tab1, "OPEffect/Toggle");
    m_SoundEnv = ComponentAt<engine::Toggle>(tab1, "OPEnv/Toggle");
    m_SoundComentary = ComponentAt<engine::Toggle>(tab1, "OPAnounce/Toggle");
    m_Push = ComponentAt<engine::Toggle>(tab1, "OPPush/Toggle");
    m_NightPush = ComponentAt<engine::Toggle>(tab1, "OPNightPush/Toggle");
    m_Version = ComponentAt<engine::Text>(tab2, "OPVersion/VersionText");
    // The device id and version are written only here; FillResource does not refresh them.
    if (engine::Text* t = m_DeviceID.get()) t->text(SdkSettings::DeviceId());
    if (engine::Text* t = m_Version.get())
        if (const DataReadManager* data = TINFO::data()) t->text(std::to_string(data->m_nVersionDay));
    // Has to follow the binding of m_FacebookLogin, the toggle it sets.
    UpdateFBLogin();
}

// Language, nationality and the Facebook toggle are not covered here; they have their own setters.
void TPU_SettingGame::FillResource() {
    SetToggle(m_Emoticon, Opt::USE_EMOTICON());
    SetSlider(m_StickOption, Opt::STICK_OPTION());
    SetValueToggle(m_Metric, Opt::METRIC_SYSTEM());
    SetValueToggle(m_VSyncOption, Opt::VSYNC_COUNT());
    SetSlider(m_CrowdAmount, Opt::CROWD_AMOUNT());
    SetValueToggle(m_Quality, Opt::QUALITY());
    SetToggle(m_SoundBGM, Opt::BGM_SOUND_ON());
    SetToggle(m_SoundEffect, Opt::EFFECT_SOUND_ON());
    SetToggle(m_SoundEnv, Opt::AMBIENT_SOUND_ON());
    SetToggle(m_SoundComentary, Opt::COMMENTARY_SOUND_ON());
    SetToggle(m_Push, Opt::PUSH_ON());
    SetToggle(m_NightPush, Opt::NIGHT_PUSH_ON());
}

void TPU_SettingGame::SetLanguageText(const std::string& text) {
    if (engine::Text* t = m_LanguageText.get()) t->text(text);
}

void TPU_SettingGame::SetNationality(const std::string& flagSprite, const std::string& name) {
    // The flag needs both the image and the sprite manager, but the name below is written even
    // when either is absent.
    if (engine::Image* flag = m_Flag.get())
        if (SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER())
            flag->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_FLAGS, flagSprite));
    if (engine::Text* t = m_Nationality.get()) t->text(name);
}

// Reads the stored quality, so a new quality must be stored before this is called. It replaces an
// amount the user picked on the slider.
void TPU_SettingGame::SetCrowdAmout() {
    switch (Opt::QUALITY()) {
        case 2: Opt::CROWD_AMOUNT(50.0f); break;
        case 1: Opt::CROWD_AMOUNT(25.0f); break;
        case 0: Opt::CROWD_AMOUNT(5.0f); break;
        default: break;
    }
    // Read back from the option instead of taken from the case, so the slider is also right when
    // the quality matched no case.
    SetSlider(m_CrowdAmount, Opt::CROWD_AMOUNT());
}

void TPU_SettingGame::UpdateFBLogin() {
    const GamePotManager* gamepot = TINFO::GamePot();
    // No publisher manager counts as not logged in through Facebook, and the toggle goes off.
    SetToggle(m_FacebookLogin, gamepot && gamepot->m_eType == GAMEPOT_LOGIN_TYPE::FACEBOOK);
}

// Redraws one switch from its stored option: kind 0 is push, 1 is night push, and other kinds
// change nothing.
void TPU_SettingGame::PushSuccess(int32_t kind) {
    if (kind == 0) SetToggle(m_Push, Opt::PUSH_ON());
    if (kind == 1) SetToggle(m_NightPush, Opt::NIGHT_PUSH_ON());
}

bool TPU_SettingGame::OnValueChange(int32_t iControl, bool bOn) {
    // The sound toggles are shared with the in-game options, which apply them; a true result means
    // the control was one of them, and only the save is left to do here.
    if (TPU_IGOption::ApplySoundToggle(iControl, bOn)) {
        Opt::SaveGameOptionData();
        return true;
    }
    switch (static_cast<B>(iControl)) {
        case B::eBTC_SETTING_PUSH_TOGGLE:
            Opt::PUSH_ON(bOn);
            if (GamePotManager* gamepot = TINFO::GamePot()) gamepot->ClickPushButton(bOn);
            return true;
        case B::eBTC_SETTING_NIGHT_PUSH_TOGGLE:
            Opt::NIGHT_PUSH_ON(bOn);
            if (GamePotManager* gamepot = TINFO::GamePot()) gamepot->ClickNightPushButton(bOn);
            return true;
        default: return false;
    }
}

// Unit and vsync leave the switch for the shared save at the end; quality saves within its own
// case and returns there. An unknown control returns before any sound or save.
bool TPU_SettingGame::OnValueChange(int32_t iControl, int32_t iValue) {
    switch (static_cast<B>(iControl)) {
        case B::eBTC_SETTING_UNIT:
            PlayOk();
            Opt::METRIC_SYSTEM(static_cast<uint8_t>(iValue));
            break;
        case B::eBTC_SETTING_VSYNC:
            PlayOk();
            Opt::VSYNC_COUNT(static_cast<uint8_t>(iValue));
            // SetFrameRate is passed no value, so the new count is stored ahead of it.
            if (OptionManager* options = R27_GLOBAL::OPTION_MANAGER()) options->SetFrameRate();
            break;
        case B::eBTC_SETTING_QUALITY:
            PlayOk();
            Opt::QUALITY(static_cast<uint8_t>(iValue));
            Opt::SaveGameOptionData();
            // Runs after the quality is stored because it reads it: picking 1 stores 1, then sets
            // the crowd amount and the slider to 25.
            SetCrowdAmout();
            if (OptionManager* options = R27_GLOBAL::OPTION_MANAGER()) options->SetGameQuality();
            return true;
        default: return false;
    }
    Opt::SaveGameOptionData();
    return true;
}

bool TPU_SettingGame::OnValueChange(int32_t iControl, float fValue) {
    switch (static_cast<B>(iControl)) {
        case B::eBTC_SETTING_STICK_OPTION: Opt::STICK_OPTION(fValue); break;
        // The crowd amount is kept as a whole number, so 37.4 is stored as 37; the stick value is
        // stored unrounded.
        case B::eBTC_CROWD_AMOUNT: Opt::CROWD_AMOUNT(Mathf::Round(fValue)); break;
        default: return false;
    }
    Opt::SaveGameOptionData();
    return true;
}

void TPU_CouponPopup::SetUIObject(Transform* root) {
    m_Root = root;
    m_MessageInput = ComponentAt<engine::InputField>(root, "InBoxGroup/InputField");
    m_nameText = ComponentAt<engine::Text>(root, "InBoxGroup/TargetName_Text");
}

void TPU_CouponPopup::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

void TPU_CouponPopup::Show() {
    // Emptied before the panel appears, so a code typed earlier is not shown again.
    if (engine::InputField* input = m_MessageInput.get()) input->text("");
    SetActive(true);
}

void TPU_CouponPopup::Hide() {
    if (engine::InputField* input = m_MessageInput.get()) input->text("");
    SetActive(false);
}

// Leaves the panel open and the text in place; closing it takes a separate Hide.
void TPU_CouponPopup::SendCoupon() {
    if (GamePotManager* gamepot = TINFO::GamePot()) gamepot->ClickCouponSubmitButton(GetInputString());
}

// A missing input field reads as an empty string.
std::string TPU_CouponPopup::GetInputString() const {
    const engine::InputField* input = m_MessageInput.get();
    return input ? input->text() : std::string();
}

}  // namespace ballpark

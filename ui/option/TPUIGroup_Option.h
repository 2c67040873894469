#pragma once
// TPUIGroup_Option (eTG_OPTION): the options screen, a popup on the upper canvas with three tabs
// (game options; sound and notifications; help) and six panels of its own: nationality, language,
// my information, notifications, account (whether to unlink the social account) and coupon.
//
// - The option controls (TPU_SettingGame) write the options file, most of them at once.
// - Language: the panel's toggles only choose; apply stores and saves the language, reloads the UI
//   string table and sets the texts of the screens again, and only when the language changed. A
//   screen that can set its texts in place (RefreshText) keeps its state, so the lobby's one-time
//   work does not run again; one that cannot is built again, and this screen is built again.
// - Nationality: the country list (CountryItemContentFiller) chooses, apply sends
//   R_TEAMINFO_COUNTRY 4070 (uint16 code) and A_TEAMINFO_COUNTRY 4071 stores the account's country.
// - Social account: switching it on as a guest signs in with Facebook, waits for the profile
//   picture (kLinkPhotoWaitSec at most) and sends R_GAMEACCOUNT_UPDATE_GUESTTOMEMBER 4007 (AES);
//   the answer 4008 updates the account and its row in the account database. A cancelled sign-in,
//   or a picture that never comes, unlocks the screen and turns the toggle back. Switching it off
//   asks whether to unlink; unlinking needs the stored guest account to fall back to, and is
//   refused with a popup when there is none.
// An answer cut short shows the screen's failure message, unlocks the screen and changes nothing.
#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/SI_LANGUAGE_TYPE.h"
#include "ui/framework/CountryItemContentFiller.h"
#include "ui/framework/OptionScreenOutlet.h"
#include "ui/framework/P_ToggleObject.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/UGUITweener.h"
#include "ui/option/TPU_SettingGame.h"

namespace ballpark {

class TPUIGroup_Option : public TPUIGroup, public OptionScreenOutlet {
public:
    static constexpr uint32_t kCountryFailStringID = 1101418;
    static constexpr uint32_t kLinkOkStringID = 1101361;
    static constexpr uint32_t kLinkOtherAccountStringID = 1101362;
    static constexpr uint32_t kLinkFailStringID = 1101417;
    static constexpr uint32_t kOkSystemStringID = 100016;
    static constexpr uint32_t kCancelSystemStringID = 100017;
    // The longest wait for the linked account's profile picture.
    static constexpr float kLinkPhotoWaitSec = 10.0f;
    static constexpr int32_t kTabCount = 3;

    TPUIGroup_Option();

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_OPTION; }
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t iButton, int32_t iValue) override;
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnValueChange(int32_t iControl, float fValue) override;
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    // OptionScreenOutlet.
    void UpdateFBLogin() override;
    void onLoginCancel() override;
    void GamePotPushSuccess(int32_t kind) override;

    SI_LANGUAGE_TYPE SELECT_LANG_TYPE() const { return m_SelectLangType; }
    uint16_t SELECT_COUNTRY_CODE() const { return m_SelectCountryCode; }
    int32_t TAB_INDEX() const { return m_iTabCurrIndex; }
    CountryItemContentFiller* COUNTRY_FILLER() const { return m_CountryItemsFiller.get(); }
    TPU_SettingGame& SETTING_GAME() { return m_SettingGame; }
    // The language's own name ("ENGLISH", "한국어", ...); empty for another value.
    static std::string LanguageName(SI_LANGUAGE_TYPE eLanguage);

protected:
    void BindUIObjects(Transform* root) override;

private:
    void ChangeOptionTab(int32_t index);
    void ShowPanel(GameObject* panel, bool bShow);
    void FillNotifyPopUp();
    void FillLanguagePopUp();
    void FillLanguageText();
    void FillNationalityPopup();
    void FillMyInfoPopup();
    void SetCountryList();
    void ApplyLanguage();
    void REQ_TEAMINFO_COUNTRY();
    void ANS_TEAMINFO_COUNTRY();
    void LinkAccount();
    void StepLinkWait();
    void StepLinkPhotoWait();
    void EndLinkWait();
    void ANS_GAMEACCOUNT_UPDATE_GUESTTOMEMBER();
    void AskUnlink();
    void Unlink();
    void StepLogoutWait();
    void NotifyToggle(int32_t iControl, bool bOn);

    Ref<UGUITweenRTPosition> m_RTPosition;
    TPU_SettingGame m_SettingGame;
    Ref<GameObject> m_NationalityPopUp;
    Ref<GameObject> m_LanguagePopUp;
    Ref<GameObject> m_MyInfoPopUp;
    Ref<GameObject> m_NotifyPopUp;
    Ref<GameObject> m_AccountPopup;
    std::array<Ref<engine::Toggle>, 6> m_NotifyToggles;    // push, free, win ball, time, reward, event
    std::array<Ref<P_ToggleAddObject>, 6> m_LangToggles;   // by language value
    Ref<engine::Text> m_Version;
    Ref<engine::Text> m_DeviceID;
    Ref<CountryItemContentFiller> m_CountryItemsFiller;
    SI_LANGUAGE_TYPE m_SelectLangType = SI_LANGUAGE_TYPE::E_KR;
    uint16_t m_SelectCountryCode = 0;
    TPU_CouponPopup m_CouponPopup;
    Ref<engine::Text> m_commonPopup_OkText;
    Ref<engine::Text> m_commonPopup_CancelText;
    int32_t m_iTabCurrIndex = 0;
    std::array<Ref<GameObject>, kTabCount> m_ArrOptionContents;
    std::array<Ref<GameObject>, kTabCount> m_ArrMenuOn;
    std::array<Ref<engine::Text>, kTabCount> m_ArrMenuName;
    Ref<P_ToggleAddGroup> m_LangGroup;
};

}  // namespace ballpark

/*
 * Lets the user pick a graphics quality and, on confirm, stores it and leads into the batting
 * tutorial. The toggles change only m_selectQuality and the check icons; nothing is stored until
 * OnClick runs SettingQuality. The confirm then travels as events: OnUIEvent shows the loading
 * window, OnUpdate waits on the state timer, and the follow-up event goes to the UI manager. Hide
 * reads the stored quality, so SettingQuality has to run before the screen is hidden.
 */
#include "ui/framework/TPUIGroup_AdvenceSetting.h"

#include <string>

#include "engine/render/QualitySettings.h"
#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/OptionManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

// Values other than 1 and 2 fall to the lowest amount, so 0 and an out-of-range 3 both give 5.
float TPUIGroup_AdvenceSetting::CrowdAmountOfQuality(int32_t quality) {
    switch (quality) {
        case 2: return 50.0f;
        case 1: return 25.0f;
        default: return 5.0f;
    }
}

void TPUIGroup_AdvenceSetting::BindUIObjects(Transform* root) {
    Transform* toggles = root->Find("Dialog/ToggleGroup");
    for (size_t i = 0; i < m_SelectCheckList.size(); ++i) {
        // The loop index is the quality: entry 2 looks for "Toggle2/Background/Checkmark/Ico". A
        // missing icon stays null and SelectCheckQuality passes over it.
        Transform* icon = toggles ? toggles->Find(Format("Toggle{0}/Background/Checkmark/Ico", i)) : nullptr;
        m_SelectCheckList[i] = icon ? icon->gameObject() : nullptr;
    }
    SelectCheckQuality();
}

void TPUIGroup_AdvenceSetting::SelectCheckQuality() {
    for (size_t i = 0; i < m_SelectCheckList.size(); ++i)
        if (GameObject* icon = m_SelectCheckList[i].get()) icon->SetActive(static_cast<int32_t>(i) == m_selectQuality);
}

void TPUIGroup_AdvenceSetting::Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) {
    // This tests the stored quality, not m_selectQuality, so a toggle that was never confirmed
    // does not change how the screen goes. The completion event goes straight to the manager with
    // this group's id, skipping the fade and its wait.
    if (eAction == TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION && GAME_OPTION_MANAGER::QUALITY() == 0) {
        SetLock(true);
        if (TPUIManager* ui = TINFO::UI_MANAGER())
            ui->PushUIEvent(UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE, static_cast<uint32_t>(UI_GROUP()));
        return;
    }
    if (eAction == TPUIG_ACTION_EVENT::eTAE_HIDE_ACTION) {
        SetLock(true);
        PushUIEvent(UI_EVENT::eUE_UI_HIDE_ACTION, 0);
        return;
    }
    if (eAction == TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION) TPUIGroup::Hide(eAction, uiParam);
}

void TPUIGroup_AdvenceSetting::OnClick(int32_t iButton) {
    switch (static_cast<BTC_TYPE>(iButton)) {
        case BTC_TYPE::eBTC_ADVENCE_SETTING_CONFIRM:
            SettingQuality();
            PushUIEvent(UI_EVENT::eUE_TUTORIAL_BATTER_VIEW, 0);
            break;
        case BTC_TYPE::eBTC_LOGO_CONDITION:
            LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW,
                                    "The support page needs the device's browser, which this client does not have");
            break;
        default: TPUIGroup::OnClick(iButton); break;
    }
}

void TPUIGroup_AdvenceSetting::OnValueChange(int32_t iControl, bool bOn) {
    // A toggle going off carries no choice; without this return its event could set the quality
    // back to the one just left.
    if (!bOn) return;
    switch (static_cast<BTC_TYPE>(iControl)) {
        case BTC_TYPE::eBTC_ADVENCE_SETTING_OPTION1: m_selectQuality = 0; break;
        case BTC_TYPE::eBTC_ADVENCE_SETTING_OPTION2: m_selectQuality = 1; break;
        case BTC_TYPE::eBTC_ADVENCE_SETTING_OPTION3: m_selectQuality = 2; break;
        default: TPUIGroup::OnValueChange(iControl, bOn); return;
    }
    SelectCheckQuality();
}

void TPUIGroup_AdvenceSetting::SettingQuality() {
    GAME_OPTION_MANAGER::QUALITY(static_cast<uint8_t>(m_selectQuality));
    engine::QualitySettings::SetQualityLevel(m_selectQuality);
    GAME_OPTION_MANAGER::CROWD_AMOUNT(CrowdAmountOfQuality(m_selectQuality));
    if (OptionManager* options = R27_GLOBAL::OPTION_MANAGER()) options->SetGameQuality();
    // Saving comes last so that the new quality and crowd amount are already in the options:
    // choice 2 stores quality 2 and crowd 50 first.
    GAME_OPTION_MANAGER::SaveGameOptionData();
}

void TPUIGroup_AdvenceSetting::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case UI_EVENT::eUE_TUTORIAL_BATTER_VIEW:
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowFullLoadingWin(true);
            break;
        case UI_EVENT::eUE_TUTORIAL_BATTER_START:
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(UI_EVENT::eUE_TUTORIAL_BATTER_START, 0);
            break;
        default: TPUIGroup::OnUIEvent(eEvent, uiParam); break;
    }
}

void TPUIGroup_AdvenceSetting::OnUpdate() {
    if (CUI_EVENT() == UI_EVENT::eUE_TUTORIAL_BATTER_VIEW) {
        // The event pushed here is taken from the queue in the next base step, before OnUpdate
        // runs again, so the wait ends once.
        PassedTime(kTutorialStartDelay, UI_EVENT::eUE_TUTORIAL_BATTER_START, 0);
        return;
    }
    TPUIGroup::OnUpdate();
}

}  // namespace ballpark

/*
 * Connects the toggles of the options page with GAME_OPTION_MANAGER in both directions: binding
 * copies the stored sound options into the toggles, and a change travels back through
 * OnValueChange. That method offers the control to ApplySoundToggle first and handles the push
 * toggles only if it declines, then saves.
 */
#include "ui/ingame/TPU_IGOption.h"

#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

void TPU_IGOption::SetUIObject(Transform* root) {
    m_Root = root;
    m_SoundBack = IGComponentAt<engine::Toggle>(root, "BackPanel/Sound/Back");
    m_SoundEnv = IGComponentAt<engine::Toggle>(root, "BackPanel/Sound/Env");
    m_SoundEffect = IGComponentAt<engine::Toggle>(root, "BackPanel/Sound/Effect");
    m_SoundComentary = IGComponentAt<engine::Toggle>(root, "BackPanel/Sound/Comment");
    m_AutoContact = IGComponentAt<engine::Toggle>(root, "BackPanel/GamePlay/AutoContact");
    m_BattingNormal = IGComponentAt<engine::Toggle>(root, "BackPanel/BattingMode/Normal");
    m_BattingEasy = IGComponentAt<engine::Toggle>(root, "BackPanel/BattingMode/Easy");
    // Has to come after the bindings above, because FillData writes through those members.
    FillData();
}

void TPU_IGOption::SetActive(bool bActive) { IGSetActive(m_Root.get(), bActive); }

void TPU_IGOption::FillData() {
    const std::pair<engine::Toggle*, bool> toggles[] = {
        {m_SoundBack.get(), GAME_OPTION_MANAGER::BGM_SOUND_ON()},
        {m_SoundEffect.get(), GAME_OPTION_MANAGER::EFFECT_SOUND_ON()},
        {m_SoundEnv.get(), GAME_OPTION_MANAGER::AMBIENT_SOUND_ON()},
        {m_SoundComentary.get(), GAME_OPTION_MANAGER::COMMENTARY_SOUND_ON()}};
    // Set without notification, since filling the page is not a choice by the player and must not
    // come back as a change to apply and save. A toggle that was not found is skipped.
    for (const auto& [toggle, on] : toggles)
        if (toggle) toggle->SetIsOnWithoutNotify(on);
}

bool TPU_IGOption::ApplySoundToggle(int32_t iControl, bool bOn) {
    switch (static_cast<BTC_TYPE>(iControl)) {
        case BTC_TYPE::eBTC_SOUND_BGM:
            // The option is stored before the sound outlet is looked up, so the choice holds even
            // when there is no outlet to start or stop.
            GAME_OPTION_MANAGER::BGM_SOUND_ON(bOn);
            if (SoundOutlet* sound = TINFO::SOUND()) {
                if (bOn)
                    sound->PlayBGM();
                else
                    sound->Stop(SOUND_TYPE::eST_BGM, 0.0f);
            }
            return true;
        // For ambience, effects and commentary only the option changes; nothing already playing is
        // touched here.
        case BTC_TYPE::eBTC_SOUND_ENV: GAME_OPTION_MANAGER::AMBIENT_SOUND_ON(bOn); return true;
        case BTC_TYPE::eBTC_SOUND_EFFECT: GAME_OPTION_MANAGER::EFFECT_SOUND_ON(bOn); return true;
        case BTC_TYPE::eBTC_SOUND_COMMENTARY: GAME_OPTION_MANAGER::COMMENTARY_SOUND_ON(bOn); return true;
        default: return false;
    }
}

void TPU_IGOption::OnValueChange(int32_t iControl, bool bOn) {
    GamePotManager* gamePot = TINFO::GamePot();
    if (ApplySoundToggle(iControl, bOn)) {
        GAME_OPTION_MANAGER::SaveGameOptionData();
        return;
    }
    switch (static_cast<BTC_TYPE>(iControl)) {
        case BTC_TYPE::eBTC_SETTING_PUSH_TOGGLE:
            // The option is kept even without a GamePotManager; only the call to it is skipped.
            GAME_OPTION_MANAGER::PUSH_ON(bOn);
            if (gamePot) gamePot->ClickPushButton(bOn);
            break;
        case BTC_TYPE::eBTC_SETTING_NIGHT_PUSH_TOGGLE:
            GAME_OPTION_MANAGER::NIGHT_PUSH_ON(bOn);
            if (gamePot) gamePot->ClickNightPushButton(bOn);
            break;
        default:
            // Leaves before the save below, so an unknown control does not cause a write of
            // unchanged options.
            return;
    }
    GAME_OPTION_MANAGER::SaveGameOptionData();
}

}  // namespace ballpark

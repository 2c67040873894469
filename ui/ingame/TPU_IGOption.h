#pragma once
// TPU_IGOption: the in-match options page of the time menu: the background-music, ambient, effect
// and commentary toggles, and the push-notification controls. Every change is saved with the
// options at once, the push toggles too, so a restart keeps what the player chose.
//
//     page.SetUIObject(timeGroupRoot->Find("ContentsGroup/GameOption"));   // fills the toggles
//     page.OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_SOUND_BGM), false);  // music stops
//
// The auto-contact and batting-mode toggles are bound; nothing fills or handles them.
#include <cstdint>

#include "engine/ui/Toggle.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_IGOption : public TPUIObject {
public:
    // Binds the toggles and fills them.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_OPTION; }

    // The four sound toggles from the options, silently.
    void FillData();
    // Applies a toggle of the page by its control id; other controls are ignored.
    void OnValueChange(int32_t iControl, bool bOn);
    // Sets the option of a sound toggle (music, ambience, effects, commentary), the music starting or
    // stopping at once, without saving; false for any other control.
    static bool ApplySoundToggle(int32_t iControl, bool bOn);
    void OnClick(int32_t /*iControl*/) {}

    engine::Toggle* SoundBack() const { return m_SoundBack.get(); }
    engine::Toggle* SoundEnv() const { return m_SoundEnv.get(); }
    engine::Toggle* SoundEffect() const { return m_SoundEffect.get(); }
    engine::Toggle* SoundComentary() const { return m_SoundComentary.get(); }

private:
    Ref<Transform> m_Root;
    Ref<engine::Toggle> m_SoundBack;
    Ref<engine::Toggle> m_SoundEnv;
    Ref<engine::Toggle> m_SoundEffect;
    Ref<engine::Toggle> m_SoundComentary;
    Ref<engine::Toggle> m_AutoContact;
    Ref<engine::Toggle> m_BattingNormal;
    Ref<engine::Toggle> m_BattingEasy;
};

}  // namespace ballpark

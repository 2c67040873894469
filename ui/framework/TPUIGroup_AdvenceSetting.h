#pragma once
// TPUIGroup_AdvenceSetting (eTG_ADVENCE_SETTING): the first-run screen on which a new user picks
// the graphics quality (0, 1 or 2; 1 until another is chosen). Confirming stores the quality, the
// engine's quality level and the crowd amount of that quality (5, 25, 50), applies the options' game
// quality (the game camera's post-processing, OptionManager::SetGameQuality), saves the options file,
// shows the full loading window and 0.2 s later asks the UI manager to start the batting tutorial,
// which hides this screen: with a 0.2 s fade, or at once when the chosen quality is 0.
// The support button would open the publisher's support page in the device's browser; the client
// has no browser, so the press is logged and the screen stays.
// The screen reads no packet: every packet stays with the network client and the match.
#include <array>
#include <cstdint>

#include "ui/framework/TPUIGroup.h"

namespace ballpark {

class TPUIGroup_AdvenceSetting : public TPUIGroup {
public:
    static constexpr int32_t kDefaultQuality = 1;
    static constexpr float kTutorialStartDelay = 0.2f;
    static float CrowdAmountOfQuality(int32_t quality);

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_ADVENCE_SETTING; }
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    void OnUpdate() override;

    int32_t SelectedQuality() const { return m_selectQuality; }

protected:
    void BindUIObjects(Transform* root) override;

private:
    // Shows the check icon of the chosen quality and hides the other two.
    void SelectCheckQuality();
    void SettingQuality();

    std::array<Ref<GameObject>, 3> m_SelectCheckList;
    int32_t m_selectQuality = kDefaultQuality;
};

}  // namespace ballpark

#pragma once
// TPUIGroup_LeagueUpDownPopup (eTG_LEGUE_UPDOWN_POPUP, 15): the announcement of the pending league
// change (TAccountManager::LEAGUE_LEVEL_VAR) when the user enters the league list: the old and new
// grades' emblems, the promotion or relegation view and its sound.
// - Promotion: the promotion sound 1.3 s after the fade-in ends; the popup waits for its close
//   button, which reaches the main lobby.
// - Relegation: the relegation sound at once; 4 s after the fade-in ended the popup closes itself
//   through the main lobby's close handling (UI event 99 and the lobby's follow-ups), whatever
//   group is current then; without a lobby it pushes 99 itself.
// It never becomes the current group and sends no packet.
#include <array>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "ui/social/TPUIGroup_SocialPopup.h"

namespace ballpark {

class TPUIGroup_LeagueUpDownPopup : public TPUIGroup_SocialPopup {
public:
    static constexpr float kPromotionSoundDelay = 1.3f;
    static constexpr float kDemotionSoundFade = 1.6f;
    static constexpr float kRelegationCloseWait = 4.0f;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_LEGUE_UPDOWN_POPUP; }
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;

    void FillData();
    void SetUILock(bool bLock) { SetLock(bLock); }

protected:
    void BindUIObjects(Transform* root) override;

private:
    void OnUIInitializeEnd();
    // Plays the view's animation state where the template has one, and shows the matching view.
    void PlayView(bool bUp);

    Ref<GameObject> m_LeagueUpGroup;
    Ref<GameObject> m_LeagueDownGroup;
    std::array<Ref<engine::Image>, 2> m_LeagueUpEmblemList;
    std::array<Ref<engine::Image>, 2> m_LeagueDownEmblemList;
    Ref<Animator> m_Ani_UpAndDown;
    // The unscaled time the promotion sound is due at; below 0 while none waits.
    float m_fPromotionSoundAt = -1.0f;
};

}  // namespace ballpark

#pragma once
// TPUIGroup_AchievementPopup (eTG_ACHIEVEMENT_POPUP, 33): two tabs over the achievement manager.
// - Honours (shown first): two honour cards a row (HonorItemFiller), from the manager's honour list,
//   or asked of the server (R_HONOR_RANK_LIST) when the manager holds none.
// - Achievements: one main row per category, which expands into the category's steps (its own
//   achievement shown again as a step, then the others it has); a completed step claims its reward:
//   gold and gems here (R_ACHIEVEMENT_REWARD), a pack through the pack opening screen (kind 4), which
//   returns with eUE_OPENED_PACKAGE_CLOSE_TO_ACHIEVEMENT (115).
// A collected step (a group id of 99 or less) counts once on its category's clear-count achievement
// (conditions 94 to 99), which goes to the server as an added count.
//
// Safety: both answers are read whole before anything is applied (a cut body, a count past the
// body or an honour kind outside its table shows the error popup and changes nothing, and the popup
// is unlocked); the honour answer replaces the held list rather than adding to it, so a second
// answer never shows an honour twice.
#include <array>
#include <cstdint>

#include "engine/ui/Text.h"
#include "ui/social/TPUIGroup_SocialPopup.h"
#include "ui/social/AchievementItemContentFiller.h"
#include "ui/social/HonorItemFiller.h"

namespace ballpark {

class TPUIGroup_AchievementPopup : public TPUIGroup_SocialPopup {
public:
#define ENUM_TYPE UI_TAB_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/social/AchievementPopup_UI_TAB_TYPE.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

    static constexpr std::uint32_t kRewardErrorText = 1101371;
    static constexpr std::uint32_t kHonorErrorText = 1101372;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_ACHIEVEMENT_POPUP; }
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void Show(TPUIG_ACTION_EVENT eAction) override;
    using TPUIGroup_SocialPopup::OnClick;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    void FillData_Honor();
    void FillData_Achievement();
    void SetTabGroup(UI_TAB_TYPE eTab);
    bool REQ_HONOR_RANK_LIST();
    bool _REQ_ACHIEVEMENT_REWARD(std::uint32_t achievementUID);
    void SetUILock(bool bLock) { SetLock(bLock); }

    UI_TAB_TYPE CURRENT_TAB() const { return m_CurrentTab; }
    HonorItemFiller* HONOR_FILLER() const { return m_HonorListFiller.get(); }
    AchievementItemContentFiller* ACHIEVEMENT_FILLER() const { return m_AchievementListFiller.get(); }

protected:
    void BindUIObjects(Transform* root) override;

private:
    void ANS_HONOR_RANK_LIST();
    void ANS_ACHIEVEMENT_REWARD();
    void ToggleExpend(int32_t index);
    void ClaimReward(int32_t index);

    std::array<Ref<Transform>, 2> m_TabGroup;
    std::array<Ref<engine::Text>, 2> m_TabMenuText;
    Ref<HonorItemFiller> m_HonorListFiller;
    Ref<AchievementItemContentFiller> m_AchievementListFiller;
    UI_TAB_TYPE m_CurrentTab = UI_TAB_TYPE::E_NONE;
};

}  // namespace ballpark

#pragma once
// TPUIGroup_PlayerDetailPopup (eTG_PLAYER_DETIAL, template "UIPrefabs/UpperUIPlayerDetailPopup"): the
// player detail popup over the team screen. It shows the team screen's target card on two pages at
// once (the base-info page "InBox/BaseInfoGroup" and the stat page "InBox/StatGroup") and never
// becomes the current group: the team screen stays current, takes the level-up and tooltip buttons
// and forwards the tooltip ones here; the UI manager closes it (431). It reads the target itself at
// every fill (creation, Show and the level-up's data point) and takes no packet.
//
// The level-up animation (the UI manager's event 170, after the team screen has written the new
// level): locked, "Card_Upgrade" plays on the animator of "InBox"; 0.5 s after 170 becomes current
// the top bar and both pages take the new values (171); when the state has run to its end (the
// frames before the animator enters it count as playing) the popup unlocks, plays "Loop" and pushes
// 172 to the team screen, once per animation.
//
//     ui->PushUIEvent(eUE_TEAM_INFO_OPEN_DETAIL_POPUP, 0);   // the pages' detail buttons
//     ui->PushUIEvent(eUE_DETAIL_POPUP_UPGRADE_ANI_START, 0); // after a level-up answer
#include "engine/anim/Animator.h"
#include "foundation/Engine.h"
#include "ui/framework/PlayerDetailOutlet.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/team/TPU_DetailPopupBaseInfo.h"
#include "ui/team/TPU_DetailPopupStat.h"

namespace ballpark {

class TPUIGroup_PlayerDetailPopup : public TPUIGroup, public PlayerDetailOutlet {
public:
    static constexpr float kUpgradeDataDelay = 0.5f;
    static constexpr const char* kUpgradeState = "Card_Upgrade";
    static constexpr const char* kLoopState = "Loop";

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_PLAYER_DETIAL; }
    bool RequiresTemplate() const override { return true; }
    // eTAE_HIDE_AND_DESTORY_ACTION: locked, fading out, then destroyed; eTAE_HIDE_ACTION: the root
    // goes inactive on the next frame, without a fade; other actions do nothing.
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override { HidePopup(eAction, uiParam); }
    // Activates the root and fills both pages again.
    void Show(TPUIG_ACTION_EVENT eAction) override;
    // 436 hides the tooltip; other ids are logged.
    void OnClick(int32_t iButton) override;
    // 434 (stat 0-5) and 435 (pitch slot 0-7) open the tooltip; other ids do nothing.
    void OnClick(int32_t iButton, int32_t iValue) override;
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;

    void Play_UpgradeAni() override;
    // True while the animator is not yet in "Card_Upgrade" or has not run it to its end.
    bool IsPlaying_UpgradeAni() const;
    // Both pages from the team screen's target; nothing when the team screen is not current or
    // has no target.
    void FillData();
    void SetUILock(bool bLock) { SetLock(bLock); }

    Transform* RECT_TR() const { return ROOT(); }
    TPU_DetailPopupBaseInfo& BASE_INFO() { return m_BaseInfo; }
    TPU_DetailPopupStat& STAT_INFO() { return m_StatInfo; }
    engine::Animator* UPGRADE_ANIMATOR() const { return m_Ani_Upgrade.get(); }

protected:
    void BindUIObjects(Transform* root) override;
    void CreateAction() override;

private:
    void OnUIInitializeEnd();
    void CheckUpgradeAniEnd();

    TPU_DetailPopupBaseInfo m_BaseInfo;
    TPU_DetailPopupStat m_StatInfo;
    Ref<engine::Animator> m_Ani_Upgrade;
    // The end of the running animation has been taken (unlock, "Loop", 172).
    bool m_bUpgradeAniEnded = true;
};

}  // namespace ballpark

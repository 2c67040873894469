/*
 * Shows the card the team screen currently targets on two pages and runs the level-up animation
 * over them. The popup keeps no card of its own: FillData asks the team screen for its record at
 * every fill, so the pages follow whatever is selected there. The animation is a small polled
 * sequence: Play_UpgradeAni locks the popup and clears the ended flag, OnUpdate waits out the
 * delay and then calls CheckUpgradeAniEnd until the state has finished, which unlocks and tells
 * the team screen.
 */
#include "ui/team/TPUIGroup_PlayerDetailPopup.h"

#include "engine/scene/GameObject.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/lobby/TPU_Tutorial.h"
#include "ui/team/TPUIGroup_TeamInfo.h"

namespace ballpark {

namespace {

using E = UI_EVENT;
using B = BTC_TYPE;

constexpr uint8_t kUpgradeTutorialStep = 4;

// The group id is tested before the cast, and a null group gives null, so callers can pass the
// manager's answer straight in.
TPUIGroup_TeamInfo* TeamScreen(TPUIGroup* group) {
    if (!group || group->UI_GROUP() != TPUI_GROUP::eTG_TEAM_INFO) return nullptr;
    return dynamic_cast<TPUIGroup_TeamInfo*>(group);
}

}  // namespace

void TPUIGroup_PlayerDetailPopup::BindUIObjects(Transform* root) {
    m_BaseInfo.SetUIObject(root->Find("InBox/BaseInfoGroup"));
    m_StatInfo.SetUIObject(root->Find("InBox/StatGroup"));
    Transform* box = root->Find("InBox");
    m_Ani_Upgrade = box ? box->gameObject()->GetComponent<engine::Animator>() : nullptr;
    // Kept disabled so that the box does not animate by itself on opening; Play_UpgradeAni enables
    // it.
    if (engine::Animator* animator = m_Ani_Upgrade.get()) animator->enabled(false);
}

void TPUIGroup_PlayerDetailPopup::CreateAction() {
    FillData();
    TPUIGroup::CreateAction();
}

void TPUIGroup_PlayerDetailPopup::FillData() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    TPUIGroup_TeamInfo* team = TeamScreen(ui ? ui->CURR_UI() : nullptr);
    Teaminfo_CardData* record = team ? team->GetTargetCardData() : nullptr;
    // Without a target the pages keep what they showed before. The record belongs to the team
    // screen and is not stored here.
    if (!record || !record->m_PlayerCard) return;
    m_BaseInfo.FillData(*record->m_PlayerCard);
    m_StatInfo.FillData(*record);
}

void TPUIGroup_PlayerDetailPopup::Show(TPUIG_ACTION_EVENT eAction) {
    TPUIGroup::Show(eAction);
    FillData();
}

void TPUIGroup_PlayerDetailPopup::OnClick(int32_t iButton) {
    if (iButton == static_cast<int32_t>(B::eBTC_DETAIL_POPUP_TOOLTIP_CLOSE)) {
        m_StatInfo.SetActiveTooltip(false);
        return;
    }
    TPUIGroup::OnClick(iButton);
}

void TPUIGroup_PlayerDetailPopup::OnClick(int32_t iButton, int32_t iValue) {
    // Two ids share this path: the flag tells the tooltip whether iValue counts pitches or stats.
    const bool pitch = iButton == static_cast<int32_t>(B::eBTC_DETAIL_POPUP_SELECT_PITCH);
    if (!pitch && iButton != static_cast<int32_t>(B::eBTC_DETAIL_POPUP_SELECT_STAT)) return;
    m_StatInfo.SetActiveTooltip(true);
    m_StatInfo.FillDataTooltip(pitch, iValue);
}

void TPUIGroup_PlayerDetailPopup::OnUpdate() {
    switch (CUI_EVENT()) {
        case E::eUE_DETAIL_POPUP_UPGRADE_ANI_START:
            PassedTime(kUpgradeDataDelay, E::eUE_DETAIL_POPUP_UPGRADE_ANI_DATA, 0);
            break;
        // Runs on each update while this event is current, so the end of the animation is found by
        // polling.
        case E::eUE_DETAIL_POPUP_UPGRADE_ANI_DATA: CheckUpgradeAniEnd(); break;
        default: TPUIGroup::OnUpdate(); break;
    }
}

void TPUIGroup_PlayerDetailPopup::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case E::eUE_UI_INITIALIZE_END: OnUIInitializeEnd(); break;
        case E::eUE_DETAIL_POPUP_UPGRADE_ANI_DATA:
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->RefreshTopbarData();
            FillData();
            break;
        case E::eUE_UI_HIDE_ACTION_COMPLETE:
        case E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE: TPUIGroup::OnUIEvent(eEvent, uiParam); break;
        // Events not listed above are dropped here and do not reach the base class.
        default: break;
    }
}

void TPUIGroup_PlayerDetailPopup::OnUIInitializeEnd() {
    TPUIGroup::OnUIEvent(E::eUE_UI_INITIALIZE_END, 0);
    const TAccountManager* account = TINFO::ACCOUNT();
    if (!account || account->ACCOUNT_INFO().m_TutorialStep != kUpgradeTutorialStep) return;
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (auto* tutorial = ui ? dynamic_cast<TPU_Tutorial*>(ui->TUTORIAL_GUIDE()) : nullptr) {
        tutorial->SetTutorialStep(static_cast<int32_t>(TUTORIAL_UI_STEP::E_TEAMINFO_UPGRADE_PLAYER3));
        tutorial->SetAsLastSibling();
    }
}

void TPUIGroup_PlayerDetailPopup::Play_UpgradeAni() {
    SetLock(true);
    engine::Animator* animator = m_Ani_Upgrade.get();
    if (!animator) return;
    animator->enabled(true);
    animator->Play(kUpgradeState);
    // Cleared after Play has been called; until then CheckUpgradeAniEnd returns at once.
    m_bUpgradeAniEnded = false;
}

bool TPUIGroup_PlayerDetailPopup::IsPlaying_UpgradeAni() const {
    const engine::Animator* animator = m_Ani_Upgrade.get();
    if (!animator) return false;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // In the upgrade state a time of 0.4 is still playing and 1.0 is finished. Being in another
    // state counts as playing, because the animator may not have entered the requested one yet.
    return !info.IsName(kUpgradeState) || info.normalizedTime < 1.0f;
}

void TPUIGroup_PlayerDetailPopup::CheckUpgradeAniEnd() {
    if (m_bUpgradeAniEnded || IsPlaying_UpgradeAni()) return;
    // Set before the rest so the end is handled once. After the switch to the loop state
    // IsPlaying_UpgradeAni would answer true again, so it can't serve as the record of completion.
    m_bUpgradeAniEnded = true;
    SetLock(false);
    if (engine::Animator* animator = m_Ani_Upgrade.get()) animator->Play(kLoopState);
    TPUIManager* ui = TINFO::UI_MANAGER();
    // Looked up by id and not through CURR_UI, so the event reaches the team screen even when
    // another group is current.
    if (TPUIGroup_TeamInfo* team = TeamScreen(ui ? ui->FindUIGroup(TPUI_GROUP::eTG_TEAM_INFO) : nullptr))
        team->PushUIEvent(E::eUE_DETAIL_POPUP_UPGRADE_ANI_END, 0);
}

}  // namespace ballpark

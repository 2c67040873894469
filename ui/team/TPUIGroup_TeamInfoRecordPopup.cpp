/*
 * Shows one of four record lists, chosen from the team screen's page, which CreateAction copies
 * once, and the season or total toggle that reaches OnValueChange. Both paths end in FillData,
 * which stores the kind so that later page turns pass the same kind to the bound parts. SetPage is
 * reached only from the two arrow buttons, which keep the page index at 0 or 1.
 */
#include "ui/team/TPUIGroup_TeamInfoRecordPopup.h"

#include "foundation/TINFO.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using K = RECORD_DATA_TYPE;

}  // namespace

void TPUIGroup_TeamInfoRecordPopup::BindUIObjects(Transform* root) { m_Parts.Bind(root); }

void TPUIGroup_TeamInfoRecordPopup::CreateAction() {
    TPUIGroup::CreateAction();
    TPUIManager* ui = TINFO::UI_MANAGER();
    TPUIGroup* group = ui ? ui->FindUIGroup(TPUI_GROUP::eTG_TEAM_INFO) : nullptr;
    const auto* team = dynamic_cast<const TPUIGroup_TeamInfo*>(group);
    // With no UI manager, or no team screen group of the expected type, the list stays unfilled
    // and the stored page and kind keep their values.
    if (!team) return;
    m_TaemInfoPage = team->CURR_PAGE();
    FillData(m_TaemInfoPage == UI_TEAMINFO_PAGE::eUP_PITCHER ? K::E_SEASON_PITCHER : K::E_SEASON_BATTER);
}

void TPUIGroup_TeamInfoRecordPopup::FillData(RECORD_DATA_TYPE eKind) {
    m_SelectRecordType = eKind;
    m_Parts.FillList(eKind);
    SetTitleText();
}

void TPUIGroup_TeamInfoRecordPopup::SetPage(int32_t page) {
    m_CurrentPage = page;
    m_Parts.TurnPage(m_SelectRecordType, page, false);
}

void TPUIGroup_TeamInfoRecordPopup::Reset() {
    m_CurrentPage = 0;
    m_Parts.Reset();
}

void TPUIGroup_TeamInfoRecordPopup::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_TEAM_INFO_RECORD_NEXT_PAGE:
            // The guard ignores a press on the last page, so the index cannot pass 1.
            if (m_CurrentPage == 0) SetPage(1);
            break;
        case B::eBTC_TEAM_INFO_RECORD_PREV_PAGE:
            if (m_CurrentPage == 1) SetPage(0);
            break;
        case B::eBTC_TEAM_INFO_RECORD_CLOSE:
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(UI_EVENT::eUE_TEAM_INFO_RECORD_POPUP_CLOSE, 0);
            break;
        default: TPUIGroup::OnClick(iButton); break;
    }
}

void TPUIGroup_TeamInfoRecordPopup::OnValueChange(int32_t iControl, bool bOn) {
    // Only the toggle being switched on chooses a kind; an off event would otherwise select the
    // list being left.
    if (!bOn) return;
    const bool season = iControl == static_cast<int32_t>(B::eBTC_TEAM_INFO_RECORD_SEASON);
    if (!season && iControl != static_cast<int32_t>(B::eBTC_TEAM_INFO_RECORD_TOTAL)) return;
    K kind;
    // The copied page picks the player half of the kind and the toggle the other half: the total
    // toggle on the pitcher page gives E_TOTAL_PITCHER. Pages other than these two ignore the
    // toggles.
    if (m_TaemInfoPage == UI_TEAMINFO_PAGE::eUP_BATTER)
        kind = season ? K::E_SEASON_BATTER : K::E_TOTAL_BATTER;
    else if (m_TaemInfoPage == UI_TEAMINFO_PAGE::eUP_PITCHER)
        kind = season ? K::E_SEASON_PITCHER : K::E_TOTAL_PITCHER;
    else
        return;
    if (kind != m_SelectRecordType) FillData(kind);
}

}  // namespace ballpark

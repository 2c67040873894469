/*
 * Drives a two-page record list by handing the drawing to m_Parts and keeping just the chosen
 * record kind and page. SetUIObject binds the parts first; FillData and OnClick then work on them.
 */
#include "ui/team/TPU_TeamInfoRecordPopup.h"

#include "foundation/BTC_TYPE.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

void TPU_TeamInfoRecordPopup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_Parts.Bind(root);
}

void TPU_TeamInfoRecordPopup::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

void TPU_TeamInfoRecordPopup::Reset() {
    m_CurrentPage = 0;
    m_Parts.Reset();
}

void TPU_TeamInfoRecordPopup::FillData(RECORD_DATA_TYPE eKind) {
    // Stored before SetTitleText runs, since that reads this kind together with the current page,
    // which FillData leaves unchanged.
    m_SelectRecordType = eKind;
    m_Parts.FillList(eKind);
    SetTitleText();
}

void TPU_TeamInfoRecordPopup::OnClick(int32_t iButton) {
    const auto eButton = static_cast<BTC_TYPE>(iButton);
    int32_t page = -1;
    if (eButton == BTC_TYPE::eBTC_TEAM_INFO_RECORD_NEXT_PAGE && m_CurrentPage == 0) page = 1;
    if (eButton == BTC_TYPE::eBTC_TEAM_INFO_RECORD_PREV_PAGE && m_CurrentPage == 1) page = 0;
    if (page < 0) return;
    m_CurrentPage = page;
    m_Parts.TurnPage(m_SelectRecordType, page, true);
}

}  // namespace ballpark

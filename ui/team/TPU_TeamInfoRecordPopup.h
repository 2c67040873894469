#pragma once
// TPU_TeamInfoRecordPopup: the older widget form of the team record popup, the same list, titles,
// page buttons and toggles bound below its own root. It pages (429, 430) like the group; its
// second batter page heads the third column with 1100084. No screen of the client creates it.
//
//     TPU_TeamInfoRecordPopup records;
//     records.SetUIObject(panelRoot);
//     records.FillData(RECORD_DATA_TYPE::E_TOTAL_PITCHER);
//     records.OnClick(430);   // the second page
#include "cards/RecordManager.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/team/RecordItemContentFiller.h"

namespace ballpark {

class TPU_TeamInfoRecordPopup : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TEAMINFO_RECORD; }

    // Season toggle on, page 0.
    void Reset();
    void FillData(RECORD_DATA_TYPE eKind);
    void SetTitleText() { m_Parts.SetTitleText(m_SelectRecordType, m_CurrentPage, true); }
    // 429 and 430 page as in the group; nothing else is handled.
    void OnClick(int32_t iButton);
    void OnClick(int32_t /*iButton*/, int32_t /*iValue*/) {}

    RECORD_DATA_TYPE SELECT_TYPE() const { return m_SelectRecordType; }
    int32_t CURRENT_PAGE() const { return m_CurrentPage; }
    const TeamRecordListParts& PARTS() const { return m_Parts; }

private:
    Ref<Transform> m_RootObj;
    TeamRecordListParts m_Parts;
    RECORD_DATA_TYPE m_SelectRecordType = RECORD_DATA_TYPE::E_SEASON_BATTER;
    int32_t m_CurrentPage = 0;
};

}  // namespace ballpark

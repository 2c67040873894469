#pragma once
// TPUIGroup_TeamInfoRecordPopup (eTG_TEAMINFO_RECORD_POPUP, template "UIPrefabs/UpperUIRecordListPopup"):
// the team's records over the team screen, current while open. It opens on the season list of the
// team screen's page (pitchers from the pitcher page, batters from the others) in two pages of five
// columns ("1/2" and "2/2", buttons 430 and 429); on the batter and pitcher pages the season (426)
// and total (427) toggles switch the kind, keeping the page. 425 asks the UI manager to close it
// (169). It reads no packet, so every answer goes on to the network client.
//
//     ui->PushUIEvent(UI_EVENT::eUE_TEAM_INFO_RECORD_POPUP_OPEN, 0);   // the team screen's 424
#include "cards/RecordManager.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/team/RecordItemContentFiller.h"
#include "ui/team/TPUIGroup_TeamInfo.h"

namespace ballpark {

class TPUIGroup_TeamInfoRecordPopup : public TPUIGroup {
public:
    using UI_TEAMINFO_PAGE = TPUIGroup_TeamInfo::UI_TEAMINFO_PAGE;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_TEAMINFO_RECORD_POPUP; }
    bool RequiresTemplate() const override { return true; }
    // eTAE_HIDE_AND_DESTORY_ACTION: locked, fading out, then destroyed; eTAE_HIDE_ACTION: the root
    // goes inactive on the next frame; other actions do nothing.
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override { HidePopup(eAction, uiParam); }
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t /*iButton*/, int32_t /*iValue*/) override {}
    void OnValueChange(int32_t iControl, bool bOn) override;

    void SetUILock(bool bLock) { SetLock(bLock); }
    // Shows the records of a kind, page kept.
    void FillData(RECORD_DATA_TYPE eKind);
    void SetTitleText() { m_Parts.SetTitleText(m_SelectRecordType, m_CurrentPage, false); }
    // Season toggle on, page 0.
    void Reset();

    Transform* RECT_TR() const { return ROOT(); }
    RECORD_DATA_TYPE SELECT_TYPE() const { return m_SelectRecordType; }
    UI_TEAMINFO_PAGE TEAMINFO_PAGE() const { return m_TaemInfoPage; }
    int32_t CURRENT_PAGE() const { return m_CurrentPage; }
    const TeamRecordListParts& PARTS() const { return m_Parts; }

protected:
    void BindUIObjects(Transform* root) override;
    void CreateAction() override;

private:
    void SetPage(int32_t page);

    TeamRecordListParts m_Parts;
    UI_TEAMINFO_PAGE m_TaemInfoPage = UI_TEAMINFO_PAGE::eUP_BATTER;
    RECORD_DATA_TYPE m_SelectRecordType = RECORD_DATA_TYPE::E_SEASON_BATTER;
    int32_t m_CurrentPage = 0;
};

}  // namespace ballpark

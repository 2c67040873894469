#pragma once
// TPU_Friend_Message: the friend screen's message tab, the friend mails in rows. Rows are copies of
// two alternating templates of the row template holder (CFriendUI), taken from a pool of row objects
// and given back to it; a row added on top is drawn first although it is appended to the list.
// Tapping a row opens the invitation bar or the mail bar right under it. The friend manager reaches
// the tab through the screen as its FriendMessageOutlet.
//
//     tab.Init(screenRoot);                     // the holder from the friend manager
//     tab.SetUIObject(screenRoot->Find("InBox/MessageListGroup"));
//     tab.SetUIScroll(holder);                  // templates pooled, both bars made and parked
//     tab.AddMail(mail, true);
//
// The scroll to the top moves the rows' parent back to height 0; when the rows' parent carries a
// scroll list (m_scroll), a complete list also gives it the content height for the row count.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/CFriendUI.h"
#include "data/FriendMessageOutlet.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/friend/CFriendMessageUIData.h"
#include "ui/friend/CFriendScrollList.h"
#include "ui/friend/FriendSiblingOrder.h"
#include "ui/friend/TPU_Friend_MessagePopup.h"

namespace ballpark {

class TPU_Friend_Message : public TPUIObject, public FriendMessageOutlet, private FriendSiblingOrder {
public:
    using FriendSiblingOrder::GetHierachyIndex;
    using FriendSiblingOrder::SetHierachyIndex;
    using FriendSiblingOrder::SetHierachyFirst;
    using FriendSiblingOrder::SetHierachyLast;

    // The sibling position the two bars are parked at.
    static constexpr int32_t kParkedBarIndex = 100;

    // Takes the row template holder from the friend manager and the scroll list of its message rows'
    // parent, if it has one, as the message tab's.
    void Init(Transform* screenRoot);
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_MSG_LIST; }
    // Pools the two row templates and makes both bars, hidden and parked.
    void SetUIScroll(CFriendUI* holder);

    // --- FriendMessageOutlet
    void AddMail(const FRIEND_MAILCONTENTS& mail, bool bTop) override;
    // The mail of the first row with an object and that id, without selecting it.
    const FRIEND_MAILCONTENTS* FindByMailUID(int32_t nMailUID) const override;
    void RecvDataEnd() override;
    void OnDeleteMail(int32_t nMailUID) override;
    void DeleteMail(int32_t nMailUID) override;
    bool SelectByMailUID(int32_t nMailUID) override { return FindByMailUID(nMailUID) != nullptr && Select(nMailUID); }
    const FRIEND_MAILCONTENTS* GetCurrentMail() const override;
    void OnClickInviteBtn() override;

    // The tab is opened: back to the top, expired rows dropped.
    void Show();
    void CloseTab();
    // The first row with an object and that sender, selected; none otherwise.
    CFriendMessageUIData* Find(int32_t nSenderIndex);
    void OnClickMember(int32_t nMailUID);
    void HidePopupBt();
    CFriendMessageUIData* GetCurrentData();
    void ChangeMsgBGColor();
    void CheckList_By_ExpireTime();
    int32_t Get24MailCount() const;
    void SetMailRemainingTimeText();
    void OnScroll() { HidePopupBt(); }
    void ClearMail();
    void Clear();
    int32_t GetItemCount() const { return static_cast<int32_t>(m_MsgList.size()); }
    std::shared_ptr<CFriendMessageScrollUiBack> GetBackObjList(int32_t row);
    void AddBack(const std::shared_ptr<CFriendMessageScrollUiBack>& back);
    int32_t GetNextHiearcy();
    void Destory() { SetActive(false); }

    TPU_Friend_MessagePopup& InvitePopup() { return m_Popup; }
    TPU_Friend_MessagePopup& MailPopup() { return m_MailPopup; }
    const TPU_Friend_MessagePopup& InvitePopup() const { return m_Popup; }
    const TPU_Friend_MessagePopup& MailPopup() const { return m_MailPopup; }
    const std::vector<std::shared_ptr<CFriendMessageUIData>>& Rows() const { return m_MsgList; }
    int32_t SelectedIndex() const { return m_selectedListIndex; }

    Ref<Transform> m_RootObj;
    std::vector<std::shared_ptr<CFriendMessageScrollUiBack>> m_BackObjList;
    std::vector<std::shared_ptr<CFriendMessageUIData>> m_MsgList;
    Ref<CFriendUI> m_FriendUI;
    TPU_Friend_MessagePopup m_Popup;
    TPU_Friend_MessagePopup m_MailPopup;
    Ref<CFriendScrollList> m_scroll;
    int32_t m_MailCount = 0;
    int32_t m_nInsertCnt = 0;
    int32_t m_nCurHiearcyCount = 0;
    int32_t m_nHiearcyCount = 0;
    int32_t m_selectedListIndex = -1;
    int32_t m_RootHiearchyIdx = 0;

private:
    // Selects the first row with an object and that mail id; false without one.
    bool Select(int32_t nMailUID);
    int32_t IndexOfMail(int32_t nMailUID) const;
    void RemoveAt(int32_t index);
    void ScrollToTop();
    Transform* RowParent() const;
    Transform* Parking() const;
};

}  // namespace ballpark

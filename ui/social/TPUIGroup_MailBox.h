#pragma once
// TPUIGroup_MailBox (eTG_MAILBOX, 16): the mail box. It opens with page 1 of the mail list
// (R_MAIL_LIST 4022) and asks for the next page while it holds fewer mails than the answer's total,
// up to page 255 and never after a page without mails (a server that keeps answering could
// otherwise keep it asking). A tap on a row receives that mail (R_MAIL_RECV 4024); the answer
// (A_MAIL_RECV 4025) sets the gold, gem and ticket totals, removes the received mails from the list,
// puts the items into the item manager and tallies what came: gold and gems by their item ids,
// stacks by item table id (the count in the answer less the count held before), equipment by
// unique id and grade.
//
// An item whose table id the item table lacks is logged and skipped; the items after it are still
// placed, while the tickets and the further amount of that answer are left as they were. A body that cannot be read whole is logged and changes nothing. With
// the quality option 0 the screen neither fades in nor out and takes input at once.
#include <cstdint>
#include <vector>

#include "data/RECVED_STACKITEM.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/social/TPU_MailBox.h"

namespace ballpark {

class MailListAnswer;
class MailRecvAnswer;
class UGUITweenRTPosition;

class TPUIGroup_MailBox : public TPUIGroup {
public:
    static constexpr std::uint8_t kLastPage = 255;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_MAILBOX; }
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t) override {}
    void OnClick(int32_t, int32_t) override {}
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    void SetUILock(bool bLock) { SetLock(bLock); }
    bool REQ_MAIL_LIST(std::uint8_t page);
    void ClearMailList();
    void FadeIn(float seconds) { Fade(0.0f, 1.0f, seconds); }
    void FadeOut(float seconds) { Fade(1.0f, 0.0f, seconds); }

    std::int32_t MAIL_COUNT() const { return m_MailCount; }
    TPU_MailBox& MAIL_BOX() { return m_MailBox; }
    const std::vector<RECVED_STACKITEM>& RECVED_STACK_ITEMS() const { return m_RecvedStackItemList; }
    const std::vector<RECVED_EQUIPITEM>& RECVED_EQUIP_ITEMS() const { return m_RecvedEquipItemList; }

protected:
    void BindUIObjects(Transform* root) override;
    void CreateAction() override;

private:
    void ANS_MAIL_LIST(const MailListAnswer& a);
    void ANS_MAIL_RECV(const MailRecvAnswer& a);
    void RecvSelectedMail();
    void AddStack(std::uint32_t itemID, std::uint32_t amount);

    Ref<UGUITweenRTPosition> m_RTPosition;
    std::int32_t m_MailCount = 0;
    TPU_MailBox m_MailBox;
    std::vector<RECVED_STACKITEM> m_RecvedStackItemList;
    std::vector<RECVED_EQUIPITEM> m_RecvedEquipItemList;
};

}  // namespace ballpark

#pragma once
// TPU_MailBox (eTUIT_MAILBOX): the mail box's list widget on "ContentsGroup/MailBox", a thin layer
// over its filler (MailItemListFiller on "MailItemList/MailItemListFiller", which also carries the
// list view; the row template is its child "MailItem").
#include <cstdint>

#include "ui/framework/TPUIObject.h"
#include "ui/social/MailItemListFiller.h"

namespace ballpark {

class TPU_MailBox : public TPUIObject {
public:
    // Keeps the root, finds the filler and its row template (giving them their components when the
    // template names only the objects) and sets the list view up.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_MAILBOX; }

    void ClearMail();
    std::int32_t GetItemCount() const;
    void AddMail(const MAILCONTENTS& record);
    bool RemoveMail(std::uint32_t mailUID);
    const MAILCONTENTS* GetSelectedContents() const;
    void Refresh();

    MailItemListFiller* FILLER() const { return m_MailListFiller.get(); }

private:
    Ref<Transform> m_Root;
    Ref<MailItemListFiller> m_MailListFiller;
};

}  // namespace ballpark

#include "ui/social/TPU_MailBox.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

void TPU_MailBox::SetUIObject(Transform* root) {
    m_Root = root;
    Transform* list = root ? root->Find("MailItemList/MailItemListFiller") : nullptr;
    if (!list) return;
    GameObject* go = list->gameObject();
    auto* filler = go->GetComponent<MailItemListFiller>();
    if (!filler) filler = go->AddComponent<MailItemListFiller>();
    filler->listScrollRect = go->GetComponent<ListScrollRect>();
    if (Transform* row = list->Find("MailItem")) {
        auto* item = row->gameObject()->GetComponent<MailItem>();
        if (!item) {
            item = row->gameObject()->AddComponent<MailItem>();
            item->m_BG = row->gameObject()->GetComponent<engine::Image>();
            item->m_ItemType = ComponentAt<engine::Text>(row, "Text_Type");
            item->m_ItemContents = ComponentAt<engine::Text>(row, "Text_Contents");
            item->m_ItemImage = ComponentAt<engine::RawImage>(row, "Img_Item");
            item->m_ItemDESC = ComponentAt<engine::Text>(row, "Text_Desc");
            item->m_RemainTime = ComponentAt<engine::Text>(row, "Text_RemainTime");
        }
        row->gameObject()->SetActive(false);
        filler->listItemPrefab = item;
    }
    m_MailListFiller = filler;
    if (ListScrollRect* view = filler->listScrollRect.get()) {
        view->contentFillerInterface = go;
        view->Initialize();
    }
}

void TPU_MailBox::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

void TPU_MailBox::ClearMail() {
    if (MailItemListFiller* f = m_MailListFiller.get()) f->Clear();
}

std::int32_t TPU_MailBox::GetItemCount() const {
    MailItemListFiller* f = m_MailListFiller.get();
    return f ? f->GetItemCount() : 0;
}

void TPU_MailBox::AddMail(const MAILCONTENTS& record) {
    if (MailItemListFiller* f = m_MailListFiller.get()) f->AddMailItemData(record);
}

bool TPU_MailBox::RemoveMail(std::uint32_t mailUID) {
    MailItemListFiller* f = m_MailListFiller.get();
    return f && f->RemoveItemData(mailUID);
}

const MAILCONTENTS* TPU_MailBox::GetSelectedContents() const {
    MailItemListFiller* f = m_MailListFiller.get();
    return f ? f->GetSelectItem() : nullptr;
}

void TPU_MailBox::Refresh() {
    if (MailItemListFiller* f = m_MailListFiller.get()) f->RefreshItems();
}

}  // namespace ballpark

/*
 * Fills mail rows from the stored records and turns a tap on a row into a selection and a UI
 * event. The list view asks GetListItem for a row, which gets its index, its record and a callback
 * into the filler. A tap goes through MailItem::OnClick to OnListItemClicked, and the selected
 * mail is then read with GetSelectItem. Adding or removing records changes only the data, so the
 * view needs RefreshItems afterwards.
 */
#include "ui/social/MailItemListFiller.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

void MailItem::Initialize(std::int32_t index, bool /*bSelected*/, std::function<void(std::int32_t)> callback,
                          const MAILCONTENTS& record) {
    BindButton();
    // The button's listener reads the index and callback at the time of the tap, so a reused row
    // reports its latest record without listening again.
    m_ItemIndex = index;
    m_CallBack = std::move(callback);
    // The texts come from the server: shown as they are written, never read as colour tags.
    if (engine::Text* title = m_ItemContents.get()) title->text(engine::Text::EscapeMarkup(record.szTitle));
    if (engine::Text* body = m_ItemDESC.get()) body->text(engine::Text::EscapeMarkup(record.szContents));
    // The kind line shows what the mail brings: the server's kind byte means nothing to a user (the
    // client does not interpret it), the attachment's amount does.
    if (engine::Text* kind = m_ItemType.get())
        kind->text(record.nItemCount > 0 ? Format("X{0:n0}", record.nItemCount) : std::string());
    if (engine::Text* remain = m_RemainTime.get()) remain->text(RemainText(record.wRemainHour));
    const SI_ITEM* row = SIItemTBL::GetItem(record.nItemUID);
    // The texts are already set here, so an unknown item costs only the icon.
    if (!row) return;
    DataReadManager* data = TINFO::data();
    std::shared_ptr<engine::Texture> icon =
        data ? data->LoadTexture(Format("UIPrefabs/Texture/NewItemIcon/{0}", row->m_IconFileName)) : nullptr;
    if (icon)
        if (engine::RawImage* image = m_ItemImage.get()) image->texture(std::move(icon));
}

std::string MailItem::RemainText(std::uint16_t hours) {
    const std::string format = NMStringTBL::GetString(kRemainStringID);
    std::string text;
    // 50 hours fill the text with 2 days and 2 hours.
    if (TryFormat(text, format, hours / 24, hours % 24)) return text;
    // A downloaded text that does not take the two numbers: the hours alone.
    return Format("{0}h", hours);
}

void MailItem::BindButton() {
    // Initialize runs on every fill of a row; without this guard a row filled three times would
    // answer one tap three times.
    if (m_bBound) return;
    m_bBound = true;
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick().AddListener([this] { OnClick(); });
}

void MailItem::OnClick() {
    if (m_CallBack) m_CallBack(m_ItemIndex);
}

GameObject* MailItemListFiller::GetListItem(std::int32_t index, std::int32_t /*itemType*/, GameObject* obj) {
    // A null obj means there is no row to reuse, so one is made from the template and switched on.
    if (obj == nullptr) {
        MailItem* prefab = listItemPrefab.get();
        if (prefab == nullptr) return nullptr;
        obj = Object::Instantiate(prefab->gameObject());
        obj->SetActive(true);
    }
    // An index outside the list leaves the row's contents alone, and the row is still returned.
    // The callback holds this filler, which must outlive its rows' taps.
    if (index >= 0 && index < GetItemCount())
        if (auto* item = obj->GetComponent<MailItem>())
            item->Initialize(index, false, [this](std::int32_t i) { OnListItemClicked(i); },
                             m_ItemDataList[static_cast<size_t>(index)]);
    return obj;
}

bool MailItemListFiller::RemoveItemData(std::uint32_t mailUID) {
    const auto it = std::find_if(m_ItemDataList.begin(), m_ItemDataList.end(),
                                 [mailUID](const MAILCONTENTS& m) { return m.nMailUID == mailUID; });
    if (it == m_ItemDataList.end()) return false;
    m_ItemDataList.erase(it);
    return true;
}

void MailItemListFiller::Clear() {
    // The selected index stays, but GetSelectItem gives null while the list is empty.
    m_ItemDataList.clear();
    RefreshItems();
}

void MailItemListFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

void MailItemListFiller::OnListItemClicked(std::int32_t index) {
    // Stored before the event is pushed, so whoever handles the event finds the tapped record.
    selectedListIndex = index;
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushCurrentUIEvent(UI_EVENT::eUE_MAILBOX_RECV, 0);
}

void MailItemListFiller::SetSelectLastItem() {
    if (m_ItemDataList.empty()) return;
    // With five records this selects index 4 and scrolls to it; an empty list keeps the old
    // selection.
    selectedListIndex = GetItemCount() - 1;
    if (ListScrollRect* list = listScrollRect.get()) list->GoToListItem(selectedListIndex);
}

const MAILCONTENTS* MailItemListFiller::GetSelectItem() const {
    // The negative test comes first because the cast would turn -1 into a huge index. The pointer
    // returned leads into the vector and holds only until records are added or removed.
    if (selectedListIndex < 0 || static_cast<size_t>(selectedListIndex) >= m_ItemDataList.size()) return nullptr;
    return &m_ItemDataList[static_cast<size_t>(selectedListIndex)];
}

}  // namespace ballpark

/*
 * Fills a recycling list with text rows and turns row clicks into reports to a handler. The list
 * view asks GetListItem for rows, a row hands its click back through a callback, and OnClickItem
 * stores the selection and refreshes, so markers are redrawn from m_SelectedIndex.
 */
#include "ui/framework/devtools/AniViewFiller.h"

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "foundation/TINFO.h"

namespace ballpark {

void AniItem::Initialize(int32_t index, bool selected, std::function<void(int32_t)> callBack, const std::string& text) {
    m_ItemIndex = index;
    m_CallBack = std::move(callBack);
    if (engine::Text* title = m_ItemTitle.get()) title->text(text);
    if (engine::Image* marker = m_Selected.get()) marker->gameObject()->SetActive(selected);
}

void AniItem::OnClick() {
    if (m_CallBack) m_CallBack(m_ItemIndex);
}

void AniViewFiller::Start() {
    m_eBType = Enum<BTC_TYPE>::Parse(BTEventString);
    if (!Handler) Handler = TINFO::PMANAGER();
}

GameObject* AniViewFiller::GetListItem(int32_t index, int32_t, GameObject* obj) {
    // A null obj means there is no row to reuse, so the template is cloned; a reused row is
    // refilled below.
    if (obj == nullptr) {
        AniItem* row = m_Item.get();
        if (row == nullptr) return nullptr;
        obj = Object::Instantiate(row->gameObject());
    }
    if (index >= 0 && index < GetItemCount())
        if (auto* item = obj->GetComponent<AniItem>())
            item->Initialize(index, index == m_SelectedIndex, [this](int32_t i) { OnClickItem(i); },
                             m_PlayerDataList[static_cast<std::size_t>(index)]);
    return obj;
}

std::string AniViewFiller::GetAnimationName(int32_t index) const {
    // The starting selection of -1 ends here too, so GetSelectedAnimationName needs no check of
    // its own.
    if (index < 0 || index >= static_cast<int32_t>(m_PlayerDataList.size())) return "";
    return m_PlayerDataList[static_cast<std::size_t>(index)];
}

void AniViewFiller::Clear() {
    m_PlayerDataList.clear();
    RefreshItems();
}

void AniViewFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

void AniViewFiller::OnClickItem(int32_t index) {
    // Stored before the report, so a handler that asks for the selected name gets the clicked one.
    m_SelectedIndex = index;
    RefreshItems();
    if (BehaviourExt* handler = Handler.get()) handler->OnValueChange(static_cast<int32_t>(m_eBType), index);
}

}  // namespace ballpark

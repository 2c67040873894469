/*
 * Feeds a scrolling list with one text row per string. The list view asks for rows through
 * GetListItem, which reuses the row it is handed or clones the template.
 */
#include "ui/framework/StringListFiller.h"

#include "engine/scene/GameObject.h"

namespace ballpark {

void StringListItem::Initialize(const std::string& text) {
    if (engine::Text* label = m_Text.get()) label->text(text);
}

void StringListFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

// The last index is the count minus one, so an empty list has to return before the jump.
void StringListFiller::GotoLastItem() {
    ListScrollRect* list = listScrollRect.get();
    if (list == nullptr || GetItemCount() == 0) return;
    list->GoToListItem(GetItemCount() - 1);
}

GameObject* StringListFiller::GetListItem(int32_t index, int32_t, GameObject* obj) {
    if (obj == nullptr) {
        StringListItem* row = m_StringListItem.get();
        if (row == nullptr) return nullptr;
        obj = Object::Instantiate(row->gameObject());
    }
    // An index outside the texts leaves a reused row with the text it had.
    if (m_DataList && !m_DataList->empty() && index >= 0 && index < static_cast<int32_t>(m_DataList->size()))
        if (auto* item = obj->GetComponent<StringListItem>()) item->Initialize((*m_DataList)[static_cast<size_t>(index)]);
    return obj;
}

}  // namespace ballpark

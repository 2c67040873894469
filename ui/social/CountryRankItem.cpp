/*
 * Supplies a list view with country ranking rows, reusing the row it offers or instantiating the
 * prefab, and passes refresh and scroll requests on to that view.
 */
#include "ui/social/CountryRankItem.h"

#include "engine/scene/GameObject.h"

namespace ballpark {

CountryRankItemContentFiller* CountryRankItemContentFiller::Bind(Transform* fillerObject) {
    return BindRankFiller<CountryRankItemContentFiller, CountryRankItem>(fillerObject);
}

GameObject* CountryRankItemContentFiller::GetListItem(std::int32_t index, std::int32_t /*itemType*/, GameObject* obj) {
    if (obj == nullptr) {
        CountryRankItem* prefab = listItemPrefab.get();
        if (prefab == nullptr) return nullptr;
        obj = Object::Instantiate(prefab->gameObject());
        obj->SetActive(true);
    }
    // The row is returned even when the index is outside the list; it is just not filled, so a
    // reused one keeps its earlier contents.
    if (index >= 0 && index < GetItemCount())
        if (auto* item = obj->GetComponent<CountryRankItem>()) item->InitItem(index, m_ItemList[static_cast<size_t>(index)]);
    return obj;
}

void CountryRankItemContentFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

void CountryRankItemContentFiller::GoToListItem(std::int32_t index) {
    if (ListScrollRect* list = listScrollRect.get()) list->GoToListItem(index);
}

}  // namespace ballpark

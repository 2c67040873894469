/*
 * Lays a flat country list out in rows of four slots and tracks which country is highlighted.
 * SetDataList fills the list, and RefreshItems has the view draw it. GetListItem binds a row's
 * slots with FindSlots before InitItem fills them, because InitItem draws through the references
 * bound there. A touch goes from the slot's button through OnClick_Item and the slot's callback to
 * OnClickItem, which moves the highlight.
 */
#include "ui/framework/CountryItemContentFiller.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

void CountryItem::FindSlots() {
    // GetListItem calls this each time it fills a row. Binding again would add a second listener
    // to each button, and one touch would then call back twice.
    if (m_bBound) return;
    m_bBound = true;
    for (size_t k = 0; k < kSlots; ++k) {
        Transform* slot = transform()->Find(Format("Slot{0}", k));
        // A slot missing from the template keeps its references empty; the other slots are still
        // bound.
        if (!slot) continue;
        m_Item[k] = slot->gameObject();
        if (Transform* t = slot->Find("Flag")) m_Flag[k] = t->gameObject()->GetComponent<engine::Image>();
        if (Transform* t = slot->Find("Select")) m_Select[k] = t->gameObject();
        if (Transform* t = slot->Find("Name")) m_NameTxt[k] = t->gameObject()->GetComponent<engine::Text>();
        if (auto* button = slot->gameObject()->GetComponent<engine::Button>())
            button->onClick().AddListener([this, k] { OnClick_Item(k); });
    }
}

void CountryItem::InitItem(size_t k, int32_t index, bool bSelected, const NM_COUNTRY_DATA& country,
                           std::function<void(int32_t)> handler) {
    // The index and callback are stored before the check of the code, so they are renewed even for
    // a country with code 0, whose flag, name and marker are not drawn.
    if (k >= kSlots) return;
    m_Index[k] = index;
    callback[k] = std::move(handler);
    if (country.m_CodeID == 0) return;
    if (GameObject* select = m_Select[k].get()) select->SetActive(bSelected);
    if (engine::Image* flag = m_Flag[k].get())
        if (SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER())
            flag->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_FLAGS, country.m_FileName));
    if (engine::Text* name = m_NameTxt[k].get()) {
        name->text(country.m_Iso3Name);
        name->color(bSelected ? Color(1.0f, 1.0f, 1.0f, 1.0f) : Color(0.02f, 0.02f, 0.2f, 1.0f));
    }
}

void CountryItem::OnClick_Item(size_t k) {
    if (k < kSlots && callback[k]) callback[k](m_Index[k]);
}

void CountryItemContentFiller::Start() {
    ParseControlAtStart(BTEventString, *this, m_eBType);
    if (!Handler) Handler = TINFO::PMANAGER();
}

// The list is not redrawn here, so RefreshItems has to follow. A code that is not in the list
// leaves the old index, even if the new list is shorter.
void CountryItemContentFiller::SetDataList(const std::vector<NM_COUNTRY_DATA>& list, uint16_t selectedCode) {
    m_ItemList.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        m_ItemList.push_back(list[i]);
        if (list[i].m_CodeID == selectedCode) m_SelectedIndex = static_cast<int32_t>(i);
    }
}

void CountryItemContentFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

void CountryItemContentFiller::GoToListItem(int32_t row) {
    if (ListScrollRect* list = listScrollRect.get()) list->GoToListItem(row);
}

void CountryItemContentFiller::OnClickItem(int32_t index) {
    if (index == m_SelectedIndex) return;
    // The index changes before the redraw because GetListItem compares against it to place the
    // marker. The handler comes last and finds the new highlight in place.
    m_SelectedIndex = index;
    RefreshItems();
    if (BehaviourExt* handler = Handler.get()) handler->OnClick(static_cast<int32_t>(m_eBType), index);
}

GameObject* CountryItemContentFiller::GetListItem(int32_t row, int32_t /*itemType*/, GameObject* obj) {
    if (obj == nullptr) {
        CountryItem* prefab = listItemPrefab.get();
        if (prefab == nullptr) return nullptr;
        obj = Object::Instantiate(prefab->gameObject());
    }
    // With no countries the row is returned as it is, without binding its slots.
    if (m_ItemList.empty()) return obj;
    auto* item = obj->GetComponent<CountryItem>();
    if (!item) return obj;
    item->FindSlots();
    for (size_t k = 0; k < CountryItem::kSlots; ++k) {
        // Row 2, slot 0 is country 8. With nine countries, slots 1 to 3 of that row fall past the
        // end and are hidden. The 64-bit product cannot overflow for any row number.
        const int64_t i = 4 * static_cast<int64_t>(row) + static_cast<int64_t>(k);
        GameObject* slot = item->m_Item[k].get();
        if (i >= 0 && i < static_cast<int64_t>(m_ItemList.size())) {
            // A reused row may have had this slot hidden as the end of the list, so it is switched
            // on again.
            if (slot) slot->SetActive(true);
            static constexpr void (CountryItemContentFiller::*kHandlers[CountryItem::kSlots])(int32_t) = {
                &CountryItemContentFiller::OnClickItem1, &CountryItemContentFiller::OnClickItem2,
                &CountryItemContentFiller::OnClickItem3, &CountryItemContentFiller::OnClickItem4};
            // The member pointer is copied into the callback, so each slot calls its own
            // OnClickItem1 to OnClickItem4.
            const auto handler = kHandlers[k];
            item->InitItem(k, static_cast<int32_t>(i), i == m_SelectedIndex, m_ItemList[static_cast<size_t>(i)],
                           [this, handler](int32_t index) { (this->*handler)(index); });
        } else if (slot) {
            slot->SetActive(false);
        }
    }
    return obj;
}

}  // namespace ballpark

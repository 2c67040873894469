/*
 * Lays out honour entries as rows of several cards, so one list row covers more than one entry of
 * m_ItemList. For each row the list view requests, GetListItem binds the cards, works out which
 * entries belong to it, and fills or hides each card. Clear empties the list and refreshes the
 * view in one step.
 */
#include "ui/social/HonorItemFiller.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "foundation/TINFO.h"
#include "tables/NMCountryTBL.h"
#include "tables/NMHonorTBL.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/shop/ShopWidgetParts.h"
#include "ui/social/SocialPopupText.h"

namespace ballpark {
namespace {

using shopparts::SetSprite;
using shopparts::SetText;
using shopparts::ShowGo;

template <class T>
Ref<T> Part(Transform* card, const std::string& path) {
    Transform* t = card ? card->Find(path) : nullptr;
    return t ? Ref<T>(t->gameObject()->GetComponent<T>()) : Ref<T>();
}

}  // namespace

void HonorItem::Bind() {
    // GetListItem calls this for every fill; the flag limits the child lookups to the first time.
    if (m_bBound) return;
    m_bBound = true;
    for (std::size_t k = 0; k < ITEM_SIZE; ++k) {
        Transform* card = transform()->Find(Format("Card{0}", k));
        // A card missing from the prefab leaves its references empty, and the remaining cards are
        // still bound.
        if (!card) continue;
        m_ItemGroup[k] = card->gameObject();
        m_Title[k] = Part<engine::Text>(card, "Title");
        m_Emblem[k] = Part<engine::Image>(card, "Emblem");
        m_RankerFlag[k] = Part<engine::Image>(card, "RankerFlag");
        m_RankerName[k] = Part<engine::Text>(card, "RankerName");
        m_RankerRecord[k] = Part<engine::Text>(card, "RankerRecord");
        m_MyRecord[k] = Part<engine::Text>(card, "MyRecord");
        m_MyRank[k] = Part<engine::Text>(card, "MyRank");
        // Another user's name is shown as it stands, never read as colour markup.
        if (engine::Text* name = m_RankerName[k].get()) name->supportRichText(false);
    }
}

void HonorItem::SetActive(std::size_t card, bool bShow) {
    if (card < ITEM_SIZE) ShowGo(m_ItemGroup[card], bShow);
}

void HonorItem::InitItem(std::size_t card, int32_t honourIndex, const HONOR_RANK_DATA& entry) {
    if (card >= ITEM_SIZE) return;
    // The stored value is the entry's position in the whole honour list, not the list row's index,
    // so it identifies the entry whichever card shows it.
    m_Index[card] = honourIndex;
    // An entry with id 0 is an empty place: its card is hidden and the table is not consulted. A
    // nonzero id without a table row leaves the card visible with its parts unchanged.
    SetActive(card, entry.m_UID != 0);
    const NM_HONOR_DATA* row = entry.m_UID != 0 ? NMHonorTBL::GetHonorInfo(entry.m_UID) : nullptr;
    if (!row) return;
    SetText(m_Title[card], NMStringTBL::GetString(row->m_TitleStrID));
    SetSprite(m_Emblem[card], SPRITE_PACK::eSP_Q9_FIXED2_A, Format("em_fame{0}", row->m_EmblemNo));
    SetSprite(m_RankerFlag[card], SPRITE_PACK::eSP_Q9_FLAGS, NMCountryTBL::GetFlagFilename(entry.m_TopRankerCountryCode));
    SetText(m_RankerName[card], entry.m_TopRankerName);
    SetText(m_RankerRecord[card], socialtext::FormatString(kTopRecordText, entry.m_TopRankerRecord));
    SetText(m_MyRecord[card], socialtext::FormatString(kMyRecordText, entry.m_MyRecord));
    // A rank of 0 means the user has none, so a fixed text is shown in place of a number.
    SetText(m_MyRank[card], entry.m_MyRank != 0 ? socialtext::FormatString(kMyRankText, entry.m_MyRank)
                                                : NMStringTBL::GetString(kUnrankedText));
}

void HonorItemFiller::Start() {
    // With no event string the parse is skipped and m_eBType keeps the value it already has.
    if (!BTEventString.empty()) ParseControlAtStart(BTEventString, *this, m_eBType);
    if (!Handler) Handler = TINFO::PMANAGER();
}

void HonorItemFiller::Clear() {
    m_ItemList.clear();
    RefreshItems();
}

void HonorItemFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

GameObject* HonorItemFiller::GetListItem(int32_t index, int32_t /*itemType*/, GameObject* obj) {
    if (!obj) {
        HonorItem* prefab = listItemPrefab.get();
        if (!prefab) return nullptr;
        obj = Object::Instantiate(prefab->gameObject());
    }
    // With an empty list the row is handed back as it is, neither bound nor filled.
    if (m_ItemList.empty()) return obj;
    auto* item = obj->GetComponent<HonorItem>();
    if (!item) return obj;
    item->Bind();
    for (std::size_t k = 0; k < HonorItem::ITEM_SIZE; ++k) {
        // Each list row starts two entries after the one before: row 3 begins at entry 6, and its
        // card 1 takes entry 7. With only 7 entries, number 7 is out of range and that card is
        // hidden. The 64-bit arithmetic keeps the doubling from overflowing.
        const int64_t i = 2 * static_cast<int64_t>(index) + static_cast<int64_t>(k);
        if (i >= 0 && i < static_cast<int64_t>(m_ItemList.size())) {
            // The order matters: InitItem may hide the card again when its entry has id 0, and
            // showing it afterwards would undo that.
            item->SetActive(k, true);
            item->InitItem(k, static_cast<int32_t>(i), m_ItemList[static_cast<size_t>(i)]);
        } else {
            item->SetActive(k, false);
        }
    }
    return obj;
}

}  // namespace ballpark

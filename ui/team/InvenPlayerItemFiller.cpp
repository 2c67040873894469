/*
 * Draws the rows of a player list and passes their taps on. GetListItem gets a row object from
 * ListRowObject and has the row draw the entry at that index. A tap runs the callback stored in
 * the row, which leads to OnListItemClicked and on to the handler. AllowControls has to come
 * before Start, since Start parses the control name against the allowed ids, and nothing is
 * reported until Start has set the id.
 */
#include "ui/team/InvenPlayerItemFiller.h"

#include "cards/PlayerCard.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

// ---- InvenPlayerItem ----

void InvenPlayerItem::Initialize(int32_t index, bool /*bSelected*/, std::function<void(int32_t)> tap,
                                 const LineUPItemData& entry) {
    m_ItemIndex = index;
    m_CallBack = std::move(tap);
    const PlayerCard* card = entry.m_PlayerCard;
    if (engine::Text* name = m_PlayerName.get()) name->text(card ? card->GetPlayerName() : "");
    if (engine::Text* position = m_PlayerPosition.get())
        position->text(card ? GameUtil::GetDefensePositionName_Eng(card->MainPosition()) : "");
    if (engine::Image* selected = m_Selected.get()) {
        const bool bShow = entry.m_eSelectType == LIST_SELECT_TYPE::eLST_FIRST || entry.m_eSelectType == LIST_SELECT_TYPE::eLST_SECOND;
        // SetActive runs only on a real change, so an entry going from eLST_FIRST to eLST_SECOND
        // leaves the mark untouched.
        if (selected->gameObject()->activeSelf() != bShow) selected->gameObject()->SetActive(bShow);
    }
}

// Runs a copy: the call may redraw the list, which hands this row a new handler meanwhile.
void InvenPlayerItem::OnClick() {
    if (const std::function<void(int32_t)> call = m_CallBack) call(m_ItemIndex);
}

// ---- InvenPlayerItemFiller ----

void InvenPlayerItemFiller::Start() {
    m_eBType = ParseListControl(BTEventString, m_Allowed, *this);
    if (!Handler) Handler = R27_GLOBAL::TPLAY_MANAGER();
}

GameObject* InvenPlayerItemFiller::GetListItem(int32_t index, int32_t, GameObject* obj) {
    obj = ListRowObject(obj, listItemPrefab.get());
    if (obj == nullptr) return nullptr;
    // An index outside the entries still returns the row object, just without drawing an entry
    // into it.
    if (index >= 0 && index < GetItemCount())
        if (auto* item = obj->GetComponent<InvenPlayerItem>())
            item->Initialize(index, false, [this](int32_t i) { OnListItemClicked(i); },
                             m_PlayerDataList[static_cast<size_t>(index)]);
    return obj;
}

void InvenPlayerItemFiller::Clear() {
    m_PlayerDataList.clear();
    RefreshItems();
}

void InvenPlayerItemFiller::RefreshItems() { RefreshListRows(listScrollRect.get()); }

void InvenPlayerItemFiller::OnListItemClicked(int32_t index) {
    if (m_eBType == BTC_TYPE::eBTC_NONE) return;
    if (BehaviourExt* handler = Handler.get()) handler->OnValueChange(static_cast<int32_t>(m_eBType), index);
}

}  // namespace ballpark

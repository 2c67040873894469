/*
 * Draws home-run derby records as list rows and forwards row clicks to a handler. The filler owns
 * the records; GetListItem gives each row a copy of its record, its index and a callback into the
 * filler. AddData only stores a record, so RefreshItems must follow it, whereas Clear refreshes
 * the view itself.
 */
#include "ui/social/HDerbyRankItem.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/TINFO.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/social/RankChangeMark.h"

namespace ballpark {

// Runs again whenever a pooled row is reused, so index, callback and record are replaced together;
// OnClick would otherwise report the row's former position. Text parts that are not assigned are
// skipped.
void HDerbyRankItem::Initialize(std::int32_t index, std::function<void(std::int32_t)> callback, const HRDerbyRecordData& record) {
    m_ItemIndex = index;
    m_CallBack = std::move(callback);
    m_RecordData = record;
    if (engine::Text* t = m_Rank.get()) t->text(std::to_string(record.m_Rank));
    if (engine::Text* t = m_TeamName.get()) {
        t->supportRichText(false);  // another user's team name shows as typed
        t->text(record.m_TeamName);
    }
    if (engine::Text* t = m_Score.get()) t->text(Format("{0:n0}", record.m_Score));
    if (engine::Text* t = m_Dist.get()) t->text(Format("{0:n0}M", record.m_Dist));
    ShowPart(m_Player.get(), record.m_bPlayer);
}

void HDerbyRankItem::OnClick() {
    if (m_CallBack) m_CallBack(m_ItemIndex);
}

void HDerbyRankListFiller::Start() {
    ParseControlAtStart(BTEventString, *this, m_eBType);
    // Only an unset handler is replaced, so one assigned earlier stays in charge.
    if (!Handler) Handler = TINFO::PMANAGER();
}

GameObject* HDerbyRankListFiller::GetListItem(std::int32_t index, std::int32_t /*itemType*/, GameObject* obj) {
    if (obj == nullptr) {
        HDerbyRankItem* prefab = listItemPrefab.get();
        if (prefab == nullptr) return nullptr;
        obj = Object::Instantiate(prefab->gameObject());
        obj->SetActive(true);
    }
    // GetData returns null outside the list, and the row then goes back unfilled. The callback
    // captures the filler by plain pointer, so the filler has to outlive its rows' clicks.
    if (const HRDerbyRecordData* record = GetData(index))
        if (auto* item = obj->GetComponent<HDerbyRankItem>())
            item->Initialize(index, [this](std::int32_t i) { OnListItemClicked(i); }, *record);
    return obj;
}

void HDerbyRankListFiller::Clear() {
    m_DataList.clear();
    RefreshItems();
}

// The result points into m_DataList and is valid only until the list is next changed.
const HRDerbyRecordData* HDerbyRankListFiller::GetData(std::int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_DataList.size()) return nullptr;
    return &m_DataList[static_cast<size_t>(index)];
}

void HDerbyRankListFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

void HDerbyRankListFiller::OnListItemClicked(std::int32_t index) {
    if (BehaviourExt* handler = Handler.get()) handler->OnValueChange(static_cast<std::int32_t>(m_eBType), index);
}

void HDerbyRankListFiller::GotoFirstItem() {
    if (ListScrollRect* list = listScrollRect.get(); list && !m_DataList.empty()) list->GoToListItem(0);
}

void HDerbyRankListFiller::GotoLastItem() {
    // The empty check keeps the target from becoming -1; with 5 records the view is sent to index
    // 4.
    if (ListScrollRect* list = listScrollRect.get(); list && !m_DataList.empty()) list->GoToListItem(GetItemCount() - 1);
}

}  // namespace ballpark

/*
 * Lists saved play states as rows of eight columns and keeps track of the selected one. The list
 * holds bare pointers: GetListItem reads a record whenever its row is filled, and Clear gives the
 * records up, so they must stay alive until then. A click or SetSelectLastItem moves the
 * selection, which GetSelectItem turns back into a record.
 */
#include "ui/framework/devtools/SaveDataListFiller.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAECache.h"
#include "match/team/SAVE_PLAY_DATA.h"

namespace ballpark {

std::array<std::string, 8> SaveDataItem::Columns(const SAVE_PLAY_DATA& data) {
    // m_Inning counts half innings from 0, even for the top and odd for the bottom: 0 reads 1회초,
    // the top of the first, and 5 reads 3회말, as 5 / 2 + 1 is 3.
    const std::string inning = engine::Format(data.m_Inning % 2 == 0 ? "{0}회초" : "{0}회말", data.m_Inning / 2 + 1);
    return {engine::Format("{0:D3}", data.m_UID), inning,           std::to_string(data.m_Out),
            engine::Format("{0}-{1}", data.m_Strike, data.m_Ball),   data.m_BatterName,
            data.m_Runner1B_Name,                  data.m_Runner2B_Name, data.m_Runner3B_Name};
}

// Selection wins over the striping: a selected row is blue, other odd rows are fully transparent
// and even rows are black at about 31 percent opacity.
Color SaveDataItem::Background(int32_t index, bool selected) {
    if (selected) return Color(30.0f / 255.0f, 144.0f / 255.0f, 1.0f, 1.0f);
    return index % 2 == 1 ? Color(0.0f, 0.0f, 0.0f, 0.0f) : Color(0.0f, 0.0f, 0.0f, 0.314f);
}

void SaveDataItem::Initialize(int32_t index, bool selected, std::function<void(int32_t)> callBack,
                              const SAVE_PLAY_DATA& data) {
    m_ItemIndex = index;
    m_CallBack = std::move(callBack);
    const auto columns = Columns(data);
    for (std::size_t i = 0; i < m_Text.size(); ++i)
        if (engine::Text* text = m_Text[i].get()) text->text(columns[i]);
    if (engine::Image* bg = m_BG.get()) bg->color(Background(index, selected));
}

void SaveDataItem::OnClick() {
    if (m_CallBack) m_CallBack(m_ItemIndex);
}

GameObject* SaveDataListFiller::GetListItem(int32_t index, int32_t, GameObject* obj) {
    if (obj == nullptr) {
        SaveDataItem* row = m_Item.get();
        if (row == nullptr) return nullptr;
        obj = Object::Instantiate(row->gameObject());
    }
    if (index >= 0 && index < GetItemCount())
        if (auto* item = obj->GetComponent<SaveDataItem>())
            item->Initialize(index, index == selectedListIndex, [this](int32_t i) { OnClickItem(i); },
                             *m_RecordDataList[static_cast<std::size_t>(index)]);
    return obj;
}

void SaveDataListFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

void SaveDataListFiller::SetRecordDataList(const SAVE_PLAYDATA_LIST& list) {
    m_RecordDataList.clear();
    for (int i = 0; i < list.COUNT(); ++i) m_RecordDataList.push_back(list.GetData(i));
}

void SaveDataListFiller::AddRecordData(SAVE_PLAY_DATA* data) { m_RecordDataList.push_back(data); }

void SaveDataListFiller::Clear() {
    TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
    for (SAVE_PLAY_DATA* data : m_RecordDataList) {
        // Takes ownership of the record, which then moves into the cache; without a cache it is
        // freed at the end of this round.
        std::unique_ptr<TBAECacheObject> entry(data);
        if (cache) cache->PushTBAECache(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA, std::move(entry));
    }
    // Emptied before the refresh, so that no row is filled from a record already given up.
    m_RecordDataList.clear();
    RefreshItems();
}

void SaveDataListFiller::OnClickItem(int32_t index) {
    selectedListIndex = index;
    RefreshItems();
}

void SaveDataListFiller::SetSelectLastItem() {
    // An empty list gives 0 - 1 = -1, which selects nothing and skips the scroll.
    selectedListIndex = GetItemCount() - 1;
    if (ListScrollRect* list = listScrollRect.get(); list && selectedListIndex >= 0) list->GoToListItem(selectedListIndex);
}

SAVE_PLAY_DATA* SaveDataListFiller::GetSelectItem() const {
    if (selectedListIndex < 0 || selectedListIndex >= static_cast<int32_t>(m_RecordDataList.size())) return nullptr;
    return m_RecordDataList[static_cast<std::size_t>(selectedListIndex)];
}

}  // namespace ballpark

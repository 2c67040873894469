/*
 * Shows play modes as selectable rows and tells a first click from a confirming one. Rows only
 * pass their index back; the filler compares it with m_SelectedIndex, which also decides the
 * marker when GetListItem fills a row. Start must run before clicks, as both ids are eBTC_NONE
 * until it has parsed them.
 */
#include "ui/framework/devtools/ContentsListFiller.h"

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "foundation/BehaviourExt.h"
#include "foundation/TINFO.h"

namespace ballpark {

std::string ContentsItem::Title(CONTENTS_TYPE type) {
    switch (type) {
        case CONTENTS_TYPE::eCT_CHALLENGE_PLAY: return "챌린지";
        case CONTENTS_TYPE::eCT_SEASON_PLAY: return "시즌";
        case CONTENTS_TYPE::eCT_DAILY_PLAY: return "시범경기";
        case CONTENTS_TYPE::eCT_HRBATTLE_PLAY: return "홈런배틀";
        case CONTENTS_TYPE::eCT_RTPLAY: return "실시간대전";
        case CONTENTS_TYPE::eCT_DAILY_PRACTICE: return "연습";
        // A row of any other type still appears and can be clicked, with a blank title.
        default: return "";
    }
}

void ContentsItem::Initialize(int32_t index, bool selected, std::function<void(int32_t)> callBack,
                              const ContentsData& data) {
    m_ItemIndex = index;
    m_CallBack = std::move(callBack);
    if (engine::Text* title = m_ItemTitle.get()) title->text(Title(data.m_eContentsType));
    if (engine::Image* marker = m_SelectImage.get()) marker->gameObject()->SetActive(selected);
}

void ContentsItem::OnClick() {
    if (m_CallBack) m_CallBack(m_ItemIndex);
}

void ContentsListFiller::Start() {
    m_eBSelectType = Enum<BTC_TYPE>::Parse(BTSelectEventString);
    m_eBConfirmType = Enum<BTC_TYPE>::Parse(BTConfirmEventString);
}

GameObject* ContentsListFiller::GetListItem(int32_t index, int32_t, GameObject* obj) {
    if (obj == nullptr) {
        ContentsItem* row = m_Item.get();
        if (row == nullptr) return nullptr;
        obj = Object::Instantiate(row->gameObject());
    }
    // A reused row still holds the index and callback of its earlier entry, so Initialize replaces
    // both along with the title and marker.
    if (index >= 0 && index < GetItemCount())
        if (auto* item = obj->GetComponent<ContentsItem>())
            item->Initialize(index, index == m_SelectedIndex, [this](int32_t i) { OnClickItem(i); },
                             m_ItemDataList[static_cast<std::size_t>(index)]);
    return obj;
}

void ContentsListFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

void ContentsListFiller::Clear() {
    m_ItemDataList.clear();
    RefreshItems();
}

void ContentsListFiller::OnClickItem(int32_t index) {
    // Resolved on each click, so a handler set after Start takes effect at once.
    BehaviourExt* handler = Handler ? Handler.get() : TINFO::PMANAGER();
    // With row 2 selected, a click on 2 sends the confirm id and redraws nothing; a click on 4
    // stores 4, redraws and sends the select id.
    if (index == m_SelectedIndex) {
        if (handler) handler->OnValueChange(static_cast<int32_t>(m_eBConfirmType), index);
        return;
    }
    m_SelectedIndex = index;
    RefreshItems();
    if (handler) handler->OnValueChange(static_cast<int32_t>(m_eBSelectType), index);
}

const ContentsData* ContentsListFiller::GetSelectedItem() const {
    if (m_SelectedIndex < 0 || m_SelectedIndex >= static_cast<int32_t>(m_ItemDataList.size())) return nullptr;
    // Points into m_ItemDataList, so it holds only until AddData or Clear changes the list.
    return &m_ItemDataList[static_cast<std::size_t>(m_SelectedIndex)];
}

}  // namespace ballpark

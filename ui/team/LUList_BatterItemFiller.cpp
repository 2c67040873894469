/*
 * Runs the batter and pitcher selection lists through one set of templates. The filler owns its
 * rows, which come in through SetPlayerDataList or AddPlayerData; neither redraws, so RefreshItems
 * has to follow. The list view then calls GetListItem, which has a row draw its data. A click goes
 * from the button through the row's OnClick to OnListItemClicked, which moves the highlight,
 * redraws and then reports to the handler.
 */
#include "ui/team/LUList_BatterItemFiller.h"

#include "cards/PlayerCard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/team/LineUPFiller.h"
#include "ui/team/SelectableListFiller.h"

namespace ballpark {

namespace {

// The two overloads let the shared templates read a row's number without knowing which row type
// they hold.
int32_t OrderOf(const LUList_BatterData& row) { return row.m_BatttingOrder; }
int32_t OrderOf(const LUList_PitcherData& row) { return row.m_PitcherNo; }

std::string Position(const PlayerCard& card) {
    return GameUtil::GetMainPositionName(card.MainPosition(), PLAYER_SUB_POSITION::ePSP_NONE);
}

}  // namespace

void LUList_BatterData::UpdateData(PlayerCard* card) {
    m_PCard = card;
    // Without a card only m_PCard changes, so a row fresh from Initialize keeps its zeros and
    // empty texts.
    if (!card) return;
    m_BatttingOrder = card->BATTING_ORDER();
    m_Level = card->CUR_LEVEL();
    m_Position = Position(*card);
    m_PlayerName = card->GetPlayerName();
}

void LUList_PitcherData::UpdateData(PlayerCard* card) {
    m_PCard = card;
    if (!card) return;
    m_PitcherNo = card->BATTING_ORDER();
    m_Level = card->CUR_LEVEL();
    m_Position = Position(*card);
    // Unlike the batter row, the name comes from the card's base info, and is empty when there is
    // none.
    m_PlayerName = card->BASE_INFO() ? card->BASE_INFO()->m_Name : "";
}

template <class Derived, class Data>
void LUListItem<Derived, Data>::Awake() {
    this->useGUILayout(false);
    if (auto* button = this->template GetComponent<engine::Button>()) button->onClick().AddListener([this] { OnClick(); });
}

template <class Derived, class Data>
void LUListItem<Derived, Data>::Initialize(int32_t index, bool bSelected, std::function<void(int32_t)> callBack,
                                           const Data& row) {
    m_ItemIndex = index;
    // The order is stored from 0 and shown from 1: order 0 at level 5 gives "1" and "5". The
    // sequence here must match the slots of m_Text.
    const std::array<std::string, 4> texts{std::to_string(OrderOf(row) + 1), std::to_string(row.m_Level), row.m_PlayerName,
                                           row.m_Position};
    for (size_t i = 0; i < texts.size(); ++i)
        if (engine::Text* t = m_Text[i].get()) t->text(texts[i]);
    m_CallBack = std::move(callBack);
    if (engine::Image* bg = m_BG.get()) bg->color(SelectableRowColor(index, bSelected));
}

template <class Derived, class Item, class Data, class ListData, TBAE_CACHE_TYPE kPoolType>
void LUListFiller<Derived, Item, Data, ListData, kPoolType>::Start() {
    ParseListControlAtStart(BTEventString, *this, kLineupListControls, m_eBType);
    if (!Handler) Handler = TINFO::PMANAGER();
}

template <class Derived, class Item, class Data, class ListData, TBAE_CACHE_TYPE kPoolType>
GameObject* LUListFiller<Derived, Item, Data, ListData, kPoolType>::GetListItem(int32_t index, int32_t, GameObject* obj) {
    obj = ListRowObject(obj, listItemPrefab.get());
    if (obj == nullptr) return nullptr;
    // The highlight is worked out from m_SelectedIndex at each draw, so a new selection shows only
    // once the rows are drawn again.
    if (index >= 0 && index < GetItemCount())
        if (auto* item = obj->template GetComponent<Item>())
            item->Initialize(index, index == m_SelectedIndex, [this](int32_t i) { OnListItemClicked(i); },
                             *m_PlayerDataList[static_cast<size_t>(index)]);
    return obj;
}

template <class Derived, class Item, class Data, class ListData, TBAE_CACHE_TYPE kPoolType>
void LUListFiller<Derived, Item, Data, ListData, kPoolType>::Clear() {
    TBAECache* pool = R27_GLOBAL::TBAE_CACHE();
    for (std::unique_ptr<Data>& row : m_PlayerDataList)
        if (pool && row) pool->PushTBAECache(kPoolType, std::move(row));
    // Rows not handed over, as when there is no pool, are destroyed here. Clearing before
    // RefreshItems makes GetItemCount 0 by the time of the redraw.
    m_PlayerDataList.clear();
    RefreshItems();
}

template <class Derived, class Item, class Data, class ListData, TBAE_CACHE_TYPE kPoolType>
void LUListFiller<Derived, Item, Data, ListData, kPoolType>::SetPlayerDataList(ListData& data) {
    m_PlayerDataList.clear();
    for (std::unique_ptr<Data>& row : data.m_PlayList) m_PlayerDataList.push_back(std::move(row));
    // The moves leave null pointers in the source, so it is emptied too and its Count returns to
    // 0.
    data.m_PlayList.clear();
}

template <class Derived, class Item, class Data, class ListData, TBAE_CACHE_TYPE kPoolType>
void LUListFiller<Derived, Item, Data, ListData, kPoolType>::OnListItemClicked(int32_t index) {
    // Guards both the stored selection and the lookup below: an index outside the rows changes
    // nothing and reports nothing.
    if (index < 0 || index >= GetItemCount()) return;
    m_SelectedIndex = index;
    RefreshItems();
    // Without a control the row is still highlighted; just the report is left out.
    if (m_eBType == BTC_TYPE::eBTC_NONE) return;
    // A click on index 0 whose row has batting order 4 sends 4, neither the index nor the 5 shown
    // on screen.
    if (BehaviourExt* handler = Handler.get())
        handler->OnValueChange(static_cast<int32_t>(m_eBType), OrderOf(*m_PlayerDataList[static_cast<size_t>(index)]));
}

template <class Derived, class Item, class Data, class ListData, TBAE_CACHE_TYPE kPoolType>
Data* LUListFiller<Derived, Item, Data, ListData, kPoolType>::GetSelectItem() const {
    // The index can outlast the rows, because Clear and SetPlayerDataList leave it alone: with 5
    // selected and 3 new rows, the result is null.
    if (m_SelectedIndex < 0 || m_SelectedIndex >= static_cast<int32_t>(m_PlayerDataList.size())) return nullptr;
    return m_PlayerDataList[static_cast<size_t>(m_SelectedIndex)].get();
}

template <class Derived, class Item, class Data, class ListData, TBAE_CACHE_TYPE kPoolType>
void LUListFiller<Derived, Item, Data, ListData, kPoolType>::SetSelectLastItem() {
    // An empty list gives -1, which matches no row and makes GetSelectItem return null.
    m_SelectedIndex = GetItemCount() - 1;
    if (ListScrollRect* list = listScrollRect.get()) list->GoToListItem(m_SelectedIndex);
}

// The template bodies are in this source file, so other files can link only to the pairings
// instantiated here; a new row or list type needs its own line.
template class LUListItem<LUList_BatterItem, LUList_BatterData>;
template class LUListItem<LUList_PitcherItem, LUList_PitcherData>;
template class LUListFiller<LUList_BatterItemFiller, LUList_BatterItem, LUList_BatterData, LUList_BatterListData,
                            TBAE_CACHE_TYPE::eCT_LINEUP_LISTBATTER_DATA>;
template class LUListFiller<LUList_PitcherItemFiller, LUList_PitcherItem, LUList_PitcherData, LUList_PitcherListData,
                            TBAE_CACHE_TYPE::eCT_LINEUP_LISTPITCHER_DATA>;

}  // namespace ballpark

/*
 * Draws line-up lists that mix title rows and player rows, and sends their clicks to a handler.
 * The list view calls GetListItem, the record's item type picks ShowTitle or ShowData, and
 * ShowMark then sets the selection mark. The fillers keep plain pointers to records owned
 * elsewhere, so a record has to live until Clear drops it. The handler receives a row index, which
 * GetLineUPItem turns back into the record.
 */
#include "ui/team/LineUPFiller.h"

#include "cards/PlayerCard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/GameUtil.h"
#include "foundation/TINFO.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/team/SelectableListFiller.h"

namespace ballpark {

// Also used by the Start of the selectable batter and pitcher lists. A namespace-level const is
// private to its file by default; the extern declaration in the header is what makes this one
// shared.
const std::vector<BTC_TYPE> kLineupListControls{
    BTC_TYPE::eBTC_TEAM_INFO_LINEUP_SELECT, BTC_TYPE::eBTC_TEAM_INFO_BATTER_SELECT_EQUIP,
    BTC_TYPE::eBTC_TEAM_INFO_BATTER_SELECT_INVEN, BTC_TYPE::eBTC_TEAM_INFO_PITCHER_SELECT_EQUIP,
    BTC_TYPE::eBTC_TEAM_INFO_PITCHER_SELECT_INVEN};

namespace {

// The first order, counted from 0, that is on the bench: batter orders 0 to 8 show as 1 to 9, and
// order 9 shows "벤치".
constexpr int32_t kBatterBench = 9;
constexpr int32_t kPitcherBench = 3;

// Accepts null, so callers can pass a template's group without checking that it is set.
void Show(GameObject* go, bool bShow) {
    if (go && go->activeSelf() != bShow) go->SetActive(bShow);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

}  // namespace

template <class Derived>
void LineUPItemBase<Derived>::Awake() {
    this->useGUILayout(false);
    if (auto* button = this->template GetComponent<engine::Button>()) button->onClick().AddListener([this] { OnClick(); });
}

template <class Derived>
void LineUPItemBase<Derived>::ShowTitle(const LineUPItemData& record) {
    // Both groups are switched each time, because the same row object can show a title at one draw
    // and a player at the next.
    Show(m_AObject[0].get(), true);
    Show(m_AObject[1].get(), false);
    SetText(m_TitleText.get(), record.m_TitleString);
}

template <class Derived>
void LineUPItemBase<Derived>::ShowData(const LineUPItemData& record, std::function<void(int32_t)> callBack,
                                       int32_t benchFrom, bool bCurrentPosition) {
    Show(m_AObject[0].get(), false);
    Show(m_AObject[1].get(), true);
    m_CallBack = std::move(callBack);
    const PlayerCard* card = record.m_PlayerCard;
    // The callback is stored before this check, so a row without a card still reports its clicks.
    if (!card) return;
    const int32_t order = card->BATTING_ORDER();
    SetText(m_DataType[0].get(), order < benchFrom ? std::to_string(order + 1) : "벤치");
    SetText(m_DataType[1].get(), std::to_string(card->CUR_LEVEL()));
    SetText(m_DataType[2].get(), card->GetPlayerName());
    const DEF_POSITION position = bCurrentPosition ? card->DEFENSE_POSITION() : card->MainPosition();
    SetText(m_DataType[3].get(), GameUtil::GetMainPositionName(position, PLAYER_SUB_POSITION::ePSP_NONE));
}

template <class Derived>
void LineUPItemBase<Derived>::ShowMark(const LineUPItemData& record) {
    if (engine::Image* mark = m_Selected.get())
        Show(mark->gameObject(), record.m_eSelectType == LIST_SELECT_TYPE::eLST_FIRST ||
                                     record.m_eSelectType == LIST_SELECT_TYPE::eLST_SECOND);
}

void LineUPItem::Initialize(int32_t index, std::function<void(int32_t)> callBack, const LineUPItemData& record) {
    m_ItemIndex = index;
    // One case at most runs, so callBack is moved no more than once.
    switch (record.m_eItemType) {
        case LIST_ITEM_TYPE::eLIT_PITCHER_DATA: ShowData(record, std::move(callBack), kPitcherBench, true); break;
        case LIST_ITEM_TYPE::eLIT_BATTER_DATA: ShowData(record, std::move(callBack), kBatterBench, false); break;
        case LIST_ITEM_TYPE::eLIT_SPACER: ShowTitle(record); break;
        // A new record starts as eLIT_DATA and lands here unless its type is set, leaving both
        // groups as they were.
        default: break;
    }
    ShowMark(record);
}

void PitcherLineUPItem::Initialize(int32_t index, std::function<void(int32_t)> callBack, const LineUPItemData& record) {
    m_ItemIndex = index;
    // Pitchers listed here use the batter threshold: order 3 shows "4", where a pitcher row of
    // LineUPItem would show "벤치".
    if (record.m_eItemType == LIST_ITEM_TYPE::eLIT_SPACER)
        ShowTitle(record);
    else
        ShowData(record, std::move(callBack), kBatterBench, false);
    ShowMark(record);
}

template <class Derived, class Item>
void LineUPFillerBase<Derived, Item>::Start() {
    ParseListControlAtStart(BTEventString, *this, kLineupListControls, m_eBType);
    if (!Handler) Handler = TINFO::PMANAGER();
}

template <class Derived, class Item>
GameObject* LineUPFillerBase<Derived, Item>::GetListItem(int32_t index, int32_t, GameObject* obj) {
    obj = ListRowObject(obj, listItemPrefab.get());
    if (obj == nullptr) return nullptr;
    if (index >= 0 && index < GetItemCount())
        if (auto* item = obj->template GetComponent<Item>())
            item->Initialize(index, [this](int32_t i) { OnListItemClicked(i); }, *m_PlayerDataList[static_cast<size_t>(index)]);
    return obj;
}

template <class Derived, class Item>
LineUPItemData* LineUPFillerBase<Derived, Item>::GetLineUPItem(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_PlayerDataList.size())) return nullptr;
    return m_PlayerDataList[static_cast<size_t>(index)];
}

template <class Derived, class Item>
void LineUPFillerBase<Derived, Item>::OnListItemClicked(int32_t index) {
    // No selection is kept here. The mark follows the record's m_eSelectType, so it moves only
    // when that field changes and the rows are redrawn.
    if (m_eBType == BTC_TYPE::eBTC_NONE) return;
    if (BehaviourExt* handler = Handler.get()) handler->OnValueChange(static_cast<int32_t>(m_eBType), index);
}

template <class Derived, class Item>
void LineUPFillerBase<Derived, Item>::GotoFirstItem() {
    if (GetItemCount() == 0) return;
    if (ListScrollRect* list = listScrollRect.get()) list->GoToListItem(0);
}

template <class Derived, class Item>
void LineUPFillerBase<Derived, Item>::GotoLastItem() {
    // Without this check an empty list would ask the view for index -1; with 12 rows the target is
    // index 11.
    if (GetItemCount() == 0) return;
    if (ListScrollRect* list = listScrollRect.get()) list->GoToListItem(GetItemCount() - 1);
}

LineUPItemData* LineUPFiller::GetFirstData() const {
    // With a title at index 0 and a player at index 1, the player's record is returned. Null
    // records are passed over as well.
    for (LineUPItemData* record : m_PlayerDataList)
        if (record && record->m_eItemType != LIST_ITEM_TYPE::eLIT_SPACER) return record;
    return nullptr;
}

// Each row and filler type needs its instantiation here, since the template bodies are not visible
// to files that include just the header.
template class LineUPItemBase<LineUPItem>;
template class LineUPItemBase<PitcherLineUPItem>;
template class LineUPFillerBase<LineUPFiller, LineUPItem>;
template class LineUPFillerBase<PitcherLineUPFiller, PitcherLineUPItem>;

}  // namespace ballpark

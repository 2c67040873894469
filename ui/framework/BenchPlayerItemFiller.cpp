/*
 * Feeds a scroll list with bench cards and turns a tap on a row into a report to a handler. Start
 * settles the control and the handler, FillBench copies a team's cards, and GetListItem builds or
 * reuses a row for one card. A tap travels from the row's button through OnClick and the stored
 * callback to OnListItemClicked. The card vector and the selected index are the shared state, and
 * refilling the vector leaves the index as it was.
 */
#include "ui/framework/BenchPlayerItemFiller.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/GameUtil.h"
#include "foundation/TINFO.h"
#include "match/team/TBAETeam.h"
#include "ui/framework/BTClickEvent.h"

namespace ballpark {

void BenchPlayerItem::Awake() {
    useGUILayout(false);
    // The listener captures this row by pointer. A row without a button still shows its card but
    // takes no taps.
    if (auto* button = GetComponent<engine::Button>()) button->onClick().AddListener([this] { OnClick(); });
}

void BenchPlayerItem::Initialize(int32_t index, bool /*bSelected*/, std::function<void(int32_t)> callBack,
                                 const PlayerCard& card) {
    m_ItemIndex = index;
    m_CallBack = std::move(callBack);
    if (engine::Text* name = m_PlayerName.get()) name->text(card.GetPlayerName());
    const DEF_POSITION current = card.DEFENSE_POSITION();
    // These two positions say that a player is on the bench, not where he plays, so the main
    // position is named instead.
    const bool substitute = current == DEF_POSITION::ePDP_SUB_BATTER || current == DEF_POSITION::ePDP_SUB_PITCHER;
    if (engine::Text* position = m_PlayerPosition.get())
        position->text(GameUtil::GetDefensePositionName_Eng(substitute ? card.MainPosition() : current));
}

void BenchPlayerItem::OnClick() {
    // A copy runs: the choice redraws the list, which gives this row a new callback meanwhile.
    if (const std::function<void(int32_t)> callBack = m_CallBack) callBack(m_ItemIndex);
}

void BenchPlayerItemFiller::Start() {
    static const std::vector<BTC_TYPE> kBenchControls{BTC_TYPE::eBTC_COMMON_ATTACK_CHANGE_SUB,
                                                      BTC_TYPE::eBTC_COMMON_DEFENSE_CHANGE_SUB};
    ParseListControlAtStart(BTEventString, *this, kBenchControls, m_eBType);
    if (!Handler) Handler = TINFO::PMANAGER();
}

void BenchPlayerItemFiller::Clear() {
    m_PlayerDataList.clear();
    RefreshItems();
}

void BenchPlayerItemFiller::FillBench(const TBAETeam* team) {
    m_PlayerDataList.clear();
    // A null team skips the copying but not the redraw below, so the view still learns that the
    // list is now empty.
    if (team != nullptr)
        for (const PlayerCard* card : team->GetBenchCards(m_ePosition)) m_PlayerDataList.push_back(*card);
    RefreshItems();
}

void BenchPlayerItemFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

GameObject* BenchPlayerItemFiller::GetListItem(int32_t index, int32_t, GameObject* obj) {
    // A row passed in is reused and overwritten by Initialize; a new one is cloned from the
    // template when there is none.
    if (obj == nullptr) {
        BenchPlayerItem* row = m_BenchPlayerItem.get();
        if (row == nullptr) return nullptr;
        obj = Object::Instantiate(row->gameObject());
    }
    // An index outside the list leaves the row's content untouched. The callback captures this
    // filler, which must therefore outlive the taps on its rows.
    if (index >= 0 && index < GetItemCount())
        if (auto* item = obj->GetComponent<BenchPlayerItem>())
            item->Initialize(index, false, [this](int32_t i) { OnListItemClicked(i); },
                             m_PlayerDataList[static_cast<size_t>(index)]);
    return obj;
}

void BenchPlayerItemFiller::OnListItemClicked(int32_t index) {
    if (index < 0 || index >= GetItemCount()) return;
    m_SelectedIndex = index;
    RefreshItems();
    const PlayerCard& card = m_PlayerDataList[static_cast<size_t>(index)];
    const uint32_t id = m_eIDType == ID_TYPE::eIT_TBL_ID ? card.TBL_CARD_ID() : card.UNIQUE_ID();
    // Without a control the selection and the redraw above still stand; the report alone is
    // dropped.
    if (m_eBType == BTC_TYPE::eBTC_NONE) return;
    if (BehaviourExt* handler = Handler.get())
        handler->OnValueChange(static_cast<int32_t>(m_eBType), static_cast<int32_t>(id));
}

const PlayerCard* BenchPlayerItemFiller::GetSelectItem() const {
    if (m_SelectedIndex < 0 || m_SelectedIndex >= static_cast<int32_t>(m_PlayerDataList.size())) return nullptr;
    // The pointer goes into the vector, so a later add, fill or clear can invalidate it.
    return &m_PlayerDataList[static_cast<size_t>(m_SelectedIndex)];
}

void BenchPlayerItemFiller::SetSelectLastItem() {
    // Five cards give index 4. An empty list gives -1, for which GetSelectItem returns null. The
    // handler is not told of this selection.
    m_SelectedIndex = GetItemCount() - 1;
    if (ListScrollRect* list = listScrollRect.get()) list->GoToListItem(m_SelectedIndex);
}

}  // namespace ballpark

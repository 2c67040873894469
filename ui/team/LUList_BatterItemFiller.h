#pragma once
// The selectable line-up lists: LUList_BatterItemFiller (rows LUList_BatterItem over pooled
// LUList_BatterData) and its twin LUList_PitcherItemFiller (LUList_PitcherItem, LUList_PitcherData).
// The lists LUList_BatterListData / LUList_PitcherListData hand a prepared set of rows to a filler,
// which takes them; Clear gives them back to the object pool. A click highlights the row (the
// selectable rows' colours) and reports the row's batting order or pitcher number, not its index,
// to the handler with the list's control, which must be a line-up selection (kLineupListControls).
//
//     LUList_BatterListData data;
//     data.AddData(row);                 // a row from the pool, UpdateData(card) done
//     filler->SetPlayerDataList(data);
//     filler->RefreshItems();
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "match/players/TBAECache.h"
#include "ui/framework/ListScrollRect.h"
#include "ui/team/LUList_BatterData.h"
#include "ui/team/LUList_PitcherData.h"

namespace ballpark {

template <class Data>
class LUListData {
public:
    int32_t Count() const { return static_cast<int32_t>(m_PlayList.size()); }
    void Initialize() { m_PlayList.clear(); }
    void AddData(std::unique_ptr<Data> data) { m_PlayList.push_back(std::move(data)); }
    // None outside the list.
    Data* GetData(int32_t index) const {
        return index >= 0 && index < Count() ? m_PlayList[static_cast<size_t>(index)].get() : nullptr;
    }

    std::vector<std::unique_ptr<Data>> m_PlayList;
};

class LUList_BatterListData : public LUListData<LUList_BatterData> {};
class LUList_PitcherListData : public LUListData<LUList_PitcherData> {};

template <class Derived, class Data>
class LUListItem : public Cloneable<Derived> {
public:
    std::array<Ref<engine::Text>, 4> m_Text;  // order, level, name, position
    Ref<engine::Image> m_BG;
    int32_t m_ItemIndex = 0;
    std::function<void(int32_t)> m_CallBack;

    void Awake() override;
    // The row's texts (order or number + 1, level, name, position), its callback and background.
    void Initialize(int32_t index, bool bSelected, std::function<void(int32_t)> callBack, const Data& row);
    void OnClick() {
        if (const std::function<void(int32_t)> callBack = m_CallBack) callBack(m_ItemIndex);
    }
};

class LUList_BatterItem : public LUListItem<LUList_BatterItem, LUList_BatterData> {};
class LUList_PitcherItem : public LUListItem<LUList_PitcherItem, LUList_PitcherData> {};

template <class Derived, class Item, class Data, class ListData, TBAE_CACHE_TYPE kPoolType>
class LUListFiller : public Cloneable<Derived>, public IContentFiller {
public:
    Ref<ListScrollRect> listScrollRect;
    Ref<Item> listItemPrefab;
    std::string BTEventString;
    Ref<BehaviourExt> Handler;

    LUListFiller() = default;
    // A copy of a template's filler takes its settings, not the rows the original holds.
    LUListFiller(const LUListFiller& other)
        : Cloneable<Derived>(other), IContentFiller(other), listScrollRect(other.listScrollRect),
          listItemPrefab(other.listItemPrefab), BTEventString(other.BTEventString), Handler(other.Handler),
          m_eBType(other.m_eBType), m_SelectedIndex(other.m_SelectedIndex) {}

    void Awake() override { this->useGUILayout(false); }
    void Start() override;

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return static_cast<int32_t>(m_PlayerDataList.size()); }
    int32_t GetItemType(int32_t) override { return 0; }

    // Gives every row back to the object pool, empties the list and redraws it.
    void Clear();
    // Empties the list and takes the list data's rows in order.
    void SetPlayerDataList(ListData& data);
    void AddPlayerData(std::unique_ptr<Data> row) { m_PlayerDataList.push_back(std::move(row)); }
    void RefreshItems() {
        if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
    }
    // Highlights the row, redraws the list and reports its order or number.
    void OnListItemClicked(int32_t index);
    // The highlighted row; none outside the list.
    Data* GetSelectItem() const;
    void SetSelectLastItem();

    BTC_TYPE CONTROL() const { return m_eBType; }
    int32_t SELECTED_INDEX() const { return m_SelectedIndex; }

protected:
    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    std::vector<std::unique_ptr<Data>> m_PlayerDataList;
    int32_t m_SelectedIndex = 0;
};

class LUList_BatterItemFiller
    : public LUListFiller<LUList_BatterItemFiller, LUList_BatterItem, LUList_BatterData, LUList_BatterListData,
                          TBAE_CACHE_TYPE::eCT_LINEUP_LISTBATTER_DATA> {};
class LUList_PitcherItemFiller
    : public LUListFiller<LUList_PitcherItemFiller, LUList_PitcherItem, LUList_PitcherData, LUList_PitcherListData,
                          TBAE_CACHE_TYPE::eCT_LINEUP_LISTPITCHER_DATA> {};

}  // namespace ballpark

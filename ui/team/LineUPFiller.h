#pragma once
// The line-up lists over LineUPItemData records (title rows and player rows with a selection
// mark), each a filler of a list view (ListScrollRect) reporting a click on a row to its handler as
// a value change of its control with the row index:
//
// - LineUPFiller with rows LineUPItem: batter rows (eLIT_BATTER_DATA) show order + 1 below 9 else
//   "벤치" and the main position; pitcher rows (eLIT_PITCHER_DATA) order + 1 below 3 else "벤치" and
//   the current position; title rows (eLIT_SPACER) their title; other kinds only their mark.
// - PitcherLineUPFiller with rows PitcherLineUPItem: every kind but a title is a batter-style row.
//
// The control (BTEventString) must be one of the line-up selections (eBTC_TEAM_INFO_LINEUP_SELECT,
// the batter and pitcher selections 406-409): another id is logged and the list reports nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "ui/framework/ListScrollRect.h"
#include "ui/team/LineUPItemData.h"

namespace ballpark {

// The line-up selections a line-up list may report with.
extern const std::vector<BTC_TYPE> kLineupListControls;

template <class Derived>
class LineUPItemBase : public Cloneable<Derived> {
public:
    std::array<Ref<GameObject>, 2> m_AObject;  // 0 the title group, 1 the data group
    Ref<engine::Text> m_TitleText;
    std::array<Ref<engine::Text>, 4> m_DataType;  // order, level, name, position
    Ref<engine::Image> m_Selected;
    int32_t m_ItemIndex = 0;
    std::function<void(int32_t)> m_CallBack;

    void Awake() override;
    void OnClick() {
        if (const std::function<void(int32_t)> callBack = m_CallBack) callBack(m_ItemIndex);
    }

protected:
    void ShowTitle(const LineUPItemData& record);
    // A player row: the groups, the callback, order (+ 1 below the bench threshold, else "벤치"),
    // level, name and the position's short name.
    void ShowData(const LineUPItemData& record, std::function<void(int32_t)> callBack, int32_t benchFrom,
                  bool bCurrentPosition);
    void ShowMark(const LineUPItemData& record);
};

class LineUPItem : public LineUPItemBase<LineUPItem> {
public:
    void Initialize(int32_t index, std::function<void(int32_t)> callBack, const LineUPItemData& record);
};

class PitcherLineUPItem : public LineUPItemBase<PitcherLineUPItem> {
public:
    void Initialize(int32_t index, std::function<void(int32_t)> callBack, const LineUPItemData& record);
};

template <class Derived, class Item>
class LineUPFillerBase : public Cloneable<Derived>, public IContentFiller {
public:
    Ref<ListScrollRect> listScrollRect;
    Ref<Item> listItemPrefab;
    std::string BTEventString;
    Ref<BehaviourExt> Handler;

    void Awake() override { this->useGUILayout(false); }
    void Start() override;

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return static_cast<int32_t>(m_PlayerDataList.size()); }
    int32_t GetItemType(int32_t) override { return 0; }

    void Clear() {
        m_PlayerDataList.clear();
        RefreshItems();
    }
    // Appends a record (borrowed); the list is redrawn by RefreshItems.
    void AddPlayerData(LineUPItemData* record) { m_PlayerDataList.push_back(record); }
    // The record at the index; none outside the list.
    LineUPItemData* GetLineUPItem(int32_t index) const;
    void RefreshItems() {
        if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
    }
    // Reports the row index to the handler with the list's control.
    void OnListItemClicked(int32_t index);
    void GotoFirstItem();
    void GotoLastItem();

    BTC_TYPE CONTROL() const { return m_eBType; }

protected:
    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    std::vector<LineUPItemData*> m_PlayerDataList;
};

class LineUPFiller : public LineUPFillerBase<LineUPFiller, LineUPItem> {
public:
    // The first record that is not a title row; none.
    LineUPItemData* GetFirstData() const;
};

class PitcherLineUPFiller : public LineUPFillerBase<PitcherLineUPFiller, PitcherLineUPItem> {};

}  // namespace ballpark

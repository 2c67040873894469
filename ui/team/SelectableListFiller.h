#pragma once
// The one mechanism of the team lists whose rows highlight a choice (the schedule list, the season
// and split record lists): a filler of a list view (ListScrollRect) over borrowed row data, and its
// row, which a tap on its button calls back with the row's index.
//
//     class SPBatterRecordListFiller
//         : public SelectableListFiller<SPBatterRecordListFiller, SPBatterRecordItem, SPBatterRecordData> {};
//
// A click selects the row and redraws the list; nothing is reported outside it. A selected row is
// (0.11764706, 0.5647059, 1.0); the others are black at alpha 0.314 on even rows and clear on odd
// ones. With no row data a row object is handed back unfilled.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "foundation/Engine.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

// The background of a row of a selectable list.
inline Color SelectableRowColor(int32_t index, bool bSelected) {
    if (bSelected) return Color(0.11764706f, 0.5647059f, 1.0f, 1.0f);
    return Color(0.0f, 0.0f, 0.0f, index % 2 == 0 ? 0.314f : 0.0f);
}

// The row object a filler fills: the one the list view reuses, else a copy of the row template's
// object; none without either.
template <class Item>
GameObject* ListRowObject(GameObject* obj, Item* prefab) {
    if (obj != nullptr) return obj;
    return prefab ? engine::Object::Instantiate(prefab->gameObject()) : nullptr;
}

// The row's shared part: background, index, callback, the button's tap.
template <class Derived>
class SelectableListItem : public Cloneable<Derived> {
public:
    Ref<engine::Image> m_BG;
    int32_t m_ItemIndex = 0;
    std::function<void(int32_t)> m_CallBack;

    void Awake() override {
        this->useGUILayout(false);
        if (auto* button = this->template GetComponent<engine::Button>())
            button->onClick().AddListener([this] { OnClick(); });
    }
    // Calls back with the row's index, when a callback is set.
    void OnClick() {
        if (const std::function<void(int32_t)> callBack = m_CallBack) callBack(m_ItemIndex);
    }

protected:
    void Store(int32_t index, bool bSelected, std::function<void(int32_t)> callBack) {
        m_ItemIndex = index;
        m_CallBack = std::move(callBack);
        if (engine::Image* bg = m_BG.get()) bg->color(SelectableRowColor(index, bSelected));
    }
};

template <class Derived, class Item, class Data>
class SelectableListFiller : public Cloneable<Derived>, public IContentFiller {
public:
    Ref<ListScrollRect> listScrollRect;
    Ref<Item> listItemPrefab;

    void Awake() override { this->useGUILayout(false); }

    GameObject* GetListItem(int32_t index, int32_t /*itemType*/, GameObject* obj) override {
        obj = ListRowObject(obj, listItemPrefab.get());
        if (obj == nullptr) return nullptr;
        if (index >= 0 && index < GetItemCount())
            if (auto* item = obj->template GetComponent<Item>())
                item->Initialize(index, index == selectedListIndex, [this](int32_t i) { OnListItemClicked(i); },
                                 *m_RecordDataList[static_cast<size_t>(index)]);
        return obj;
    }
    int32_t GetItemCount() override { return static_cast<int32_t>(m_RecordDataList.size()); }
    int32_t GetItemType(int32_t) override { return 0; }

    // Empties the list and appends the list's rows (shared, not copied).
    template <class List>
    void SetRecordDataList(const List& list) {
        m_RecordDataList.clear();
        for (int32_t i = 0; i < list.COUNT(); ++i) m_RecordDataList.push_back(list.GetData(i));
    }
    void AddRecordData(Data* data) { m_RecordDataList.push_back(data); }
    // Keeps the rows (the owner's).
    void Clear() {}
    void RefreshItems() {
        if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
    }
    void OnListItemClicked(int32_t index) {
        selectedListIndex = index;
        RefreshItems();
    }
    void SetSelectLastItem() {
        selectedListIndex = GetItemCount() - 1;
        if (ListScrollRect* list = listScrollRect.get()) list->GoToListItem(selectedListIndex);
    }
    // The row data at the selected index; none outside the list.
    Data* GetSelectItem() const {
        if (selectedListIndex < 0 || selectedListIndex >= static_cast<int32_t>(m_RecordDataList.size())) return nullptr;
        return m_RecordDataList[static_cast<size_t>(selectedListIndex)];
    }
    int32_t SELECTED_INDEX() const { return selectedListIndex; }

protected:
    std::vector<Data*> m_RecordDataList;
    int32_t selectedListIndex = 0;
};

// The list that hands a prepared set of borrowed rows to a filler.
template <class Data>
class SelectableRowList {
public:
    int32_t COUNT() const { return static_cast<int32_t>(m_RecordList.size()); }
    void Initialize() { m_RecordList.clear(); }
    void AddData(Data* data) { m_RecordList.push_back(data); }
    // std::out_of_range outside the list.
    Data* GetData(int32_t index) const { return m_RecordList.at(static_cast<size_t>(index)); }

protected:
    std::vector<Data*> m_RecordList;
};

}  // namespace ballpark

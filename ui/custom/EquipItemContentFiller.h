#pragma once
// The glove or bat grid of the customizing screen's equipment page. EquipItemContentFiller holds
// the entries shown (the item manager's items, borrowed, and, for a list shorter than twelve,
// empty entries of the first item's item and equip type up to twelve: three full rows), marks the
// last equipped item as chosen (none while the list has no worn item), feeds its list view four entries a row and reports a newly chosen
// entry as a value change of its handler (the play manager unless one is set) with its id and the
// entry's index. EquipItem is one row of four cells, bound by path below the row object (the page
// adds the component to the template's row):
//
//     Item{c}             the cell's button (c = 0-3); its object is the cell's visibility
//     Item{c}/Icon        "UIPrefabs/Texture/NewItemIcon/{m_IconFileName}" when one is found
//     Item{c}/Select      the chosen mark
//     Item{c}/EquipMark   the equipped mark
//     Item{c}/BG          the empty cell's background
//
// An empty entry's cell cannot be pressed; pressing the chosen entry again reports nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "ui/custom/EquipItemCells.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class ItemData;

class EquipItem : public Cloneable<EquipItem>, public EquipCellRow {
public:
    static constexpr const char* kIconPath = "UIPrefabs/Texture/NewItemIcon/{0}";

    EquipItem() = default;

    std::array<Ref<GameObject>, ITEM_SIZE> m_EquipMark;
    std::array<Ref<GameObject>, ITEM_SIZE> m_BG;

    // Binds the cells by path and their buttons.
    void Awake() override;
    void InitItem(int32_t cell, int32_t index, bool bSelected, const ItemData& item, std::function<void(int32_t)> onClick);
};

class EquipItemContentFiller : public Cloneable<EquipItemContentFiller>, public IContentFiller {
public:
    static constexpr int32_t kMinEntries = 12;

    EquipItemContentFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<GameObject> listItemPrefab;  // carries the row component
    std::string BTEventString;
    Ref<BehaviourExt> Handler;

    void Awake() override { useGUILayout(false); }
    // Parses the name and takes the play manager as the handler when none is set.
    void Start() override;
    void AllowControls(std::set<BTC_TYPE> allowed) { m_Allowed = std::move(allowed); }

    GameObject* GetListItem(int32_t row, int32_t itemType, GameObject* obj) override;
    // Rows of four entries.
    int32_t GetItemCount() override { return (ENTRY_COUNT() + EquipCellRow::ITEM_SIZE - 1) / EquipCellRow::ITEM_SIZE; }
    int32_t GetItemType(int32_t) override { return 0; }

    // The entries: the items (a gone one as an empty entry), padded with empty entries to twelve
    // when fewer; the last item equipped becomes the chosen one, and a list without one has none
    // chosen (-1).
    void SetDataList(const ItemManager::ItemList& items);
    void RefreshItems();
    void GoToListItem(int32_t row);
    // A cell's press: a new index is chosen, redrawn and reported; the chosen one does nothing.
    void OnClickItem(int32_t index);

    int32_t ENTRY_COUNT() const { return static_cast<int32_t>(m_ItemList.size()); }
    const ItemData* GetItem(int32_t index) const;
    int32_t SELECTED_INDEX() const { return m_SelectedIndex; }
    BTC_TYPE CONTROL() const { return m_eBType; }

protected:
    // Whether the item is the one the list shows as chosen.
    virtual bool IsSelectedItem(const ItemData& item) const;
    // Draws one cell of a row object.
    virtual void InitCell(GameObject& row, int32_t cell, int32_t index, bool bSelected, const ItemData& item);
    virtual void ShowCell(GameObject& row, int32_t cell, bool bShow);
    void BuildList(const ItemManager::ItemList& items);
    int32_t m_SelectedIndex = -1;

private:
    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    std::vector<ItemData*> m_ItemList;  // borrowed items and the owned empty entries
    std::vector<std::shared_ptr<ItemData>> m_EmptyItems;  // shared: a copied filler shows the same entries
    std::set<BTC_TYPE> m_Allowed;
};

}  // namespace ballpark

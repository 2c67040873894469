/*
 * Fills the scrolling equipment grid, four entries to a row, and keeps track of the chosen one.
 * BuildList turns the given items into a flat list padded with blanks to kMinEntries; GetListItem
 * later maps each row onto that list, and EquipItem draws the cells. A press comes back through
 * OnClickItem, which moves the choice, redraws the rows and tells the handler. The list holds
 * plain pointers, so the given items must live until the next BuildList.
 */
#include "ui/custom/EquipItemContentFiller.h"

#include "data/ItemData.h"
#include "engine/text/Format.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/SIItemTBL.h"
#include "ui/custom/EquipItemCells.h"
#include "ui/team/InvenCardItemFiller.h"

namespace ballpark {

using namespace equip_cells;

// ---- EquipItem ----

void EquipItem::Awake() {
    useGUILayout(false);
    Transform* root = transform();
    BindCells(root);
    for (int c = 0; c < ITEM_SIZE; ++c) {
        m_EquipMark[c] = ObjectAt(root, CellPath(c) + "/EquipMark");
        m_BG[c] = ObjectAt(root, CellPath(c) + "/BG");
    }
}

void EquipItem::InitItem(int32_t cell, int32_t index, bool bSelected, const ItemData& item,
                         std::function<void(int32_t)> onClick) {
    // Stores index and press before drawing; a cell outside the row stops here, which keeps the
    // array accesses below in range.
    if (!KeepCell(cell, index, std::move(onClick))) return;
    const auto c = static_cast<std::size_t>(cell);
    engine::RawImage* icon = m_Icon[c].get();
    if (IsEmpty(item)) {
        // Rows are reused, so both branches set every part; otherwise a blank would keep the marks
        // or icon of the entry shown before.
        if (engine::Button* button = m_ItemGroup[c].get()) button->interactable(false);
        Show(m_Select[c].get(), false);
        Show(m_EquipMark[c].get(), false);
        Show(icon ? icon->gameObject() : nullptr, false);
        Show(m_BG[c].get(), true);
        return;
    }
    if (engine::Button* button = m_ItemGroup[c].get()) button->interactable(true);
    Show(m_Select[c].get(), bSelected);
    Show(m_BG[c].get(), false);
    // The worn mark follows the item's equip slot and the chosen mark the caller's flag, so after
    // a press the two can stand on different cells.
    Show(m_EquipMark[c].get(), item.ITEM_INFO().m_EquipSlot != 0);
    Show(icon ? icon->gameObject() : nullptr, true);
    // A missing icon keeps the cell's earlier texture.
    if (icon)
        if (DataReadManager* data = TINFO::data())
            if (auto texture = data->LoadTexture(Format(kIconPath, item.ITEM_DATA_INFO()->m_IconFileName))) icon->texture(texture);
}

// ---- EquipItemContentFiller ----

void EquipItemContentFiller::Start() {
    m_eBType = ParseListControl(BTEventString, m_Allowed, *this);
    // A handler assigned beforehand is kept; the play manager is only the fallback.
    if (!Handler) Handler = R27_GLOBAL::TPLAY_MANAGER();
}

bool EquipItemContentFiller::IsSelectedItem(const ItemData& item) const { return item.ITEM_INFO().m_EquipSlot != 0; }

void EquipItemContentFiller::SetDataList(const ItemManager::ItemList& items) { BuildList(items); }

void EquipItemContentFiller::BuildList(const ItemManager::ItemList& items) {
    m_ItemList.clear();
    m_EmptyItems.clear();
    // A list without a worn item starts with none chosen, so no choice of an earlier list shows.
    m_SelectedIndex = -1;
    // The lambda reads these by reference: a blank added before the first item with a type gets
    // the default values, later blanks that item's type and equip type.
    ITEM_TYPE keptType{};
    EQUIP_ITEM_TYPE keptEquip{};
    const auto addEmpty = [&] {
        auto empty = std::make_shared<ItemData>();
        empty->SetEmptyData(keptType, keptEquip);
        m_ItemList.push_back(empty.get());
        // m_EmptyItems owns the blanks that m_ItemList merely points to, so the two lists are
        // cleared and filled together.
        m_EmptyItems.push_back(std::move(empty));
    };
    for (ItemData* item : items) {
        // A gone item stays an empty place, so the indexes stay those of the list given.
        if (!item) {
            addEmpty();
            continue;
        }
        // Read before the push, the count is the index this item is about to get. With several
        // worn items the last one wins.
        if (IsSelectedItem(*item)) m_SelectedIndex = ENTRY_COUNT();
        m_ItemList.push_back(item);
        if (const SI_ITEM* row = item->ITEM_DATA_INFO(); row && keptType == ITEM_TYPE{}) {
            keptType = row->m_Type;
            keptEquip = row->m_EquipType;
        }
    }
    while (ENTRY_COUNT() < kMinEntries) addEmpty();
}

void EquipItemContentFiller::InitCell(GameObject& row, int32_t cell, int32_t index, bool bSelected, const ItemData& item) {
    // The handler captures this filler, so the rows must not be pressed after it is gone.
    if (auto* cells = row.GetComponent<EquipItem>())
        cells->InitItem(cell, index, bSelected, item, [this](int32_t i) { OnClickItem(i); });
}

void EquipItemContentFiller::ShowCell(GameObject& row, int32_t cell, bool bShow) {
    if (auto* cells = row.GetComponent<EquipItem>()) cells->SetActive(cell, bShow);
}

GameObject* EquipItemContentFiller::GetListItem(int32_t row, int32_t, GameObject* obj) {
    obj = ListRowObject(obj, listItemPrefab.get());
    if (obj == nullptr || m_ItemList.empty()) return obj;
    for (int32_t c = 0; c < EquipCellRow::ITEM_SIZE; ++c) {
        // Row 2 covers entries 8 to 11; in a list of 10, cells 0 and 1 are filled and cells 2 and
        // 3 hidden.
        const int32_t index = row * EquipCellRow::ITEM_SIZE + c;
        const bool inList = index >= 0 && index < ENTRY_COUNT();
        ShowCell(*obj, c, inList);
        if (inList) InitCell(*obj, c, index, index == m_SelectedIndex, *m_ItemList[static_cast<std::size_t>(index)]);
    }
    return obj;
}

void EquipItemContentFiller::RefreshItems() { RefreshListRows(listScrollRect.get()); }

void EquipItemContentFiller::GoToListItem(int32_t row) {
    if (ListScrollRect* list = listScrollRect.get()) {
        // The list may not have started yet, so it is initialised before the jump.
        if (!list->Initialized()) list->Initialize();
        list->GoToListItem(row);
    }
}

const ItemData* EquipItemContentFiller::GetItem(int32_t index) const {
    return index >= 0 && index < ENTRY_COUNT() ? m_ItemList[static_cast<std::size_t>(index)] : nullptr;
}

void EquipItemContentFiller::OnClickItem(int32_t index) {
    const ItemData* item = GetItem(index);
    // Pressing the chosen entry again neither clears the choice nor notifies the handler, and a
    // blank can't be chosen.
    if (index == m_SelectedIndex || !item || IsEmpty(*item)) return;
    // Set before the refresh, because GetListItem compares against it to place the chosen mark.
    m_SelectedIndex = index;
    RefreshItems();
    // Without an event type the choice still shows in the grid, but nobody is told.
    if (m_eBType == BTC_TYPE::eBTC_NONE) return;
    if (BehaviourExt* handler = Handler.get()) handler->OnValueChange(static_cast<int32_t>(m_eBType), index);
}

}  // namespace ballpark

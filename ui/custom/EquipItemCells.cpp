/*
 * Binds a row's four cells to their parts and routes each button's press to the callback kept for
 * that cell. BindCells comes first; KeepCell may then refill a cell as often as the row is reused.
 */
#include "ui/custom/EquipItemCells.h"

namespace ballpark {

using namespace equip_cells;

void EquipCellRow::BindCells(Transform* row) {
    for (int c = 0; c < ITEM_SIZE; ++c) {
        const std::string cell = CellPath(c);
        m_ItemGroup[c] = PartAt<engine::Button>(row, cell);
        m_Icon[c] = PartAt<engine::RawImage>(row, cell + "/Icon");
        m_Select[c] = ObjectAt(row, cell + "/Select");
        // The listener captures the cell number, not the entry, so a refilled cell needs no new
        // listener. Calling BindCells twice would make one press count twice.
        if (engine::Button* button = m_ItemGroup[c].get()) button->onClick().AddListener([this, c] { OnClick_Item(c); });
    }
}

bool EquipCellRow::KeepCell(int32_t cell, int32_t index, std::function<void(int32_t)> onClick) {
    if (cell < 0 || cell >= ITEM_SIZE) return false;
    m_Index[static_cast<std::size_t>(cell)] = index;
    callback[static_cast<std::size_t>(cell)] = std::move(onClick);
    return true;
}

void EquipCellRow::SetActive(int32_t cell, bool bActive) {
    if (cell < 0 || cell >= ITEM_SIZE) return;
    if (engine::Button* button = m_ItemGroup[static_cast<std::size_t>(cell)].get()) Show(button->gameObject(), bActive);
}

// Runs a copy: the call redraws the list, which may hand this row new handlers meanwhile.
void EquipCellRow::OnClick_Item(int32_t cell) {
    if (cell < 0 || cell >= ITEM_SIZE) return;
    const auto c = static_cast<std::size_t>(cell);
    // A cell that was never given a callback ignores the press.
    if (const std::function<void(int32_t)> call = callback[c]) call(m_Index[c]);
}

}  // namespace ballpark

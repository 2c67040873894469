#pragma once
// What the equipment grids' rows share: EquipCellRow, the four cells' buttons, icons, chosen marks,
// entry indexes and presses, bound by path ("Item{c}", "Item{c}/Icon", "Item{c}/Select"); and the
// small helpers: parts found by path and shown or hidden only when that changes anything, and the
// test for an empty entry (a row of uid 0).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/ItemData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "foundation/Engine.h"
#include "tables/SIItemTBL.h"

namespace ballpark::equip_cells {

inline void Show(GameObject* go, bool bShow) {
    if (go && go->activeSelf() != bShow) go->SetActive(bShow);
}

inline GameObject* ObjectAt(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* PartAt(Transform* root, const std::string& path) {
    GameObject* go = ObjectAt(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

inline bool IsEmpty(const ItemData& item) { return !item.ITEM_DATA_INFO() || item.ITEM_DATA_INFO()->m_UID == 0; }

// The cell's path below its row: "Item0" ... "Item3".
inline std::string CellPath(int cell) { return "Item" + std::to_string(cell); }

}  // namespace ballpark::equip_cells

namespace ballpark {

class EquipCellRow {
public:
    static constexpr int32_t ITEM_SIZE = 4;

    std::array<Ref<engine::Button>, ITEM_SIZE> m_ItemGroup;
    std::array<Ref<engine::RawImage>, ITEM_SIZE> m_Icon;
    std::array<Ref<GameObject>, ITEM_SIZE> m_Select;
    std::array<int32_t, ITEM_SIZE> m_Index{-1, -1, -1, -1};
    std::array<std::function<void(int32_t)>, ITEM_SIZE> callback;

    // Shows or hides the cell's object.
    void SetActive(int32_t cell, bool bActive);
    // The cell's press: its callback with the cell's entry index, when it has one.
    void OnClick_Item(int32_t cell);

protected:
    // Binds each cell's button, icon and chosen mark below the row, and the button's press.
    void BindCells(Transform* row);
    // Keeps the cell's entry index and press; false for a cell outside the row.
    bool KeepCell(int32_t cell, int32_t index, std::function<void(int32_t)> onClick);
};

}  // namespace ballpark

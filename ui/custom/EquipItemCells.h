#pragma once
// The small helpers the equipment grids' rows share: parts found by path below a cell and shown or
// hidden only when that changes anything, and the test for an empty entry (a row of uid 0).
#include <string>

#include "data/ItemData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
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

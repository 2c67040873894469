#pragma once
// The two steps every friend tab takes when it fetches a pooled row object (CFriendScrollUiBack): out
// of the pool by parity, then placed under the rows' parent; and the step that gives one back.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "ui/friend/CFriendScrollUiBack.h"

namespace ballpark {

// The first pooled row of that parity, taken out of the pool; none when the pool has none.
template <class Row>
std::shared_ptr<Row> TakePooledRow(std::vector<std::shared_ptr<Row>>& pool, bool bOrign0) {
    auto it = std::find_if(pool.begin(), pool.end(), [&](const auto& held) { return held->m_bOrign0 == bOrign0; });
    if (it == pool.end()) return nullptr;
    std::shared_ptr<Row> row = *it;
    pool.erase(it);
    return row;
}

// A fetched row object under the rows' parent at sibling position root index + counter + 2 (a
// position past the end places it last); the counter grows by 2 and the position is kept as the
// current one; scale (1, 1, 1), shown.
void PlaceFriendRow(GameObject* obj, Transform* parent, int32_t rootIndex, int32_t& hiearcyCount,
                    int32_t& curHiearcyCount);
// A row object given back: hidden and parked.
void ParkFriendRow(GameObject* obj, Transform* parking);

}  // namespace ballpark

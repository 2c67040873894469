/*
 * Attaches a row object to the list at its place, or hides and parks it.
 */
#include "ui/friend/FriendPooledRow.h"

namespace ballpark {

void PlaceFriendRow(GameObject* obj, Transform* parent, int32_t rootIndex, int32_t& hiearcyCount,
                    int32_t& curHiearcyCount) {
    if (!obj) return;
    obj->transform()->SetParent(parent, false);
    // With root index 3 and the counter at 0 the row lands at 5, the next one at 7.
    const int32_t position = rootIndex + hiearcyCount + 2;
    hiearcyCount += 2;
    curHiearcyCount = position;
    // Sibling positions count within the parent, so this follows SetParent.
    obj->transform()->SetSiblingIndex(position);
    obj->transform()->localScale({1.0f, 1.0f, 1.0f});
    obj->SetActive(true);
}

void ParkFriendRow(GameObject* obj, Transform* parking) {
    if (!obj) return;
    obj->SetActive(false);
    if (parking) obj->transform()->SetParent(parking, false);
}

}  // namespace ballpark

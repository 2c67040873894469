/*
 * Forwards sibling reads and moves to the transform it is given; without a transform a read gives
 * -1 and a move does nothing.
 */
#include "ui/friend/FriendSiblingOrder.h"

namespace ballpark {

int32_t FriendSiblingOrder::GetHierachyIndex(const Transform* tr) { return tr ? tr->GetSiblingIndex() : -1; }

void FriendSiblingOrder::SetHierachyIndex(Transform* tr, int32_t index) {
    if (tr) tr->SetSiblingIndex(index);
}

void FriendSiblingOrder::SetHierachyFirst(Transform* tr) {
    if (tr) tr->SetAsFirstSibling();
}

void FriendSiblingOrder::SetHierachyLast(Transform* tr) {
    if (tr) tr->SetAsLastSibling();
}

}  // namespace ballpark

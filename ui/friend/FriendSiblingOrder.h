#pragma once
// FriendSiblingOrder: the sibling-order helpers of the friend widgets, read and set a transform's
// place among its siblings or move it first or last. Each widget takes the ones it offers with a
// using-declaration. Apart from the notice banner's SetHierachyLast, no flow calls them.
#include <cstdint>

#include "engine/scene/Transform.h"
#include "foundation/Engine.h"

namespace ballpark {

class FriendSiblingOrder {
public:
    // The transform's sibling position, -1 without one.
    static int32_t GetHierachyIndex(const Transform* tr);
    // A position past the end places the transform last.
    static void SetHierachyIndex(Transform* tr, int32_t index);
    static void SetHierachyFirst(Transform* tr);
    static void SetHierachyLast(Transform* tr);
};

}  // namespace ballpark

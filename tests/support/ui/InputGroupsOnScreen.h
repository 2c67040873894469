#pragma once
// The input group an in-game input panel keeps on screen, read from its template's children
// ("STBGroup", "HITManualGroup", "HITBuntGroup", "BTGroup", "PITGroup"): 0 when none is shown, the
// group's input type when exactly one is, -1 when more than one is.
//
//     EXPECT_EQ(test::VisibleInputGroup(panelRoot), 2);   // only the hit stick group
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ballpark::test {

inline int VisibleInputGroup(GameObject* root) {
    const std::pair<const char*, int> groups[] = {
        {"STBGroup", 1}, {"HITManualGroup", 2}, {"HITBuntGroup", 3}, {"BTGroup", 5}, {"PITGroup", 6}};
    int shown = 0;
    for (auto [child, type] : groups)
        if (root->transform()->Find(child)->gameObject()->activeSelf()) shown = shown == 0 ? type : -1;
    return shown;
}

}  // namespace ballpark::test

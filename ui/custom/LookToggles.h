#pragma once
// The look toggles the customizing pages share: a row of toggles bound from "{group}/Item{i}" and
// marked so that exactly the toggle of an index is on (none for -1), without their notices, so
// filling a page raises no look change.
#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Toggle.h"
#include "foundation/Engine.h"

namespace ballpark::look_toggles {

template <std::size_t N>
void Bind(std::array<Ref<engine::Toggle>, N>& toggles, Transform* root, const std::string& group) {
    for (std::size_t i = 0; i < N; ++i) {
        Transform* t = root ? root->Find(group + "/Item" + std::to_string(i)) : nullptr;
        toggles[i] = t ? t->gameObject()->GetComponent<engine::Toggle>() : nullptr;
    }
}

template <std::size_t N>
void Mark(const std::array<Ref<engine::Toggle>, N>& toggles, int index) {
    for (std::size_t i = 0; i < N; ++i)
        if (engine::Toggle* toggle = toggles[i].get()) toggle->SetIsOnWithoutNotify(static_cast<int>(i) == index);
}

inline GameObject* ObjectAt(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace ballpark::look_toggles

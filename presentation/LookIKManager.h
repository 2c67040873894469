#pragma once
// The players' look-at targets, reached as R27_GLOBAL::IKLOOK().
// It holds the 19 look-at slots, which nothing fills.
#include <array>

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class LookIKManager {
public:
    static constexpr int kLookSlotCount = 19;

    LookIKManager() = default;
    virtual ~LookIKManager() = default;

    std::array<Ref<GameObject>, kLookSlotCount> m_LookList{};
};

}  // namespace ballpark

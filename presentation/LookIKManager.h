#pragma once
// The players' look-at targets, reached as R27_GLOBAL::IKLOOK().
// (Least form: the 19 empty look-at slots; the presentation work fills this class in place.)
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

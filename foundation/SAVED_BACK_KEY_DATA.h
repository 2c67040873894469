#pragma once
// The parameters of one back-key action: five slots, of which the back-key manager fills the first two.
#include <any>
#include <array>

#include "foundation/Engine.h"

namespace ballpark {

class SAVED_BACK_KEY_DATA {
public:
    SAVED_BACK_KEY_DATA() = default;
    // Empties all five slots.
    void Clear() {
        for (std::any& param : m_Param) param.reset();
    }

    std::array<std::any, 5> m_Param{};
};

}  // namespace ballpark

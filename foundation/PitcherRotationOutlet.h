#pragma once
// PitcherRotationOutlet: the team's place in its starting-pitcher rotation, as the layers below the
// league manager reach it. The league manager is the one of the running client; the registry hands
// it out (R27_GLOBAL::PITCHER_ROTATION), none before the registry makes it.
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class PitcherRotationOutlet {
public:
    virtual ~PitcherRotationOutlet() = default;
    // The rotation index of the starting pitcher whose turn it is.
    virtual std::uint8_t PITCHER_ROT() const = 0;
};

}  // namespace ballpark

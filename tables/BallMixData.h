#pragma once
// BallMixData: one seven-pitch pattern of a ball-mix level: the kind of each pitch of the cycle as an
// E_DCP_BALL_TYPE value (1, eDBT_FASTBALL, is a fastball step; any other value a breaking pitch).
#include <array>
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class BallMixData {
public:
    std::uint8_t m_Level = 0;
    std::array<std::uint8_t, 7> m_Ball{};
};

}  // namespace ballpark

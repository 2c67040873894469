#pragma once
// OTHER_MATCH_CALC_RATE: the rates of the five steps of one result kind of a calculated match
// between other teams (a row of SIOtherTeamGameCalcTBL).
#include <array>
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class OTHER_MATCH_CALC_RATE {
public:
    std::array<std::int32_t, 5> m_RateStep{};

    template <class IO>
    void Serialize(IO& io) {
        io(m_RateStep);
    }
};

}  // namespace ballpark

#pragma once
// One stored replay as the replay list shows it.
#include <cstdint>

namespace ballpark {

struct REPLAY_FIND_DATA {
    std::int32_t ID = 0;
    std::int32_t SIResult = 0;
    std::int32_t TurnResult = 0;
};

}  // namespace ballpark

#pragma once
// One play mode's saved state as the server reports it after sign-in; kept in the account record.
// Entries come in the game-state snapshot after a count byte, each in field order.
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class PLAY_SAVE_DATA {
public:
    uint8_t m_GameMode = 0;
    uint8_t m_GameType = 0;
    uint8_t m_PlayInning = 0;
    uint8_t m_Advertise = 0;
    uint32_t m_ChallengeStageID = 0;
};

}  // namespace ballpark

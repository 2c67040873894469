#pragma once
// The opponent's two notices as read from the battle server, whole, before anything is kept: the
// base info (the team record, the owner's profile name and URL) and the detail info (each player
// with the costume that came with it, every item, the season records).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/RecordManager.h"
#include "data/ITEM_BASE.h"
#include "foundation/Engine.h"
#include "net/SD_USER_PLAYER_BASE_INFO.h"
#include "foundation/SD_USER_TEAM_BASE_INFO.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark {

struct OTHERTEAM_BASE_ANSWER {
    uint8_t result = 0;  // 0: the info follows
    SD_USER_TEAM_BASE_INFO info;
    std::string profileName;
    std::string profileURL;
};

struct OTHERTEAM_PLAYER {
    std::shared_ptr<SD_USER_PLAYER_BASE_INFO> info;
    PlayerCostumeData costume;
};

struct OTHERTEAM_DETAIL_ANSWER {
    uint8_t result = 0;  // 0: the info follows
    uint32_t teamKey = 0;
    std::vector<OTHERTEAM_PLAYER> players;
    std::vector<ITEM_BASE> items;
    std::vector<PLAYER_CARD_RECORD> batterRecords;
    std::vector<PLAYER_CARD_RECORD> pitcherRecords;
};

}  // namespace ballpark

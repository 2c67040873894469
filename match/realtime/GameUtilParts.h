#pragma once
// GameUtilParts: where the part list that dresses a 3D player and his team customisation come from:
// the item manager's lists, by the game mode of the match and the card; in a real-time match the
// opponent's come from the real-time match manager's view of his team.
#include <cstdint>
#include <optional>

#include "foundation/Engine.h"
#include "foundation/GameUtil.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TEAM_TYPE.h"

namespace ballpark {

class CompactTeamCustomizingData;
class PlayerCard;
enum class GAME_MODE : int32_t;

class GameUtilParts {
public:
    // By the game mode of the match the player plays in (eGM_NONE outside one) and the card; either
    // output may be none: the part list is the builder's own copy, the customisation is borrowed
    // from its owner.
    static void GetPartsIDListAndTSCData(GAME_MODE eGameMode, const PlayerCard* cardInfo, TEAM_TYPE teamType,
                                         SIPLAYER_ROLE eRole, std::uint32_t partsGroupID, std::uint32_t teamNo,
                                         std::optional<GameUtil::PartsIDList>& partsIDList,
                                         const CompactTeamCustomizingData*& TCSDate);
};

}  // namespace ballpark

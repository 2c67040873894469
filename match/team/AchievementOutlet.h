#pragma once
// AchievementOutlet: where the play state's achievement counts go: this turn's achievement list of
// the online match manager (RTPlayManager.AddAchievement). The play state lives below that manager,
// so it reaches it through this interface, which the registry hands out
// (TINFO::ACHIEVEMENT_OUTLET(), the online match manager's side of OnlineMatchOutlet).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class PlayerCard;

class AchievementOutlet {
public:
    virtual ~AchievementOutlet() = default;

    // One entry of this turn's achievement list: the card's team key, the achievement condition
    // (E_ACHIEVEMENT_CONDITION_TYPE) and the count.
    virtual void AddAchievement(const PlayerCard& card, uint8_t kind, int32_t count) = 0;
};

}  // namespace ballpark

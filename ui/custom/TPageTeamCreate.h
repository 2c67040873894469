#pragma once
// TPageTeamCreate: the older team-creation page's two lobby models of its first player, in the
// team's home look as a fielder at (0.4, 0, -0.4) facing the origin in the defence-ready motion, and
// in its away look as a batter at (-0.4, 0, -0.4) facing (-1, 0, 0.4) in the first appearance
// motion. Both take the card's own costume record and the account's team lettering, which must
// outlive the models.
#include <memory>

#include "foundation/Engine.h"

namespace ballpark {

class PlayerCard;
class SD_GAME_ACCOUNT_INFO;
class TBAEUIPlayer;

class TPageTeamCreate {
public:
    TPageTeamCreate();
    ~TPageTeamCreate();
    TPageTeamCreate(const TPageTeamCreate&) = delete;
    TPageTeamCreate& operator=(const TPageTeamCreate&) = delete;

    void Destroy() { DestroyPlayer(); }
    void DestroyPlayer();
    // Refreshes the item manager's default parts for the account's team, then builds both models.
    void BuildPlayer(const SD_GAME_ACCOUNT_INFO& account, const PlayerCard& card);

    TBAEUIPlayer* HOME_PLAYER() const { return m_HomePlayer.get(); }
    TBAEUIPlayer* AWAY_PLAYER() const { return m_AwayPlayer.get(); }

private:
    std::unique_ptr<TBAEUIPlayer> m_HomePlayer;
    std::unique_ptr<TBAEUIPlayer> m_AwayPlayer;
};

}  // namespace ballpark

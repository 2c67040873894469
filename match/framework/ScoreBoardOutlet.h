#pragma once
// ScoreBoardOutlet: the stadium's electronic score board as the match framework and the modes reach
// it, above them in the presentation: filled when a mode sets its match up, showing the batter and
// the pitcher, counting the hits and walks of the turn records, showing the runs of an inning as
// they are booked, and destroyed when the match lets its mode go. The registry hands out the
// client's (TINFO::SCORE_BOARD_OUTLET(): the score board, none before it exists).
#include <cstdint>

#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"

namespace ballpark {

class TBAEPlayInfo;
class TBAEPlayer;

class ScoreBoardOutlet {
public:
    virtual ~ScoreBoardOutlet() = default;

    // The board put on the stadium's score-board object and filled with the play state's live record.
    virtual void FillScoreBoard(const TBAEPlayInfo& play) = 0;
    // The player shown as the batter (or, with bPitcher, as the pitcher); none changes nothing.
    virtual void SetPlayerInfo(const TBAEPlayInfo& play, const TBAEPlayer* player, bool bPitcher) = 0;
    // Adds a hit (0) or a base on balls (1) for the attacking team.
    virtual void UpdateElectricScoreBoard(const TBAEPlayInfo& play, int32_t nType) = 0;
    // The runs of a team in the inning of that half-inning index, and its total.
    virtual void UpdateScore(int32_t inning, TEAM_TYPE eType, int32_t score, int32_t inningScore) = 0;
    // The board's home-run animation.
    virtual void PlayHRAni() = 0;
    // The board's canvas destroyed.
    virtual void Destory() = 0;
};

}  // namespace ballpark

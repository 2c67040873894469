#pragma once
// LeagueTable: the batting figures of a run of simulated matches, as a season's league table gives
// them, beside a major-league season's, so that anyone can see whether the simulated match plays
// like baseball: runs, batting average, on-base average, home runs and double plays a team-game,
// strike-outs and walks a plate appearance, extra-base hits a home run and pitches a plate
// appearance. Fed with the plate appearances the simulated match finishes, one match at a time.
#include <cstdint>
#include <ostream>
#include <vector>

#include "match/modes/TMatchPlayQRB9SIMPlay.h"

namespace ballpark::tools {

class LeagueTable {
public:
    // One match's plate appearances, in the order played.
    void AddMatch(const std::vector<PLATE_APPEARANCE_LINE>& lines);

    int64_t TEAM_GAMES() const { return 2 * m_Matches; }
    int64_t PLATE_APPEARANCES() const { return m_PA; }
    // Matches each side won (a tie counts for neither).
    int64_t AWAY_WINS() const { return m_AwayWins; }
    int64_t HOME_WINS() const { return m_HomeWins; }
    double RunsPerTeamGame() const;
    double BattingAverage() const;
    double OnBaseAverage() const;
    double HomeRunsPerTeamGame() const;
    double StrikeOutRate() const;  // of the plate appearances
    double WalkRate() const;       // of the plate appearances, hit by pitch apart
    double DoublePlaysPerTeamGame() const;
    double ExtraBaseHitsPerHomeRun() const;  // doubles and triples
    double PitchesPerPlateAppearance() const;

    // The table: each figure, the major-league figure and their ratio.
    void Print(std::ostream& out) const;

private:
    int64_t m_Matches = 0;
    int64_t m_PA = 0, m_AB = 0, m_Hits = 0, m_Walks = 0, m_HitByPitch = 0, m_Sacrifices = 0;
    int64_t m_Runs = 0, m_HomeRuns = 0, m_ExtraBase = 0, m_StrikeOuts = 0, m_DoublePlays = 0;
    int64_t m_FieldersChoices = 0, m_Pitches = 0, m_AwayWins = 0, m_HomeWins = 0;
};

}  // namespace ballpark::tools

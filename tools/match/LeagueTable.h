#pragma once
// LeagueTable: the figures of a run of matches as a season's league table gives them, beside a
// major-league season's, so that anyone can see whether the matches play like baseball: per
// team-game runs, hits by kind, walks, strike-outs, hit batsmen, steals, caught stealing, errors,
// double plays grounded into, sacrifice bunts, plate appearances and pitchers used; pitches a plate appearance and
// fouls a pitch; the batting, on-base and slugging averages; walks and strike-outs a plate
// appearance; the called third strikes among the strike-outs; and the user's side's and the home
// side's shares of the wins. Each figure is given for both sides together and for each (the user's
// side, away, and the other, home: a side's batting, and its pitchers and errors in the field), with
// a mark where it is more than a quarter off the major-league figure or where the two sides differ by
// more than a quarter.
//
// Fed one match at a time with what the match recorded (MatchTally). It also keeps the checks of the
// records: runs booked on a third out that the batter made before reaching first base or that was a
// force out (no run scores on such a play), and each match's line score, turn records and printed
// lines against each other.
//
// A run of matches that play only their last innings live (the online modes, whose earlier innings
// are recorded scenes) is measured over the innings it played: the major-league figures a team-game
// are scaled to the innings batted.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tools/match/MatchTally.h"

namespace ballpark::tools {

class LeagueTable {
public:
    // What one side (or both together) did over the run.
    struct Side {
        int64_t teamGames = 0;
        int64_t plateAppearances = 0, atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0;
        int64_t walks = 0, hitByPitch = 0, strikeOuts = 0, calledThirdStrikes = 0, sacrificeBunts = 0;
        int64_t doublePlays = 0, runs = 0, pitches = 0, fouls = 0, inningsBatted = 0, outsMade = 0;
        int64_t steals = 0, caughtStealing = 0, pickOffs = 0;
        int64_t errors = 0, pitchersUsed = 0;  // in the field
        void Add(const Side& other);
    };

    // The MLB season's figures; `wholeGames` false for matches whose earlier innings are recorded
    // scenes (only the innings played live are measured).
    explicit LeagueTable(bool wholeGames = true) : m_bWholeGames(wholeGames) {}

    void AddMatch(const MatchTally& match);

    int64_t MATCHES() const { return m_Matches; }
    int64_t TEAM_GAMES() const { return 2 * m_Matches; }
    int64_t PLATE_APPEARANCES() const { return Both().plateAppearances; }
    // Matches each side won (a draw counts for neither); the user's side is away.
    int64_t AWAY_WINS() const { return m_AwayWins; }
    int64_t HOME_WINS() const { return m_HomeWins; }
    int64_t DRAWS() const { return m_Matches - m_AwayWins - m_HomeWins; }
    int64_t SCORELESS_DRAWS() const { return m_ScorelessDraws; }
    // The user's side (away, 0) or the other (home, 1), and both together.
    const Side& SIDE(int side) const { return m_Sides[side == 1 ? 1 : 0]; }
    Side Both() const;

    // Figures of both sides together.
    double RunsPerTeamGame() const;
    double BattingAverage() const;
    double OnBaseAverage() const;
    double SluggingAverage() const;
    double HomeRunsPerTeamGame() const;
    double StrikeOutRate() const;  // of the plate appearances
    double WalkRate() const;       // of the plate appearances, hit batsmen apart
    double DoublePlaysPerTeamGame() const;
    double ExtraBaseHitsPerHomeRun() const;  // doubles and triples
    double PitchesPerPlateAppearance() const;
    double FoulsPerPitch() const;

    // Runs booked on a play that made the half-inning's third out with the batter out before first
    // base or a runner forced out, the matches they were booked in, and one entry per such play: its
    // seed, where it stands and what it was.
    int64_t THIRD_OUT_RUNS() const { return m_ThirdOutRuns; }
    int64_t THIRD_OUT_MATCHES() const { return m_ThirdOutMatches; }
    const std::vector<std::string>& THIRD_OUT_PLAYS() const { return m_ThirdOutPlays; }
    // One entry per match whose line score, turn records and printed lines disagree: its seed and
    // what disagrees.
    const std::vector<std::string>& DISAGREEMENTS() const { return m_Disagreements; }
    // Pitches of one pitcher's appearance: on average and at most, with the seed of the most.
    double PitchesPerAppearance() const;
    // Pitches of a side's first pitcher of a match, on average.
    double PitchesPerStart() const;
    int64_t MOST_PITCHES() const { return m_MostPitches; }
    uint32_t MOST_PITCHES_SEED() const { return m_MostPitchesSeed; }

    // The table: a line on the matches, each figure for both sides, the user's side and the other,
    // the major-league figure, the marks, then the checks.
    void Print(std::ostream& out) const;

    // What a figure's value is over a side (both, or one) of the run.
    using Measure = double (*)(const Side&);
    struct Figure {
        const char* key;
        const char* name;
        Measure value;
        double major;      // the major-league figure, or a negative number for none
        bool perGame;      // a count a team-game, which the live-innings scaling applies to
        const char* format;
    };
    // The figures of the table, in order.
    static const std::vector<Figure>& FIGURES();
    // The mark of a value against the major-league figure (an empty text within a quarter), and of
    // two sides' values ("" when they agree within a quarter).
    static std::string MajorMark(double value, double major);
    static std::string SidesMark(double user, double other);

private:
    // The major-league figure as this run measures it (scaled to the innings batted live).
    double Major(const Figure& figure) const;
    void CheckRecords(const MatchTally& match, const std::array<int32_t, 2>& start);

    bool m_bWholeGames;
    int64_t m_Matches = 0;
    std::array<Side, 2> m_Sides{};
    int64_t m_AwayWins = 0, m_HomeWins = 0, m_ScorelessDraws = 0;
    int64_t m_ThirdOutRuns = 0, m_ThirdOutMatches = 0;
    std::vector<std::string> m_ThirdOutPlays;
    std::vector<std::string> m_Disagreements;
    int64_t m_Appearances = 0, m_AppearancePitches = 0, m_MostPitches = 0;
    int64_t m_Starts = 0, m_StartPitches = 0;
    uint32_t m_MostPitchesSeed = 0;
    // Against a pitcher before his hundredth pitch (0) and from it on (1): the plate appearances
    // on-base average counts (sacrifices apart), times on base, at-bats and total bases.
    std::array<std::array<int64_t, 4>, 2> m_ByFatigue{};
};

}  // namespace ballpark::tools

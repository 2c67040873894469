/*
 * Turns the recorded lines of simulated matches into season-style counts, rates and consistency
 * checks. AddMatch tallies one match into local per-side counts, adds them to the running totals
 * for the away side (0) and the home side (1), then hands the match to CheckRecords, which
 * compares its scores and records. Raw counts are stored and the quotients are worked out on
 * reading, so matches can be added at any point and the table printed in between. Print and the
 * averages read those totals through Both, and the rows of the table come from the measures listed
 * in kFigures.
 */
#include "tools/match/LeagueTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "app/SimulatedMatch.h"

namespace ballpark::tools {

namespace {

using BR = BATTER_RECORD_TYPE;
using RS = RUNNER_STATE;
using Side = LeagueTable::Side;

// Entries of a check's list the table shows, at most.
constexpr std::size_t kShownEntries = 10;
// A pitcher's pitches from which on he counts as tired in the table's split.
constexpr int64_t kTiredPitches = 100;

// A whole of zero or less gives 0.0, so a run without matches, or a side without at-bats, prints
// zeros instead of dividing by zero.
double Ratio(int64_t part, int64_t whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// The divisor is the side's own team-games. One side has one per match and Both has two, so the
// same measure works for either.
double PerGame(int64_t count, const Side& side) { return Ratio(count, side.teamGames); }
// The hit count includes the extra-base hits, so they are taken off here. With 10 hits, 2 of them
// doubles, 1 a triple and 1 a home run, 6 singles remain and TotalBases gives 6 + 4 + 3 + 4 = 17.
int64_t Singles(const Side& s) { return s.hits - s.doubles - s.triples - s.homeRuns; }
int64_t TotalBases(const Side& s) { return Singles(s) + 2 * s.doubles + 3 * s.triples + 4 * s.homeRuns; }
int64_t TimesOnBase(const Side& s) { return s.hits + s.walks + s.hitByPitch; }

// The major-league figures: the 2023 regular season of Major League Baseball, league-wide totals
// over its 4,860 team-games (Baseball-Reference's league batting, pitching and fielding totals),
// rounded. Fouls a pitch and called third strikes are the usual league shares of the Statcast era.
const std::vector<LeagueTable::Figure> kFigures = {
    {"R", "runs", [](const Side& s) { return PerGame(s.runs, s); }, 4.62, true, "%.2f"},
    {"H", "hits", [](const Side& s) { return PerGame(s.hits, s); }, 8.40, true, "%.2f"},
    {"2B", "doubles", [](const Side& s) { return PerGame(s.doubles, s); }, 1.69, true, "%.2f"},
    {"3B", "triples", [](const Side& s) { return PerGame(s.triples, s); }, 0.14, true, "%.2f"},
    {"HR", "home runs", [](const Side& s) { return PerGame(s.homeRuns, s); }, 1.21, true, "%.2f"},
    {"BB", "walks", [](const Side& s) { return PerGame(s.walks, s); }, 3.25, true, "%.2f"},
    {"SO", "strike-outs", [](const Side& s) { return PerGame(s.strikeOuts, s); }, 8.61, true, "%.2f"},
    {"HBP", "hit batsmen", [](const Side& s) { return PerGame(s.hitByPitch, s); }, 0.44, true, "%.2f"},
    {"SB", "stolen bases", [](const Side& s) { return PerGame(s.steals, s); }, 0.72, true, "%.2f"},
    {"CS", "caught stealing", [](const Side& s) { return PerGame(s.caughtStealing, s); }, 0.18, true, "%.2f"},
    {"E", "errors (in the field)", [](const Side& s) { return PerGame(s.errors, s); }, 0.53, true, "%.2f"},
    {"GIDP", "double plays grounded into", [](const Side& s) { return PerGame(s.doublePlays, s); }, 0.68, true, "%.2f"},
    {"SH", "sacrifice bunts", [](const Side& s) { return PerGame(s.sacrificeBunts, s); }, 0.07, true, "%.2f"},
    {"PA", "plate appearances", [](const Side& s) { return PerGame(s.plateAppearances, s); }, 37.9, true, "%.1f"},
    {"P/PA", "pitches a plate appearance", [](const Side& s) { return Ratio(s.pitches, s.plateAppearances); }, 3.90,
     false, "%.2f"},
    {"F/P", "fouls a pitch", [](const Side& s) { return Ratio(s.fouls, s.pitches); }, 0.175, false, "%.3f"},
    {"PIT", "pitchers used (in the field)", [](const Side& s) { return PerGame(s.pitchersUsed, s); }, 4.4, false,
     "%.2f"},
    {"AVG", "batting average", [](const Side& s) { return Ratio(s.hits, s.atBats); }, 0.248, false, "%.3f"},
    {"OBP", "on-base average",
     [](const Side& s) { return Ratio(TimesOnBase(s), s.atBats + s.walks + s.hitByPitch); }, 0.320, false, "%.3f"},
    {"SLG", "slugging average", [](const Side& s) { return Ratio(TotalBases(s), s.atBats); }, 0.414, false, "%.3f"},
    {"BB/PA", "walks a plate appearance", [](const Side& s) { return Ratio(s.walks, s.plateAppearances); }, 0.086,
     false, "%.3f"},
    {"SO/PA", "strike-outs a plate appearance", [](const Side& s) { return Ratio(s.strikeOuts, s.plateAppearances); },
     0.227, false, "%.3f"},
    {"SOc", "called third strikes a strike-out",
     [](const Side& s) { return Ratio(s.calledThirdStrikes, s.strikeOuts); }, 0.25, false, "%.3f"},
};

// The home side's share of the wins in the same season.
constexpr double kMajorHomeWinShare = 0.53;

// The format must hold exactly one conversion for a double, as those in kFigures do. Text beyond
// 31 characters is cut off.
std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Gives the distance from 1 as a signed whole percentage: 1.30 becomes "+30%" and 0.70 becomes
// "-30%".
std::string Percent(double ratio) {
    char text[16];
    std::snprintf(text, sizeof text, "%+.0f%%", (ratio - 1.0) * 100.0);
    return text;
}

// Where a plate appearance stands in the printed lines: "PA 12 (top 3)".
std::string Where(std::size_t index, const PLATE_APPEARANCE_LINE& line) {
    // The index counts from 0 and the printed number from 1.
    return "PA " + std::to_string(index + 1) + " (" + app::SimulatedMatch::HalfInningText(line.inning) + ")";
}

// What makes the runs of a play that made the third out void: the batter put out before he reached
// first base (struck out, or out on his way to first), or a runner forced out; empty for neither.
std::string VoidingOut(const PLATE_APPEARANCE_LINE& line) {
    // The first test that holds names the reason, so a play with both a batter's out and a force
    // is listed once, under the batter.
    if (line.batterState == RS::eRRE_OUT_BATTER) return "the batter struck out";
    if (line.batterState == RS::eRRE_OUT_T_1B) return "the batter was out before first base";
    if (line.record.forcedOuts > 0) return "a runner was forced out";
    return "";
}

// A printed row without the blanks of the empty columns at its end.
void Emit(std::ostream& out, const char* row) {
    // The row's own line break is stripped along with the blanks and one is written back, so
    // callers may pass rows with or without it. A row of nothing but blanks becomes an empty line.
    std::string text = row;
    const std::size_t end = text.find_last_not_of(" \n");
    out << text.substr(0, end == std::string::npos ? 0 : end + 1) << "\n";
}

// A list of entries, each on its own line, at most kShownEntries of them.
void PrintEntries(std::ostream& out, const std::vector<std::string>& entries) {
    // With 13 entries, ten are printed, followed by "and 3 more".
    for (std::size_t i = 0; i < entries.size() && i < kShownEntries; ++i) out << "  " << entries[i] << "\n";
    if (entries.size() > kShownEntries) out << "  and " << entries.size() - kShownEntries << " more\n";
}

}  // namespace

// Sums field by field, so a counter added to Side needs a line here too. Without it AddMatch would
// leave the running totals at zero for that counter.
void LeagueTable::Side::Add(const Side& o) {
    teamGames += o.teamGames;
    plateAppearances += o.plateAppearances;
    atBats += o.atBats;
    hits += o.hits;
    doubles += o.doubles;
    triples += o.triples;
    homeRuns += o.homeRuns;
    walks += o.walks;
    hitByPitch += o.hitByPitch;
    strikeOuts += o.strikeOuts;
    calledThirdStrikes += o.calledThirdStrikes;
    sacrificeBunts += o.sacrificeBunts;
    doublePlays += o.doublePlays;
    runs += o.runs;
    pitches += o.pitches;
    fouls += o.fouls;
    inningsBatted += o.inningsBatted;
    outsMade += o.outsMade;
    steals += o.steals;
    caughtStealing += o.caughtStealing;
    pickOffs += o.pickOffs;
    errors += o.errors;
    pitchersUsed += o.pitchersUsed;
}

const std::vector<LeagueTable::Figure>& LeagueTable::FIGURES() { return kFigures; }

// Starts from a copy of the away side and adds the home side, leaving the stored totals untouched.
// Its teamGames is twice the matches, which makes the per-game figures averages over one team's
// game.
LeagueTable::Side LeagueTable::Both() const {
    Side both = m_Sides[0];
    both.Add(m_Sides[1]);
    return both;
}

// Tallies into locals first, because innings batted and pitchers used are counts of distinct
// values within one match and can be known only after its last line.
void LeagueTable::AddMatch(const MatchTally& match) {
    ++m_Matches;
    std::array<Side, 2> sides{};
    std::array<std::set<int32_t>, 2> innings;
    // Each fielding side's pitchers in the order they came in, with their pitches so far.
    std::array<std::vector<std::pair<uint32_t, int64_t>>, 2> pitchers;
    bool thirdOutRuns = false;
    for (std::size_t i = 0; i < match.lines.size(); ++i) {
        const PLATE_APPEARANCE_LINE& line = match.lines[i];
        // The lowest bit of the half-inning number tells who bats: even is the top with the away
        // side, odd the bottom with the home side. Number 4 is the top of the third, since 4 / 2 =
        // 2 counts innings from 0.
        const std::size_t bat = (line.inning & 1) ? 1 : 0, field = 1 - bat;
        Side& side = sides[bat];
        // A set, so a half-inning counts once however many lines it has.
        innings[bat].insert(line.inning);
        // A line of the runners' play within a plate appearance that goes on holds that plate
        // appearance's pitches so far; the line that ends it counts them.
        const bool countGoesOn = line.turnResult == TURN_RESULT::eTR_NEXT_BALL ||
                                 (line.turnResult == TURN_RESULT::eTR_GET_POINT && !line.record.plateAppearance && line.outs < 3);
        // If a steal's line holds 3 pitches and the line that ends the plate appearance holds 5,
        // only the 5 are added; adding both would give 8. A scoring play by the runners that
        // leaves three outs is counted, as the plate appearance doesn't go on after it.
        if (!countGoesOn) {
            side.pitches += line.pitches;
            side.fouls += line.fouls;
        }
        side.runs += line.runs;
        // A negative difference in outs counts as none, so it can't take away outs already
        // tallied.
        side.outsMade += std::max(line.OutsMade(), 0);
        // Errors belong to the side in the field, unlike the batting and running counts around
        // them.
        sides[field].errors += line.record.errors;
        side.steals += line.record.Count(RUNNER_PLAY_KIND::eRPK_STOLEN_BASE);
        side.caughtStealing += line.record.Count(RUNNER_PLAY_KIND::eRPK_CAUGHT_STEALING);
        side.pickOffs += line.record.Count(RUNNER_PLAY_KIND::eRPK_PICKED_OFF);
        // Holds the pitcher's pitches before this line's own are added. It stays 0 when the line
        // names no pitcher, which puts the plate appearance in the group of pitchers not yet
        // tired.
        int64_t pitchedBefore = 0;
        if (line.pitcherCardID != 0 && !countGoesOn) {
            auto& used = pitchers[field];
            // A linear search over a vector keeps the order of entry, so the front element is the
            // side's first pitcher. A map sorted by card would lose that. A card met again goes on
            // with its earlier count.
            auto it = std::find_if(used.begin(), used.end(), [&](const auto& p) { return p.first == line.pitcherCardID; });
            if (it == used.end()) it = used.insert(used.end(), {line.pitcherCardID, 0});
            pitchedBefore = it->second;
            it->second += line.pitches;
        }

        const TURN_RECORD_SUMMARY& record = line.record;
        // Lines that end no plate appearance have given their runs, outs, steals and errors above
        // and add nothing to the batting counts.
        if (record.plateAppearance) {
            ++side.plateAppearances;
            // The group is chosen by the count at the start of the plate appearance. One that
            // begins after 98 pitches and ends after 104 stays in group 0; the next one falls in
            // group 1.
            std::array<int64_t, 4>& split = m_ByFatigue[pitchedBefore >= kTiredPitches ? 1 : 0];
            if (record.batterRecord == BR::E_BALLS) {
                // A walk and a hit batsman share one batter record, and the pitch's result tells
                // them apart. Both count as a time on base but not as an at-bat, so slots 2 and 3
                // of the split stay as they are.
                ++(line.siResult == SI_RESULT::eSI_DEAD_BALL ? side.hitByPitch : side.walks);
                ++split[0];
                ++split[1];
            } else if (record.sacrificeBunt) {
                // Counts as a plate appearance but not as an at-bat, and stays out of the fatigue
                // split, so it lowers neither the batting nor the on-base average.
                ++side.sacrificeBunts;
            } else {
                // Any other result is an at-bat, including those the switch below has no case for;
                // they leave bases at 0 and so count as outs or other hitless turns.
                ++side.atBats;
                ++split[0];
                ++split[2];
                int64_t bases = 0;
                switch (record.batterRecord) {
                    case BR::E_HIT1: bases = 1; break;
                    case BR::E_HIT2:
                        bases = 2;
                        ++side.doubles;
                        break;
                    case BR::E_HIT3:
                        bases = 3;
                        ++side.triples;
                        break;
                    case BR::E_HOMERUN:
                        bases = 4;
                        ++side.homeRuns;
                        break;
                    case BR::E_STRIKEOUTS:
                        ++side.strikeOuts;
                        if (line.siResult == SI_RESULT::eSI_LOOKING_OUT) ++side.calledThirdStrikes;
                        break;
                    default: break;
                }
                if (bases > 0) {
                    ++side.hits;
                    ++split[1];
                    split[3] += bases;
                }
                // A ball in play that put two or more out, one of them a forced runner (a fly
                // caught with a runner doubled off is no grounder's double play).
                if (line.batted && line.outs - line.outsBefore >= 2 && record.forcedOuts > 0) ++side.doublePlays;
            }
        }

        // No run scores on a play whose third out the batter made before first base or a force out.
        if (line.runs > 0 && line.outsBefore < 3 && line.outs >= 3) {
            const std::string out = VoidingOut(line);
            if (!out.empty()) {
                // The runs stay in the side's total as booked. This check reports them and
                // corrects nothing.
                m_ThirdOutRuns += line.runs;
                thirdOutRuns = true;
                m_ThirdOutPlays.push_back("seed " + std::to_string(match.seed) + ": " + Where(i, line) + ": " +
                                          std::to_string(line.runs) + " run(s) booked on the third out; " + out);
            }
        }
    }
    // The flag makes a match count once, even when several of its plays are listed.
    if (thirdOutRuns) ++m_ThirdOutMatches;
    for (std::size_t s = 0; s < 2; ++s) {
        Side& side = sides[s];
        side.teamGames = 1;
        side.inningsBatted = static_cast<int64_t>(innings[s].size());
        side.pitchersUsed = static_cast<int64_t>(pitchers[s].size());
        // A side for which no line named a pitcher adds no start, so it doesn't pull the average
        // of pitches per start down.
        if (!pitchers[s].empty()) {
            ++m_Starts;
            m_StartPitches += pitchers[s].front().second;
        }
        for (const auto& [card, pitches] : pitchers[s]) {
            ++m_Appearances;
            m_AppearancePitches += pitches;
            // The comparison is strict, so among equal counts the seed of the first one met is
            // kept.
            if (pitches > m_MostPitches) {
                m_MostPitches = pitches;
                m_MostPitchesSeed = match.seed;
            }
        }
        m_Sides[s].Add(side);
    }

    std::array<int32_t, 2> start{0, 0};
    if (!match.lines.empty()) {
        // A line's score already includes its own runs, so they are taken off to get the score
        // before it. A first line in the top half that shows 5-3 with 2 runs gives a start of 3-3.
        // The first line therefore agrees by construction, and the score check tests the ones
        // after it.
        const PLATE_APPEARANCE_LINE& first = match.lines.front();
        const PLATE_APPEARANCE_LINE& last = match.lines.back();
        // A match that starts from a recorded scene starts from the scene's score.
        if (!m_bWholeGames) start = {first.awayScore - ((first.inning & 1) ? 0 : first.runs),
                                     first.homeScore - ((first.inning & 1) ? first.runs : 0)};
        // The last line's score decides the match. A 3-3 draw raises no counter here, because
        // DRAWS derives draws from the matches and the wins; only 0-0 is counted on its own.
        if (last.awayScore > last.homeScore) ++m_AwayWins;
        else if (last.homeScore > last.awayScore) ++m_HomeWins;
        else if (last.awayScore == 0) ++m_ScorelessDraws;
    } else {
        // A match without lines counts as a 0-0 draw.
        ++m_ScorelessDraws;
    }
    CheckRecords(match, start);
}

// Collects every disagreement of one match, then stores at most one entry for it.
void LeagueTable::CheckRecords(const MatchTally& match, const std::array<int32_t, 2>& start) {
    std::vector<std::string> found;
    std::array<int32_t, 2> score = start;
    // The runs the lines book per inning, up to the line after which the play state's line score
    // was held.
    std::array<std::vector<int32_t>, 2> booked;
    for (std::size_t i = 0; i < match.lines.size(); ++i) {
        const PLATE_APPEARANCE_LINE& line = match.lines[i];
        const std::size_t bat = (line.inning & 1) ? 1 : 0;
        score[bat] += line.runs;
        // Lines after the point where the line score was taken are left out, since their runs
        // can't be in it.
        if (i < match.lineScoreLines) {
            std::vector<int32_t>& innings = booked[bat];
            const std::size_t inning = static_cast<std::size_t>(line.inning / 2);
            // Innings skipped on the way are filled with zeros. A match whose first line is in the
            // seventh gets six zero innings before it.
            if (innings.size() <= inning) innings.resize(inning + 1, 0);
            innings[inning] += line.runs;
        }
        if (line.record.runs != line.runs)
            found.push_back(Where(i, line) + ": " + std::to_string(line.runs) + " run(s) booked, " +
                            std::to_string(line.record.runs) + " in the turn's records");
        if (line.awayScore != score[0] || line.homeScore != score[1]) {
            found.push_back(Where(i, line) + ": the line prints " + std::to_string(line.awayScore) + "-" +
                            std::to_string(line.homeScore) + ", the runs booked make " + std::to_string(score[0]) + "-" +
                            std::to_string(score[1]));
            // Goes on from the printed score, so one wrong line is reported once and not again on
            // every line after it.
            score = {line.awayScore, line.homeScore};
        }
    }
    if (match.lineScoreHeld) {
        for (std::size_t s = 0; s < 2; ++s) {
            const std::vector<int32_t>& held = match.lineScore[s];
            // Runs over the longer of the two lists and takes a missing inning as 0. Nine held
            // innings against eight booked ones agree when the ninth holds no runs.
            for (std::size_t i = 0; i < std::max(held.size(), booked[s].size()); ++i) {
                const int32_t h = i < held.size() ? held[i] : 0, b = i < booked[s].size() ? booked[s][i] : 0;
                if (h != b)
                    found.push_back(std::string(s ? "the bottom " : "the top ") + std::to_string(i + 1) +
                                    ": the play state's line score holds " + std::to_string(h) + ", the lines book " +
                                    std::to_string(b));
            }
        }
    }
    if (!match.boardDisagrees.empty()) found.push_back(match.boardDisagrees);
    if (found.empty()) return;
    std::string entry = "seed " + std::to_string(match.seed) + ": " + found.front();
    if (found.size() > 1) entry += " (and " + std::to_string(found.size() - 1) + " more)";
    // Print subtracts the size of this list from the matches to get those that agree, which holds
    // only while a match adds no more than one entry.
    m_Disagreements.push_back(std::move(entry));
}

double LeagueTable::RunsPerTeamGame() const { const Side b = Both(); return PerGame(b.runs, b); }
double LeagueTable::BattingAverage() const { const Side b = Both(); return Ratio(b.hits, b.atBats); }
double LeagueTable::OnBaseAverage() const {
    const Side b = Both();
    // The divisor is at-bats, walks and hit batsmen, without the sacrifice bunts that
    // plateAppearances includes.
    return Ratio(TimesOnBase(b), b.atBats + b.walks + b.hitByPitch);
}
double LeagueTable::SluggingAverage() const { const Side b = Both(); return Ratio(TotalBases(b), b.atBats); }
double LeagueTable::HomeRunsPerTeamGame() const { const Side b = Both(); return PerGame(b.homeRuns, b); }
double LeagueTable::StrikeOutRate() const { const Side b = Both(); return Ratio(b.strikeOuts, b.plateAppearances); }
double LeagueTable::WalkRate() const { const Side b = Both(); return Ratio(b.walks, b.plateAppearances); }
double LeagueTable::DoublePlaysPerTeamGame() const { const Side b = Both(); return PerGame(b.doublePlays, b); }
double LeagueTable::ExtraBaseHitsPerHomeRun() const { const Side b = Both(); return Ratio(b.doubles + b.triples, b.homeRuns); }
double LeagueTable::PitchesPerPlateAppearance() const { const Side b = Both(); return Ratio(b.pitches, b.plateAppearances); }
double LeagueTable::FoulsPerPitch() const { const Side b = Both(); return Ratio(b.fouls, b.pitches); }
// An appearance is one pitcher's work for one side in one match, so the same card in two matches
// counts as two.
double LeagueTable::PitchesPerAppearance() const { return Ratio(m_AppearancePitches, m_Appearances); }

double LeagueTable::PitchesPerStart() const { return Ratio(m_StartPitches, m_Starts); }

double LeagueTable::Major(const Figure& figure) const {
    if (figure.major < 0.0 || m_bWholeGames || !figure.perGame) return figure.major;
    const Side both = Both();
    // A match that begins late in the game, or in the middle of an inning, plays that share of a
    // team-game's 27 outs.
    return figure.major * Ratio(both.outsMade, both.teamGames) / 27.0;
}

std::string LeagueTable::MajorMark(double value, double major) {
    if (major < 0.0) return "";
    // A zero reference can't be divided by, so a value other than zero is marked in words.
    if (major == 0.0) return value == 0.0 ? "" : "above";
    // Against 4.62, a value of 5.80 gives 1.255 and the mark "+26%", while 5.50 gives 1.19 and no
    // mark.
    const double ratio = value / major;
    return ratio < 0.75 || ratio > 1.25 ? Percent(ratio) : "";
}

std::string LeagueTable::SidesMark(double user, double other) {
    if (user == other) return "";
    // The equal case, zero on both sides included, has been dealt with above, so at most one side
    // is zero here and each gets its own wording.
    if (other == 0.0) return "other none";
    if (user == 0.0) return "user none";
    const double ratio = user / other;
    // The lower bound is 1 / 1.25 = 0.8, not 0.75, so swapping the two sides doesn't change
    // whether a pair is marked. Values of 3 and 4 give "user -25%", 4 and 3 give "user +33%".
    return ratio < 1.0 / 1.25 || ratio > 1.25 ? "user " + Percent(ratio) : "";
}

void LeagueTable::Print(std::ostream& out) const {
    const Side both = Both();
    const double innings = Ratio(both.inningsBatted, both.teamGames);
    // The formatted rows share this buffer, so each must be written out before the next one is
    // built.
    char line[192];
    std::snprintf(line, sizeof line,
                  "%lld matches, %lld team-games, %lld plate appearances, %.2f innings batted and %.1f outs made a team-game",
                  static_cast<long long>(m_Matches), static_cast<long long>(TEAM_GAMES()),
                  static_cast<long long>(both.plateAppearances), innings, Ratio(both.outsMade, both.teamGames));
    out << line;
    if (!m_bWholeGames) out << " (the earlier innings are recorded scenes: MLB's figures a team-game are scaled to the outs made)";
    out << "\n";
    std::snprintf(line, sizeof line, "wins: the user's side (away) %lld, the home side %lld, draws %lld (%lld of them 0-0)\n",
                  static_cast<long long>(m_AwayWins), static_cast<long long>(m_HomeWins),
                  static_cast<long long>(DRAWS()), static_cast<long long>(m_ScorelessDraws));
    out << line;
    std::snprintf(line, sizeof line, "%-6s %-34s %8s %8s %8s %8s  %-7s %s\n", "", "a team-game unless named", "all",
                  "user", "other", "MLB", "vs MLB", "sides");
    Emit(out, line);
    for (const Figure& figure : kFigures) {
        // The value for both sides is worked out from the summed counts, not as the mean of the
        // two sides. Sides hitting 10 for 40 and 6 for 20 give 16 / 60 = 0.267, where the mean
        // would be 0.275.
        const double all = figure.value(both), user = figure.value(m_Sides[0]), other = figure.value(m_Sides[1]);
        const double major = Major(figure);
        std::snprintf(line, sizeof line, "%-6s %-34s %8s %8s %8s %8s  %-7s %s\n", figure.key, figure.name,
                      Format(figure.format, all).c_str(), Format(figure.format, user).c_str(),
                      Format(figure.format, other).c_str(), major < 0.0 ? "" : Format(figure.format, major).c_str(),
                      MajorMark(all, major).c_str(), SidesMark(user, other).c_str());
        Emit(out, line);
    }
    // The shares are of all matches, draws included, so the two add up to less than 1 when there
    // are draws.
    const double userShare = Ratio(m_AwayWins, m_Matches), homeShare = Ratio(m_HomeWins, m_Matches);
    std::snprintf(line, sizeof line, "%-6s %-34s %8.3f %8s %8s %8s\n", "W-USER", "the user's side's share of the wins",
                  userShare, "", "", "");
    Emit(out, line);
    std::snprintf(line, sizeof line, "%-6s %-34s %8.3f %8s %8s %8.3f  %s\n", "W-HOME", "the home side's share of the wins",
                  homeShare, "", "", kMajorHomeWinShare, MajorMark(homeShare, kMajorHomeWinShare).c_str());
    Emit(out, line);

    std::snprintf(line, sizeof line,
                  "pitchers: %.1f pitches an appearance, %.1f a start, %lld at most (seed %u); %lld pick-offs\n",
                  PitchesPerAppearance(), PitchesPerStart(), static_cast<long long>(m_MostPitches), m_MostPitchesSeed,
                  static_cast<long long>(both.pickOffs));
    out << line;
    // On-base plus slugging average from the four slots of a split. With 10 plate appearances, 4
    // times on base, 8 at-bats and 5 total bases it is 0.400 + 0.625 = 1.025.
    auto ops = [](const std::array<int64_t, 4>& s) { return Ratio(s[1], s[0]) + Ratio(s[3], s[2]); };
    // Without this test an empty group would print an OPS of 0.000, which would read as a result.
    if (m_ByFatigue[1][0] > 0)
        std::snprintf(line, sizeof line,
                      "tired pitchers: OPS %.3f over %lld plate appearances against a pitcher from his %lldth pitch on, "
                      "%.3f before it\n",
                      ops(m_ByFatigue[1]), static_cast<long long>(m_ByFatigue[1][0]),
                      static_cast<long long>(kTiredPitches), ops(m_ByFatigue[0]));
    else
        std::snprintf(line, sizeof line, "tired pitchers: no pitcher reached his %lldth pitch; OPS %.3f\n",
                      static_cast<long long>(kTiredPitches), ops(m_ByFatigue[0]));
    out << line;
    out << "third-out runs: " << m_ThirdOutRuns << " in " << m_ThirdOutMatches
        << " matches, booked on a play that made the third out with the batter out before first base or a force out\n";
    PrintEntries(out, m_ThirdOutPlays);
    out << "records: the line score, the turn records and the printed lines agree in "
        << m_Matches - static_cast<int64_t>(m_Disagreements.size()) << " of " << m_Matches << " matches\n";
    PrintEntries(out, m_Disagreements);
}

}  // namespace ballpark::tools

// The league table's figures and checks over matches scored by hand: each figure of a small match
// for both sides and each side, the major-league marks, and the checks that find runs booked on a
// third out that voids them and records that disagree.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tools/match/LeagueTable.h"

namespace ballpark::test {
namespace {

using BR = BATTER_RECORD_TYPE;
using RS = RUNNER_STATE;
using SI = SI_RESULT;
using tools::LeagueTable;
using tools::MatchTally;

// One turn line as the mode writes it; the printed score is the running one unless a test sets it.
struct Turn {
    int inning = 0;
    BR result = BR::E_MAX;
    SI si = SI::eSI_HIT;
    RS batter = RS::eRRE_OUT_T_1B;
    int outsBefore = 0, outs = 0;
    int runs = 0, pitches = 1, fouls = 0;
    uint32_t pitcher = 900;
    bool batted = true;
    int forcedOuts = 0, errors = 0;
    bool sacrifice = false;
    int recordRuns = -1;  // the turn record's runs, the booked ones when negative
};

// A runner's play of that kind on the line (the base and the name are not counted).
RUNNER_PLAY_RECORD Play(RUNNER_PLAY_KIND kind) {
    RUNNER_PLAY_RECORD play;
    play.kind = kind;
    return play;
}

Turn Single(int inning, int pitches, int fouls, uint32_t pitcher) {
    return {inning, BR::E_HIT1, SI::eSI_HIT, RS::eRRE_1B, 0, 0, 0, pitches, fouls, pitcher};
}
Turn Out(int inning, int before, uint32_t pitcher, int pitches = 1) {
    return {inning, BR::E_MAX, SI::eSI_HIT, RS::eRRE_OUT_T_1B, before, before + 1, 0, pitches, 0, pitcher};
}
Turn StrikeOut(int inning, int before, SI si, int pitches, int fouls, uint32_t pitcher) {
    return {inning, BR::E_STRIKEOUTS, si, RS::eRRE_OUT_BATTER, before, before + 1, 0, pitches, fouls, pitcher, false};
}

// A match of these turns in order, its printed scores running from 0-0 (or the scores of `start`),
// and the play state's line score the one the turns book.
MatchTally Match(uint32_t seed, const std::vector<Turn>& turns, std::array<int, 2> start = {0, 0}) {
    MatchTally match;
    match.seed = seed;
    std::array<int, 2> score = start;
    for (const Turn& t : turns) {
        PLATE_APPEARANCE_LINE line;
        line.inning = t.inning;
        line.batterCardID = 1;
        line.pitcherCardID = t.pitcher;
        line.siResult = t.si;
        line.batterState = t.batter;
        line.batted = t.batted;
        line.record.plateAppearance = true;
        line.record.batterRecord = t.result;
        line.record.sacrificeBunt = t.sacrifice;
        line.record.forcedOuts = t.forcedOuts;
        line.record.errors = t.errors;
        line.record.runs = t.recordRuns < 0 ? t.runs : t.recordRuns;
        line.runs = t.runs;
        line.outsBefore = t.outsBefore;
        line.outs = t.outs;
        line.pitches = t.pitches;
        line.fouls = t.fouls;
        const std::size_t side = t.inning & 1;
        score[side] += t.runs;
        line.awayScore = score[0];
        line.homeScore = score[1];
        match.lines.push_back(line);
        std::vector<int32_t>& held = match.lineScore[side];
        if (held.size() <= static_cast<std::size_t>(t.inning / 2)) held.resize(t.inning / 2 + 1, 0);
        held[t.inning / 2] += t.runs;
    }
    match.lineScoreLines = match.lines.size();
    match.lineScoreHeld = true;
    return match;
}

// Two innings scored by hand. The user's side (away) bats the tops against the home pitchers 900,
// then 901; the home side bats the bottoms against the away pitcher 100.
MatchTally HandScoredMatch() {
    Turn dbl{0, BR::E_HIT2, SI::eSI_HIT, RS::eRRE_2B, 0, 0, 1, 5, 2, 900};
    Turn walk{0, BR::E_BALLS, SI::eSI_BASE_ON_BALLS, RS::eRRE_1B, 1, 1, 0, 5, 0, 900, false};
    Turn doublePlay{0, BR::E_MAX, SI::eSI_HIT, RS::eRRE_OUT_T_1B, 1, 3, 0, 2, 0, 900, true, 1};
    Turn homeRun{1, BR::E_HOMERUN, SI::eSIH_HOMERUN, RS::eRRE_HOME, 0, 0, 1, 1, 0, 100};
    Turn hitBatsman{1, BR::E_BALLS, SI::eSI_DEAD_BALL, RS::eRRE_1B, 0, 0, 0, 3, 0, 100, false};
    Turn triple{1, BR::E_HIT3, SI::eSI_HIT, RS::eRRE_3B, 0, 0, 1, 2, 1, 100, true, 0, 1};  // and an error
    Turn bunt{1, BR::E_MAX, SI::eSI_HIT_BUNT, RS::eRRE_OUT_T_1B, 0, 1, 0, 1, 0, 100};
    bunt.sacrifice = true;
    MatchTally match = Match(7, {Single(0, 3, 1, 900), dbl, StrikeOut(0, 0, SI::eSI_LOOKING_OUT, 4, 1, 900), walk,
                                 doublePlay, homeRun, hitBatsman, triple, bunt,
                                 StrikeOut(1, 1, SI::eSI_HUTSWING_OUT, 4, 2, 100), Out(1, 2, 100, 2),
                                 StrikeOut(2, 0, SI::eSI_HUTSWING_OUT, 3, 0, 901), Out(2, 1, 901), Out(2, 2, 901),
                                 Out(3, 0, 100), Out(3, 1, 100), Out(3, 2, 100)});
    using K = RUNNER_PLAY_KIND;
    // The user's side: two steals, one caught; the other: one caught stealing, one picked off.
    match.lines[3].record.runnerPlays = {Play(K::eRPK_STOLEN_BASE), Play(K::eRPK_STOLEN_BASE), Play(K::eRPK_CAUGHT_STEALING)};
    match.lines[6].record.runnerPlays = {Play(K::eRPK_CAUGHT_STEALING), Play(K::eRPK_PICKED_OFF)};
    return match;
}

double Value(const LeagueTable& table, const std::string& key, int side) {
    for (const LeagueTable::Figure& figure : LeagueTable::FIGURES())
        if (key == figure.key) return figure.value(side < 0 ? table.Both() : table.SIDE(side));
    ADD_FAILURE() << "no figure " << key;
    return NAN;
}

// The printed row of a figure.
std::string Row(const LeagueTable& table, const std::string& key) {
    std::ostringstream out;
    table.Print(out);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + " ", 0) == 0) return line;
    return "";
}

TEST(LeagueTableTest, AHandScoredMatchGivesItsFigures) {
    LeagueTable table;
    table.AddMatch(HandScoredMatch());
    struct Case {
        const char* key;
        double all, user, other;
    };
    // The user's side: 8 plate appearances, 7 at-bats, a single and a double, a walk, two strike-outs
    // (one called), a double play, a run, 24 pitches with 4 fouls; the other: 9 plate appearances,
    // 7 at-bats (a hit batsman, a sacrifice), a triple and a home run, 2 runs, 16 pitches, 3 fouls.
    for (const Case& c : {Case{"R", 1.5, 1, 2}, Case{"H", 2, 2, 2}, Case{"2B", 0.5, 1, 0}, Case{"3B", 0.5, 0, 1},
                          Case{"HR", 0.5, 0, 1}, Case{"BB", 0.5, 1, 0}, Case{"SO", 1.5, 2, 1}, Case{"HBP", 0.5, 0, 1},
                          Case{"SB", 1, 2, 0}, Case{"CS", 1, 1, 1}, Case{"E", 0.5, 1, 0}, Case{"GIDP", 0.5, 1, 0},
                          Case{"SH", 0.5, 0, 1}, Case{"PA", 8.5, 8, 9}, Case{"P/PA", 40.0 / 17, 3, 16.0 / 9}, Case{"F/P", 7.0 / 40, 4.0 / 24, 3.0 / 16},
                          Case{"PIT", 1.5, 1, 2}, Case{"AVG", 4.0 / 14, 2.0 / 7, 2.0 / 7},
                          Case{"OBP", 6.0 / 16, 3.0 / 8, 3.0 / 8}, Case{"SLG", 10.0 / 14, 3.0 / 7, 1},
                          Case{"BB/PA", 1.0 / 17, 1.0 / 8, 0}, Case{"SO/PA", 3.0 / 17, 2.0 / 8, 1.0 / 9},
                          Case{"SOc", 1.0 / 3, 0.5, 0}}) {
        EXPECT_NEAR(Value(table, c.key, -1), c.all, 1e-9) << c.key;
        EXPECT_NEAR(Value(table, c.key, 0), c.user, 1e-9) << c.key << " of the user's side";
        EXPECT_NEAR(Value(table, c.key, 1), c.other, 1e-9) << c.key << " of the other side";
    }
    EXPECT_EQ(table.HOME_WINS(), 1);
    EXPECT_EQ(table.AWAY_WINS(), 0);
    EXPECT_EQ(table.Both().pickOffs, 1);
    EXPECT_EQ(table.SIDE(0).inningsBatted, 2);
    EXPECT_EQ(table.SIDE(0).outsMade, 6);  // a strike-out, a double play, then three outs
    // Three appearances: 900 threw 19 pitches, 901 threw 5 and 100 threw 16.
    EXPECT_NEAR(table.PitchesPerAppearance(), 40.0 / 3, 1e-9);
    EXPECT_NEAR(table.PitchesPerStart(), 35.0 / 2, 1e-9);  // the starters 900 and 100
    EXPECT_EQ(table.MOST_PITCHES(), 19);
    EXPECT_EQ(table.MOST_PITCHES_SEED(), 7u);
    EXPECT_EQ(table.THIRD_OUT_RUNS(), 0);
    EXPECT_TRUE(table.DISAGREEMENTS().empty()) << table.DISAGREEMENTS().front();
}

TEST(LeagueTableTest, RunsBookedOnAThirdOutThatVoidsThemAreCounted) {
    struct Case {
        const char* what;
        Turn play;
        int counted;
        const char* named;
    };
    Turn strikeOut = StrikeOut(0, 2, SI::eSI_HUTSWING_OUT, 3, 0, 900);
    strikeOut.runs = 1;  // a runner crossed on the pitch
    Turn groundOut = Out(0, 2, 900);
    groundOut.runs = 1;
    Turn force = Single(0, 1, 0, 900);  // the batter safe, the runner from first forced out at second
    force.outsBefore = 2, force.outs = 3, force.forcedOuts = 1, force.runs = 1, force.result = BR::E_MAX;
    Turn timing = force;  // a double, the runner from first thrown out at home after the run crossed
    timing.forcedOuts = 0, timing.result = BR::E_HIT2, timing.batter = RS::eRRE_2B;
    Turn secondOut = strikeOut;
    secondOut.outsBefore = 1, secondOut.outs = 2;
    for (const Case& c : {Case{"a strike-out", strikeOut, 1, "the batter struck out"},
                          Case{"a ground out", groundOut, 1, "the batter was out before first base"},
                          Case{"a force out", force, 1, "a runner was forced out"}, Case{"a timing play", timing, 0, ""},
                          Case{"the second out", secondOut, 0, ""}}) {
        LeagueTable table;
        table.AddMatch(Match(3, {Single(0, 1, 0, 900), c.play}));
        EXPECT_EQ(table.THIRD_OUT_RUNS(), c.counted) << c.what;
        EXPECT_EQ(table.THIRD_OUT_MATCHES(), c.counted) << c.what;
        if (c.counted == 0) continue;
        ASSERT_EQ(table.THIRD_OUT_PLAYS().size(), 1u) << c.what;
        EXPECT_EQ(table.THIRD_OUT_PLAYS()[0], std::string("seed 3: PA 2 (top 1): 1 run(s) booked on the third out; ") + c.named);
    }
}

TEST(LeagueTableTest, RecordsThatDisagreeAreNamedWithTheirSeed) {
    MatchTally noRecord = Match(11, {Single(0, 1, 0, 900), Single(0, 1, 0, 900)});
    noRecord.lines[1].runs = 1;  // booked, but no runner's record of it
    noRecord.lines[1].awayScore = 1;
    noRecord.lineScore[0] = {1};
    MatchTally misprinted = Match(12, {Single(0, 1, 0, 900), Out(1, 0, 100)});
    misprinted.lines[1].awayScore = 2;
    MatchTally misheld = Match(13, {Single(0, 1, 0, 900), Single(1, 1, 0, 100)});
    misheld.lineScore[1] = {1};
    MatchTally unboarded = Match(14, {Single(0, 1, 0, 900)});
    unboarded.boardDisagrees = "the score board: Seoul Comets H: the board shows 0, the records 1";
    struct Case {
        MatchTally match;
        std::string entry;
    };
    for (const Case& c :
         {Case{noRecord, "seed 11: PA 2 (top 1): 1 run(s) booked, 0 in the turn's records"},
          Case{misprinted, "seed 12: PA 2 (bottom 1): the line prints 2-0, the runs booked make 0-0"},
          Case{misheld, "seed 13: the bottom 1: the play state's line score holds 1, the lines book 0"},
          Case{unboarded, "seed 14: " + unboarded.boardDisagrees},
          Case{Match(15, {Single(0, 1, 0, 900), Out(0, 0, 900)}), ""}}) {
        LeagueTable table;
        table.AddMatch(c.match);
        if (c.entry.empty()) {
            EXPECT_TRUE(table.DISAGREEMENTS().empty()) << table.DISAGREEMENTS().front();
            continue;
        }
        ASSERT_EQ(table.DISAGREEMENTS().size(), 1u) << c.entry;
        EXPECT_EQ(table.DISAGREEMENTS()[0], c.entry);
    }
    // A match that starts from a recorded scene's score prints it from the first line on.
    LeagueTable online(false);
    MatchTally scene = Match(16, {Single(16, 1, 0, 900), Out(17, 0, 100)}, {2, 1});
    scene.lineScoreHeld = false;
    online.AddMatch(scene);
    EXPECT_TRUE(online.DISAGREEMENTS().empty()) << online.DISAGREEMENTS().front();
}

// A figure is marked when it is more than a quarter off the major-league one, and two sides when the
// larger is more than a quarter above the smaller.
TEST(LeagueTableTest, FiguresAQuarterOffTheMajorsOrBetweenTheSidesAreMarked) {
    struct Case {
        double value, against;
        const char* major;
        const char* sides;
    };
    for (const Case& c : {Case{1.0, 1.0, "", ""}, Case{1.25, 1.0, "", ""}, Case{1.26, 1.0, "+26%", "user +26%"},
                          Case{0.8, 1.0, "", ""}, Case{0.75, 1.0, "", "user -25%"}, Case{0.74, 1.0, "-26%", "user -26%"},
                          Case{0.0, 1.0, "-100%", "user none"},
                          Case{1.0, 0.0, "above", "other none"}, Case{0.0, 0.0, "", ""}}) {
        EXPECT_EQ(LeagueTable::MajorMark(c.value, c.against), c.major) << c.value << " against " << c.against;
        EXPECT_EQ(LeagueTable::SidesMark(c.value, c.against), c.sides) << c.value << " against " << c.against;
    }
    EXPECT_EQ(LeagueTable::MajorMark(5.0, -1.0), "");  // no major-league figure

    // In the hand-scored match 1.5 runs a team-game are 68% under the majors' 4.62 and the user's side
    // scored half the other's; its fouls a pitch are the majors' own.
    LeagueTable table;
    table.AddMatch(HandScoredMatch());
    EXPECT_NE(Row(table, "R").find("4.62  -68%    user -50%"), std::string::npos) << Row(table, "R");
    EXPECT_NE(Row(table, "F/P").find("0.175  "), std::string::npos) << Row(table, "F/P");
    EXPECT_EQ(Row(table, "F/P").find('%'), std::string::npos) << Row(table, "F/P");
    // Measured over the two innings a side batted live, the majors' runs are 4.62 x 2 / 9.
    LeagueTable live(false);
    live.AddMatch(HandScoredMatch());
    EXPECT_NE(Row(live, "R").find("1.03  +46%"), std::string::npos) << Row(live, "R");
    EXPECT_NE(Row(live, "AVG").find("0.248"), std::string::npos) << Row(live, "AVG");
}

TEST(LeagueTableTest, ARunnersPlayLineCountsItsPlaysAndLeavesThePitchesToThePlateAppearance) {
    // A steal on the second pitch of a plate appearance that ends in a single on its fourth.
    MatchTally match = Match(3, {Single(0, 4, 1, 900)});
    PLATE_APPEARANCE_LINE steal = match.lines[0];
    steal.turnResult = TURN_RESULT::eTR_NEXT_BALL;
    steal.record = TURN_RECORD_SUMMARY{};
    steal.record.runnerPlays = {Play(RUNNER_PLAY_KIND::eRPK_STOLEN_BASE)};
    steal.pitches = 2;
    steal.fouls = 1;
    match.lines.insert(match.lines.begin(), steal);
    LeagueTable table;
    table.AddMatch(match);
    EXPECT_EQ(table.SIDE(0).steals, 1);
    EXPECT_EQ(table.SIDE(0).plateAppearances, 1);
    EXPECT_EQ(table.SIDE(0).pitches, 4);
    EXPECT_EQ(table.SIDE(0).fouls, 1);
}

}  // namespace
}  // namespace ballpark::test

// The pitchers of the main job's whole matches, simulated and against an AI team: each side relieves
// its starter from its bullpen by the change rules, and the records name every pitcher with the
// pitches, outs and runs of the plate appearances he pitched, as the printed report does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/SimulatedMatch.h"
#include "support/RegistryFixture.h"
#include "support/TestTempDir.h"
#include "support/app/MainJobOptions.h"

namespace ballpark::test {
namespace {

class SimulatedMatchPitchersTest : public RegistryFixture {
protected:
    struct Match {
        std::vector<PLATE_APPEARANCE_LINE> lines;
        std::vector<PITCHING_CHANGE> changes;
        std::vector<PITCHER_LINE> pitchers;
        std::string away, home, stopped, report;
    };
    // A whole nine-inning match of the seed, taken from the running match.
    static Match Play(uint32_t seed, TPMATCHPLAYER_TYPE eType) {
        Match m;
        TestTempDir data("pitchers");
        std::ostringstream out;
        const int rc = app::RunClient(MainJobOptions(data, seed), out, [&](app::ClientSession& ctx) {
            app::SimulatedMatch sim;
            if (!sim.Start(ctx.host, 9, m.stopped, eType)) return 1;
            while (sim.Step()) {
                for (app::SimulatedMatch::PlateAppearance& pa : sim.TakeTurnLines()) m.lines.push_back(pa.line);
            }
            for (app::SimulatedMatch::PlateAppearance& pa : sim.TakeTurnLines()) m.lines.push_back(pa.line);
            m.changes = sim.TakePitchingChanges();
            m.pitchers = sim.PitcherLines();
            m.away = sim.AWAY().name;
            m.home = sim.HOME().name;
            m.stopped = sim.STOPPED();
            return 0;
        });
        ResetProcessState();
        if (rc != 0 && m.stopped.empty()) m.stopped = "exit " + std::to_string(rc) + ": " + out.str();
        return m;
    }
    // The main job's printed report of the same seed's simulated match.
    static std::string Report(uint32_t seed) {
        TestTempDir data("pitchreport");
        std::ostringstream out;
        EXPECT_EQ(app::RunClient(MainJobOptions(data, seed), out), 0) << out.str();
        ResetProcessState();
        return out.str();
    }
    static TEAM_TYPE Fielding(const PLATE_APPEARANCE_LINE& line) {
        return line.inning % 2 == 0 ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY;
    }

    // The records of one match agree: each side's pitchers, in the order they took the mound, are the
    // pitchers of its plate appearances, each with their pitches, outs and runs; every change names
    // the pitcher who left with his pitches and the one who came in next; a relieved pitcher never
    // comes back; and no pitcher faces a new batter after his 110th pitch.
    static void ExpectRecordsAgree(const Match& m) {
        for (const TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
            SCOPED_TRACE(side == TEAM_TYPE::eTM_AWAY ? "the away side's pitchers" : "the home side's pitchers");
            std::vector<PITCHER_LINE> counted;  // from the plate appearances
            const PLATE_APPEARANCE_LINE* previous = nullptr;
            for (const PLATE_APPEARANCE_LINE& line : m.lines) {
                if (Fielding(line) != side) continue;
                if (counted.empty() || counted.back().cardID != line.pitcherCardID) {
                    for (const PITCHER_LINE& earlier : counted)
                        EXPECT_NE(earlier.cardID, line.pitcherCardID) << line.pitcherName << " came back";
                    counted.push_back({side, line.pitcherCardID, line.pitcherName});
                }
                PITCHER_LINE& p = counted.back();
                // A new batter or a new half-inning is a change point.
                const bool changePoint =
                    !previous || previous->record.plateAppearance || previous->inning != line.inning;
                if (changePoint) {
                    EXPECT_LT(p.pitches, 110) << p.name << " faced a batter after his 110th pitch";
                }
                p.pitches += line.pitches;
                p.outs += line.OutsMade();
                p.runs += line.runs;
                previous = &line;
            }
            std::vector<PITCHER_LINE> kept;
            for (const PITCHER_LINE& p : m.pitchers)
                if (p.side == side) kept.push_back(p);
            ASSERT_EQ(kept.size(), counted.size());
            for (std::size_t i = 0; i < kept.size(); ++i) {
                EXPECT_EQ(kept[i].cardID, counted[i].cardID);
                EXPECT_EQ(kept[i].name, counted[i].name);
                EXPECT_EQ(kept[i].pitches, counted[i].pitches) << kept[i].name;
                EXPECT_EQ(kept[i].outs, counted[i].outs) << kept[i].name;
                EXPECT_EQ(kept[i].runs, counted[i].runs) << kept[i].name;
                // A starter carries a rotation number, a reliever 3 to 9, the closer 10.
                EXPECT_EQ(kept[i].orderNumber < 3, i == 0) << kept[i].name;
            }
            std::vector<PITCHING_CHANGE> changes;
            for (const PITCHING_CHANGE& c : m.changes)
                if (c.side == side) changes.push_back(c);
            ASSERT_EQ(changes.size() + 1, kept.size());
            for (std::size_t i = 0; i < changes.size(); ++i) {
                EXPECT_EQ(changes[i].outCardID, kept[i].cardID);
                EXPECT_EQ(changes[i].outName, kept[i].name);
                EXPECT_EQ(changes[i].outPitches, kept[i].pitches);
                EXPECT_EQ(changes[i].inCardID, kept[i + 1].cardID);
                EXPECT_EQ(changes[i].inName, kept[i + 1].name);
                EXPECT_NE(changes[i].reason, PITCHING_CHANGE_REASON::E_NONE);
            }
        }
    }
};

TEST_F(SimulatedMatchPitchersTest, EachSideRelievesItsStarterAndTheReportNamesEveryPitcherWithHisPitches) {
    constexpr uint32_t kSeed = 1;
    const Match m = Play(kSeed, TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY);
    ASSERT_EQ(m.stopped, "");
    for (const TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME})
        EXPECT_TRUE(std::any_of(m.changes.begin(), m.changes.end(), [&](const PITCHING_CHANGE& c) { return c.side == side; }))
            << "no pitching change of side " << static_cast<int>(side);
    ExpectRecordsAgree(m);

    // The printed match of the same seed shows each change where it happens, after the plate
    // appearance before it, and its result names each side's pitchers with their pitches.
    const std::string report = Report(kSeed);
    std::istringstream lines(report);
    std::vector<std::string> printed;
    std::size_t plateAppearances = 0;
    std::vector<std::size_t> after;  // the plate appearances printed before each change line
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("PA ", 0) == 0) ++plateAppearances;
        if (line.rfind("pitching change: ", 0) == 0) {
            printed.push_back(line);
            after.push_back(plateAppearances);
        }
    }
    ASSERT_EQ(printed.size(), m.changes.size()) << report;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        EXPECT_EQ(printed[i], app::SimulatedMatch::PitchingChangeText(m.changes[i], m.away, m.home));
        // The change comes before the plate appearance of the first batter the new pitcher faces.
        const auto first = std::find_if(m.lines.begin(), m.lines.end(), [&](const PLATE_APPEARANCE_LINE& l) {
            return l.pitcherCardID == m.changes[i].inCardID && Fielding(l) == m.changes[i].side;
        });
        ASSERT_NE(first, m.lines.end());
        EXPECT_EQ(after[i], static_cast<std::size_t>(first - m.lines.begin())) << printed[i];
    }
    for (const TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
        const std::string pitchers =
            app::SimulatedMatch::PitchersText(side, m.pitchers, side == TEAM_TYPE::eTM_AWAY ? m.away : m.home);
        EXPECT_NE(report.find("\n" + pitchers + "\n"), std::string::npos) << pitchers << "\n" << report;
    }
    const PITCHING_CHANGE& change = m.changes.front();
    EXPECT_EQ(app::SimulatedMatch::PitchingChangeText(change, m.away, m.home),
              "pitching change: " + (change.side == TEAM_TYPE::eTM_AWAY ? m.away : m.home) + " bring in " +
                  change.inName + " for " + change.outName + " (" + change.outName + ": " +
                  std::to_string(change.outPitches) + " pitches)");
}

TEST_F(SimulatedMatchPitchersTest, AnAIMatchManagesBothBullpensByTheSameRules) {
    const Match m = Play(2, TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY);
    ASSERT_EQ(m.stopped, "");
    for (const TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME})
        EXPECT_TRUE(std::any_of(m.changes.begin(), m.changes.end(), [&](const PITCHING_CHANGE& c) { return c.side == side; }))
            << "no pitching change of side " << static_cast<int>(side);
    ExpectRecordsAgree(m);
}

// The report's words for a side's pitchers and a change: innings as whole innings and the outs over,
// one pitch and one run in the singular, the other side's pitchers left out.
TEST(SimulatedMatchPitchersTextTest, TheLinesCountInningsAndWordsForEachPitcher) {
    const std::vector<PITCHER_LINE> lines = {
        {TEAM_TYPE::eTM_AWAY, 11, "Lee", 0, 0, 97, 18, 3},
        {TEAM_TYPE::eTM_HOME, 21, "Kim", 1, 1, 120, 27, 0},
        {TEAM_TYPE::eTM_AWAY, 12, "Park", 3, 12, 1, 4, 1},
    };
    EXPECT_EQ(app::SimulatedMatch::PitchersText(TEAM_TYPE::eTM_AWAY, lines, "Seoul"),
              "pitchers: Seoul: Lee 97 pitches, 6.0 innings, 3 runs; Park 1 pitch, 1.1 innings, 1 run");
    EXPECT_EQ(app::SimulatedMatch::PitchersText(TEAM_TYPE::eTM_HOME, lines, "Busan"),
              "pitchers: Busan: Kim 120 pitches, 9.0 innings, 0 runs");
    PITCHING_CHANGE change;
    change.side = TEAM_TYPE::eTM_HOME;
    change.outName = "Kim";
    change.outPitches = 1;
    change.inName = "Oh";
    EXPECT_EQ(app::SimulatedMatch::PitchingChangeText(change, "Seoul", "Busan"),
              "pitching change: Busan bring in Oh for Kim (Kim: 1 pitch)");
}

}  // namespace
}  // namespace ballpark::test

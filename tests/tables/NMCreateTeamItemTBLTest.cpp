// The item sets of team creation: 25-byte rows by position; the team lookup and the random set
// reach every row, the last included.
#include <gtest/gtest.h>

#include <set>

#include "engine/log/Console.h"
#include "engine/random/Random.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/NMCreateTeamItemTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Builds item sets whose ids end in their team number, loads a chosen count of them and checks the
// lookup by team and the random pick. The lookup takes team numbers from 1 to the row count and
// logs an error for others. The random pick must be able to return every row, and returns null
// when there are none.
std::string Set(int team) {
    const std::string n = std::to_string(team);
    // For team 3 the set id becomes 760003 and the first item id 11000003, so a value can be
    // traced to its row.
    return TBLTestRow({"76000" + n, n, "1100000" + n, "1110000" + n, "1200000" + n, "1300000" + n, "1400000" + n});
}

class NMCreateTeamItemTBLTest : public testing::Test {
protected:
    // Each call replaces the table with a new one, so a test can load several sizes in turn. Rows
    // are written in team order, which puts team n at position n - 1.
    void Load(int count) {
        std::vector<std::string> rows;
        for (int team = 1; team <= count; ++team) rows.push_back(Set(team));
        files.Text("TBL/Sets", rows);
        table = std::make_unique<NMCreateTeamItemTBL>();
        table->Initialize("TBL/Sets");
    }
    TBLMemorySource files;
    ScopedTBLSource use{files};
    std::unique_ptr<NMCreateTeamItemTBL> table;
};

TEST_F(NMCreateTeamItemTBLTest, BothForms) {
    test::ExpectBothForms<NMCreateTeamItemTBL>(files, {Set(1), Set(2)}, [](NMCreateTeamItemTBL& t) { return t.m_CreateTeamItemTBL; }, 25, 2);
}

TEST_F(NMCreateTeamItemTBLTest, TeamLookupAcceptsOneToRowCount) {
    Load(5);
    // The capture starts after Load, so the count below covers only the lookups.
    engine::ConsoleCapture console;
    for (int team = 1; team <= 5; ++team) {
        const NM_CREATE_TEAM_ITEM* set = table->GetCreateTeamItems(static_cast<std::uint8_t>(team));
        ASSERT_NE(set, nullptr) << team;
        EXPECT_EQ(set->m_TeamNo, team);
    }
    EXPECT_EQ(console.Count(), 0u);
    // 0 and 6 lie just outside the accepted range of 1 to 5.
    for (int team : {0, 6}) {
        // Clearing first makes sure that the message found belongs to this team number.
        console.Clear();
        EXPECT_EQ(table->GetCreateTeamItems(static_cast<std::uint8_t>(team)), nullptr);
        EXPECT_TRUE(console.Contains(engine::LogLevel::Error,
                                     "<color=red>NMCreateTeamItemTBL GetCreateTeamItems invaled teamNo = " +
                                         std::to_string(team) + "</color>"));
    }
}

TEST_F(NMCreateTeamItemTBLTest, RandomSetReachesEveryRowTheLastIncluded) {
    Load(5);
    Random::InitState(17);
    std::set<int> teams;
    // With five rows, 300 picks leave practically no chance of missing one, and the fixed seed
    // makes the result repeatable.
    for (int i = 0; i < 300; ++i) teams.insert(table->GetRandomTeamItems()->m_TeamNo);
    EXPECT_EQ(teams, (std::set<int>{1, 2, 3, 4, 5}));
    // One row and no rows are the edge cases of the random range: the single row must come back,
    // then null.
    Load(1);
    EXPECT_EQ(table->GetRandomTeamItems()->m_TeamNo, 1);
    Load(0);
    EXPECT_EQ(table->GetRandomTeamItems(), nullptr);
}

}  // namespace
}  // namespace ballpark

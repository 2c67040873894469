// The ball-mix patterns: eleven level lists in both forms, the level draw, bad levels.
#include <gtest/gtest.h>

#include "engine/io/File.h"
#include "engine/random/Random.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIBallMixPattenTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// Builds a nine-column text row: a label, the level, then seven balls of which only the first
// varies, so the tests can tell rows apart. MixRow(2, 9) is level 2 with the balls 9 1 2 1 3 1 4.
std::string MixRow(int level, int first) {
    return TBLTestRow({"row", std::to_string(level), std::to_string(first), "1", "2", "1", "3", "1", "4"});
}

TEST(SIBallMixPattenTBLTest, ListsByLevelAndDraws) {
    TBLMemorySource files;
    files.Text("TBL/X", {MixRow(2, 9), MixRow(1, 1), MixRow(1, 2), MixRow(11, 5)});
    ScopedTBLSource use(files);
    SIBallMixPattenTBL table;
    ASSERT_TRUE(table.Initialize("TBL/X"));
    // A pattern goes into the list at level minus one and keeps its file order, so the two level-1
    // rows fill list 0 and the one starting with 2 comes second.
    ASSERT_EQ(table.m_BallMixPattenTBL[0].size(), 2u);
    EXPECT_EQ(table.m_BallMixPattenTBL[0][1].m_Ball[0], 2);
    EXPECT_EQ(table.m_BallMixPattenTBL[0][1].m_Ball[6], 4);
    EXPECT_EQ(table.m_BallMixPattenTBL[1][0].m_Level, 2);
    EXPECT_EQ(table.m_BallMixPattenTBL[10].size(), 1u);

    Random::InitState(5);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(table.GetBallMix(0).m_Level, 1);  // level 0 draws from the level-1 list
        EXPECT_EQ(table.GetBallMix(1).m_Level, 1);
        EXPECT_EQ(table.GetBallMix(2).m_Ball[0], 9);
    }
    bool seen[3] = {};
    // The first ball of a level-1 pattern is 1 or 2 here, so it can index the array directly.
    for (int i = 0; i < 50; ++i) seen[table.GetBallMix(1).m_Ball[0]] = true;
    EXPECT_TRUE(seen[1] && seen[2]);
    // Level 12 lies past the eleven lists, while level 3 has a list with nothing in it; both end
    // in the same exception.
    EXPECT_THROW(table.GetBallMix(12), std::out_of_range);
    EXPECT_THROW(table.GetBallMix(3), std::out_of_range);  // no patterns of that level

    test::TestTempDir dir("ballmix");
    table.SaveDataBin(dir / "x.txt");
    const auto bytes = engine::File::ReadAllBytes(dir / "x.txt");
    // Seven header bytes, then eight per pattern: the level and its seven balls. The fourth record
    // therefore starts at 7 + 3 * 8 = 31.
    ASSERT_EQ(bytes.size(), 7u + 4u * 8u);
    EXPECT_EQ(bytes[7], 1);   // list by list, level 1 first
    EXPECT_EQ(bytes[31], 11);
    files.Put("TBL_BIN/X", bytes);
    SIBallMixPattenTBL bin;
    bin.LoadDataBin("TBL_BIN/X");
    EXPECT_EQ(bin.m_BallMixPattenTBL[0][1].m_Ball, table.m_BallMixPattenTBL[0][1].m_Ball);
    EXPECT_EQ(bin.m_BallMixPattenTBL[1][0].m_Ball, table.m_BallMixPattenTBL[1][0].m_Ball);
}

TEST(SIBallMixPattenTBLTest, LevelsOutsideOneToElevenAreLoadErrors) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // Level 0 is accepted by the draw but not as the level of a stored row.
    for (int level : {0, 12}) {
        files.Text("TBL/X", {MixRow(level, 1)});
        SIBallMixPattenTBL table;
        EXPECT_THROW(table.Initialize("TBL/X"), TBLLoadError) << level;
    }
    // This record has its full eight bytes, so only level 12 can fail it.
    files.Put("TBL_BIN/X", std::vector<std::uint8_t>{0, 0, 0, 0, 'Z', 'R', 'X', 12, 1, 1, 1, 1, 1, 1, 1});
    SIBallMixPattenTBL bin;
    EXPECT_THROW(bin.LoadDataBin("TBL_BIN/X"), TBLLoadError);
    files.Put("TBL_BIN/X", std::vector<std::uint8_t>{0, 0, 0, 0, 'Z', 'R', 'X', 1, 1, 1});
    SIBallMixPattenTBL cut;
    EXPECT_THROW(cut.LoadDataBin("TBL_BIN/X"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark

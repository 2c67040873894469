// The integer game rules: field 0 of every line, the value list of the binary form, lookups by position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIGameRuleTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

TEST(SIGameRuleTBLTest, FieldZeroOfEveryLineByPosition) {
    TBLMemorySource files;
    // Only field 0 counts. The texts behind it are ignored, and a line without any separator is
    // complete too.
    files.Text("TBL/G", {TBLTestRow({"7", "first rule"}), TBLTestRow({"25", "a comment"}), "-3"});
    ScopedTBLSource use(files);
    SIGameRuleTBL table;
    ASSERT_TRUE(table.Initialize("TBL/G"));
    EXPECT_EQ(table.m_Values, (std::vector<std::int32_t>{7, 25, -3}));
    EXPECT_EQ(table.GetValue(0), 7);
    // The enum value is used directly as the position, here 1, the second line.
    EXPECT_EQ(table.GetValue(SI_GAME_RULE_DEFINE::E_PLAYER_STAT_GAP_STEP1_MAX), 25);
    // A position outside the list gives 0 and no error, so a caller cannot tell it from a rule
    // whose value is 0.
    EXPECT_EQ(table.GetValue(-1), 0);
    EXPECT_EQ(table.GetValue(3), 0);  // the number of values loaded
    // Since enum values are line positions, an entry inserted in the middle would shift every
    // later rule; these two numbers guard against that.
    EXPECT_EQ(static_cast<int>(SI_GAME_RULE_DEFINE::E_HOMERUN_POINT), 24);
    EXPECT_EQ(static_cast<int>(SI_GAME_RULE_DEFINE::E_REVIEW_REWARD_GEM), 122);

    test::TestTempDir dir("gamerule");
    table.SaveDataBin(dir / "g.txt");
    engine::BinaryWriter expected;
    // After the seven header bytes come the values alone, without a count: 7 + 3 * 4 = 19 bytes.
    expected.WriteBytes({0, 0, 0, 0, 'Z', 'R', 'X'});
    for (int v : {7, 25, -3}) expected.WriteInt32(v);
    EXPECT_EQ(engine::File::ReadAllBytes(dir / "g.txt"), expected.ToArray());

    files.Put("TBL_BIN/G", engine::File::ReadAllBytes(dir / "g.txt"));
    SIGameRuleTBL bin;
    bin.LoadDataBin("TBL_BIN/G");
    EXPECT_EQ(bin.m_Values, table.m_Values);

    std::vector<std::uint8_t> cut = expected.ToArray();
    // Leaves 18 bytes, so the last value has three of its four.
    cut.pop_back();  // a value cut short
    files.Put("TBL_BIN/G", cut);
    SIGameRuleTBL broken;
    EXPECT_THROW(broken.LoadDataBin("TBL_BIN/G"), TBLLoadError);

    files.Text("TBL/G", {"7", "x"});
    SIGameRuleTBL badText;
    EXPECT_THROW(badText.Initialize("TBL/G"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark

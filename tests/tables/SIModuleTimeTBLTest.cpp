// The match-state durations: state names or numbers, both forms, duplicates, the authoring export.
#include <gtest/gtest.h>

#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIModuleTimeTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

using S = TMATCHPLAYER_STATE;

// Loads the match-state durations from text rows and from binary bytes kept in a memory source,
// and checks that both give the same dictionary. The first test also saves the loaded table,
// compares the file with bytes written by hand, and feeds that file back to LoadDataBin, so the
// layout is pinned apart from the table's own writer. The other two tests hold the inputs that
// must end in TBLLoadError: repeated states and durations that are negative or not finite. The
// memory source has to be put in use through ScopedTBLSource before a table loads from it.
TEST(SIModuleTimeTBLTest, TextAndBinaryGiveTheSameDictionary) {
    TBLMemorySource files;
    files.Text("TBL/M", {TBLTestRow({"eTPS_ACTION_THROW_START", "1.5"}), TBLTestRow({"145", "0.25"}),
                         TBLTestRow({"not a state", "3"})});
    ScopedTBLSource use(files);
    SIModuleTimeTBL text;
    ASSERT_TRUE(text.Initialize("TBL/M"));
    float seconds = -1.0f;
    ASSERT_TRUE(text.FindFromTBL(S::eTPS_ACTION_THROW_START, seconds));
    EXPECT_EQ(seconds, 1.5f);
    ASSERT_TRUE(text.FindFromTBL(S::eTPS_QRB9_RTPLAY_HIT_PLAY, seconds));
    EXPECT_EQ(seconds, 0.25f);
    ASSERT_TRUE(text.FindFromTBL(S::eTPS_NONE, seconds));  // the name that does not parse
    EXPECT_EQ(seconds, 3.0f);
    EXPECT_FALSE(text.FindFromTBL(S::eTPS_ACTION_GAME_END, seconds));

    test::TestTempDir dir("moduletime");
    text.SaveDataBin(dir / "m.txt");
    engine::BinaryWriter expected;
    expected.WriteBytes({0, 0, 0, 0, 'Z', 'R', 'X'});
    expected.WriteInt32(3);
    // The pairs follow the order of the text rows, not the state numbers: state 0 comes last. With
    // 8 bytes a pair the file is 7 + 4 + 3 * 8 = 35 bytes.
    for (auto [state, s] : {std::pair{14, 1.5f}, {145, 0.25f}, {0, 3.0f}}) {
        expected.WriteInt32(state);
        expected.WriteSingle(s);
    }
    const auto bytes = engine::File::ReadAllBytes(dir / "m.txt");
    EXPECT_EQ(bytes, expected.ToArray());

    auto withTail = bytes;
    withTail.push_back(9);  // bytes after the counted pairs are not read
    files.Put("TBL_BIN/M", withTail);
    SIModuleTimeTBL bin;
    bin.LoadDataBin("TBL_BIN/M");
    EXPECT_EQ(bin.m_ModuleTimeList.Keys(), text.m_ModuleTimeList.Keys());
    ASSERT_TRUE(bin.FindFromTBL(S::eTPS_QRB9_RTPLAY_HIT_PLAY, seconds));
    EXPECT_EQ(seconds, 0.25f);

    auto cut = bytes;
    // Eight bytes are exactly one pair, so the count still says 3 while two whole pairs remain.
    cut.resize(cut.size() - 8);  // fewer pairs than the count
    files.Put("TBL_BIN/M", cut);
    SIModuleTimeTBL broken;
    EXPECT_THROW(broken.LoadDataBin("TBL_BIN/M"), TBLLoadError);

    text.SaveData(dir / "m.csv");
    // The export writes state names, so the row given as 145 comes back with its name and the
    // unknown name as eTPS_NONE.
    EXPECT_EQ(engine::File::ReadAllText(dir / "m.csv"), "eTPS_ACTION_THROW_START,1.5\neTPS_QRB9_RTPLAY_HIT_PLAY,0.25\neTPS_NONE,3\n");
}

TEST(SIModuleTimeTBLTest, TwoNamesThatFailToParseAreADuplicate) {
    TBLMemorySource files;
    // Both names fall back to eTPS_NONE, so the second row repeats key 0.
    files.Text("TBL/M", {TBLTestRow({"bad", "1"}), TBLTestRow({"worse", "2"})});
    ScopedTBLSource use(files);
    SIModuleTimeTBL table;
    EXPECT_THROW(table.Initialize("TBL/M"), TBLLoadError);
    // A name and a number for the same state must collide too, as the key is the parsed state and
    // not the text.
    files.Text("TBL/M", {TBLTestRow({"eTPS_ACTION_THROW", "1"}), TBLTestRow({"16", "2"})});
    SIModuleTimeTBL same;
    EXPECT_THROW(same.Initialize("TBL/M"), TBLLoadError);
}

TEST(SIModuleTimeTBLTest, ANegativeOrNonFiniteDurationIsATableErrorInBothForms) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    for (const char* seconds : {"-0.5", "inf", "nan"}) {
        SCOPED_TRACE(seconds);
        // The first row is valid, so the bad value is met after a pair has already been read.
        files.Text("TBL/M", {TBLTestRow({"eTPS_ACTION_THROW_START", "1"}), TBLTestRow({"eTPS_ACTION_THROW", seconds})});
        SIModuleTimeTBL table;
        EXPECT_THROW(table.Initialize("TBL/M"), TBLLoadError);
    }
    engine::BinaryWriter bytes;
    bytes.WriteBytes({0, 0, 0, 0, 'Z', 'R', 'X'});
    bytes.WriteInt32(1);
    bytes.WriteInt32(14);
    // The row is complete and its state is known from the first test, which leaves the negative
    // duration as the cause of the error.
    bytes.WriteSingle(-1.0f);
    files.Put("TBL_BIN/M", bytes.ToArray());
    SIModuleTimeTBL bin;
    EXPECT_THROW(bin.LoadDataBin("TBL_BIN/M"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark

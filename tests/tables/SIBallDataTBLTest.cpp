// The pitch trajectories: six- and seven-point text rows, the 192-byte binary rows, the authoring
// line form and the lookup.
#include <gtest/gtest.h>

#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIBallDataTBL.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLText.h"

namespace ballpark {
namespace {

// A row with `points` point pairs: point k of list 1 is (k, k + 0.5, 10 + k), of list 2 (-k, 1, 20 + k).
std::string BallRow(std::uint32_t uid, int points, int extraFields = 0) {
    // Eight leading fields: uid, name, name uid, description, maximum speed, minimum speed, centre
    // rate and one more. Each point then adds six fields, so six points make 44 fields and seven
    // make 50.
    std::vector<std::string> f = {std::to_string(uid), "Fastball", "1100200", "desc", "150", "130", "0.9", "1"};
    for (int k = 0; k < points; ++k) {
        for (const std::string& v : {std::to_string(k), std::to_string(k) + ".5", std::to_string(10 + k),
                                     std::to_string(-k), std::string("1"), std::to_string(20 + k)})
            f.push_back(v);
    }
    for (int i = 0; i < extraFields; ++i) f.push_back("0");
    std::string row = f[0];
    // The separator goes before each field but the first, so the row has no trailing one and the
    // field count stays exact.
    for (std::size_t i = 1; i < f.size(); ++i) row += std::string(TBL_FIELD_SEPARATOR) + f[i];
    return row;
}

TEST(SIBallDataTBLTest, SixAndSevenPointRows) {
    TBLMemorySource files;
    // The single extra field of the 45-field row is accepted and has no effect on the points.
    files.Text("TBL/B", {BallRow(1010001, 6), BallRow(1010002, 6, 1), BallRow(1010003, 7)});  // 44, 45 and 50 fields
    ScopedTBLSource use(files);
    SIBallDataTBL table;
    ASSERT_TRUE(table.Initialize("TBL/B"));
    const SIBallData* row = nullptr;
    ASSERT_TRUE(table.FindFromTBL(1010002, row));
    EXPECT_EQ(row->m_strName, "Fastball");
    EXPECT_EQ(row->m_strNameUID, 1100200u);
    EXPECT_EQ(row->m_fMaxSpeed, 150.0f);
    EXPECT_EQ(row->m_fCenterRate, 0.9f);
    EXPECT_TRUE(row->m_PointList1[5].Equals({5, 5.5f, 15}));
    EXPECT_TRUE(row->m_PointList2[5].Equals({-5, 1, 25}));
    // A six-point row still fills all seven points: the last one is set to (0, 1, 23) in both
    // lists, so code that walks the lists needs no separate count.
    EXPECT_TRUE(row->m_PointList1[6].Equals({0, 1, 23}));
    EXPECT_TRUE(row->m_PointList2[6].Equals({0, 1, 23}));
    ASSERT_TRUE(table.FindFromTBL(1010003, row));
    EXPECT_TRUE(row->m_PointList1[6].Equals({6, 6.5f, 16}));
    EXPECT_TRUE(row->POINT_LIST2()[6].Equals({-6, 1, 26}));
    EXPECT_FALSE(table.FindFromTBL(42, row));
    EXPECT_EQ(row, nullptr);

    test::TestTempDir dir("balldata");
    table.SaveDataBin(dir / "b.txt");
    const auto bytes = engine::File::ReadAllBytes(dir / "b.txt");
    EXPECT_EQ(bytes.size(), 7u + 3u * 192u);
    files.Put("TBL_BIN/B", bytes);
    SIBallDataTBL bin;
    bin.LoadDataBin("TBL_BIN/B");
    // The keys are compared as a list, which also checks that the binary form keeps the row order.
    EXPECT_EQ(bin.m_BallDataTBL.Keys(), table.m_BallDataTBL.Keys());
    const SIBallData* b = nullptr;
    ASSERT_TRUE(bin.FindFromTBL(1010003, b));
    EXPECT_TRUE(b->m_strName.empty());  // the binary form has no name or description
    EXPECT_TRUE(b->m_strDesc.empty());
    EXPECT_EQ(b->m_fMinSpeed, 130.0f);
    ASSERT_TRUE(table.FindFromTBL(1010003, row));
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(b->m_PointList1[k].Equals(row->m_PointList1[k])) << k;

    auto cut = bytes;
    // One missing byte is enough to cut the last row, and the whole load fails.
    cut.resize(cut.size() - 1);
    files.Put("TBL_BIN/B", cut);
    SIBallDataTBL broken;
    EXPECT_THROW(broken.LoadDataBin("TBL_BIN/B"), TBLLoadError);
}

TEST(SIBallDataTBLTest, BrokenRows) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // Only 44, 45 and 50 fields are accepted in a table row. These three counts lie just below,
    // between and just above the gaps: 8 + 5 x 6 + 5 is 43, 44 + 2 is 46 and 44 + 5 is 49.
    for (const std::string& bad : {BallRow(1, 5, 5) /* 43 fields */, BallRow(1, 6, 2) /* 46 */, BallRow(1, 6, 5) /* 49 */}) {
        files.Text("TBL/B", {bad});
        SIBallDataTBL table;
        EXPECT_THROW(table.Initialize("TBL/B"), TBLLoadError);
    }
    files.Text("TBL/B", {BallRow(1, 7), BallRow(1, 7)});
    SIBallDataTBL dup;
    EXPECT_THROW(dup.Initialize("TBL/B"), TBLLoadError);
}

TEST(SIBallDataTBLTest, AuthoringLineRoundTrip) {
    TBLMemorySource files;
    files.Text("TBL/B", {BallRow(7, 7)});
    ScopedTBLSource use(files);
    SIBallDataTBL table;
    table.Initialize("TBL/B");
    const SIBallData* row = nullptr;
    ASSERT_TRUE(table.FindFromTBL(7, row));

    test::TestTempDir dir("balltool");
    row->SaveData(dir / "ball.txt");
    const std::string line = engine::File::ReadAllText(dir / "ball.txt");
    // The saved line is the seven-point table row with one more field, a 0, at its end: 51 fields.
    EXPECT_EQ(line, BallRow(7, 7) + std::string(TBL_FIELD_SEPARATOR) + "0");

    SIBallData loaded;
    // Reads that 51-field line back, so LoadData has to accept the extra field that SaveData
    // writes.
    loaded.LoadData(dir / "ball.txt");
    EXPECT_EQ(loaded.m_UID, 7u);
    EXPECT_EQ(loaded.m_strDesc, "desc");
    EXPECT_TRUE(loaded.m_PointList2[6].Equals({-6, 1, 26}));

    // The six-point form of the file as of the table: point 7 at (0, 1, 23).
    engine::File::WriteAllText(dir / "six.txt", BallRow(8, 6));
    SIBallData six;
    six.LoadData(dir / "six.txt");
    EXPECT_TRUE(six.m_PointList1[6].Equals({0, 1, 23}));

    // A bad line anywhere, a missing or an empty file: an error naming the file (and the line), and
    // the record as it was.
    engine::File::WriteAllText(dir / "bad.txt", BallRow(9, 7) + "\n" + BallRow(10, 6, 2));
    try {
        six.LoadData(dir / "bad.txt");
        // Reached only if nothing was thrown; without it the test would pass when the bad line is
        // accepted.
        ADD_FAILURE() << "a 46-field line was read";
    } catch (const TBLLoadError& e) {
        EXPECT_EQ(e.table(), dir / "bad.txt");
        EXPECT_EQ(e.where(), "line 2");
    }
    engine::File::WriteAllText(dir / "empty.txt", "");
    EXPECT_THROW(six.LoadData(dir / "empty.txt"), TBLLoadError);
    EXPECT_THROW(six.LoadData(dir / "none.txt"), TBLLoadError);
    // Still uid 8 from six.txt: none of the three failed loads changed the record, not even the
    // one whose first line was good.
    EXPECT_EQ(six.m_UID, 8u);

    const Vector3 seven[7] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}};
    // The setters take the points with their count, and the count has to match the seven of the
    // list; six is refused with an exception even though the array holds enough points.
    six.SetPointList1(seven, 7);
    EXPECT_TRUE(six.m_PointList1[6].Equals({7, 0, 0}));
    EXPECT_THROW(six.SetPointList2(seven, 6), std::invalid_argument);
}

}  // namespace
}  // namespace ballpark

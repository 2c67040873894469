// The course weights: the key of pitch kind and level, the draw and its strict comparison, missing rows.
#include <gtest/gtest.h>

#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/random/Random.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIBallCourseTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// Seeds the generator so that the next Range(1, 101) gives `draw`.
void SeedForDraw(int draw) {
    // Tries one seed after another until the first draw fits. The upper bound 101 is exclusive, so
    // only draws from 1 to 100 can be found; any other value would keep the loop searching.
    for (std::uint32_t seed = 0;; ++seed) {
        Random::InitState(seed);
        const auto saved = Random::state();
        const int a = Random::Range(1, 101);
        // Puts the state back after the trial draw, so the caller's next draw is the same number
        // again.
        Random::state(saved);
        if (a == draw) return;
    }
}

TEST(SIBallCourseTBLTest, DrawIsStrictlyBelowTheRunningSum) {
    TBLMemorySource files;
    // The key is (kind + 1) x 100 + level: kind 0 with level 0 reads row 100, kind 2 with level 3
    // reads row 303.
    files.Text("TBL/C", {TBLTestRow({"100", "100", "0", "0", "0", "0", "0", "0", "0", "0"}),
                         TBLTestRow({"101", "0", "0", "0", "0", "100", "0", "0", "0", "0"}),
                         TBLTestRow({"303", "0", "30", "0", "0", "0", "0", "0", "0", "70"})});
    ScopedTBLSource use(files);
    SIBallCourseTBL table;
    ASSERT_TRUE(table.Initialize("TBL/C"));

    for (int draw : {1, 99}) {
        SeedForDraw(draw);
        EXPECT_EQ(table.GetThrowCourse(0, 0), 0) << draw;  // key 100: all weight on course 0
    }
    SeedForDraw(100);
    EXPECT_EQ(table.GetThrowCourse(0, 0), 4);  // 100 is not below 100: no course qualifies
    // Here 1 and 50 pick course 4 by its weight, and 100 gets it as the fallback.
    for (int draw : {1, 50, 100}) {
        SeedForDraw(draw);
        EXPECT_EQ(table.GetThrowCourse(0, 1), 4) << draw;
    }
    // The running sum of row 303 is 0, 30, then 30 up to course 7, and 100 at course 8, so 29
    // stops at course 1.
    SeedForDraw(29);
    EXPECT_EQ(table.GetThrowCourse(2, 3), 1);  // key 303
    SeedForDraw(30);
    EXPECT_EQ(table.GetThrowCourse(2, 3), 8);  // course 0 skipped, 30 is not below 30

    {
        engine::ConsoleCapture capture;
        // Key 304 has no row: the call logs the kind and level as they were passed in and returns
        // course 4.
        EXPECT_EQ(table.GetThrowCourse(2, 4), 4);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                     " 볼코스테이블 데이터를 찾을 수 없습니다!! type = 2, level = 4"));
    }

    test::TestTempDir dir("course");
    table.SaveDataBin(dir / "c.txt");
    const auto bytes = engine::File::ReadAllBytes(dir / "c.txt");
    EXPECT_EQ(bytes.size(), 7u + 3u * 13u);
    files.Put("TBL_BIN/C", bytes);
    SIBallCourseTBL bin;
    bin.LoadDataBin("TBL_BIN/C");
    ASSERT_NE(bin.m_BallCourseRateTBL.Find(303), nullptr);
    EXPECT_EQ(bin.m_BallCourseRateTBL.Find(303)->m_CourseRate, table.m_BallCourseRateTBL.Find(303)->m_CourseRate);

    // The same path now holds a repeated key, which must fail the load.
    files.Text("TBL/C", {TBLTestRow({"100", "1", "1", "1", "1", "1", "1", "1", "1", "1"}),
                         TBLTestRow({"100", "1", "1", "1", "1", "1", "1", "1", "1", "1"})});
    SIBallCourseTBL dup;
    EXPECT_THROW(dup.Initialize("TBL/C"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark

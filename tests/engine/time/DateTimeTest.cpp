/*
 * Checks that DateTime arithmetic in whole seconds carries through days, years and leap days,
 * counted from MinValue, and that Now() reads a replaceable source.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTimeTest, SecondsCountAcrossDaysYearsAndLeapDays) {
    const DateTime eve{2019, 12, 31, 23, 59, 58};
    // Two seconds reach midnight and the other 43 fall in the new year.
    EXPECT_EQ(eve.AddSeconds(45), (DateTime{2020, 1, 1, 0, 0, 43}));
    EXPECT_EQ(eve.AddSeconds(45) - eve, 45);
    EXPECT_EQ((DateTime{2020, 3, 1}) - (DateTime{2020, 2, 28}), 2 * 86400);
    EXPECT_EQ((DateTime{2019, 3, 1}) - (DateTime{2019, 2, 28}), 86400);
    EXPECT_EQ(DateTime::MinValue().TotalSeconds(), 0);
    EXPECT_EQ((DateTime{1970, 1, 1}).TotalSeconds(), 719162LL * 86400);
    EXPECT_EQ(DateTime::MinValue().AddSeconds(86400 * 365), (DateTime{2, 1, 1}));
    // 365 days back is 2018-12-31, so the 366th lands on the 30th.
    EXPECT_EQ(eve.AddSeconds(-86400 * 366), (DateTime{2018, 12, 30, 23, 59, 58}));
}

TEST(DateTimeTest, NowReadsTheSourceSetOnTheContext) {
    DateTime::SetNowSource([] { return DateTime{2001, 2, 3, 4, 5, 6}; });
    EXPECT_EQ(DateTime::Now(), (DateTime{2001, 2, 3, 4, 5, 6}));
    DateTime::SetNowSource({});
    EXPECT_GT(DateTime::Now().year, 2000);
}

}  // namespace
}  // namespace engine

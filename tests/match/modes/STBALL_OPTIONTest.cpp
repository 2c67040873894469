// The pitching machine's options: a garbled value is brought into its range and named.
#include <gtest/gtest.h>

#include "engine/log/Console.h"
#include "match/modes/STBALL_OPTION.h"

namespace ballpark::test {
namespace {

TEST(STBALL_OPTION, AGarbledOptionIsClampedToItsRangeAndLogged) {
    engine::ConsoleCapture console;
    STBALL_OPTION garbled;
    garbled.Pitch = 12;
    garbled.BallSpeed = 500;
    garbled.BallPower = -3;
    garbled.BallContact = 70;
    const STBALL_OPTION o = garbled.Clamped();
    EXPECT_EQ(o.Pitch, 7);
    EXPECT_EQ(o.BallSpeed, 100);
    EXPECT_EQ(o.BallPower, 1);
    EXPECT_EQ(o.BallContact, 70);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "practice option Pitch 12 is out of range, 7 is used"));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "practice option BallPower -3"));
    EXPECT_FALSE(console.Contains(engine::LogLevel::Warning, "BallContact"));
    // The random choice is kept as it is.
    const STBALL_OPTION defaults = STBALL_OPTION().Clamped();
    EXPECT_EQ(defaults.Pitch, STBALL_OPTION::kRandom);
    EXPECT_EQ(defaults.BallSpeed, STBALL_OPTION::kRandom);
}

}  // namespace
}  // namespace ballpark::test

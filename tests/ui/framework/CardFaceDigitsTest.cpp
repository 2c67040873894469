// The digits of a card's face: one level digit below ten, two overall digits below a hundred.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ui/framework/CardFaceDigits.h"

namespace ballpark::test {
namespace {

TEST(CardFaceDigitsTest, OneLevelDigitBelowTenAndTwoOverallDigitsBelowAHundred) {
    using L = std::array<std::string, 2>;
    using O = std::array<std::string, 3>;
    EXPECT_EQ(CardFaceDigits::LevelDigits(7), (L{"7", ""}));
    EXPECT_EQ(CardFaceDigits::LevelDigits(9), (L{"9", ""}));
    EXPECT_EQ(CardFaceDigits::LevelDigits(10), (L{"1", "0"}));
    EXPECT_EQ(CardFaceDigits::LevelDigits(12), (L{"1", "2"}));
    EXPECT_EQ(CardFaceDigits::OverallDigits(5, false), (O{"", "num_0_f", "num_5_f"}));
    EXPECT_EQ(CardFaceDigits::OverallDigits(99, false), (O{"", "num_9_f", "num_9_f"}));
    EXPECT_EQ(CardFaceDigits::OverallDigits(100, false), (O{"num_1_f", "num_0_f", "num_0_f"}));
    EXPECT_EQ(CardFaceDigits::OverallDigits(100, true), (O{"num_1_m", "num_0_m", "num_0_m"}));
}

}  // namespace
}  // namespace ballpark::test

// The practice score board: the rows it keeps, their result texts and distances, and the clear.
#include <gtest/gtest.h>

#include "presentation/EPracticeScoreBoard.h"

namespace ballpark::test {
namespace {

using SI = SI_RESULT;

TEST(EPracticeScoreBoard, KeepsTheRowsItIsGivenUntilCleared) {
    EPracticeScoreBoard board;
    board.FillData(3, 1010002, SI::eSI_FOULBALL, 33.26f);
    board.FillData(4, 1010001, SI::eSI_HUTSWING, 0.0f);
    ASSERT_EQ(board.ROWS().size(), 2u);
    EXPECT_EQ(board.ROWS()[0].number, 3);
    EXPECT_EQ(board.ROWS()[0].ballTypeID, 1010002);
    EXPECT_EQ(board.ROWS()[0].distanceText, "33.3m");
    EXPECT_EQ(EPracticeScoreBoard::ResultStringID(SI::eSI_FOULBALL), 215u);
    EXPECT_EQ(EPracticeScoreBoard::ResultStringID(SI::eSI_HIT), 216u);
    EXPECT_EQ(EPracticeScoreBoard::ResultStringID(SI::eSI_STRIKE), 217u);
    EXPECT_EQ(EPracticeScoreBoard::ResultStringID(SI::eSIH_HOMERUN), 1100055u);
    EXPECT_EQ(board.ROWS()[1].resultText, "");  // a missed swing has no text of its own
    board.ClearPracticeData();
    EXPECT_TRUE(board.ROWS().empty());
}

}  // namespace
}  // namespace ballpark::test

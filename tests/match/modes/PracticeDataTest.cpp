// The texts of a practice result row: the throw number, the pitch type's English name, the result's
// string (none for results other than hit, home run, strike and foul) and the distance with one
// decimal. Without a string table a string reads as its id.
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameUtil.h"
#include "match/modes/PracticeData.h"

namespace ballpark {
namespace {

TEST(PracticeData, RowTextsByResultKind) {
    struct Case {
        SI_RESULT result;
        float distance;
        std::string hitResult, flyingDist;
    };
    for (const Case& c : {Case{SI_RESULT::eSI_HIT, 12.34f, "216", "12.3m"},
                          Case{SI_RESULT::eSIH_HOMERUN, 121.96f, "1100055", "122.0m"},
                          Case{SI_RESULT::eSI_STRIKE, 0.0f, "217", "0.0m"},
                          Case{SI_RESULT::eSI_FOULBALL, 3.0f, "215", "3.0m"},
                          Case{SI_RESULT::eSI_BALL, 0.0f, "", "0.0m"}}) {
        const PracticeData row = PracticeData::FromResult(200, 1010003, c.result, c.distance);
        EXPECT_EQ(row.ThrowCount(), "200");
        EXPECT_EQ(row.BallType(), GameUtil::GetPitchTypeEngNameByUID(1010003));
        EXPECT_EQ(row.HitResult(), c.hitResult) << static_cast<int>(c.result);
        EXPECT_EQ(row.FlyingDist(), c.flyingDist) << c.distance;
    }
    EXPECT_TRUE(PracticeData().FlyingDist().empty());
}

}  // namespace
}  // namespace ballpark

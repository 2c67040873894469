// The payload storage: records overlaid in one storage, the move start and end every move record
// begins with, and the blend move's speed factor along its distance.
#include <gtest/gtest.h>

#include "match/players/TBE_DATA.h"

namespace ballpark::test {
namespace {

TEST(TBE_DATATest, RecordsShareOneStorage) {
    TBE_DATA data;
    data.Set(TBE_MOTION_MOVE_SIM(Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(7, 8, 9), Vector3(10, 11, 12),
                                 PROCESS_ROLE::ePR_BASE2, PLAYER_MOTION_TYPE::ePMT_B_HIT, AI_COMMAND::eAC_GROUND_TRACE));
    // A smaller record overwrites its own bytes only; the rest keeps the larger record's.
    data.Set(TBE_RSTATE(Vector3(-1, -2, -3), RUNNER_STATE::eRRE_TO_2B));
    EXPECT_TRUE(data.MoveStart().Equals(Vector3(-1, -2, -3)));
    const TBE_MOTION_MOVE_SIM sim = data.Get<TBE_MOTION_MOVE_SIM>();
    EXPECT_TRUE(sim.v3Target.Equals(Vector3(7, 8, 9)));
    EXPECT_TRUE(sim.v3BallPos.Equals(Vector3(10, 11, 12)));
    // Every move record begins with its start and end.
    data.Set(TBE_ROUND_MOVE(Vector3(0, 0, 1), Vector3(0, 0, 2), 0.5f, 0.5f, true));
    EXPECT_TRUE(data.MoveEnd().Equals(Vector3(0, 0, 2)));
    EXPECT_TRUE(data.Get<TBE_MOVE>().v3End.Equals(Vector3(0, 0, 2)));
    // A flag read from bytes another record wrote is a plain bool.
    data.Set(TBE_THROW(0, THROW_TYPE::eTT_WAIT, PLAYER_MOTION_TYPE::ePMT_NONE, 0.0f, THROW_BALL_SPEED_TYPE::eTBS_DEFAULT));
    EXPECT_TRUE(data.Get<TBE_TARGET>().bCheck);  // the byte under bCheck is 3 (the throw type)
    data.Clear();
    EXPECT_FALSE(data.Get<TBE_TARGET>().bCheck);
}

TEST(TBE_DATATest, BlendMoveSpeedAlongTheDistance) {
    TBE_BLEND_MOVE move;
    move.BuildMinMaxData(Vector3(0, 0, 0), Vector3(6, 0, 8), PROCESS_ROLE::ePR_BASE1);  // 10 m
    EXPECT_EQ(move.fDist, 10.0f);
    EXPECT_EQ(move.fStartMax, 7.5f);
    EXPECT_EQ(move.fEndMin, 7.5f);
    EXPECT_EQ(move.fEndMax, 10.0f);
    const struct {
        float fraction;
        float factor;
    } cases[] = {{-0.5f, 1}, {0, 1}, {0.5f, 1}, {0.75f, 1}, {0.875f, 0.5f}, {1, 0}, {1.5f, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(move.FindBlendMoveValue(c.fraction), c.factor) << c.fraction;

    // A move of no length is over from its start.
    TBE_BLEND_MOVE still;
    still.BuildMinMaxData(Vector3(1, 0, 1), Vector3(1, 0, 1), PROCESS_ROLE::ePR_NONE);
    for (float f : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(still.FindBlendMoveValue(f), 0.0f);
}

}  // namespace
}  // namespace ballpark::test

// The fielding team's messages as the timeline engine takes them: the catch point and the foul call
// are queued at their time lines with no player, the catch point carries where the ball is taken,
// a role's queued messages can be dropped, and with no engine nothing happens.
#include <gtest/gtest.h>

#include "match/players/TeamTimelineOutlet.h"
#include "support/match/TimelineFixture.h"

namespace ballpark::test {
namespace {

TEST_F(TimelineFixture, TheTeamsCatchPointAndFoulCallAreQueuedWithNoPlayer) {
    TeamTimelineOutlet& outlet = *TINFO::TEAM_TIMELINE();
    Push(300, TBE_MSG::eTMSG_DEF_MOVE, 5);
    outlet.RemoveAllMessage(SIPLAYER_ROLE::eSR_SSMAN);
    outlet.PushCatchInfo(250, Vector3(-8, 0.5f, 30));
    outlet.PushFoulBall(900);
    Recorder().ProcessMessage();
    EXPECT_EQ(Lines(Recorder().QUEUE().FINAL_LIST()),
              (std::vector<std::pair<int32_t, TBE_MSG>>{{250, TBE_MSG::eTMSG_DTEAM_CATCH_INFO},
                                                        {900, TBE_MSG::eTMSG_FOUL_BALL}}));
    const TBEMessage& catchInfo = *Recorder().QUEUE().FINAL_LIST().front();
    EXPECT_EQ(catchInfo.RoleIndex, -1);
    EXPECT_EQ(catchInfo.fDur, 0.0f);
    EXPECT_EQ(catchInfo.eDType, TBE_DATA_TYPE::eTDT_TARGET);
    EXPECT_TRUE(catchInfo.D.Get<TBE_TARGET>().v3Target.Equals(Vector3(-8, 0.5f, 30)));
    EXPECT_EQ(Recorder().QUEUE().FINAL_LIST().back()->eDType, TBE_DATA_TYPE::eTDT_NO_BODY);
    EXPECT_EQ(match.events.size(), 1u);  // the foul call reaches the match
    EXPECT_EQ(outlet.TIME_LINE(), 900);

    TINFO::TBE_RECORDER(nullptr);
    EXPECT_EQ(outlet.TIME_LINE(), 0);
    outlet.PushFoulBall(100);  // no engine: nothing to queue into
}

}  // namespace
}  // namespace ballpark::test

// The recorder service's playback: which messages a frame step shows, when the play counts as
// played, starting at the hit, pausing, the umpires and the catch point; and the real-time hand-over
// of a play through the fixed sync buffer.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/io/Stream.h"
#include "match/timeline/TBEMessageSave.h"
#include "support/match/TimelineFixture.h"

namespace ballpark::test {
namespace {

using M = TBE_MSG;

class TBE_RecorderTest : public TimelineFixture {
protected:
    // Flushes a play of these (time line, kind) messages into the play list and starts it.
    void Play(std::vector<std::pair<int32_t, M>> messages) {
        for (auto [t, kind] : messages) Push(t, kind, 0);
        Recorder().ProcessMessage();
        Recorder().FlushMessage();
        Recorder().PlayStart();
    }
    // The time lines still waiting in the play list.
    std::vector<int32_t> Waiting() const {
        std::vector<int32_t> t;
        for (const auto& m : Recorder().QUEUE().PLAY_LIST()) t.push_back(m->tLine);
        return t;
    }
};

TEST_F(TBE_RecorderTest, EachStepShowsWhatIsDueAndTheEmptyListEndsThePlay) {
    Play({{0, M::eTMSG_NONE}, {40, M::eTMSG_NONE}, {100, M::eTMSG_NONE}});
    Recorder().Update(0.05f);  // 50 ms
    EXPECT_EQ(Waiting(), std::vector<int32_t>{100});
    EXPECT_FALSE(Recorder().IS_PLAYED());
    Recorder().Update(0.05f);  // 100 ms: the last one, and the list runs empty
    EXPECT_TRUE(Waiting().empty());
    EXPECT_TRUE(Recorder().IS_PLAYED());
    EXPECT_EQ(match.umpireSteps, (std::vector<float>{0.05f, 0.05f}));
    EXPECT_EQ(Recorder().QUEUE().CACHE_SIZE(), TBERecorder::kStartMessages);  // shown messages went back
}

TEST_F(TBE_RecorderTest, ClockIsTruncatedToWholeMilliseconds) {
    Play({{40, M::eTMSG_NONE}, {60, M::eTMSG_NONE}});
    Recorder().Update(0.0399f);  // 39 ms
    EXPECT_EQ(Waiting(), (std::vector<int32_t>{40, 60}));
    Recorder().Update(0.0001f);
    EXPECT_EQ(Waiting(), std::vector<int32_t>{60});
}

TEST_F(TBE_RecorderTest, TurnEndInTheMiddleMarksThePlayedPlay) {
    Play({{0, M::eTMSG_NONE}, {20, M::eTMSG_TURN_END}, {500, M::eTMSG_NONE}});
    Recorder().Update(0.025f);
    EXPECT_TRUE(Recorder().IS_PLAYED());
    EXPECT_EQ(Waiting(), std::vector<int32_t>{500});
    Recorder().Update(1.0f);  // a caller that goes on still sees the rest
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(TBE_RecorderTest, AnEmptyPlayListEndsAtTheFirstStep) {
    Recorder().PlayStart();
    EXPECT_FALSE(Recorder().IS_PLAYED());
    Recorder().Update(0.04f);
    EXPECT_TRUE(Recorder().IS_PLAYED());
}

TEST_F(TBE_RecorderTest, StartAtTheHit) {
    Play({{400, M::eTMSG_NONE}, {1250, M::eTMSG_HITBALL_CREATE}, {1260, M::eTMSG_NONE}, {1300, M::eTMSG_NONE}});
    Recorder().AdjustActionTime2Hit();
    EXPECT_FLOAT_EQ(Recorder().ActionTime(), 1.25f);
    Recorder().Update(0.02f);  // everything up to 1,270 ms at once
    EXPECT_EQ(Waiting(), std::vector<int32_t>{1300});

    Recorder().Clear();
    Play({{400, M::eTMSG_NONE}});
    Recorder().AdjustActionTime2Hit();  // no hit: from the start
    EXPECT_EQ(Recorder().ActionTime(), 0.0f);
}

TEST_F(TBE_RecorderTest, PauseHoldsTheClock) {
    Play({{30, M::eTMSG_NONE}, {90, M::eTMSG_NONE}});
    Recorder().Update(0.02f);
    Recorder().PAUSE(true);
    Recorder().Update(1.0f);
    EXPECT_FLOAT_EQ(Recorder().ActionTime(), 0.02f);
    EXPECT_EQ(Waiting(), (std::vector<int32_t>{30, 90}));
    EXPECT_EQ(match.umpireSteps.size(), 1u);
    Recorder().PAUSE(false);
    Recorder().Update(0.02f);
    EXPECT_EQ(Waiting(), std::vector<int32_t>{90});
}

TEST_F(TBE_RecorderTest, InactivePlaybackDoesNothingAndInitializeStopsIt) {
    Push(0, M::eTMSG_NONE, 0);
    Recorder().ProcessMessage();
    Recorder().FlushMessage();
    Recorder().Update(1.0f);  // not started
    EXPECT_EQ(Waiting(), std::vector<int32_t>{0});
    Recorder().PlayStart();
    Recorder().Initialize();
    Recorder().Update(1.0f);
    EXPECT_EQ(Waiting(), std::vector<int32_t>{0});
    EXPECT_EQ(Recorder().TIME_LINE(), 0);
}

TEST_F(TBE_RecorderTest, CatchPointFromTheCatchInformation) {
    auto info = Msg(10, M::eTMSG_DTEAM_CATCH_INFO, -1);
    info->eDType = TBE_DATA_TYPE::eTDT_TARGET;
    info->D.Set(TBE_TARGET(0, false, PLAYER_MOTION_TYPE::ePMT_NONE, Vector3(12, 0, 40)));
    Recorder().PushMessage(std::move(info));
    Recorder().ProcessMessage();
    Recorder().FlushMessage();
    Recorder().PlayStart();
    Recorder().Update(0.02f);
    EXPECT_TRUE(Recorder().CATCH_POS().Equals(Vector3(12, 0, 40)));
}

TEST_F(TBE_RecorderTest, RealTimeHandOverThroughTheSyncBuffer) {
    // The batting client writes its flushed play into the fixed buffer; the other client loads
    // the received bytes into its play list and plays them back.
    auto ball = Msg(700, M::eTMSG_HITBALL_CREATE, -1);
    ball->eDType = TBE_DATA_TYPE::eTDT_BALL;
    ball->D.Set(TBE_BALL(TMSG_BALL_TTYPE::eTBT_NORMAL, 25, 5, 38, Vector3(0, 1, 0.5f), Vector3()));
    Recorder().PushMessage(std::move(ball));
    Push(0, M::eTMSG_PIT_THROW_START, 1);
    Push(2400, M::eTMSG_TURN_END, -1);
    Recorder().ProcessMessage();
    Recorder().FlushMessage();
    MemoryStream sync = MemoryStream::FixedSize(TBEMessageSave::kSyncBufferSize);
    Recorder().SaveMsg(sync);
    EXPECT_EQ(sync.Position(), 11 + 3 * 11 + 25);

    Recorder().Clear();
    Recorder().Initialize();
    Recorder().LoadMsgFromBufferBin(sync.ToArray());
    EXPECT_EQ(Waiting(), (std::vector<int32_t>{0, 700, 2400}));
    EXPECT_EQ(Recorder().QUEUE().PLAY_LIST()[1]->RoleIndex, -1);
    Recorder().PlayStart();
    Recorder().AdjustActionTime2Hit();
    Recorder().Update(2.0f);
    EXPECT_TRUE(Recorder().IS_PLAYED());

    // A loaded list replaces the play list, also when the new bytes are bad.
    Recorder().LoadMsgFromBufferBin(sync.ToArray());
    std::vector<uint8_t> bad = sync.ToArray();
    bad[11 + 6] = 0xFF;  // the first record's kind
    EXPECT_THROW(Recorder().LoadMsgFromBufferBin(bad), InvalidDataError);
    EXPECT_TRUE(Waiting().empty());
}

}  // namespace
}  // namespace ballpark::test

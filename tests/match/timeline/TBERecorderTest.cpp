// The event queue: processing order when brains push at, before and after the current time line,
// cancelling a slot's messages (also within a pass), routing by slot, the ball events, the pools,
// the run's bound and the need for a running match.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "match/players/PLAY_EVENT.h"
#include "support/match/TimelineFixture.h"

namespace ballpark::test {
namespace {

using M = TBE_MSG;
using LineList = std::vector<std::pair<int32_t, M>>;

class TBERecorderTest : public TimelineFixture {
protected:
    const TBERecorder& Queue() const { return Recorder().QUEUE(); }
};

TEST_F(TBERecorderTest, SameTimeLineInPushOrderAndPushesDuringThePass) {
    // Slot 2 answers its first message with one more at the current time line (after the others
    // already waiting there), one back-dated (processed next, keeping its own time line) and one
    // later (waiting for its own time line).
    match.brains[2] = [](TBEMessage& m) {
        if (m.eTMsg == M::eTMSG_LOOK_AT) {
            EXPECT_EQ(Recorder().TIME_LINE(), 500);  // the pass still runs at 500
        }
        if (m.eTMsg != M::eTMSG_DEF_MOVE) return;
        Push(Recorder().TIME_LINE(), M::eTMSG_DEF_MOVE_END, 2);
        Push(300, M::eTMSG_LOOK_AT, 2);
        Push(Recorder().TIME_LINE() + 250, M::eTMSG_DEF_WAIT, 2);
    };
    Push(500, M::eTMSG_DEF_MOVE, 2);
    Push(500, M::eTMSG_DEF_CATCH, 3);
    Push(500, M::eTMSG_DEF_THROW, 4);
    Push(100, M::eTMSG_LOOK_AT, 3);
    Recorder().ProcessMessage();
    EXPECT_EQ(Lines(Queue().FINAL_LIST()), (LineList{{100, M::eTMSG_LOOK_AT},
                                                  {500, M::eTMSG_DEF_MOVE},
                                                  {300, M::eTMSG_LOOK_AT},
                                                  {500, M::eTMSG_DEF_CATCH},
                                                  {500, M::eTMSG_DEF_THROW},
                                                  {500, M::eTMSG_DEF_MOVE_END},
                                                  {750, M::eTMSG_DEF_WAIT}}));
    EXPECT_EQ(Recorder().TIME_LINE(), 750);
    EXPECT_EQ(Queue().GetFirstTimeLine(), -1);
}

TEST_F(TBERecorderTest, NothingPendingChangesNothing) {
    Push(40, M::eTMSG_NONE, 0);
    Recorder().ProcessMessage();
    Recorder().ProcessMessage();
    EXPECT_EQ(Recorder().TIME_LINE(), 40);
    EXPECT_EQ(Queue().FINAL_LIST().size(), 1u);
}

TEST_F(TBERecorderTest, RemoveAllMessageAcrossTimeLinesAndWithinAPass) {
    for (int t : {100, 200, 300}) {
        Push(t, M::eTMSG_DEF_MOVE, 5);
        Push(t, M::eTMSG_BASE_RUN, 10);
    }
    Push(200, M::eTMSG_DEF_WAIT, 5);
    const int groupsPooled = Queue().GROUP_CACHE_SIZE();
    Recorder().RemoveAllMessage(SIPLAYER_ROLE::eSR_SSMAN);
    EXPECT_EQ(Queue().PENDING_COUNT(), 3);
    EXPECT_EQ(Queue().GROUP_CACHE_SIZE(), groupsPooled);  // every group still holds the runner's message
    Recorder().RemoveAllMessage(SIPLAYER_ROLE::eSR_1ST_RUNNER);
    EXPECT_EQ(Queue().PENDING_COUNT(), 0);
    EXPECT_EQ(Queue().GROUP_CACHE_SIZE(), groupsPooled + 3);

    // Within a pass: the first fielder's message at 500 cancels the second's, still waiting in
    // the same time line, and his later one; the pass goes on with what is still due.
    match.brains[6] = [](TBEMessage&) { Recorder().RemoveAllMessage(SIPLAYER_ROLE::eSR_CFMAN); };
    Push(500, M::eTMSG_DEF_MOVE, 6);
    Push(500, M::eTMSG_DEF_MOVE, 7);
    Push(500, M::eTMSG_DEF_MOVE, 8);
    Push(900, M::eTMSG_DEF_MOVE_END, 7);
    Recorder().ProcessMessage();
    EXPECT_EQ(match.routed, (std::vector<FakeTimelineMatch::Routed>{{6, 500, M::eTMSG_DEF_MOVE},
                                                                     {8, 500, M::eTMSG_DEF_MOVE}}));
    EXPECT_EQ(Queue().FINAL_LIST().size(), 2u);
}

TEST_F(TBERecorderTest, RoutingBySlotAndTheBallMessages) {
    match.runnerPresent[2] = false;  // nobody on second base
    const struct {
        int32_t slot;
        M kind;
        bool reached;
    } cases[] = {
        {0, M::eTMSG_CAT_STAND, true},    {8, M::eTMSG_DEF_MOVE, true},       {9, M::eTMSG_HIT_SWING, true},
        {12, M::eTMSG_BASE_RUN, true},    {11, M::eTMSG_BASE_RUN, false},     {13, M::eTMSG_BASE_RUN, false},
        {-1, M::eTMSG_DEF_MOVE, false},   {3, M::eTMSG_HITBALL_CREATE, false}, {-1, M::eTMSG_DTEAM_CATCH_INFO, false},
        {-1, M::eTMSG_HITBALL_HOMERUN_IMPACT, false}, {-1, M::eTMSG_HITBALL_2BASE_IMPACT, false},
        {-1, M::eTMSG_FOUL_BALL, false},
    };
    int32_t t = 0;
    std::vector<FakeTimelineMatch::Routed> expected;
    for (const auto& c : cases) {
        Push(t, c.kind, c.slot);
        if (c.reached) expected.push_back({c.slot, t, c.kind});
        t += 10;
    }
    Recorder().ProcessMessage();
    EXPECT_EQ(match.routed, expected);
    // Every message is recorded, reached or not.
    EXPECT_EQ(Queue().FINAL_LIST().size(), std::size(cases));
    // The ball messages raise their play events with the message as object.
    const auto& final = Queue().FINAL_LIST();
    EXPECT_EQ(match.events,
              (std::vector<FakeTimelineMatch::Event>{
                  {static_cast<int32_t>(PLAY_EVENT::ePE_TBE_HOMERUN_IMPACT), final[9].get()},
                  {static_cast<int32_t>(PLAY_EVENT::ePE_TBE_2BASE_IMPACT), final[10].get()},
                  {static_cast<int32_t>(PLAY_EVENT::ePE_TBE_FOUL_BALL), final[11].get()}}));
}

TEST_F(TBERecorderTest, ProcessingNeedsARunningMatch) {
    Push(0, M::eTMSG_DEF_MOVE, 1);
    Recorder().MATCH_LINK(nullptr);
    EXPECT_THROW(Recorder().ProcessMessage(), std::logic_error);
    Recorder().MATCH_LINK(&match);
    TINFO::TMATCH_MANAGER()->DestoryCurrMatch();
    EXPECT_THROW(Recorder().ProcessMessage(), std::logic_error);
    // Nothing was taken: the message still waits.
    EXPECT_EQ(Queue().PENDING_COUNT(), 1);
    EXPECT_TRUE(Queue().FINAL_LIST().empty());
}

TEST_F(TBERecorderTest, PoolsGrowAndMessagesComeOutBlank) {
    EXPECT_EQ(Queue().CACHE_SIZE(), TBERecorder::kStartMessages);
    EXPECT_EQ(Queue().GROUP_CACHE_SIZE(), TBERecorder::kStartGroups);
    std::vector<std::unique_ptr<TBEMessage>> taken;
    for (int i = 0; i < TBERecorder::kStartMessages; ++i) {
        taken.push_back(Recorder().PopFromCache());
        taken.back()->RoleIndex = 4;
        taken.back()->eDType = TBE_DATA_TYPE::eTDT_MOVE;
        taken.back()->D.Set(TBE_MOVE(Vector3(1, 2, 3), Vector3(4, 5, 6), PROCESS_ROLE::ePR_BASE1));
    }
    EXPECT_EQ(Queue().CACHE_SIZE(), 0);
    taken.push_back(Recorder().PopFromCache());  // the 201st is made new
    for (auto& m : taken) Recorder().PushToCache(std::move(m));
    EXPECT_EQ(Queue().CACHE_SIZE(), TBERecorder::kStartMessages + 1);

    // A reused message keeps nothing of its last use: no slot and a zero payload.
    std::unique_ptr<TBEMessage> reused = Recorder().PopFromCache();
    EXPECT_EQ(reused->RoleIndex, TBEMessage::kNoSlot);
    EXPECT_EQ(reused->eDType, TBE_DATA_TYPE::eTDT_NONE);
    EXPECT_EQ(reused->D.Bytes(), TBE_DATA().Bytes());
    Recorder().PushToCache(std::move(reused));

    // A pass over more time lines than the group pool holds makes groups and keeps them.
    for (int t = 0; t < 25; ++t) Push(t, M::eTMSG_NONE, 0);
    Recorder().ProcessMessage();
    EXPECT_EQ(Queue().GROUP_CACHE_SIZE(), 25);
}

TEST_F(TBERecorderTest, AnEndlessPlayIsCutWithATurnEnd) {
    // A brain that keeps answering at the current time line would never let the run end.
    match.brains[1] = [](TBEMessage&) { Push(Recorder().TIME_LINE(), M::eTMSG_DEF_WAIT, 1); };
    Push(1200, M::eTMSG_DEF_WAIT, 1);
    Push(5000, M::eTMSG_DEF_MOVE, 2);
    Recorder().ProcessMessage();
    const auto& final = Queue().FINAL_LIST();
    ASSERT_EQ(final.size(), static_cast<size_t>(TBE_Recorder::kMaxPlayMessages) + 1);
    EXPECT_EQ(final.back()->eTMsg, M::eTMSG_TURN_END);
    EXPECT_EQ(final.back()->tLine, 1200);
    EXPECT_EQ(final.back()->RoleIndex, TBEMessage::kNoSlot);
    EXPECT_EQ(Queue().PENDING_COUNT(), 0);
}

TEST_F(TBERecorderTest, FlushAndClearReturnMessagesToThePool) {
    Push(10, M::eTMSG_NONE, 0);
    Push(20, M::eTMSG_TURN_END, -1);
    Recorder().ProcessMessage();
    Recorder().FlushMessage();
    EXPECT_TRUE(Queue().FINAL_LIST().empty());
    EXPECT_EQ(Lines(Queue().PLAY_LIST()), (LineList{{10, M::eTMSG_NONE}, {20, M::eTMSG_TURN_END}}));
    EXPECT_EQ(Queue().FindMessageTimeLine(M::eTMSG_TURN_END), 20);
    EXPECT_EQ(Queue().FindMessageTimeLine(M::eTMSG_HITBALL_CREATE), 0);
    Recorder().Clear();
    EXPECT_TRUE(Queue().PLAY_LIST().empty());
    EXPECT_EQ(Queue().CACHE_SIZE(), TBERecorder::kStartMessages);
}

}  // namespace
}  // namespace ballpark::test

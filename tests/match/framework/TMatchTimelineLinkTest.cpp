// The running match as the timeline engine reaches it: the recorder follows the current match
// through the stack, and the match's link hands play events and parameters to the mode and routes
// the due messages by slot to the players of the play state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/framework/IPARAM_TYPE.h"
#include "match/framework/TMatchManager.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/MatchFrameworkFixture.h"

namespace ballpark::test {
namespace {

using M = TBE_MSG;
using P = IPARAM_TYPE;

class TMatchTimelineLinkTest : public MatchFrameworkFixture {
protected:
    void SetUp() override {
        MatchFrameworkFixture::SetUp();
        TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
    }
    void TearDown() override {
        TINFO::TBE_RECORDER(nullptr);
        MatchFrameworkFixture::TearDown();
    }
    static TBEMatchLink* Linked() { return TINFO::TBE_RECORDER()->MATCH_LINK(); }
    static std::string Param(P p, int32_t v) {
        return "SendParameter " + std::to_string(static_cast<int32_t>(p)) + " = " + std::to_string(v);
    }
};

TEST_F(TMatchTimelineLinkTest, TheRecorderFollowsTheCurrentMatch) {
    EXPECT_EQ(Linked(), nullptr);
    TMatch& first = AddMatch();
    EXPECT_EQ(Linked(), first.TIMELINE_LINK());
    TMatch& second = AddMatch();
    EXPECT_EQ(Linked(), second.TIMELINE_LINK());
    Matches().DestoryCurrMatch();
    EXPECT_EQ(Linked(), first.TIMELINE_LINK());
    Matches().DestoryCurrMatch();
    EXPECT_EQ(Linked(), nullptr);
    AddMatch();
    TINFO::TMATCH_MANAGER(nullptr);  // the matches go, and the recorder lets go of them
    EXPECT_EQ(Linked(), nullptr);
}

TEST_F(TMatchTimelineLinkTest, EventsAndParametersGoThroughTheMatchToItsMode) {
    TMatch& match = AddMatch();
    TBEMatchLink& link = *match.TIMELINE_LINK();
    Mode().calls.clear();
    link.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBE_HIT), nullptr);
    link.SIRESULT(SI_RESULT::eSI_LOOKING);
    link.TBE_THROWBALL_TIME(1234);
    Mode().parameter = 1;
    EXPECT_TRUE(link.TBE_THROWBALL_EXIST());
    Mode().parameter = static_cast<int32_t>(SI_RESULT::eSI_BASE_ON_BALLS);
    EXPECT_EQ(link.SIRESULT(), SI_RESULT::eSI_BASE_ON_BALLS);
    Mode().parameter = 1004;
    EXPECT_EQ(link.PRACTICE_BATTING_SIMULATION(), 1004);
    const std::vector<std::string> expected = {
        "OnPlayEvent " + std::to_string(static_cast<int32_t>(PLAY_EVENT::ePE_TBE_HIT)),
        Param(P::eIPT_SIRESULT, static_cast<int32_t>(SI_RESULT::eSI_LOOKING)),
        Param(P::eIPT_TBE_THROWBALL_TIME, 1234),
        "RetriveParameter " + std::to_string(static_cast<int32_t>(P::eIPT_TBE_THROWBALL_EXIST)),
        "RetriveParameter " + std::to_string(static_cast<int32_t>(P::eIPT_SIRESULT)),
        "RetriveParameter " + std::to_string(static_cast<int32_t>(P::eIPT_PRACTICE_BATTING_SIMULATION)),
    };
    EXPECT_EQ(Mode().calls, expected);
    // The mode answers no ball models and has no umpires here.
    EXPECT_EQ(link.TBE_THROWBALL(), nullptr);
    EXPECT_EQ(link.TBE_HITBALL(), nullptr);
    EXPECT_EQ(link.UP_MANAGER(), nullptr);
    // Without a play state a message reaches nobody.
    TBEMessage msg;
    msg.Blank();
    msg.RoleIndex = 5;
    link.ProcessDefenseMessage(&msg);
    msg.RoleIndex = 10;
    link.ProcessAttackMessage(&msg);
}

class TMatchTimelineRoutingTest : public FieldPlayFixture {};

TEST_F(TMatchTimelineRoutingTest, DueMessagesReachThePlayerOfTheirSlot) {
    // The running match's link is the recorder's: fielders through the fielding team, the batter and
    // runners through the runner manager.
    TBE_Recorder& recorder = *TINFO::TBE_RECORDER();
    ASSERT_EQ(recorder.MATCH_LINK(), TINFO::TMATCH_MANAGER()->CURR_MATCH()->TIMELINE_LINK());
    TBAEPlayer& runner = Runner(RUNNER_TYPE::eRT_1ST_BASE, RUNNER_STATE::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE));
    const auto push = [&](int32_t tLine, M kind, int32_t slot) {
        std::unique_ptr<TBEMessage> msg = recorder.PopFromCache();
        msg->tLine = tLine;
        msg->eTMsg = kind;
        msg->RoleIndex = slot;
        msg->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
        recorder.PushMessage(std::move(msg));
    };
    push(100, M::eTMSG_DEF_WAIT, 5);
    push(200, M::eTMSG_RUN_STEALBASE_WAIT, 10);
    push(300, M::eTMSG_TURN_END, -1);
    recorder.ProcessMessage();
    EXPECT_EQ(TBE_BBPlayer::Of(&F(SIPLAYER_ROLE::eSR_SSMAN))->NOW_MESSAGE().eTMsg, M::eTMSG_DEF_WAIT);
    EXPECT_EQ(TBE_BBPlayer::Of(&runner)->NOW_MESSAGE().eTMsg, M::eTMSG_RUN_STEALBASE_WAIT);
    EXPECT_NE(TBE_BBPlayer::Of(&F(SIPLAYER_ROLE::eSR_CATCHER))->NOW_MESSAGE().eTMsg, M::eTMSG_DEF_WAIT);
    EXPECT_EQ(recorder.QUEUE().FINAL_LIST().size(), 3u);
}

}  // namespace
}  // namespace ballpark::test

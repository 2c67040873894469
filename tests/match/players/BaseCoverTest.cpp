// Base coverage: when the fielder with the ball takes a base from its cover man (force-out step,
// take-over of the man on second, tag cover), on both sides of each time threshold, what the
// registry and both players become and which brain gets which order in each mode.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using SR = SIPLAYER_ROLE;
using RS = RUNNER_STATE;
using BR = BASE_ROLE;
using RT = RUNNER_TYPE;
using PMT = PLAYER_MOTION_TYPE;

// Places a fielder, a cover man and sometimes a runner on the field, calls one of the take-over
// checks on the fielder and then reads the base registry, the roles and the calls logged by the
// brains. The checks weigh the fielder's own time to the base, at 0.14 s per metre, against the
// time the cover man still needs. The helpers set the step distances, pend timeline messages and
// put the pitcher at a known distance from first. Tests that loop over modes or rows start a new
// play for each row, because a take-over changes the registry, the roles and the logs.
class BaseCoverTest : public FieldPlayFixture {
protected:
    // The quick step starts 0.5 m before the base, the unhurried one 1 m; the unhurried one lasts 1 s.
    void Steps() {
        MotionStartDist(PMT::ePMT_DI_FORCEOUT, 0.5f);
        MotionStartDist(PMT::ePMT_DI_FORCEOUT_SLOW, 1.0f);
        MotionLength(PMT::ePMT_DI_FORCEOUT_SLOW, 1.0f);
    }
    // One pending timeline message for the slot whose messages a take-over cancels and one for the
    // catcher, who keeps his; nothing else pending.
    void PendFor(SR eSlot) {
        TBE_Recorder* recorder = TINFO::TBE_RECORDER();
        // Clearing the slots first leaves exactly the two messages pushed below, whatever the new
        // play had queued.
        for (int slot = 0; slot < TBEMessage::kSlotCount; ++slot) recorder->RemoveAllMessage(SR(slot));
        for (SR s : {eSlot, SR::eSR_CATCHER}) {
            std::unique_ptr<TBEMessage> msg = recorder->PopFromCache();
            msg->tLine = 100;
            msg->RoleIndex = static_cast<int32_t>(s);
            recorder->PushMessage(std::move(msg));
        }
    }
    // Of the two messages pended, only the catcher's is still pending (the brains' own new messages
    // are not counted).
    void ExpectOnlyCatcherPending() {
        TBE_Recorder* recorder = TINFO::TBE_RECORDER();
        std::vector<int32_t> pended;
        // QUEUE() hands out a const reference, but messages can be inspected here only by popping
        // them, hence the cast.
        TBERecorder& queue = const_cast<TBERecorder&>(recorder->QUEUE());
        // The largest possible time makes every pending message due, so the loop runs until the
        // queue is empty. The check therefore uses up the queue and can be made once per PendFor;
        // the popped messages go back to the cache.
        while (std::unique_ptr<TBEMessage> msg = queue.PopMessage(std::numeric_limits<int32_t>::max())) {
            if (msg->tLine == 100) pended.push_back(msg->RoleIndex);
            recorder->PushToCache(std::move(msg));
        }
        EXPECT_EQ(pended, std::vector<int32_t>{static_cast<int32_t>(SR::eSR_CATCHER)});
    }
    // The pitcher on the line toward first base, the unhurried step 2 s away (14.2857 m + 1 m).
    TBAEPlayer& PitcherTowardFirst(float metres = 15.2857f) {
        TBAEPlayer& p = F(SR::eSR_PITCHER);
        // The pitcher stands level with first and runs along +x. From 15.2857 m the unhurried step
        // begins after 14.2857 m, which takes 14.2857 x 0.14 = 2.0 s; the quick one begins after
        // 14.7857 m, or 2.07 s.
        p.SetPosition(BasePos(BR::eBR_1BASE) - Vector3(metres, 0, 0));
        return p;
    }
};

TEST_F(BaseCoverTest, ForceStepWithOnlyTheBatterNeedsToBeatTheCoverMan) {
    // The pitcher needs 2.0 s to the start of the unhurried step, so a cover man 1.9 s away keeps
    // the base and one 2.1 s away loses it.
    const struct {
        float coverRemain;
        bool taken;
    } cases[] = {{1.9f, false}, {2.1f, true}};
    for (const bool mode : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.coverRemain) + (mode ? " engine" : " action"));
            NewPlay(mode);
            Steps();
            TBAEPlayer& fb = Cover(BR::eBR_1BASE, SR::eSR_FBMAN, false, c.coverRemain);
            TBAEPlayer& pitcher = PitcherTowardFirst();
            EXPECT_EQ(pitcher.CheckAndChangeBaseman(BR::eBR_1BASE), c.taken);
            EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_1BASE), c.taken ? &pitcher : &fb);
            EXPECT_EQ(fb.BaseRole(), c.taken ? BR::eBR_NONE : BR::eBR_1BASE);
            // A refused take-over must leave no trace: the pitcher's brain gets no order at all.
            EXPECT_EQ(Calls(pitcher).empty(), !c.taken);
        }
    }
}

TEST_F(BaseCoverTest, CloseRaceWithTheBatterUsesTheQuickStep) {
    // Threshold: 2.0 s + 0.16 x 1 s + 0.5 s = 2.66 s for the batter still to run.
    const Vector3 base = BasePos(BR::eBR_1BASE);
    // The batter has 10 m to run, and the two paces lie just on either side of the threshold: 26.5
    // gives 2.65 s and the quick step, 26.7 gives 2.67 s and the unhurried one. With no batter on
    // the field the quick step is used.
    const struct {
        bool batter;
        float pace;  // over 10 m
        PMT motion;
        Vector3 end;
        float duration;
    } cases[] = {
        {true, 26.5f, PMT::ePMT_DI_FORCEOUT, base - Vector3(0.5f, 0, 0), 14.7857f * 0.14f},
        {true, 26.7f, PMT::ePMT_DI_FORCEOUT_SLOW, base - Vector3(1.0f, 0, 0), 2.0f},
        {false, 0.0f, PMT::ePMT_DI_FORCEOUT, base - Vector3(0.5f, 0, 0), 14.7857f * 0.14f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pace);
        NewPlay(true);
        Steps();
        // A cover man 5 s away is far behind the pitcher's 2 s, so the base is taken in each row
        // and only the choice of step varies.
        Cover(BR::eBR_1BASE, SR::eSR_FBMAN, false, 5.0f);
        if (c.batter) Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, base + Vector3(0, 0, -10), c.pace);
        TBAEPlayer& pitcher = PitcherTowardFirst();
        const Vector3 from = pitcher.GetPosition();
        ASSERT_TRUE(pitcher.CheckAndChangeBaseman(BR::eBR_1BASE));
        const std::string call = Call(pitcher, "SendMotionMoveMessage");
        const std::string head = "SendMotionMoveMessage(eTMSG_DEF_MOTION_MOVE,eNC_NONE,1,ePR_BASE1,";
        // The head has to match before the number is read below: the duration is the argument
        // right after it, and stof stops at the next comma.
        ASSERT_EQ(call.compare(0, head.size(), head), 0) << call;
        EXPECT_NE(call.find(V(from) + "," + V(c.end) + "," + V(base) + "," + Enum<PMT>::ToString(c.motion) + ")"),
                  std::string::npos)
            << call;
        EXPECT_NEAR(std::stof(call.substr(head.size())), c.duration, 1e-3f);
    }
}

TEST_F(BaseCoverTest, ForceStepWithRunnersOnBaseComparesTheCoverMansMoveTime) {
    // The quick step from 15.2857 m: 14.7857 m at 0.14 s/m = 2.07 s.
    const struct {
        float coverRemain;
        bool taken;
    } cases[] = {{2.0f, false}, {2.1f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coverRemain);
        NewPlay(true);
        Steps();
        // A runner who started from first changes the comparison: the quick step's 2.07 s now
        // counts, so a cover man 2.0 s away keeps the base and one 2.1 s away loses it.
        Runner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BasePos(BR::eBR_1BASE));
        Cover(BR::eBR_1BASE, SR::eSR_FBMAN, false, c.coverRemain);
        TBAEPlayer& pitcher = PitcherTowardFirst();
        EXPECT_EQ(pitcher.CheckAndChangeBaseman(BR::eBR_1BASE), c.taken);
        if (c.taken) {
            EXPECT_NE(Call(pitcher, "SendMotionMoveMessage").find("ePMT_DI_FORCEOUT)"), std::string::npos);
        }
    }
}

TEST_F(BaseCoverTest, ForceTakeOverOrdersInEngineMode) {
    Steps();
    TBAEPlayer& fb = Cover(BR::eBR_1BASE, SR::eSR_FBMAN, false, 5.0f);
    TBAEPlayer& backup = F(SR::eSR_SBMAN);
    // The backup infielder is registered so that the take-over has a third man to call off; he
    // gets his own stop order.
    Bases().INF_BACKUP(&backup);
    TBAEPlayer& pitcher = PitcherTowardFirst();
    ASSERT_TRUE(pitcher.CheckAndChangeBaseman(BR::eBR_1BASE));
    EXPECT_EQ(pitcher.BaseRole(), BR::eBR_1BASE);
    EXPECT_EQ(pitcher.PR_ROLE(), PROCESS_ROLE::ePR_BASE1);
    EXPECT_EQ(pitcher.LOCKSTATE(), LOCK_SATTE::eLS_NONE);
    EXPECT_EQ(Names(pitcher), std::vector<std::string>{"SendMotionMoveMessage"});
    // In engine mode the old cover man hears of the role change and the stop in a single order to
    // his own brain. In action mode the role change is sent through the pitcher's brain instead.
    EXPECT_EQ(Names(fb), std::vector<std::string>{"DEFChangedRoleAndMoveStop"});
    EXPECT_EQ(Names(backup), std::vector<std::string>{"DefInfielderStop"});
}

TEST_F(BaseCoverTest, ForceTakeOverOrdersInActionMode) {
    NewPlay(false);
    Steps();
    TBAEPlayer& fb = Cover(BR::eBR_1BASE, SR::eSR_FBMAN, false, 5.0f);
    TBAEPlayer& pitcher = PitcherTowardFirst();
    // The pitcher starts with his back to the base, so the check of his forward direction below
    // proves that the take-over turned him toward first.
    pitcher.LookAt(pitcher.GetPosition() - Vector3(1, 0, 0), false);  // facing away from first
    ASSERT_TRUE(pitcher.CheckAndChangeBaseman(BR::eBR_1BASE));
    EXPECT_EQ(pitcher.PR_ROLE(), PROCESS_ROLE::ePR_BASE1);
    // Taking the base from another man in action mode leaves the throw lock on; taking an empty
    // base does not.
    EXPECT_EQ(pitcher.LOCKSTATE(), LOCK_SATTE::eLS_THROW_LOCK);
    EXPECT_EQ(pitcher.LAST_MOTION(), PMT::ePMT_DC_RUN);
    EXPECT_NEAR(Vector3::Distance(pitcher.GetForward(), Vector3::right()), 0.0f, 1e-4f);
    ASSERT_EQ(Names(pitcher), (std::vector<std::string>{"SendMotionMoveMessage", "SendMoveMessage"}));
    EXPECT_EQ(Calls(pitcher)[0].rfind("SendMotionMoveMessage(eTBA_DEF_MOTION_MOVE,eSR_PITCHER,", 0), 0u);
    // The role change names the first baseman, the man being replaced, although it is the
    // pitcher's brain that sends it.
    EXPECT_EQ(Calls(pitcher)[1], "SendMoveMessage(eTBA_NOTIFY_ROLE_CHANGE,eSR_FBMAN,0,(0,0,0),(0,0,0))");
    EXPECT_EQ(Names(fb), std::vector<std::string>{"DEFMoveStop"});
}

TEST_F(BaseCoverTest, EmptyBaseIsAlwaysTakenWithTheQuickStep) {
    for (const bool mode : {true, false}) {
        SCOPED_TRACE(mode ? "engine" : "action");
        NewPlay(mode);
        Steps();
        // From 40 m the run lasts more than 5 s, yet the base is taken: with no cover man there is
        // no time to compare.
        TBAEPlayer& pitcher = PitcherTowardFirst(40.0f);
        ASSERT_TRUE(pitcher.CheckAndChangeBaseman(BR::eBR_1BASE));
        EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_1BASE), &pitcher);
        // One order is enough here, since there is nobody to notify or stop.
        EXPECT_EQ(Names(pitcher), std::vector<std::string>{"SendMotionMoveMessage"});
        EXPECT_NE(Calls(pitcher)[0].find("ePMT_DI_FORCEOUT)"), std::string::npos);
        EXPECT_EQ(pitcher.LOCKSTATE(), LOCK_SATTE::eLS_NONE);
    }
}

TEST_F(BaseCoverTest, CoverManOnTheBaseKeepsIt) {
    TBAEPlayer& fb = Cover(BR::eBR_1BASE, SR::eSR_FBMAN, true);
    // The pitcher is only 1 m away, so distance cannot be the reason for the refusal: a man
    // already standing on the base keeps it against both the force and the tag check.
    TBAEPlayer& pitcher = PitcherTowardFirst(1.0f);
    EXPECT_FALSE(pitcher.CheckAndChangeBaseman(BR::eBR_1BASE));
    EXPECT_FALSE(pitcher.CheckAndChangeBasemanForTag(BR::eBR_1BASE));
    EXPECT_TRUE(pitcher.CheckBasemanReach(&Defense(), BR::eBR_1BASE));
    // Second has no cover man in this play, so nobody counts as having reached it.
    EXPECT_FALSE(pitcher.CheckBasemanReach(&Defense(), BR::eBR_2BASE));
    EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_1BASE), &fb);
    EXPECT_EQ(pitcher.PR_ROLE(), PROCESS_ROLE::ePR_NONE);
    EXPECT_TRUE(Calls(pitcher).empty());
}

TEST_F(BaseCoverTest, SecondBasemanTakesSecondFromTheShortstopStandingOnIt) {
    const Vector3 second = BasePos(BR::eBR_2BASE);
    // The man who gives up second backs off 4 m from the base toward the left fielder's spot.
    const Vector3 toLeft = (Spot(SR::eSR_LFMAN) - second).normalized() * 4.0f;
    for (const bool mode : {true, false}) {
        SCOPED_TRACE(mode ? "engine" : "action");
        NewPlay(mode);
        TBAEPlayer& ss = Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true);
        TBAEPlayer& sb = F(SR::eSR_SBMAN);
        PendFor(SR::eSR_SSMAN);
        // The take-over distance is 4 m, inclusive: at 4.1 m nothing changes, at 4.0 m the base
        // changes hands.
        sb.SetPosition(second + Vector3(4.1f, 0, 0));
        EXPECT_FALSE(sb.CheckAndReplaceBaseman(&Defense(), BR::eBR_2BASE));
        EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_2BASE), &ss);

        sb.SetPosition(second + Vector3(4.0f, 0, 0));
        ASSERT_TRUE(sb.CheckAndReplaceBaseman(&Defense(), BR::eBR_2BASE));
        EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_2BASE), &sb);
        EXPECT_EQ(sb.BaseRole(), BR::eBR_2BASE);
        EXPECT_EQ(sb.PR_ROLE(), PROCESS_ROLE::ePR_BASE2);
        EXPECT_EQ(ss.BaseRole(), BR::eBR_NONE);
        const std::string slide = V(second + toLeft);
        if (mode) {
            ASSERT_EQ(Names(sb), (std::vector<std::string>{"SendMoveMessage", "SendMoveMessage"}));
            // The run covers 4 m at 0.14 s per metre, or 0.56 s; 3 is the second baseman.
            EXPECT_EQ(Calls(sb)[0].rfind("SendMoveMessage(eTMSG_DEF_MOVE,eNC_NONE,3,0.56,", 0), 0u) << Calls(sb)[0];
            // The notice is addressed to 5, the shortstop, and carries the base-reached code
            // because he was already standing on second.
            EXPECT_EQ(Calls(sb)[1],
                      "SendMoveMessage(eTMSG_NOTIFY_ROLE_CHANGE,eNC_DEF_BASE_REACHED,5,0,(0,0,0),(0,0,0),ePR_NONE)");
            ExpectOnlyCatcherPending();
            EXPECT_EQ(Calls(ss), std::vector<std::string>{"DefenderSlowMove(" + slide + ")"});
        } else {
            ASSERT_EQ(Names(sb), (std::vector<std::string>{"SendMoveMessage", "SendMoveMessage", "SendMoveMessage"}));
            // In action mode the shortstop's walk is ordered through the second baseman's brain.
            // It covers the same 4 m as the run but lasts 1.08 s, or 0.27 s per metre.
            EXPECT_EQ(Calls(sb)[2], "SendMoveMessage(eTBA_DEF_SLOW_MOVE,eSR_SSMAN,1.08," + V(second) + "," + slide + ")");
            EXPECT_EQ(sb.LAST_MOTION(), PMT::ePMT_DC_RUN);
            EXPECT_EQ(ss.LAST_MOTION(), PMT::ePMT_DC_RUN_SLOW);
        }
    }
}

TEST_F(BaseCoverTest, ShortstopTakingSecondSendsTheManOnItTowardRight) {
    const Vector3 second = BasePos(BR::eBR_2BASE);
    TBAEPlayer& sb = Cover(BR::eBR_2BASE, SR::eSR_SBMAN, true);
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    // At 2 m the shortstop is well inside the 4 m limit, and the man he relieves goes to the right
    // field side instead of the left.
    ss.SetPosition(second - Vector3(2, 0, 0));
    ASSERT_TRUE(ss.CheckAndReplaceBaseman(&Defense(), BR::eBR_2BASE));
    const Vector3 slide = second + (Spot(SR::eSR_RFMAN) - second).normalized() * 4.0f;
    EXPECT_EQ(Calls(sb), std::vector<std::string>{"DefenderSlowMove(" + V(slide) + ")"});
    // Nobody on third: nothing to take over.
    EXPECT_FALSE(ss.CheckAndReplaceBaseman(&Defense(), BR::eBR_3BASE));
}

TEST_F(BaseCoverTest, TagCoverAgainstTheCoverMansMoveTime) {
    // The shortstop needs 0.6 s (4.2857 m) to third base.
    const Vector3 third = BasePos(BR::eBR_3BASE);
    // The shortstop's run of 4.2857 m x 0.14 = 0.6 s decides: an uncovered base is taken, a cover
    // man 0.5 s away keeps it and one 0.7 s away loses it.
    const struct {
        bool cover;
        float remain;
        bool taken;
    } cases[] = {{false, 0.0f, true}, {true, 0.5f, false}, {true, 0.7f, true}};
    for (const bool mode : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.remain) + (mode ? " engine" : " action"));
            NewPlay(mode);
            TBAEPlayer& tb = F(SR::eSR_TBMAN);
            PendFor(SR::eSR_TBMAN);
            if (c.cover) Cover(BR::eBR_3BASE, SR::eSR_TBMAN, false, c.remain);
            // Noted before the take-over, because the stop order has to carry the spot where the
            // third baseman stood.
            const Vector3 tbAt = tb.GetPosition();
            TBAEPlayer& ss = F(SR::eSR_SSMAN);
            ss.SetPosition(third + Vector3(0, 0, 4.2857f));
            EXPECT_EQ(ss.CheckAndChangeBasemanForTag(BR::eBR_3BASE), c.taken);
            if (!c.taken) {
                EXPECT_TRUE(Calls(ss).empty());
                EXPECT_EQ(tb.BaseRole(), BR::eBR_3BASE);
                continue;
            }
            EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_3BASE), &ss);
            EXPECT_EQ(ss.PR_ROLE(), PROCESS_ROLE::ePR_BASE3);
            EXPECT_EQ(tb.BaseRole(), BR::eBR_NONE);
            const std::vector<std::string> calls = Calls(ss);
            // With a cover man there are three orders: the run, the role change and his stop.
            // Without one only the run remains.
            ASSERT_EQ(calls.size(), c.cover ? 3u : 1u);
            const std::vector<std::string> move = Args(calls[0]);
            // Engine calls carry one more argument before the duration, so it is at index 3 there
            // and at index 2 in action mode.
            EXPECT_NEAR(std::stof(move.at(mode ? 3 : 2)), 0.6f, 1e-4f);
            if (mode) {
                EXPECT_EQ(calls[0].rfind("SendMoveMessage(eTMSG_DEF_MOVE,eNC_NONE,5,", 0), 0u) << calls[0];
                if (c.cover) {
                    EXPECT_EQ(calls[1].rfind("SendMoveMessage(eTMSG_NOTIFY_ROLE_CHANGE,eNC_NONE,4,0,", 0), 0u);
                    EXPECT_EQ(calls[2],
                              "SendMoveMessage(eTMSG_DEF_MOVE_STOP,eNC_NONE,4,0,(0,0,0)," + V(tbAt) + ",ePR_NONE)");
                    ExpectOnlyCatcherPending();
                }
            } else {
                EXPECT_EQ(calls[0].rfind("SendMoveMessage(eTBA_DEF_MOVE,eSR_SSMAN,", 0), 0u) << calls[0];
                if (c.cover) {
                    EXPECT_EQ(calls[2], "SendMoveMessage(eTBA_DEF_MOVE_STOP,eSR_TBMAN,0,(0,0,0)," + V(tbAt) + ")");
                }
                EXPECT_EQ(ss.LAST_MOTION(), PMT::ePMT_DC_RUN);
            }
        }
    }
}

TEST_F(BaseCoverTest, NearestBaseAfterAThrow) {
    const Vector3 mound(0, 0, 19.4f);  // exactly as far from second as from first and third
    // The catcher, pitcher and center fielder get home even when standing on another base, so
    // their role decides. The shortstop chooses between second and third and the second baseman
    // between first and second; moving 0.1 m off the equal point tips each choice.
    const struct {
        SR role;
        Vector3 at;
        BR expected;
    } cases[] = {
        {SR::eSR_CATCHER, BasePos(BR::eBR_1BASE), BR::eBR_HOME_BASE},
        {SR::eSR_PITCHER, BasePos(BR::eBR_2BASE), BR::eBR_HOME_BASE},
        {SR::eSR_CFMAN, BasePos(BR::eBR_2BASE), BR::eBR_HOME_BASE},
        {SR::eSR_SSMAN, mound, BR::eBR_3BASE},  // equidistant: third
        {SR::eSR_SSMAN, mound + Vector3(0, 0, 0.1f), BR::eBR_2BASE},
        {SR::eSR_TBMAN, Vector3(-15, 0, 20), BR::eBR_3BASE},
        {SR::eSR_SBMAN, mound, BR::eBR_2BASE},  // equidistant: second
        {SR::eSR_SBMAN, mound - Vector3(0, 0, 0.1f), BR::eBR_1BASE},
        {SR::eSR_FBMAN, Vector3(20, 0, 24), BR::eBR_1BASE},
    };
    for (const auto& c : cases) {
        TBAEPlayer& p = F(c.role);
        p.SetPosition(c.at);
        EXPECT_EQ(p.CalcNearestBase(), c.expected) << Enum<SR>::ToString(c.role);
    }
}

TEST_F(BaseCoverTest, BaseProcessRoles) {
    EXPECT_EQ(TBAEPlayer::BaseProcessRole(BR::eBR_1BASE), PROCESS_ROLE::ePR_BASE1);
    EXPECT_EQ(TBAEPlayer::BaseProcessRole(BR::eBR_HOME_BASE), PROCESS_ROLE::ePR_BASE_HOME);
    // Values that name no base, including the end mark, map to no process role instead of failing.
    EXPECT_EQ(TBAEPlayer::BaseProcessRole(BR::eBR_NONE), PROCESS_ROLE::ePR_NONE);
    EXPECT_EQ(TBAEPlayer::BaseProcessRole(BR::eBR_MAX), PROCESS_ROLE::ePR_NONE);
}

}  // namespace
}  // namespace ballpark::test

// The play state between the outside and the teams during a play: the user's commands by side, an
// opponent's play action routed to the player it concerns, the comparison of the score and the count
// with the other client's values, and the play-action record as it travels.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "match/players/ST_RTPLAY_ACTION.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using A = E_RTPLAY_ACTION;
using R = E_RTPLAY_ACTION_RESULT;
using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;

// Fields are set straight from the arguments with no check, so the refusal cases below can use it
// to build records that Read turns away.
ST_RTPLAY_ACTION Action(A action, SR role, R result, float time) {
    ST_RTPLAY_ACTION a;
    a.m_eAction = action;
    a.m_ePlayerRole = role;
    a.m_eResult = result;
    a.m_SyncFixedTime = time;
    return a;
}

// Write has to accept bad records as well: the refusal loop calls this outside its EXPECT_THROW,
// so an exception here would fail the test instead of counting as a refusal.
std::vector<uint8_t> Body(const ST_RTPLAY_ACTION& a) {
    BinaryWriter bw;
    a.Write(bw);
    return bw.ToArray();
}

class TBAEPlayInfoRTPlayTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        // The base fixture is set up first, then the play that each test reaches through Play().
        NewPlay(false);
    }
};

TEST_F(TBAEPlayInfoRTPlayTest, ThePointsAndTheCountCompareWithTheOtherClients) {
    Play().SetOutCount(2);
    // Strikes come before balls, so this is one strike and three balls; CompareCount takes outs,
    // strikes, balls.
    Play().SetBallCount(1, 3);
    EXPECT_TRUE(Play().CompareCount(2, 1, 3));
    EXPECT_FALSE(Play().CompareCount(2, 1, 2));
    // Only the away total is set, so the home side still has 0 and the matching pair, away first,
    // is 4 and 0.
    Play().AWAY_TEAM()->TOTAL_SCORE(4);
    EXPECT_TRUE(Play().ComparePoint(4, 0));
    EXPECT_FALSE(Play().ComparePoint(4, 1));
}

TEST_F(TBAEPlayInfoRTPlayTest, AnActionGoesToThePlayerItConcernsOrIsDropped) {
    // The runner is between second and third, and his role is set explicitly because the action is
    // matched to a player by role.
    TBAEPlayer& runner = Runner(RT::eRT_2ST_BASE, RS::eRRE_TO_3B, BasePos(BASE_ROLE::eBR_2BASE));
    runner.PLAYER_ROLE(SR::eSR_2ST_RUNNER);
    // No runner of that role: dropped without an error.
    Play().ProcessRTPlayAction(Action(A::eRA_RUNNER_ADVANCE_TO_2B, SR::eSR_1ST_RUNNER, R::eRAR_RUNNER_STOP, 0.0f));
    EXPECT_EQ(runner.NCommand(), NOTIFY_COMMAND::eNC_NONE);
    // A throw is not routed by the play state.
    Play().ProcessRTPlayAction(Action(A::eRA_THROW_BALL, SR::eSR_2ST_RUNNER, R::eRAR_THROW_BALL_CANCEL, 0.0f));
    EXPECT_EQ(runner.NCommand(), NOTIFY_COMMAND::eNC_NONE);
    // Role and leg now both fit this runner, so the stop result reaches him as a command. This
    // also shows that the two checks above saw no command because nothing was delivered, not
    // because he cannot take one.
    Play().ProcessRTPlayAction(Action(A::eRA_RUNNER_ADVANCE_TO_3B, SR::eSR_2ST_RUNNER, R::eRAR_RUNNER_STOP, 0.0f));
    EXPECT_EQ(runner.NCommand(), NOTIFY_COMMAND::eNC_ACTIVE_ADVANCE_STOP);
}

TEST_F(TBAEPlayInfoRTPlayTest, TheUsersCommandsOfTheOtherSideChangeNothing) {
    // Neither side is the user's in this match: both commands are turned away.
    Play().OnAttackActionEVent(ATTACK_RUNNER_EVENT::eARE_RUN_TO_ALL);
    Play().OnDefenceActionEVent(DEFENCE_THROW_EVENT::eDTE_THROW_1B);
    EXPECT_EQ(Attack().ARUN_EVENT(), ATTACK_RUNNER_EVENT::eARE_NONE);
    EXPECT_EQ(Defense().DTHROW_EVENT(), DEFENCE_THROW_EVENT::eDTE_NONE);
}

TEST_F(TBAEPlayInfoRTPlayTest, ThePlayActionIsSevenBytesReadBackOnlyWhenItCanBe) {
    const ST_RTPLAY_ACTION sent = Action(A::eRA_RUNNER_ADVANCE_TO_2B, SR::eSR_1ST_RUNNER, R::eRAR_RUNNER_STOP, 12.5f);
    const std::vector<uint8_t> body = Body(sent);
    // Three one-byte values and a four-byte float make seven. ASSERT stops the test here, since
    // the copies below would run past the end of a shorter body.
    ASSERT_EQ(body.size(), static_cast<std::size_t>(ST_RTPLAY_ACTION::kByteSize));
    EXPECT_EQ(std::vector<uint8_t>(body.begin(), body.begin() + 3), (std::vector<uint8_t>{3, 10, 2}));
    float time = 0.0f;
    // The float starts at offset 3, which is not aligned for it, so its bytes are copied out. 12.5
    // is exact in binary, so plain equality holds.
    std::memcpy(&time, body.data() + 3, 4);
    EXPECT_EQ(time, 12.5f);
    BinaryReader br(body);
    EXPECT_EQ(ST_RTPLAY_ACTION::Read(br), sent);

    // NaN compares false with everything, so a check for a time below zero would not catch it; it
    // needs a row apart from the -1 one.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        ST_RTPLAY_ACTION action;
    };
    // Each row spoils one value or one pairing and keeps the rest acceptable, so a refusal points
    // to a single rule.
    const Case refused[] = {
        {"no action", Action(A::eRA_NONE, SR::eSR_1ST_RUNNER, R::eRAR_RUNNER_STOP, 1.0f)},
        {"an action past the last", Action(static_cast<A>(10), SR::eSR_1ST_RUNNER, R::eRAR_RUNNER_STOP, 1.0f)},
        {"a runner action for a fielder", Action(A::eRA_RUNNER_ADVANCE_TO_2B, SR::eSR_SBMAN, R::eRAR_RUNNER_STOP, 1.0f)},
        {"a base result for a runner", Action(A::eRA_RECV_BASE_RESULT, SR::eSR_1ST_RUNNER, R::eRAR_RECV_BASE_RESULT_OUT, 1.0f)},
        {"no role", Action(A::eRA_RUNNER_ADVANCE, SR::eSR_NONE, R::eRAR_RUNNER_STOP, 1.0f)},
        {"a base result for a leg", Action(A::eRA_RUNNER_ADVANCE, SR::eSR_BATTER, R::eRAR_RECV_BASE_RESULT_SAFE, 1.0f)},
        {"a leg's result for a base call", Action(A::eRA_RECV_BASE_RESULT, SR::eSR_SBMAN, R::eRAR_RUNNER_ADVANCE, 1.0f)},
        {"a time that is not a number", Action(A::eRA_RUNNER_ADVANCE, SR::eSR_BATTER, R::eRAR_RUNNER_STOP, nan)},
        {"a time before the match", Action(A::eRA_RUNNER_ADVANCE, SR::eSR_BATTER, R::eRAR_RUNNER_STOP, -1.0f)},
    };
    for (const Case& c : refused) {
        BinaryReader r(Body(c.action));
        EXPECT_THROW(ST_RTPLAY_ACTION::Read(r), InvalidDataError) << c.what;
    }
    // Six bytes remain: the three leading values are whole and valid, and the time lacks its last
    // byte. The failure is therefore EndOfStream, not InvalidDataError.
    BinaryReader cut(std::vector<uint8_t>(body.begin(), body.end() - 1));
    EXPECT_THROW(ST_RTPLAY_ACTION::Read(cut), EndOfStream);
}

}  // namespace
}  // namespace ballpark::test

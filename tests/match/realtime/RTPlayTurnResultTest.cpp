// The turn snapshots of a real-time match: their byte forms, a received snapshot refused when it
// cannot stand, and the fielding client's adoption of the batting client's result with the parts
// that agreed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "engine/log/Console.h"
#include "match/realtime/RTPlayTurnResult.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using TR = TURN_RESULT;

// Builds one known play, turns it into a snapshot and checks that snapshot as bytes, as a reread
// value and as input to a play that may differ from it. Situation() changes the fixture's play and
// returns a snapshot of it, so after the call the local play and the snapshot describe the same
// moment. Tests then alter one of the two, the bytes, the play or the snapshot's lists, to create
// a single disagreement.
class RTPlayTurnResultTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
        // Distinct ids let a runner be recognised in the bytes: lineup place 4 becomes 8004.
        for (int i = 0; i < 9; ++i) Attack().GetBatterLineup(i)->PLAYER_CARD()->UNIQUE_ID(8000u + static_cast<uint32_t>(i));
    }
    // One out, a 1-2 count, 2-1 for the away side, the runner of place 4 on second.
    RTPlayTurnResult Situation() {
        Play().SetOutCount(1);
        // Strikes come first here, while the byte form puts balls first: (2, 1) is written as 1,
        // 2.
        Play().SetBallCount(2, 1);
        Play().AWAY_TEAM()->TOTAL_SCORE(2);
        Play().HOME_TEAM()->TOTAL_SCORE(1);
        PutBatter(4, RT::eRT_2ST_BASE, RS::eRRE_2B);
        RTPlayTurnResult result;
        result.MakeResult(Play(), TR::eTR_NEXT_BATTER);
        return result;
    }
    static std::vector<uint8_t> Bytes(const RTPlayTurnResult& r) {
        BinaryWriter bw;
        r.WriteResult(bw);
        return bw.ToArray();
    }
};

TEST_F(RTPlayTurnResultTest, TheSnapshotsAreTheirPacketParts) {
    const RTPlayTurnResult result = Situation();
    const std::vector<uint8_t> bytes = Bytes(result);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(RTPlayTurnResult::kResultByteSize));
    // Away points, home points, balls, strikes, outs, turn result.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6), (std::vector<uint8_t>{2, 1, 1, 2, 1, 4}));
    // Six single bytes come first, then four-byte ids with the low byte first, so the third runner
    // slot starts at 6 + 2 * 4 = 14.
    EXPECT_EQ(bytes[6 + 8], 8004 & 0xFF);  // the runner on second's id, in the third runner slot
    BinaryWriter start;
    result.WriteStart(start);
    EXPECT_EQ(start.ToArray().size(), static_cast<std::size_t>(RTPlayTurnResult::kStartByteSize));
    BinaryReader br(bytes);
    RTPlayTurnResult back = RTPlayTurnResult::ReadResult(br);
    EXPECT_TRUE(back.m_bRecv);
    // Reading sets this mark, so it is reset to let the comparison judge the carried values.
    back.m_bRecv = false;
    EXPECT_EQ(back, result);
}

TEST_F(RTPlayTurnResultTest, AReceivedResultThatCannotStandIsRefused) {
    const std::vector<uint8_t> good = Bytes(Situation());
    // Each call patches a fresh copy of the good bytes, so a case holds only its own fault. The
    // patch must fit inside the snapshot, as nothing here checks the range.
    auto with = [&](std::size_t at, std::vector<uint8_t> b) {
        std::vector<uint8_t> bytes = good;
        for (std::size_t i = 0; i < b.size(); ++i) bytes[at + i] = b[i];
        return bytes;
    };
    const std::vector<uint8_t> id = {0x44, 0x1F, 0, 0};  // 8004, the runner on second
    // The four runner slots fill bytes 6 to 21 and the dead players start at 22. Writing 8004 at
    // 18 repeats the runner already at 14; writing it at 26 fills the second dead slot while the
    // first is still zero.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"five balls", with(2, {5})},
        {"four outs", with(4, {4})},
        {"the game's start", with(5, {static_cast<uint8_t>(TR::eTR_GAME_START)})},
        {"a runner on two bases", with(6 + 12, id)},
        {"a gap in the dead players", with(6 + 16 + 4, id)},
    };
    for (const auto& [what, bytes] : cases) {
        BinaryReader br(bytes);
        EXPECT_THROW(RTPlayTurnResult::ReadResult(br), InvalidDataError) << what;
    }
    // One missing byte is reported as the stream's end, not as invalid data.
    BinaryReader cut(std::vector<uint8_t>(good.begin(), good.end() - 1));
    EXPECT_THROW(RTPlayTurnResult::ReadResult(cut), EndOfStream);
}

TEST_F(RTPlayTurnResultTest, TheFieldingClientTakesTheBattingClientsResult) {
    const RTPlayTurnResult received = Situation();
    // The flag line marks a case that must both log the mismatch and fail AllAgreed(). Differing
    // points do neither, yet are still overwritten.
    struct Case {
        const char* what;
        void (*change)(TBAEPlayInfo&);
        bool line;
    };
    const Case cases[] = {
        {"the same", [](TBAEPlayInfo&) {}, false},
        {"other points", [](TBAEPlayInfo& p) { p.HOME_TEAM()->TOTAL_SCORE(3); }, false},
        {"another count", [](TBAEPlayInfo& p) { p.SetBallCount(0, 3); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round changed the play, so the values the cases touch are put back first.
        Play().SetOutCount(1);
        Play().SetBallCount(2, 1);
        Play().HOME_TEAM()->TOTAL_SCORE(1);
        c.change(Play());
        engine::ConsoleCapture capture;
        TR last = TR::eTR_NEXT_BATTER;
        const RTPlayTurnAgreement agreed = received.ProcessRecvTurnResult(Play(), last);
        EXPECT_EQ(agreed.AllAgreed(), !c.line);
        EXPECT_EQ(capture.Contains(engine::LogLevel::Error, "TURN RESULT MISSMATCH!!"), c.line);
        EXPECT_TRUE(Play().ComparePoint(2, 1));
        EXPECT_TRUE(Play().CompareCount(1, 2, 1));
    }
    // The play already matches by now, so only the turn result differs; it is reported as not
    // agreed and last is overwritten through the reference.
    TR last = TR::eTR_NEXT_BALL;
    EXPECT_FALSE(received.ProcessRecvTurnResult(Play(), last).m_bTurnResult);
    EXPECT_EQ(last, TR::eTR_NEXT_BATTER);
}

TEST_F(RTPlayTurnResultTest, ARunnerTheBattingClientPutOutIsPutOutHereToo) {
    // The local play keeps 8004 on second; only the received copy is edited below, so the runner
    // and dead-player parts both disagree.
    RTPlayTurnResult received = Situation();
    received.m_RunnerUID = {0, 0, 0, 0};
    received.m_DeadPlayerList = {8004, 0, 0, 0};
    TR last = TR::eTR_NEXT_BATTER;
    const RTPlayTurnAgreement agreed = received.ProcessRecvTurnResult(Play(), last);
    EXPECT_FALSE(agreed.m_bDeadPlayer);
    EXPECT_FALSE(agreed.m_bRunner);
    EXPECT_EQ(Runners().GetRunner(RT::eRT_2ST_BASE), nullptr);
    EXPECT_TRUE(Runners().DEAD_PLAYER_LIST().empty());  // cleared once adopted
}

}  // namespace
}  // namespace ballpark::test

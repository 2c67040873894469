// The hit-time dump a match mode restarts a batted ball from: the runners' block of the runner
// manager and the fielders' block of the fielding team, their sizes, their round trip, and a cut or
// damaged block refused before any player changes.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "match/players/TBAStatus.h"
#include "match/status/TBAE_BBPlayer.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;

// One idle fielder's record: position, rotation, motion, notify command, status byte.
constexpr std::size_t kIdleFielder = 28 + 2 + 1 + 1;
// A status record without a payload.
constexpr std::size_t kBareStatus = 20;

// The dump tests share one pattern: write a block into a byte vector, change the live players,
// read the block back. Whatever a player shows afterwards is then either restored by the read or
// deliberately left alone by it. Busy gives a player a status to dump; a player without one is
// idle and takes less room in the block.
class TBAETeamDumpTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
    }
    // Makes a status the brain's current one (a status without a payload).
    static void Busy(TBAEPlayer& p, TBA_STATUS id, float start, float target) {
        // Only these four members are set; the others keep the values of a default TBAStatus.
        // Start and target differ, so a read that swapped the two would show.
        TBAStatus s;
        s.m_eStatus = id;
        s.m_fStartTime = start;
        s.m_fTargetTime = target;
        s.m_PlayerKey = p.PLAYER_KEY();
        p.TBA_PLAYER()->CopyFromTBAStatus(s);
    }
    // A new writer for each call makes the block start at offset 0, so a test can find an idle
    // fielder's record at its number times 32.
    std::vector<uint8_t> DumpFielders() {
        BinaryWriter bw;
        Defense().DumpDefender(bw);
        return bw.ToArray();
    }
    std::vector<uint8_t> DumpRunners() {
        BinaryWriter bw;
        Runners().DumpRunner(bw);
        return bw.ToArray();
    }
};

TEST_F(TBAETeamDumpTest, SevenIdleFieldersAreTheirPlacesAndComeBackWhereTheyStood) {
    const std::vector<uint8_t> bytes = DumpFielders();
    EXPECT_EQ(bytes.size(), 7 * kIdleFielder);  // 224: the catcher and the pitcher are not dumped
    // The record opens with the position, so its first four bytes are x. They are copied out
    // because a byte buffer may not be aligned for a float.
    float x = 0.0f;
    std::memcpy(&x, bytes.data(), 4);
    EXPECT_EQ(x, Spot(SR::eSR_FBMAN).x);  // the first record is the first baseman's

    // Both changes come after the dump: the read has to bring back the old place and also remove
    // the pending command.
    F(SR::eSR_CFMAN).SetPosition(Vector3(1, 2, 3));
    F(SR::eSR_CFMAN).NCommand(NOTIFY_COMMAND::eNC_RECV_BALL);
    BinaryReader br(bytes);
    Defense().DumpReadDefender(br, &Attack());
    // The reader must stop exactly at the end, 224 here, with no byte left over for whatever is
    // read next.
    EXPECT_EQ(br.Position(), static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(F(SR::eSR_CFMAN).GetPosition(), Spot(SR::eSR_CFMAN));
    EXPECT_EQ(F(SR::eSR_CFMAN).NCommand(), NOTIFY_COMMAND::eNC_NONE);
}

TEST_F(TBAETeamDumpTest, ABusyFieldersStatusComesBackAndAnIdleOneKeepsHisBrain) {
    // The other six stay idle, so the block grows by one bare status record: 224 + 20 = 244 bytes.
    Busy(F(SR::eSR_SSMAN), TBA_STATUS::eTBA_DEF_MOVE, 1.5f, 2.75f);
    const std::vector<uint8_t> bytes = DumpFielders();
    EXPECT_EQ(bytes.size(), 7 * kIdleFielder + kBareStatus);

    // Without this the shortstop would still hold the status and the checks below would pass even
    // if nothing were read.
    TBAE_BBPlayer::Of(&F(SR::eSR_SSMAN))->ClearAllStatus();
    // The block says the left fielder was idle, but by now he is busy. Reading an idle record must
    // not clear the status he has gained since.
    Busy(F(SR::eSR_LFMAN), TBA_STATUS::eTBA_DEF_WAIT, 4.0f, 5.0f);  // dumped idle
    BinaryReader br(bytes);
    Defense().DumpReadDefender(br, nullptr);
    const TBAStatus* back = F(SR::eSR_SSMAN).TBA_PLAYER()->CURR_TBA_STATUS();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_eStatus, TBA_STATUS::eTBA_DEF_MOVE);
    EXPECT_EQ(back->m_fTargetTime, 2.75f);
    EXPECT_EQ(back->m_PlayerKey, F(SR::eSR_SSMAN).PLAYER_KEY());
    EXPECT_EQ(TBAE_BBPlayer::Of(&F(SR::eSR_LFMAN))->CURR_STATUS(), TBA_STATUS::eTBA_DEF_WAIT);
}

TEST_F(TBAETeamDumpTest, ACutOrDamagedFielderBlockChangesNoFielder) {
    // The right fielder is the last of the seven. With him busy, the block ends in a status record
    // that can be cut or damaged.
    Busy(F(SR::eSR_RFMAN), TBA_STATUS::eTBA_DEF_MOVE, 1.0f, 2.0f);
    const std::vector<uint8_t> good = DumpFielders();
    // 6 * 32 = 192, so his status byte is at 192 + 31 = 223 and his status record runs from 224 to
    // 243.
    const std::size_t rf = 6 * kIdleFielder;  // the right fielder's record
    // Overwrites bytes in a copy of the good block, so the length stays right and only the value
    // is wrong. The offset plus the patch must stay inside the block, as nothing here checks it.
    auto with = [&](std::size_t offset, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> b = good;
        std::memcpy(b.data() + offset, bytes.data(), bytes.size());
        return b;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<uint8_t> nanBytes(4);
    std::memcpy(nanBytes.data(), &nan, 4);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool cut;
    };
    // Offsets below 32 hit the first baseman's record: rotation at 12 after three floats of
    // position, motion at 28, notify command at 30. The cut leaves 241 of 244 bytes, so the last
    // status record is three bytes short.
    const Case cases[] = {
        {"cut in the last status", std::vector<uint8_t>(good.begin(), good.end() - 3), true},
        {"a rotation that is not a number", with(12, nanBytes), false},
        {"a motion out of range", with(28, {0xFF, 0x7F}), false},
        {"a notify command out of range", with(30, {0xEE}), false},
        {"a status byte that is not its record's", with(rf + 31, {0x05}), false},
        {"a status record of no status", with(rf + 32, {0xFF, 0x00}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Moved away from his dumped place for each case. When the damage lies in the last record
        // his own is intact, so a reader that applied records as it went would already have put
        // him back.
        F(SR::eSR_FBMAN).SetPosition(Vector3(9, 0, 9));
        TBAE_BBPlayer::Of(&F(SR::eSR_RFMAN))->ClearAllStatus();
        BinaryReader br(c.bytes);
        // A block that ends too early and a block with an impossible value are told apart by the
        // exception type.
        if (c.cut)
            EXPECT_THROW(Defense().DumpReadDefender(br, nullptr), EndOfStream);
        else
            EXPECT_THROW(Defense().DumpReadDefender(br, nullptr), InvalidDataError);
        EXPECT_EQ(F(SR::eSR_FBMAN).GetPosition(), Vector3(9, 0, 9));
        EXPECT_EQ(TBAE_BBPlayer::Of(&F(SR::eSR_RFMAN))->CURR_STATUS(), TBA_STATUS::eTBA_NONE);
    }
}

TEST_F(TBAETeamDumpTest, NoRunnersOnBaseAreAnEmptyBlockAndTheBatterIsNeverDumped) {
    Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, Vector3(1, 0, 1));
    // The batter is made busy on purpose: he is left out for being the batter, not for being idle.
    Busy(*Runners().GetRunner(RT::eRT_BATTER), TBA_STATUS::eTBA_BATTER_BASERUN, 0.0f, 4.0f);
    EXPECT_TRUE(DumpRunners().empty());
    BinaryReader br(std::vector<uint8_t>{});
    Runners().DumpReadRunner(br);  // reads nothing
}

TEST_F(TBAETeamDumpTest, ARunnerOnFirstIsRunningToSecondAfterTheRestartAndAnIdleOneStays) {
    TBAEPlayer& first = Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE));
    TBAEPlayer& third = Runner(RT::eRT_3ST_BASE, RS::eRRE_3B, BasePos(BASE_ROLE::eBR_3BASE));
    // Only the runner on first gets a status, so one block holds both a full record and an idle
    // one. Its length is 53 + 1 = 54 bytes.
    Busy(first, TBA_STATUS::eTBA_RUNNER_WAIT, 0.5f, 1.5f);
    const std::vector<uint8_t> bytes = DumpRunners();
    // The runner on first (status, run state, player status, motion, position, rotation, record),
    // then the idle runner on third: one zero byte.
    ASSERT_EQ(bytes.size(), 1 + 1 + 1 + 2 + 28 + kBareStatus + 1);
    EXPECT_EQ(bytes[0], static_cast<uint8_t>(TBA_STATUS::eTBA_RUNNER_WAIT));
    EXPECT_EQ(bytes[1], static_cast<uint8_t>(RS::eRRE_1B));
    EXPECT_EQ(bytes.back(), 0);

    // Place, status and the other man's run state all change after the dump, so the checks can
    // tell what was restored from what was left alone.
    first.SetPosition(Vector3(5, 0, 5));
    TBAE_BBPlayer::Of(&first)->ClearAllStatus();
    third.RUN_STATE(RS::eRRE_TO_HOME);
    BinaryReader br(bytes);
    Runners().DumpReadRunner(br);
    // The block holds eRRE_1B, as checked above, but the read does not restore it as it stands:
    // the runner is sent on to second and therefore no longer counts as the one on first base.
    EXPECT_EQ(first.RUN_STATE(), RS::eRRE_TO_2B);
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_1ST_BASE), nullptr);
    EXPECT_EQ(first.GetPosition(), BasePos(BASE_ROLE::eBR_1BASE));
    EXPECT_EQ(TBAE_BBPlayer::Of(&first)->CURR_STATUS(), TBA_STATUS::eTBA_RUNNER_WAIT);
    EXPECT_EQ(third.RUN_STATE(), RS::eRRE_TO_HOME);  // dumped idle: left as he is
}

TEST_F(TBAETeamDumpTest, ADamagedRunnerBlockChangesNoRunner) {
    TBAEPlayer& first = Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE));
    TBAEPlayer& second = Runner(RT::eRT_2ST_BASE, RS::eRRE_2B, BasePos(BASE_ROLE::eBR_2BASE));
    Busy(first, TBA_STATUS::eTBA_RUNNER_WAIT, 0.5f, 1.5f);
    Busy(second, TBA_STATUS::eTBA_RUNNER_WAIT, 0.5f, 1.5f);
    std::vector<uint8_t> bytes = DumpRunners();
    // Both runners are busy, so the block is two records of 53 bytes and half of its 106 is where
    // the second starts. One byte further, past the status, is the run state.
    const std::size_t record = bytes.size() / 2;
    bytes[record + 1] = 200;  // the second runner's run state
    TBAE_BBPlayer::Of(&first)->ClearAllStatus();
    BinaryReader br(bytes);
    EXPECT_THROW(Runners().DumpReadRunner(br), InvalidDataError);
    // The first record is whole, yet it must not be applied: if it were, he would be running to
    // second with his status back.
    EXPECT_EQ(first.RUN_STATE(), RS::eRRE_1B);
    EXPECT_EQ(TBAE_BBPlayer::Of(&first)->CURR_STATUS(), TBA_STATUS::eTBA_NONE);
}

}  // namespace
}  // namespace ballpark::test

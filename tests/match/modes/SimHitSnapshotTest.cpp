// The time-machine snapshot's runner and fielder parts: their sizes, and a round trip that puts the
// players back where they were, bit for bit, each busy player with the action built for the batted
// ball still queued behind his status of the hit.
#include <gtest/gtest.h>

#include <memory>

#include "engine/io/Binary.h"
#include "engine/math/Quaternion.h"
#include "match/modes/SimHitSnapshot.h"
#include "match/players/TBAStatus.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/timeline/TBAMessageSave.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;

class HitDumpTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
    }
    static void GiveStatus(TBAEPlayer& p, TBA_STATUS kind) {
        TBAStatus status;
        status.m_eStatus = kind;
        status.m_fStartTime = 0.25f;
        status.m_fTargetTime = 1.25f;
        status.m_PlayerKey = p.PLAYER_KEY();
        p.TBA_PLAYER()->CopyFromTBAStatus(status);
    }
};

TEST_F(HitDumpTest, SevenIdleFieldersAreTwoHundredTwentyFourBytesAndComeBack) {
    BinaryWriter bw;
    SimHitSnapshot::DumpDefender(Defense(), bw);
    EXPECT_EQ(bw.ToArray().size(), 7u * (28 + 2 + 1 + 1));

    // The left fielder moves on after the snapshot; reading it puts him back.
    const Vector3 was = F(SR::eSR_LFMAN).GetPosition();
    GiveStatus(F(SR::eSR_SSMAN), TBA_STATUS::eTBA_DEF_MOVE);
    BinaryWriter with;
    SimHitSnapshot::DumpDefender(Defense(), with);
    const std::vector<uint8_t> bytes = with.ToArray();
    EXPECT_EQ(bytes.size(), 7u * 32 + TBAMessageSave::kRecordHeaderSize + static_cast<std::size_t>(TBE_DATA::EncodedSize(TBE_DATA_TYPE::eTDT_NONE)));
    F(SR::eSR_LFMAN).SetPosition(Vector3(1, 0, 1));
    F(SR::eSR_SSMAN).TBA_PLAYER()->ForceClearStatus();
    BinaryReader br(bytes);
    SimHitSnapshot::DumpReadDefender(Defense(), br);
    EXPECT_FALSE(br.HasMore());
    EXPECT_EQ(F(SR::eSR_LFMAN).GetPosition(), was);
    EXPECT_EQ(TBAE_BBPlayer::Of(&F(SR::eSR_SSMAN))->CURR_STATUS(), TBA_STATUS::eTBA_DEF_MOVE);
}

// The first baseman is still on his way back to his spot when the ball is hit; the reset builds his
// reaction to the batted ball again. Reading the snapshot gives him back the status he was in, with
// that reaction still queued behind it, so that he covers first in the second showing as in the
// first.
TEST_F(HitDumpTest, ABusyFielderComesBackToHisStatusWithTheRebuiltActionQueuedBehindIt) {
    TBAEPlayer& first = F(SR::eSR_FBMAN);
    GiveStatus(first, TBA_STATUS::eTBA_DEF_FBMAN_POSITION);
    BinaryWriter bw;
    SimHitSnapshot::DumpDefender(Defense(), bw);

    TBAE_BBPlayer& brain = *TBAE_BBPlayer::Of(&first);
    std::unique_ptr<TBAStatus> reaction = PopStatusFromCache();
    reaction->m_eStatus = TBA_STATUS::eTBA_DEF_MOVE_WAIT;
    reaction->m_PlayerKey = first.PLAYER_KEY();
    reaction->m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE;
    brain.PushStatus(std::move(reaction));
    BinaryReader br(bw.ToArray());
    SimHitSnapshot::DumpReadDefender(Defense(), br);

    EXPECT_EQ(brain.CURR_STATUS(), TBA_STATUS::eTBA_DEF_FBMAN_POSITION);
    ASSERT_EQ(brain.STATUS_LIST().size(), 1u);
    EXPECT_EQ(brain.STATUS_LIST().front()->m_eStatus, TBA_STATUS::eTBA_DEF_MOVE_WAIT);
    brain.UpdateStatusList();
    EXPECT_EQ(brain.CURR_STATUS(), TBA_STATUS::eTBA_DEF_MOVE_WAIT);
}

// The runner on first is sent running by the actions built again for the batted ball; reading the
// snapshot puts him back where and as he stood at the hit, in the status he was in, with that run
// still queued behind it.
TEST_F(HitDumpTest, RunnersOnFirstAndThirdComeBackAsTheyStoodWithTheirRebuiltActionQueued) {
    BinaryWriter none;
    SimHitSnapshot::DumpRunner(Runners(), none);
    EXPECT_TRUE(none.ToArray().empty());  // no runners, no bytes

    TBAEPlayer& first = Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE));
    TBAEPlayer& third = Runner(RT::eRT_3ST_BASE, RS::eRRE_3B, BasePos(BASE_ROLE::eBR_3BASE));
    BinaryWriter idle;
    SimHitSnapshot::DumpRunner(Runners(), idle);
    EXPECT_EQ(idle.ToArray().size(), 2u);  // one zero byte each

    GiveStatus(first, TBA_STATUS::eTBA_RUNNER_WAIT);
    first.SetRotation(Quaternion::Euler(0.0f, 33.3f, 0.0f));
    const Quaternion facing = first.GetRotation();
    BinaryWriter bw;
    SimHitSnapshot::DumpRunner(Runners(), bw);
    first.SetPosition(Vector3(25, 0, 25));
    first.SetRotation(Quaternion::identity());
    first.RUN_STATE(RS::eRRE_TO_2B);
    std::unique_ptr<TBAStatus> run = PopStatusFromCache();
    run->m_eStatus = TBA_STATUS::eTBA_BASE_RUN_CAST;
    run->m_PlayerKey = first.PLAYER_KEY();
    TBAE_BBPlayer::Of(&first)->PushStatus(std::move(run));
    BinaryReader br(bw.ToArray());
    SimHitSnapshot::DumpReadRunner(Runners(), br);
    EXPECT_FALSE(br.HasMore());
    EXPECT_EQ(first.GetPosition(), BasePos(BASE_ROLE::eBR_1BASE));
    const Quaternion back = first.GetRotation();
    EXPECT_TRUE(back.x == facing.x && back.y == facing.y && back.z == facing.z && back.w == facing.w);
    EXPECT_EQ(first.RUN_STATE(), RS::eRRE_1B);
    const TBAE_BBPlayer& brain = *TBAE_BBPlayer::Of(&first);
    EXPECT_EQ(brain.CURR_STATUS(), TBA_STATUS::eTBA_RUNNER_WAIT);
    ASSERT_EQ(brain.STATUS_LIST().size(), 1u);
    EXPECT_EQ(brain.STATUS_LIST().front()->m_eStatus, TBA_STATUS::eTBA_BASE_RUN_CAST);
    EXPECT_EQ(third.RUN_STATE(), RS::eRRE_3B);  // idle: left as he was
}

}  // namespace
}  // namespace ballpark::test

// A whole play computed ahead in engine mode on headless bodies, with the clip lengths and
// repositions of the sample data set: a fixed ground ball to the shortstop, the batter running to
// first. The running match's own link (which each new match sets) routes every message; its mode keeps the ball models, as a
// director does, and at the contact does what the director does at a hit. The play runs until
// nothing is pending; its processed list holds the catch, the throw's release, the reception at
// first and the out at the base, in that order, in time order throughout; two runs write the same
// bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Stream.h"
#include "engine/random/Random.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBall.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PlayerTables.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"
#include "presentation/TestStadium.h"
#include "support/match/TimelineBrainFixture.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIRepositionTBL.h"
#include "tables/TBLSource.h"

namespace ballpark::test {
namespace {

using M = TBE_MSG;
using SR = SIPLAYER_ROLE;

class EngineCalcPlayTest : public TimelineBrainFixture {
protected:
    // The contact of the pitch, and the most a play may last.
    static constexpr int32_t kContact = 2000;
    static constexpr int32_t kLongestPlay = 20000;

    void SetUp() override {
        TimelineBrainFixture::SetUp();
        TBLFolderSource sample(std::string(BALLPARK_SOURCE_DIR) + "/assets", false);
        ScopedTBLSource use(sample);
        ASSERT_TRUE(sampleClips.Initialize("TBL/SIAnimationNameTBL"));
        ASSERT_TRUE(sampleRepositions.Initialize("TBL/SIRepositionTBL"));
        MOTION_CONVERT::UseAnimationTable(&sampleClips);
        PlayerTables::UseTables(nullptr, &sampleRepositions);
        BBMath::ResetClassValues();
        TestStadium::Build();
    }

    static TestMatchPlayer& Mode() {
        return *dynamic_cast<TestMatchPlayer*>(TINFO::TMATCH_MANAGER()->CURR_MATCH()->MATCH_PLAYER());
    }
    // What the director does at a hit: the ball is made, everybody placed, the batter sets off, the
    // fielding side finds its catch player and builds its defence, and every player's brain builds
    // its first messages.
    void Hit(int32_t tLine) {
        ball.CREATE_TIME_4SIMUL(tLine);
        Defense().UpdateAllDefenceTBEUserPosition(tLine);
        Runners().UpdateAllUserPosition(tLine);
        batter->SetAction(PROCESS_ROLE::ePR_TO_1B, PLAYER_STATUS::ePS_HIT_WAIT);
        Defense().BuildCatchPlayer(tLine, ball);
        Defense().BuildDefenceAction(ball);
        Attack().BuildAttackAction(Defense().BallResult());
        Defense().BuildMessage(tLine);
        Runners().BuildMessage(tLine);
    }
    // One play from a fresh match; the bytes of its processed list in the message list format.
    std::vector<uint8_t> Play() {
        Random::InitState(20261227);
        NewPlay(true);
        TBE_Recorder& recorder = *TINFO::TBE_RECORDER();
        recorder.Clear();
        EXPECT_EQ(recorder.MATCH_LINK(), TINFO::TMATCH_MANAGER()->CURR_MATCH()->TIMELINE_LINK());
        batter = &Runner(RUNNER_TYPE::eRT_BATTER, RUNNER_STATE::eRRE_BATTER, Vector3(0.8f, 0, 0), 22.0f);
        batter->BuildMotionList(true);
        // A grounder hit from the plate straight at the shortstop.
        ball.Initialize();
        ball.BLHDegree(-6.0f);
        ball.BLRDegree(-12.5f);
        ball.BHitPos(Vector3(0.3f, 0.9f, 0.4f));
        ball.BForce(26.0f * BBMath::cfBallMass);
        ball.BuildBall(true);
        thrown.Initialize();
        Mode().hitBall = &ball;
        Mode().throwBall = &thrown;
        Mode().onPlayEvent = [this](int32_t e, const std::any&) {
            if (e == static_cast<int32_t>(PLAY_EVENT::ePE_TBE_HIT)) Hit(TINFO::TBE_RECORDER()->TIME_LINE());
        };
        // The batter's contact, as his swing brings it.
        std::unique_ptr<TBEMessage> contact = recorder.PopFromCache();
        contact->tLine = kContact;
        contact->eTMsg = M::eTMSG_BAT_HIT;
        contact->RoleIndex = static_cast<int32_t>(SR::eSR_BATTER);
        contact->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
        recorder.PushMessage(std::move(contact));
        recorder.ProcessMessage();
        EXPECT_EQ(recorder.QUEUE().PENDING_COUNT(), 0);
        recorder.FlushMessage();
        MemoryStream bytes;
        recorder.SaveMsg(bytes);
        return bytes.ToArray();
    }

    SIAnimationNameTBL sampleClips;
    SIRepositionTBL sampleRepositions;
    BBHitBall ball;
    BBThrowBall thrown;
    TBAEPlayer* batter = nullptr;
};

TEST_F(EngineCalcPlayTest, AGroundBallToShortIsThrownToFirstForTheOut) {
    const std::vector<uint8_t> first = Play();
    const TBEMessageList& list = TINFO::TBE_RECORDER()->QUEUE().PLAY_LIST();
    ASSERT_FALSE(list.empty());
    ASSERT_LT(list.size(), 2000u);
    // Nothing was scheduled before the time line being processed, and the play is over in time.
    for (size_t i = 1; i < list.size(); ++i) ASSERT_LE(list[i - 1]->tLine, list[i]->tLine) << i;
    EXPECT_LT(list.back()->tLine, kLongestPlay);

    const auto index = [&](auto pred) -> long {
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) { return pred(*m); });
        return it == list.end() ? -1 : static_cast<long>(it - list.begin());
    };
    const int32_t ss = static_cast<int32_t>(SR::eSR_SSMAN), fb = static_cast<int32_t>(SR::eSR_FBMAN);
    const long caught = index([&](const TBEMessage& m) { return m.eTMsg == M::eTMSG_DEF_CATCH_END && m.RoleIndex == ss; });
    const long released =
        index([&](const TBEMessage& m) { return m.eTMsg == M::eTMSG_DEF_CREATE_THROW_BALL && m.RoleIndex == ss; });
    const long received = index([&](const TBEMessage& m) { return m.eTMsg == M::eTMSG_DEF_RECV && m.RoleIndex == fb; });
    const long out = index([&](const TBEMessage& m) {
        return (m.eTMsg == M::eTMSG_NOTIFY_RUNNER_OUT || m.eTMsg == M::eTMSG_NOTIFY_BATTER_OUT) && m.RoleIndex == 9;
    });
    ASSERT_GE(caught, 0);
    ASSERT_GT(released, caught);
    ASSERT_GT(received, released);
    ASSERT_GE(out, received);
    EXPECT_EQ(list[static_cast<size_t>(out)]->tLine, list[static_cast<size_t>(received)]->tLine);
    EXPECT_EQ(batter->PLAYER_ROLE(), SR::eSR_OUTER);
    EXPECT_EQ(Defense().CatchPlayer(), &F(SR::eSR_SSMAN));

    // The same play again: the same bytes.
    EXPECT_EQ(Play(), first);
}

}  // namespace
}  // namespace ballpark::test

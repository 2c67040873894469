// The director tool over the sample data set: two sample teams, a scene row of the shipped scene
// table applied, the pitch simulated on the calculation copy and played back on the real bodies,
// driven by the tool's buttons only; and the live umpires, which only the playback moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TMatchPlayQRB9DirectorPlay.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/TBParameter.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_Recorder.h"
#include "presentation/animation/UmpireManager.h"
#include "presentation/animation/UmpireTemplate.h"
#include "support/match/DirectorToolMatch.h"
#include "support/match/SampleDataMatchRegistry.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "tables/SIDirectorDefineTBL.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using S = TMATCHPLAYER_STATE;
using M = TBE_MSG;

class TMatchDirectorRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpSampleDataMatchRegistry(services);
        if (HasFatalFailure()) return;
        if (clientUmpires) {
            // The client's own crew: four bodies whose statuses run on the match clock.
            TINFO::UMPIRE_MAKER(nullptr);
            UmpireTemplate::AddBuiltIn(*MOTION_CONVERT::AnimationTable());
        }
        host = GameObject::Create("Host")->AddComponent<RecordingHost>();
        mode = &StartDirectorTool(host, 9001, 9002, 2000001, 2000002);
        match = mode->MATCH();
        ASSERT_NE(mode->REAL_PLAY_INFO()->ATTACK_TEAM(), nullptr);
        match->Update();
        ASSERT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR1_PREPARE);
    }
    void TearDown() override { TearDownSampleDataMatchRegistry(); }

    void Press(B button) {
        match->OnClick(static_cast<int32_t>(button));
        match->Update();
    }
    TBAEPlayInfo& Play() { return *mode->REAL_PLAY_INFO(); }
    static TBE_Recorder& Recorder() { return *TINFO::TBE_RECORDER(); }

    bool clientUmpires = false;
    RecordingMatchServices services;
    RecordingHost* host = nullptr;
    TMatch* match = nullptr;
    TMatchPlayQRB9DirectorPlay* mode = nullptr;
};

// Scene 1 of the sample table: an empty field, a forced hit at 12 degrees up, 25 to the left, force 0.8.
TEST_F(TMatchDirectorRunTest, ASimulatedSceneLeavesTheRealPlayStateAndPlaysFromThePitchToTheTurnEnd) {
    const SIDirectorInfo* row = SIDirectorDefineTBL::GetInfo(1);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->m_eSwingType, E_DSWING_TYPE::eDST_HIT);
    match->SendParameter(IPARAM_TYPE::eIPT_DIRECTOR_LOADTBL_UID, 1);
    Press(B::eBTC_QRB9_DIRECTOR_APPLY);
    const TBAEPlayer* batter = Play().ATTACK_TEAM()->CURR_BATTER();
    ASSERT_NE(batter, nullptr);
    const Vector3 batterAt = const_cast<TBAEPlayer*>(batter)->GetPosition();
    const int strikes = Play().STRIKE_COUNT();

    Press(B::eBTC_QRB9_DIRECTOR_CALC);
    ASSERT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR_CALC);
    EXPECT_EQ(match->TPLAY_INFO(), &Play());
    EXPECT_EQ(Play().STRIKE_COUNT(), strikes);
    EXPECT_EQ(Play().ATTACK_TEAM()->CURR_BATTER(), batter);
    EXPECT_EQ(const_cast<TBAEPlayer*>(batter)->GetPosition(), batterAt);

    const TBEMessageList& list = Recorder().QUEUE().PLAY_LIST();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front()->eTMsg, M::eTMSG_PIT_TBPARAM);  // the pitch record
    EXPECT_EQ(list.front()->eDType, TBE_DATA_TYPE::eTDT_TBPARAM);
    const TBEMessage* hit = nullptr;
    int turnEnds = 0;
    size_t afterTurnEnd = 0;  // messages of players still moving when the turn has ended
    for (const auto& m : list) {
        if (m->eTMsg == M::eTMSG_HITBALL_CREATE) hit = m.get();
        if (turnEnds) ++afterTurnEnd;
        if (m->eTMsg == M::eTMSG_TURN_END) ++turnEnds;
    }
    EXPECT_EQ(turnEnds, 1);
    ASSERT_NE(hit, nullptr);
    const TBE_BALL ball = hit->D.Get<TBE_BALL>();
    EXPECT_EQ(ball.fLHDegree, row->m_fLHValue);
    EXPECT_EQ(ball.fLRDegree, row->m_fLRValue);
    EXPECT_EQ(ball.fForce, row->m_fHitForce);
    // The real play state has no runner of the simulated play.
    for (RUNNER_TYPE t : {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE})
        EXPECT_FALSE(Play().ATTACK_TEAM()->IsExistRunner(t));

    // Playback on the real bodies ends in the frame that shows the turn end.
    Press(B::eBTC_QRB9_DIRECTOR_PLAY);
    for (int frame = 0; frame < 5000 && !Recorder().IS_PLAYED(); ++frame) match->Update();
    EXPECT_TRUE(Recorder().IS_PLAYED());
    EXPECT_EQ(list.size(), afterTurnEnd);
    EXPECT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR1_PLAY);
}

// The statuses the players of the copy start the pitch with, by the throw type and the swing, as
// their brains turn them into the play's first messages (a runner on first is ordered to steal).
TEST_F(TMatchDirectorRunTest, TheOpeningMessagesFollowTheThrowTypeAndTheSwing) {
    using Line = std::pair<M, int32_t>;
    const Line record{M::eTMSG_PIT_TBPARAM, 1}, throwStart{M::eTMSG_PIT_THROW_START, 1},
        steal{M::eTMSG_RUN_STEALBASE_WAIT, 10}, bunt{M::eTMSG_BAT_BUNT_START, 9},
        walk{M::eTMSG_CAT_ITN_4BALL_STAND, 0}, pickOff{M::eTMSG_PIT_PICKOFF_START, 1};
    struct Case {
        B button;
        Line first;
        std::vector<Line> with, without;
    };
    const Case cases[] = {
        {B::eBTC_QRB9_DIRECTOR_SWING, record, {throwStart, steal}, {bunt, walk, pickOff}},
        {B::eBTC_QRB9_DIRECTOR_1BBUNT, record, {throwStart, steal, bunt}, {walk, pickOff}},
        {B::eBTC_QRB9_DIRECTOR_FAKE_BUNT, record, {throwStart, steal, bunt}, {walk, pickOff}},
        // A sudden bunt shows nothing of itself before the pitch.
        {B::eBTC_QRB9_DIRECTOR_SUDDEN_BUNT, record, {throwStart, steal}, {bunt, walk, pickOff}},
        // An intentional walk: the catcher stands for it, the pitcher only waits, the runners keep still.
        {B::eBTC_QRB9_DIRECTOR_ITN_4BALL, walk, {}, {record, throwStart, steal, bunt, pickOff}},
        // A pick-off: the pitcher alone is given his throw; no steal, no bunt.
        {B::eBTC_QRB9_DIRECTOR_PICKOFF_1B, pickOff, {}, {record, throwStart, steal, bunt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Enum<B>::ToString(c.button));
        Press(B::eBTC_QRB9_DIRECTOR_RESET);
        match->OnClick(static_cast<int32_t>(B::eBTC_QRB9_DIRECTOR_ADD_1B_RUNNER));
        match->OnClick(static_cast<int32_t>(B::eBTC_QRB9_DIRECTOR_2BSTEAL));
        match->OnClick(static_cast<int32_t>(c.button));
        Press(B::eBTC_QRB9_DIRECTOR_CALC);
        std::vector<Line> opening;
        for (const auto& m : Recorder().QUEUE().PLAY_LIST())
            if (m->tLine == 0) opening.emplace_back(m->eTMsg, m->RoleIndex);
        ASSERT_FALSE(opening.empty());
        EXPECT_EQ(opening.front(), c.first);
        for (const Line& line : c.with)
            EXPECT_NE(std::find(opening.begin(), opening.end(), line), opening.end()) << Enum<M>::ToString(line.first);
        for (const Line& line : c.without)
            EXPECT_EQ(std::find(opening.begin(), opening.end(), line), opening.end()) << Enum<M>::ToString(line.first);
        EXPECT_EQ(match->TPLAY_INFO(), &Play());
        EXPECT_TRUE(Play().ATTACK_TEAM()->IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE));
    }
}

class TMatchDirectorUmpireTest : public TMatchDirectorRunTest {
protected:
    void SetUp() override {
        clientUmpires = true;
        TMatchDirectorRunTest::SetUp();
        if (HasFatalFailure()) return;
        umpires = dynamic_cast<UmpireManager*>(mode->UP_MANAGER());
        ASSERT_NE(umpires, nullptr);
    }
    // One frame of the client: the match clock a fixed step on, then the match's step.
    void Frame() {
        R27_GLOBAL::SetFixedTime(R27_GLOBAL::FIXED_TIME() + R27_GLOBAL::UPDATE_TIME());
        match->Update();
    }
    void LoadScene(uint32_t uid) {
        match->SendParameter(IPARAM_TYPE::eIPT_DIRECTOR_LOADTBL_UID, static_cast<int32_t>(uid));
        Press(B::eBTC_QRB9_DIRECTOR_APPLY);
    }
    // Each umpire's statuses and body: the current status (kind and times), the statuses waiting,
    // the place and the last motion.
    std::vector<std::string> Describe() const {
        using U = UMPIRE_TYPE;
        std::vector<std::string> lines;
        for (U type : {U::eUPT_MAIN, U::eUPT_1B, U::eUPT_2B, U::eUPT_3B}) {
            const Umpire& u = *umpires->GetUmpire(type);
            const TBAStatus* now = u.CURR_STATUS();
            const std::string current = now ? Enum<TBA_STATUS>::ToString(now->m_eStatus) + " " +
                                                  std::to_string(now->m_fStartTime) + ".." +
                                                  std::to_string(now->m_fTargetTime)
                                            : std::string("none");
            const Vector3 at = u.GetPosition();
            lines.push_back(Enum<U>::ToString(type) + ": " + current + ", " + std::to_string(u.STATUS_LIST().size()) +
                            " waiting, at " + std::to_string(at.x) + " " + std::to_string(at.z) + ", motion " +
                            std::to_string(u.LastMotion()));
        }
        return lines;
    }

    UmpireManager* umpires = nullptr;
};

// A play computed ahead, with the crew in the middle of a run and a call still waiting, leaves every
// status, place and motion of the live umpires as it was.
TEST_F(TMatchDirectorUmpireTest, APlayComputedAheadLeavesTheLiveUmpiresAsTheyWere) {
    LoadScene(1);
    umpires->UmpireRun(UMPIRE_TYPE::eUPT_1B, UMPIRE_TARGET::eUT_BASE1B_1);
    umpires->Update();  // the run is under way
    ASSERT_NE(umpires->UMPIRE_1B()->CURR_STATUS(), nullptr);
    umpires->UmpireJudge(BASE_ROLE::eBR_HOME_BASE, UMPIRE_JUDGE_TYPE::eUPJT_M_STRIKE1);
    const std::vector<std::string> before = Describe();

    Press(B::eBTC_QRB9_DIRECTOR_CALC);
    ASSERT_EQ(match->MD_STATE(), S::eTPS_QRB9_DIRECTOR_CALC);
    ASSERT_FALSE(Recorder().QUEUE().PLAY_LIST().empty());
    EXPECT_EQ(Describe(), before);
}

// Each playback frame is an action step of the live crew: a call waiting from before is applied in
// the first frame, and the runs the playback starts when the ball is hit become running statuses that
// carry the base umpires out on the match clock.
TEST_F(TMatchDirectorUmpireTest, ThePlaybackStepsTheLiveUmpires) {
    LoadScene(1);
    Press(B::eBTC_QRB9_DIRECTOR_CALC);
    const Umpire& plate = *umpires->MAIN_UMPIRE();
    const Umpire& first = *umpires->UMPIRE_1B();
    umpires->UmpireJudge(BASE_ROLE::eBR_HOME_BASE, UMPIRE_JUDGE_TYPE::eUPJT_M_STRIKE1);
    ASSERT_EQ(plate.STATUS_LIST().size(), 1u);

    Press(B::eBTC_QRB9_DIRECTOR_PLAY);
    Frame();
    EXPECT_TRUE(plate.STATUS_LIST().empty());
    const Vector3 stand = Umpire::StandPosition(UMPIRE_TYPE::eUPT_1B);
    bool ran = false;
    float farthest = 0.0f;
    for (int frame = 0; frame < 5000 && !Recorder().IS_PLAYED(); ++frame) {
        Frame();
        const TBAStatus* now = first.CURR_STATUS();
        ran = ran || (now && now->m_eStatus == TBA_STATUS::eTBA_UMPIRE_RUN);
        farthest = std::max(farthest, Vector3::Distance(first.GetPosition(), stand));
    }
    ASSERT_TRUE(Recorder().IS_PLAYED());
    EXPECT_TRUE(ran);
    EXPECT_GT(farthest, 1.0f);
    EXPECT_TRUE(first.STATUS_LIST().empty());
}

}  // namespace
}  // namespace ballpark::test

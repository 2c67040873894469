// Director scenes: the scene row's start and end situations, the missing row's message box, the
// focused player, scenes loaded from received bytes, the tool's file or the packaged data (a bad
// one refused whole where it is loaded), and playback from the start or from the hit with the row's
// camera steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "match/framework/TMatchDirector.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/TBParameter.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/timeline/TBEMessageSave.h"
#include "match/timeline/TimelineTime.h"
#include "support/TestTempDir.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/TimelineFixture.h"
#include "tables/SIDirectorDefineTBL.h"

namespace ballpark::test {
namespace {

using M = TBE_MSG;
using SR = SIPLAYER_ROLE;
using RT = RUNNER_TYPE;
using P = IPARAM_TYPE;

class TMatchDirectorSceneTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);  // the tool's play state is in action mode
        Recorder().MATCH_LINK(&link);
        services.Install();
        Play().NextBatter();
        director.Initialize(&Play());
        director.PrepareBuild();
    }
    void TearDown() override {
        director.Destory();
        services.Uninstall();
        FieldPlayFixture::TearDown();
    }

    static TBE_Recorder& Recorder() { return *TINFO::TBE_RECORDER(); }
    static AttackCommandParam& Attack() { return R27_GLOBAL::TB_PARAM()->ATK_COMMAND_PARAM(); }

    // A scene row of the table; the director is set to it.
    SIDirectorInfo& Scene(uint32_t id) {
        auto row = std::make_unique<SIDirectorInfo>();
        row->m_UID = id;
        row->m_eSwingType = E_DSWING_TYPE::eDST_HIT;
        row->m_ePThrowType = E_DPITCHER_THROW_TYPE::eDST_STRIKE;
        SIDirectorInfo& scene = *row;
        SIDirectorDefineTBL::m_InfoList().Add(id, std::move(row));
        director.SendParameter(P::eIPT_DIRECTOR_LOADTBL_UID, static_cast<int32_t>(id));
        return scene;
    }
    TBAERunnerManager& Runners() { return *Play().ATTACK_TEAM()->ATTACK_RUNNER(); }
    std::vector<int> Occupied() {
        std::vector<int> bases;
        for (RT t : {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE, RT::eRT_3ST_BASE})
            if (Runners().GetRunner(t)) bases.push_back(static_cast<int>(t));
        return bases;
    }

    // A message list in the list format: each (time line, kind) at slot -1 without payload.
    static std::vector<uint8_t> ListBytes(const std::vector<std::pair<int32_t, M>>& lines) {
        TBE_Recorder& rec = Recorder();
        rec.Clear();
        for (const auto& [tLine, kind] : lines) {
            std::unique_ptr<TBEMessage> msg = rec.PopFromCache();
            msg->tLine = tLine;
            msg->eTMsg = kind;
            msg->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
            rec.PushMessage(std::move(msg));
        }
        rec.ProcessMessage();
        rec.FlushMessage();
        MemoryStream bytes;
        rec.SaveMsg(bytes);
        rec.Clear();
        return bytes.ToArray();
    }
    static std::vector<std::pair<int32_t, M>> PlayList() {
        std::vector<std::pair<int32_t, M>> lines;
        for (const auto& m : Recorder().QUEUE().PLAY_LIST()) lines.emplace_back(m->tLine, m->eTMsg);
        return lines;
    }

    SIDirectorDefineTBL table;  // a fresh, empty scene table for each test
    FakeTimelineMatch link;
    RecordingMatchServices services;
    TMatchDirector director;
};

// ---- scene rows

TEST_F(TMatchDirectorSceneTest, AMissingRowShowsItsMessageBoxAndChangesNothing) {
    for (uint32_t id : {0u, 4242u}) {
        services.calls.clear();
        director.SendParameter(P::eIPT_DIRECTOR_LOADTBL_UID, static_cast<int32_t>(id));
        Play().SetBallCount(1, 1);
        director.ApplyStartTBL();
        director.ApplyEndTBL();
        const std::string box = "ShowPopup ePC_SHOW_MESSAGE  " + std::to_string(id) + " 테이블 UID를 찾을 수 없습니다.!!";
        EXPECT_EQ(services.calls, (std::vector<std::string>{box, box}));
        EXPECT_EQ(director.INFO_DATA(), nullptr);
        EXPECT_EQ(Play().STRIKE_COUNT(), 1);
        EXPECT_EQ(Play().OUT_COUNT(), 0);
        EXPECT_TRUE(Occupied().empty());
    }
}

TEST_F(TMatchDirectorSceneTest, TheStartSituationSetsCountsCommandsRunnersAndLeads) {
    SIDirectorInfo& row = Scene(1003);
    row.m_btS_Out = 2;
    row.m_btS_Strike = 1;
    row.m_btS_Ball = 3;
    row.m_e1BRunnerType = E_DRUNNER_TYPE::eDST_STEAL;
    row.m_1BLead = 2;
    row.m_e3BRunnerType = E_DRUNNER_TYPE::eDST_EXIST;
    row.m_3BLead = 4;
    row.m_fLHValue = 25.0f;
    row.m_fLRValue = -10.0f;
    row.m_fHitForce = 0.8f;
    row.m_ePThrowType = E_DPITCHER_THROW_TYPE::eDST_POUT;
    director.ApplyStartTBL();

    EXPECT_EQ(director.INFO_DATA(), &row);
    EXPECT_EQ(Play().OUT_COUNT(), 2);
    EXPECT_EQ(Play().STRIKE_COUNT(), 1);
    EXPECT_EQ(Play().BALL_COUNT(), 3);
    // The stealing runner was created twice: one runner stands on first, and he is to steal.
    EXPECT_EQ(Occupied(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(Attack().GetStealStatus(BASE_ROLE::eBR_1BASE));
    EXPECT_FALSE(Attack().GetStealStatus(BASE_ROLE::eBR_3BASE));
    EXPECT_EQ(Runners().GetRunner(RT::eRT_1ST_BASE)->GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_F_2ST);
    EXPECT_EQ(Runners().GetRunner(RT::eRT_3ST_BASE)->GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_B_NONE);
    EXPECT_EQ(Attack().SWING_TYPE(), CP_SWING_TYPE::eCST_NORMAL_SWING);
    EXPECT_EQ(Attack().SWING_RESULT(), CP_SWING_RESULT_TYPE::eCSRT_FORCE_HIT);
    EXPECT_EQ(Attack().LHVALUE(), 25.0f);
    EXPECT_EQ(Attack().HIT_FORCE(), 0.8f);
    EXPECT_EQ(R27_GLOBAL::TB_PARAM()->DFS_COMMAND_PARAM().GetDCPThrowType(), E_DCP_THROW_TYPE::eDDT_PITCH_OUT);
}

TEST_F(TMatchDirectorSceneTest, EachBaseTakesItsLeadFromItsOwnColumn) {
    struct Case {
        uint8_t lead;
        RUNNER_LEAD_DIST expected;
    };
    const Case cases[] = {{0, RUNNER_LEAD_DIST::eRLD_B_NONE},   {1, RUNNER_LEAD_DIST::eRLD_F_1ST},
                          {2, RUNNER_LEAD_DIST::eRLD_F_2ST},   {3, RUNNER_LEAD_DIST::eRLD_F_3ST},
                          {4, RUNNER_LEAD_DIST::eRLD_B_NONE},  {255, RUNNER_LEAD_DIST::eRLD_B_NONE}};
    uint32_t id = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lead));
        SIDirectorInfo& row = Scene(++id);
        row.m_e1BRunnerType = row.m_e2BRunnerType = row.m_e3BRunnerType = E_DRUNNER_TYPE::eDST_EXIST;
        // The other bases lead by one step, so a column read for the wrong base shows.
        row.m_1BLead = c.lead;
        row.m_2BLead = 1;
        row.m_3BLead = 1;
        director.ApplyStartTBL();
        EXPECT_EQ(Runners().GetRunner(RT::eRT_1ST_BASE)->GetRunnerLeadType(), c.expected);
        EXPECT_EQ(Runners().GetRunner(RT::eRT_2ST_BASE)->GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_F_1ST);
        row.m_1BLead = 1;
        row.m_3BLead = c.lead;
        director.ApplyStartTBL();
        EXPECT_EQ(Runners().GetRunner(RT::eRT_3ST_BASE)->GetRunnerLeadType(), c.expected);
        EXPECT_EQ(Runners().GetRunner(RT::eRT_1ST_BASE)->GetRunnerLeadType(), RUNNER_LEAD_DIST::eRLD_F_1ST);
    }
}

TEST_F(TMatchDirectorSceneTest, TheEndSituationUsesTheHeldRow) {
    SIDirectorInfo& row = Scene(1003);
    row.m_e1BRunnerType = E_DRUNNER_TYPE::eDST_EXIST;
    row.m_btE_Out = 2;
    row.m_btE_Strike = 0;
    row.m_btE_Ball = 1;
    row.m_Result2B = 1;
    director.ApplyStartTBL();
    // Another scene id afterwards: the held row still decides the end.
    director.SendParameter(P::eIPT_DIRECTOR_LOADTBL_UID, 4242);
    director.ApplyEndTBL();
    EXPECT_TRUE(services.With("ShowPopup").empty());
    EXPECT_EQ(Play().OUT_COUNT(), 2);
    EXPECT_EQ(Play().STRIKE_COUNT(), 0);
    EXPECT_EQ(Play().BALL_COUNT(), 1);
    EXPECT_EQ(Occupied(), std::vector<int>{2});
    EXPECT_EQ(Runners().GetRunner(RT::eRT_BATTER), nullptr);  // the runner slots were emptied
}

TEST_F(TMatchDirectorSceneTest, TheFocusedPlayerOfTheCurrentStep) {
    SIDirectorInfo& row = Scene(1003);
    row.m_e2BRunnerType = E_DRUNNER_TYPE::eDST_EXIST;
    director.ApplyStartTBL();
    struct Case {
        E_DFOCUS_PLAYER focus;
        TBAEPlayer* player;
    };
    const Case cases[] = {
        {E_DFOCUS_PLAYER::eDP_CATCHER, &F(SR::eSR_CATCHER)},
        {E_DFOCUS_PLAYER::eDP_SSMAN, &F(SR::eSR_SSMAN)},
        {E_DFOCUS_PLAYER::eDP_RFMAN, &F(SR::eSR_RFMAN)},
        {E_DFOCUS_PLAYER::eDP_BATTER, Play().ATTACK_TEAM()->CURR_BATTER()},
        {E_DFOCUS_PLAYER::eDP_2ST_RUNNER, Runners().GetRunner(RT::eRT_2ST_BASE)},
        {E_DFOCUS_PLAYER::eDP_1ST_RUNNER, nullptr},  // nobody on first
        {E_DFOCUS_PLAYER::eDP_NONE, nullptr},
        {static_cast<E_DFOCUS_PLAYER>(14), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.focus));
        row.m_eCurrFocusPlayer = c.focus;
        EXPECT_EQ(director.RetriveParameterObject(P::eIPT_DIRECTOR_PLAYER), c.player);
    }
    ASSERT_NE(Play().ATTACK_TEAM()->CURR_BATTER(), nullptr);
}

TEST_F(TMatchDirectorSceneTest, TheToolsResetLeavesAPlainSituationAndClearsTheCommands) {
    SIDirectorInfo& row = Scene(1003);
    row.m_e1BRunnerType = E_DRUNNER_TYPE::eDST_STEAL;
    row.m_btS_Strike = 2;
    director.ApplyStartTBL();
    Recorder().LoadMsgFromBufferBin(ListBytes({{0, M::eTMSG_NONE}, {100, M::eTMSG_TURN_END}}));
    Defense().SetRecvPlayer(&F(SR::eSR_FBMAN));
    const TBAEPlayer* before = Play().ATTACK_TEAM()->CURR_BATTER();

    EXPECT_NO_THROW(director.Reset());
    EXPECT_TRUE(Occupied().empty());
    EXPECT_TRUE(Recorder().QUEUE().PLAY_LIST().empty());
    EXPECT_EQ(Play().STRIKE_COUNT(), 0);
    EXPECT_NE(Play().ATTACK_TEAM()->CURR_BATTER(), before);  // the next batter stands in
    EXPECT_EQ(Defense().LAST_RECVPLAYER(), nullptr);
    EXPECT_EQ(Defense().FORMATION(), TBAETeam::kNormalFormation);
}

// ---- loading

TEST_F(TMatchDirectorSceneTest, ReceivedBytesAreCheckedWholeBeforeTheyArePlayed) {
    const std::vector<uint8_t> good = ListBytes({{0, M::eTMSG_NONE}, {500, M::eTMSG_HITBALL_CREATE}, {900, M::eTMSG_TURN_END}});
    ASSERT_TRUE(director.PreparePlayForLoadFromBuffer(good));
    EXPECT_TRUE(director.LOAD_ERROR().empty());
    EXPECT_EQ(PlayList().size(), 3u);

    std::vector<uint8_t> cut(good.begin(), good.end() - 5);
    std::vector<uint8_t> foreign = good;
    foreign[4] = 'Q';  // not the list framing
    for (const auto& bytes : {cut, foreign, std::vector<uint8_t>{}}) {
        services.calls.clear();
        EXPECT_FALSE(director.PreparePlayForLoadFromBuffer(bytes));
        EXPECT_TRUE(PlayList().empty());  // not even the whole records before a cut
        EXPECT_NE(director.LOAD_ERROR().find("cannot be played"), std::string::npos) << director.LOAD_ERROR();
        EXPECT_TRUE(services.With("ShowPopup").empty());  // reported to the caller, not through a popup
    }
}

// The engine's own plays can step back in time (a pitch caught at its arrival, processed after a
// later swing): such a list loads and keeps its order.
TEST_F(TMatchDirectorSceneTest, AListWhoseTimeLinesStepBackLoadsInItsOrder) {
    const std::vector<std::pair<int32_t, M>> lines = {
        {0, M::eTMSG_NONE}, {2300, M::eTMSG_BAT_HIT}, {2099, M::eTMSG_PIT_THROW_END}, {2300, M::eTMSG_TURN_END}};
    TBEMessageList list;
    for (const auto& [tLine, kind] : lines) {
        auto msg = std::make_unique<TBEMessage>();
        msg->tLine = tLine;
        msg->eTMsg = kind;
        msg->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
        list.push_back(std::move(msg));
    }
    ASSERT_TRUE(director.PreparePlayForLoadFromBuffer(TBEMessageSave::EncodeList(list))) << director.LOAD_ERROR();
    EXPECT_EQ(PlayList(), lines);
}

TEST_F(TMatchDirectorSceneTest, TheToolsFileAndThePackagedScene) {
    TestTempDir dir;
    Application::persistentDataPath(dir.path().string());
    File::WriteAllBytes(dir.path().string() + "/DirectorData.dat", ListBytes({{0, M::eTMSG_NONE}, {300, M::eTMSG_TURN_END}}));
    EXPECT_TRUE(director.LoadFromFile());
    EXPECT_EQ(PlayList(), (std::vector<std::pair<int32_t, M>>{{0, M::eTMSG_NONE}, {300, M::eTMSG_TURN_END}}));
    EXPECT_TRUE(services.With("ShowPopup").empty());

    // A packaged scene of the scene id.
    engine::Resources::Add("DirectorData/D78", std::make_shared<engine::TextAsset>(
                                                   "D78", ListBytes({{0, M::eTMSG_NONE}, {250, M::eTMSG_TURN_END}})));
    director.SendParameter(P::eIPT_DIRECTOR_LOADTBL_UID, 78);
    EXPECT_TRUE(director.LoadFromResource());
    EXPECT_EQ(PlayList(), (std::vector<std::pair<int32_t, M>>{{0, M::eTMSG_NONE}, {250, M::eTMSG_TURN_END}}));
    EXPECT_EQ(TMatchDirector::ResourceName(78), "DirectorData/D78");
    engine::Resources::Remove("DirectorData/D78");

    // A file that is not there, and a scene id with no packaged scene: the message box tells why.
    std::filesystem::remove(dir.path() / "DirectorData.dat");
    EXPECT_FALSE(director.LoadFromFile());
    director.SendParameter(P::eIPT_DIRECTOR_LOADTBL_UID, 77);
    EXPECT_FALSE(director.LoadFromResource());
    const std::vector<std::string> boxes = services.With("ShowPopup");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("DirectorData.dat"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[1].find("DirectorData/D77"), std::string::npos) << boxes[1];
    EXPECT_TRUE(PlayList().empty());
}

// ---- playback

TEST_F(TMatchDirectorSceneTest, PlaybackEndsInTheFrameOfTheTurnEndAndCanStartAtTheHit) {
    const std::vector<uint8_t> play =
        ListBytes({{0, M::eTMSG_NONE}, {500, M::eTMSG_HITBALL_CREATE}, {600, M::eTMSG_NONE}, {900, M::eTMSG_TURN_END}});
    // Before Play nothing plays and the timeline counts as running.
    ASSERT_TRUE(director.PreparePlayForLoadFromBuffer(play));
    EXPECT_TRUE(director.Update());
    EXPECT_EQ(PlayList().size(), 4u);

    director.Play();
    std::vector<size_t> left;  // play-list messages left after each running frame
    while (director.Update()) left.push_back(PlayList().size());
    // The frame that shows the turn end is the one that reports the end.
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.back(), 1u);
    EXPECT_EQ(SecondsToTimeLine(Recorder().ActionTime() - R27_GLOBAL::UPDATE_TIME()) < 900, true);
    EXPECT_GE(SecondsToTimeLine(Recorder().ActionTime()), 900);
    // Played once, the list is used up.
    EXPECT_TRUE(PlayList().empty());

    ASSERT_TRUE(director.PreparePlayForLoadFromBuffer(play));
    director.PlayFromHit();
    EXPECT_EQ(Recorder().ActionTime(), 0.5f);
    ASSERT_TRUE(director.Update());
    EXPECT_EQ(PlayList(), (std::vector<std::pair<int32_t, M>>{{600, M::eTMSG_NONE}, {900, M::eTMSG_TURN_END}}));

    // Without a batted ball it plays from the start.
    ASSERT_TRUE(director.PreparePlayForLoadFromBuffer(ListBytes({{0, M::eTMSG_NONE}, {900, M::eTMSG_TURN_END}})));
    director.PlayFromHit();
    EXPECT_EQ(Recorder().ActionTime(), 0.0f);
}

TEST_F(TMatchDirectorSceneTest, TheRowsCameraStepsApplyInTheFirstPlaybackOnly) {
    SIDirectorInfo& row = Scene(1003);
    SIDirectorData step;
    step.eFocusCametaType = E_DAPPLY_CAMERA_TYPE::eDTCT_HOME_1;
    step.eFocusPlayer = E_DFOCUS_PLAYER::eDP_PITCHER;
    step.fStart = 0.0f;
    step.fEnd = 0.1f;
    row.m_DirectorData.push_back(step);
    director.APPLY_CAMERA(true);
    director.ApplyStartTBL();
    const std::vector<uint8_t> play = ListBytes({{0, M::eTMSG_NONE}, {400, M::eTMSG_TURN_END}});

    ASSERT_TRUE(director.PreparePlayForLoadFromBuffer(play));
    director.Play();
    ASSERT_TRUE(director.Update());
    EXPECT_EQ(director.RetriveParameterObject(P::eIPT_DIRECTOR_PLAYER), &F(SR::eSR_PITCHER));
    while (director.Update()) {
    }
    const std::string homeShot = "ActiveGameCamera eCT_DIRECTOR_HOME_1 eCA_INSTANCE 0 -1";
    EXPECT_EQ(services.With("ActiveGameCamera"), std::vector<std::string>{homeShot});
    EXPECT_EQ(director.RetriveParameterObject(P::eIPT_DIRECTOR_PLAYER), nullptr);  // the step has ended

    // A later playback in the same match (a simulated hit) applies none of them.
    ASSERT_TRUE(director.PreparePlayForLoadFromBuffer(play));
    director.Play();
    while (director.Update()) {
    }
    EXPECT_EQ(services.With("ActiveGameCamera"), std::vector<std::string>{homeShot});
}

}  // namespace
}  // namespace ballpark::test

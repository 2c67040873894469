// The real-time matching lobby on its shipped template and the shipped tables, with the network
// client on the loopback: against the scripted battle server the join answer's wait, the human
// path and the computer path; with bodies handed to the screen the leave reasons, the lost
// connection, the cancel button and the opponent records that cannot be read; in the battle room
// the event match, the room's substitute, and an opponent who gives up or is lost before the play ball.
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cards/PlayerCardManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/realtime/RTPlayManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/WatchException.h"
#include "net/GamePotManager.h"
#include "net/PacketInterface.h"
#include "net/TAccountManager.h"
#include "support/RecordingSound.h"
#include "support/net/RivalTeam.h"
#include "support/net/SampleLineups.h"
#include "support/server/PlainFrameClient.h"
#include "support/ui/LoopbackUIScene.h"
#include "tables/NMStringTBL.h"
#include "tables/TBLSource.h"
#include "tools/server/BattleBodies.h"
#include "tools/server/BattleRoom.h"
#include "tools/server/ScriptedBattleServer.h"
#include "ui/framework/TPU_Notice.h"
#include "ui/framework/TPU_WaitConnection.h"
#include "ui/lobby/TPUIGroup_VsRTPlay.h"
#include "ui/lobby/TPU_VsRTPlay_SoundEvent.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;
using E = UI_EVENT;
using server::OpponentTeam;
using server::PacketBody;
using server::ScriptedBattleServer;

constexpr uint32_t kTeamKey = 6001;
constexpr int32_t kRoom = 7001;

// The shipped line-up's rivals, under a name with markup (other players' names show literally).
OpponentTeam MarkedRivals() {
    OpponentTeam t = Rivals();
    t.m_TeamName = "Rivals <b>";
    return t;
}
// The same with a line-up that fields a team.
OpponentTeam MarkedFullRivals() {
    OpponentTeam t = FullRivals();
    t.m_TeamName = "Rivals <b>";
    return t;
}

// Hands what the client receives to the UI manager, as the scene host does; an error of a handler
// is kept for the test.
class ToUIManager : public PacketInterface {
public:
    void OnConnectionEvent(ORTCPEventType, ORTCPEventParams&) override {}
    void OnProcessPacket(PKI_TYPE, uint16_t usPacketType, const std::vector<uint8_t>&, uint8_t) override {
        try {
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnProcessPacket(static_cast<PACKET_TYPE>(usPacketType));
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    std::vector<std::string> errors;
};

class TPUIGroup_VsRTPlayTest : public LoopbackUIScene {
protected:
    void SetUp() override {
        LoopbackUIScene::SetUp();
        TINFO::SOUND(&sound);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
        info.m_TeamDBKey = kTeamKey;
        info.m_TeamLevel = 3;
        info.TEAM_NAME("Home <i>Nine</i>");
        info.m_Ball = 345;
        TINFO::RTPLAY(std::make_unique<RTPlayManager>());
        TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
        watchdog = GameObject::Create("MatchCheck")->AddComponent<MatchCheckManager>();
        TINFO::data()->m_MatchCheckManager = watchdog;
        rt()->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NORMAL);
        rt()->LEAGUE_LEVEL(2);
        client->SetPacketInterface(&toUI);
        ui->RegisterUIGroupClass(G::eTG_VS_RTPLAY, [] { return std::make_unique<TPUIGroup_VsRTPlay>(); });
    }
    void TearDown() override {
        // A match leaves before the registries it reaches.
        if (TMatchManager* matches = TINFO::TMATCH_MANAGER())
            while (matches->CURR_MATCH()) matches->DestoryCurrMatch();
        TINFO::SOUND(nullptr);
        LoopbackUIScene::TearDown();
    }
    static RTPlayManager* rt() { return TINFO::RTPLAY(); }

    // Connected to that server, then the lobby opened and current, past its fade-in.
    void Open(server::GameServerDouble& to) {
        client->SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_MAIN_SERVER);
        client->SERVER_IP(server::GameServerDouble::host());
        client->SERVER_PORT(to.port());
        ASSERT_TRUE(client->ConnectByCheck(false));
        ASSERT_TRUE(Until([&] { return client->IsConnected(); }));
        ui->AddUIGroup(G::eTG_VS_RTPLAY);
        ui->SetCurrentUIGroup(G::eTG_VS_RTPLAY);
        lobby = static_cast<TPUIGroup_VsRTPlay*>(ui->CURR_UI());
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(lobby->ROOT(), nullptr);
        ASSERT_TRUE(Until([&] { return !lobby->IsLocked(); }));
    }
    void OpenOnLoopback() {
        server.AnswerConnect(7);
        Open(server);
    }
    // The join answer 5007 of a normal match's waiting room at that league level, from that server.
    static void WaitingRoom(server::GameServerDouble& from, uint8_t level = 2) {
        from.Send(5007, server::JoinAnswer(0, 2, 1, level, kRoom));
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
    // The opponent's base record adopted and shown, as after 5020.
    void OpponentShown() {
        SD_USER_TEAM_BASE_INFO info;
        info.m_TeamDBKey = 7100;
        info.m_TeamName = "Rivals";
        rt()->VsTeamSetTeamBaseInfo(info);
        rt()->SetMatcUID(kRoom);
        lobby->OnPlayEvent(NetworkClient::kPlayEventOtherTeamBaseInfo, {});
    }
    bool OpponentCardShown() const { return lobby->VS_RTPLAY().OTHER_TEAM().IsActive(); }

    RecordingSound sound;
    ToUIManager toUI;
    MatchCheckManager* watchdog = nullptr;
    TPUIGroup_VsRTPlay* lobby = nullptr;
    // The shipped tables in place of the registry's fixtures.
    TBLFolderSource shipped{std::string(BALLPARK_SOURCE_DIR) + "/assets", false};
    ScopedTBLSource useShipped{shipped};
};

TEST_F(TPUIGroup_VsRTPlayTest, AWaitingRoomAsksForAComputerOpponentAfterTenSeconds) {
    OpenOnLoopback();
    EXPECT_EQ(SentBody(4016), (Bytes{1, 0, 0, 0, 0, 0}));  // the normal kind
    EXPECT_FALSE(lobby->VS_RTPLAY().IsCancelBtn());
    EXPECT_EQ(lobby->VS_RTPLAY().WAIT_MESSAGE(), NMStringTBL::GetString(1100175));
    EXPECT_EQ(lobby->VS_RTPLAY().MY_TEAM().m_FaceBookName->text(), "Home <i>Nine</i>");  // literally

    WaitingRoom(server);
    ASSERT_TRUE(Until([&] { return lobby->CUI_EVENT() == E::eUE_RTPLAY_MATCH_CREATE_WAIT; }));
    EXPECT_EQ(rt()->GetMatchUID(), static_cast<uint32_t>(kRoom));
    EXPECT_EQ(sound.played.back(),
              (RecordingSound::PlayRequest{SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_matching2_loop, 0.0f, true}));
    Seconds(9.5f);
    EXPECT_EQ(SentCount(5023), 0u);
    Seconds(0.6f);
    EXPECT_EQ(SentBody(5023), (Bytes{0x59, 0x1B, 0, 0}));  // the room's match uid
}

TEST_F(TPUIGroup_VsRTPlayTest, AHumanOpponentIsLoadedAnimatedAndReadiedWithoutAComputerRequest) {
    ASSERT_TRUE(SignInWithLineup(SampleTeam(kTeamKey, kSampleUserTeamID, 1001)));
    ScriptedBattleServer battle;
    battle.SetOpponent(MarkedFullRivals());
    battle.UserHome(true);
    Open(battle.Server());
    ASSERT_TRUE(client->REQ_BSERVER_GAME_BASEINFO());  // the server learns the user's team key
    ASSERT_TRUE(Until([&] { return battle.ClientTeamKey() == kTeamKey; }));
    WaitingRoom(battle.Server());
    ASSERT_TRUE(Until([&] { return lobby->CUI_EVENT() == E::eUE_RTPLAY_MATCH_CREATE_WAIT; }));
    lobby->VS_RTPLAY().SetCancelBtn(true);
    battle.JoinOpponent();
    ASSERT_TRUE(Until([&] { return lobby->CUI_EVENT() == E::eUE_RTLOBBY_OTHERTEAM_DETAIL_INFO; }));
    EXPECT_TRUE(rt()->MatchSucc());
    EXPECT_FALSE(lobby->VS_RTPLAY().IsCancelBtn());
    EXPECT_TRUE(OpponentCardShown());
    EXPECT_EQ(lobby->VS_RTPLAY().OTHER_TEAM().m_FaceBookName->text(), "Rivals <b>");
    EXPECT_EQ(rt()->CHECK_DATA_STATUS(), E_CHECK_DATA_STATUS::eCDS_OTHERTEAM_DETAIL);
    ASSERT_TRUE(Until([&] { return lobby->CUI_EVENT() == E::eUE_RTLOBBY_MATCHING_TEAM_TYPE_FOR_PVP; }));
    EXPECT_TRUE(Until([&] { return lobby->IsPlay("Home"); }));  // the user plays at home
    ASSERT_TRUE(Until([&] { return TINFO::TMATCH_MANAGER()->CURR_MATCH() != nullptr; }));
    EXPECT_TRUE(TINFO::TMATCH_MANAGER()->IsCurrMatchValid());
    EXPECT_EQ(lobby->VS_RTPLAY().WAIT_MESSAGE(), NMStringTBL::GetString(1100174));
    EXPECT_EQ(battle.Server().Received(5015).back().body, (Bytes{0x59, 0x1B, 0, 0, 1}));
    EXPECT_EQ(TINFO::TMATCH_MANAGER()->CURR_MATCH()->MINFO()->m_eMatchPlayerType, TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY);

    // Neither the old wait's time nor the button asks for a substitute once the match is made.
    lobby->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_RTPLAY_CHANGE_AI_MATCH));
    lobby->OnUIEvent(E::eUE_RTPLAY_MATCH_CREATE_WAIT_END, 0);
    lobby->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_RTPLAY_UI_CLOSE));
    EXPECT_EQ(battle.Server().Count(5023), 0u);
    EXPECT_EQ(battle.Server().Count(5152), 0u);

    // The in-game screen takes over: the lobby fades out, waits its position tween's time and goes.
    RegisterTestGroup(G::eTG_QRB9_RTPLAY_INGAME);
    ui->PushUIEvent(E::eUE_QRB9_RTPLAY_DIRECTOR_START, 0);
    Frame();
    EXPECT_TRUE(lobby->IsLocked());
    ASSERT_TRUE(Until([&] { return !ui->FindUI(G::eTG_VS_RTPLAY); }));
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_QRB9_RTPLAY_INGAME);
}

TEST_F(TPUIGroup_VsRTPlayTest, AComputerOpponentIsAskedForLoadedAnimatedAndStarted) {
    // A brand-new team in the first league meets "COM".
    ASSERT_TRUE(SignInWithLineup(SampleTeam(kTeamKey, kSampleUserTeamID, 1001)));
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_TeamLevel = 1;
    rt()->LEAGUE_LEVEL(1);
    ScriptedBattleServer battle;
    battle.SetOpponent(MarkedFullRivals());
    Open(battle.Server());
    WaitingRoom(battle.Server(), 1);
    ASSERT_TRUE(Until([&] { return lobby->CUI_EVENT() == E::eUE_RTPLAY_MATCH_CREATE_WAIT; }));
    lobby->VS_RTPLAY().SetCancelBtn(true);
    lobby->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_RTPLAY_CHANGE_AI_MATCH));
    ASSERT_TRUE(Until([&] { return rt()->AI_Battle(); }));
    EXPECT_FALSE(lobby->VS_RTPLAY().IsCancelBtn());
    EXPECT_FALSE(lobby->VS_RTPLAY().IsAIPlayBtn());
    EXPECT_EQ(lobby->VS_RTPLAY().WAIT_MESSAGE(), "");
    EXPECT_EQ(lobby->VS_RTPLAY().OTHER_TEAM().m_FaceBookName->text(), "COM");
    ASSERT_TRUE(Until([&] { return lobby->CUI_EVENT() == E::eUE_RTLOBBY_MATCHING_PIC; }));
    EXPECT_EQ(rt()->VsTeamInfo().playerBaseInfo.size(), 12u);
    ASSERT_TRUE(Until([&] { return lobby->CUI_EVENT() == E::eUE_RTLOBBY_MATCHING_TEAM_TYPE; }));
    EXPECT_TRUE(Until([&] { return lobby->IsPlay("Away"); }));
    ASSERT_TRUE(Until([&] { return TINFO::TMATCH_MANAGER()->CURR_MATCH() != nullptr; }));
    EXPECT_TRUE(TINFO::TMATCH_MANAGER()->IsCurrMatchValid());
    EXPECT_EQ(TINFO::TMATCH_MANAGER()->CURR_MATCH()->MINFO()->m_eMatchPlayerType, TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_AI);

    std::vector<uint16_t> asked;
    for (const auto& f : battle.Server().Received())
        if (f.type >= 5023 && f.type <= 5028) asked.push_back(f.type);
    EXPECT_EQ(asked, (std::vector<uint16_t>{5023, 5025, 5027}));
    const Bytes detail = battle.Server().Received(5025).front().body;
    EXPECT_EQ(detail, (Bytes{0x59, 0x1B, 0, 0, 0xBC, 0x1B, 0, 0}));  // room 7001, team key 7100
    // The picture and both sides' cues of the animation.
    std::vector<AUDIO_CLIP> clips;
    for (const auto& p : sound.played) clips.push_back(p.eClip);
    EXPECT_NE(std::find(clips.begin(), clips.end(), AUDIO_CLIP::eff_matching3), clips.end());
    EXPECT_NE(std::find(clips.begin(), clips.end(), AUDIO_CLIP::eff_matching6), clips.end());
}

TEST_F(TPUIGroup_VsRTPlayTest, TheOpponentLeavingEndsInANoticeOrInANewWait) {
    struct Row {
        PACKET_TYPE packet;
        uint8_t reason;
        int errorType;  // the match error reported; -1: back to waiting
    };
    const Row rows[] = {
        {PACKET_TYPE::E_BSERVER_MATCH_LEAVE, 0, 10},       {PACKET_TYPE::E_BSERVER_MATCH_LEAVE, 5, 10},
        {PACKET_TYPE::E_BSERVER_MATCH_LEAVE, 6, -1},       {PACKET_TYPE::E_BSERVER_MATCH_LEAVE, 9, -1},
        {PACKET_TYPE::E_BSERVER_MATCH_LEAVE, 10, 1},       {PACKET_TYPE::E_BSERVER_MATCH_LEAVE, 255, 1},
        {PACKET_TYPE::E_BSERVER_MATCH_LEAVE_LOST, 0, -1},  {PACKET_TYPE::E_BSERVER_MATCH_LEAVE_LOST, 1, 2},
        {PACKET_TYPE::E_BSERVER_MATCH_LEAVE_LOST, 2, 2},   {PACKET_TYPE::E_BSERVER_MATCH_LEAVE_LOST, 3, 3},
    };
    OpenOnLoopback();
    size_t errors = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.packet)) + " reason " + std::to_string(row.reason));
        OpponentShown();
        rt()->MatchSucc(true);
        lobby->VS_RTPLAY().SetCancelBtn(false);
        ui->Notice()->SetText("");
        ASSERT_TRUE(Deliver(row.packet, PacketBody().U32(0).U8(row.reason).bytes));
        Frames(2);
        if (row.errorType < 0) {
            EXPECT_EQ(SentCount(5031), errors);
            EXPECT_FALSE(OpponentCardShown());
            EXPECT_EQ(lobby->VS_RTPLAY().WAIT_MESSAGE(), NMStringTBL::GetString(1100172));
            EXPECT_TRUE(lobby->VS_RTPLAY().IsCancelBtn());
            EXPECT_FALSE(rt()->MatchSucc());
            EXPECT_FALSE(rt()->HasVsTeamBaseInfo());
            EXPECT_EQ(rt()->GetMatchUID(), static_cast<uint32_t>(kRoom));  // the same room
            EXPECT_EQ(lobby->CUI_EVENT(), E::eUE_RTPLAY_MATCH_CREATE_WAIT);
            EXPECT_EQ(ui->Notice()->TEXT(), "");
        } else {
            ++errors;
            ASSERT_TRUE(Until([&] { return server.Count(5031) == errors; }));
            EXPECT_EQ(server.Received(5031).back().body, (Bytes{static_cast<uint8_t>(row.errorType)}));
            EXPECT_NE(ui->Notice()->TEXT().find("No." + std::to_string(row.reason)), std::string::npos);
            EXPECT_TRUE(OpponentCardShown());
        }
    }
}

TEST_F(TPUIGroup_VsRTPlayTest, AnOpponentsPhotoIsAwaitedNoLongerThanItsDownloadMayTake) {
    GamePotManager* publisher = GameObject::Create("GamePot")->AddComponent<GamePotManager>();
    TINFO::data()->m_GamePot = publisher;
    OpenOnLoopback();
    OpponentShown();
    rt()->CHECK_DATA_STATUS(E_CHECK_DATA_STATUS::eCDS_NONE);
    publisher->Request_UserID("fb-71");  // its picture never arrives
    lobby->PushUIEvent(E::eUI_RTLOBBY_OTHERTEAM_FB_DATA, 0);
    Seconds(GamePotManager::kPictureTimeOutSec - 0.5f);
    EXPECT_EQ(SentCount(5021), 0u);
    EXPECT_EQ(rt()->CHECK_DATA_STATUS(), E_CHECK_DATA_STATUS::eCDS_NONE);
    Seconds(1.0f);
    EXPECT_EQ(SentBody(5021), (Bytes{0x59, 0x1B, 0, 0}));
    EXPECT_EQ(rt()->CHECK_DATA_STATUS(), E_CHECK_DATA_STATUS::eCDS_OTHERTEAM_BASE);
    EXPECT_EQ(lobby->CUI_EVENT(), E::eUE_RTLOBBY_OTHERTEAM_BASE_INFO);
}

TEST_F(TPUIGroup_VsRTPlayTest, ALostOpponentIsAwaitedFifteenSecondsUnlessItRecovers) {
    OpenOnLoopback();
    rt()->SetMatcUID(kRoom);
    ASSERT_TRUE(Deliver(PACKET_TYPE::E_BSERVER_MATCH_LOST, {}));
    Frames(2);
    EXPECT_TRUE(ui->IsWaitConnectActive());
    EXPECT_EQ(ui->WAIT_CONNECT()->MESSAGE(), NMStringTBL::GetString(1101343));
    Seconds(14.5f);
    EXPECT_EQ(SentCount(5113), 0u);
    Seconds(0.6f);
    EXPECT_EQ(SentBody(5113), (Bytes{0x59, 0x1B, 0, 0}));

    // A recovery ends the wait; kind 3 asks again for the record that was missing.
    ASSERT_TRUE(Deliver(PACKET_TYPE::E_BSERVER_MATCH_LOST, {}));
    Frames(60);
    ASSERT_TRUE(Deliver(PACKET_TYPE::E_BSERVER_MATCH_LOST_RECOVER, PacketBody().U32(0).U8(0).bytes));
    Frames(2);
    EXPECT_FALSE(ui->IsWaitConnectActive());
    Seconds(16.0f);
    EXPECT_EQ(SentCount(5113), 1u);
    EXPECT_EQ(SentCount(5019), 0u);
    ASSERT_TRUE(Deliver(PACKET_TYPE::E_BSERVER_MATCH_LOST_RECOVER, PacketBody().U32(0).U8(3).bytes));
    EXPECT_EQ(SentBody(5019), (Bytes{0x59, 0x1B, 0, 0}));
    // A cut body is refused as malformed.
    EXPECT_THROW(Deliver(PACKET_TYPE::E_BSERVER_MATCH_LOST_RECOVER, {1, 2}), PacketReadError);
}

TEST_F(TPUIGroup_VsRTPlayTest, AnOpponentRecordThatCannotBeReadAdoptsNothingAndLeavesTheLobbyCancellable) {
    OpponentTeam nineSkills = MarkedRivals();
    nineSkills.m_Players[1].m_PositionSkills = {11, 12, 13, 14, 15, 16, 17, 18, 19};
    OpponentTeam badStat = MarkedRivals();
    badStat.m_Players[0].m_LevelStats = {{9, 5}};
    OpponentTeam fiveTrainings = MarkedRivals();
    fiveTrainings.m_Items[0].m_Trainings = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    Bytes cutBase = server::AIMatchAnswer(Rivals());
    cutBase.resize(cutBase.size() - 3);
    Bytes cutDetail = server::OtherTeamDetailInfo(MarkedRivals());
    cutDetail.resize(cutDetail.size() / 2);
    struct Row {
        const char* what;
        PACKET_TYPE packet;
        Bytes body;
    };
    const Row rows[] = {
        {"cut base record", PACKET_TYPE::A_BSERVER_CHANGE_AI_MATCH, cutBase},
        {"cut detail", PACKET_TYPE::A_BSERVER_AITEAM_DETAILINFO, cutDetail},
        {"nine position skills", PACKET_TYPE::A_BSERVER_AITEAM_DETAILINFO, server::OtherTeamDetailInfo(nineSkills)},
        {"level stat 9", PACKET_TYPE::A_BSERVER_AITEAM_DETAILINFO, server::OtherTeamDetailInfo(badStat)},
        {"five training pairs", PACKET_TYPE::A_BSERVER_AITEAM_DETAILINFO, server::OtherTeamDetailInfo(fiveTrainings)},
    };
    OpenOnLoopback();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ui->POPUP()->ClosePopupCase();
        lobby->VS_RTPLAY().SetCancelBtn(false);
        ASSERT_TRUE(Deliver(row.packet, row.body));
        EXPECT_EQ(Shown(), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        EXPECT_EQ(ui->POPUP()->NoticeText(), TPUIGroup_VsRTPlay::kDetailError);
        EXPECT_TRUE(lobby->VS_RTPLAY().IsCancelBtn());
        EXPECT_FALSE(rt()->AI_Battle());
        EXPECT_TRUE(rt()->VsTeamInfo().playerBaseInfo.empty());
        EXPECT_NE(lobby->CUI_EVENT(), E::eUE_RTLOBBY_MATCHING_PIC);
    }
    EXPECT_EQ(SentCount(5025), 0u);
}

TEST_F(TPUIGroup_VsRTPlayTest, AComputerOpponentTheClientCannotBuildIsRefusedAsAHumanOneIs) {
    ASSERT_TRUE(SignInWithLineup(SampleTeam(kTeamKey, kSampleUserTeamID, 1001)));
    OpenOnLoopback();
    // The computer opponent's records as its two answers leave them: a line-up of ten players.
    OpponentTeam shortRivals = MarkedFullRivals();
    shortRivals.m_Players.resize(10);
    ASSERT_TRUE(Deliver(PACKET_TYPE::A_BSERVER_CHANGE_AI_MATCH, server::AIMatchAnswer(shortRivals)));
    ASSERT_TRUE(Deliver(PACKET_TYPE::A_BSERVER_AITEAM_DETAILINFO, server::OtherTeamDetailInfo(shortRivals)));
    ASSERT_TRUE(Deliver(PACKET_TYPE::A_BSERVER_AIPLAY_START, {0}));
    EXPECT_EQ(TINFO::TMATCH_MANAGER()->CURR_MATCH(), nullptr);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER);
    EXPECT_EQ(ui->POPUP()->NoticeText(), NetworkClient::kOtherTeamDetailNotice);
    EXPECT_EQ(SentBody(5031), (Bytes{12}));
    EXPECT_FALSE(rt()->AI_Battle());
    // While the popup is up the button asks for no other computer opponent.
    lobby->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_RTPLAY_CHANGE_AI_MATCH));
    EXPECT_EQ(SentCount(5023), 0u);
}

TEST_F(TPUIGroup_VsRTPlayTest, CancelAsksForTheGameChannelUntilTheMatchIsMade) {
    OpenOnLoopback();
    rt()->MatchSucc(true);
    lobby->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_RTPLAY_UI_CLOSE));
    EXPECT_EQ(SentCount(5152), 0u);
    rt()->MatchSucc(false);
    lobby->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_RTPLAY_UI_CLOSE));
    EXPECT_EQ(SentBody(5152), (Bytes{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(ui->FULL_LOADING_WIN()->activeSelf());
    EXPECT_EQ(sound.calls.back(), "Stop eST_EFX");
    // The game channel's answer is the lobby's: back to the main lobby, not for the match.
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_GSERVER_CHANNEL_INFO, PacketBody().U8(1).U32(0).U16(0).bytes));
}

// ---- an opponent the client cannot build

// What the scene host does with what the client receives: the UI manager first, then the current
// match. A malformed body goes back to the connection layer, which drops the packet; any other
// error goes to the watcher.
class ToSceneHost : public PacketInterface {
public:
    void OnConnectionEvent(ORTCPEventType, ORTCPEventParams&) override {}
    void OnProcessPacket(PKI_TYPE, uint16_t usPacketType, const std::vector<uint8_t>&, uint8_t) override {
        try {
            const auto eType = static_cast<PACKET_TYPE>(usPacketType);
            if (TPUIManager* ui = TINFO::UI_MANAGER(); ui && ui->OnProcessPacket(eType)) return;
            if (TMatch* match = TINFO::TMATCH_MANAGER()->CURR_MATCH()) match->OnProcessPacket(eType);
        } catch (...) {
            if (PacketReader::IsMalformedPacket(std::current_exception())) throw;
            watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::current_exception());
        }
    }
    WatchException watcher;
};

// An opponent of a refused match: its team as the room sends it (none: it never joins, and the
// play ball comes before any opponent notice), and what the client tells the room and shows.
struct RefusedOpponent {
    const char* what;
    void (*spoil)(OpponentTeam&);
    uint8_t error;
    const char* notice;
};

void PrintTo(const RefusedOpponent& row, std::ostream* out) { *out << row.what; }

// The user's client in the matching lobby on seat 0 of the battle room, with the sample line-up of
// team 2000001; on seat 1 the opponent as a plain client. The room answers the way back with the
// fixture's game server, which the client then hops to.
class RoomLobbyTest : public TPUIGroup_VsRTPlayTest {
protected:
    static constexpr uint32_t kOpponentKey = 7100;

    void SetUp() override {
        TPUIGroup_VsRTPlayTest::SetUp();
        client->SetPacketInterface(&sceneHost);
        RegisterTestGroup(G::eTG_MAIN);
        RegisterTestGroup(G::eTG_TOPBAR);
        const OpponentTeam mine = SampleTeam(kTeamKey, kSampleUserTeamID, 1001);
        ASSERT_TRUE(SignInWithLineup(mine));
        room.AddTeam(mine);
        const int channel = server.port();
        room.UseGameChannels([channel](const std::string&) { return std::optional<int>(channel); });
        server.AnswerConnect(7);
    }
    void TearDown() override {
        room.Stop();
        TPUIGroup_VsRTPlayTest::TearDown();
    }

    // The opponent on seat 1: connected with a session key, signed in with its team and waiting in
    // the room for the user, for a normal match or an event one.
    void OpponentWaits(const OpponentTeam& team, bool bEvent = false) {
        opponent = std::make_unique<PlainFrameClient>(room.Seat(1).port());
        Bytes connect(17, 0);
        connect.insert(connect.end(), kSessionKey.begin(), kSessionKey.end());
        opponent->Send(1, connect);
        opponent->SendSealed(5001, PacketBody().Str("rival").U8(1).U8(0).Guid(engine::Guid()).Str("").U8(0).Str("")
                                       .Str("device").Str("").Str("").Str("").bytes,
                             kSessionKey);
        opponent->Send(5003, PacketBody().U32(team.m_TeamDBKey).bytes);
        uint32_t pitcher = 0;
        for (const server::OpponentPlayer& p : team.m_Players)
            if (p.m_CardType == 1 && pitcher == 0) pitcher = p.m_CardUID;
        if (bEvent)
            opponent->Send(5033, PacketBody().U32(pitcher).U8(2).U8(1).U8(3).bytes);
        else
            opponent->Send(5006, PacketBody().U32(pitcher).U8(1).U8(0).U8(2).bytes);
        opponent->Drain();
    }
    // The opponent that fields a team, in the room's book.
    OpponentTeam Opponent() {
        OpponentTeam team = SampleTeam(kOpponentKey, kSampleRivalTeamID, 501);
        room.AddTeam(team);
        return team;
    }
    // The user in the lobby on seat 0 has the opponent's records and its matching animation is on.
    void UserJoins() {
        Open(room.Seat(0));
        ASSERT_TRUE(Until([&] { return rt()->CHECK_DATA_STATUS() == E_CHECK_DATA_STATUS::eCDS_OTHERTEAM_DETAIL; }));
    }
    const MATCH_INFO* MatchMade() {
        TMatchManager* matches = TINFO::TMATCH_MANAGER();
        if (!Until([&] { return matches->CURR_MATCH() != nullptr; })) return nullptr;
        return matches->CURR_MATCH()->MINFO();
    }
    // The user, waiting in the room, asks for the substitute once the lobby's ten seconds are over;
    // the room's answers bring the match against it (its team the opponent's).
    void TheWaitTurnsToTheSubstitute() {
        ASSERT_TRUE(Until([&] { return lobby->CUI_EVENT() == E::eUE_RTPLAY_MATCH_CREATE_WAIT; }));
        Seconds(10.2f);
        const MATCH_INFO* made = MatchMade();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->m_eMatchPlayerType, TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_AI);
        EXPECT_TRUE(rt()->AI_Battle());
        EXPECT_EQ(rt()->VsTeamGetTeamDBKey(), kOpponentKey);
        EXPECT_EQ(room.Seat(0).Received(5023).back().body, PacketBody().U32(server::BattleRoom::kMatchUID).bytes);
        EXPECT_EQ(room.Seat(0).Count(5027), 1u);
        EXPECT_TRUE(Until([&] { return room.PlaysSubstitute(0); }));
    }
    // The opponent takes the user's records and is ready.
    void OpponentReady() {
        const Bytes match = PacketBody().U32(server::BattleRoom::kMatchUID).bytes;
        opponent->Send(5019, match);
        opponent->Send(5021, match);
        opponent->Send(5015, PacketBody().U32(server::BattleRoom::kMatchUID).U8(1).bytes);
    }

    static constexpr engine::Aes128Ecb::Key kSessionKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ToSceneHost sceneHost;
    server::BattleRoom room{std::chrono::seconds(60)};
    std::unique_ptr<PlainFrameClient> opponent;
};

class RefusedOpponentTest : public RoomLobbyTest, public ::testing::WithParamInterface<RefusedOpponent> {};

TEST_P(RefusedOpponentTest, IsRefusedWithTheRoomToldAndThePopupLeadsBackToTheMainLobby) {
    const RefusedOpponent& row = GetParam();
    if (row.spoil) {
        OpponentTeam team = SampleTeam(kOpponentKey, kSampleRivalTeamID, 501);
        row.spoil(team);
        room.AddTeam(team);
        OpponentWaits(team);
    }
    Open(room.Seat(0));
    if (row.spoil) {
        // The user joins the waiting opponent, loads its records, plays the matching animation and
        // is ready; the opponent too: the play ball.
        ASSERT_TRUE(Until([&] { return rt()->CHECK_DATA_STATUS() == E_CHECK_DATA_STATUS::eCDS_OTHERTEAM_DETAIL; }));
        OpponentReady();
    } else {
        // The user waits in a room of its own when the play ball comes.
        ASSERT_TRUE(Until([&] { return lobby->CUI_EVENT() == E::eUE_RTPLAY_MATCH_CREATE_WAIT; }));
        room.Seat(0).Send(5018, PacketBody().U32(0).bytes);
    }
    ASSERT_TRUE(Until([&] { return Shown() == POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER; }));
    EXPECT_EQ(ui->POPUP()->NoticeText(), row.notice);
    EXPECT_EQ(TINFO::TMATCH_MANAGER()->CURR_MATCH(), nullptr);
    EXPECT_EQ(TINFO::TMATCH_MANAGER()->STACKED_COUNT(), 0u);
    EXPECT_EQ(rt()->GetMatchUID(), 0u);
    EXPECT_FALSE(rt()->HasVsTeamBaseInfo());
    ASSERT_TRUE(Until([&] { return !room.MatchErrors(0).empty(); }));
    EXPECT_EQ(room.MatchErrors(0), std::vector<uint8_t>{row.error});

    // The room's answer to the error and the lobby's wait run out with the popup up: no substitute.
    Seconds(11.0f);
    for (uint16_t substitute : {5023, 5029}) EXPECT_EQ(room.Seat(0).Count(substitute), 0u) << substitute;
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER);

    // Confirmed, it goes back to the game channel, whose answer the client still takes: the main lobby.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_POPUP_OK));
    ASSERT_TRUE(Until([&] { return ui->CURR_UI_TYPE() == G::eTG_MAIN; }));
    EXPECT_EQ(ui->FindUIGroup(G::eTG_VS_RTPLAY), nullptr);
    EXPECT_EQ(room.Seat(0).Count(5152), 1u);
    EXPECT_TRUE(Until([&] { return server.Count(server::GameServerDouble::kNetConnect) > 0; })) << "the hop to the game channel";
    EXPECT_FALSE(sceneHost.watcher.CheckHasException()) << sceneHost.watcher.ExceptionString();
}

INSTANTIATE_TEST_SUITE_P(
    Opponents, RefusedOpponentTest,
    ::testing::Values(
        RefusedOpponent{"an unknown team index", [](OpponentTeam& t) { t.m_TeamIndex = 71; }, 11,
                        NetworkClient::kOtherTeamBaseNotice},
        RefusedOpponent{"two pitchers", [](OpponentTeam& t) { t.m_Players.pop_back(); }, 12,
                        NetworkClient::kOtherTeamDetailNotice},
        RefusedOpponent{"eight batters",
                        [](OpponentTeam& t) { t.m_Players.erase(t.m_Players.begin()); }, 12,
                        NetworkClient::kOtherTeamDetailNotice},
        RefusedOpponent{"the play ball first", nullptr, 11, NetworkClient::kOtherTeamBaseNotice}));

// ---- the room's other roads against the user's client

TEST_F(RoomLobbyTest, AnEventMatchIsPairedInTheRoomAndStartsAsTheEventMatch) {
    rt()->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_EVENT);
    rt()->EVENT_LEAGUE_LEVEL(3);
    OpponentWaits(Opponent(), true);
    UserJoins();
    OpponentReady();
    const MATCH_INFO* made = MatchMade();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_eMatchPlayerType, TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_EVENT);
    EXPECT_EQ(room.Seat(0).Received(5033).back().body.at(5), 1) << "the event request";
    EXPECT_EQ(room.Seat(0).Count(5006), 0u);
    EXPECT_TRUE(room.PlayBall());
    EXPECT_TRUE(room.Refusals().empty()) << ::testing::PrintToString(room.Refusals());
}

TEST_F(RoomLobbyTest, AUserWhoWaitsAloneGetsTheRoomsSubstitute) {
    Opponent();
    Open(room.Seat(0));
    TheWaitTurnsToTheSubstitute();
    EXPECT_TRUE(room.Refusals().empty()) << ::testing::PrintToString(room.Refusals());
    EXPECT_FALSE(sceneHost.watcher.CheckHasException()) << sceneHost.watcher.ExceptionString();
}

TEST_F(RoomLobbyTest, AnOpponentWhoGivesUpBeforeThePlayBallSendsTheUserBackToWaitForTheSubstitute) {
    OpponentWaits(Opponent());
    UserJoins();
    opponent->Send(5031, {13});
    ASSERT_TRUE(Until([&] { return !rt()->MatchSucc(); }));
    EXPECT_FALSE(OpponentCardShown());
    EXPECT_EQ(ui->Notice()->TEXT(), "") << "no notice: the user waits again";
    EXPECT_EQ(rt()->GetMatchUID(), static_cast<uint32_t>(server::BattleRoom::kMatchUID));
    TheWaitTurnsToTheSubstitute();
    EXPECT_TRUE(room.MatchErrors(0).empty());
}

TEST_F(RoomLobbyTest, AnOpponentLostBeforeThePlayBallIsAwaitedFifteenSecondsThenTheUserWaitsAgain) {
    OpponentWaits(Opponent());
    UserJoins();
    room.DropConnection(1);
    ASSERT_TRUE(Until([&] { return ui->WAIT_CONNECT()->GetActive(); }));
    ASSERT_TRUE(Until([&] { return lobby->CUI_EVENT() == E::eUE_QRB9_RTPLAY_LOST_CONNECT; }));
    Seconds(14.5f);
    EXPECT_EQ(room.Seat(0).Count(5113), 0u);
    Seconds(0.6f);
    ASSERT_TRUE(Until([&] { return !ui->WAIT_CONNECT()->GetActive(); })) << "the room says the opponent left";
    EXPECT_EQ(room.Seat(0).Received(5113).back().body, PacketBody().U32(server::BattleRoom::kMatchUID).bytes);
    ASSERT_TRUE(Until([&] { return lobby->CUI_EVENT() == E::eUE_RTPLAY_MATCH_CREATE_WAIT; }));
    EXPECT_FALSE(OpponentCardShown());

    // The opponent comes back: its reconnect finds no match, it asks again and joins the user's room.
    PlainFrameClient back{room.Seat(1).port()};
    Bytes connect(17, 0);
    connect.insert(connect.end(), kSessionKey.begin(), kSessionKey.end());
    back.Send(1, connect);
    back.Send(150, PacketBody().U32(server::BattleRoom::ConIndexOf(1, 1)).U32(5).bytes);
    back.Send(5006, PacketBody().U32(501 + 9).U8(1).U8(0).U8(2).bytes);
    ASSERT_TRUE(Until([&] { return rt()->CHECK_DATA_STATUS() == E_CHECK_DATA_STATUS::eCDS_OTHERTEAM_DETAIL; }));
    EXPECT_TRUE(rt()->MatchSucc());
    EXPECT_TRUE(room.Refusals().empty()) << ::testing::PrintToString(room.Refusals());
}

TEST(TPU_TipTest, ANewPlayerAlwaysReadsTheFirstLeagueTip) {
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(TPU_Tip::TipStringID(1, 1), TPU_Tip::kNewPlayerTip);
        for (const auto& [account, requested] : {std::pair<uint8_t, uint8_t>{1, 2}, {2, 1}, {5, 5}}) {
            const uint32_t tip = TPU_Tip::TipStringID(account, requested);
            EXPECT_GE(tip, 2101000u);
            EXPECT_LE(tip, 2101023u);
        }
    }
}

TEST(TPU_VsRTPlay_SoundEventTest, TheAnimationsCuesPlayTheirSoundsOnce) {
    RecordingSound sound;
    TINFO::SOUND(&sound);
    TPU_VsRTPlay_SoundEvent cues;
    const std::pair<const char*, const char*> calls[] = {
        {"VS_NormalMatching", "VNM_MY_TEAM_HIGHTLIGHT"}, {"VS_NormalMatching", "VNM_COIN_BATTING"},
        {"VS_NormalMatching", "VNM_VS_HIGHLIGHT"},       {"VS_EventMatching", "VEM_MY_TEAM_HIGHTLIGHT"},
        {"VS_EventMatching", "VEM_VS_HIGHLIGHT"},        {"VS_NormalMatching", "VNM_MAX"},
        {"VS_EventMatching", "VEM_NONE"},                {"VS_EventMatching", "VNM_VS_HIGHLIGHT"},
        {"VS_NormalMatching", "nonsense"},               {"Other", "VNM_VS_HIGHLIGHT"},
    };
    for (const auto& [function, value] : calls) {
        engine::AnimationEvent e;
        e.functionName = function;
        e.stringParameter = value;
        cues.OnAnimationEvent(e);
    }
    TINFO::SOUND(nullptr);
    std::vector<AUDIO_CLIP> clips;
    for (const auto& p : sound.played) {
        EXPECT_EQ(p.eType, SOUND_TYPE::eST_EFX);
        EXPECT_FALSE(p.bLoop);
        clips.push_back(p.eClip);
    }
    EXPECT_EQ(clips, (std::vector<AUDIO_CLIP>{AUDIO_CLIP::eff_matching4, AUDIO_CLIP::eff_matching5, AUDIO_CLIP::eff_matching6,
                                              AUDIO_CLIP::eff_matching4, AUDIO_CLIP::eff_matching6}));
}

}  // namespace
}  // namespace ballpark::test

// The match against the substitute on the sample teams: one client connected to the scripted
// battle server on 127.0.0.1 (or to a seat of the battle room), which hosts only the substitute's
// start, turn reports and end. Whole
// matches played by the auto-player from either side (what the server sees, the drawn scene and
// batting order, the substitute's thinking delays), a fielding user who taps nothing, the
// pitcher's stamina, the bunt foul, the game-end answers and the turn reports across a lost
// connection.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cards/PlayerCard.h"
#include "data/ItemManager.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/ClientContext.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/RTPlayManager.h"
#include "match/realtime/TMatchPlayQRB9RTPlayAI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketWriter.h"
#include "net/TAccountManager.h"
#include "support/match/RTPlaySide.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/TBLManager.h"
#include "tools/server/BattleRoom.h"
#include "tools/server/ScriptedBattleServer.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using P = PACKET_TYPE;
using B = BTC_TYPE;

uint16_t Id(P type) { return static_cast<uint16_t>(type); }

float AdjustRule(ADJUST_RULE eRow) {
    return R27_GLOBAL::TBL_MANAGER()->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL)->GetData(eRow);
}

class SubstituteMatchTest : public ::testing::Test {
protected:
    static constexpr double kFrameStep = 0.02;

    // The lobby's way to the substitute on the scripted battle server: the computer opponent
    // started (5027).
    virtual void AskForTheSubstitute() {
        Request(5027, {});
        ASSERT_TRUE(NetworkClientFixture::Arrives([&] { return battle.SubstituteMatch(); }));
    }
    virtual server::GameServerDouble& Battle() { return battle.Server(); }
    // Before the client connects: the login its connect result sends carries what is set here.
    virtual void BeforeConnect() {}
    static void Request(uint16_t type, const std::vector<uint8_t>& body) {
        PacketWriter* w = NetworkClient::WRITER();
        w->PacketPrepare(static_cast<P>(type), PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
        for (uint8_t b : body) w->Write(b);
        ASSERT_TRUE(w->PacketEnd());
    }

    void Start(bool bUserHome, uint32_t seed = 4242, bool bAutoPlay = true) {
        ClientContext::Scope scope(context);
        engine::Random::InitState(seed);
        engine::Time::UseVirtualClock(kFrameStep);
        side = std::make_unique<RTPlaySide>();
        side->matchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_AI;
        side->autoPlay = bAutoPlay;
        // The substitute asked for, then the sides as the lobby builds them (the user's and the
        // server-controlled one).
        side->beforeConnect = [this] { BeforeConnect(); };
        side->alsoBeforeMatch = [this] {
            AskForTheSubstitute();
            RTPlayModeFixture::rt()->BuildTeamInfo();
        };
        side->Start(Battle(), bUserHome);
        // Every state the match enters, as the scene host hears it.
        side->host->onEnterModule = [this](int32_t eState) { ++entered[static_cast<S>(eState)]; };
        ASSERT_FALSE(side->HasFatalFailure());
        framesBefore = Battle().Total();
        mode = dynamic_cast<TMatchPlayQRB9RTPlayAI*>(side->mode);
        ASSERT_NE(mode, nullptr);
    }
    void TearDown() override {
        if (!side) return;
        ClientContext::Scope scope(context);
        side->TearDown();
        side.reset();
        battle.Stop();
    }
    // Frames of the client until the condition holds (or the wall-time limit passes), with the
    // notes taken on each state's first frame.
    bool Run(const std::function<bool()>& until, std::chrono::seconds limit = std::chrono::seconds(60)) {
        ClientContext::Scope scope(context);
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!until()) {
            if (std::chrono::steady_clock::now() >= deadline || side->stopped) return false;
            const S before = side->entered;
            side->Frame();
            if (side->entered != before) Note(side->entered);
            else std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        return true;
    }
    bool Ended() const { return side->entered == S::eTPS_QRB9_RTPLAY_GAME_END || side->entered == S::eTPS_QRB9_REPLAY_PLAY; }
    void Note(S state) {
        ++entries[state];
        if (state == S::eTPS_QRB9_DIRECTOR1_PLAY || state == S::eTPS_QRB9_DIRECTOR2_PLAY) scenes.push_back(RTPlayModeFixture::rt()->DIRECTOR_UID());
        if (state == S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN) strategyDelays.push_back(mode->AI_READY_TIME());
        if (state == S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN && mode->TPLAY_INFO()->IsMyTeamAttack())
            throwDelays.push_back(mode->AI_READY_TIME());
    }
    TBAEPlayInfo& Play() const { return *mode->TPLAY_INFO(); }
    // The real-time packets (ids from 5050) the server received since the match was made.
    std::vector<server::GameServerDouble::Frame> MatchFrames() {
        std::vector<server::GameServerDouble::Frame> frames;
        for (const auto& f : Battle().Received())
            if (f.number > framesBefore && f.type >= 5050) frames.push_back(f);
        return frames;
    }

    server::ScriptedBattleServer battle{std::chrono::seconds(120)};
    ClientContext context;
    std::unique_ptr<RTPlaySide> side;
    TMatchPlayQRB9RTPlayAI* mode = nullptr;
    std::uint64_t framesBefore = 0;  // the frames the server had received when the match was made
    std::map<S, int> entries;  // by the states' first frames
    std::map<S, int> entered;  // every entry
    std::vector<int32_t> scenes;
    std::vector<float> strategyDelays, throwDelays;
};

// A turn report's body read whole: the match id, the record entries, the achievement entries.
struct TurnReport {
    uint32_t matchUID = 0;
    std::size_t records = 0, achievements = 0;
};
bool ReadTurnReport(const std::vector<uint8_t>& body, TurnReport& out) {
    BodyReader r(body);
    if (r.Remaining() < 5) return false;
    out.matchUID = r.U32();
    out.records = r.U8();
    if (r.Remaining() < out.records * 11 + 1) return false;
    r.Raw(out.records * 11);
    out.achievements = r.U8();
    if (r.Remaining() != out.achievements * 6) return false;
    return true;
}

// ---------------------------------------------------------------- whole matches

class SubstituteWholeMatchTest : public SubstituteMatchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SubstituteWholeMatchTest, ThePlayIsLocalAndTheServerSeesOnlyItsPart) {
    const bool userHome = GetParam();
    Start(userHome);
    ASSERT_FALSE(HasFatalFailure());
    // An emoticon is the user's side's only.
    {
        ClientContext::Scope scope(context);
        mode->OnClick(static_cast<int32_t>(B::eBTC_QRB9_RTPLAY_EMOTICON_1) + 2);
    }
    ASSERT_TRUE(Run([&] { return Ended(); })) << Enum<S>::ToString(side->entered) << " " << side->error;
    ClientContext::Scope scope(context);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // Both halves of the ninth were played, each opened by the same drawn scene.
    EXPECT_GE(entries[S::eTPS_QRB9_RTPLAY_9INNING_TOP_SETTING], 1);
    EXPECT_GE(entries[S::eTPS_QRB9_RTPLAY_9INNING_BOTTOM_SETTING], 1);
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], scenes[1]);
    EXPECT_GE(scenes[0], 1000);
    EXPECT_LE(scenes[0], 1028);
    EXPECT_LE(RTPlayModeFixture::rt()->BAT_ORDER(), 7);
    // The states that wait for a peer are never entered.
    for (S never : {S::eTPS_QRB9_RTPLAY_START_PREPARE, S::eTPS_QRB9_RTPLAY_STRATEGY_TURN, S::eTPS_QRB9_RTPLAY_THROWPOS_TURN,
                    S::eTPS_QRB9_RTPLAY_THROW_START, S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT, S::eTPS_QRB9_DIRECTOR1_PLAY_END_WAIT})
        EXPECT_EQ(entered[never], 0) << Enum<S>::ToString(never);

    // The substitute was ready no sooner than 2 s and no later than the limit, and pitched no
    // sooner than 1 s.
    ASSERT_FALSE(strategyDelays.empty());
    for (float t : strategyDelays) {
        EXPECT_GE(t, 2.0f);
        EXPECT_LE(t, AdjustRule(ADJUST_RULE::eAR_STRATEGY_TIME));
    }
    ASSERT_FALSE(throwDelays.empty());
    for (float t : throwDelays) {
        EXPECT_GE(t, 1.0f);
        EXPECT_LE(t, AdjustRule(ADJUST_RULE::eAR_THROWPOS_TIME));
    }

    // What the server saw: the load-ready, one turn report per turn and the game end.
    std::set<uint16_t> allowed = {Id(P::R_BSERVER_RTPLAY_LOAD_READY), Id(P::N_BSERVER_RTPLAYAI_TURN_RESULT),
                                  Id(P::R_BSERVER_RTPLAY_GAME_END), Id(P::R_BSERVER_RTPLAY_EVENT_GAME_END),
                                  Id(P::R_BSERVER_RTPLAY_CSPING), Id(P::R_BSERVER_RTPLAY_CCPING), 5152};
    int reports = 0;
    for (const auto& frame : MatchFrames()) {
        EXPECT_TRUE(allowed.count(frame.type)) << "the server saw " << frame.type;
        if (frame.type != Id(P::N_BSERVER_RTPLAYAI_TURN_RESULT)) continue;
        ++reports;
        TurnReport report;
        EXPECT_TRUE(ReadTurnReport(frame.body, report)) << "report " << reports;
        EXPECT_EQ(report.matchUID, RTPlayModeFixture::kMatchUID);
    }
    EXPECT_EQ(reports, entered[S::eTPS_QRB9_RTPLAY_TURN_RESULT]);
    EXPECT_GT(reports, 0);
    EXPECT_EQ(mode->TURN_REPORTS_SENT(), reports);
    EXPECT_EQ(Battle().Count(Id(P::R_BSERVER_RTPLAY_LOAD_READY)), 1u);
    EXPECT_EQ(Battle().Count(Id(P::R_BSERVER_RTPLAY_GAME_END)), 1u);

    // The server's answer made the end a counted network end.
    EXPECT_EQ(side->match->MINFO()->GAME_END_TYPE(), PLAY_END_TYPE::E_PET_NETWORK);
    EXPECT_EQ(RTPlayModeFixture::rt()->GetRTPlayTeamInfo(userHome ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY).m_eEmoticonType,
              E_EMOTICON_TYPE::eET_3);
}

INSTANTIATE_TEST_SUITE_P(EitherSide, SubstituteWholeMatchTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "UserHome" : "UserAway"; });

// The same match on a seat of the battle room, which gives the seat its substitute as the lobby
// asks for it (signed in with a team the room knows, the substitute's match asked for at once, its
// detail and its start) and then hosts its start, turn reports and end.
class RoomSubstituteMatchTest : public SubstituteMatchTest {
protected:
    static constexpr uint32_t kPitcher = 77, kSubstituteKey = 9901;

    // The login names the account whose game end the room's game-end book is told of.
    void BeforeConnect() override { TINFO::ACCOUNT()->ACCOUNT_INFO().m_AccountName = "room-user"; }
    void AskForTheSubstitute() override {
        server::OpponentTeam mine, theirs;
        mine.m_TeamDBKey = TINFO::ACCOUNT()->ACCOUNT_INFO().m_TeamDBKey;
        server::OpponentPlayer pitcher;
        pitcher.m_CardType = 1;
        pitcher.m_CardUID = kPitcher;
        mine.m_Players = {pitcher};
        theirs.m_TeamDBKey = kSubstituteKey;
        room.AddTeam(mine);
        room.AddTeam(theirs);
        // The connect result's login goes out in the client's frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (room.Seat(0).Count(5001) == 0 && std::chrono::steady_clock::now() < deadline) {
            engine::PlayerLoop::RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(room.Seat(0).Count(5001), 1u) << "the login reached the room";
        using server::PacketBody;
        const uint32_t uid = server::BattleRoom::kSubstituteMatchUID;
        Request(5003, PacketBody().U32(mine.m_TeamDBKey).bytes);
        Request(5029, PacketBody().U32(kPitcher).U8(1).U8(0).U8(1).U32(0xFFFFFFFF).bytes);
        Request(5025, PacketBody().U32(uid).U32(kSubstituteKey).bytes);
        Request(5027, PacketBody().U32(uid).bytes);
        ASSERT_TRUE(NetworkClientFixture::Arrives([&] { return room.PlaysSubstitute(0); })) << ::testing::PrintToString(room.Refusals());
    }
    server::GameServerDouble& Battle() override { return room.Seat(0); }
    void TearDown() override {
        SubstituteMatchTest::TearDown();
        room.Stop();
    }

    server::BattleRoom room{std::chrono::seconds(120)};
};

// The room's game end carries its points and balls and the reward package its game-end book gives;
// the client keeps the package in its slot, counts a win into the win-ball box and, at the lobby
// guide's first match, moves the guide on to opening the package.
TEST_F(RoomSubstituteMatchTest, IsPlayedToItsCountedEndWithTheRoomsPointsBallsAndRewardPackage) {
    room.SetGameEndPoints(0, 1234, 56);
    room.UseGameEnds([](const std::string& name, server::GameEndKind, uint8_t) {
        if (name != "room-user") return std::optional<server::GameEndPackage>();
        return std::optional<server::GameEndPackage>(server::GameEndPackage{1, 3, 1, 90000001});
    });
    Start(false);
    ASSERT_FALSE(HasFatalFailure());
    {
        ClientContext::Scope scope(context);
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_TutorialStep = 1;
    }
    ASSERT_TRUE(Run([&] { return Ended(); })) << Enum<S>::ToString(side->entered) << " " << side->error;
    // The game end's answer may come a few frames after the game-end state on a loaded machine.
    Run(
        [&] {
            const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
            const PACKAGE_SLOT_ITEM* slot = items ? items->GetPackgeSlotInfo(0) : nullptr;
            return slot && slot->m_ItemID != 0;
        },
        std::chrono::seconds(20));
    ClientContext::Scope scope(context);
    EXPECT_EQ(side->match->MINFO()->GAME_END_TYPE(), PLAY_END_TYPE::E_PET_NETWORK);
    const SD_GAME_ACCOUNT_INFO& account = TINFO::ACCOUNT()->ACCOUNT_INFO();
    EXPECT_EQ(account.m_Point, 1234u);
    EXPECT_EQ(account.m_Ball, 56u);
    EXPECT_EQ(account.m_TutorialStep, 2);
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    ASSERT_NE(items, nullptr);
    const PACKAGE_SLOT_ITEM* reward = items->GetPackgeSlotInfo(0);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_ItemID, 90000001u);
    EXPECT_EQ(reward->m_State, PACKAGE_SLOT_STATE::E_OPEN);
    const bool won = side->match->MINFO()->GAME_END_RESULT() == 0;
    EXPECT_EQ(items->GetPackgeSlotInfo(ItemManager::kWinBallSlotIndex)->m_Count, won ? 2 : 0) << "won: " << won;
    EXPECT_EQ(room.Seat(0).Count(Id(P::R_BSERVER_RTPLAY_LOAD_READY)), 1u);
    EXPECT_EQ(room.Seat(0).Count(Id(P::R_BSERVER_RTPLAY_GAME_END)), 1u);
    EXPECT_GT(mode->TURN_REPORTS_SENT(), 0);
    EXPECT_EQ(room.Seat(0).Count(Id(P::N_BSERVER_RTPLAYAI_TURN_RESULT)), static_cast<size_t>(mode->TURN_REPORTS_SENT()));
    EXPECT_TRUE(room.Refusals().empty()) << ::testing::PrintToString(room.Refusals());
    EXPECT_FALSE(room.PlayBall()) << "no match of the two seats";
}

// Both sides bat by the substitute's rules, so over a few matches each collects hits and runs. A
// swing the substitute starts in the pitch's last step before the catcher (its late timing) still
// meets the ball, as the user's swing started at the same flight time does.
class SubstituteBothSidesScoreTest : public SubstituteMatchTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(SubstituteBothSidesScoreTest, TheSubstitutesBattersHitAsTheUsersDo) {
    Start(false, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    int hits[2] = {0, 0}, batted[2] = {0, 0};
    std::vector<PLATE_APPEARANCE_LINE> lines;
    ASSERT_TRUE(Run([&] {
        for (PLATE_APPEARANCE_LINE& line : mode->TakeTurnLines()) lines.push_back(std::move(line));
        return Ended();
    })) << Enum<S>::ToString(side->entered) << " " << side->error;
    for (const PLATE_APPEARANCE_LINE& line : lines) {
        const int half = line.inning & 1;  // 0: the user's side (away) bats, 1: the substitute's
        if (line.record.IsHit()) ++hits[half];
        if (line.batted) ++batted[half];
    }
    EXPECT_GT(hits[1], 0) << "the substitute's batters put " << batted[1] << " balls in play";
    EXPECT_GT(batted[0] + batted[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SubstituteBothSidesScoreTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// A match at a higher league level plays to its end.
class SubstituteLevelFiveTest : public SubstituteMatchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SubstituteLevelFiveTest, AMatchAtLeagueLevelFiveReachesTheGameEnd) {
    Start(GetParam(), 1);
    ASSERT_FALSE(HasFatalFailure());
    {
        ClientContext::Scope scope(context);
        RTPlayModeFixture::rt()->LEAGUE_LEVEL(5);
        mode->Initialize(side->match, side->match->MINFO(), side->match->GINFO());
        ASSERT_EQ(mode->SIDE_AI().AI_LEVEL(), 5);
    }
    EXPECT_TRUE(Run([&] { return Ended(); })) << Enum<S>::ToString(side->entered) << " " << side->error;
}

INSTANTIATE_TEST_SUITE_P(EitherSide, SubstituteLevelFiveTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "UserHome" : "UserAway"; });

// ---------------------------------------------------------------- the user's turn

TEST_F(SubstituteMatchTest, AFieldingUserWhoTapsNothingPitchesTheFirstTypeWithABadRelease) {
    // The home side fields in the top of the ninth.
    Start(true, 77, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Run([&] { return side->entered == S::eTPS_QRB9_RTPLAY_THROW; })) << Enum<S>::ToString(side->entered) << " " << side->error;
    ClientContext::Scope scope(context);
    // Each turn took its whole limit.
    EXPECT_NEAR(side->TimeBetween(S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN, S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN),
                AdjustRule(ADJUST_RULE::eAR_STRATEGY_TIME), 0.1f);
    EXPECT_NEAR(side->TimeBetween(S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN, S::eTPS_QRB9_RTPLAY_MY_THROW_START),
                AdjustRule(ADJUST_RULE::eAR_THROWPOS_TIME), 0.1f);
    TBParameter& param = side->Param();
    EXPECT_EQ(param.PITCH_RELEASE(), PITCHER_RELEASE::ePR_BAD);
    const TBAEPlayer* pitcher = Play().DEFENSE_TEAM()->CURR_PITCHER();
    ASSERT_NE(pitcher, nullptr);
    EXPECT_EQ(param.BALL_TYPE_ID(), pitcher->PLAYER_CARD()->PITCHING_STYLE().m_Pitch[0]);
    // The pitch ends on this client; a normal pitch leaves the pitcher as fresh as before it.
    const float strength = pitcher->PLAYER_CARD()->STRENGTH();
    ASSERT_TRUE(Run([&] { return side->entered == S::eTPS_QRB9_RTPLAY_THROW_END; }));
    EXPECT_EQ(pitcher->PLAYER_CARD()->STRENGTH(), strength);
}

TEST_F(SubstituteMatchTest, APitchOutTiresThePitcher) {
    Start(true, 78, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Run([&] { return side->entered == S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN; }));
    ClientContext::Scope scope(context);
    const TBAEPlayer* pitcher = Play().DEFENSE_TEAM()->CURR_PITCHER();
    const float strength = pitcher->PLAYER_CARD()->STRENGTH();
    mode->OnClick(static_cast<int32_t>(B::eBTC_ACTION_APITCH_OUT));
    EXPECT_TRUE(mode->IAM_READY());
    EXPECT_EQ(mode->DEFENCE_ORDER(), B::eBTC_ACTION_APITCH_OUT);
    ASSERT_TRUE(Run([&] { return side->entered == S::eTPS_QRB9_RTPLAY_THROW_END; })) << Enum<S>::ToString(side->entered);
    EXPECT_GE(entries[S::eTPS_QRB9_RTPLAY_POUT_THROW], 1);
    EXPECT_LT(pitcher->PLAYER_CARD()->STRENGTH(), strength);
}

TEST_F(SubstituteMatchTest, ATwoStrikeBuntFoulIsAnOutABuntAndSlashFoulIsNot) {
    Start(false, 79, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Run([&] { return side->entered == S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN; }));
    ClientContext::Scope scope(context);
    struct Case {
        const char* name;
        BATTER_SWING_MODE mode;
        BATTER_SWING_TYPE swing;
        bool out;
    } cases[] = {
        {"bunt and slash", BATTER_SWING_MODE::eBST_BUNT_RETURN_SWING, BATTER_SWING_TYPE::eBST_SWING, false},
        // The swing type judges, not the mode: a swing from the bunt mode's stance is no bunt.
        {"swing in the bunt mode", BATTER_SWING_MODE::eBST_BUNT_SWING, BATTER_SWING_TYPE::eBST_SWING, false},
        // Last: the batter out leaves the play.
        {"bunt", BATTER_SWING_MODE::eBST_BUNT_SWING, BATTER_SWING_TYPE::eBST_BUNT_SWING, true},
    };
    TBAEPlayer* batter = Play().ATTACK_TEAM()->CURR_BATTER();
    ASSERT_NE(batter, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The batter runs on the foul ball, as after a bunt.
        batter->RUN_STATE(RUNNER_STATE::eRRE_TO_1B);
        Play().SetOutCount(0);
        Play().SetBallCount(2, 0);
        Play().BSWING_MODE(c.mode);
        Play().BSWING_TYPE(c.swing);
        side->match->PushState(S::eTPS_QRB9_RTPLAY_FOULBALL, true);
        side->match->Update();
        EXPECT_EQ(Play().OUT_COUNT(), c.out ? 1 : 0);
    }
}

TEST_F(SubstituteMatchTest, AnEventMatchDecidesAtThreeTimesItsLevelButSwingsAtTheLeague) {
    Start(false, 80, false);
    ASSERT_FALSE(HasFatalFailure());
    ClientContext::Scope scope(context);
    RTPlayManager* rt = RTPlayModeFixture::rt();
    rt->LEAGUE_LEVEL(4);
    rt->EVENT_LEAGUE_LEVEL(2);
    rt->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_EVENT);
    mode->Initialize(side->match, side->match->MINFO(), side->match->GINFO());
    EXPECT_EQ(mode->SIDE_AI().AI_LEVEL(), 6);
    EXPECT_EQ(mode->SIDE_AI().LEAGUE_LEVEL(), 4);
    rt->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NORMAL);
    mode->Initialize(side->match, side->match->MINFO(), side->match->GINFO());
    EXPECT_EQ(mode->SIDE_AI().AI_LEVEL(), 4);
}

// ---------------------------------------------------------------- the end and the reports

TEST_F(SubstituteMatchTest, AGameEndWithAStatusLeavesTheMatchUncountedAndACountedEndMovesTheTutorialOn) {
    Start(false, 81, false);
    ASSERT_FALSE(HasFatalFailure());
    ClientContext::Scope scope(context);
    auto deliver = [&](P type, const std::vector<uint8_t>& body) {
        PacketReader* r = NetworkClient::READER();
        r->DeSerializeStart(body);
        EXPECT_TRUE(mode->OnProcessPacket(type));
        r->DeSerializeEnd();
        side->match->Update();
    };
    MATCH_INFO& info = *side->match->MINFO();
    SD_GAME_ACCOUNT_INFO& account = TINFO::ACCOUNT()->ACCOUNT_INFO();
    account.m_TutorialStep = 1;
    EXPECT_EQ(info.GAME_END_TYPE(), PLAY_END_TYPE::E_PET_LOCAL);
    info.GAME_END_RESULT(9);
    deliver(P::N_BSERVER_RTPLAY_GAME_END, {3});
    // The match still ends (152, then the replay).
    EXPECT_EQ(side->match->MD_STATE(), S::eTPS_QRB9_REPLAY_PLAY);
    EXPECT_EQ(info.GAME_END_TYPE(), PLAY_END_TYPE::E_PET_LOCAL);
    EXPECT_EQ(info.GAME_END_RESULT(), 9);
    EXPECT_EQ(account.m_TutorialStep, 1);

    deliver(P::N_BSERVER_RTPLAY_GAME_END, PacketBody().U8(0).U32(0).U8(0).U32(1234).U32(56).U8(0).bytes);
    EXPECT_EQ(info.GAME_END_TYPE(), PLAY_END_TYPE::E_PET_NETWORK);
    EXPECT_EQ(info.GAME_END_RESULT(), 0);
    EXPECT_EQ(account.m_Point, 1234u);
    EXPECT_EQ(account.m_Ball, 56u);
    EXPECT_EQ(account.m_TutorialStep, 2);
}

TEST_F(SubstituteMatchTest, TurnReportsMadeWhileTheConnectionIsDownGoOutInOrderOnceItIsBack) {
    Start(false, 82, false);
    ASSERT_FALSE(HasFatalFailure());
    ClientContext::Scope scope(context);
    const uint16_t report = Id(P::N_BSERVER_RTPLAYAI_TURN_RESULT);
    NetworkClient* client = TINFO::NET_CLIENT();
    client->DisConnect();
    ASSERT_FALSE(client->CheckConnect());
    for (int i = 0; i < 2; ++i) mode->REQ_BSERVER_RTPLAYAI_TURN_RESULT();
    EXPECT_EQ(mode->TURN_REPORTS_QUEUED(), 2u);
    side->ConnectTo(battle.Server(), NetworkClient::ESERVER_TYPE::eST_BATTLE_CHANNEL);
    mode->REQ_BSERVER_RTPLAYAI_TURN_RESULT();
    EXPECT_EQ(mode->TURN_REPORTS_QUEUED(), 0u);
    ASSERT_TRUE(NetworkClientFixture::Arrives([&] { return battle.Server().Count(report) >= 3; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(battle.Server().Count(report), 3u);
    EXPECT_EQ(mode->TURN_REPORTS_SENT(), 3);
}

}  // namespace
}  // namespace ballpark::test

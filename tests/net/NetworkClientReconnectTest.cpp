/*
 * Checks how the client keeps a connection alive and gets a lost one back: heartbeats, the retry
 * schedule, giving up, the server's answer to a reconnection, and the return from the background.
 * Time is counted in frames, while packets cross a real socket to a server double, so arrivals are
 * awaited with Step or Arrives instead of being read at once. A reconnection runs in a fixed
 * order: the connect result brings a new index, the client sends 150 with the old index and the
 * user, and 151 accepts or refuses it. LOST_CONNECTION() holds the state of the current series of
 * attempts, and the transport counts them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "support/net/NetworkClientFixture.h"

namespace ballpark {
namespace {

using server::BodyReader;
using server::PacketBody;
using server::GameServerDouble;
using ServerType = NetworkClient::ESERVER_TYPE;

// The server double files packets under their raw uint16 type, so the enum names need this cast.
uint16_t Id(PACKET_TYPE type) { return static_cast<uint16_t>(type); }

class NetworkClientReconnectTest : public test::NetworkClientFixture {
public:
    // Its ConnectTryCount() goes up by one with each reconnect attempt. It returns to 0 once the
    // server has taken the client back, but stays at its last value after the client has given up.
    ORTCPClient* Transport() { return Layer()->CLIENT(); }
};

// ---------------------------------------------------------------- heartbeat (1 frame = 1/60 s)

TEST_F(NetworkClientReconnectTest, NoHeartbeatBeforeSignIn) {
    // 700 frames are 11.7 s, more than two heartbeat periods, so only the missing sign-in can
    // explain the silence.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_bLogin = false;
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    client->ReSetSendPingTime();
    Frames(700);
    EXPECT_EQ(server.Count(152), 0u);
}

TEST_F(NetworkClientReconnectTest, AHeartbeatEveryFiveSecondsOffABattleServer) {
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    client->ReSetSendPingTime();
    Frames(295);  // 4.92 s
    EXPECT_EQ(server.Count(152), 0u);
    // This makes 305 frames, or 5.08 s, just past the first heartbeat; the 300 after it reach
    // 10.08 s, just past the second.
    Frames(10);
    EXPECT_TRUE(Arrives([&] { return server.Count(152) == 1u; }));
    Frames(300);
    EXPECT_TRUE(Arrives([&] { return server.Count(152) == 2u; }));
    EXPECT_TRUE(server.Received(152)[0].body.empty());
}

TEST_F(NetworkClientReconnectTest, AHeartbeatEveryHalfSecondOnABattleServerWithTheMatch) {
    // Heartbeats on a battle server are type 154 and carry this match id followed by the client's
    // time; the plain type 152 has an empty body.
    host.matchUID = 0xA1B2C3D4;
    ConnectTo(server, ServerType::eST_BATTLE_CHANNEL);
    client->ReSetSendPingTime();
    const float armed = NetworkClient::NOW();
    Frames(305);  // the first one after 5 s
    ASSERT_TRUE(Arrives([&] { return server.Count(154) == 1u; }));
    Frames(30);   // then every 0.5 s
    EXPECT_TRUE(Arrives([&] { return server.Count(154) == 2u; }));
    // Frame 366 is 6.1 s. With sends due at about 5, 5.5 and 6 s, the checks at frames 305, 335
    // and 366 each fall shortly after one of them.
    Frames(31);
    EXPECT_TRUE(Arrives([&] { return server.Count(154) == 3u; }));
    BodyReader ping(server.Received(154)[0].body);
    EXPECT_EQ(ping.U32(), 0xA1B2C3D4u);
    // The float is the client's clock when the packet was built: the armed time plus the first
    // five seconds, with 0.1 s allowed for frame rounding.
    EXPECT_NEAR(ping.F32(), armed + 5.0f, 0.1f);
    EXPECT_EQ(server.Count(152), 0u);
}

TEST_F(NetworkClientReconnectTest, NoHeartbeatWhilePausedAndTheFirstFrameBackSendsItAtOnce) {
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    client->ReSetSendPingTime();
    host.paused = true;
    // Ten seconds pass, enough for two heartbeats. The due time is not pushed back by the pause,
    // so the first frame afterwards finds it overdue and sends one.
    Frames(600);
    EXPECT_EQ(server.Count(152), 0u);
    host.paused = false;
    Frames(1);
    EXPECT_TRUE(Arrives([&] { return server.Count(152) == 1u; }));
}

// ---------------------------------------------------------------- a lost battle connection

TEST_F(NetworkClientReconnectTest, ALostBattleConnectionShowsOneOverlayThenRetriesOnItsSchedule) {
    // The index has to reach the client before the loss, because the reconnection packet below is
    // expected to name 21.
    server.AnswerConnect(21);
    ConnectTo(server, ServerType::eST_BATTLE_CHANNEL);
    ASSERT_TRUE(Step([&] { return Layer()->GetConIndex() == 21; }));
    // Read before Stop(), so that the later double can listen on the same port.
    const int port = server.port();
    server.Stop();  // the battle server goes away: every attempt is refused
    ASSERT_TRUE(Step([&] { return ui.overlayShown; }));
    EXPECT_EQ(ui.overlayMessages, (std::vector<std::string>{"Waiting for the server 5"}));
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_QRB9_RTPLAY_DISCONNECTED), 1u);
    EXPECT_GE(host.watchClears, 1);

    EXPECT_TRUE(client->IsReconnecting());
    const int tries = Transport()->ConnectTryCount();
    // 115 frames are 1.92 s and the next 10 reach 2.08 s, either side of the first attempt. The
    // second is due 4 s later, at 6 s: 355 frames are 5.92 s, 375 are 6.25 s.
    Frames(115);
    EXPECT_EQ(Transport()->ConnectTryCount(), tries) << "not before 2 s";
    Frames(10);
    EXPECT_EQ(Transport()->ConnectTryCount(), tries + 1);
    Frames(230);
    EXPECT_EQ(Transport()->ConnectTryCount(), tries + 1) << "the next one 4 s after the first";
    Frames(20);
    EXPECT_EQ(Transport()->ConnectTryCount(), tries + 2);
    EXPECT_EQ(ui.overlayMessages.size(), 1u) << "one overlay";
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_QRB9_RTPLAY_DISCONNECTED), 1u) << "one disconnect event";

    GameServerDouble back(std::chrono::seconds(30), port);  // the server is back where it was
    back.AnswerConnect(22);
    // Result 0 accepts the client and status 2 says the room is waiting, which is what arms the
    // watchdog checked below.
    back.On(150, [](GameServerDouble& s, const GameServerDouble::Frame&) { s.Send(151, PacketBody().U8(0).U8(2).bytes); });
    // The third attempt is due 8 s after the second, hence a longer limit than the other waits
    // have.
    ASSERT_TRUE(Step([&] { return back.Count(150) == 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(back.Received(150)[0].body, PacketBody().U32(21).U32(4321).bytes);
    ASSERT_TRUE(Step([&] { return !ui.overlayShown; }));
    EXPECT_EQ(Layer()->GetConIndex(), 22u);
    EXPECT_EQ(host.watchTexts, (std::vector<std::string>{"reconnect"})) << "the room waits: the watchdog is armed";
    EXPECT_EQ(client->SERVER_TYPE(), ServerType::eST_BATTLE_CHANNEL);
    // Back: a later loss gets a schedule of its own.
    EXPECT_FALSE(client->IsReconnecting());
    EXPECT_FALSE(client->LOST_CONNECTION().m_bActive);
    EXPECT_EQ(Transport()->ConnectTryCount(), 0);
}

// What the match builds while its battle connection is lost waits for the server to take the
// client back: it goes out, in order, after the accepted reconnection's answer and before what the
// client does next, each one's follow-up run then; a refused reconnection drops it.
TEST_F(NetworkClientReconnectTest, TheMatchsPacketsOfALostConnectionGoOutOnceTheServerTakesTheClientBack) {
    const auto throwEnd = PACKET_TYPE::N_BSERVER_RTPLAY_ATHROW_END, turnReady = PACKET_TYPE::R_BSERVER_RTPLAY_TURN_READY;
    // The handler reads this when a 150 arrives, so changing it later turns the next reconnection
    // into a refused one. It is atomic because the test writes it while the double may be reading
    // it.
    std::atomic<uint8_t> answer{0};
    server.AnswerConnect(21);
    // Status 9 neither fails the reconnection nor arms the watchdog, as the battle status cases
    // further down show, so nothing else mixes with the kept packets.
    server.On(150, [&answer](GameServerDouble& s, const GameServerDouble::Frame&) { s.Send(151, PacketBody().U8(answer.load()).U8(9).bytes); });
    ConnectTo(server, ServerType::eST_BATTLE_CHANNEL);
    ASSERT_TRUE(Step([&] { return Layer()->GetConIndex() == 21; }));
    // False means the packet was not taken and the caller has to send it itself. True means the
    // client now holds it, together with its follow-up.
    EXPECT_FALSE(client->KeepUntilResumed(throwEnd, {1})) << "connected: sent as usual";

    // Unlike Stop(), this leaves the listener open, so the first attempt can already succeed.
    server.CloseConnection();
    ASSERT_TRUE(Step([&] { return client->IsReconnecting(); }));
    int followUps = 0;
    EXPECT_TRUE(client->KeepUntilResumed(throwEnd, {1, 2}));
    EXPECT_TRUE(client->KeepUntilResumed(turnReady, {3}, [&] { ++followUps; }));
    ASSERT_TRUE(Step([&] { return server.Count(Id(turnReady)) == 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(followUps, 1);
    std::vector<uint16_t> order;
    // Connection 2 is the reconnected one. Connect packets and battle heartbeats are left out,
    // since they are not part of the order being checked.
    for (const auto& f : server.Received())
        if (f.connection == 2 && f.type != 1 && f.type != 154) order.push_back(f.type);
    EXPECT_EQ(order, (std::vector<uint16_t>{150, Id(throwEnd), Id(turnReady)}));
    EXPECT_EQ(server.Received(Id(throwEnd)).back().body, (std::vector<uint8_t>{1, 2}));
    EXPECT_FALSE(client->KeepUntilResumed(throwEnd, {4})) << "back: sent as usual";

    // Set before the connection is closed, so that the next 150 is sure to meet the refusal.
    answer.store(1);
    server.CloseConnection();
    ASSERT_TRUE(Step([&] { return client->IsReconnecting(); }));
    EXPECT_TRUE(client->KeepUntilResumed(throwEnd, {5}));
    ASSERT_TRUE(Step([&] { return host.matchDestroys == 1; }, std::chrono::seconds(10)));
    // The extra frames let a wrongly kept packet go out. The one throw-end counted is from the
    // first round; {5} must not add a second.
    Frames(30);
    EXPECT_EQ(server.Count(Id(throwEnd)), 1u) << "a refused reconnection drops what waited";
}

// The connection lost on a game channel, by the server's doing or by the client's wait for an
// answer to its connect packet, is got back on the schedule (2, 4, 8, 8 and 8 s by default, frames
// of a 60th of a second here) and given up when its attempts are spent: the overlay goes, the
// reconnection-failed popup shows, and no attempt follows.
class NetworkClientGiveUpTest : public NetworkClientReconnectTest {
public:
    // gtest runs the constructor before SetUp(), so the value is in place before any set-up work
    // done there. At 60 frames a second, 500 ms is 30 frames.
    NetworkClientGiveUpTest() { connectAnswerTimeOutMs = "500"; }

    // Frames until the series is given up; the frames between one attempt and the next.
    std::vector<int> AttemptGaps() {
        std::vector<int> gaps;
        // The first gap counts from this call and not from the loss, so call it as soon as the
        // loss shows. Frames after the last attempt are not recorded.
        int tries = Transport()->ConnectTryCount(), since = 0;
        // The schedule takes 120 + 240 + 3 * 480 = 1800 frames, and five unanswered handshakes add
        // 150. The limit of 4000 only ends the loop if the client never gives up.
        for (int frame = 0; frame < 4000 && !client->LOST_CONNECTION().m_bGaveUp; ++frame) {
            engine::PlayerLoop::RunFrame();
            ++since;
            if (Transport()->ConnectTryCount() != tries) {
                tries = Transport()->ConnectTryCount();
                gaps.push_back(since);
                since = 0;
            }
            // Frames run faster than the clock, but a socket needs real time to connect or be
            // refused. Without the pause the frames would outrun it and the gaps would come out
            // wrong.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return gaps;
    }
};

TEST_F(NetworkClientGiveUpTest, ALostConnectionIsGivenUpWhenItsAttemptsAreSpent) {
    struct Case {
        const char* what;
        bool silent;      // the server accepts every connection and never answers its connect packet
        std::string loss;
        int handshake;    // frames each attempt then waits for the answer (500 ms)
    };
    const Case cases[] = {
        {"the server goes away", false, "closed the connection", 0},
        {"the server stops answering", true, "accepted the connection but sent no answer within 500 ms", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fake empties the popup list, so the check for a single popup at the end holds in
        // each case.
        ui = test::FakeNetworkUI();
        GameServerDouble gone;
        if (!c.silent) gone.AnswerConnect(8);
        ConnectTo(gone, ServerType::eST_GAME_CHANNEL);
        // A silent server causes the loss itself once the wait for its answer runs out; the other
        // one has to be stopped.
        if (c.silent)
            ASSERT_TRUE(Step([&] { return client->LOST_CONNECTION().m_bActive; }));
        else
            gone.Stop();
        ASSERT_TRUE(Step([&] { return ui.overlayShown; }));
        const std::vector<int> gaps = AttemptGaps();
        ASSERT_EQ(gaps.size(), 5u);
        const int delays[] = {120, 240, 480, 480, 480};
        // The silent server's gaps are 120, 270, 510, 510 and 510: each delay starts only after
        // the previous attempt has timed out. The first has no attempt before it in the series, so
        // nothing is added. Six frames, 0.1 s, are allowed either way.
        for (size_t i = 0; i < gaps.size(); ++i)
            EXPECT_NEAR(gaps[i], delays[i] + (i == 0 ? 0 : c.handshake), 6) << "attempt " << i + 1;
        ASSERT_TRUE(client->LOST_CONNECTION().m_bGaveUp);
        const std::string address = "127.0.0.1:" + std::to_string(gone.port());
        const std::string text = client->LOST_CONNECTION().Text();
        // rfind with position 0 matches only at the start of the text. The seconds that follow are
        // left unchecked because they depend on the run.
        EXPECT_EQ(text.rfind("the game server at " + address + " " + c.loss + "; gave up after 5 attempts in ", 0), 0u)
            << text;
        EXPECT_FALSE(client->IsReconnecting());
        EXPECT_FALSE(ui.overlayShown);
        EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_RECONNECT_FAIL);
        EXPECT_EQ(ui.PopupText(), "Could not reconnect");
        // Nothing more is tried.
        const int connections = gone.Connections();
        // 20 s, well over the longest delay of 8 s, so a sixth attempt would have shown.
        Frames(1200);
        EXPECT_EQ(Transport()->ConnectTryCount(), 5);
        EXPECT_EQ(gone.Connections(), connections);
        EXPECT_EQ(ui.popups.size(), 1u);
    }
}

TEST_F(NetworkClientReconnectTest, ALostMainServerConnectionIsNotRetriedWhileItsPopupShows) {
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    // The popup must be up before the connection is lost, since it is what stops the retries from
    // starting.
    ui.popup.ShowPopup("", POPUP_CASE::ePC_NOT_CONNECT_SERVER);
    const int tries = Transport()->ConnectTryCount();
    server.CloseConnection();
    ASSERT_TRUE(Step([&] { return !client->IsConnected(); }));
    // 5 s is past the 2 s at which a first attempt would come, and the listener is still open, so
    // a retry would raise Connections() to 2.
    Frames(300);
    EXPECT_EQ(Transport()->ConnectTryCount(), tries);
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_FALSE(ui.overlayShown);
    // Stopped by the popup, the connection counts as given up, and the popup keeps its own case.
    EXPECT_TRUE(client->LOST_CONNECTION().m_bGaveUp);
    EXPECT_EQ(client->LOST_CONNECTION().Text(),
              "the main server at 127.0.0.1:" + std::to_string(server.port()) + " closed the connection; gave up after 0 attempts in 0 s");
    EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_NOT_CONNECT_SERVER);
}

// ---------------------------------------------------------------- the reconnection answer

TEST_F(NetworkClientReconnectTest, AReconnectionTheServerRefusesTearsTheMatchDown) {
    // Any match state is torn down on result 1 even though no connection was made in this test;
    // the handler works from the body alone.
    Deliver(PacketBody().U8(1).U8(0).bytes, [&] { client->ANS_CLIENT_RECONNECT(); });
    EXPECT_EQ(ui.tutorialTeardowns, 1);
    EXPECT_EQ(host.matchDestroys, 1);
    EXPECT_EQ(host.rtplayClears, 1);
    EXPECT_EQ(host.soundStops, 1);
    EXPECT_EQ(host.normalTimeScale, 1);
    EXPECT_TRUE(ui.activeBG);
    EXPECT_EQ(ui.destroyed, (std::vector<TPUI_GROUP>{TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME}));
    EXPECT_EQ(ui.PopupText(), "Not connected No.2");
    EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED);
    Deliver(PacketBody().U8(1).U8(0).bytes, [&] { client->ANS_CLIENT_RECONNECT(); });
    EXPECT_EQ(ui.popups.size(), 1u) << "the popup is not shown twice";
}

TEST_F(NetworkClientReconnectTest, AnAcceptedReconnectionFollowsTheBattleStatus) {
    struct Case {
        const char* what;
        uint8_t status;
        TPUI_GROUP current;
        bool lobbyOpen;
        E_BATTLE_STATUS local;
        size_t reconnectFails;
        size_t watchArms;
    };
    // With status 1 the client reports a failed reconnection, unless the lobby is open and the
    // match is not the current screen. Status 2 arms the watchdog, and so does 4 while the
    // client's own status is not loading; 9 does neither.
    const Case cases[] = {
        {"room gone, no lobby", 1, TPUI_GROUP::eTG_MAIN, false, E_BATTLE_STATUS::eBS_NOT_EXIST, 1, 0},
        {"room gone, in the match", 1, TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME, true, E_BATTLE_STATUS::eBS_PLAY, 1, 0},
        {"room gone, lobby open elsewhere", 1, TPUI_GROUP::eTG_MAIN, true, E_BATTLE_STATUS::eBS_NOT_EXIST, 0, 0},
        {"room waits", 2, TPUI_GROUP::eTG_VS_RTPLAY, true, E_BATTLE_STATUS::eBS_WAIT, 0, 1},
        {"room loads, client does not", 4, TPUI_GROUP::eTG_VS_RTPLAY, true, E_BATTLE_STATUS::eBS_PLAY, 0, 1},
        {"some other status", 9, TPUI_GROUP::eTG_VS_RTPLAY, true, E_BATTLE_STATUS::eBS_PLAY, 0, 0},
    };
    for (const Case& c : cases) {
        // The fakes add up events and watchdog texts, so both are replaced before the case's own
        // state is put in.
        ui = test::FakeNetworkUI();
        host = test::FakeNetworkHost();
        ui.current = c.current;
        if (c.lobbyOpen) ui.open.insert(TPUI_GROUP::eTG_VS_RTPLAY);
        // No connection was lost here, so the overlay is put up by hand to show that an accepted
        // answer takes it down.
        ui.overlayShown = true;
        host.battleStatus = c.local;
        Deliver(PacketBody().U8(0).U8(c.status).bytes, [&] { client->ANS_CLIENT_RECONNECT(); });
        EXPECT_FALSE(ui.overlayShown) << c.what;
        EXPECT_EQ(ui.Count(UI_EVENT::eUE_RECONNECT_FAIL), c.reconnectFails) << c.what;
        EXPECT_EQ(host.watchTexts.size(), c.watchArms) << c.what;
    }
    // Both sides loading: the load-ready goes out again, the watchdog left disarmed.
    server.AnswerConnect(3);
    // The load-ready packet really goes out, so unlike the cases above this part needs a connected
    // server.
    ConnectTo(server, ServerType::eST_BATTLE_CHANNEL);
    ui.current = TPUI_GROUP::eTG_VS_RTPLAY;
    ui.open = {TPUI_GROUP::eTG_VS_RTPLAY};
    host.battleStatus = E_BATTLE_STATUS::eBS_LOADING_LOST;
    // Cleared after connecting, so that only what the answer does is seen.
    host.watchTexts.clear();
    Deliver(PacketBody().U8(0).U8(13).bytes, [&] { client->ANS_CLIENT_RECONNECT(); });
    EXPECT_TRUE(Arrives([&] { return server.Count(5051) == 1; }));
    EXPECT_TRUE(host.watchTexts.empty());
}

// ---------------------------------------------------------------- back from the background

TEST_F(NetworkClientReconnectTest, BackInFocusAfterThirtySeconds) {
    struct Case {
        ServerType type;
        bool toTitle;
        std::string overlay;
    };
    // After 30 s away a settled battle connection is not resumed: the UI is cleared and the popup
    // leads to the title. The other types wait for the server, and the number ending the overlay
    // text differs with the type.
    const Case cases[] = {
        {ServerType::eST_BATTLE_CHANNEL, true, ""},
        {ServerType::eST_GAME_CHANNEL, false, "Waiting for the server 3"},
        {ServerType::eST_GAME_2_BATTLE_CHANNEL, false, "Waiting for the server 4"},
        {ServerType::eST_MAIN_SERVER, false, "Waiting for the server 1"},
    };
    for (const Case& c : cases) {
        ui = test::FakeNetworkUI();
        client->SERVER_TYPE(c.type);
        client->OnApplicationFocus_ConnectServer(30.0);
        EXPECT_EQ(ui.clearAll, c.toTitle ? 1 : 0) << Enum<ServerType>::ToString(c.type);
        EXPECT_EQ(ui.PopupCase(), c.toTitle ? POPUP_CASE::ePC_ACCOUNT_TO_LOGO : POPUP_CASE::ePC_NONE);
        EXPECT_EQ(ui.overlayMessages, c.overlay.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.overlay});
    }
}

TEST_F(NetworkClientReconnectTest, BackInFocusTheGameChannelReconnectsWithTheOldIndex) {
    server.AnswerConnect(31);
    ConnectTo(server, ServerType::eST_GAME_CHANNEL);
    ASSERT_TRUE(Step([&] { return Layer()->GetConIndex() == 31; }));
    client->OnApplicationFocus_ConnectServer(30.0);
    // Checked without running a frame: the old connection is dropped within the call, and the new
    // one follows on later frames.
    EXPECT_FALSE(client->IsConnected());
    // The first 150 comes from the initial connect, as the type was already a settled one. The
    // second is the reconnection and names index 31.
    ASSERT_TRUE(Step([&] { return server.Count(150) == 2; }, std::chrono::seconds(10)));
    EXPECT_EQ(server.Received(150)[1].body, PacketBody().U32(31).U32(4321).bytes);
    EXPECT_EQ(server.Received(1).back().sequence, 1);
}

TEST_F(NetworkClientReconnectTest, BackInFocusOnTheTitleOnlyRetriesAndUnlocksIt) {
    // The title being the current screen makes the difference: no overlay appears, whereas the
    // main-server case above shows one.
    ui.current = TPUI_GROUP::eTG_LOGO;
    client->SERVER_TYPE(ServerType::eST_MAIN_SERVER);
    client->OnApplicationFocus_ConnectServer(-1.0);
    EXPECT_EQ(ui.titleUnlocks, 1);
    EXPECT_TRUE(ui.overlayMessages.empty());
    EXPECT_EQ(ui.clearAll, 0);
}

TEST_F(NetworkClientReconnectTest, BackInFocusWithADisconnectPopupDoesNothingMore) {
    ui.popup.ShowPopup("", POPUP_CASE::ePC_RECONNECT_FAIL);
    client->SERVER_TYPE(ServerType::eST_BATTLE_CHANNEL);
    // Without the popup a battle connection would be sent to the title after 30 s, let alone 600.
    // The watchdog is cleared all the same.
    client->OnApplicationFocus_ConnectServer(600.0);
    EXPECT_EQ(ui.clearAll, 0);
    EXPECT_TRUE(ui.overlayMessages.empty());
    EXPECT_GE(host.watchClears, 1);
}

}  // namespace
}  // namespace ballpark

/*
 * Runs the network client's connection life against a loopback server double: connect, first
 * request, packet dispatch, loss and retry. A test scripts the server's answers, connects, then
 * steps the frame loop until a condition holds or its time runs out. The results are read from
 * both ends, as frames the server received and as packets, popups and log lines recorded on the
 * client's side. After a good connect result a main server gets the version request (103) and a
 * game channel the resume request (150), and tests wait for these to know that the handshake is
 * over. Session key and sequence numbers belong to the connection, so the order in which frames
 * are sent matters throughout.
 */
#include "net/NetworkClient.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/crypto/Aes.h"
#include "foundation/WatchException.h"
#include "net/CryptoGraph.h"
#include "net/ServerSettings.h"
#include "net/TcpSocket.h"
#include "support/net/NetworkClientFixture.h"

namespace ballpark {
namespace {

using server::BodyReader;
using server::PacketBody;
using server::GameServerDouble;
using ServerType = NetworkClient::ESERVER_TYPE;

class NetworkClientTest : public test::NetworkClientFixture {};

TEST_F(NetworkClientTest, TheConnectPacketCarriesTheIdentityAndTheSessionKeyThatOpensTheVersionRequest) {
    ::setenv(ServerSettings::kClientGuid, "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0", 1);
    // The answer is scripted before connecting, so the connect packet finds it in place. The
    // version request follows a successful result; without this line the wait for 103 would run
    // out.
    server.AnswerConnect(11);
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    ::unsetenv(ServerSettings::kClientGuid);
    // The version request is sent after the connect packet, so once it has arrived both frames can
    // be indexed below.
    ASSERT_TRUE(Step([&] { return server.Count(103) == 1; }));

    const GameServerDouble::Frame connect = server.Received(1)[0];
    EXPECT_EQ(connect.kind, 10);
    EXPECT_EQ(connect.sequence, 1);
    BodyReader body(connect.body);
    // The first three groups of the GUID are written low byte first and the last eight bytes as
    // they are spelled: 0f1e2d3c becomes 3c 2d 1e 0f and 4b5a becomes 5a 4b, while 8796 stays 87
    // 96.
    EXPECT_EQ(body.Raw(16), (std::vector<uint8_t>{0x3c, 0x2d, 0x1e, 0x0f, 0x5a, 0x4b, 0x78, 0x69, 0x87, 0x96, 0xa5,
                                                  0xb4, 0xc3, 0xd2, 0xe1, 0xf0}));
    EXPECT_EQ(body.U8(), 0);
    const std::vector<uint8_t> key = body.Raw(16);
    // The key sent must be the one the client's own cipher holds, or the two ends could not read
    // each other. With nothing remaining after it, the body is 16 + 1 + 16 = 33 bytes.
    EXPECT_EQ(key, Layer()->AESCIPHER()->GetKey());
    EXPECT_EQ(body.Remaining(), 0u);

    const GameServerDouble::Frame version = server.Received(103)[0];
    EXPECT_EQ(version.kind, 26);
    EXPECT_EQ(version.sequence, 2);
    // These flags are the server's own findings on the frame it received. The decrypted one shows
    // that the request was encrypted and that the server could open it.
    EXPECT_TRUE(version.checksumOk && version.sequenceOk && version.decrypted);
    BodyReader request(version.body);
    EXPECT_EQ(request.U8(), 0) << "not an iOS device";
    EXPECT_EQ(request.Str(), "1.2.3");
    EXPECT_EQ(host.restarts, 1);

    // The key is a secret: no console line shows it.
    const std::string hex = CryptoGraph::byte2Hex(key);
    for (const engine::LogLine& line : console.lines()) EXPECT_EQ(line.text.find(hex), std::string::npos);
}

TEST_F(NetworkClientTest, TheVersionAnswerStartsThePatchOrShowsTheVersionPopup) {
    server.AnswerConnect(11);
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    ui.open.insert(TPUI_GROUP::eTG_LOGO);
    // The answer's first byte picks the outcome: 0 starts the patch, 1 shows the version popup,
    // and another value, such as the 7 below, shows a network error that quotes it.
    server.Send(104, PacketBody().U8(0).bytes, 26);
    ASSERT_TRUE(Step([&] { return ui.patchStarts == 1; }));
    EXPECT_TRUE(ui.popups.empty());

    server.Send(104, PacketBody().U8(1).bytes);
    ASSERT_TRUE(Step([&] { return ui.popups.size() == 1; }));
    EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_NOT_VERSION_MATCH);
    EXPECT_EQ(ui.PopupText(), "1100128");  // the lobby string table is not loaded: its id

    server.Send(104, PacketBody().U8(7).bytes, 42);
    ASSERT_TRUE(Step([&] { return ui.popups.size() == 2; }));
    EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_NETWORK_ERROR);
    EXPECT_EQ(ui.PopupText(), "Version error 7");
    // Still the one start from the first answer: neither refusal began another patch.
    EXPECT_EQ(ui.patchStarts, 1);
}

TEST_F(NetworkClientTest, AFailedConnectResultClosesWithoutRetry) {
    server.AnswerConnect(11, false);
    client->SERVER_IP(GameServerDouble::host());
    client->SERVER_PORT(server.port());
    ASSERT_TRUE(client->ConnectByCheck(false));
    // Both halves are needed. A client that is still connecting may not count as connected either,
    // so the server must first have seen the connect packet for the closed state to mean a
    // refusal.
    ASSERT_TRUE(Step([&] { return server.Count(1) == 1 && !client->IsConnected(); }));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "NET_CONNECT_RESULT FAILED!! CODE = False"));
    // These extra frames give a retry the chance to show itself. The connection count must stay at
    // 1, and no version request may follow a failed result.
    Frames(200);
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(server.Count(103), 0u);
}

TEST_F(NetworkClientTest, JoinedAndSplitFramesReachTheDispatchInOrder) {
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    std::vector<uint8_t> joined = server.MakeFrame(4017, PacketBody().U8(1).bytes);
    const std::vector<uint8_t> second = server.MakeFrame(4302, {});
    joined.insert(joined.end(), second.begin(), second.end());
    // Both frames leave in one write, so a single read may return them together. The reader has to
    // cut them apart and go on with the second, whose body is empty.
    server.SendBytes(joined);
    ASSERT_TRUE(Step([&] { return dispatch.packets.size() == 2; }));
    EXPECT_EQ(dispatch.packets[0].type, 4017);
    EXPECT_EQ(dispatch.packets[1].type, 4302);
    EXPECT_TRUE(dispatch.packets[1].body.empty());

    const std::vector<uint8_t> split = server.MakeFrame(4017, PacketBody().U8(9).U32(77).bytes);
    // The pauses between the pieces would hold up this thread, so another one sends them while the
    // frame loop keeps running. The client therefore sees an unfinished frame over several steps
    // and must keep the part it has.
    std::thread writer([&] { server.SendSplit(split, {3, 5}, std::chrono::milliseconds(150)); });
    // The first half demands that the client's stream is still there, so an incomplete frame must
    // not have cost the connection.
    ASSERT_TRUE(Step([&] { return Layer()->CLIENT() && dispatch.packets.size() == 3; }));
    writer.join();
    EXPECT_EQ(dispatch.packets[2].body, PacketBody().U8(9).U32(77).bytes);
}

TEST_F(NetworkClientTest, SequencesWrapAfterTwoHundredBothWaysAndAReconnectionStartsAtOne) {
    server.AnswerConnect(5);
    ConnectTo(server, ServerType::eST_GAME_CHANNEL);
    ASSERT_TRUE(Step([&] { return server.Count(150) == 1; }));  // a game channel's connect result resumes
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(client->_REQ_CLIENT_PING());
    ASSERT_TRUE(Step([&] { return server.Count(152) == 200; }));
    const std::vector<GameServerDouble::Frame> frames = server.Received();
    // One connect, one reconnect request and 200 pings. The number after 200 is 1, so 0 is not
    // used.
    ASSERT_EQ(frames.size(), 202u);
    for (const GameServerDouble::Frame& f : frames) EXPECT_TRUE(f.sequenceOk) << "sequence " << int(f.sequence);
    EXPECT_EQ(frames.back().sequence, 2) << "1 (connect), 2 (reconnect request), 3..200, then 1 and 2";

    for (int i = 0; i < 201; ++i) server.Send(4302, {});
    ASSERT_TRUE(Step([&] { return dispatch.packets.size() == 201; }));
    // The connect result was the server's number 1, so the packet at index i carries i + 2: index
    // 198 has 200, and index 199 starts again at 1.
    EXPECT_EQ(dispatch.packets[198].sequence, 200);
    EXPECT_EQ(dispatch.packets[199].sequence, 1) << "the connect result took number 1";
    // A client that expected 201 after 200 would have seen a gap here; no packet may be dropped at
    // the wrap.
    EXPECT_EQ(Layer()->DROPPED_COUNT(), 0u);

    server.CloseConnection();
    // The server hangs up and the client comes back by itself. The longer limit leaves room for
    // the retry, and the second 150 shows that the new connection was answered and resumed.
    ASSERT_TRUE(Step([&] { return server.Connections() == 2 && server.Count(150) == 2; }, std::chrono::seconds(10)));
    const GameServerDouble::Frame again = server.Received(1).back();
    EXPECT_EQ(again.sequence, 1);
    EXPECT_EQ(again.connection, 2);
    // Emptied so that index 0 below is the first packet of the new connection. It has number 2,
    // because the new connect result took 1 again.
    dispatch.packets.clear();
    server.Send(4302, {});
    ASSERT_TRUE(Step([&] { return dispatch.packets.size() == 1; }));
    EXPECT_EQ(dispatch.packets[0].sequence, 2);
}

TEST_F(NetworkClientTest, ItsOwnPacketsStayHereAndTheRestGoOn) {
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    // Token authentication (refused): handled here on every screen.
    server.Send(4134, PacketBody().U8(0).U32(0).U8(0).Str("").Raw(std::vector<uint8_t>(16)).bytes);
    server.Send(199, {});                         // logout notice
    server.Send(4017, PacketBody().U8(0).bytes);  // the matching lobby's answer: passed on
    // 4017 is sent last and packets are handled in order, so by the time it is passed on the two
    // before it have been dealt with. A count of exactly 1 shows that neither of them went on to
    // the screens.
    ASSERT_TRUE(Step([&] { return dispatch.packets.size() == 1 && ui.popups.size() == 2; }));
    EXPECT_EQ(dispatch.packets[0].type, 4017);
    EXPECT_EQ(dispatch.kinds[0], PKI_TYPE::ePKIT_TCP_NETWORK);
    // PopupCase reads the newest popup, the logout, while index 0 below holds the earlier one from
    // the token answer.
    EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_USER_LOGOUT);
    EXPECT_EQ(ui.popups[0].first, "ANS_TOKEN_AUTH : 0");
}

TEST_F(NetworkClientTest, AConnectNobodyAnswersLeavesTheFrameLoopRunning) {
    server::UnansweredListener silent;
    client->SERVER_TYPE(ServerType::eST_MAIN_SERVER);
    client->SERVER_IP(GameServerDouble::host());
    client->SERVER_PORT(silent.port());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(client->ConnectByCheck(false));
    // ConnectByCheck only begins the attempt; its true means under way, not connected. The outcome
    // comes from later frames.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_TRUE(client->CheckConnect()) << "a connection is being made";
    const int framesBefore = engine::Time::frameCount();
    ASSERT_TRUE(Step([&] { return Layer()->STATUS() == SERVER_STATUS::DISCONNECT; }, std::chrono::seconds(4)));
    const auto took = std::chrono::steady_clock::now() - start;
    // The two bounds bracket a connect time-out of about two seconds, with some slack for timer
    // grain and a busy machine.
    EXPECT_GE(took, std::chrono::milliseconds(1900));
    EXPECT_LT(took, std::chrono::milliseconds(3000));
    // A blocking connect would have let hardly any frames pass during those two seconds.
    EXPECT_GT(engine::Time::frameCount() - framesBefore, 100);
    EXPECT_FALSE(client->IsConnected());
}

// The client's own wait for the connect answer, with the setting's default (2000 ms).
class NetworkClientConnectAnswerTest : public NetworkClientTest {
public:
    // Set in the constructor because googletest runs it before SetUp. Null leaves the setting
    // without a value.
    NetworkClientConnectAnswerTest() { connectAnswerTimeOutMs = nullptr; }
};

// A game channel accepts the connection and never answers it: after two seconds of real time the
// connection is given up as lost (the wait overlay, the disconnect event, the retry), and the retry,
// answered in time, keeps its connection.
TEST_F(NetworkClientConnectAnswerTest, AnUnansweredConnectIsLostAfterTheTimeOutThenRetried) {
    // Taken before connecting, so the measured span includes the short time the connection itself
    // needs.
    const double start = engine::Time::wallTime();
    ConnectTo(server, ServerType::eST_GAME_CHANNEL);
    ASSERT_TRUE(Step([&] { return !client->IsConnected(); }));
    EXPECT_NEAR(engine::Time::wallTime() - start, 2.0, 0.1);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "sent no answer within 2000 ms"));
    ASSERT_TRUE(Step([&] { return ui.overlayShown; }));
    EXPECT_EQ(ui.overlayMessages, (std::vector<std::string>{"Waiting for the server 6"}));
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_QRB9_RTPLAY_DISCONNECTED), 1u);

    // Scripted only now, after the first connection has been lost: the first connect had to go
    // unanswered, and the retry finds an answer waiting.
    server.AnswerConnect(9);
    ASSERT_TRUE(Step([&] { return Layer()->GetConIndex() == 9; }));
    EXPECT_EQ(server.Connections(), 2);
    // Once answered, the connection must no longer be subject to the wait. Running on shows that
    // it is neither given up nor replaced by a third.
    Frames(300);
    EXPECT_TRUE(client->IsConnected());
    EXPECT_EQ(server.Connections(), 2);
}

class NetworkClientShortConnectAnswerTest : public NetworkClientTest {
public:
    NetworkClientShortConnectAnswerTest() { connectAnswerTimeOutMs = "500"; }
};

TEST_F(NetworkClientShortConnectAnswerTest, TheSettingSetsTheWaitForTheConnectAnswer) {
    const double start = engine::Time::wallTime();
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    ASSERT_TRUE(Step([&] { return !client->IsConnected(); }));
    // Not before the setting's 0.5 s, and well before the default 2 s (a loaded machine may be late).
    const double waited = engine::Time::wallTime() - start;
    EXPECT_GE(waited, 0.49);
    EXPECT_LT(waited, 1.5);
    ASSERT_TRUE(Step([&] { return server.Connections() == 2; })) << "the main server is retried";
    // The main server is retried without the wait overlay, unlike the game channel in the test
    // above.
    EXPECT_FALSE(ui.overlayShown);
}

// A connector whose every attempt is refused at once; it notes where it was asked to connect.
class RefusingConnector : public SocketConnector {
public:
    // The attempt itself is created normally and reports failure at its first Poll, so the refusal
    // takes the client's usual path for a failed connect. There is no stream to hand over, hence
    // the null.
    struct Refused : SocketConnect {
        Progress Poll() override { return Progress::Failed; }
        std::string Error() const override { return "refused by the test's connector"; }
        std::shared_ptr<SocketStream> TakeStream() override { return nullptr; }
    };
    explicit RefusingConnector(std::vector<std::string>& asked) : m_asked(asked) {}
    std::unique_ptr<SocketConnect> BeginConnect(const std::string& host, int32_t port) override {
        m_asked.push_back(host + ":" + std::to_string(port));
        return std::make_unique<Refused>();
    }

private:
    // Only a reference: the test owns the list, which must outlive the connector.
    std::vector<std::string>& m_asked;
};

TEST_F(NetworkClientTest, TheStreamsComeFromTheConnectorThatIsSet) {
    std::vector<std::string> asked;
    NetworkClient::SetSocketConnector(std::make_unique<RefusingConnector>(asked));
    client->SERVER_IP("10.9.8.7");
    client->SERVER_PORT(18102);
    // False here, unlike the attempt that stays pending in the unanswered test, because this one
    // has already failed within the call.
    EXPECT_FALSE(client->ConnectByCheck(false));
    // The connector is set on the class, not on one client, so it would carry over into later
    // tests. Replacing it here also removes the object that refers to the local list.
    NetworkClient::SetSocketConnector(std::make_unique<TcpSocketConnector>());
    EXPECT_EQ(asked, (std::vector<std::string>{"10.9.8.7:18102"}));
    ASSERT_TRUE(Step([&] { return Layer()->STATUS() == SERVER_STATUS::DISCONNECT; }));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "refused by the test's connector"));
    ConnectTo(server, ServerType::eST_MAIN_SERVER);  // plain TCP again
}

TEST_F(NetworkClientTest, RequestsWhileDisconnectedFailBackToTheirCaller) {
    client->DisConnect();  // not merely replaced: down
    // This request has no connection check of its own in front: it fails when the packet is ended,
    // which writes the log line and shows no popup. The next request is stopped by a guard that
    // does show one.
    EXPECT_FALSE(client->REQ_CHANNEL_INFO());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "PacketEnd 네트워크 연결이 끊어짐!! IsConnected"));
    EXPECT_FALSE(client->REQ_BATTLE_SERVER_INFO(1)) << "the guard refuses first";
    EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED);
    EXPECT_EQ(ui.PopupText(), "Not connected No.1");
    EXPECT_EQ(ui.tutorialTeardowns, 1);
}

TEST_F(NetworkClientTest, AnErrorOutOfTheDrainGoesToTheWatcherAndStopsTheDrain) {
    // Sets up the watcher that the wait below reads, so it must come before any handler can throw.
    R27_GLOBAL::Initilaize();
    dispatch.onPacket = [](const test::RecordingPacketInterface::Packet&) { throw std::logic_error("a handler fault"); };
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    server.Send(4017, {});
    ASSERT_TRUE(Step([&] { return R27_GLOBAL::WATCH_EXCEPTION()->CheckHasException(); }));
    // Sent after the fault is noted. The recorder counts a packet before its handler throws, so
    // the size of 1 below is the faulty packet, and this one was never dispatched.
    server.Send(4017, {});
    Frames(30);
    EXPECT_EQ(dispatch.packets.size(), 1u);
    EXPECT_EQ(R27_GLOBAL::WATCH_EXCEPTION()->ExceptionString(), "a handler fault");
}

}  // namespace
}  // namespace ballpark

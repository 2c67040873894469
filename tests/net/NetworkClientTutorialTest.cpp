// The tutorial's end on the loopback server: the request goes out with an empty body and no
// connection check first, also when the pitching tutorial's game-end confirm sends it, and the
// network client leaves its answer to the screens (the tutorial in-game screen reads it); the
// scripted game channel answers it and the social-link check.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "foundation/BTC_TYPE.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/modes/TMatchPlayQRB9TUTPlay.h"
#include "match/physics/BBBallManager.h"
#include "match/timeline/TBE_Recorder.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/PublisherMember.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"
#include "support/net/NetworkClientFixture.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::test {
namespace {

class NetworkClientTutorialTest : public NetworkClientFixture {};

// Looks through the whole list, because other packets may have been passed on before the
// tutorial's answer.
bool Answered(const RecordingPacketInterface& dispatch) {
    for (const RecordingPacketInterface::Packet& p : dispatch.packets)
        if (p.type == 4081) return true;
    return false;
}

TEST_F(NetworkClientTutorialTest, TheEndRequestIsSentEmptyAndItsAnswerGoesOnToTheScreens) {
    // Registered before connecting, so the handler is in place when the request arrives. The
    // nonzero values in the answer matter for the last check, which expects the account's step to
    // stay 0.
    server.On(4080, [](GameServerDouble& s, const GameServerDouble::Frame&) {
        s.Send(4081, PacketBody().U8(0).U8(9).U32(1500).U32(40).U8(0).bytes);
    });
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_MAIN_SERVER);
    ASSERT_TRUE(client->REQ_TUTORIAL_PLAY_END());
    ASSERT_TRUE(Step([&] { return Answered(dispatch); }));
    // Exactly one: the request is neither repeated nor sent again while its answer is on the way.
    ASSERT_EQ(server.Received(4080).size(), 1u);
    EXPECT_TRUE(server.Received(4080)[0].body.empty());
    EXPECT_EQ(server.Received(4080)[0].kind, 10);
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_TutorialStep, 0) << "the network client does not read it";
}

TEST_F(NetworkClientTutorialTest, ThePitchingTutorialsConfirmSendsTheEnd) {
    // The match is built from real data, so the tables, the asset root and the managers must be in
    // place before AddMatch.
    UseShippedTables();
    engine::Resources::root(std::string(BALLPARK_SOURCE_DIR) + "/assets");
    R27_GLOBAL::PS_BALLMAMANAGER(std::make_unique<BBBallManager>());
    R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();
    TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
    TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
    RecordingMatchServices services;
    services.Install();
    // Done after Install, so that null is what stands when the match sends its end.
    TINFO::MATCH_SERVER_OUTLET(nullptr);  // the network client's own
    RecordingHost* host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
    TINFO::PMANAGER(host);
    TMatch* match =
        TINFO::TMATCH_MANAGER()->AddMatch(SampleTeamsMatchRequest(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER));
    match->PrepareModule(host);
    match->BuildPlayer();
    // BuildPlayer has to run first, as it makes the player read here. The cast gives null if the
    // request led to another mode, and the assertion then stops the test before mode is used.
    auto* mode = dynamic_cast<TMatchPlayQRB9TUTPlay*>(match->MATCH_PLAYER());
    ASSERT_NE(mode, nullptr);

    server.On(4080, [](GameServerDouble& s, const GameServerDouble::Frame&) {
        s.Send(4081, PacketBody().U8(0).U8(3).U32(200).U32(5).U8(0).bytes);
    });
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_MAIN_SERVER);
    // Stands in for the player's tap on the confirm button. Both flags are checked before another
    // frame runs, so the request must go out within the click itself.
    mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_COMMON_GAMEEND_CONFIRM));
    EXPECT_TRUE(mode->END_REQUESTED());
    EXPECT_TRUE(mode->END_SENT());
    ASSERT_TRUE(Step([&] { return Answered(dispatch); }));
    ASSERT_EQ(server.Received(4080).size(), 1u);
    EXPECT_TRUE(server.Received(4080)[0].body.empty());
    EXPECT_EQ(server.Received(4080)[0].kind, 10);

    while (TINFO::TMATCH_MANAGER()->CURR_MATCH()) TINFO::TMATCH_MANAGER()->DestoryCurrMatch();
    // The order matters: the matches were prepared with this host, so they are destroyed before
    // the pointer to it is cleared, and the services are removed after them.
    TINFO::PMANAGER(nullptr);
    services.Uninstall();
    // The asset root is global, so it is reset to keep this test's path from reaching later ones.
    engine::Resources::Reset();
}

// The scripted game channel's answers: a tutorial end with nobody signed in is refused (1), and a
// social account no game account holds is new (0).
TEST_F(NetworkClientTutorialTest, TheScriptedChannelAnswersTheTutorialEndAndTheSocialLinkCheck) {
    server::ScriptedGameServer scripted(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(10));
    // Connects to the scripted server's channel in place of the fixture's own double, so the
    // answers below come from its script and not from handlers set here.
    ConnectTo(scripted.Channel(), NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
    ASSERT_TRUE(client->REQ_TUTORIAL_PLAY_END());
    ASSERT_TRUE(Step([&] { return Answered(dispatch); }));
    PublisherMember member;
    member.m_MemberID = "member-1";
    ASSERT_TRUE(client->REQ_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER(member, "social-7"));
    // Searches anew at each call, and the result is not kept: a pointer into the packet list could
    // be left dangling when another packet is added.
    const auto linkAnswer = [&]() -> const RecordingPacketInterface::Packet* {
        for (const RecordingPacketInterface::Packet& p : dispatch.packets)
            if (p.type == 4010) return &p;
        return nullptr;
    };
    ASSERT_TRUE(Step([&] { return linkAnswer() != nullptr; }));
    // The braces make a vector of one byte with the value 0, not an empty one, so the answer must
    // really contain its result byte.
    EXPECT_EQ(linkAnswer()->body, std::vector<uint8_t>{0});
    // The wait above has already made sure that a 4081 is in the list, so this loop cannot pass
    // for want of one.
    for (const RecordingPacketInterface::Packet& p : dispatch.packets) {
        if (p.type == 4081) {
            EXPECT_EQ(p.body, std::vector<uint8_t>{1});
        }
    }
}

TEST_F(NetworkClientTutorialTest, OfflineTheRequestFailsBackToItsCaller) {
    // No ConnectTo comes before this, so the send has no connection and its failure must come back
    // as the return value.
    EXPECT_FALSE(client->REQ_TUTORIAL_PLAY_END());
}

}  // namespace
}  // namespace ballpark::test

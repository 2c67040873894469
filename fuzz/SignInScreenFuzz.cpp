// The sign-in road's screens on a whole client: the title's channel answer (the title current, the
// client on the main server) and the create-team screen's six answers (the screen current, the
// client on its game channel). The first byte picks the packet, the rest is the body. The frame
// takes the client's own road to its handler, then frames run what it started (a hop to the game
// channel named, the next request of the road, a popup). Whatever the body, nothing may crash, hang
// or reach the exception watcher, except the play-information notice, whose reading hands every
// error to the watcher by design: it may do so only for a body its reader cannot read whole.
#include <array>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzClient.h"
#include "net/GamePlayInfo.h"
#include "net/PacketReader.h"

using namespace ballpark;
using fuzz::FuzzClient;
using G = TPUI_GROUP;
using P = PACKET_TYPE;
using ESERVER_TYPE = NetworkClient::ESERVER_TYPE;

namespace {

// Each answer with the screen and the server it comes on, and whether the login has opened the
// user's own database by then (before it, the device's account database is open).
struct Answer {
    G screen;
    ESERVER_TYPE server;
    P packet;
    bool loggedIn;
};

constexpr std::array kAnswers = {
    Answer{G::eTG_LOGO, ESERVER_TYPE::eST_MAIN_SERVER, P::A_CHANNEL_INFO, false},
    Answer{G::eTG_CREATE_TEAM, ESERVER_TYPE::eST_GAME_CHANNEL, P::A_GAMEACCOUNT_UNIQUEKEY_CREATE, false},
    Answer{G::eTG_CREATE_TEAM, ESERVER_TYPE::eST_GAME_CHANNEL, P::A_GAMEACCOUNT_CREATE_THIRD_PARTY, false},
    Answer{G::eTG_CREATE_TEAM, ESERVER_TYPE::eST_GAME_CHANNEL, P::A_GAMEACCOUNT_LOGIN_THIRD_PARTY, false},
    Answer{G::eTG_CREATE_TEAM, ESERVER_TYPE::eST_GAME_CHANNEL, P::A_TEAM_CREATE, false},
    Answer{G::eTG_CREATE_TEAM, ESERVER_TYPE::eST_GAME_CHANNEL, P::A_GAME_BASEINFO, true},
    Answer{G::eTG_CREATE_TEAM, ESERVER_TYPE::eST_GAME_CHANNEL, P::N_GAME_PLAYINFO, true},
};

// Whether the play-information notice's reader reads the body whole.
bool ReadsWhole(const std::uint8_t* data, std::size_t size) {
    PacketReader reader;
    reader.DeSerializeStart(std::vector<std::uint8_t>(data, data + size));
    try {
        GamePlayInfo::Read(reader);
    } catch (const PlayInfoError&) {
        return false;  // the reader's own error: the block that could not be read, and why
    } catch (...) {
        if (PacketReader::IsMalformedPacket(std::current_exception())) return false;
        throw;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    FuzzClient& client = FuzzClient::Get();
    const Answer& answer = kAnswers[data[0] % kAnswers.size()];
    client.Connect();
    if (answer.loggedIn) {
        client.Restore();
    } else {
        client.ResetAccount();
        client.OpenAccountDatabase();
    }
    client.CloseOthers(answer.screen);
    client.Open(answer.screen);
    if (answer.screen == G::eTG_LOGO) {
        // The title, once its opening ended, connects to the main server of the connection
        // information, which answers the connect.
        for (int i = 0; i < 300 && !(client.Net().IsConnected() && client.Net().SERVER_TYPE() == answer.server); ++i)
            client.Frame();
        if (!client.Net().IsConnected()) FuzzClient::Fail("the title did not connect to the main server");
        client.TakeConnection();
    } else {
        client.Connect(answer.server);
    }
    if (answer.packet == P::N_GAME_PLAYINFO && !ReadsWhole(data + 1, size - 1)) {
        // The notice's guard hands the reader's error to the watcher, which shows the quit popup.
        client.Deliver(answer.packet, data + 1, size - 1, true);
        client.ForgetWatchedError();
        return 0;
    }
    client.Deliver(answer.packet, data + 1, size - 1);
    client.Frames(2);
    return 0;
}

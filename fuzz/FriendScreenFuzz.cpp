// The friend screen and the friend battle's hop on a whole signed-in client. A first byte below 128
// picks one of the friend packets, delivered with the friend screen current (the network client
// reads them, the screen shows what they change); one of 128 or more picks one of the battle
// server's answers that the hop reads, delivered after the road to it: the friend screen current,
// the friend's battle answer accepted (the game channel left, the client connected to the battle
// server as the hop, its sign-in sent). The rest of the input is the body. The frame takes the
// client's own road to its handler, then frames run what it started. Whatever the body, nothing may
// crash, hang or reach the exception watcher.
#include <array>
#include <cstdint>

#include "data/FriendManager.h"
#include "fuzz/FuzzClient.h"

using namespace ballpark;
using fuzz::FuzzClient;
using G = TPUI_GROUP;
using P = PACKET_TYPE;

namespace {

constexpr std::array kFriendPackets = {
    P::A_FRIEND_SELECT_LIST,     P::A_FRIEND_SELECT_PROFILE_LIST, P::A_FRIEND_NEW_STATUS,
    P::A_FRIEND_DELETE,          P::N_FRIEND_DELETE,              P::N_FRIEND_INFO,
    P::A_FRIEND_REQUEST_RESPONSE, P::A_FRIEND_REQUEST_FOR_MESSAGE, P::N_FRIEND_MESSAGE,
    P::R_FRIEND_BATTLE_REQUEST,  P::A_FRIEND_BATTLE_REQUEST,      P::A_FRIEND_BATTLE_RESPONSE,
    P::N_FRIEND_BATTLE_CANCEL,   P::A_FRIEND_SELECT_RANK_LIST,    P::A_FRIEND_REQUEST,
    P::A_FRIEND_MAIL_ADD,        P::A_FRIEND_MAIL_ADD_BY_ID,      P::A_FRIEND_SELECT_MAIL_LIST,
    P::A_FRIEND_MESSAGE,         P::A_FRIEND_MAIL_DEL,            P::A_FRIEND_GIVE_POINT,
};

constexpr std::array kHopPackets = {P::A_BSERVER_LOGIN, P::A_BSERVER_GAME_BASEINFO, P::N_BSERVER_GAME_PLAYINFO};

// The friend's battle answer as the game server sends it once both agreed: result 0, the user and
// the friend, response 0, the battle server at 127.0.0.1:50000, battle 9.
const FuzzClient::Bytes kBattleAccepted = {0,   1,   0,   0,   0,   20,  0,   0,   0,   0,   18, 0, '1', 0,
                                           '2', 0,   '7', 0,   '.', 0,   '0', 0,   '.', 0,   '0', 0, '.', 0,
                                           '1', 0,   0x50, 0xC3, 0,  0,   9,   0,   0,   0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    FuzzClient& client = FuzzClient::Get();
    TINFO::friend_()->m_bFriendBattleMode = false;
    client.Connect();
    client.Restore();
    client.CloseOthers(G::eTG_FRIEND);
    client.Open(G::eTG_FRIEND);
    P packet;
    if (data[0] < 128) {
        packet = kFriendPackets[data[0] % kFriendPackets.size()];
        client.Connect();  // as the screen's opening may have left it
    } else {
        client.Connect();
        packet = kHopPackets[data[0] % kHopPackets.size()];
        client.Deliver(P::A_FRIEND_BATTLE_RESPONSE, kBattleAccepted);
        if (!TINFO::friend_()->m_bFriendBattleMode) FuzzClient::Fail("the accepted friend battle did not start the hop");
        client.TakeConnection();
    }
    client.Deliver(packet, data + 1, size - 1);
    client.Frames(2);
    return 0;
}

// The packet switch of the real-time match mode on arbitrary bodies: the first byte picks one of
// the packets the switch reads (the notices, answers and deliveries of the battle server), the rest
// is the body. A body the switch cannot read whole may only raise the reader's errors; every packet
// it names is taken. The mode has no match, as before its set-up or after its end, so the readers
// meet no play state; the peer's values it keeps (the lead, the skip votes, the emoticons, the
// received turn result) stay within their ranges. The client's connector refuses every attempt.
// A first byte with its high bit set picks one of the 13 packets of the match against the substitute
// instead (TMatchPlayQRB9RTPlayAI), whose error and game-end readers are its own.
#include <array>
#include <cstdlib>
#include <memory>

#include "foundation/TINFO.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/RefusingConnector.h"
#include "match/realtime/RTPlayManager.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "match/realtime/TMatchPlayQRB9RTPlayAI.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "tests/support/net/FakeNetworkHost.h"
#include "tests/support/net/FakeNetworkUI.h"

using namespace ballpark;
using P = PACKET_TYPE;

namespace {

constexpr std::array kPackets = {
    P::A_BSERVER_RTPLAY_ERROR,        P::A_BSERVER_RTPLAY_LOAD_READY,         P::A_BSERVER_RTPLAY_SKIP,
    P::D_BSERVER_RTPLAY_SKIP,         P::N_BSERVER_RTPLAY_DIRECTOR_UID1,      P::N_BSERVER_RTPLAY_DIRECTOR_UID2,
    P::N_BSERVER_RTPLAY_DIRECTOR_UID_EVEMT, P::A_BSERVER_RTPLAY_DIRECTOR_UID_LOST, P::N_BSERVER_RTPLAY_INGAME_START1,
    P::N_BSERVER_RTPLAY_INGAME_START2, P::A_BSERVER_RTPLAY_TURN_READY,        P::N_BSERVER_RTPLAY_STRATEGY_TURN,
    P::A_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE, P::D_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE,
    P::A_BSERVER_RTPLAY_DEFENCE_STURN_COMPLETE, P::N_BSERVER_RTPLAY_THROWPOS_TURN,
    P::A_BSERVER_RTPLAY_THROWPOS_TURN_COMPLETE, P::N_BSERVER_RTPLAY_PICKOFF_TURN_START,
    P::N_BSERVER_RTPLAY_HITBYPITCH_TURN_START, P::N_BSERVER_RTPLAY_PITCHOUT_TURN_START,
    P::N_BSERVER_RTPLAY_THROWBALL_TURN_START, P::D_BSERVER_RTPLAY_TURN_RESULT,  P::N_BSERVER_RTPLAY_GAME_END,
    P::N_BSERVER_RTPLAY_EVENT_GAME_END, P::N_BSERVER_RTPLAY_FRIEND_GAME_END,  P::A_BSERVER_RTPLAY_LOST_GAMEEND,
    P::A_BSERVER_RTPLAY_EVENT_LOST_GAMEEND, P::A_BSERVER_RTPLAY_FRIEND_LOST_GAMEEND,
    P::D_BSERVER_RTPLAY_CHANGE_FORMATION, P::D_BSERVER_RTPLAY_RUNNER_LEAD,    P::D_BSERVER_RTPLAY_MY_EMOTICON,
    P::D_BSERVER_RTPLAY_ACTION,       P::A_BSERVER_RTPLAY_GAME_GIVEUP,        P::A_BSERVER_RTPLAY_FRIEND_GAME_GIVEUP,
    P::D_BSERVER_RTPLAY_GAME_GIVEUP,  P::A_BSERVER_RTPLAY_REMATCH_REQUEST,    P::D_BSERVER_RTPLAY_REMATCH_REQUEST,
    P::N_BSERVER_RTPLAY_REMATCH_OTHERUSER_EXIT, P::A_BSERVER_RTPLAY_CSPING,  P::A_BSERVER_RTPLAY_CCPING,
    P::Q_BSERVER_RTPLAY_CCPING_REP,
    P::D_BSERVER_RTPLAY_BUNT_CANCEL,  P::D_BSERVER_RTPLAY_SUDDEN_BUNT_START,  P::D_BSERVER_RTPLAY_CHECK_SWING,
    P::D_BSERVER_RTPLAY_AHIT,         P::D_BSERVER_RTPLAY_AHUTSWING,          P::D_BSERVER_RTPLAY_ATHROW_END,
    P::D_BSERVER_RTPLAY_SIM_HIT,      P::A_BSERVER_RTPLAY_TURN_RESULT,
};

constexpr std::array kSubstitutePackets = {
    P::A_BSERVER_MATCH_ERROR,           P::A_BSERVER_RTPLAY_ERROR,          P::A_BSERVER_RTPLAY_LOAD_READY,
    P::N_BSERVER_RTPLAY_INGAME_START1,  P::N_BSERVER_RTPLAY_GAME_END,       P::N_BSERVER_RTPLAY_EVENT_GAME_END,
    P::A_BSERVER_RTPLAY_GAME_GIVEUP,    P::A_BSERVER_RTPLAY_REMATCH_REQUEST, P::N_BSERVER_RTPLAY_REMATCH_OTHERUSER_EXIT,
    P::A_BSERVER_RTPLAY_CSPING,         P::Q_BSERVER_RTPLAY_CCPING_REP,     P::A_BSERVER_RTPLAY_CCPING,
    P::A_GSERVER_CHANNEL_INFO,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static test::FakeNetworkHost host;
    static test::FakeNetworkUI ui;
    static NetworkClient* client = [] {
        NetworkClient* made = fuzz::OfflineClient(host, ui);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        TINFO::RTPLAY(std::make_unique<RTPlayManager>());
        return made;
    }();
    // Kept for the process: its tear-down at exit would outlive the registries it reaches.
    static TMatchPlayQRB9RTPlay* online = new TMatchPlayQRB9RTPlay();
    static TMatchPlayQRB9RTPlayAI* substitute = new TMatchPlayQRB9RTPlayAI();
    (void)client;
    if (size < 1) return 0;
    TINFO::RTPLAY()->Clear();
    const bool bSubstitute = (data[0] & 0x80) != 0;
    TMatchPlayQRB9RTPlay* mode = bSubstitute ? substitute : online;
    const P packet = bSubstitute ? kSubstitutePackets[(data[0] & 0x7F) % kSubstitutePackets.size()]
                                 : kPackets[data[0] % kPackets.size()];
    PacketReader* reader = NetworkClient::READER();
    reader->DeSerializeStart(std::vector<uint8_t>(data + 1, data + size));
    try {
        if (!mode->OnProcessPacket(packet)) std::abort();
    } catch (...) {
        if (!PacketReader::IsMalformedPacket(std::current_exception())) std::abort();
    }
    reader->DeSerializeEnd();
    const RTPlayManager& rt = *TINFO::RTPLAY();
    for (TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME})
        if (static_cast<uint8_t>(rt.GetEmoticonType(side)) > 8) std::abort();
    if (rt.RUNNER_LEAD() != (rt.RUNNER_LEAD_VALUE() != 0)) std::abort();
    fuzz::DrainRefused();
    return 0;
}

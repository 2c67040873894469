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
#include "fuzz/RTPlayPackets.h"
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

using fuzz::kRTPlayPackets;
using fuzz::kSubstitutePackets;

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
                                 : kRTPlayPackets[data[0] % kRTPlayPackets.size()];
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

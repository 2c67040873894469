// A running real-time match fed the battle server's packets, on a whole signed-in client connected
// to its battle server: the online match against another user (the first byte's high bit clear) or
// the match against the substitute (set). Each input's match is made anew between the two sample
// teams (both fielded from their data), the user's team away, and brought to its first turn the way
// the battle server brings it there (the load-ready answer, then the start of play in the top of the
// ninth); then the rest of the first byte picks one of the packets the mode reads and the rest of
// the input is its body. The frame takes the client's own road (the scene host hands what no screen
// takes to the match), then frames run the match on. Whatever the body, nothing may crash, hang or
// reach the exception watcher, and the peer's values the real-time manager keeps stay within their
// ranges.
#include <array>
#include <cstdint>

#include "app/RealtimeMatch.h"
#include "engine/enum/Enum.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/MATCH_PARAM.h"
#include "fuzz/FuzzClient.h"
#include "fuzz/RTPlayPackets.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/realtime/RTPlayManager.h"

using namespace ballpark;
using fuzz::FuzzClient;
using P = PACKET_TYPE;
using S = TMATCHPLAYER_STATE;

namespace {

using fuzz::kRTPlayPackets;
using fuzz::kSubstitutePackets;

// The switch's packets, then the network client's battle events and error answer, which the mode
// hands on while it runs.
constexpr std::array kMatchEvents = {P::E_BSERVER_MATCH_LOST, P::E_BSERVER_MATCH_LOST_RECOVER, P::A_BSERVER_MATCH_ERROR};
constexpr std::size_t kPacketCount = kRTPlayPackets.size() + kMatchEvents.size();
P OnlinePacket(std::uint8_t choice) {
    const std::size_t i = choice % kPacketCount;
    return i < kRTPlayPackets.size() ? kRTPlayPackets[i] : kMatchEvents[i - kRTPlayPackets.size()];
}

constexpr std::uint32_t kMatchUID = 7001;
// The sample teams' keys: the away side is the user's.
constexpr std::uint32_t kAwayKey = 9001, kHomeKey = 9002;

TMatch* CurrentMatch() { return TINFO::TMATCH_MANAGER()->CURR_MATCH(); }

// Frames until the match is in that state; aborts naming the state it is in when it never got there.
void FramesUntil(FuzzClient& client, S state, int limit) {
    for (int i = 0; i < limit; ++i) {
        TMatch* match = CurrentMatch();
        if (match && match->MD_STATE() == state) return;
        client.Frame();
    }
    TMatch* match = CurrentMatch();
    FuzzClient::Fail("the match never reached " + Enum<S>::ToString(state) + "; it is " +
                     (match ? "in " + Enum<S>::ToString(match->MD_STATE()) : std::string("gone")));
}

// A new match of that kind between the sample teams, at the turn of the first batter.
void StartMatch(FuzzClient& client, bool bSubstitute) {
    // The last match's screens and state cleared as the client clears them when it leaves a match
    // (its in-game screens, the real-time manager, the time scale), and the match itself gone.
    client.UI().ClearAllUI();
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    while (matches->CURR_MATCH()) matches->DestoryCurrMatch();
    client.CloseOthers(TPUI_GROUP::eTG_MAX);
    client.Connect(NetworkClient::ESERVER_TYPE::eST_BATTLE_CHANNEL);
    RTPlayManager* rt = TINFO::RTPLAY();
    rt->Clear();
    rt->SetMatcUID(kMatchUID);
    rt->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NORMAL);
    rt->SetTeamIndex(TEAM_TYPE::eTM_AWAY, kAwayKey);
    rt->SetTeamIndex(TEAM_TYPE::eTM_HOME, kHomeKey);
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_TeamDBKey = kAwayKey;
    MATCH_PARAM request;
    // Both sides are played from the sample teams' data (the opponent's records are the battle
    // lobby's, before play ball); the user's side is the one whose key is the account's.
    request.eGameMode = GAME_MODE::eGM_QRB9_AIPLAY;
    request.eMatchType = MATCH_TYPE::eMT_RTPLAY;
    request.eMatchPlayerType = bSubstitute ? TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_AI : TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY;
    request.aGameIndex = kAwayKey;
    request.aTeamUID = 2000001;
    request.aTeamControlType = static_cast<std::uint8_t>(CONTROL_TYPE::eCT_NONE);
    request.hGameIndex = kHomeKey;
    request.hTeamUID = 2000002;
    request.hTeamControlType = static_cast<std::uint8_t>(CONTROL_TYPE::eCT_DATA);
    TMatch* match = matches->AddMatch(request);
    match->PrepareModule(TINFO::PMANAGER());
    match->BuildPlayer();
    FramesUntil(client, S::eTPS_QRB9_RTPLAY_PREPARE, 60);
    client.Deliver(P::A_BSERVER_RTPLAY_LOAD_READY, FuzzClient::Bytes{});
    client.Deliver(P::N_BSERVER_RTPLAY_INGAME_START1, FuzzClient::Bytes{});
    if (!bSubstitute) FramesUntil(client, S::eTPS_QRB9_RTPLAY_TURN_PREPARE, 2000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    FuzzClient& client = FuzzClient::Get();
    static bool once = [] {
        std::string why;
        if (!app::PrepareOnlineClient(why)) FuzzClient::Fail(why);
        return true;
    }();
    (void)once;
    client.Restore();
    const bool bSubstitute = (data[0] & 0x80) != 0;
    StartMatch(client, bSubstitute);
    const P packet = bSubstitute ? kSubstitutePackets[(data[0] & 0x7F) % kSubstitutePackets.size()]
                                 : OnlinePacket(data[0]);
    client.Deliver(packet, data + 1, size - 1);
    client.Frames(3);
    const RTPlayManager& rt = *TINFO::RTPLAY();
    for (TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME})
        if (static_cast<std::uint8_t>(rt.GetEmoticonType(side)) > 8) FuzzClient::Fail("an emoticon out of its range");
    if (rt.RUNNER_LEAD() != (rt.RUNNER_LEAD_VALUE() != 0)) FuzzClient::Fail("a runner lead that disagrees with its value");
    return 0;
}

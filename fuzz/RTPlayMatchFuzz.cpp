// A running real-time match fed the battle server's packets, on a whole signed-in client connected
// to its battle server: the online match against another user (the first byte's high bit clear) or
// the match against the substitute (set). Each input's match is made anew between the two sample
// teams (both fielded from their data), the user's team away, and brought to its first turn the way the battle server brings it
// there (the load-ready answer, then the start of play in the top of the ninth); then the rest of the
// first byte picks one of the packets the mode reads and the rest of the input is its body. The frame
// takes the client's own road (the scene host hands what no screen takes to the match), then frames
// run the match on. Whatever the body, nothing may crash, hang or reach the exception watcher, and
// the peer's values the real-time manager keeps stay within their ranges.
#include <array>
#include <cstdint>

#include "app/RealtimeMatch.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/MATCH_PARAM.h"
#include "fuzz/FuzzClient.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/realtime/RTPlayManager.h"

using namespace ballpark;
using fuzz::FuzzClient;
using P = PACKET_TYPE;
using S = TMATCHPLAYER_STATE;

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
    P::Q_BSERVER_RTPLAY_CCPING_REP,   P::D_BSERVER_RTPLAY_BUNT_CANCEL,        P::D_BSERVER_RTPLAY_SUDDEN_BUNT_START,
    P::D_BSERVER_RTPLAY_CHECK_SWING,  P::D_BSERVER_RTPLAY_AHIT,               P::D_BSERVER_RTPLAY_AHUTSWING,
    P::D_BSERVER_RTPLAY_ATHROW_END,   P::D_BSERVER_RTPLAY_SIM_HIT,            P::A_BSERVER_RTPLAY_TURN_RESULT,
    P::E_BSERVER_MATCH_LOST,          P::E_BSERVER_MATCH_LOST_RECOVER,        P::A_BSERVER_MATCH_ERROR,
};

constexpr std::array kSubstitutePackets = {
    P::A_BSERVER_MATCH_ERROR,           P::A_BSERVER_RTPLAY_ERROR,          P::A_BSERVER_RTPLAY_LOAD_READY,
    P::N_BSERVER_RTPLAY_INGAME_START1,  P::N_BSERVER_RTPLAY_GAME_END,       P::N_BSERVER_RTPLAY_EVENT_GAME_END,
    P::A_BSERVER_RTPLAY_GAME_GIVEUP,    P::A_BSERVER_RTPLAY_REMATCH_REQUEST, P::N_BSERVER_RTPLAY_REMATCH_OTHERUSER_EXIT,
    P::A_BSERVER_RTPLAY_CSPING,         P::Q_BSERVER_RTPLAY_CCPING_REP,     P::A_BSERVER_RTPLAY_CCPING,
    P::A_GSERVER_CHANNEL_INFO,
};

constexpr std::uint32_t kMatchUID = 7001;
// The sample teams' keys: the away side is the user's.
constexpr std::uint32_t kAwayKey = 9001, kHomeKey = 9002;

TMatch* CurrentMatch() { return TINFO::TMATCH_MANAGER()->CURR_MATCH(); }

// Frames until the match is in that state; false when it never got there.
bool FramesUntil(FuzzClient& client, S state, int limit) {
    for (int i = 0; i < limit; ++i) {
        TMatch* match = CurrentMatch();
        if (match && match->MD_STATE() == state) return true;
        client.Frame();
    }
    return false;
}

// A new match of that kind between the sample teams, at the turn of the first batter.
void StartMatch(FuzzClient& client, bool bSubstitute) {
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
    if (!FramesUntil(client, S::eTPS_QRB9_RTPLAY_PREPARE, 60)) FuzzClient::Fail("the match never entered its preparation");
    client.Deliver(P::A_BSERVER_RTPLAY_LOAD_READY, FuzzClient::Bytes{});
    client.Deliver(P::N_BSERVER_RTPLAY_INGAME_START1, FuzzClient::Bytes{});
    if (!bSubstitute && !FramesUntil(client, S::eTPS_QRB9_RTPLAY_TURN_PREPARE, 2000))
        FuzzClient::Fail("the match never reached its first turn");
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
                                 : kPackets[data[0] % kPackets.size()];
    client.Deliver(packet, data + 1, size - 1);
    client.Frames(3);
    const RTPlayManager& rt = *TINFO::RTPLAY();
    for (TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME})
        if (static_cast<std::uint8_t>(rt.GetEmoticonType(side)) > 8) FuzzClient::Fail("an emoticon out of its range");
    if (rt.RUNNER_LEAD() != (rt.RUNNER_LEAD_VALUE() != 0)) FuzzClient::Fail("a runner lead that disagrees with its value");
    return 0;
}

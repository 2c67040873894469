// The battle lobby's road up to the play ball, on a client with a live match manager: the network
// client's readers of the lobby's answers (login, base info, the four join answers, the join event,
// ready, play ball, leave, match error) and of the opponent's two notices, fed a sequence of packets.
// Each packet is a reader byte, a uint16 body length and the body (the last one takes what is
// left). The client stands as the matching lobby leaves it after the join event of a normal match:
// signed in with a sample team's line-up on the shipped tables (loaded once per process from
// assets/), the matching lobby current, the match uid, the league level and both sides' team keys
// known; a play ball then creates the online match from whatever the notices left.
//
// A body a lobby reader cannot read whole may only raise the reader's errors; the two opponent
// notices never raise, and neither does a play ball it can read. The opponent's kept records stay
// within their arrays. A current match is always one that plays (its mode holds its play state): a
// match the client cannot build is refused, with its popup, and leaves the matches as they were.
// Every match goes with its input and the session is set up again; the random source starts from one
// seed. The
// client's connector refuses every attempt, so a request goes nowhere.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/RefusingConnector.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/BBBallManager.h"
#include "match/realtime/RTPlayManager.h"
#include "match/timeline/TBE_Recorder.h"
#include "net/NetworkClient.h"
#include "net/OtherTeamAnswers.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "tables/TBLSource.h"
#include "tests/support/net/FakeNetworkHost.h"
#include "tests/support/net/FakeNetworkUI.h"
#include "tests/support/net/SampleLineups.h"

using namespace ballpark;

namespace {

constexpr uint32_t kUserTeamKey = 6001;
constexpr uint32_t kOpponentTeamKey = 7100;
constexpr uint32_t kMatchUID = 7001;

// The registries of a signed-in client on the shipped tables, made once for the process.
NetworkClient* MakeClient(test::FakeNetworkHost& host, test::FakeNetworkUI& ui) {
    static TBLFolderSource shipped(std::string(BALLPARK_SOURCE_DIR) + "/assets", false);
    static ScopedTBLSource use(shipped);
    engine::Resources::root(std::string(BALLPARK_SOURCE_DIR) + "/assets");
    engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
    if (!R27_GLOBAL::After_Patch_Initilaize()) std::abort();
    R27_GLOBAL::PS_BALLMAMANAGER(std::make_unique<BBBallManager>());
    R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();
    TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
    TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
    NetworkClient* made = fuzz::OfflineClient(host, ui);
    TINFO::ACCOUNT(std::make_unique<TAccountManager>());
    TINFO::RTPLAY(std::make_unique<RTPlayManager>());
    if (!test::SignInWithLineup(test::SampleTeam(kUserTeamKey, test::kSampleUserTeamID, 1001))) std::abort();
    return made;
}

// The session as the join event of a normal match leaves it, the user at home.
void StartRoad() {
    RTPlayManager* rt = TINFO::RTPLAY();
    rt->Clear();
    rt->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NORMAL);
    rt->LEAGUE_LEVEL(2);
    rt->SetMatcUID(kMatchUID);
    rt->SetTeamIndex(TEAM_TYPE::eTM_AWAY, kOpponentTeamKey);
    rt->SetTeamIndex(TEAM_TYPE::eTM_HOME, kUserTeamKey);
    rt->BATTLE_STATUS(E_BATTLE_STATUS::eBS_FULL);
    rt->MatchSucc(true);
    engine::Random::InitState(1);
}

// One packet to its reader; false when a reader raised what it may not.
bool Read(NetworkClient& client, int which, const std::vector<uint8_t>& body) {
    PacketReader* reader = NetworkClient::READER();
    reader->DeSerializeStart(body);
    bool ok = true;
    try {
        switch (which) {
            case 0: client.ANS_BSERVER_LOGIN(); break;
            case 1: client.ANS_BSERVER_GAMEBASE_INFO(); break;
            case 2: client.ANS_BSERVER_MATCH_JOIN_CREATE(); break;
            case 3: client.ANS_BSERVER_CHALLENGE_MATCH_JOIN_CREATE(); break;
            case 4: client.ANS_BSERVER_MATCH_JOIN_CREATE_FRIEND(); break;
            case 5: client.ANS_BSERVER_MATCH_AI_CREATE(); break;
            case 6: client.EVENT_BSERVER_MATCH_JOIN(); break;
            case 7: client.ANS_BSERVER_MATCH_READY(); break;
            case 8: client.EVENT_BSERVER_MATCH_READY(); break;
            case 9: client.EVENT_BSERVER_MATCH_PLAYBALL(); break;
            case 10: client.ANS_BSERVER_MATCH_LEAVE(); break;
            case 11: client.ANS_BSERVER_MATCH_ERROR(); break;
            case 12: client.NOTIFY_BSERVER_OTHERTEAM_BASEINFO(); break;
            case 13: client.NOTIFY_BSERVER_OTHERTEAM_DETAILINFO(); break;
            case 14: {
                PacketReader own;
                own.DeSerializeStart(body);
                try {
                    NetworkClient::ReadOtherTeamDetailInfo(own);
                } catch (...) {
                    if (!PacketReader::IsMalformedPacket(std::current_exception())) ok = false;
                }
                own.DeSerializeEnd();
                break;
            }
            default: client.NOTIFY_BSERVER_OTHERTEAM_BASEINFO(); break;
        }
    } catch (...) {
        // The opponent's notices keep a body they cannot read out of the network's way.
        const bool notice = which == 12 || which == 13 || which == 15;
        ok = !notice && PacketReader::IsMalformedPacket(std::current_exception());
    }
    reader->DeSerializeEnd();
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static test::FakeNetworkHost host;
    static test::FakeNetworkUI ui;
    static NetworkClient* client = MakeClient(host, ui);
    if (size < 1) return 0;
    StartRoad();
    ui = test::FakeNetworkUI();
    ui.current = TPUI_GROUP::eTG_VS_RTPLAY;
    client->SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_BATTLE_CHANNEL);
    const TMatchManager& matches = *TINFO::TMATCH_MANAGER();
    for (std::size_t at = 0; at < size;) {
        const int which = data[at] % 16;
        std::size_t length = 0;
        if (at + 3 <= size) length = static_cast<std::size_t>(data[at + 1]) | static_cast<std::size_t>(data[at + 2]) << 8;
        const std::size_t from = std::min(at + 3, size);
        const std::size_t to = std::min(from + length, size);
        const std::size_t popups = ui.popups.size();
        const TMatch* before = matches.CURR_MATCH();
        const std::size_t stacked = matches.STACKED_COUNT();
        if (!Read(*client, which, std::vector<uint8_t>(data + from, data + to))) std::abort();
        at = to > at + 3 ? to : at + 3;

        for (const auto& player : TINFO::RTPLAY()->VsTeamInfo().playerBaseInfo)
            if (player->m_CardType != 1 && player->m_CardType != 2) std::abort();
        // A match stays current only when it plays.
        if (matches.CURR_MATCH() && !matches.IsCurrMatchValid()) std::abort();
        // A refused match shows its popup and leaves the matches as they were.
        const bool refused = which == 9 && ui.popups.size() > popups &&
                             ui.popups.back().second == POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER;
        if (refused && (matches.CURR_MATCH() != before || matches.STACKED_COUNT() != stacked)) std::abort();
    }
    // Every match goes with its input (none is left for the process's end either).
    while (matches.CURR_MATCH()) TINFO::TMATCH_MANAGER()->DestoryCurrMatch();
    fuzz::DrainRefused();
    return 0;
}

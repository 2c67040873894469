// The battle lobby's answers (login, base info, the four join answers, the join event, ready, play
// ball, leave, match error) and the opponent's two notices on arbitrary bodies, with the matching
// lobby current and a real-time match manager to fill: the first byte picks the reader, the rest is
// the body. A body a lobby reader cannot read whole may only raise the reader's errors; the two
// opponent notices read theirs whole and never raise. The opponent's kept records stay within their
// arrays. The client's connector refuses every attempt, so a request goes nowhere.
#include <cstdlib>
#include <memory>

#include "fuzz/FuzzSupport.h"
#include "fuzz/RefusingConnector.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "net/NetworkClient.h"
#include "net/OtherTeamAnswers.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "tests/support/net/FakeNetworkHost.h"
#include "tests/support/net/FakeNetworkUI.h"

using namespace ballpark;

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
    if (size < 1) return 0;
    ui = test::FakeNetworkUI();
    ui.current = TPUI_GROUP::eTG_VS_RTPLAY;
    TINFO::RTPLAY()->Clear();
    client->SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_BATTLE_CHANNEL);
    PacketReader* reader = NetworkClient::READER();
    const std::vector<uint8_t> body(data + 1, data + size);
    reader->DeSerializeStart(body);
    const int which = data[0] % 16;
    try {
        switch (which) {
            case 0: client->ANS_BSERVER_LOGIN(); break;
            case 1: client->ANS_BSERVER_GAMEBASE_INFO(); break;
            case 2: client->ANS_BSERVER_MATCH_JOIN_CREATE(); break;
            case 3: client->ANS_BSERVER_CHALLENGE_MATCH_JOIN_CREATE(); break;
            case 4: client->ANS_BSERVER_MATCH_JOIN_CREATE_FRIEND(); break;
            case 5: client->ANS_BSERVER_MATCH_AI_CREATE(); break;
            case 6: client->EVENT_BSERVER_MATCH_JOIN(); break;
            case 7: client->ANS_BSERVER_MATCH_READY(); break;
            case 8: client->EVENT_BSERVER_MATCH_READY(); break;
            case 9: client->EVENT_BSERVER_MATCH_PLAYBALL(); break;
            case 10: client->ANS_BSERVER_MATCH_LEAVE(); break;
            case 11: client->ANS_BSERVER_MATCH_ERROR(); break;
            case 12: client->NOTIFY_BSERVER_OTHERTEAM_BASEINFO(); break;
            case 13: client->NOTIFY_BSERVER_OTHERTEAM_DETAILINFO(); break;
            case 14: {
                PacketReader own;
                own.DeSerializeStart(body);
                try {
                    NetworkClient::ReadOtherTeamDetailInfo(own);
                } catch (...) {
                    if (!PacketReader::IsMalformedPacket(std::current_exception())) std::abort();
                }
                own.DeSerializeEnd();
                break;
            }
            default: client->NOTIFY_BSERVER_OTHERTEAM_BASEINFO(); break;
        }
    } catch (...) {
        // The opponent's notices keep a body they cannot read out of the network's way.
        if (which >= 12 && which != 14) std::abort();
        if (!PacketReader::IsMalformedPacket(std::current_exception())) std::abort();
    }
    reader->DeSerializeEnd();
    for (const auto& player : TINFO::RTPLAY()->VsTeamInfo().playerBaseInfo)
        if (player->m_CardType != 1 && player->m_CardType != 2) std::abort();
    fuzz::DrainRefused();
    return 0;
}

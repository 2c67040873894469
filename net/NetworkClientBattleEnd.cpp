// The frame of a running online match on the battle server: the load-ready, the game-end reports
// (normal, event league, friend battle), the reports after the opponent's connection stayed lost,
// and the events that announce a lost opponent and its return.
#include "data/FriendManager.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/team/SD_MATCH_RESULT_INFO.h"
#include "net/NetworkClient.h"
#include "net/NetworkUI.h"
#include "net/PacketWriter.h"
#include "net/RTPlayServerOutlet.h"
#include "net/SingularMgr.h"

namespace ballpark {

namespace {

// Gives 0 when there is no real-time server object, so the senders below can write the field
// without a null check of their own. The other small helpers here follow the same pattern, each
// with its own fallback value.
uint32_t MatchUID() {
    const RTPlayServerOutlet* rt = TINFO::RTPLAY_SERVER();
    return rt ? rt->GetMatchUID() : 0u;
}

E_REQUEST_GAME_TYPE RequestType() {
    const RTPlayServerOutlet* rt = TINFO::RTPLAY_SERVER();
    return rt ? rt->REQUEST_GAME_TYPE() : E_REQUEST_GAME_TYPE::eRGT_NONE;
}

int32_t EventLevel() {
    const RTPlayServerOutlet* rt = TINFO::RTPLAY_SERVER();
    return rt ? rt->EVENT_LEAGUE_LEVEL() : 0;
}

// The friend this match is played against, as ANS_FRIEND_BATTLE_RESPONSE stored it before the hop
// to the battle server. Without a friend manager the packet carries -1 instead of an index.
int32_t FriendTarget() {
    const FriendManager* friends = TINFO::friend_();
    return friends ? friends->m_BattleData.m_nTargetIndex : -1;
}

void EndFriendBattleMode() {
    if (FriendManager* friends = TINFO::friend_()) friends->m_bFriendBattleMode = false;
}

const TMatch* CurrentMatch() {
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    return matches ? matches->CURR_MATCH() : nullptr;
}

// Walks from the match manager to the match to its info, where each link may be null. A break
// anywhere in the chain reports the match as kMatchTypeRTPlay.
uint8_t MatchType() {
    const TMatch* match = CurrentMatch();
    const MATCH_INFO* info = match ? match->MINFO() : nullptr;
    return info ? static_cast<uint8_t>(info->m_MatchType) : NetworkClient::kMatchTypeRTPlay;
}

void TellAnalytics(uint8_t won) {
    if (SingularMgr* analytics = TINFO::singular()) analytics->MatchGameEnd(won);
}

}  // namespace

// Tells the server that this client has loaded the match. The return value is whether the packet
// went out.
bool NetworkClient::REQ_BSERVER_RTPLAY_LOAD_READY(int32_t nKind) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_RTPLAY_LOAD_READY, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(MatchUID());
    const bool sent = w->PacketEnd();
    // Only kind 1 is noted with the match watcher, and it is noted whether or not the send
    // succeeded.
    if (nKind == 1)
        if (MatchCheckManager* watch = TINFO::match_check()) watch->Send(PACKET_TYPE::R_BSERVER_RTPLAY_LOAD_READY);
    return sent;
}

// Reports the result of a match that ran to its end. One result byte is worked out first, then the
// request type picks the packet and its field order. The order of the Write calls is the packet's
// layout, so fields must not be swapped.
bool NetworkClient::_REQ_BSERVER_RTPLAY_GAMEEND() {
    if (!CheckConnect()) return false;
    const TMatch* match = CurrentMatch();
    const SD_MATCH_RESULT_INFO* record = match ? match->MATCH_RESULT() : nullptr;
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    // A loss is the starting value and stays when the match record or the account is missing.
    uint8_t result = static_cast<uint8_t>(GAME_END_RESULT_TYPE::E_LOSE);
    // A given-up match counts as a win here without a look at the score; this test has to come
    // before GetMatchResult.
    if (record && record->m_IsGiveUpMatch)
        result = static_cast<uint8_t>(GAME_END_RESULT_TYPE::E_WIN);
    else if (record && account)
        result = static_cast<uint8_t>(record->GetMatchResult(account->m_TeamDBKey, account->m_TeamIndex));
    // Analytics takes the reverse of the packet's byte: result 0 is told as 1, any other result as
    // 0. The call comes before the switch, so it is also made for a request type that sends
    // nothing.
    TellAnalytics(result == 0 ? 1 : 0);
    PacketWriter* w = WRITER();
    switch (RequestType()) {
        case E_REQUEST_GAME_TYPE::eRGT_FRIEND:
            // The mode flag is dropped before the send, so the client has left friend-battle mode
            // even if PacketEnd fails.
            EndFriendBattleMode();
            w->PacketPrepare(PACKET_TYPE::R_BSERVER_RTPLAY_FRIEND_GAME_END, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
            w->Write(MatchUID());
            w->Write(FriendTarget());
            w->Write(result);
            break;
        case E_REQUEST_GAME_TYPE::eRGT_EVENT:
            w->PacketPrepare(PACKET_TYPE::R_BSERVER_RTPLAY_EVENT_GAME_END, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
            w->Write(MatchUID());
            w->Write(static_cast<uint8_t>(1));
            w->Write(EventLevel());
            w->Write(result);
            break;
        case E_REQUEST_GAME_TYPE::eRGT_NORMAL:
            w->PacketPrepare(PACKET_TYPE::R_BSERVER_RTPLAY_GAME_END, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
            w->Write(MatchUID());
            w->Write(result);
            w->Write(MatchType());
            break;
        // No packet has been prepared on this path, so PacketEnd must not be reached.
        default: return false;
    }
    return w->PacketEnd();
}

// Counterpart of the normal end report for an opponent who stayed away. The result bytes are fixed
// here and do not come from the match record, and analytics is told a win. The friend packet
// carries 0 where the event and normal packets carry 1.
bool NetworkClient::_REQ_BSERVER_RTPLAY_LOST_GAMEEND() {
    if (!CheckConnect()) return false;
    TellAnalytics(1);
    PacketWriter* w = WRITER();
    switch (RequestType()) {
        case E_REQUEST_GAME_TYPE::eRGT_FRIEND:
            EndFriendBattleMode();
            w->PacketPrepare(PACKET_TYPE::R_BSERVER_RTPLAY_FRIEND_LOST_GAMEEND, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
            w->Write(MatchUID());
            w->Write(FriendTarget());
            w->Write(static_cast<uint8_t>(0));
            break;
        case E_REQUEST_GAME_TYPE::eRGT_EVENT:
            w->PacketPrepare(PACKET_TYPE::R_BSERVER_RTPLAY_EVENT_LOST_GAMEEND, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
            w->Write(MatchUID());
            w->Write(static_cast<uint8_t>(1));
            w->Write(EventLevel());
            w->Write(static_cast<uint8_t>(1));
            break;
        case E_REQUEST_GAME_TYPE::eRGT_NORMAL:
            w->PacketPrepare(PACKET_TYPE::R_BSERVER_RTPLAY_LOST_GAMEEND, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
            w->Write(MatchUID());
            w->Write(static_cast<uint8_t>(1));
            w->Write(MatchType());
            break;
        default: return false;
    }
    return w->PacketEnd();
}

// Carries nothing but the match UID, by which the server can tell which match the wait belonged
// to.
bool NetworkClient::_REQ_BSERVER_RTPLAY_LOST_WAIT_COMPLETE() {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_RTPLAY_LOST_WAIT_COMPLETE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(MatchUID());
    return w->PacketEnd();
}

bool NetworkClient::REQ_BSERVER_RTPLAY_DIRECTOR_UID_LOST() {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_RTPLAY_DIRECTOR_UID_LOST, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

// The wait display opened here stays up until the recover event below hides it. The UI event is
// pushed even when there is no UI object to show the wait.
void NetworkClient::EVENT_BSERVER_RTPLAY_MATCH_LOST() {
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Recv("E_BSERVER_MATCH_LOST");
    if (m_UI) m_UI->ShowWaitConnect("");
    PushUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_LOST_CONNECT);
}

void NetworkClient::EVENT_BSERVER_RTPLAY_MATCH_LOST_RECOVER() {
    if (m_UI) m_UI->HideWaitConnect();
    PushUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_LOST_RECOVER);
}

}  // namespace ballpark

// RTPlayManager: the play-action exchange of a real-time match and the turn snapshots. A decision
// that one client takes (a runner going on or stopping, a fielder's base call) is sent to the other
// client, whose player takes it over when he reaches the same decision: at once when it has already
// arrived, else he waits for it. Matching is by role and action together, first in arrival order.
#include "match/realtime/RTPlayManager.h"

#include <algorithm>

#include "engine/io/Binary.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"

namespace ballpark {

namespace {

bool Matches(const ST_RTPLAY_ACTION& entry, SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) {
    return entry.m_ePlayerRole == eRole && entry.m_eAction == eAction;
}

// The first entry of that role and action (the no-action value when none), taken out of a list or
// only looked up.
ST_RTPLAY_ACTION Find(const std::deque<ST_RTPLAY_ACTION>* list, SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) {
    if (!list) return ST_RTPLAY_ACTION();
    const auto it = std::find_if(list->begin(), list->end(), [&](const ST_RTPLAY_ACTION& e) { return Matches(e, eRole, eAction); });
    return it == list->end() ? ST_RTPLAY_ACTION() : *it;
}
ST_RTPLAY_ACTION Take(std::deque<ST_RTPLAY_ACTION>* list, SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) {
    if (!list) return ST_RTPLAY_ACTION();
    const auto it = std::find_if(list->begin(), list->end(), [&](const ST_RTPLAY_ACTION& e) { return Matches(e, eRole, eAction); });
    if (it == list->end()) return ST_RTPLAY_ACTION();
    const ST_RTPLAY_ACTION found = *it;
    list->erase(it);
    return found;
}

}  // namespace

void RTPlayManager::Clear() {
    ClearVSTeamInfo();
    m_MatchUID = 0;
    ClearReady();
    m_eBattleStatus = E_BATTLE_STATUS::eBS_NOT_EXIST;
    m_bAI_Battle = false;
    m_bMatchSucc = false;
    for (RTPLAY_TEAM& team : m_RTPlayTeam) team = RTPLAY_TEAM();
    ClearActionList();
    for (RTPlayTurnResult* snapshot : {&m_MyTurnStart, &m_MyTurnResult, &m_RecvTurnStart, &m_RecvTurnResult})
        snapshot->ClearResult();
}

int RTPlayManager::ListIndex(SIPLAYER_ROLE eRole) {
    const int role = static_cast<int>(eRole);
    return role >= 0 && role < kRoleLists ? role : -1;
}

void RTPlayManager::SEND_RTPLAY_ACTION(const ST_RTPLAY_ACTION& stAction) {
    PacketWriter* writer = NetworkClient::WRITER();
    if (!writer) return;
    BinaryWriter body;
    stAction.Write(body);
    // The other side's play waits for this decision: made while the connection is being got
    // back, it goes out once the server has taken this client back.
    if (NetworkClient* net = TINFO::NET_CLIENT(); net && net->KeepUntilResumed(PACKET_TYPE::R_BSERVER_RTPLAY_ACTION, body.ToArray()))
        return;
    writer->PacketPrepare(PACKET_TYPE::R_BSERVER_RTPLAY_ACTION, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    for (uint8_t b : body.ToArray()) writer->Write(b);
    writer->PacketEnd();
}

void RTPlayManager::RECV_RTPLAY_ACTION(PacketReader& reader) {
    ST_RTPLAY_ACTION stAction;
    stAction.m_eAction = static_cast<E_RTPLAY_ACTION>(reader.ReadByte());
    stAction.m_ePlayerRole = static_cast<SIPLAYER_ROLE>(reader.ReadByte());
    stAction.m_eResult = static_cast<E_RTPLAY_ACTION_RESULT>(reader.ReadByte());
    stAction.m_SyncFixedTime = reader.ReadFloat();
    if (const std::string why = stAction.Check(); !why.empty()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "RECV_RTPLAY_ACTION: refused a play action: " + why);
        return;
    }
    RECV_RTPLAY_ACTION(stAction);
}

void RTPlayManager::RECV_RTPLAY_ACTION(const ST_RTPLAY_ACTION& stAction) {
    const int index = ListIndex(stAction.m_ePlayerRole);
    if (index < 0) return;
    ActionList* received = &m_PlayRecvActionList[static_cast<std::size_t>(index)];
    // A real-time action belongs to the match that runs now.
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    TBAEPlayInfo* play = match ? match->TPLAY_INFO() : nullptr;
    if (stAction.m_eAction == E_RTPLAY_ACTION::eRA_RUNNER_EVENT_ADVANCE) {
        received->push_back(stAction);
        if (play) play->ProcessRTPlayAction(stAction);
        return;
    }
    if (!GetWaitRTPlayAction(stAction.m_ePlayerRole, stAction.m_eAction).IsNone()) {
        if (play) play->ProcessRTPlayAction(stAction);
        return;
    }
    received->push_back(stAction);
}

ST_RTPLAY_ACTION RTPlayManager::GetRecvRTPlayAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) {
    return Take(RecvList(eRole), eRole, eAction);
}

ST_RTPLAY_ACTION RTPlayManager::FindRecvRTPlayAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) const {
    const int index = ListIndex(eRole);
    return index < 0 ? ST_RTPLAY_ACTION() : Find(&m_PlayRecvActionList[static_cast<std::size_t>(index)], eRole, eAction);
}

void RTPlayManager::RemoveRecvRTPlayAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) {
    Take(RecvList(eRole), eRole, eAction);
}

void RTPlayManager::AddRTPlayWaitAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) {
    if (ActionList* waits = WaitList(eRole)) {
        ST_RTPLAY_ACTION wait;
        wait.m_eAction = eAction;
        wait.m_ePlayerRole = eRole;
        waits->push_back(wait);
    }
}

ST_RTPLAY_ACTION RTPlayManager::GetWaitRTPlayAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) {
    return Take(WaitList(eRole), eRole, eAction);
}

bool RTPlayManager::CheckAddWaitAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) const {
    const int index = ListIndex(eRole);
    return index >= 0 && !Find(&m_PlayWaitActionList[static_cast<std::size_t>(index)], eRole, eAction).IsNone();
}

void RTPlayManager::ClearActionList() {
    for (ActionList& list : m_PlayRecvActionList) list.clear();
    for (ActionList& list : m_PlayWaitActionList) list.clear();
    ClearTurnRecord();
}

}  // namespace ballpark

// TMatchPlayQRB9RTPlayAI: the play events of the mode, the turn result this client computes after
// every turn, and the turn report (N_BSERVER_RTPLAYAI_TURN_RESULT) with its queue for the time the
// connection is down.
#include "engine/io/Binary.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchRecordBuilder.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/players/PLAY_EVENT.h"
#include "match/realtime/TMatchPlayQRB9RTPlayAI.h"
#include "match/team/TBAEPlayInfo.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"

namespace ballpark {

using E = PLAY_EVENT;

void TMatchPlayQRB9RTPlayAI::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    switch (static_cast<E>(ePlayEvent)) {
        case E::ePE_TBA_BATTER_HIT_START:
        case E::ePE_TBA_BATTER_BUNT_HIT:
            if (m_PlayInfo) OnAIBatterSwingEvent(ePlayEvent == static_cast<int32_t>(E::ePE_TBA_BATTER_BUNT_HIT));
            return;
        case E::ePE_TBA_PTHROW_UPDATE:
            if (m_PlayInfo) OnAIPthrowUpdate();
            return;
        default: TMatchPlayQRB9RTPlay::OnPlayEvent(ePlayEvent, tbeObj); return;
    }
}

void TMatchPlayQRB9RTPlayAI::OnEnterAITurnResult() {
    TBAEPlayInfo& play = *m_PlayInfo;
    ClearReplayStatus();
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ClearFielderInfoLabel();
    const TURN_RECORD_SUMMARY record = MatchRecordBuilder::CalcTurnRecord(play, static_cast<uint8_t>(m_CurrentOutCount));
    // No pitcher change is asked for here: the substitute's side keeps its pitcher.
    CloseTurn(record);
    REQ_BSERVER_RTPLAYAI_TURN_RESULT();
    ApplyTurnRecord();
    ApplyRTTurnResult(false);
}

void TMatchPlayQRB9RTPlayAI::REQ_BSERVER_RTPLAYAI_TURN_RESULT() {
    const RTPlayManager* rt = RT();
    if (!rt) return;
    engine::BinaryWriter body;
    body.WriteUInt32(rt->GetMatchUID());
    WriteTurnLists(body, *rt);
    m_TurnReports.push_back(body.ToArray());
    FlushTurnReports();
}

void TMatchPlayQRB9RTPlayAI::FlushTurnReports() {
    // In their order, each once: a report leaves the queue only when the connection took it.
    while (!m_TurnReports.empty() && Send(PACKET_TYPE::N_BSERVER_RTPLAYAI_TURN_RESULT, m_TurnReports.front())) {
        m_TurnReports.pop_front();
        ++m_TurnReportsSent;
    }
}

}  // namespace ballpark

// Keeping the connection: the heartbeat, a lost connection got back on the connect timer's schedule
// or given up, the reconnection answer, the recovery after the application regained focus, the
// logout notice and the battle server's sample exchange.
#include <cmath>
#include <string>
#include <utility>

#include "engine/log/Console.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/Define.h"
#include "foundation/LOG_MANAGER.h"
#include "net/NetworkClient.h"
#include "net/NetworkHost.h"
#include "net/NetworkUI.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/TPClientNetwork.h"

namespace ballpark {

namespace {

// The reconnection-failed popup's text: the connection was given up.
constexpr uint32_t kReconnectFailText = 20021;

}  // namespace

// ---------------------------------------------------------------- a lost connection

const char* NetworkClient::ServerName(ESERVER_TYPE eType) {
    // A hop is named by where it leads: the one towards the battle server counts as the battle
    // server, and the remaining types fall to the game server.
    switch (eType) {
        case ESERVER_TYPE::eST_MAIN_SERVER: return "the main server";
        case ESERVER_TYPE::eST_GAME_2_BATTLE_CHANNEL:
        case ESERVER_TYPE::eST_BATTLE_CHANNEL: return "the battle server";
        default: return "the game server";
    }
}

// While the series runs the text ends in "; reconnecting". After giving up it carries the totals:
// 1 attempt and 12.4 seconds end it with "gave up after 1 attempt in 12 s", and 3 attempts use the
// plural.
std::string NetworkClient::LostConnection::Text(const std::string& during) const {
    std::string text = std::string(ServerName(m_eServerType)) + " at " + m_Address + " " + m_Loss + during;
    if (!m_bGaveUp) return text + "; reconnecting";
    const long seconds = std::lround(m_fGaveUpAfter);
    return text + "; gave up after " + std::to_string(m_nAttempts) + (m_nAttempts == 1 ? " attempt" : " attempts") +
           " in " + std::to_string(seconds) + " s";
}

// Opens the record of a loss, or leaves an open one alone. The link flag and the pending cause are
// consumed before that test, so a failed attempt cannot leave them behind for the next loss.
void NetworkClient::NoteLostConnection(const std::string& message) {
    const bool linkUp = std::exchange(m_bLinkUp, false);
    const std::string pending = std::exchange(m_PendingLoss, std::string());
    if (m_Lost.m_bActive && !m_Lost.m_bGaveUp) return;  // a failed attempt of the series under way
    // A record that was given up is replaced, so a new loss starts with its own address, start
    // time and cause. During a running series the first start time stays, which makes the reported
    // duration cover the whole outage.
    m_Lost = LostConnection();
    m_Lost.m_bActive = true;
    m_Lost.m_eServerType = m_eServerType;
    m_Lost.m_Address = m_ServerIP + ":" + std::to_string(m_ServerPort);
    m_Lost.m_fLostAt = Time::wallTime();
    // A cause noted beforehand wins over the message. Otherwise a link that was never up "could
    // not be reached", and one that was up either closed, when the message is empty, or was
    // dropped with the message in brackets.
    if (!pending.empty())
        m_Lost.m_Loss = pending;
    else if (!linkUp)
        m_Lost.m_Loss = "could not be reached" + (message.empty() ? std::string() : " (" + message + ")");
    else if (message.empty())
        m_Lost.m_Loss = "closed the connection";
    else
        m_Lost.m_Loss = "dropped the connection (" + message + ")";
}

void NetworkClient::ReconnectLater() {
    // When no further connect timer is created, the series ends here with the popup.
    if (CLIENT()->CreateConnectTimer()) return;
    GiveUpReconnection(false);
}

void NetworkClient::GiveUpReconnection(bool bPopupShown) {
    // This makes a second call harmless to the record: the totals and the popup belong to the
    // first call.
    if (!m_Lost.m_bActive || m_Lost.m_bGaveUp) return;
    m_Lost.m_bGaveUp = true;
    // No match resumes on this connection: what waited for it is dropped.
    m_KeptUntilResumed.clear();
    // The count has to be copied now, since EndLostConnection resets it for the next series.
    m_Lost.m_nAttempts = CLIENT()->CLIENT()->ConnectTryCount();
    m_Lost.m_fGaveUpAfter = Time::wallTime() - m_Lost.m_fLostAt;
    // Stopped by a box that says so already (an offline title's refused connect, say), it stays quiet.
    if (bPopupShown) return;
    Console::LogWarning("NetworkClient: " + m_Lost.Text());
    ClearMatchCheck();
    if (m_UI) m_UI->HideWaitConnect();
    // A box that already ends the connection keeps its own follow-up.
    if (m_UI && m_UI->IsPopupDisconnectCase()) return;
    ShowPopup(SystemString(kReconnectFailText), POPUP_CASE::ePC_RECONNECT_FAIL);
}

// True means the packet is queued here, and its callback runs when it is finally sent; false
// leaves the sending to the caller. Packets are kept on the battle channel alone, and there from
// the reconnection attempts until ANS_CLIENT_RECONNECT clears m_bResumeAwaited.
bool NetworkClient::KeepUntilResumed(PACKET_TYPE eType, const std::vector<uint8_t>& body, std::function<void()> sent) {
    if (m_eServerType != ESERVER_TYPE::eST_BATTLE_CHANNEL || !(IsReconnecting() || m_bResumeAwaited)) return false;
    m_KeptUntilResumed.push_back({eType, body, std::move(sent)});
    return true;
}

void NetworkClient::SendKeptPackets() {
    // The list is emptied into a temporary before the loop. A callback that keeps another packet
    // therefore adds to the new list and does not disturb the one being walked.
    for (KeptPacket& kept : std::exchange(m_KeptUntilResumed, {})) {
        PacketWriter* w = WRITER();
        w->PacketPrepare(kept.m_eType, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
        w->Write(kept.m_Body);
        // A packet that PacketEnd refuses is not queued again, and its callback does not run.
        if (w->PacketEnd() && kept.m_Sent) kept.m_Sent();
    }
}

void NetworkClient::EndLostConnection() {
    m_Lost = LostConnection();
    m_PendingLoss.clear();
    CLIENT()->CLIENT()->ResetConntectTryCount();
}

// ---------------------------------------------------------------- the heartbeat

void NetworkClient::SendPing() {
    // A paused host sends nothing, and the due time is left as it was.
    if (m_Host && m_Host->Pause()) return;
    if (m_eServerType == ESERVER_TYPE::eST_BATTLE_CHANNEL) {
        // The next beat is set before the connection test, so a beat without a connection still
        // uses up its interval.
        S().m_fHeartBeat = S().m_fNow + kBattleHeartBeatInterval;
        if (CheckConnect()) _REQ_BSERVER_CLIENT_PING();
        return;
    }
    S().m_fHeartBeat = S().m_fNow + kHeartBeatInterval;
    _REQ_CLIENT_PING();
}

bool NetworkClient::_REQ_CLIENT_PING() {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_CLIENT_PING, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

bool NetworkClient::_REQ_BSERVER_CLIENT_PING() {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_CLIENT_PING, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    // The match id is 0 when there is no host; the client's own running time follows it.
    w->Write(m_Host ? m_Host->GetMatchUID() : 0u);
    w->Write(Time::realtimeSinceStartup());
    return w->PacketEnd();
}

void NetworkClient::ANS_BSERVER_CLIENT_PING() {
    PacketReader* r = READER();
    // Neither value is used; reading them takes the answer's body off the reader.
    r->ReadByte();
    r->ReadFloat();
}

bool NetworkClient::_REQ_GAMEACCOUNT_RECONNECT() {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_CLIENT_RECONNECT, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(CLIENT()->GetConIndex());
    w->Write(UserIndex());
    return w->PacketEnd();
}

// Settles a resume. A refusal drops the kept packets and tears the match down; an acceptance sends
// them and then brings the client in line with the battle status the server reports.
void NetworkClient::ANS_CLIENT_RECONNECT() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    const auto status = static_cast<E_BATTLE_STATUS>(r->ReadByte());
    // This is cleared for both outcomes and before the kept packets go out, so the answer no
    // longer holds new packets back.
    m_bResumeAwaited = false;
    if (result != 0) {
        m_KeptUntilResumed.clear();
        if (m_UI) {
            m_UI->DisconnectForTutorial();
            m_UI->HideWaitConnect();
        }
        if (m_Host) {
            m_Host->DestoryCurrMatch();
            m_Host->ClearRTPlay();
            m_Host->StopAllSound();
        }
        if (m_UI) {
            m_UI->SetActiveBG(true);
            m_UI->DestroyUIGroup(TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME);
        }
        if (m_Host) m_Host->ApplyNormalTimeScale();
        // If a popup of this case is already up, it stays and no second one is raised.
        if (!IsPopupCase(POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED))
            ShowPopup(WithCode(SystemString(1101408), 2), POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED);
        return;
    }
    if (m_UI) m_UI->HideWaitConnect();
    // What the match built while the client was away goes first: the server has it before
    // anything this client answers to the notices it missed.
    SendKeptPackets();
    const E_BATTLE_STATUS local = m_Host ? m_Host->BattleStatus() : E_BATTLE_STATUS::eBS_NOT_EXIST;
    switch (status) {
        case E_BATTLE_STATUS::eBS_NOT_EXIST:
            // The server knows no match. The resume fails if the versus screen does not exist or
            // the match screen is current. If the versus screen is current, the client asks for a
            // match again; if it exists behind another screen, nothing is done.
            if (!(m_UI && m_UI->FindUI(TPUI_GROUP::eTG_VS_RTPLAY)) || IsCurrentUI(TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME))
                PushUIEvent(UI_EVENT::eUE_RECONNECT_FAIL);
            else if (IsCurrentUI(TPUI_GROUP::eTG_VS_RTPLAY))
                SEND_BSERVER_PLAYER_MATCH();
            break;
        case E_BATTLE_STATUS::eBS_WAIT:
            // The mismatch is only logged; the wait check below runs either way.
            if (local == E_BATTLE_STATUS::eBS_WAIT && !IsCurrentUI(TPUI_GROUP::eTG_VS_RTPLAY))
                LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " 서버 대기, 클라 대기이지만 RTPLAY UI가 아님!!");
            if (m_Host) m_Host->MatchCheckWait("reconnect");
            break;
        case E_BATTLE_STATUS::eBS_LOADING:
        case E_BATTLE_STATUS::eBS_LOADING_LOST:
            // When both sides are loading, the client reports its load state with 0. If the client
            // is in another state, the host checks the wait instead.
            if (local == E_BATTLE_STATUS::eBS_LOADING || local == E_BATTLE_STATUS::eBS_LOADING_LOST)
                REQ_BSERVER_RTPLAY_LOAD_READY(0);
            else if (m_Host)
                m_Host->MatchCheckWait("reconnect");
            break;
        default:
            break;
    }
}

void NetworkClient::OnApplicationFocus_ConnectServer(double nPassSeconds) {
    // A negative time means the length of the pause is unknown and is taken as the longest
    // game-server pause. The limit test below uses >=, so on the main and game servers this counts
    // as too long.
    if (nPassSeconds < 0) nPassSeconds = Define::MAX_GSERVER_PAUSE_TIME;
    ForceDisConnect();
    int32_t limit = Define::MAX_GSERVER_PAUSE_TIME;
    int32_t code = 1;
    // A box that already ends the connection stops the recovery on all server types but the main
    // server, where this value is not consulted.
    const bool disconnectCase = m_UI && m_UI->IsPopupDisconnectCase();
    switch (m_eServerType) {
        case ESERVER_TYPE::eST_BATTLE_CHANNEL:
            ClearMatchCheck();
            if (disconnectCase) return;
            limit = Define::MAX_BATTLE_PAUSE_TIME;
            code = 2;
            break;
        case ESERVER_TYPE::eST_GAME_CHANNEL:
            if (disconnectCase) return;
            code = 3;
            break;
        case ESERVER_TYPE::eST_MAIN_SERVER:
            // On the title screen the pause length does not matter: the client reconnects at once
            // and skips the limit and the overlay.
            if (IsCurrentUI(TPUI_GROUP::eTG_LOGO)) {
                RestartLostConnection();
                m_UI->UnlockTitleAfterFocus();
                return;
            }
            code = 1;
            break;
        default:  // the three hops
            if (disconnectCase) return;
            code = 4;
            break;
    }
    // Too long a pause gives up the session: the UI is cleared and the popup leads back to the
    // title, without a reconnection. The battle channel has a limit of its own.
    if (nPassSeconds >= limit) {
        if (m_UI) m_UI->ClearAllUI();
        ShowPopup(SystemString(20020), POPUP_CASE::ePC_ACCOUNT_TO_LOGO);
        return;
    }
    ShowWaitOverlay(code);
    RestartLostConnection();
}

void NetworkClient::RestartLostConnection() {
    // The connection found dropped is a new loss, with a schedule of its own.
    const bool linkUp = m_bLinkUp;
    // The old record must be ended first. With a series still active NoteLostConnection would
    // return early, and the new loss would inherit the old start time and attempt count.
    EndLostConnection();
    m_bLinkUp = linkUp;
    NoteLostConnection(std::string());
    ReconnectLater();
}

void NetworkClient::ANS_USER_LOGOUT() { ShowPopup(LocalString(20050), POPUP_CASE::ePC_USER_LOGOUT); }

bool NetworkClient::REQ_BSERVER_SAMPLE() {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_SAMPLE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    // The body is 11 bytes: the count 10, then the values 0 to 9. ANS_BSERVER_SAMPLE reads the
    // same shape back.
    w->Write(static_cast<uint8_t>(10));
    for (uint8_t i = 0; i < 10; ++i) w->Write(i);
    return w->PacketEnd();
}

void NetworkClient::ANS_BSERVER_SAMPLE() {
    PacketReader* r = READER();
    const uint8_t count = r->ReadByte();
    // The content is not compared; only a block shorter than its count is an error.
    if (r->ReadBytes(count).size() != count) throw PacketReadError("A_BSERVER_SAMPLE: fewer bytes than its count");
}

}  // namespace ballpark

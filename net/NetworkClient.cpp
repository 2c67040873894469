/*
 * Runs the client's link to its servers: it opens connections, performs the handshake, routes
 * incoming packets and reacts to losses. Update drives it each frame by draining the connection
 * layer and then checking deadlines. A Connected event sends the handshake request, and its answer
 * moves on according to m_eServerType, which also decides how a loss is treated. The layer and the
 * timing state live in the current EngineContext, not in the object, so clients in one context
 * share them. UI and host pointers may be null, and the helpers at the end allow for that.
 */
#include "net/NetworkClient.h"

#include "engine/context/EngineContext.h"
#include "engine/log/Console.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/WatchException.h"
#include "net/CryptoGraph.h"
#include "net/GamePotManager.h"
#include "net/NetworkHost.h"
#include "net/NetworkUI.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/ServerSettings.h"
#include "net/TAccountManager.h"
#include "net/TPClientNetwork.h"
#include "tables/NMStringTBL.h"
#include "tables/SISystemStringTBL.h"

namespace ballpark {

NetworkClient::State& NetworkClient::S() { return EngineContext::Current().Get<State>(); }

namespace {

// The client's connection layer. A network client destroyed after it (as its context goes) finds
// none.
struct LayerHolder {
    std::unique_ptr<TPClientNetwork> layer;
};

// The pointer returned may still be empty. CLIENT() fills it on first use, while the destructor
// asks here so that it does not create a layer just to take it down.
std::unique_ptr<TPClientNetwork>& Layer() { return EngineContext::Current().Get<LayerHolder>().layer; }

}  // namespace

// ---------------------------------------------------------------- start-up and the frame

TPClientNetwork* NetworkClient::CLIENT() {
    std::unique_ptr<TPClientNetwork>& layer = Layer();
    if (!layer) {
        layer = std::make_unique<TPClientNetwork>();
        layer->SOCKET_BUFFER_SIZE(8192);
        layer->RECV_BUFFER_SIZE(32768);
        layer->SEND_BUFFER_SIZE(8192);
        layer->InitializeClient();
        // The writer takes its buffer size and cipher from the layer, so it is initialised after
        // the layer has been set up.
        layer->WRITER()->Initialize(layer.get(), layer->SEND_BUFFER_SIZE(), layer->AESCIPHER());
    }
    return layer.get();
}

PacketWriter* NetworkClient::WRITER() { return CLIENT()->WRITER(); }
PacketReader* NetworkClient::READER() { return CLIENT()->READER(); }

void NetworkClient::Awake() {
    TPClientNetwork* layer = CLIENT();
    // Takes the receiver's place only when it is free, so a second client does not push out the
    // one already registered.
    if (layer->PACKET_INTERFACE() == nullptr) layer->PACKET_INTERFACE(this);
    S().m_fNow = Time::realtimeSinceStartup();
    S().m_fHeartBeat = S().m_fNow + kHeartBeatInterval;
    S().m_nConnectAnswerTimeOutMs = ServerSettings::ConnectAnswerTimeOutMs();
    layer->CLIENT()->reconnectSchedule = ServerSettings::Reconnect();
}

void NetworkClient::OnDestroy() {
    TPClientNetwork* layer = CLIENT();
    // Gives up the receiver's place only if this object holds it, and does so before the link is
    // closed.
    if (layer->PACKET_INTERFACE() == this) layer->PACKET_INTERFACE(nullptr);
    layer->ForceDisconnect();
}

NetworkClient::~NetworkClient() {
    // A client freed without OnDestroy (a wiped scene) must not stay the layer's receiver.
    if (!Layer()) return;
    // After a regular OnDestroy this is false and nothing is left to do. If another client has
    // since become the receiver, its connection is left alone.
    if (Layer()->PACKET_INTERFACE() == this) {
        Layer()->PACKET_INTERFACE(nullptr);
        Layer()->ForceDisconnect();
    }
}

void NetworkClient::OnApplicationQuit() { CLIENT()->OnApplicationQuit(); }

void NetworkClient::Update() {
    S().m_fNow = Time::realtimeSinceStartup();
    WatchException* watcher = R27_GLOBAL::WATCH_EXCEPTION();
    // Once the watcher holds an exception, the drain and both checks are skipped for as long as it
    // reports one; the ping and the pacing below still run.
    if (watcher == nullptr || !watcher->CheckHasException()) {
        try {
            // Drained before the deadline is tested, so a handshake answer handled in this frame
            // ends the wait before CheckConnectAnswer can time it out.
            CLIENT()->UpdateClient();
            CheckConnectAnswer();
            CheckLoginPhotoWait();
        } catch (...) {
            if (watcher) {
                watcher->SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::current_exception());
            } else {
                try {
                    // Rethrown only to sort it by type, so that a standard exception can be logged
                    // with its text.
                    throw;
                } catch (const std::exception& e) {
                    Console::LogError(std::string("NetworkClient: ") + e.what());
                } catch (...) {
                    Console::LogError("NetworkClient: an unknown error left the drain");
                }
            }
        }
    }
    // Needs the login as well as the link: during the handshake and sign-in no ping goes out, even
    // if the time is past due.
    if (IsConnected() && S().m_fHeartBeat < S().m_fNow && LoggedIn()) SendPing();
    // While a lost connection is got back, the frames come at a device's pace (the layer's wait).
    CLIENT()->PaceAsReconnecting(IsReconnecting());
}

// ---------------------------------------------------------------- connection control

void NetworkClient::SetSocketConnector(std::unique_ptr<SocketConnector> connector) {
    CLIENT()->CLIENT()->SetConnector(std::move(connector));
}

void NetworkClient::Connect(bool bReConnect) { ConnectByCheck(bReConnect); }

// An explicit connect first closes any running loss series and resume, then goes to the stored
// address. Connect(bool) does the same but drops the result.
bool NetworkClient::ConnectByCheck(bool bReConnect) {
    EndLostConnection();
    LeaveResume();
    return CLIENT()->Connect(m_ServerIP, m_ServerPort, bReConnect);
}

void NetworkClient::Connect(const std::string& hostName, int32_t port, bool bReConnect) {
    EndLostConnection();
    LeaveResume();
    // The address goes to the layer only. m_ServerIP and m_ServerPort keep their values, so a
    // later ConnectByCheck still uses the stored pair.
    CLIENT()->Connect(hostName, port, bReConnect);
}

void NetworkClient::ForceDisConnect() { CLIENT()->ForceDisconnect(); }
void NetworkClient::DisConnect() { CLIENT()->Disconnect(); }
void NetworkClient::KillThread() { CLIENT()->KillThread(); }
bool NetworkClient::IsConnected() const { return CLIENT()->IsConnected(); }
bool NetworkClient::CheckConnectedFocus() { return CLIENT()->CheckConnectedFocus(); }
void NetworkClient::SetConIndex(uint32_t uiConIndex) { CLIENT()->SetConIndex(uiConIndex); }
// Counts from the time sampled in the latest Awake or Update, not from the moment of the call.
void NetworkClient::ReSetSendPingTime() { S().m_fHeartBeat = S().m_fNow + kHeartBeatInterval; }

bool NetworkClient::CheckConnect() {
    if (CLIENT()->CheckConnected()) return true;
    if (m_UI) {
        m_UI->DisconnectForTutorial();
        m_UI->HideWaitConnect();
    }
    // This popup case also steers OnConnectionEvent: while it is open, a loss on a game or battle
    // channel or a hop gives up instead of reconnecting, and a new connection closes it.
    ShowPopup(WithCode(SystemString(1101408), 1), POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED);
    return false;
}

// ---------------------------------------------------------------- connection events

void NetworkClient::OnConnectionEvent(ORTCPEventType eventType, ORTCPEventParams& eventParams) {
    // An exception thrown midway is logged and ends the handling there, so later steps such as
    // scheduling the reconnect do not run.
    try {
        if (eventType == ORTCPEventType::Connected) {
            m_bLinkUp = true;
            // IsPopupCase is false without a UI, so m_UI needs no test of its own here.
            if (IsPopupCase(POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED)) m_UI->ClosePopupCase();
            _REQ_NET_CONNECT();
            return;
        }
        if (eventType != ORTCPEventType::Disconnected) return;
        // Ends the wait for the handshake answer, so its deadline cannot fire against the next
        // connection.
        S().m_bConnectAnswerAwaited = false;
        // A reconnect request that the loss cut off is asked again on the next connection.
        m_bResumeAwaited = false;
        KillThread();
        ClearMatchCheck();
        NoteLostConnection(eventParams.message);
        // Each branch either schedules a reconnect or, if the matching popup is already open,
        // gives up. The main server looks at a different popup case from the others.
        switch (m_eServerType) {
            case ESERVER_TYPE::eST_MAIN_SERVER:
                if (!IsPopupCase(POPUP_CASE::ePC_NOT_CONNECT_SERVER))
                    ReconnectLater();
                else
                    GiveUpReconnection(true);
                break;
            case ESERVER_TYPE::eST_BATTLE_CHANNEL:
            case ESERVER_TYPE::eST_GAME_CHANNEL: {
                const bool battle = m_eServerType == ESERVER_TYPE::eST_BATTLE_CHANNEL;
                // Gem purchases reported on the lost channel and not answered are reported again.
                if (!battle)
                    if (GamePotManager* publisher = TINFO::GamePot()) publisher->ConnectionLost();
                if (battle) ClearMatchCheck();
                // Tested before the overlay is raised, so giving up does not put a wait display
                // over the open popup.
                if (IsPopupCase(POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED)) {
                    GiveUpReconnection(true);
                    break;
                }
                // The overlay first: a schedule already spent takes it down again with its popup.
                if (m_UI && !m_UI->IsWaitConnectActive()) {
                    ShowWaitOverlay(battle ? kOverlayBattleLost : kOverlayGameLost);
                    // Pushed along with the overlay only, so further losses while it is still up
                    // do not repeat the event.
                    PushUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_DISCONNECTED);
                }
                ReconnectLater();
                break;
            }
            default:  // the three hops
                if (!IsPopupCase(POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED))
                    ReconnectLater();
                else
                    GiveUpReconnection(true);
                break;
        }
    } catch (const std::exception& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("익셉션이 발생하였습니다.!! 익셉션 = ") + e.what());
    }
}

bool NetworkClient::_REQ_NET_CONNECT() {
    ClearMatchCheck();
    TPClientNetwork* layer = CLIENT();
    PacketWriter* w = layer->WRITER();
    // Goes out unencrypted because its body hands over the cipher key: REQ_VERSION, sent after the
    // answer, is the first request here to use that cipher.
    w->PacketPrepare(PACKET_TYPE::NET_CONNECT, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(Guid::Parse(PacketWriter::strUUID()));
    w->Write(static_cast<uint8_t>(0));
    w->Write(layer->AESCIPHER()->GetKey());
    const bool sent = w->PacketEnd();
    // The wait starts only if the packet was sent; otherwise the due time below is ignored.
    S().m_bConnectAnswerAwaited = sent;
    // Milliseconds become seconds on the wall clock: 5000 gives a deadline 5.0 seconds ahead.
    // CheckConnectAnswer must compare with the same clock, not with m_fNow.
    S().m_fConnectAnswerDue = Time::wallTime() + static_cast<double>(S().m_nConnectAnswerTimeOutMs) / 1000.0;
    return sent;
}

void NetworkClient::CheckConnectAnswer() {
    if (!S().m_bConnectAnswerAwaited) return;
    if (!IsConnected()) {
        // Closed or replaced meanwhile: that connection's own path has taken over.
        S().m_bConnectAnswerAwaited = false;
        return;
    }
    if (Time::wallTime() < S().m_fConnectAnswerDue) return;
    // Cleared before closing, so one silent server is reported once and not on every frame.
    S().m_bConnectAnswerAwaited = false;
    const std::string silence = "accepted the connection but sent no answer within " +
                                std::to_string(S().m_nConnectAnswerTimeOutMs) + " ms";
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "NET_CONNECT_RESULT: the server " + m_ServerIP + ":" +
                                                   std::to_string(m_ServerPort) + " " + silence + "; closing it");
    // Stored before DisConnect so that the reason is in place by the time the loss is handled.
    m_PendingLoss = silence;
    DisConnect();
}

// Both fields are read before the result is judged. A refusal closes the link without ending the
// loss series. On success IsReconnecting has to be sampled before EndLostConnection, since the
// resume flag below depends on whether this connection replaced a lost one.
void NetworkClient::ANS_NET_CONNECT_RESULT() {
    S().m_bConnectAnswerAwaited = false;
    PacketReader* r = READER();
    const uint32_t index = r->ReadUInt32();
    const bool result = r->ReadBoolean();
    if (!result) {
        ForceDisConnect();
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " NET_CONNECT_RESULT FAILED!! CODE = False");
        return;
    }
    // A connection that takes the place of a lost one asks the server to take the client back.
    const bool bAfterLoss = IsReconnecting();
    // The handshake is answered: a lost connection is back, and a later loss starts a new series.
    EndLostConnection();
    // The type says why the connection was made. The hop types stand for a move between servers
    // and are replaced by the channel reached; the plain channel types mean the client was already
    // there and asks to be taken back.
    switch (m_eServerType) {
        case ESERVER_TYPE::eST_MAIN_SERVER:
            REQ_VERSION();
            if (m_Host) m_Host->ReStartStart();
            break;
        case ESERVER_TYPE::eST_MAIN_2_GAME_CHANNEL:
            SetConIndex(index);
            // Without a completed sign-in the type stays at the hop and the publisher login comes
            // first. Otherwise the client counts as on the game channel, even if no account can be
            // loaded and the settings event is pushed instead.
            if (!m_bAuthComplete) {
                OnGamePotLogin();
            } else {
                m_eServerType = ESERVER_TYPE::eST_GAME_CHANNEL;
                if (LoadAccount())
                    GameServerAccountLogin();
                else
                    PushUIEvent(UI_EVENT::eUE_ADVENCE_SETTING_OPEN);
            }
            break;
        case ESERVER_TYPE::eST_GAME_2_BATTLE_CHANNEL:
            SetConIndex(index);
            // Switched before the login request, so a loss from here on is treated as a battle
            // channel loss and not as a failed hop.
            m_eServerType = ESERVER_TYPE::eST_BATTLE_CHANNEL;
            REQ_BSERVER_LOGIN();
            break;
        case ESERVER_TYPE::eST_BATTLE_2_GAME_CHANNEL:
            SetConIndex(index);
            m_eServerType = ESERVER_TYPE::eST_GAME_CHANNEL;
            GameServerAccountLogin();
            break;
        case ESERVER_TYPE::eST_GAME_CHANNEL:
        case ESERVER_TYPE::eST_BATTLE_CHANNEL:
            // The request stands left of && so that it is sent in every case; bAfterLoss only
            // decides whether an answer is awaited as a resume. Swapping the operands would skip
            // the request when no loss came before.
            m_bResumeAwaited = _REQ_GAMEACCOUNT_RECONNECT() && bAfterLoss;
            SetConIndex(index);
            break;
    }
}

bool NetworkClient::REQ_VERSION() {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_VERSION, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
    w->Write(static_cast<uint8_t>(0));  // 1 on an iOS device; this client is never one
    w->WriteUnicode(ClientVersion());
    return w->PacketEnd();
}

void NetworkClient::ANS_VERSION() {
    uint8_t result = 0;
    try {
        result = READER()->ReadByte();
    } catch (...) {
        // Only a malformed packet becomes a bad-answer report; anything else is thrown on to the
        // caller.
        if (!PacketReader::IsMalformedPacket(std::current_exception())) throw;
        BadAnswer("A_VERSION", SystemString(20022));
        return;
    }
    if (result == 0) {
        if (m_UI) m_UI->StartTitlePatch();
    } else if (result == 1) {
        ShowPopup(LocalString(1100128), POPUP_CASE::ePC_NOT_VERSION_MATCH);
    } else {
        std::string text;
        // Puts the result code into the text, and falls back to the unformatted text if that
        // fails.
        if (!TryFormat(text, SystemString(20022), static_cast<int32_t>(result))) text = SystemString(20022);
        ShowPopup(text, POPUP_CASE::ePC_NETWORK_ERROR);
    }
}

bool NetworkClient::REQ_BSERVER_MATCH_ERROR(uint8_t errorType) {
    if (!IsConnected()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_MATCH_ERROR, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(errorType);
    return w->PacketEnd();
}

// ---------------------------------------------------------------- dispatch

void NetworkClient::OnProcessPacket(PKI_TYPE iType, uint16_t usPacketType, const std::vector<uint8_t>& pPacket,
                                    uint8_t btSequence) {
    // Types listed here never reach the group dispatchers. Those are asked in turn and the first
    // to claim the packet ends the search; m_DispachInterface sees only what is left, and without
    // one the packet is dropped.
    switch (static_cast<PACKET_TYPE>(usPacketType)) {
        case PACKET_TYPE::NET_CONNECT_RESULT: ANS_NET_CONNECT_RESULT(); return;
        case PACKET_TYPE::A_VERSION: ANS_VERSION(); return;
        case PACKET_TYPE::A_CLIENT_RECONNECT: ANS_CLIENT_RECONNECT(); return;
        case PACKET_TYPE::A_BSERVER_CLIENT_PING: ANS_BSERVER_CLIENT_PING(); return;
        case PACKET_TYPE::E_USER_LOGOUT: ANS_USER_LOGOUT(); return;
        case PACKET_TYPE::A_SHOP_SPECIAL_ITEM_LIST: ANS_SHOP_SPECIAL_ITEM_LIST(); return;
        case PACKET_TYPE::A_STATISTICS_SELECT: ANS_STATISTICS_SELECT(); return;
        default:
            if (DispatchFriend(usPacketType)) return;
            if (DispatchSignIn(usPacketType)) return;
            if (DispatchLobby(usPacketType)) return;
            if (DispatchBattle(usPacketType)) return;
            if (m_DispachInterface) m_DispachInterface->OnProcessPacket(iType, usPacketType, pPacket, btSequence);
            return;
    }
}

// ---------------------------------------------------------------- helpers

std::string NetworkClient::SystemString(uint32_t id) {
    try {
        // A null table ends like a thrown error: id 20022 comes back as "20022", so callers still
        // get some text.
        if (SISystemStringTBL* strings = TINFO::si_string()) return strings->GetString(id);
    } catch (const std::exception&) {
        // The built-in system strings are missing: the id stands in for the text.
    }
    return std::to_string(id);
}

std::string NetworkClient::LocalString(uint32_t id) { return NMStringTBL::GetString(id); }

std::string NetworkClient::WithCode(const std::string& text, int32_t code) {
    std::string out;
    // For example "Lost" with code 1 gives "Lost No.1"; if formatting fails the text is returned
    // without the code.
    return TryFormat(out, "{0} No.{1}", text, code) ? out : text;
}

void NetworkClient::ShowPopup(const std::string& text, POPUP_CASE ePopupCase) {
    if (m_UI) m_UI->ShowPopup(text, ePopupCase);
}

// False when there is no UI, which sends losses in OnConnectionEvent down the reconnect path.
bool NetworkClient::IsPopupCase(POPUP_CASE ePopupCase) const { return m_UI && m_UI->IsPopupCase(ePopupCase); }

bool NetworkClient::IsCurrentUI(TPUI_GROUP eGroup) const { return m_UI && m_UI->IsCurrentUI(eGroup); }

void NetworkClient::PushUIEvent(UI_EVENT eEvent, uint32_t param) {
    if (m_UI) m_UI->PushUIEvent(eEvent, param);
}

void NetworkClient::ShowWaitOverlay(int32_t code) {
    // An overlay already showing keeps its first code; a later call does not change the text.
    if (!m_UI || m_UI->IsWaitConnectActive()) return;
    std::string text;
    if (!TryFormat(text, SystemString(20018), code)) text = SystemString(20018);
    m_UI->ShowWaitConnect(text);
}

void NetworkClient::ClearMatchCheck() {
    if (m_Host) m_Host->MatchCheckClear();
}

// The fallback is also what REQ_VERSION sends to the server when no host is set.
std::string NetworkClient::ClientVersion() const { return m_Host ? m_Host->ClientVersion() : "0.0.0"; }

bool NetworkClient::LoggedIn() {
    TAccountManager* account = TINFO::ACCOUNT();
    // Counts as not logged in while there is no account manager, which holds back the ping in
    // Update.
    return account && account->ACCOUNT_INFO().m_bLogin;
}

uint32_t NetworkClient::UserIndex() {
    TAccountManager* account = TINFO::ACCOUNT();
    // 0 means no account manager, though a record whose index is still 0 looks the same.
    return account ? account->ACCOUNT_INFO().m_UserIndex : 0;
}

}  // namespace ballpark

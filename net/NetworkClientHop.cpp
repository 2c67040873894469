// The hops between servers: main server -> game channel, game channel -> battle server, battle
// server -> game channel. A hop answer with result 0 closes the current connection and connects to
// the address it carries; a failed answer shows its popup and keeps the current connection.
#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"
#include "net/NetworkClient.h"
#include "net/NetworkHost.h"
#include "net/NetworkUI.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"

namespace ballpark {

// Moves the client from one server to the next by pairs of request and answer. A request builds
// its packet in the client's writer and returns what PacketEnd reports; the matching answer reads
// result, IPv4 address and port in that order. On result 0 the old connection is dropped first,
// and HopTo then records the new target and server type and connects. BadAnswer covers a channel
// answer whose bytes cannot be read, and it disconnects as well.
std::string NetworkClient::IPv4Text(uint32_t ipv4) {
    // The lowest byte comes first in the text: 0x04030201 yields the parts 1, 2, 3 and 4 in that
    // order.
    return std::to_string(ipv4 & 0xFF) + "." + std::to_string((ipv4 >> 8) & 0xFF) + "." +
           std::to_string((ipv4 >> 16) & 0xFF) + "." + std::to_string(ipv4 >> 24);
}

// The target and the server type are members that must be set before Connect, which is given no
// address here. NoteLostConnection later builds its record from the same three members, so they
// have to name the server being connected to.
void NetworkClient::HopTo(uint32_t ipv4, uint16_t port, ESERVER_TYPE eType) {
    m_ServerIP = IPv4Text(ipv4);
    m_ServerPort = port;
    m_eServerType = eType;
    ReSetSendPingTime();
    Connect(true);
}

// Unlike the other two requests, this one does not test the connection first. The body is six zero
// bytes, the same as in REQ_GSERVER_CHANNEL_INFO.
bool NetworkClient::REQ_CHANNEL_INFO() {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_CHANNEL_INFO, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(static_cast<uint32_t>(0));
    w->Write(static_cast<uint16_t>(0));
    return w->PacketEnd();
}

void NetworkClient::ANS_CHANNEL_INFO() {
    PacketReader* r = READER();
    uint8_t result = 0;
    uint32_t address = 0;
    uint16_t port = 0;
    std::string message;
    try {
        result = r->ReadByte();
        address = r->ReadUInt32();
        port = r->ReadUInt16();
        // The value is unused, but it must be read to bring the reader to the message that follows
        // it.
        r->ReadUInt16();
        // The message is read for result 1 alone; for other results nothing past the fixed fields
        // is touched.
        if (result == 1) message = r->ReadString();
    } catch (...) {
        // Only a malformed packet is turned into a popup; any other exception goes on to the
        // caller unchanged.
        if (!PacketReader::IsMalformedPacket(std::current_exception())) throw;
        BadAnswer("A_CHANNEL_INFO", LocalString(1101399));
        return;
    }
    if (result == 0) {
        ForceDisConnect();
        if (m_UI) {
            m_UI->OnPlayEventCurrentUI(kPlayEventChannelHop);
            m_UI->ShowFullLoadingWin(true);
        }
        HopTo(address, port, ESERVER_TYPE::eST_MAIN_2_GAME_CHANNEL);
        return;
    }
    std::string text;
    if (result == 1) {
        // The server's own message wins. Without one the table text is formatted with code 1, and
        // if it cannot be formatted it is shown as it stands. Any other failure, such as result 7,
        // puts its number into the general error text.
        if (!message.empty())
            text = message;
        else if (!TryFormat(text, LocalString(1101400), 1))
            text = LocalString(1101400);
    } else if (!TryFormat(text, LocalString(1101399), static_cast<int32_t>(result))) {
        text = LocalString(1101399);
    }
    ShowPopup(text, POPUP_CASE::ePC_NETWORK_ERROR);
}

// The format is looked up by the caller, so each packet can bring its own text; the code filled in
// is the fixed kMalformedAnswerCode, as no result from the packet can be relied on.
void NetworkClient::BadAnswer(const char* packet, const std::string& format) {
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string(packet) + ": the answer is malformed; the client disconnects");
    ForceDisConnect();
    std::string text;
    if (!TryFormat(text, format, kMalformedAnswerCode)) text = format;
    ShowPopup(text, POPUP_CASE::ePC_NETWORK_ERROR);
}

bool NetworkClient::REQ_BATTLE_SERVER_INFO(uint32_t nGameType) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BATTLE_SERVER_INFO, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(nGameType);
    w->Write(static_cast<uint16_t>(0));
    return w->PacketEnd();
}

void NetworkClient::ANS_BATTLE_SERVER_INFO() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    const uint32_t address = r->ReadUInt32();
    const uint16_t port = r->ReadUInt16();
    // Result 0 hops. Results 1 to 3 share one text without a number, while 4 and above show the
    // number, so a result of 4 appears in the popup as 4.
    if (result == 0) {
        ForceDisConnect();
        HopTo(address, port, ESERVER_TYPE::eST_GAME_2_BATTLE_CHANNEL);
    } else if (result <= 3) {
        ShowPopup(LocalString(1100107), POPUP_CASE::ePC_BSERVER_NOT_SERVICE);
    } else {
        std::string text;
        if (!TryFormat(text, LocalString(1100108), static_cast<int32_t>(result))) text = LocalString(1100108);
        ShowPopup(text, POPUP_CASE::ePC_BSERVER_NOT_SERVICE);
    }
}

bool NetworkClient::REQ_GSERVER_CHANNEL_INFO() {
    // The background is raised before the connection test, so it is up even when the method
    // returns false.
    if (m_UI) m_UI->ShowBackgroundImage(true);
    if (!CheckConnect()) return false;
    // The type leaves eST_BATTLE_CHANNEL as soon as the client asks to go. From then on
    // KeepUntilResumed refuses packets, because it keeps them for the battle channel alone.
    if (m_eServerType == ESERVER_TYPE::eST_BATTLE_CHANNEL) m_eServerType = ESERVER_TYPE::eST_BATTLE_2_GAME_CHANNEL;
    if (m_Host && m_Host->RequestGameType() == E_REQUEST_GAME_TYPE::eRGT_FRIEND) m_Host->RestoreLeagueLevel();
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_GSERVER_CHANNEL_INFO, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(static_cast<uint32_t>(0));
    w->Write(static_cast<uint16_t>(0));
    // The outcome is held so that ClearMatchCheck runs whether or not the packet went out.
    const bool sent = w->PacketEnd();
    ClearMatchCheck();
    return sent;
}

void NetworkClient::ANS_GSERVER_CHANNEL_INFO(bool bResult) {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    const uint32_t address = r->ReadUInt32();
    const uint16_t port = r->ReadUInt16();
    if (result != 0) {
        ShowPopup(SystemString(result == 1 ? 1101354 : 1101355), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        return;
    }
    ForceDisConnect();
    if (m_Host) {
        m_Host->MatchCheckBattleState(false);
        m_Host->ClearRTPlay();
    }
    // bResult is the caller's flag and not the server's result. True clears the match play in the
    // UI; false queues the move from the lobby to the main screen.
    if (bResult) {
        if (m_UI) m_UI->ClearMatchPlay();
    } else {
        PushUIEvent(UI_EVENT::eUE_RTLOBBY_2_MAIN);
    }
    HopTo(address, port, ESERVER_TYPE::eST_BATTLE_2_GAME_CHANNEL);
}

}  // namespace ballpark

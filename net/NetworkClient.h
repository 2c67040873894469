#pragma once
// The game's server client: a scene component on "GameManager/NetworkManager" that owns the one packet
// writer, reached as TINFO::NET_CLIENT().
// (Least form: the connection flag, the writer and the connection guard; the connection work adds
// the transport, the drain, the heartbeat and the dispatch.)
#include <memory>

#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "net/PacketInterface.h"
#include "net/PacketWriter.h"

namespace ballpark {

#define ENUM_TYPE enumConnectServerType
#define ENUM_BASE int32_t
#define ENUM_DEF "net/enumConnectServerType.def"
#include "engine/enum/EnumDefine.inc"

class NetworkClient : public Cloneable<NetworkClient> {
public:
    NetworkClient() = default;

    // The single packet writer of the connection.
    static PacketWriter* WRITER();

    // True when the transport is connected.
    bool IsConnected() const { return m_bConnected; }
    // True when connected; otherwise shows the not-connected popup and returns false.
    bool CheckConnect();
    void DisConnect() { m_bConnected = false; }

    // The receiver of every packet and connection event the client does not handle itself (borrowed).
    void SetPacketInterface(PacketInterface* pInterface) { m_DispachInterface = pInterface; }
    PacketInterface* PACKET_INTERFACE() const { return m_DispachInterface; }

    // Whether the connection is still usable after a focus change: with no transport, only a
    // connected client's is.
    bool CheckConnectedFocus() const { return m_bConnected; }
    // Recovery after the application regained focus, given the seconds without focus: the client
    // disconnects; reconnecting, returning to the title or restarting the connect timer by server
    // kind belong to the connection work, which has no transport to act on yet.
    void OnApplicationFocus_ConnectServer(double nPassSeconds);
    // Closes the current connection at once.
    void ForceDisConnect() { m_bConnected = false; }
    // Sends R_BSERVER_MATCH_ERROR (unencrypted, one byte: the error type) while connected; otherwise
    // nothing.
    void REQ_BSERVER_MATCH_ERROR(uint8_t errorType);

    // The configured server connection kind; the patch flow reads it to choose the patch storage.
    enumConnectServerType m_eConnectServerType = enumConnectServerType::Service;

    // Until the transport exists, its state is set from outside.
    void SetConnected(bool value) { m_bConnected = value; }

private:
    bool m_bConnected = false;
    PacketInterface* m_DispachInterface = nullptr;
};

}  // namespace ballpark

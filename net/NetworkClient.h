#pragma once
// The game's server client: a scene component on "GameManager/NetworkManager" that owns the one packet
// writer, reached as TINFO::NET_CLIENT().
// It holds the connection flag, the writer and the connection guard; it has no transport, drain,
// heartbeat or dispatch.
#include <memory>

#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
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

    // The configured server connection kind; the patch flow reads it to choose the patch storage.
    enumConnectServerType m_eConnectServerType = enumConnectServerType::Service;

    // Until the transport exists, its state is set from outside.
    void SetConnected(bool value) { m_bConnected = value; }

private:
    bool m_bConnected = false;
};

}  // namespace ballpark

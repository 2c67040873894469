#pragma once
// The receiver of connection events and packets. The network client is the first receiver; what it
// does not handle itself it passes unchanged to its dispatch interface, the scene host.
//
// OnProcessPacket is called once per accepted frame with the plain body; while it runs, the shared
// PacketReader (NetworkClient::READER()) is positioned at the start of that body. A receiver that
// needs the bytes after the call keeps a copy.
#include <cstdint>
#include <vector>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "net/ORTCPEventType.h"

namespace ballpark {

class ORTCPEventParams;

// The source kind passed with each delivered packet; the connection layer always passes
// ePKIT_TCP_NETWORK.
#define ENUM_TYPE PKI_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "net/PKI_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class PacketInterface {
public:
    virtual ~PacketInterface() = default;
    virtual void OnConnectionEvent(ORTCPEventType eventType, ORTCPEventParams& eventParams) = 0;
    virtual void OnProcessPacket(PKI_TYPE iType, uint16_t usPacketType, const std::vector<uint8_t>& pPacket,
                                 uint8_t btSequence) = 0;
};

}  // namespace ballpark

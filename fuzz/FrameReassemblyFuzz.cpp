// The connection layer cutting a received byte stream into frames: arbitrary bytes, handed over in
// pieces as the read thread would, are cut, checked, opened and delivered, and each delivered body is
// read in several ways. Nothing may crash; a size below the header closes the connection.
#include <memory>

#include "fuzz/FuzzSupport.h"
#include "net/ORTCPClient.h"
#include "net/PacketReader.h"
#include "net/TPClientNetwork.h"

using namespace ballpark;

namespace {

// Reads each body as the packet type picks: strings, numbers, fixed strings, GUIDs and raw bytes.
class ReadingInterface : public PacketInterface {
public:
    explicit ReadingInterface(PacketReader*& reader) : m_reader(reader) {}
    void OnConnectionEvent(ORTCPEventType, ORTCPEventParams&) override {}
    void OnProcessPacket(PKI_TYPE, uint16_t type, const std::vector<uint8_t>& body, uint8_t) override {
        if (m_reader->Remaining() != body.size()) std::abort();
        switch (type % 5) {
            case 0: m_reader->ReadString(); m_reader->ReadString(); break;
            case 1: m_reader->ReadUInt32(); m_reader->ReadBoolean(); m_reader->ReadFloat(); break;
            case 2: m_reader->ReadFixedString(static_cast<int32_t>(type % 33)); break;
            case 3: m_reader->ReadGuid(); m_reader->ReadInt64(); break;
            default: m_reader->ReadBytes(static_cast<int32_t>(type)); break;
        }
    }

private:
    PacketReader*& m_reader;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static PacketReader* reader = nullptr;
    static ReadingInterface sink(reader);
    static TPClientNetwork* layer = [] {
        auto* made = new TPClientNetwork();
        made->InitializeClient();
        made->PACKET_INTERFACE(&sink);
        reader = made->READER();
        return made;
    }();
    // Every input is a fresh connection: both counters and the reassembly buffer start again.
    ORTCPEventParams connected;
    layer->OnConnectionEvent(ORTCPEventType::Connected, connected);
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 64;
    for (std::size_t at = 1; at < size; at += piece) {
        ORTCPEventParams params;
        params.packet = std::make_unique<ORSocketPacket>();
        params.packet->bytes.assign(data + at, data + std::min(size, at + piece));
        params.packet->bytesCount = static_cast<int32_t>(params.packet->bytes.size());
        layer->OnDataReceived(params);
    }
    if (reader->IsReading()) std::abort();  // the reader is released after every delivery
    layer->UpdateClient();                  // a closed stream's Disconnected
    return 0;
}

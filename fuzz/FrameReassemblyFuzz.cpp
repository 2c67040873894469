// A received byte stream through the whole receiving path: the transport's read thread takes the
// bytes from a stream in pieces, queues them and the drain hands them to the connection layer, which
// cuts, checks, opens and delivers the frames; each delivered body is read in several ways. Nothing
// may crash or hang, and every input ends with exactly one Disconnected: at the end of the stream,
// or earlier when a size below the header closes the connection.
//
// The first byte picks the piece size (its low six bits, plus one) and how many pieces the read
// thread queues before each drain (its top two bits, plus one), so pieces that join in the queue are
// tried too. The read thread may read only what the drain loop has let through, so an input is cut
// and drained the same way on every run.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "fuzz/FuzzSupport.h"
#include "net/ORTCPClient.h"
#include "net/PacketReader.h"
#include "net/SocketStream.h"
#include "net/TPClientNetwork.h"

using namespace ballpark;

namespace {

// Reads each body as the packet type picks: strings, numbers, fixed strings, GUIDs and raw bytes.
class ReadingInterface : public PacketInterface {
public:
    explicit ReadingInterface(PacketReader*& reader) : m_reader(reader) {}
    void OnConnectionEvent(ORTCPEventType eventType, ORTCPEventParams&) override {
        if (eventType == ORTCPEventType::Disconnected) ++disconnects;
    }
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
    int disconnects = 0;

private:
    PacketReader*& m_reader;
};

// The input as a peer's stream: the read thread may read up to the bytes let through so far, in
// reads of at most one piece; after the last byte it reads the peer's close.
class InputStream : public SocketStream {
public:
    InputStream(const std::uint8_t* data, std::size_t size, std::size_t piece)
        : m_data(data), m_size(size), m_piece(piece) {}

    bool WaitReadable(int timeoutMs) override {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return ReadableLocked(); });
    }
    std::size_t Read(std::uint8_t* buffer, std::size_t count) override {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_shut || m_read >= m_size) return 0;
        const std::size_t n = std::min({count, m_piece, m_allowed - m_read});
        std::memcpy(buffer, m_data + m_read, n);
        m_read += n;
        return n;
    }
    void Write(const std::uint8_t*, std::size_t) override {}
    void Shutdown() override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_shut = true;
        m_changed.notify_all();
    }
    bool IsPeerClosed() override {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_shut || m_read >= m_size;
    }
    // No frame loop waits on the target's client.
    std::size_t Unread() override { return 0; }

    // Lets the next `pieces` pieces through; the number of bytes that adds.
    std::size_t Allow(std::size_t pieces) {
        std::lock_guard<std::mutex> lock(m_lock);
        const std::size_t before = m_allowed;
        m_allowed = std::min(m_size, m_allowed + pieces * m_piece);
        m_changed.notify_all();
        return m_allowed - before;
    }
    bool AllAllowed() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_allowed >= m_size;
    }

private:
    bool ReadableLocked() const { return m_shut || m_read >= m_size || m_read < m_allowed; }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_piece;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::size_t m_allowed = 0;
    std::size_t m_read = 0;
    bool m_shut = false;
};

// Connects at once to the stream it was given last.
class InputConnector : public SocketConnector {
public:
    class Connect : public SocketConnect {
    public:
        explicit Connect(std::shared_ptr<SocketStream> stream) : m_stream(std::move(stream)) {}
        Progress Poll() override { return Progress::Connected; }
        std::string Error() const override { return {}; }
        std::shared_ptr<SocketStream> TakeStream() override { return std::move(m_stream); }

    private:
        std::shared_ptr<SocketStream> m_stream;
    };
    std::unique_ptr<SocketConnect> BeginConnect(const std::string&, int32_t) override {
        return std::make_unique<Connect>(next);
    }
    std::shared_ptr<SocketStream> next;
};

// Waits (bounded) until the condition holds; a stream that never gets there is a hang.
template <class Condition>
void WaitFor(Condition&& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) std::abort();
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (size == 0) return 0;
    static PacketReader* reader = nullptr;
    static ReadingInterface sink(reader);
    static InputConnector* connector = nullptr;
    static TPClientNetwork* layer = [] {
        auto owned = std::make_unique<InputConnector>();
        connector = owned.get();
        auto* made = new TPClientNetwork();
        made->InitializeClient(std::move(owned));
        made->PACKET_INTERFACE(&sink);
        reader = made->READER();
        return made;
    }();
    const std::size_t piece = 1 + data[0] % 64;
    const std::size_t perDrain = 1 + (data[0] >> 6);
    auto stream = std::make_shared<InputStream>(data + 1, size - 1, piece);
    connector->next = stream;

    // Every input is a fresh connection: both counters and the reassembly buffer start again.
    const int disconnectsBefore = sink.disconnects;
    if (!layer->Connect("input", 1, false)) std::abort();
    ORTCPClient& transport = *layer->CLIENT();
    while (layer->IsConnected() && !stream->AllAllowed()) {
        const std::size_t allowed = stream->Allow(perDrain);
        WaitFor([&] { return transport.QueuedBytes() == allowed || !layer->IsConnected(); });
        // The read thread queues a chunk a moment before its event: drain until both are handed over.
        WaitFor([&] {
            layer->UpdateClient();
            return transport.QueuedBytes() == 0 || !layer->IsConnected();
        });
        if (reader->IsReading()) std::abort();  // the reader is released after every delivery
    }
    WaitFor([&] {
        layer->UpdateClient();
        return sink.disconnects > disconnectsBefore;
    });
    layer->UpdateClient();
    if (sink.disconnects != disconnectsBefore + 1) std::abort();
    if (transport.QueuedBytes() != 0) std::abort();
    return 0;
}

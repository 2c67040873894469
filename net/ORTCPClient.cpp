/*
 * Runs a connection from attempt to close, with the connection serial as the thread that ties it
 * together. StartAttempt and the closing calls raise the serial; the read thread compares it
 * before it queues anything, and so learns that its connection is over. Bytes and events wait in
 * two queues, and DrainEvents pairs each DataReceived event with a chunk of the same serial.
 * Closing happens in two stages: the stream is shut at once, while the stream object is released
 * when the closing event is drained. Finished threads are set aside and joined later, so a frame
 * does not wait for one.
 */
#include "net/ORTCPClient.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/log/Console.h"
#include "engine/loop/IoWait.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/time/Time.h"
#include "engine/scene/Scene.h"
#include "net/ORTimer.h"
#include "net/TcpSocket.h"

namespace ballpark {

namespace {

// Deadlines use the steady clock, so a change of the system's time neither shortens nor prolongs
// an attempt.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Depth of the drain, restored when an owner callback throws.
class DrainScope {
public:
    explicit DrainScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~DrainScope() { --m_depth; }
    DrainScope(const DrainScope&) = delete;
    DrainScope& operator=(const DrainScope&) = delete;

private:
    int& m_depth;
};

}  // namespace

ORTCPClient::ORTCPClient(std::unique_ptr<SocketConnector> connector)
    : m_Connector(connector ? std::move(connector) : std::make_unique<TcpSocketConnector>()),
      m_Wake(engine::IoWait::Event()) {}

ORTCPClient::~ORTCPClient() {
    {
        std::lock_guard<std::mutex> guard(m_EventLock);
        // Raised under the event lock, so a read thread that is just reporting finishes first and
        // a later one sees that its connection is over.
        m_uiSerial.fetch_add(1);
    }
    m_Attempt.reset();
    if (_client) _client->Shutdown();
    StopReadThread();
    // Waits for the threads, because ReadData uses this object's members until it ends, and
    // destroying a std::thread that is still joinable terminates the program.
    JoinStoppedThreads(true);
    // A timer still waiting fires into nothing and removes itself.
    for (Ref<ORTimer>& timer : m_Timers)
        if (ORTimer* t = timer.get()) t->timerInterface = nullptr;
}

void ORTCPClient::SetConnector(std::unique_ptr<SocketConnector> connector) {
    if (connector) m_Connector = std::move(connector);
}

// ---------------------------------------------------------------- connecting

bool ORTCPClient::ConnectWithTimeOut(const std::string& host, int32_t portNumber, int32_t timeOut, bool bReConnect) {
    if (_state.load() == ORTCPClientState::stConnected) return true;
    // Reset after the connected check: a call made while connected changes nothing, the count of
    // timer attempts included.
    m_nConnectTryCount = 0;
    return StartAttempt(host, portNumber, timeOut, bReConnect);
}

bool ORTCPClient::StartAttempt(const std::string& host, int32_t portNumber, int32_t timeOut, bool bReConnect) {
    if (_state.load() == ORTCPClientState::stConnected) return true;
    try {
        hostname = host;
        port = portNumber;
        m_Attempt.reset();
        CloseSocket();
        {
            std::lock_guard<std::mutex> guard(m_EventLock);
            // CloseSocket does not wait for the old read thread, which may still have queued an
            // event. Raising the serial and clearing the events under one lock removes those and
            // keeps later ones out.
            m_uiSerial.fetch_add(1);
            _state.store(ORTCPClientState::stConnecting);
            _events.clear();
        }
        {
            std::lock_guard<std::mutex> guard(m_PacketLock);
            // Must follow the raised serial: the read thread compares the serial under this lock
            // before it adds a chunk, so nothing old can arrive after the clearing.
            _packets.clear();
            m_QueuedBytes = 0;
        }
        m_bAttemptReConnect = bReConnect;
        // Milliseconds become seconds: 2000 sets the deadline 2.0 s ahead. A negative time-out
        // counts as 0, so an attempt still pending at its first poll fails there.
        m_fAttemptDeadline = SteadySeconds() + std::max(0, timeOut) / 1000.0;
        m_Attempt = m_Connector->BeginConnect(host, portNumber);
        // The attempt's own outcome: a connection that is made and closed again at once (its read
        // thread met the end of the stream already) was still made, and its Disconnected follows.
        if (!PollAttempt()) return false;
    } catch (const std::exception& e) {
        Console::LogWarning(std::string("ConnectWithTimeOut ") + e.what());
        m_Attempt.reset();
        FailAttempt(e.what(), false);
        return false;
    }
    return true;
}

bool ORTCPClient::Connect(bool bReconnect) { return ConnectWithTimeOut(hostname, port, 2000, bReconnect); }

bool ORTCPClient::PollAttempt() {
    // No attempt under way is no failure, so UpdateClient can call this in every frame.
    if (!m_Attempt) return true;
    switch (m_Attempt->Poll()) {
        case SocketConnect::Progress::Connected: {
            std::shared_ptr<SocketStream> stream = m_Attempt->TakeStream();
            m_Attempt.reset();
            InstallStream(std::move(stream));
            return true;
        }
        case SocketConnect::Progress::Failed: {
            // The reason is copied out first, because the reset destroys the attempt that holds
            // it.
            const std::string reason = m_Attempt->Error();
            m_Attempt.reset();
            FailAttempt(reason, m_bAttemptReConnect);
            return false;
        }
        case SocketConnect::Progress::Pending:
            if (SteadySeconds() >= m_fAttemptDeadline) {
                m_Attempt.reset();
                FailAttempt("connect to " + hostname + ":" + std::to_string(port) + ": no answer within the time-out",
                            false);
                return false;
            }
            return true;
    }
    return true;
}

// Reports under the attempt's own serial, which StartAttempt set. Marking that serial as reported
// keeps a later Disconnect from queuing a second Disconnected; `refused` adds ConnectionRefused
// behind the first event.
void ORTCPClient::FailAttempt(const std::string& reason, bool refused) {
    std::lock_guard<std::mutex> guard(m_EventLock);
    _state.store(ORTCPClientState::stDisconnected);
    const uint64_t serial = m_uiSerial.load();
    QueueEventLocked({ORTCPEventType::Disconnected, serial, reason});
    m_uiReportedSerial = serial;
    if (refused) QueueEventLocked({ORTCPEventType::ConnectionRefused, serial, reason});
}

void ORTCPClient::InstallStream(std::shared_ptr<SocketStream> stream) {
    StopReadThread();
    _client = stream;
    uint64_t serial = 0;
    {
        std::lock_guard<std::mutex> guard(m_EventLock);
        serial = m_uiSerial.load();
        // Connected is queued and the state set before the thread starts. Otherwise the first data
        // could come ahead of Connected, or stConnected could overwrite the stDisconnected of a
        // stream that ended at once.
        QueueEventLocked({ORTCPEventType::Connected, serial, std::string()});
        _state.store(ORTCPClientState::stConnected);
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    _readThread.done = done;
    // The thread gets its own share of the stream, so CloseSocket may release _client while a read
    // is still running. The buffer has at least one byte, since a read of 0 bytes would pass for
    // the end of the stream.
    _readThread.thread = std::thread(&ORTCPClient::ReadData, this, std::move(stream), serial,
                                     std::max<int32_t>(1, socketBufferSize), done, m_Wake);
}

// ---------------------------------------------------------------- read thread

void ORTCPClient::ReadData(std::shared_ptr<SocketStream> stream, uint64_t serial, int32_t bufferSize,
                           std::shared_ptr<std::atomic<bool>> done, std::shared_ptr<engine::WakeEvent> wake) {
    std::string error;
    bool flooded = false;
    try {
        std::vector<uint8_t> buffer(static_cast<size_t>(bufferSize));
        // With no data the wait ends after kReadWaitMs, so a thread whose connection was replaced
        // notices it within about 200 ms.
        while (m_uiSerial.load() == serial) {
            if (!stream->WaitReadable(kReadWaitMs)) continue;
            const size_t count = stream->Read(buffer.data(), buffer.size());
            // Zero bytes mean that the peer has closed the stream: the loop ends with no error
            // text, and the Disconnected below carries an empty message.
            if (count == 0) break;
            bool queuedChunk = false;
            {
                std::lock_guard<std::mutex> guard(m_PacketLock);
                // The connection may have ended during the read. EndConnection raises the serial
                // before it drops the chunks, so these bytes are either refused here or erased
                // there.
                if (m_uiSerial.load() != serial) break;
                // The limit is 4 * 65535 = 262140 bytes: with 262000 queued, 140 more still fit
                // and 141 are flooding. The flag defers the close until the lock is released,
                // because EndConnection takes m_PacketLock itself.
                if (m_QueuedBytes + count > kMaxQueuedBytes) {
                    flooded = true;
                    break;
                }
                m_QueuedBytes += count;
                if (!_packets.empty() && _packets.back().first == serial && !m_bLastChunkSealed) {
                    // The drain has not reached the last chunk yet: the bytes join it.
                    ORSocketPacket& last = *_packets.back().second;
                    last.bytes.insert(last.bytes.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
                    last.bytesCount = static_cast<int32_t>(last.bytes.size());
                } else {
                    auto chunk = std::make_unique<ORSocketPacket>();
                    chunk->bytes.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
                    chunk->bytesCount = static_cast<int32_t>(count);
                    _packets.emplace_back(serial, std::move(chunk));
                    // A fence seals only the chunk that was last at that moment; a new chunk is
                    // open to further bytes again.
                    m_bLastChunkSealed = false;
                    queuedChunk = true;
                }
            }
            m_LastArrival.store(std::chrono::steady_clock::now().time_since_epoch().count());
            // Joined bytes need no event of their own: the chunk they joined has one, and one
            // event hands over one whole chunk.
            if (!queuedChunk) continue;
            {
                std::lock_guard<std::mutex> guard(m_EventLock);
                if (m_uiSerial.load() != serial) break;
                QueueEventLocked({ORTCPEventType::DataReceived, serial, std::string()});
            }
            wake->Raise();
        }
    } catch (const std::exception& e) {
        error = std::string("ReadData ") + e.what();
    }
    if (flooded) {
        EndConnection(serial, "ReadData: the server sent more than " + std::to_string(kMaxQueuedBytes) +
                                  " bytes that were not yet handled: the connection is closed as flooding");
    } else {
        std::lock_guard<std::mutex> guard(m_EventLock);
        // Reports the end only while the connection is still the current one. If the main thread
        // has closed or replaced it, that side has already dealt with the report.
        if (m_uiSerial.load() == serial && _state.load() != ORTCPClientState::stForceDisconnect) {
            _state.store(ORTCPClientState::stDisconnected);
            QueueEventLocked({ORTCPEventType::Disconnected, serial, error});
            m_uiReportedSerial = serial;
        }
    }
    m_LastArrival.store(std::chrono::steady_clock::now().time_since_epoch().count());
    wake->Raise();
    stream->Shutdown();
    // Set last: once it is true the thread touches nothing of the client any more, and a join
    // returns almost at once.
    done->store(true);
}

// Both threads come here, the main thread through Disconnect and the read thread when flooded. The
// first one raises the serial under the lock; the other finds it changed and gets false.
bool ORTCPClient::EndConnection(uint64_t serial, const std::string& reason) {
    {
        std::lock_guard<std::mutex> guard(m_EventLock);
        if (m_uiSerial.load() != serial) return false;
        const uint64_t next = serial + 1;
        m_uiSerial.store(next);
        _state.store(ORTCPClientState::stDisconnected);
        // Only the data events go. A Connected still queued stays, so the owner hears of the
        // connection before its end.
        std::erase_if(_events, [serial](const QueuedEvent& e) {
            return e.serial == serial && e.type == ORTCPEventType::DataReceived;
        });
        if (m_uiReportedSerial == serial) {
            // Its Disconnected is queued (or delivered) already: it stays the only one, and closes the
            // socket as it is drained.
            for (QueuedEvent& e : _events)
                if (e.serial == serial) e.serial = next;
        } else {
            // Tagged with the new serial, since the drain closes the socket only when the event's
            // serial is the current one.
            QueueEventLocked({ORTCPEventType::Disconnected, next, reason});
        }
        // Closing twice still gives one report: with serial 5 the first close queues Disconnected
        // as 6; a second close finds 6 already reported and retags a queued event to 7.
        m_uiReportedSerial = next;
    }
    std::lock_guard<std::mutex> guard(m_PacketLock);
    for (auto it = _packets.begin(); it != _packets.end();) {
        if (it->first == serial) {
            m_QueuedBytes -= it->second->bytes.size();
            it = _packets.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

std::chrono::steady_clock::time_point ORTCPClient::LastArrival() const {
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(m_LastArrival.load()));
}

size_t ORTCPClient::UnreadBytes() const {
    if (!_client || _state.load() != ORTCPClientState::stConnected) return 0;
    try {
        return _client->Unread();
    } catch (const std::exception&) {
        return 0;
    }
}

size_t ORTCPClient::QueuedBytes() const {
    std::lock_guard<std::mutex> guard(m_PacketLock);
    return m_QueuedBytes;
}

// ---------------------------------------------------------------- main-thread drain

void ORTCPClient::UpdateClient() {
    // Polled before the drain, so an outcome found now can be delivered in this same call. The
    // result is ignored because a failure arrives as an event.
    PollAttempt();
    DrainEvents(true);
    JoinStoppedThreads(false);
}

void ORTCPClient::QueueEventLocked(QueuedEvent event) {
    // The order rises along the queue and survives a change of serial, so DrainEvents needs to
    // compare only the front event with the fence.
    event.order = ++m_uiQueuedOrder;
    _events.push_back(std::move(event));
}

void ORTCPClient::FenceFrame() {
    if (!engine::PlayerLoop::inFrame()) return;
    const int frame = engine::Time::frameCount();
    {
        std::lock_guard<std::mutex> guard(m_EventLock);
        // Only the first send of a frame sets the fence; a later send would otherwise let through
        // answers to the first.
        if (m_iFenceFrame == frame) return;
        m_iFenceFrame = frame;
        // If 12 events have been queued so far, this frame's drain hands over orders up to 12 and
        // leaves event 13 for the next frame.
        m_uiFenceOrder = m_uiQueuedOrder;
    }
    std::lock_guard<std::mutex> guard(m_PacketLock);
    // Without the seal, bytes arriving after the send could join a chunk whose event lies before
    // the fence, and would be delivered in this frame after all.
    m_bLastChunkSealed = true;
}

void ORTCPClient::DrainEvents(bool fenced) {
    DrainScope scope(m_nDrainDepth);
    // The answer to a send never lands in the frame that sent it, however fast the server is: what
    // arrived after the frame's first send is the next frame's, so which frame hears an answer does
    // not hang on the server's speed.
    const bool frameFence = fenced && engine::PlayerLoop::inFrame();
    const int frame = frameFence ? engine::Time::frameCount() : -1;
    for (;;) {
        QueuedEvent event;
        {
            std::lock_guard<std::mutex> guard(m_EventLock);
            if (_events.empty()) return;
            if (frameFence && m_iFenceFrame == frame && _events.front().order > m_uiFenceOrder) return;
            // The event leaves the queue and the lock is released before the owner is called: the
            // callback may send or close, which take the same lock, and an event whose callback
            // throws is not delivered twice.
            event = std::move(_events.front());
            _events.pop_front();
        }
        ORTCPEventParams params;
        params.eventType = event.type;
        params.client = this;
        params.socket = _client.get();
        params.message = event.message;
        switch (event.type) {
            case ORTCPEventType::Disconnected:
                if (!event.message.empty()) Console::LogWarning(event.message);
                if (m_INetwork) m_INetwork->OnConnectionEvent(event.type, params);
                // The owner may have started a new attempt in its callback. That raised the
                // serial, so the comparison fails and the new connection is left alone.
                if (m_uiSerial.load() == event.serial) CloseSocket();
                break;
            case ORTCPEventType::ForceDisconnected:
                // The owner asked for this close itself, so it gets no callback; the event only
                // releases the socket once everything queued before it has been handed over.
                if (m_uiSerial.load() == event.serial) CloseSocket();
                break;
            case ORTCPEventType::DataReceived: {
                {
                    std::lock_guard<std::mutex> guard(m_PacketLock);
                    // Chunks of other connections at the front are discarded, and their bytes
                    // taken off the count, until one matches the event.
                    while (!_packets.empty() && _packets.front().first != event.serial) {
                        m_QueuedBytes -= _packets.front().second->bytes.size();
                        _packets.pop_front();
                    }
                    // Leaves only the switch: an event whose chunk is gone is skipped and the
                    // drain goes on.
                    if (_packets.empty()) break;
                    params.packet = std::move(_packets.front().second);
                    _packets.pop_front();
                    m_QueuedBytes -= params.packet->bytes.size();
                }
                if (m_INetwork) m_INetwork->OnDataReceived(params);
                break;
            }
            default:
                if (m_INetwork) m_INetwork->OnConnectionEvent(event.type, params);
                break;
        }
    }
}

// ---------------------------------------------------------------- sending and closing

bool ORTCPClient::SendBytes(const std::vector<uint8_t>& bytes) {
    return SendBytes(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
}

bool ORTCPClient::SendBytes(const uint8_t* bytes, int32_t offset, int32_t size) {
    if (_state.load() != ORTCPClientState::stConnected) return false;
    if (!_client || bytes == nullptr || offset < 0 || size < 0) return false;
    // Taken before the write, so that even an answer arriving during the write falls behind the
    // fence.
    FenceFrame();
    try {
        _client->Write(bytes + offset, static_cast<size_t>(size));
    } catch (const std::exception& e) {
        Console::LogWarning(std::string("SendBytes ") + e.what());
        // A failed write also ends the connection, so the caller gets false now and the owner a
        // Disconnected from a later drain.
        Disconnect();
        return false;
    }
    return true;
}

void ORTCPClient::Disconnect() {
    m_Attempt.reset();
    // Should the read thread end the connection first (as flooding), its Disconnected is the one.
    EndConnection(m_uiSerial.load(), std::string());
    // Shut after the serial was raised, so the read thread does not report this end as its own.
    // The stream object stays until the queued Disconnected is drained.
    if (_client) _client->Shutdown();
}

void ORTCPClient::ForceDisconnect() {
    if (_state.load() != ORTCPClientState::stConnected) {
        if (m_Attempt) {
            m_Attempt.reset();
            std::lock_guard<std::mutex> guard(m_EventLock);
            // An abandoned attempt takes its serial with it and queues no event, so the owner
            // hears nothing of it.
            m_uiSerial.fetch_add(1);
            _state.store(ORTCPClientState::stDisconnected);
        }
        if (_client) _client->Shutdown();
        StopReadThread();
        return;
    }
    // Inside an owner callback the depth is above 0, and a nested drain would deliver later events
    // before the current one is finished.
    if (m_nDrainDepth == 0) DrainEvents(false);
    {
        std::lock_guard<std::mutex> guard(m_EventLock);
        // fetch_add gives the old value, so from serial 7 the event carries 8. Unlike
        // EndConnection, this leaves the data queued under 7 in place to be delivered first.
        const uint64_t serial = m_uiSerial.fetch_add(1) + 1;
        _state.store(ORTCPClientState::stForceDisconnect);
        QueueEventLocked({ORTCPEventType::ForceDisconnected, serial, std::string()});
    }
    if (_client) _client->Shutdown();
    StopReadThread();
}

void ORTCPClient::KillThread() {
    // The serial stays as it is, so the ending thread may still report a Disconnected.
    if (_readThread.thread.joinable() && _client) _client->Shutdown();
    StopReadThread();
}

void ORTCPClient::CloseSocket() {
    if (_client) {
        // Releasing _client alone would not end the stream, because the read thread holds a share
        // of it.
        _client->Shutdown();
        _client.reset();
    }
    StopReadThread();
}

void ORTCPClient::StopReadThread() {
    // Only sets the thread aside: joining here could hold up the main thread for as long as the
    // read wait lasts.
    if (_readThread.thread.joinable()) m_StoppedThreads.push_back(std::move(_readThread));
    _readThread = ReadThread();
}

void ORTCPClient::JoinStoppedThreads(bool wait) {
    for (auto it = m_StoppedThreads.begin(); it != m_StoppedThreads.end();) {
        // Without `wait`, only threads that have set their done flag are joined; the others are
        // looked at again in a later update.
        if (wait || it->done->load()) {
            it->thread.join();
            it = m_StoppedThreads.erase(it);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------- checks and the connect timer

bool ORTCPClient::IsConnected() {
    // Asks the socket itself, so it can already be false while isConnected() still gives true
    // because the read thread has not yet reported the end.
    if (!_client) return false;
    try {
        return !_client->IsPeerClosed();
    } catch (const std::exception&) {
        return false;
    }
}

bool ORTCPClient::IsAliveReadThread() const {
    return _readThread.thread.joinable() && _readThread.done && !_readThread.done->load();
}

float ORTCPClient::ConnectTimerDelay() const {
    return static_cast<float>(reconnectSchedule.DelayMs(m_nConnectTryCount)) / 1000.0f;
}

std::optional<double> ORTCPClient::NextTimerDue() const {
    std::optional<double> due;
    for (const Ref<ORTimer>& timer : m_Timers) {
        const ORTimer* t = timer.get();
        if (!t) continue;
        // A timer started at 100.0 s with a delay of 2 s is due at 102.0 s; the smallest such time
        // wins.
        const double at = t->_startTime + static_cast<double>(t->duration);
        if (!due || at < *due) due = at;
    }
    return due;
}

bool ORTCPClient::CreateConnectTimer() {
    // At least one attempt is allowed. With a schedule of 3, counts 0, 1 and 2 still get a timer
    // and 3 gets none.
    if (m_nConnectTryCount >= std::max(1, reconnectSchedule.attempts)) return false;
    // References to timers that no longer exist are dropped here, so the list does not grow with
    // each reconnection.
    m_Timers.erase(std::remove_if(m_Timers.begin(), m_Timers.end(), [](const Ref<ORTimer>& t) { return !t; }),
                   m_Timers.end());
    m_Timers.emplace_back(ORTimer::Execute(this, ORTCPEventType::ConnectionRefused, ConnectTimerDelay()));
    return true;
}

void ORTCPClient::OnConnectionRefusedTimer(ORTimer*) {
    // A connection made while the timer waited needs no attempt, and the series' count stays as it
    // was.
    if (IsConnected()) return;
    ++m_nConnectTryCount;
    // Calls StartAttempt and not ConnectWithTimeOut, which would set the count back to 0, so that
    // the series would never reach its limit.
    StartAttempt(hostname, port, 2000, true);
}

void ORTCPClient::OnDisconnectTimer(ORTimer*) {}

}  // namespace ballpark

/*
 * Keeps idle memory streams in a locked queue. Ownership moves to the caller on PopStream and back
 * on PushStream, which empties the stream first. Initialize sets the capacity that later fallback
 * streams get.
 */
#include "foundation/StreamManager.h"

#include <stdexcept>
#include <string>

namespace ballpark {

StreamManager::StreamManager() : m_StreanList(std::make_unique<std::deque<std::unique_ptr<MemoryStream>>>()) {}

// Takes no lock itself: callers must already hold m_Lock, which is not recursive.
std::deque<std::unique_ptr<MemoryStream>>& StreamManager::List() {
    if (!m_StreanList) throw std::logic_error("StreamManager: the stream pool was destroyed");
    return *m_StreanList;
}

void StreamManager::Initialize(int32_t poolSize, int32_t bufferSize) {
    // Checked before the cast to size_t, which would turn -1 into a huge capacity.
    if (bufferSize < 0)
        throw std::invalid_argument("StreamManager::Initialize: negative buffer size " + std::to_string(bufferSize));
    std::lock_guard<std::mutex> lock(m_Lock);
    auto& list = List();
    m_BufferSize = bufferSize;
    // A second call adds to the pool, and streams already in it stay as they are.
    for (int32_t i = 0; i < poolSize; ++i)
        list.push_back(std::make_unique<MemoryStream>(MemoryStream::WithCapacity(static_cast<std::size_t>(bufferSize))));
}

std::unique_ptr<MemoryStream> StreamManager::PopStream() {
    std::lock_guard<std::mutex> lock(m_Lock);
    auto& list = List();
    if (list.empty())
        return std::make_unique<MemoryStream>(MemoryStream::WithCapacity(static_cast<std::size_t>(m_BufferSize)));
    std::unique_ptr<MemoryStream> stream = std::move(list.front());
    list.pop_front();
    return stream;
}

void StreamManager::PushStream(std::unique_ptr<MemoryStream> poolStream) {
    if (!poolStream) throw std::invalid_argument("StreamManager::PushStream: no stream given");
    // Done outside the lock, as the stream is not in the pool yet.
    ClearStream(*poolStream);
    std::lock_guard<std::mutex> lock(m_Lock);
    List().push_back(std::move(poolStream));
}

void StreamManager::ClearStream(MemoryStream& poolStream) {
    poolStream.Position(0);
    poolStream.SetLength(0);
}

void StreamManager::Destroy() {
    std::lock_guard<std::mutex> lock(m_Lock);
    // Makes a repeated Destroy harmless, where List would throw.
    if (!m_StreanList) return;
    for (auto& stream : *m_StreanList) stream->Close();
    m_StreanList.reset();
}

int32_t StreamManager::PoolCount() {
    std::lock_guard<std::mutex> lock(m_Lock);
    return static_cast<int32_t>(List().size());
}

}  // namespace ballpark

#pragma once
// StreamManager: a pool of reusable memory streams for the receive path of a server connection. The
// connection layer makes one per connection with five streams of its receive buffer size, takes its
// first receive stream from it, and hands streams back as it cuts received bytes into packets.
//
//     StreamManager pool;
//     pool.Initialize(5, 8192);
//     std::unique_ptr<MemoryStream> s = pool.PopStream();   // never null: a new one when empty
//     ...
//     pool.PushStream(std::move(s));                         // emptied and kept for reuse
//
// Takes and returns are made under the pool's lock, the emptiness check included. The pool has no
// bound. After Destroy the pool is gone: any further use throws std::logic_error.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/io/Stream.h"
#include "foundation/Engine.h"

namespace ballpark {

class StreamManager {
public:
    StreamManager();

    // Stores the buffer size and pools poolSize new streams of that capacity (none when poolSize < 1).
    // A negative buffer size throws std::invalid_argument.
    void Initialize(int32_t poolSize, int32_t bufferSize);
    // The first pooled stream, or a new one of m_BufferSize capacity when the pool is empty.
    std::unique_ptr<MemoryStream> PopStream();
    // Empties the stream and pools it; a null stream throws std::invalid_argument.
    void PushStream(std::unique_ptr<MemoryStream> poolStream);
    // Position 0 and length 0 (the capacity stays).
    static void ClearStream(MemoryStream& poolStream);
    // Closes every pooled stream and drops the pool.
    void Destroy();

    // Streams waiting in the pool.
    int32_t PoolCount();

    int32_t m_BufferSize = 0;

private:
    std::deque<std::unique_ptr<MemoryStream>>& List();

    std::unique_ptr<std::deque<std::unique_ptr<MemoryStream>>> m_StreanList;
    std::mutex m_Lock;
};

}  // namespace ballpark

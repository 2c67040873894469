#pragma once
// The framing shared by the message list and the status list: an 11-byte little-endian header
// (int32 0, the three bytes "ZRX", int32 record count) followed by the records, with no padding,
// version or checksum. Bytes after the last record are not part of the list (a fixed sync buffer
// is longer than the list it carries).
//
// Reading a list is all or nothing for bad data and keeps what it can for cut data:
// - a header that is not this framing (a leading value other than 0, another magic, a negative
//   count) or a record whose values no producer writes throws InvalidDataError and adds nothing;
// - data that ends before the count of records throws EndOfStream after adding exactly the whole
//   records before the end.
// Writing a list encodes it whole first and hands the stream one block, so a stream that cannot
// take it (a fixed buffer too small) throws IoError and keeps its bytes.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "foundation/Engine.h"

namespace ballpark {

class TimelineListFormat {
public:
    static constexpr int kHeaderSize = 11;
    static constexpr uint8_t kMagic[3] = {0x5A, 0x52, 0x58};  // "ZRX"

    static void WriteHeader(BinaryWriter& bw, int32_t count);
    // The record count of a list header; InvalidDataError naming `what` for another framing.
    static int32_t ReadHeader(BinaryReader& br, const std::string& what);
    // Hands the encoded list to the stream in one write, then flushes.
    static void WriteBlock(Stream& mStream, const std::vector<uint8_t>& bytes, const std::string& what);

    // Reads `count` records into `loadList` as the rules above say. `take` gives a blank record,
    // `read` fills one from the reader (EndOfStream when cut), `check` answers why a read record
    // is bad (empty when good), `give` returns a record that is not kept.
    template <class T>
    static void ReadRecords(BinaryReader& br, int32_t count, std::deque<std::unique_ptr<T>>& loadList,
                            const std::string& what, const std::function<std::unique_ptr<T>()>& take,
                            const std::function<void(BinaryReader&, T&)>& read,
                            const std::function<std::string(const T&)>& check,
                            const std::function<void(std::unique_ptr<T>)>& give) {
        std::deque<std::unique_ptr<T>> read_so_far;
        auto giveAll = [&] {
            while (!read_so_far.empty()) {
                give(std::move(read_so_far.front()));
                read_so_far.pop_front();
            }
        };
        for (int32_t i = 0; i < count; ++i) {
            std::unique_ptr<T> record = take();
            try {
                read(br, *record);
            } catch (const EndOfStream& e) {
                give(std::move(record));
                for (auto& kept : read_so_far) loadList.push_back(std::move(kept));
                throw EndOfStream(what + " is cut: it holds " + std::to_string(i) + " whole records of " +
                                  std::to_string(count) + " (" + e.what() + ")");
            }
            std::string why = check(*record);
            if (!why.empty()) {
                give(std::move(record));
                giveAll();
                throw InvalidDataError(what + ": record " + std::to_string(i + 1) + " of " + std::to_string(count) +
                                       ": " + why);
            }
            read_so_far.push_back(std::move(record));
        }
        for (auto& kept : read_so_far) loadList.push_back(std::move(kept));
    }
};

}  // namespace ballpark

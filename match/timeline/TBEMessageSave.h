#pragma once
// TBEMessageSave: the codec of the message list, the byte form in which a computed play is sent to
// the opponent and kept as a recorded scene. A stateless object, made for each operation.
//
// After the list header (TimelineListFormat), each message is an 11-byte record header
//     uint16 time line (ms) | float32 duration (s) | uint16 kind | int8 slot | uint8 notification |
//     uint8 payload type
// followed by its payload in the payload's byte form (TBE_DATA). A message can be written only when
// its time line fits 0 to 65,535 ms and its values are ones a reader accepts; a list read from
// outside is checked record by record: kind, slot (-1 to 12), notification, payload type, finite
// floats and the payload's enumerations and slots. Messages read come from the registry's recorder
// pool (TINFO::TBE_RECORDER()), or are made new when there is none.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "match/players/TBEMessage.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
class Stream;
}  // namespace engine

namespace ballpark {

class TBEMessageSave {
public:
    // The time line field holds this many milliseconds at most.
    static constexpr int32_t kMaxTimeLine = 65535;
    static constexpr int kRecordHeaderSize = 11;
    // The sync buffer of a real-time match: the list header and at most 8,181 bytes of records.
    static constexpr int kSyncBufferSize = 8192;

    // Writes one record (InvalidDataError, nothing written, for a message that cannot be written).
    void BuildTBEMessageBinary(BinaryWriter& bw, const TBEMessage& tMsg);
    // Reads one record into the message (EndOfStream when cut); the values are not checked.
    void BuildTBEMessageFromBinary(BinaryReader& br, TBEMessage& tMsg);
    // Writes the list header and every message at the stream's position, then flushes; the stream
    // stays open. Nothing is written when a message cannot be or the list does not fit.
    void SaveTBEMsg2MemStream(Stream& mStream, const TBEMessageList& saveList);
    // Reads a list from the stream's position, appending to loadList, then closes the stream.
    void LoadTBEMessageBin(TBEMessageList& loadList, Stream& mStream);
    // The same from a file (FileNotFoundError when it is missing).
    void LoadTBEMessageBin(TBEMessageList& loadList, const std::string& fileName);
    // The same from a packaged binary resource (FileNotFoundError when it is missing).
    void LoadTBEMessageromResourceBin(TBEMessageList& loadList, const std::string& fileName);
    // The same from received bytes.
    void LoadTBEMessageromBufferBin(TBEMessageList& loadList, const std::vector<uint8_t>& buffer);

    // Why a message cannot be in a list (empty when it can).
    static std::string CheckMessage(const TBEMessage& tMsg);
    // The bytes of the list in the message list format (InvalidDataError for a message that
    // cannot be written).
    static std::vector<uint8_t> EncodeList(const TBEMessageList& saveList);
};

}  // namespace ballpark

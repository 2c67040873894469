#pragma once
// TBAMessageSave: the codec of the status list, the byte form in which a status recorder's final
// list is stored with a replay snapshot, and its text form. A stateless object, made for each
// operation (TINFO::TBA_SAVE() holds one for callers that keep none).
//
// After the list header (TimelineListFormat), each status is a 20-byte record header
//     uint16 status | float32 start (s) | float32 target (s) | uint64 player key |
//     uint8 apply type | uint8 payload type
// followed by its payload in the payload's byte form (TBE_DATA). A status list read from outside
// is checked record by record: status kind, finite times, apply type, payload type and the
// payload's floats, enumerations and slots. Statuses read come from the shared object cache.
//
// The text form has one line per status, fields separated by "ㆍ" (U+318D): status name, start,
// target, player key, apply-type name, payload-type name, then the payload's fields. Numbers are
// written in the invariant form (a dot for decimals, the shortest text that reads back the same).
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "match/players/TBAStatus.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
class Stream;
}  // namespace engine

namespace ballpark {

class TBAMessageSave {
public:
    static constexpr int kRecordHeaderSize = 20;
    // The field separator of the text form.
    static constexpr const char* kTextSeparator = "\xE3\x86\x8D";

    TBAMessageSave() = default;
    virtual ~TBAMessageSave() = default;

    // Writes one record (InvalidDataError, nothing written, for a status that cannot be written).
    void BuildTBAMessageBinary(BinaryWriter& bw, const TBAStatus& tMsg);
    // Reads one record into the status (EndOfStream when cut); the values are not checked.
    void BuildTBAMessageFromBinary(BinaryReader& br, TBAStatus& tMsg);
    // Writes the list header and every status at the stream's position, then flushes; the stream
    // stays open. Nothing is written when a status cannot be or the list does not fit.
    void SaveTBAMsg2MemStream(Stream& mStream, const TBAStatusList& saveList);
    // Reads a status list from the stream's position, appending to loadList, then closes the stream.
    void LoadTBAMessageBin(TBAStatusList& loadList, Stream& mStream);
    // Writes the text form of the list to a UTF-8 file (no byte-order mark), created or replaced.
    void SaveTBAMessageTxt(const TBAStatusList& saveList, const std::string& fileName);
    // Empties the text and writes one line's content (no line end) into it.
    void BuildTBAMessageString(std::string& wString, const TBAStatus& tMsg);

    // Why a status cannot be in a list (empty when it can).
    static std::string CheckStatus(const TBAStatus& tMsg);
};

}  // namespace ballpark

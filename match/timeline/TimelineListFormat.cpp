/*
 * Writes and checks the header in front of a message list, and writes a finished block to a
 * stream. The header is a zero int32, the kMagic mark and an int32 count: 4 + 3 + 4 = 11 bytes.
 * WriteHeader and ReadHeader must keep the same field order.
 */
#include "match/timeline/TimelineListFormat.h"

namespace ballpark {

void TimelineListFormat::WriteHeader(BinaryWriter& bw, int32_t count) {
    bw.WriteInt32(0);
    bw.WriteBytes(kMagic, sizeof kMagic);
    bw.WriteInt32(count);
}

int32_t TimelineListFormat::ReadHeader(BinaryReader& br, const std::string& what) {
    int32_t lead = 0;
    uint8_t magic[sizeof kMagic] = {};
    int32_t count = 0;
    try {
        lead = br.ReadInt32();
        br.ReadExactly(magic, sizeof magic);
        count = br.ReadInt32();
    } catch (const EndOfStream& e) {
        throw EndOfStream(what + " is cut inside its 11-byte header (" + e.what() + ")");
    }
    // Checked only after all fields are read, so a short input is reported as cut even when its
    // first value is wrong. A count of 0 passes as an empty list.
    if (lead != 0) throw InvalidDataError(what + ": the header does not begin with 0 (" + std::to_string(lead) + ")");
    for (std::size_t i = 0; i < sizeof kMagic; ++i)
        if (magic[i] != kMagic[i]) throw InvalidDataError(what + ": the header has no \"ZRX\" mark");
    if (count < 0) throw InvalidDataError(what + ": negative record count " + std::to_string(count));
    return count;
}

void TimelineListFormat::WriteBlock(Stream& mStream, const std::vector<uint8_t>& bytes, const std::string& what) {
    try {
        mStream.Write(bytes.data(), bytes.size());
    } catch (const IoError& e) {
        throw IoError(what + " of " + std::to_string(bytes.size()) + " bytes does not fit the stream at position " +
                      std::to_string(mStream.Position()) + " (" + e.what() + ")");
    }
    // Reached only when the write succeeded.
    mStream.Flush();
}

}  // namespace ballpark

/*
 * Writes and reads the pitch record as seven consecutive four-byte fields; both methods must keep
 * the same order, since nothing in the stream names a field.
 */
#include "match/physics/TBE_TBPARAM.h"

#include <stdexcept>
#include <string>

namespace ballpark {

void TBE_TBPARAM::Write(BinaryWriter& writer) const {
    writer.WriteInt32(BallType);
    writer.WriteInt32(BallTypeID);
    writer.WriteInt32(static_cast<int32_t>(ePitcherRelease));
    writer.WriteSingle(fSPMeter);
    writer.WriteSingle(fBQuality);
    writer.WriteSingle(v2PitchPos.x);
    writer.WriteSingle(v2PitchPos.y);
}

TBE_TBPARAM TBE_TBPARAM::Read(BinaryReader& reader) {
    TBE_TBPARAM p;
    p.BallType = reader.ReadInt32();
    p.BallTypeID = reader.ReadInt32();
    const int32_t release = reader.ReadInt32();
    // Checked as a plain integer before the cast, so no grade outside the range enters a record;
    // 12 bytes are already consumed when this throws.
    if (release < -1 || release > 3)
        throw std::runtime_error("pitch record: release grade " + std::to_string(release) + " out of range");
    p.ePitcherRelease = static_cast<PITCHER_RELEASE>(release);
    p.fSPMeter = reader.ReadSingle();
    p.fBQuality = reader.ReadSingle();
    p.v2PitchPos.x = reader.ReadSingle();
    p.v2PitchPos.y = reader.ReadSingle();
    return p;
}

}  // namespace ballpark

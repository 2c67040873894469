#pragma once
// TBE_TBPARAM: the pitch record the timeline and the real-time exchange carry: pitch kind, pitch table
// row, release grade, seconds per metre of the flight, ball quality and the pitch point.
#include <cstdint>

#include "engine/io/Binary.h"
#include "engine/math/Vector2.h"
#include "foundation/Engine.h"
#include "foundation/PITCHER_RELEASE.h"

namespace ballpark {

struct TBE_TBPARAM {
    static constexpr int kByteSize = 28;
    int32_t BallType = 0;
    int32_t BallTypeID = -1;
    PITCHER_RELEASE ePitcherRelease = PITCHER_RELEASE::ePR_NONE;
    float fSPMeter = 0.0f;
    float fBQuality = 0.0f;
    Vector2 v2PitchPos = Vector2::zero();

    // Stored form: int32 slot, int32 type id, int32 release, float32 flight time, float32 quality,
    // float32 x, float32 y, little-endian (28 bytes).
    void Write(BinaryWriter& writer) const;
    // Reads the stored form; a cut record throws EndOfStream, a release outside -1 to 3 a
    // std::runtime_error.
    static TBE_TBPARAM Read(BinaryReader& reader);
    bool operator==(const TBE_TBPARAM&) const = default;
};

}  // namespace ballpark

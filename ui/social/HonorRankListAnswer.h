#pragma once
// The honour list answer as a plain record, read whole before anything is applied: a body that is
// cut, a count that runs past the body, or an honour kind outside the ten kinds raises one
// PacketReadError, and then nothing changes. A non-zero result ends the body.
//
// Body (little-endian): uint8 result; on 0: uint8 count, then per entry uint8 kind (0-based: the
// entry's type and uid are kind + 1), uint16 top ranker's country code, uint32 top ranker's record,
// string top ranker's name (uint16 byte count, UTF-16LE), uint32 my rank (0: not ranked), uint32 my
// record.
#include <cstdint>
#include <vector>

#include "foundation/Engine.h"
#include "tables/HONOR_RANK_DATA.h"

namespace ballpark {

class PacketReader;

class HonorRankListAnswer {
public:
    std::uint8_t m_Result = 0;
    std::vector<HONOR_RANK_DATA> m_List;
    static HonorRankListAnswer Read(PacketReader& r);
};

}  // namespace ballpark

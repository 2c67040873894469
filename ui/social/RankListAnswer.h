#pragma once
// A_RANK_LIST (4069), read whole before anything is applied: uint8 result, uint8 page (RANK_PAGE),
// uint32 my rank, uint32 ranker count, uint32 season seconds left; with result 0 and a page of 0
// to 3, three lists (A: the previous season's top rankers, B: the top of the ranking, C: the
// entries around the user), each a uint8 count and that many entries: uint32 rank, int32 change,
// uint16 country code, string name, uint32 rank points. A page above 3 carries the header alone.
// A cut body throws PacketReadError.
#include <cstdint>
#include <vector>

#include "cards/TeamRecordManager.h"

namespace ballpark {

class PacketReader;

class RankListAnswer {
public:
    static constexpr std::uint8_t kLastPage = 3;

    std::uint8_t m_Result = 0;
    std::uint8_t m_Page = 0;
    std::uint32_t m_MyRank = 0;
    std::uint32_t m_AllRankerCount = 0;
    std::uint32_t m_SeasonRemainSec = 0;
    std::vector<COMMON_RANK_DATA> m_ListA;
    std::vector<COMMON_RANK_DATA> m_ListB;
    std::vector<COMMON_RANK_DATA> m_ListC;

    static RankListAnswer Read(PacketReader& r);
    static COMMON_RANK_DATA ReadEntry(PacketReader& r);
};

}  // namespace ballpark

/*
 * Reads a ranking page: a header first, then up to three lists of entries that share one layout.
 */
#include "ui/social/RankListAnswer.h"

#include "net/PacketReader.h"

namespace ballpark {

COMMON_RANK_DATA RankListAnswer::ReadEntry(PacketReader& r) {
    COMMON_RANK_DATA e;
    e.m_Rank = r.ReadUInt32();
    e.m_RankVar = r.ReadInt32();
    e.m_CountryCode = r.ReadUInt16();
    e.m_Name = r.ReadString();
    e.m_RankPoint = r.ReadUInt32();
    return e;
}

RankListAnswer RankListAnswer::Read(PacketReader& r) {
    RankListAnswer a;
    a.m_Result = r.ReadByte();
    a.m_Page = r.ReadByte();
    a.m_MyRank = r.ReadUInt32();
    a.m_AllRankerCount = r.ReadUInt32();
    a.m_SeasonRemainSec = r.ReadUInt32();
    // Tested only after all five header fields, since a refused answer carries them too.
    if (a.m_Result != 0 || a.m_Page > kLastPage) return a;
    // The pointers stand in wire order, and a count of 0 leaves that list empty.
    for (std::vector<COMMON_RANK_DATA>* list : {&a.m_ListA, &a.m_ListB, &a.m_ListC}) {
        const std::uint8_t count = r.ReadByte();
        for (std::uint8_t i = 0; i < count; ++i) list->push_back(ReadEntry(r));
    }
    return a;
}

}  // namespace ballpark

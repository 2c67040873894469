/*
 * Builds the honour rows from the packet body, taking the fields strictly in wire order. A count
 * or a kind that cannot be right is refused before any row is made from it.
 */
#include "ui/social/HonorRankListAnswer.h"

#include <string>

#include "net/PacketReader.h"

namespace ballpark {
namespace {

// The honour kinds of the answer, 0-based: E_HOMERUN (1) to E_REVERSAL_WIN (10).
constexpr std::uint8_t kLastKind = static_cast<std::uint8_t>(E_HONOR_TYPE::E_REVERSAL_WIN) - 1;
// The smallest entry: kind, country code, record, an empty name, rank and record.
constexpr std::size_t kMinEntryBytes = 1 + 2 + 4 + 2 + 4 + 4;

}  // namespace

HonorRankListAnswer HonorRankListAnswer::Read(PacketReader& r) {
    HonorRankListAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    const std::uint8_t count = r.ReadByte();
    // kMinEntryBytes adds up to 17, so a count of 3 needs at least 51 bytes left. This stands
    // before the reserve and the loop; it is only a lower bound, since names take more bytes than
    // an empty one.
    if (static_cast<std::size_t>(count) * kMinEntryBytes > r.Remaining())
        throw PacketReadError("A_HONOR_RANK_LIST: " + std::to_string(count) + " honours do not fit the body");
    a.m_List.reserve(count);
    for (std::uint8_t i = 0; i < count; ++i) {
        const std::uint8_t kind = r.ReadByte();
        if (kind > kLastKind) throw PacketReadError("A_HONOR_RANK_LIST: honour kind " + std::to_string(kind) + " is no kind");
        HONOR_RANK_DATA row;
        // Kind 0 becomes uid and type 1, and kind 9 becomes 10, E_REVERSAL_WIN.
        row.m_UID = static_cast<std::uint32_t>(kind) + 1;
        row.m_Type = static_cast<E_HONOR_TYPE>(kind + 1);
        row.m_TopRankerCountryCode = r.ReadUInt16();
        row.m_TopRankerRecord = r.ReadUInt32();
        row.m_TopRankerName = r.ReadString();
        row.m_MyRank = r.ReadUInt32();
        row.m_MyRecord = r.ReadUInt32();
        a.m_List.push_back(std::move(row));
    }
    return a;
}

}  // namespace ballpark

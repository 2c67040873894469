/*
 * Converts one honour-rank row to and from its packet form; both directions must visit the fields
 * in the same order, since the stream carries no field tags.
 */
#include "tables/HONOR_RANK_DATA.h"

#include <stdexcept>

#include "foundation/PacketString.h"

namespace ballpark {

HONOR_RANK_DATA HONOR_RANK_DATA::Read(BinaryReader& in) {
    HONOR_RANK_DATA row;
    // The wire kind counts from 0: byte 0 becomes 1 and byte 255 becomes 256.
    const uint32_t kind = static_cast<uint32_t>(in.ReadByte()) + 1;
    row.m_UID = kind;
    row.m_Type = static_cast<E_HONOR_TYPE>(kind);
    row.m_TopRankerCountryCode = in.ReadUInt16();
    row.m_TopRankerRecord = in.ReadUInt32();
    row.m_TopRankerName = ReadPacketString(in);
    row.m_MyRank = in.ReadUInt32();
    row.m_MyRecord = in.ReadUInt32();
    return row;
}

void HONOR_RANK_DATA::Write(BinaryWriter& out) const {
    const int32_t kind = static_cast<int32_t>(m_Type) - 1;
    // Checked before the first write, so a throw leaves no partial row in the stream.
    if (kind < 0 || kind > 255) throw std::out_of_range("HONOR_RANK_DATA: honour kind " + std::to_string(kind + 1));
    out.WriteByte(static_cast<uint8_t>(kind));
    out.WriteUInt16(m_TopRankerCountryCode);
    out.WriteUInt32(m_TopRankerRecord);
    WritePacketString(out, m_TopRankerName);
    out.WriteUInt32(m_MyRank);
    out.WriteUInt32(m_MyRecord);
}

}  // namespace ballpark

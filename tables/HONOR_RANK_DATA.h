#pragma once
// One row of the honour ranks, as the honour-ranking answer carries it and the achievement manager
// keeps it.
#include <cstdint>
#include <string>

#include "engine/io/Binary.h"
#include "foundation/Engine.h"
#include "tables/E_HONOR_TYPE.h"

namespace ballpark {

// One honour: its kind, the leader's social id, name, record and country, the user's rank and record.
class HONOR_RANK_DATA {
public:
    uint32_t m_UID = 0;
    E_HONOR_TYPE m_Type = E_HONOR_TYPE::E_NONE;
    std::string m_TopRankerFBID;
    std::string m_TopRankerName;
    uint32_t m_TopRankerRecord = 0;
    uint16_t m_TopRankerCountryCode = 0;
    uint32_t m_MyRank = 0;  // 0: unranked
    uint32_t m_MyRecord = 0;

    // The honour-ranking answer's row: a one-byte kind k (m_Type and m_UID become k + 1), the
    // leader's country code (uint16), record (uint32) and name (uint16 byte count, UTF-16LE), the
    // user's rank (uint32) and record (uint32). The social id stays empty.
    static HONOR_RANK_DATA Read(BinaryReader& in);
    void Write(BinaryWriter& out) const;
};

}  // namespace ballpark

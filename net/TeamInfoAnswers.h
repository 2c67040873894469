#pragma once
// The answers of the options and profile screens and of the review question as plain records: each body is read whole into
// its record before anything is applied, so a cut body raises one PacketReadError and the screen
// changes nothing.
//
// Bodies (little-endian; a string is a uint16 byte count and UTF-16LE):
//   A_TEAMINFO_COUNTRY 4071                   uint8 result (0 success)
//   A_TEAMINFO_TEAMNAME 4073                  uint8 result (0 accepted, 2 refused, other failures)
//   A_GAMEACCOUNT_UPDATE_GUESTTOMEMBER 4008   uint8 result; 0: uint8 account type, string account
//                                             name, 16-byte unique key; 1: the same three, then uint32
//                                             user index; other results nothing more
//   A_MARKET_REVIEW 4089                      uint8 result; 0: uint8 review state, uint32 cash
#include <cstdint>
#include <string>

#include "engine/guid/Guid.h"
#include "foundation/Engine.h"

namespace ballpark {

class PacketReader;

class TeamCountryAnswer {
public:
    std::uint8_t m_Result = 0;
    static TeamCountryAnswer Read(PacketReader& r);
};

class TeamNameAnswer {
public:
    std::uint8_t m_Result = 0;
    static TeamNameAnswer Read(PacketReader& r);
};

class GuestToMemberAnswer {
public:
    std::uint8_t m_Result = 0;
    std::uint8_t m_AccountType = 0;
    std::string m_AccountName;
    Guid m_UniqueKey;
    std::uint32_t m_UserIndex = 0;  // result 1 only

    static GuestToMemberAnswer Read(PacketReader& r);
};

class MarketReviewAnswer {
public:
    std::uint8_t m_Result = 0;
    std::uint8_t m_MarketReview = 0;
    std::uint32_t m_Cash = 0;

    static MarketReviewAnswer Read(PacketReader& r);
};

}  // namespace ballpark

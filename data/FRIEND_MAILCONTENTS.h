#pragma once
// One friend mail as the server sends it: its kind (1 and 2 are mails from a friend), its id, the
// sender's user index, the title and the hours until it expires.
#include <cstdint>
#include <string>

namespace ballpark {

class FRIEND_MAILCONTENTS {
public:
    std::uint8_t btMailType = 0;
    std::int32_t nMailUID = 0;
    std::int32_t nSenderIndex = 0;
    std::string szTitle;
    std::uint16_t wRemainHour = 0;
};

}  // namespace ballpark

#pragma once
// One friend mail as the server sends it: its kind (enumMailType; for friend points the amount
// travels in nSenderIndex), its id, the sender's user index, the title and the hours until it expires.
#include <cstdint>
#include <string>

namespace ballpark {

// The kinds of friend mail.
enum class enumMailType : std::uint8_t { invite = 0, recv = 1, send = 2, friend_point = 3, battle_request = 4 };

class FRIEND_MAILCONTENTS {
public:
    std::uint8_t btMailType = 0;
    std::int32_t nMailUID = 0;
    std::int32_t nSenderIndex = 0;
    std::string szTitle;
    std::uint16_t wRemainHour = 0;

    // Every field back to zero, the title to none.
    void Initialize() { *this = FRIEND_MAILCONTENTS{}; }
};

}  // namespace ballpark

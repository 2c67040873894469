#pragma once
// One mail of the mail box as the server lists it. Taking its attachment out (R_MAIL_RECV) sends the
// mail id, the attachment's item, count and random-grade table id back.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class MAILCONTENTS {
public:
    std::uint32_t nMailUID = 0;
    std::uint8_t btIsRecvItem = 0;  // not sent by the server: stays 0
    std::uint8_t btMailType = 0;    // as the server sends it; the client does not interpret it
    std::string szTitle;
    std::string szContents;
    std::uint32_t nItemUID = 0;     // item table id of the attachment
    std::uint32_t nItemCount = 0;
    std::uint32_t nRandomGradeTBLID = 0;
    std::uint16_t wRemainHour = 0;  // hours before the mail expires

    // Every field back to zero, the texts empty.
    void Initialize() { *this = MAILCONTENTS(); }
};

}  // namespace ballpark

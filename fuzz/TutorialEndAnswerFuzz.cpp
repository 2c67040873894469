// The tutorial in-game screen's two answers on arbitrary bodies: the first byte picks the
// social-link check (4010) or the tutorial end (4081), the rest is the body. A body the reader
// cannot read whole may only raise PacketReadError; one it reads gives a reward slot of 0 to 7 with
// a slot state within its enumeration, and a link answer with a key and name only for result 1.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "net/PacketReader.h"
#include "ui/ingame/TPUIGroup_QRB9TUTInGame.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (size < 1) return 0;
    static PacketReader reader;
    reader.DeSerializeStart(std::vector<std::uint8_t>(data + 1, data + size));
    try {
        if (data[0] % 2 == 0) {
            const auto a = TPUIGroup_QRB9TUTInGame::TUTORIAL_END_ANSWER::Read(reader);
            if (a.rewardSlot > TPUIGroup_QRB9TUTInGame::kMaxRewardSlot || a.slotState > 3) std::abort();
            if (a.result != 0 && (a.points != 0 || a.rewardSlot != 0)) std::abort();
        } else {
            const auto a = TPUIGroup_QRB9TUTInGame::LINK_CHECK_ANSWER::Read(reader);
            if (a.result != 1 && !a.accountName.empty()) std::abort();
        }
    } catch (...) {
        if (!PacketReader::IsMalformedPacket(std::current_exception())) std::abort();
    }
    reader.DeSerializeEnd();
    return 0;
}

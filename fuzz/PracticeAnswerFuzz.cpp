// Batting practice's count-up answer (A_PRACTICS_COUNT_UP) on arbitrary bodies: the screen's reader
// may only raise PacketReadError for a body it cannot read whole, and reads a count only after a
// result of 0.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "net/PacketReader.h"
#include "ui/ingame/TPUIGroup_QRB9PracticeInGame.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static PacketReader reader;
    reader.DeSerializeStart(std::vector<std::uint8_t>(data, data + size));
    try {
        const PracticeCountUpAnswer a = PracticeCountUpAnswer::Read(reader);
        if (a.m_Result != 0 && a.m_PracticsCount != 0) std::abort();
        if (reader.Remaining() + (a.m_Result == 0 ? 2 : 1) != size) std::abort();
    } catch (const PacketReadError&) {
    }
    reader.DeSerializeEnd();
    return 0;
}

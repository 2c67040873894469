// The body of a packet from a server, read field by field as the answer readers do: any body gives
// values or PacketReadError (a read past its end), never more.
#include "engine/io/Stream.h"
#include "fuzz/FuzzSupport.h"
#include "net/PacketReader.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (size < 1) return 0;
    const std::uint8_t plan = data[0];
    PacketReader reader;
    reader.DeSerializeStart(std::vector<std::uint8_t>(data + 1, data + size));
    try {
        for (int step = 0; reader.Remaining() > 0 && step < 4096; ++step) {
            switch ((plan >> (step % 4 * 2)) & 3) {
                case 0: (void)reader.ReadString(); break;
                case 1: (void)reader.ReadFixedString(reader.ReadByte()); break;
                case 2: (void)reader.ReadBytes(reader.ReadInt16()); break;
                default: (void)reader.ReadGuid(); (void)reader.ReadDouble();
            }
        }
    } catch (const PacketReadError&) {
    }
    reader.DeSerializeEnd();
    return 0;
}

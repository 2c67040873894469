// The binary reader's strings and counts as every reader of outside bytes uses them: 7-bit counts,
// UTF-8 and UTF-16LE strings, fixed-width texts and characters. Short data is EndOfStream; text
// that does not decode is an IoError.
#include "engine/io/Binary.h"
#include "fuzz/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ballpark::fuzz::QuietConsole();
    if (size < 1) return 0;
    const std::uint8_t mode = data[0];
    BinaryReader reader(std::vector<std::uint8_t>(data + 1, data + size),
                        (mode & 1) ? Encoding::Unicode : Encoding::UTF8);
    try {
        while (reader.HasMore()) {
            switch ((mode >> 1) % 5) {
                case 0: (void)reader.ReadString(); break;
                case 1: (void)reader.ReadString(Encoding::Unicode); break;
                case 2: (void)reader.Read7BitEncodedInt64(); break;
                case 3: (void)reader.ReadChar(); break;
                default: (void)reader.ReadText(reader.ReadByte(), (mode & 0x80) ? Encoding::Unicode : Encoding::UTF8);
            }
        }
    } catch (const IoError&) {
    }
    return 0;
}

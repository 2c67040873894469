// The 28-byte pitch record: read, or EndOfStream for a cut record, a std::runtime_error for a
// release outside its values; a record read back writes the same bytes.
#include <cstring>
#include <stdexcept>

#include "engine/io/Binary.h"
#include "fuzz/FuzzSupport.h"
#include "match/physics/TBParameter.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    engine::BinaryReader reader(std::vector<std::uint8_t>(data, data + size));
    try {
        const TBE_TBPARAM record = TBE_TBPARAM::Read(reader);
        engine::BinaryWriter writer;
        record.Write(writer);
        const std::vector<std::uint8_t> bytes = writer.ToArray();
        if (bytes.size() != TBE_TBPARAM::kByteSize || std::memcmp(bytes.data(), data, bytes.size()) != 0) std::abort();
    } catch (const std::runtime_error&) {
    }
    return 0;
}

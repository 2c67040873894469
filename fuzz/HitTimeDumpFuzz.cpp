// The hit-time dump a match mode restarts a batted ball from, taken as outside bytes: the first byte
// chooses the fielders' block (bit 0 clear) or the runners' block with the runner slots 1 to 3
// occupied as bits 1 to 3 say; the rest is the block. A block is read whole and checked, or refused
// with a clear error; one that reads writes to as many bytes as it took, and that writing reads back
// and writes again to the same bytes.
#include <cstdlib>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "fuzz/FuzzSupport.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

using namespace ballpark;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads a block from the bytes with one of the two readers and writes it back; false when refused.
template <class Read, class Write>
bool RoundTrip(const Bytes& bytes, Read read, Write write, Bytes& written, std::int64_t& taken) {
    engine::BinaryReader br(bytes);
    try {
        auto block = read(br);
        taken = br.Position();
        engine::BinaryWriter bw;
        write(bw, block);
        written = bw.ToArray();
        return true;
    } catch (const engine::InvalidDataError&) {
    } catch (const engine::EndOfStream&) {
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (size == 0) return 0;
    const Bytes bytes(data + 1, data + size);
    const bool runners = (data[0] & 1) != 0;
    TBAERunnerManager::RunnerSlots occupied{};
    for (int slot = 1; slot < TBAERunnerManager::kSlotCount; ++slot) occupied[slot] = (data[0] >> slot) & 1;

    auto readFielders = [](engine::BinaryReader& br) { return TBAETeam::ReadDefenderDump(br); };
    auto writeFielders = [](engine::BinaryWriter& bw, const TBAETeam::DefenderDumpBlock& b) { TBAETeam::WriteDefenderDump(bw, b); };
    auto readRunners = [&](engine::BinaryReader& br) { return TBAERunnerManager::ReadRunnerDump(br, occupied); };
    auto writeRunners = [&](engine::BinaryWriter& bw, const TBAERunnerManager::RunnerDumpBlock& b) {
        TBAERunnerManager::WriteRunnerDump(bw, b, occupied);
    };

    Bytes first, second;
    std::int64_t taken = 0, takenAgain = 0;
    const bool read = runners ? RoundTrip(bytes, readRunners, writeRunners, first, taken)
                              : RoundTrip(bytes, readFielders, writeFielders, first, taken);
    if (!read) return 0;
    if (static_cast<std::int64_t>(first.size()) != taken) std::abort();
    const bool again = runners ? RoundTrip(first, readRunners, writeRunners, second, takenAgain)
                               : RoundTrip(first, readFielders, writeFielders, second, takenAgain);
    if (!again || second != first) std::abort();
    return 0;
}

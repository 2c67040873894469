// The seven-byte attack command status from the other client or the hit-time buffer: a cut status
// throws EndOfStream and leaves the record as it was; otherwise the six lead and steal bytes are
// taken, the ready type only when it is a swing mode (the answer says which), and applying the
// record leaves the play state's swing mode a swing mode.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "fuzz/FuzzSupport.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/BATTER_SWING_MODE.h"
#include "match/team/TBAEPlayInfo.h"

using namespace ballpark;

namespace {

std::vector<std::uint8_t> StatusOf(const AttackCommandParam& command) {
    engine::BinaryWriter writer;
    command.CopyCommandStatus(writer);
    return writer.ToArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    AttackCommandParam command;
    const std::vector<std::uint8_t> before = StatusOf(command);
    engine::BinaryReader reader(std::vector<std::uint8_t>(data, data + size));
    bool taken = false;
    try {
        taken = command.ReadCommandStatus(reader);
    } catch (const engine::EndOfStream&) {
        if (size >= AttackCommandParam::kCommandStatusSize || StatusOf(command) != before) std::abort();
        return 0;
    }
    if (size < AttackCommandParam::kCommandStatusSize) std::abort();
    const std::vector<std::uint8_t> after = StatusOf(command);
    const bool swingMode = Enum<BATTER_SWING_MODE>::IsDefined(static_cast<BATTER_SWING_MODE>(data[6]));
    if (taken != swingMode || std::memcmp(after.data(), data, 6) != 0) std::abort();
    if (after[6] != (taken ? data[6] : before[6])) std::abort();

    // A play state with no sides in play takes the ready type alone.
    static TBAEPlayInfo play;
    command.ApplyCommandStatus(play);
    if (!Enum<BATTER_SWING_MODE>::IsDefined(play.BSWING_MODE())) std::abort();
    return 0;
}

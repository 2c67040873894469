// The records one client of a real-time match reads from the other, taken as outside bytes: the
// first byte chooses the play action (0), a turn start (1) or a turn result (2 or more); the rest is
// the record. A record is read and checked, or refused with a clear error; one that reads is a valid
// record and writes back to the very bytes it was read from.
#include <cstdlib>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "fuzz/FuzzSupport.h"
#include "match/players/ST_RTPLAY_ACTION.h"
#include "match/realtime/RTPlayTurnResult.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (size == 0) return 0;
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    engine::BinaryReader br(bytes);
    engine::BinaryWriter bw;
    try {
        if (data[0] == 0) {
            const ST_RTPLAY_ACTION action = ST_RTPLAY_ACTION::Read(br);
            if (!action.Check().empty()) std::abort();
            action.Write(bw);
        } else if (data[0] == 1) {
            RTPlayTurnResult::ReadStart(br).WriteStart(bw);
        } else {
            const RTPlayTurnResult result = RTPlayTurnResult::ReadResult(br);
            if (!result.Check(true).empty()) std::abort();
            result.WriteResult(bw);
        }
    } catch (const engine::InvalidDataError&) {
        return 0;
    } catch (const engine::EndOfStream&) {
        return 0;
    }
    const std::vector<std::uint8_t> back = bw.ToArray();
    if (static_cast<std::int64_t>(back.size()) != br.Position() || !std::equal(back.begin(), back.end(), bytes.begin()))
        std::abort();
    return 0;
}

// The record blocks the servers send: card records (a count, then uid and 15 counters each), the
// rank-list and honour rows. Short data is EndOfStream, bad text an IoError.
#include "cards/RecordManager.h"
#include "cards/TeamRecordManager.h"
#include "engine/io/Binary.h"
#include "fuzz/FuzzSupport.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (size < 1) return 0;
    engine::BinaryReader reader(std::vector<std::uint8_t>(data + 1, data + size));
    try {
        switch (data[0] % 3) {
            case 0: (void)RecordManager::ReadRecordBlock(reader); break;
            case 1:
                while (reader.HasMore()) (void)COMMON_RANK_DATA::Read(reader);
                break;
            default:
                while (reader.HasMore()) (void)HONOR_RANK_DATA::Read(reader);
        }
    } catch (const engine::IoError&) {
    }
    return 0;
}

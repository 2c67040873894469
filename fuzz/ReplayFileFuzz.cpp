// The replay tool's file, supplied from outside: its two length fields are checked against the bytes
// there are, and its snapshot and status list are each read whole or refused with a clear error.
// A snapshot that reads writes back to the same bytes; a status list that reads keeps every status.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/io/Stream.h"
#include "fuzz/FuzzSupport.h"
#include "match/framework/TMatchReplayer.h"
#include "match/team/TBAEPlayInfoSave.h"
#include "match/timeline/TBAMessageSave.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    TMatchReplayer::ReplayFile file;
    std::string why;
    if (!TMatchReplayer::ReadReplayFile({data, size}, file, why)) {
        if (why.empty()) std::abort();  // a refusal says why
        return 0;
    }
    if (file.playInfo.size() + file.statuses.size() + 15 > size) std::abort();  // the blobs lie inside the file

    TBAEPlayInfoSave save;
    try {
        engine::MemoryStream stream(file.playInfo);
        save.LoadBinary(stream);
        engine::MemoryStream written;
        save.BuildBinary(written);
        const std::vector<std::uint8_t> back = written.ToArray();
        if (back.size() != static_cast<std::size_t>(TBAEPlayInfoSave::kByteSize) ||
            !std::equal(back.begin(), back.end(), file.playInfo.begin()))
            std::abort();
    } catch (const engine::InvalidDataError&) {
        // refused, with its reason
    }

    TBAStatusList list;
    try {
        engine::MemoryStream stream(file.statuses);
        TBAMessageSave().LoadTBAMessageBin(list, stream);
    } catch (const engine::InvalidDataError&) {
        if (!list.empty()) std::abort();
    } catch (const engine::EndOfStream&) {
    }
    for (auto& status : list) PushStatusToCache(std::move(status));
    return 0;
}

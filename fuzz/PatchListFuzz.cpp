// The patch list fetched from the storage server: entries whose paths stay inside the storage and
// the cache, or a refusal with the reason.
#include "engine/resources/Asset.h"
#include "foundation/PatchLoader.h"
#include "fuzz/FuzzSupport.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    std::vector<PatchListEntry> entries;
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!PatchLoader::ParsePatchList(text, entries, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const PatchListEntry& entry : entries)
        if (!entry.IsNull() && !engine::IsSafeRelativePath(entry.path)) std::abort();
    return 0;
}

// The download cache's names, which come from the downloaded patch list: an unsafe name is refused
// (AssetBundleError) before it touches the file system, and a safe one maps to a file inside the
// cache folder.
#include <filesystem>
#include <string_view>

#include "engine/resources/BundleCache.h"
#include "fuzz/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ballpark::fuzz::QuietConsole();
    if (size < 1) return 0;
    static const std::string cache = ballpark::fuzz::ScratchFolder() + "/cache";
    Caching::cachePath(cache);
    const std::int64_t version = static_cast<std::int8_t>(data[0]);
    const std::string name(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool safe = IsSafeRelativePath(name);
    try {
        const std::string file = Caching::CachedFile(name, version);
        if (!safe) std::abort();  // an unsafe name must never yield a path
        const std::filesystem::path inside = std::filesystem::path(file).lexically_normal();
        if (std::string_view(inside.string()).substr(0, cache.size() + 1) != cache + "/") std::abort();
        (void)Caching::IsVersionCached(name, version);
        (void)BundleRequest::Get("file:///nonexistent", name, version);
    } catch (const AssetBundleError&) {
        if (safe) std::abort();
    }
    return 0;
}

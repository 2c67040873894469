#pragma once
// The command line of a benchmark's run of the client on the shipped data, in a data folder emptied
// for it (a first start, as a new user's).
#include <cstdint>
#include <filesystem>

#include "app/CommandLine.h"

namespace ballpark::bench {

inline app::CommandLine FreshRun(const std::filesystem::path& data, std::uint32_t seed) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    app::CommandLine cl;
    cl.assetsDir = BALLPARK_SOURCE_DIR "/assets";
    cl.dataDir = data.string();
    cl.seed = seed;
    return cl;
}

}  // namespace ballpark::bench

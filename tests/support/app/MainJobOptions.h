#pragma once
// The main job's options for a test: the shipped data, a data folder of the test's own and a seed.
//
//     TestTempDir data("mymatch");
//     app::RunClient(MainJobOptions(data, 3), out);
#include <cstdint>
#include <string>

#include "app/CommandLine.h"
#include "support/TestTempDir.h"

namespace ballpark::test {

inline app::CommandLine MainJobOptions(const TestTempDir& data, uint32_t seed) {
    app::CommandLine cl;
    cl.dataDir = data.str();
    cl.assetsDir = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    cl.seed = seed;
    return cl;
}

}  // namespace ballpark::test

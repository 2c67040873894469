// make_director_scenes [--assets DIR] [--out DIR] [--seed N]: simulates every scene row of the data
// set under DIR (default "assets") with the director tool and writes the timelines the real-time
// modes and the tool load, DirectorData/D<id>.bytes (under --out when given). Exits 1 with the
// reason when a scene cannot be made.
#include <iostream>
#include <string>

#include "engine/text/Parse.h"
#include "tools/match/DirectorScenes.h"

namespace {

int Usage() {
    std::cerr << "usage: make_director_scenes [--assets DIR] [--out DIR] [--seed N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ballpark;
    tools::DirectorScenesOptions options;
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[i + 1];
        bool known = true;
        if (flag == "--assets")
            options.assets = value;
        else if (flag == "--out")
            options.output = value;
        else if (flag == "--seed")
            known = engine::TryParseUInt32(value, options.seed);
        else
            known = false;
        if (!known) return Usage();
    }
    std::string why;
    if (!tools::MakeDirectorScenes(options, std::cout, why)) {
        std::cerr << "make_director_scenes: " << why << "\n";
        return 1;
    }
    return 0;
}

// check_layers [--all] [source folder]
// Checks that the game code's includes point down the layers, against the list of the upward
// includes that remain. Prints one line per problem and exits 1 when there is any, 0 otherwise.
// With --all it prints every upward include that stands, listed or not, and exits 0.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/layers/LayerCheck.h"

int main(int argc, char** argv) {
    using namespace ballpark::layers;
    bool all = false;
    std::filesystem::path root = BALLPARK_SOURCE_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--all") {
            all = true;
        } else if (arg == "--help" || arg.starts_with("-")) {
            std::cout << "usage: check_layers [--all] [source folder]\n";
            return arg == "--help" ? 0 : 2;
        } else {
            root = arg;
        }
    }
    try {
        if (all) {
            for (const UpwardInclude& inc : FindUpwardIncludes(root))
                std::cout << inc.file << ":" << inc.line << ": " << inc.file << " -> " << inc.header << "\n";
            return 0;
        }
        const LayerReport report = CheckLayers(root, root / kUpwardIncludesList);
        for (const std::string& line : report.Problems()) std::cout << line << "\n";
        return report.Passed() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "check_layers: " << e.what() << "\n";
        return 2;
    }
}

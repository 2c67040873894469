// check_layers [--all] [source folder]
// Runs the structural checks of the game code: its includes point down the layers, against the list
// of the upward includes that remain, and it keeps no mutable process-wide state but what the list of
// process-wide variables names. Prints one line per problem and exits 1 when there is any, 0 otherwise.
// With --all it prints every upward include and every mutable process-wide variable that stands,
// listed or not, each as its list entry, and exits 0.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/layers/LayerCheck.h"
#include "tools/layers/ProcessWideState.h"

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
            for (const ProcessWideVariable& v : FindProcessWideState(root))
                std::cout << v.file << ":" << v.line << ": " << v.file << " -> " << v.name << "\n";
            return 0;
        }
        const LayerReport layers = CheckLayers(root, root / kUpwardIncludesList);
        const StateReport state = CheckProcessWideState(root, root / kProcessWideStateList);
        for (const std::string& line : layers.Problems()) std::cout << line << "\n";
        for (const std::string& line : state.Problems()) std::cout << line << "\n";
        return layers.Passed() && state.Passed() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "check_layers: " << e.what() << "\n";
        return 2;
    }
}

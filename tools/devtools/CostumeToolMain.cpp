// costume_tool: the costume sample of the developer scenes as a program, on the shipped tables and
// the client's procedural fielder body. It sets the look's fatness and height as the sliders would,
// prints what the model shows, and with --export writes the 25 back-name pictures File0.png to
// File24.png into the tools folder of the data folder, printing each path.
//
//     costume_tool [--assets DIR] [--data-dir DIR] [--fat F] [--height H] [--export]
//
// The body is bare: the part templates, the face, hair and beard parts and the sample scene are
// original assets the client does not ship, and the tool says so on stderr. Exit 1 when the model
// cannot be built or an export fails; 2 for a bad command line.
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "tools/devtools/ToolScenes.h"
#include "ui/custom/devtools/CostumeSample.h"

using namespace ballpark;

namespace {

int Usage() {
    std::cerr << "usage: costume_tool [--assets DIR] [--data-dir DIR] [--fat F] [--height H] [--export]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = "assets";
    std::string dataDir;
    float fat = 0.5f;
    float height = 0.5f;
    bool exportNames = false;
    try {
        for (int k = 1; k < argc; ++k) {
            const std::string_view arg = argv[k];
            if (arg == "--export") {
                exportNames = true;
                continue;
            }
            if (k + 1 >= argc) return Usage();
            const std::string value = argv[++k];
            if (arg == "--assets") assets = value;
            else if (arg == "--data-dir") dataDir = value;
            else if (arg == "--fat") fat = engine::ParseFloat(value);
            else if (arg == "--height") height = engine::ParseFloat(value);
            else return Usage();
        }
    } catch (const std::exception& e) {
        std::cerr << "costume_tool: " << e.what() << '\n';
        return Usage();
    }
    try {
        StartToolPrograms(assets, dataDir);
        CostumeSample* sample = BuildCostumeScene("costume_tool");
        GameObject* model = sample->Player().POBJECT();
        sample->OnBodySlim(fat);
        sample->OnScale(height);
        const Vector3 scale = model->transform()->localScale();
        std::cout << "model," << model->name() << "\nfat," << engine::Format("{0}", fat) << "\nscale,"
                  << engine::Format("{0}", scale.x) << '\n';
        if (exportNames) {
            const std::vector<std::string> files = sample->OnSaveBitmap();
            for (const std::string& file : files) std::cout << file << '\n';
            if (files.size() != static_cast<size_t>(CostumeSample::kBatchCount)) throw std::runtime_error("the export failed");
        }
    } catch (const std::exception& e) {
        std::cerr << "costume_tool: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

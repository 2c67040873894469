// make_sample_templates FOLDER: writes the UI templates composed from other templates under
// FOLDER/UIPrefabs/, reading the widget templates from the same folder.
#include <exception>
#include <iostream>

#include "engine/io/File.h"
#include "tools/data/SampleTemplates.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sample_templates ASSETS_FOLDER\n";
        return 2;
    }
    try {
        const auto files = ballpark::sampledata::GenerateSampleTemplates(argv[1]);
        for (const auto& [path, text] : files) engine::File::WriteAllText(std::string(argv[1]) + "/" + path, text);
        std::cout << "make_sample_templates: " << files.size() << " templates written to " << argv[1] << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make_sample_templates: " << e.what() << "\n";
        return 1;
    }
}

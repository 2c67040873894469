// make_sample_logos FOLDER: writes the sample data set's stand-in team logos under FOLDER/TeamLogo/.
#include <exception>
#include <filesystem>
#include <iostream>

#include "engine/io/File.h"
#include "tools/data/SampleLogos.h"

// Generates all the logos in memory before the first write, so an exception from the generator
// leaves the folder untouched, while one during writing keeps the files already out. Exits with 2
// for a wrong argument count and 1 for an exception.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sample_logos ASSETS_FOLDER\n";
        return 2;
    }
    try {
        const auto files = ballpark::sampledata::GenerateSampleLogos();
        for (const auto& [path, bytes] : files) {
            const std::filesystem::path out = std::filesystem::path(argv[1]) / path;
            // Folders that already exist are no error here, so repeat runs pass.
            std::filesystem::create_directories(out.parent_path());
            engine::File::WriteAllBytes(out.string(), bytes);
        }
        std::cout << "make_sample_logos: " << files.size() << " logos written to " << argv[1] << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make_sample_logos: " << e.what() << "\n";
        return 1;
    }
}

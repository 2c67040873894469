// make_interface_art ASSETS_FOLDER [OUT_FOLDER]: draws every picture the interface names, from the
// sources under ASSETS_FOLDER, into OUT_FOLDER (ASSETS_FOLDER when not given). A file whose bytes are
// already the same is left alone.
#include <exception>
#include <filesystem>
#include <iostream>

#include "engine/io/File.h"
#include "tools/art/interface/InterfaceArt.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: make_interface_art ASSETS_FOLDER [OUT_FOLDER]\n";
        return 2;
    }
    try {
        const std::filesystem::path out = argv[argc - 1];
        const auto files = ballpark::art::DrawInterfaceArt(ballpark::art::ReadArtList(argv[1]));
        int written = 0;
        for (const auto& [path, bytes] : files) {
            const std::filesystem::path file = out / path;
            std::error_code ec;
            if (std::filesystem::exists(file, ec) && engine::File::ReadAllBytes(file.string()) == bytes) continue;
            std::filesystem::create_directories(file.parent_path());
            engine::File::WriteAllBytes(file.string(), bytes);
            ++written;
        }
        std::cout << "make_interface_art: " << files.size() << " pictures, " << written << " written to " << out.string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make_interface_art: " << e.what() << "\n";
        return 1;
    }
}

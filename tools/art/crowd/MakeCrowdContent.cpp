// make_crowd_content ASSETS_FOLDER: writes the crowd template, its figure kinds (baked clips) and
// their material lists under the assets folder.
#include <exception>
#include <iostream>
#include <string>

#include "engine/io/File.h"
#include "tools/art/crowd/CrowdFigures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_crowd_content ASSETS_FOLDER\n";
        return 2;
    }
    try {
        const std::string root = argv[1];
        for (const ballpark::artcrowd::CrowdFile& file : ballpark::artcrowd::CrowdContent()) {
            const std::string path = root + "/" + file.path;
            engine::Directory::CreateDirectory(path.substr(0, path.rfind('/')));
            engine::File::WriteAllText(path, file.text);
            std::cout << "make_crowd_content: " << path << " written\n";
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make_crowd_content: " << e.what() << "\n";
        return 1;
    }
}

// make_art_content ASSETS_FOLDER: writes the game camera's clip set under the assets folder.
#include <exception>
#include <iostream>
#include <string>

#include "engine/io/File.h"
#include "tools/art/content/CameraClips.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_art_content ASSETS_FOLDER\n";
        return 2;
    }
    try {
        const std::string folder = std::string(argv[1]) + "/3DData/Camera";
        engine::Directory::CreateDirectory(folder);
        const std::string path = std::string(argv[1]) + "/" + ballpark::artcontent::kCameraClipsFile;
        engine::File::WriteAllText(path, ballpark::artcontent::CameraClipSetTemplate());
        std::cout << "make_art_content: the camera clip set written to " << path << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make_art_content: " << e.what() << "\n";
        return 1;
    }
}

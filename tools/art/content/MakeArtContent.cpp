// make_art_content ASSETS_FOLDER: writes the game camera's clip set, the players' skeleton and their
// motion clips under the assets folder.
#include <exception>
#include <iostream>
#include <string>

#include "engine/io/File.h"
#include "tools/art/content/CameraClips.h"
#include "tools/art/content/PlayerMotions.h"
#include "tools/art/content/PlayerSkeleton.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_art_content ASSETS_FOLDER\n";
        return 2;
    }
    try {
        const std::string root = argv[1];
        auto write = [&root](const std::string& file, const std::string& text, const char* what) {
            const std::string path = root + "/" + file;
            engine::Directory::CreateDirectory(path.substr(0, path.rfind('/')));
            engine::File::WriteAllText(path, text);
            std::cout << "make_art_content: " << what << " written to " << path << "\n";
        };
        write(ballpark::artcontent::kCameraClipsFile, ballpark::artcontent::CameraClipSetTemplate(), "the camera clip set");
        write(ballpark::artcontent::kPlayerSkeletonFile, ballpark::artcontent::PlayerSkeletonTemplate(),
              "the players' skeleton");
        write(ballpark::artcontent::kPlayerMotionsFile, ballpark::artcontent::PlayerMotionsTemplate(),
              "the players' motion clips");
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make_art_content: " << e.what() << "\n";
        return 1;
    }
}

// make_art_content ASSETS_FOLDER: writes the game camera's clip set, the players' skeleton and their
// motion clips, the part templates with their meshes and the animation override templates under
// the assets folder (the part templates follow the parts table found there).
#include <exception>
#include <iostream>
#include <string>

#include "engine/io/File.h"
#include "tools/art/content/CameraClips.h"
#include "tools/art/content/PartTemplates.h"
#include "tools/art/content/PlayerMotions.h"
#include "tools/art/content/PlayerSkeleton.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_art_content ASSETS_FOLDER\n";
        return 2;
    }
    try {
        const std::string root = argv[1];
        auto save = [&root](const std::string& file, const std::string& text) {
            const std::string path = root + "/" + file;
            engine::Directory::CreateDirectory(path.substr(0, path.rfind('/')));
            engine::File::WriteAllText(path, text);
            return path;
        };
        auto write = [&save](const std::string& file, const std::string& text, const char* what) {
            std::cout << "make_art_content: " << what << " written to " << save(file, text) << "\n";
        };
        write(ballpark::artcontent::kCameraClipsFile, ballpark::artcontent::CameraClipSetTemplate(), "the camera clip set");
        write(ballpark::artcontent::kPlayerSkeletonFile, ballpark::artcontent::PlayerSkeletonTemplate(),
              "the players' skeleton");
        write(ballpark::artcontent::kPlayerMotionsFile, ballpark::artcontent::PlayerMotionsTemplate(),
              "the players' motion clips");
        const auto parts = ballpark::artcontent::PartTemplates(root);
        for (const auto& file : parts) save(file.path, file.text);
        std::cout << "make_art_content: " << parts.size() << " part, mesh and override templates written under " << root
                  << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make_art_content: " << e.what() << "\n";
        return 1;
    }
}

/*
 * Turns a free-form name into the path of a file directly inside the tools folder: ToolPath
 * creates the folder, then appends the cleaned name to it.
 */
#include "presentation/animation/devtools/DeveloperFiles.h"

#include <cstring>

#include "engine/io/Application.h"
#include "engine/io/File.h"

namespace ballpark {

std::string DeveloperFiles::SafeName(std::string_view assetName) {
    std::string name;
    // Stays true through a whole run of leading dots, so "..a.b" becomes "__a.b" and the inner dot
    // survives.
    bool leading = true;
    for (const char c : assetName) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unsafe = byte < 0x20 || byte == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr;
        const bool hidden = leading && c == '.';
        name += unsafe || hidden ? '_' : c;
        if (!hidden) leading = false;
    }
    return name.empty() ? "_" : name;
}

std::string DeveloperFiles::ToolsFolder() { return engine::Application::persistentDataPath() + "/" + kToolsFolder; }

std::string DeveloperFiles::ToolPath(std::string_view fileName) {
    const std::string folder = ToolsFolder();
    engine::Directory::CreateDirectory(folder);
    return folder + SafeName(fileName);
}

}  // namespace ballpark

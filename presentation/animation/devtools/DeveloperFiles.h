#pragma once
// DeveloperFiles: where the developer tools write their files: the folder "tools/" under the
// persistent data folder, made on demand (never the working folder or a path an asset name could
// steer).
// Names built from asset names (clip names, object names) are made safe first: any byte that is a
// path separator, a control character or one of  : * ? " < > |  becomes "_", leading dots become
// "_" (no hidden file, no "..") and an empty name becomes "_", so the file always lands in that
// folder.
#include <string>
#include <string_view>

#include "foundation/Engine.h"

namespace ballpark {

struct DeveloperFiles {
    static constexpr const char* kToolsFolder = "tools/";

    static std::string SafeName(std::string_view assetName);
    // The tools folder, ending in "/"; it is not created.
    static std::string ToolsFolder();
    // The full path of a file of the tools folder, the name made safe; the folder is created.
    static std::string ToolPath(std::string_view fileName);
};

}  // namespace ballpark

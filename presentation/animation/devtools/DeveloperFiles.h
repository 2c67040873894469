#pragma once
// DeveloperFiles: where the developer components write their files: the folder "Assets/Temp/" under
// the persistent data folder (never the working folder or a path an asset name could steer).
// Names built from asset names (clip names, object names) are made safe first: any byte that is a
// path separator, a control character or one of  : * ? " < > |  becomes "_", leading dots become
// "_" (no hidden file, no "..") and an empty name becomes "_", so the file always lands in that
// folder.
#include <string>
#include <string_view>

#include "foundation/Engine.h"

namespace ballpark {

struct DeveloperFiles {
    static constexpr const char* kTempFolder = "Assets/Temp/";

    static std::string SafeName(std::string_view assetName);
    // The full path of a file of the temp folder, the name made safe; the folder is created.
    static std::string TempPath(std::string_view fileName);
};

}  // namespace ballpark

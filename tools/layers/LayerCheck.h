#pragma once
// The layering check: the game code's folders form layers, lowest first, and a file includes only
// headers of its own layer and of those below. The registries (TINFO, R27_GLOBAL), the client context
// that holds them (ClientContext) and the scene host (QRB_9Zavedud) may include every layer. The
// upward includes that still stand are listed, each group with its reason, in
// tools/layers/UpwardIncludes.txt; the check fails on an upward include the list does not name
// (giving file and line) and on a listed include that is gone, so the list only shrinks.
//
//     LayerReport report = CheckLayers(sourceRoot, sourceRoot / kUpwardIncludesList);
//     for (const std::string& line : report.Problems()) std::cerr << line << '\n';
//
// Only quoted includes of files under a layer folder count; includes of system and library headers,
// and files outside the layers (tests, tools, benchmarks, fuzz targets), are not checked.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/layers/ListFile.h"

namespace ballpark::layers {

// The layer folders, lowest first. "ui" stands for every ui/ folder not named before it.
inline constexpr std::string_view kLayerOrder[] = {
    "engine",          "foundation",     "tables",          "data",          "cards",
    "match/physics",   "match/players",  "match/team",      "match/status",  "match/timeline",
    "match/framework", "match/modes",    "net",             "match/realtime", "ui/framework",
    "ui/ingame",       "presentation",   "ui",              "app",
};

// The list of remaining upward includes, relative to the source root.
inline constexpr std::string_view kUpwardIncludesList = "tools/layers/UpwardIncludes.txt";

// The index in kLayerOrder of the layer a source-relative path belongs to; -1 outside the layers.
int LayerOf(std::string_view path);
// Whether the file belongs to a registry or the scene host, which may include every layer.
bool SeesEveryLayer(std::string_view path);

// The source files (.h, .cpp, .def, .inc) under the layer folders of the root, relative to it and
// sorted; tests, tools, benchmarks and fuzz targets lie outside the layers.
std::vector<std::string> LayerSourceFiles(const std::filesystem::path& root);

// One include of a header from a higher layer, or one reach of a higher layer's class through a
// registry: a call of a TINFO or R27_GLOBAL accessor that hands out a class of a layer above the
// caller's counts as an include of that class's header, and is listed as one.
struct UpwardInclude {
    std::string file;     // the including file, relative to the source root
    int line = 0;         // 1-based
    std::string header;   // as written in the include, or the header of the class reached
    std::string through;  // the registry accessor of a reach ("TINFO::TMATCH_MANAGER"), empty for an include
};

// Every upward include and registry reach under the layer folders of the root, in path and line
// order. The registries' accessors and the classes they hand out are read from foundation/TINFO.h,
// foundation/R27_GLOBAL.h and the headers under the layer folders.
std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root);

// Reads the list of upward includes ("file -> header" entries; see ReadListFile).
std::vector<ListedEntry> ReadUpwardIncludesList(const std::filesystem::path& listFile);

struct LayerReport {
    std::vector<UpwardInclude> unlisted;  // upward includes the list does not name
    std::vector<ListedEntry> gone;        // entries whose include no longer stands
    bool Passed() const { return unlisted.empty() && gone.empty(); }
    // One line per problem: "file:line: includes header, of layer X above its layer Y" and
    // "list:line: file -> header no longer stands; remove it from the list".
    std::vector<std::string> Problems(const std::string& listName = std::string(kUpwardIncludesList)) const;
};

LayerReport CheckLayers(const std::filesystem::path& root, const std::filesystem::path& listFile);

}  // namespace ballpark::layers

/*
 * Finds the places where game code depends on a higher layer and compares them with a list of the
 * accepted ones. The source files are gathered first, and the registry headers are read to learn
 * which class header each accessor leads to. Each file is then scanned line by line for quoted
 * includes and accessor calls, and a find counts when its header's layer index is greater than the
 * file's. The comparison leaves two sets, finds not listed and entries with no find, which the
 * report turns into text. The scan works by regular expressions on the text, without parsing C++.
 */
#include "tools/layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <utility>

namespace ballpark::layers {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSourceEndings[] = {".h", ".cpp", ".def", ".inc"};
// The class names whose files may include every layer: the two registries and the scene host.
constexpr std::string_view kSeeEveryLayer[] = {"foundation/TINFO", "foundation/R27_GLOBAL", "foundation/ClientContext",
                                               "match/framework/QRB_9Zavedud"};

// The slash after the folder name is required, so "ui" holds "ui/custom/A.h" but not "uikit/A.h".
bool HasPrefixFolder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return std::any_of(std::begin(kSourceEndings), std::end(kSourceEndings),
                       [&](std::string_view e) { return ext == e; });
}

// A file that cannot be opened gives an empty text, not an error; a registry header that is absent
// therefore adds no accessors.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The header under the layer folders that defines each class (the first one, in path order).
std::map<std::string, std::string> ClassHeaders(const fs::path& root, const std::vector<std::string>& files) {
    // The rest of the line may hold no semicolon, which passes over forward declarations: "class
    // A;" does not match, "class A : public B {" does.
    static const std::regex definition(R"re(^\s*(?:class|struct)\s+([A-Za-z_][A-Za-z_0-9]*)\b[^;]*$)re");
    std::map<std::string, std::string> headers;
    for (const std::string& file : files) {
        if (!file.ends_with(".h")) continue;
        std::istringstream in(ReadText(root / file));
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (std::regex_search(line, m, definition)) headers.emplace(m[1].str(), file);
        }
    }
    return headers;
}

// "TINFO::NAME" (and "R27_GLOBAL::NAME") -> the header of the class the accessor hands out, for the
// accessors that take nothing and hand out a pointer to a class of the layers.
std::map<std::string, std::string> RegistryAccessors(const fs::path& root, const std::vector<std::string>& files) {
    // Group 1 is the class and group 2 the accessor: "static A* Get()" gives "A" and "Get". The
    // empty parentheses leave out accessors that take arguments.
    static const std::regex accessor(
        R"re(static\s+(?:const\s+)?([A-Za-z_][A-Za-z_0-9]*)\s*\*\s*([A-Za-z_][A-Za-z_0-9]*)\s*\(\s*\))re");
    const std::map<std::string, std::string> classes = ClassHeaders(root, files);
    std::map<std::string, std::string> accessors;
    for (const char* registry : {"TINFO", "R27_GLOBAL"}) {
        const std::string text = ReadText(root / "foundation" / (std::string(registry) + ".h"));
        for (auto it = std::sregex_iterator(text.begin(), text.end(), accessor); it != std::sregex_iterator(); ++it) {
            auto header = classes.find((*it)[1].str());
            // A class with no header under the layer folders has no layer to compare, so its
            // accessor is left out and calls of it are not counted.
            if (header != classes.end()) accessors[std::string(registry) + "::" + (*it)[2].str()] = header->second;
        }
    }
    return accessors;
}

// The text of a line before a line comment.
std::string_view CodeOf(std::string_view line) {
    // Cutting here keeps an accessor call that is only mentioned in a line comment from counting
    // as a reach.
    const auto comment = line.find("//");
    return comment == std::string_view::npos ? line : line.substr(0, comment);
}

}  // namespace

int LayerOf(std::string_view path) {
    // The most specific folder wins: "ui/framework" before the catch-all "ui".
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < std::size(kLayerOrder); ++i) {
        // The longest match wins, whatever its place in the list: "ui/framework/A.h" fits both
        // "ui/framework" (index 14) and "ui" (index 17) and gets 14, while "ui/custom/A.h" fits
        // only "ui" and gets 17.
        if (HasPrefixFolder(path, kLayerOrder[i]) && kLayerOrder[i].size() > bestLength) {
            best = static_cast<int>(i);
            bestLength = kLayerOrder[i].size();
        }
    }
    return best;
}

// The ending is dropped before the comparison, so one entry covers both the header and the source
// file of a class.
bool SeesEveryLayer(std::string_view path) {
    const auto dot = path.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? path : path.substr(0, dot);
    return std::any_of(std::begin(kSeeEveryLayer), std::end(kSeeEveryLayer),
                       [&](std::string_view s) { return stem == s; });
}

std::vector<std::string> LayerSourceFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (std::string_view folder : kLayerOrder) {
        const fs::path dir = root / folder;
        // A layer folder that does not exist is skipped, so a tree with only some of the layers
        // can be checked.
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            // The generic form has forward slashes on every platform, which the folder comparison
            // and the list entries rely on.
            std::string rel = fs::relative(entry.path(), root).generic_string();
            // A file under a more specific layer folder is visited once, from its own folder.
            if (kLayerOrder[static_cast<std::size_t>(LayerOf(rel))] != folder) continue;
            files.push_back(std::move(rel));
        }
    }
    // Directory iteration has no fixed order; sorting keeps the reports stable and settles which
    // header ClassHeaders meets first for a class name defined twice.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<UpwardInclude> FindUpwardIncludes(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex reach(R"re(\b(TINFO|R27_GLOBAL)\s*::\s*([A-Za-z_][A-Za-z_0-9]*)\s*\()re");
    const std::vector<std::string> files = LayerSourceFiles(root);
    const std::map<std::string, std::string> accessors = RegistryAccessors(root, files);
    std::vector<UpwardInclude> found;
    for (const std::string& file : files) {
        if (SeesEveryLayer(file)) continue;
        const int layer = LayerOf(file);
        std::ifstream in(root / file);
        std::string text;
        int lineNo = 0;
        while (std::getline(in, text)) {
            ++lineNo;
            std::smatch m;
            if (std::regex_search(text, m, include)) {
                const std::string header = m[1].str();
                // A header outside the layers has index -1 and so is never above the file; an
                // equal index, the same layer, passes too.
                if (LayerOf(header) > layer) found.push_back({file, lineNo, header, {}});
                continue;
            }
            const std::string code(CodeOf(text));
            // One line may hold several calls, and each is looked up: "TINFO::data(" gives the key
            // "TINFO::data". A name missing from the accessor map is passed over.
            for (auto it = std::sregex_iterator(code.begin(), code.end(), reach); it != std::sregex_iterator(); ++it) {
                const std::string name = (*it)[1].str() + "::" + (*it)[2].str();
                auto reached = accessors.find(name);
                if (reached != accessors.end() && LayerOf(reached->second) > layer)
                    found.push_back({file, lineNo, reached->second, name});
            }
        }
    }
    return found;
}

std::vector<ListedEntry> ReadUpwardIncludesList(const fs::path& listFile) { return ReadListFile(listFile, "header"); }

std::vector<std::string> LayerReport::Problems(const std::string& listName) const {
    std::vector<std::string> lines;
    for (const UpwardInclude& inc : unlisted) {
        const std::string what = inc.through.empty() ? "includes " + inc.header
                                                     : "reaches " + inc.header + " through " + inc.through;
        // Both lookups index kLayerOrder without a check. That holds because an entry is recorded
        // only when the header's layer is above the file's, and the file's own layer is at least
        // 0.
        lines.push_back(inc.file + ":" + std::to_string(inc.line) + ": " + what + ", of layer " +
                        std::string(kLayerOrder[static_cast<std::size_t>(LayerOf(inc.header))]) +
                        " above its layer " +
                        std::string(kLayerOrder[static_cast<std::size_t>(LayerOf(inc.file))]));
    }
    for (const ListedEntry& entry : gone) lines.push_back(GoneEntryProblem(listName, entry));
    return lines;
}

LayerReport CheckLayers(const fs::path& root, const fs::path& listFile) {
    LayerReport report;
    // The key is the file and header alone. Line number and accessor stay out of it, so an entry
    // still fits when code moves within the file, and includes and reaches of one header share the
    // same key.
    MatchAgainstList(
        FindUpwardIncludes(root), ReadUpwardIncludesList(listFile),
        [](const UpwardInclude& inc) { return std::pair(inc.file, inc.header); }, report.unlisted, report.gone);
    return report;
}

}  // namespace ballpark::layers

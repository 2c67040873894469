#include "tools/layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <utility>

namespace ballpark::layers {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSourceEndings[] = {".h", ".cpp", ".def", ".inc"};
// The class names whose files may include every layer: the two registries and the scene host.
constexpr std::string_view kSeeEveryLayer[] = {"foundation/TINFO", "foundation/R27_GLOBAL", "foundation/ClientContext",
                                               "match/framework/QRB_9Zavedud"};

bool HasPrefixFolder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return std::any_of(std::begin(kSourceEndings), std::end(kSourceEndings),
                       [&](std::string_view e) { return ext == e; });
}

}  // namespace

int LayerOf(std::string_view path) {
    // The most specific folder wins: "ui/framework" before the catch-all "ui".
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < std::size(kLayerOrder); ++i) {
        if (HasPrefixFolder(path, kLayerOrder[i]) && kLayerOrder[i].size() > bestLength) {
            best = static_cast<int>(i);
            bestLength = kLayerOrder[i].size();
        }
    }
    return best;
}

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
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            std::string rel = fs::relative(entry.path(), root).generic_string();
            // A file under a more specific layer folder is visited once, from its own folder.
            if (kLayerOrder[static_cast<std::size_t>(LayerOf(rel))] != folder) continue;
            files.push_back(std::move(rel));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<UpwardInclude> FindUpwardIncludes(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<UpwardInclude> found;
    for (const std::string& file : LayerSourceFiles(root)) {
        if (SeesEveryLayer(file)) continue;
        const int layer = LayerOf(file);
        std::ifstream in(root / file);
        std::string text;
        int lineNo = 0;
        while (std::getline(in, text)) {
            ++lineNo;
            std::smatch m;
            if (!std::regex_search(text, m, include)) continue;
            const std::string header = m[1].str();
            if (LayerOf(header) > layer) found.push_back({file, lineNo, header});
        }
    }
    return found;
}

std::vector<ListedEntry> ReadUpwardIncludesList(const fs::path& listFile) { return ReadListFile(listFile, "header"); }

std::vector<std::string> LayerReport::Problems(const std::string& listName) const {
    std::vector<std::string> lines;
    for (const UpwardInclude& inc : unlisted) {
        lines.push_back(inc.file + ":" + std::to_string(inc.line) + ": includes " + inc.header + ", of layer " +
                        std::string(kLayerOrder[static_cast<std::size_t>(LayerOf(inc.header))]) +
                        " above its layer " +
                        std::string(kLayerOrder[static_cast<std::size_t>(LayerOf(inc.file))]));
    }
    for (const ListedEntry& entry : gone) lines.push_back(GoneEntryProblem(listName, entry));
    return lines;
}

LayerReport CheckLayers(const fs::path& root, const fs::path& listFile) {
    LayerReport report;
    MatchAgainstList(
        FindUpwardIncludes(root), ReadUpwardIncludesList(listFile),
        [](const UpwardInclude& inc) { return std::pair(inc.file, inc.header); }, report.unlisted, report.gone);
    return report;
}

}  // namespace ballpark::layers

#include "tools/layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <utility>

namespace ballpark::layers {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSourceEndings[] = {".h", ".cpp", ".def", ".inc"};
// The class names whose files may include every layer: the two registries and the scene host.
constexpr std::string_view kSeeEveryLayer[] = {"foundation/TINFO", "foundation/R27_GLOBAL",
                                               "match/framework/QRB_9Zavedud"};

bool HasPrefixFolder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return std::any_of(std::begin(kSourceEndings), std::end(kSourceEndings),
                       [&](std::string_view e) { return ext == e; });
}

std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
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

std::vector<UpwardInclude> FindUpwardIncludes(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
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
            if (!std::regex_search(text, m, include)) continue;
            const std::string header = m[1].str();
            if (LayerOf(header) > layer) found.push_back({file, lineNo, header});
        }
    }
    return found;
}

std::vector<ListedInclude> ReadUpwardIncludesList(const fs::path& listFile) {
    std::ifstream in(listFile);
    if (!in) throw UpwardIncludesListError(listFile.generic_string() + ": cannot be read");
    const std::string name = listFile.filename().generic_string();
    auto fail = [&](int line, const std::string& what) {
        throw UpwardIncludesListError(name + ":" + std::to_string(line) + ": " + what);
    };

    std::vector<ListedInclude> entries;
    std::set<std::pair<std::string, std::string>> seen;
    std::string reason;        // the reason of the current group
    bool entriesSeen = false;  // the current group has entries already
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        const std::string line = Trim(text);
        if (line.empty()) {
            reason.clear();
            entriesSeen = false;
            continue;
        }
        if (line[0] == '#') {
            if (entriesSeen) fail(lineNo, "a reason after the entries of its group; separate groups by a blank line");
            const std::string words = Trim(std::string_view(line).substr(1));
            reason += reason.empty() ? words : " " + words;
            continue;
        }
        const auto arrow = line.find("->");
        if (arrow == std::string::npos) fail(lineNo, "an entry is \"file -> header\"");
        ListedInclude entry{Trim(std::string_view(line).substr(0, arrow)),
                            Trim(std::string_view(line).substr(arrow + 2)), reason, lineNo};
        if (entry.file.empty() || entry.header.empty() || entry.file.find(' ') != std::string::npos ||
            entry.header.find(' ') != std::string::npos)
            fail(lineNo, "an entry is \"file -> header\"");
        if (reason.empty()) fail(lineNo, entry.file + " -> " + entry.header + " has no reason above it");
        if (!seen.insert({entry.file, entry.header}).second)
            fail(lineNo, entry.file + " -> " + entry.header + " is listed twice");
        entriesSeen = true;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::string> LayerReport::Problems(const std::string& listName) const {
    std::vector<std::string> lines;
    for (const UpwardInclude& inc : unlisted) {
        lines.push_back(inc.file + ":" + std::to_string(inc.line) + ": includes " + inc.header + ", of layer " +
                        std::string(kLayerOrder[static_cast<std::size_t>(LayerOf(inc.header))]) +
                        " above its layer " +
                        std::string(kLayerOrder[static_cast<std::size_t>(LayerOf(inc.file))]));
    }
    for (const ListedInclude& entry : gone) {
        lines.push_back(listName + ":" + std::to_string(entry.line) + ": " + entry.file + " -> " + entry.header +
                        " no longer stands; remove it from the list");
    }
    return lines;
}

LayerReport CheckLayers(const fs::path& root, const fs::path& listFile) {
    const std::vector<ListedInclude> listed = ReadUpwardIncludesList(listFile);
    std::map<std::pair<std::string, std::string>, bool> standing;  // listed edge -> found in the tree
    for (const ListedInclude& entry : listed) standing[{entry.file, entry.header}] = false;

    LayerReport report;
    for (UpwardInclude& inc : FindUpwardIncludes(root)) {
        auto it = standing.find({inc.file, inc.header});
        if (it == standing.end()) {
            report.unlisted.push_back(std::move(inc));
        } else {
            it->second = true;
        }
    }
    for (const ListedInclude& entry : listed) {
        if (!standing[{entry.file, entry.header}]) report.gone.push_back(entry);
    }
    return report;
}

}  // namespace ballpark::layers

#include "engine/resources/Resources.h"

#include <dirent.h>

#include <mutex>
#include <set>
#include <stdexcept>
#include <string_view>

#include "engine/context/EngineContext.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"

namespace engine {

namespace {

struct BuiltIn {
    // Recursive: a template being read may load another one (a mesh it shares).
    std::recursive_mutex mutex;
    std::string root;
    std::map<std::string, std::vector<std::shared_ptr<Asset>>> added;
    std::map<std::string, std::shared_ptr<Asset>> loaded;  // by file path
    // The entry names of each folder looked in, listed at its first look-up (none for a folder
    // that does not exist): only the names listed are opened.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> folders;

    static BuiltIn& Instance() { return EngineContext::Current().Get<BuiltIn>(); }
};

std::string RootLocked(const BuiltIn& b) { return b.root.empty() ? Application::streamingAssetsPath() : b.root; }

// The entry names of the folder, listed now when it has not been yet.
const std::set<std::string, std::less<>>& Listing(BuiltIn& b, const std::string& folder) {
    auto it = b.folders.find(folder);
    if (it != b.folders.end()) return it->second;
    std::set<std::string, std::less<>> names;
    if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name(entry->d_name);
            if (name != "." && name != "..") names.emplace(name);
        }
        ::closedir(dir);
    }
    return b.folders.emplace(folder, std::move(names)).first->second;
}

void ForgetFilesLocked(BuiltIn& b) {
    b.loaded.clear();
    b.folders.clear();
}

}  // namespace

void Resources::root(std::string folder) {
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::recursive_mutex> lock(b.mutex);
    b.root = std::move(folder);
    ForgetFilesLocked(b);
}

std::string Resources::root() {
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::recursive_mutex> lock(b.mutex);
    return RootLocked(b);
}

namespace {

// The assets of a path in the order LoadAll gives them; with `first`, only the first one (the
// later extensions are then not probed at all).
std::vector<std::shared_ptr<Asset>> Collect(const std::string& path, bool first) {
    std::vector<std::shared_ptr<Asset>> out;
    if (!IsSafeRelativePath(path)) return out;
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::recursive_mutex> lock(b.mutex);
    auto added = b.added.find(path);
    if (added != b.added.end()) out = added->second;
    if (first && !out.empty()) return out;
    // The path is a safe relative one: plain joining is what a path join would give.
    std::string file = RootLocked(b);
    if (!file.empty() && file.back() != '/') file += '/';
    file += path;
    const std::size_t baseSize = file.size();
    const std::size_t slash = file.rfind('/');
    const std::set<std::string, std::less<>>& names =
        Listing(b, slash == std::string::npos ? std::string() : file.substr(0, slash));
    const std::size_t stemAt = slash == std::string::npos ? 0 : slash + 1;
    const std::shared_ptr<const std::vector<std::string>> extensions = AssetTypes::Extensions();
    for (const std::string& ext : *extensions) {
        file.resize(baseSize);
        file += ext;
        auto cached = b.loaded.find(file);
        if (cached != b.loaded.end()) {
            out.push_back(cached->second);
            if (first) return out;
            continue;
        }
        // A name the folder's listing lacks is not there to open.
        if (names.find(std::string_view(file).substr(stemAt)) == names.end()) continue;
        try {
            std::optional<std::vector<std::uint8_t>> bytes = File::TryReadAllBytes(file);
            if (!bytes) continue;
            std::shared_ptr<Asset> asset = AssetTypes::Make(ext, path, std::move(*bytes));
            b.loaded.emplace(file, asset);
            out.push_back(std::move(asset));
            if (first) return out;
        } catch (const std::exception& e) {
            Console::LogError("Resources: " + file + ": " + e.what());
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<Asset> Resources::Load(const std::string& path) {
    std::vector<std::shared_ptr<Asset>> found = Collect(path, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(const std::string& path) { return Collect(path, false); }

bool Resources::Exists(const std::string& path) { return Load(path) != nullptr; }

void Resources::Add(const std::string& path, std::shared_ptr<Asset> asset) {
    if (!IsSafeRelativePath(path)) throw std::invalid_argument("Resources::Add: unsafe path '" + path + "'");
    if (!asset) throw std::invalid_argument("Resources::Add: no asset for '" + path + "'");
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::recursive_mutex> lock(b.mutex);
    b.added[path].push_back(std::move(asset));
}

void Resources::Remove(const std::string& path) {
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::recursive_mutex> lock(b.mutex);
    b.added.erase(path);
}

void Resources::UnloadUnusedAssets() {
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::recursive_mutex> lock(b.mutex);
    b.loaded.clear();
}

void Resources::Reset() {
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::recursive_mutex> lock(b.mutex);
    b.root.clear();
    b.added.clear();
    ForgetFilesLocked(b);
}

}  // namespace engine

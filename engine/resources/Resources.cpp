#include "engine/resources/Resources.h"

#include <dirent.h>

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/context/EngineContext.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"

namespace engine {

namespace {

// Text keys looked up by a view as well (the tables below are only looked up, never walked).
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using Names = std::unordered_set<std::string, TextHash, std::equal_to<>>;

struct BuiltIn {
    std::mutex mutex;
    std::string root;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Asset>>> added;
    std::unordered_map<std::string, std::shared_ptr<Asset>> loaded;  // by file path
    // The entry names of each folder looked in, listed at its first look-up (none for a folder
    // that does not exist): only the names listed are opened.
    std::unordered_map<std::string, Names, TextHash, std::equal_to<>> folders;

    static BuiltIn& Instance() { return EngineContext::Current().Get<BuiltIn>(); }
};

std::string RootLocked(const BuiltIn& b) { return b.root.empty() ? Application::streamingAssetsPath() : b.root; }

// The entry names of the folder, listed now when it has not been yet.
const Names& Listing(BuiltIn& b, std::string_view folder) {
    auto it = b.folders.find(folder);
    if (it != b.folders.end()) return it->second;
    Names names;
    const std::string path(folder.empty() ? std::string_view(".") : folder);
    if (DIR* dir = ::opendir(path.c_str())) {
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
    std::lock_guard<std::mutex> lock(b.mutex);
    b.root = std::move(folder);
    ForgetFilesLocked(b);
}

std::string Resources::root() {
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::mutex> lock(b.mutex);
    return RootLocked(b);
}

namespace {

// The file of a (safe relative) path under the root, without an extension, and its folder: the
// start of the file's own text (every look-up makes one, so nothing is copied twice).
struct FileOf {
    std::string file;
    std::size_t baseSize;
    std::size_t folderSize;
    std::size_t stemAt;

    FileOf(const BuiltIn& b, const std::string& path) {
        // The path is a safe relative one: plain joining is what a path join would give.
        if (b.root.empty()) {
            file = Application::streamingAssetsPath();
        } else {
            file.reserve(b.root.size() + 1 + path.size() + 8);  // room for the longer extensions
            file = b.root;
        }
        if (!file.empty() && file.back() != '/') file += '/';
        file += path;
        baseSize = file.size();
        const std::size_t slash = file.rfind('/');
        folderSize = slash == std::string::npos ? 0 : slash;
        stemAt = slash == std::string::npos ? 0 : slash + 1;
    }
    // The file with that extension.
    const std::string& With(const std::string& ext) {
        file.resize(baseSize);
        file += ext;
        return file;
    }
    // Whether the folder's listing has the file as it is now: a name it lacks is not there to open.
    bool Listed(BuiltIn& b) const {
        const Names& names = Listing(b, std::string_view(file).substr(0, folderSize));
        return names.find(std::string_view(file).substr(stemAt)) != names.end();
    }
};

// The assets of a path in the order LoadAll gives them; with `first`, only the first one (the
// later extensions are then not probed at all).
std::vector<std::shared_ptr<Asset>> Collect(const std::string& path, bool first) {
    std::vector<std::shared_ptr<Asset>> out;
    if (!IsSafeRelativePath(path)) return out;
    BuiltIn& b = BuiltIn::Instance();
    std::unique_lock<std::mutex> lock(b.mutex);
    auto added = b.added.find(path);
    if (added != b.added.end()) out = added->second;
    if (first && !out.empty()) return out;
    FileOf at(b, path);
    const std::shared_ptr<const std::vector<std::string>> extensions = AssetTypes::Extensions();
    for (const std::string& ext : *extensions) {
        const std::string& file = at.With(ext);
        auto cached = b.loaded.find(file);
        if (cached != b.loaded.end()) {
            out.push_back(cached->second);
            if (first) return out;
            continue;
        }
        if (!at.Listed(b)) continue;
        // The file is read and its asset made without the lock: making an asset may load others
        // (a template's sprites load their atlas).
        lock.unlock();
        std::shared_ptr<Asset> asset;
        try {
            std::optional<std::vector<std::uint8_t>> bytes = File::TryReadAllBytes(file);
            if (bytes) asset = AssetTypes::Make(ext, path, std::move(*bytes));
        } catch (const std::exception& e) {
            Console::LogError("Resources: " + file + ": " + e.what());
        }
        lock.lock();
        if (!asset) continue;
        // Another load of the same file that finished first keeps its asset.
        asset = b.loaded.emplace(file, asset).first->second;
        out.push_back(std::move(asset));
        if (first) return out;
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

bool Resources::Has(const std::string& path) {
    if (!IsSafeRelativePath(path)) return false;
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::mutex> lock(b.mutex);
    if (b.added.count(path) != 0) return true;
    FileOf at(b, path);
    const std::shared_ptr<const std::vector<std::string>> extensions = AssetTypes::Extensions();
    for (const std::string& ext : *extensions) {
        const std::string& file = at.With(ext);
        if (b.loaded.count(file) != 0 || at.Listed(b)) return true;
    }
    return false;
}

void Resources::Add(const std::string& path, std::shared_ptr<Asset> asset) {
    if (!IsSafeRelativePath(path)) throw std::invalid_argument("Resources::Add: unsafe path '" + path + "'");
    if (!asset) throw std::invalid_argument("Resources::Add: no asset for '" + path + "'");
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.added[path].push_back(std::move(asset));
}

void Resources::Remove(const std::string& path) {
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.added.erase(path);
}

void Resources::UnloadUnusedAssets() {
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.loaded.clear();
}

void Resources::Reset() {
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.root.clear();
    b.added.clear();
    ForgetFilesLocked(b);
}

}  // namespace engine

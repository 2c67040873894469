#include "engine/resources/Resources.h"

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "engine/context/EngineContext.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"

namespace engine {

namespace {

struct BuiltIn {
    std::mutex mutex;
    std::string root;
    std::map<std::string, std::vector<std::shared_ptr<Asset>>> added;
    std::map<std::string, std::shared_ptr<Asset>> loaded;  // by file path

    static BuiltIn& Instance() { return EngineContext::Current().Get<BuiltIn>(); }
};

std::string RootLocked(const BuiltIn& b) { return b.root.empty() ? Application::streamingAssetsPath() : b.root; }

}  // namespace

void Resources::root(std::string folder) {
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.root = std::move(folder);
    b.loaded.clear();
}

std::string Resources::root() {
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::mutex> lock(b.mutex);
    return RootLocked(b);
}

namespace {

// The assets of a path in the order LoadAll gives them; with `first`, only the first one (the
// later extensions are then not probed at all).
std::vector<std::shared_ptr<Asset>> Collect(const std::string& path, bool first) {
    std::vector<std::shared_ptr<Asset>> out;
    if (!IsSafeRelativePath(path)) return out;
    BuiltIn& b = BuiltIn::Instance();
    std::lock_guard<std::mutex> lock(b.mutex);
    auto added = b.added.find(path);
    if (added != b.added.end()) out = added->second;
    if (first && !out.empty()) return out;
    // The path is a safe relative one: plain joining is what a path join would give.
    std::string base = RootLocked(b);
    if (!base.empty() && base.back() != '/') base += '/';
    base += path;
    for (const std::string& ext : AssetTypes::Extensions()) {
        std::string file = base + ext;
        auto cached = b.loaded.find(file);
        if (cached != b.loaded.end()) {
            out.push_back(cached->second);
            if (first) return out;
            continue;
        }
        try {
            std::optional<std::vector<std::uint8_t>> bytes = File::TryReadAllBytes(file);
            if (!bytes) continue;
            std::shared_ptr<Asset> asset = AssetTypes::Make(ext, path, std::move(*bytes));
            b.loaded[file] = asset;
            out.push_back(asset);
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
    b.loaded.clear();
}

}  // namespace engine

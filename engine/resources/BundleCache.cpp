/*
 * Maps bundle names and versions to files in one cache folder, and runs requests that either open
 * such a file or download it there first. SendWebRequest decides the route once: a cached file
 * that opens finishes the request at once, anything else starts a download. Nothing here reacts
 * when that download ends, so the state accessors call Settle, which opens the result and records
 * the bundle or the error. The cache folder setting is shared through the engine context under a
 * mutex; a request's own fields have no lock.
 */
#include "engine/resources/BundleCache.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "engine/context/EngineContext.h"
#include "engine/io/Application.h"
#include "engine/log/Console.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The cache folder a client set, empty for the one under its data folder.
struct CacheFolder {
    std::mutex mutex;
    std::string path;
};

CacheFolder& Folder() { return EngineContext::Current().Get<CacheFolder>(); }

// Each byte is XORed in, then multiplied, wrapping modulo 2^64. The result becomes part of folder
// names on disk, so changing the constants or the order would orphan bundles already cached.
std::uint64_t Fnv1a64(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// One folder per name: its last piece (readable) and a hash of the whole name (unique), so two
// names can never share or nest folders.
std::string NameFolder(const std::string& name) {
    // "TBL/TBL_A" gives "TBL_A", then a dash and 16 hex digits hashed from the full name, so
    // "X/TBL_A" gets a different folder.
    std::size_t slash = name.rfind('/');
    std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    char hex[17];
    std::snprintf(hex, sizeof(hex), "%016llx", static_cast<unsigned long long>(Fnv1a64(name)));
    return last + "-" + hex;
}

void RequireSafe(const std::string& name) {
    if (!IsSafeRelativePath(name)) throw AssetBundleError("Unsafe bundle cache name '" + name + "'");
}

}  // namespace

void Caching::cachePath(std::string folder) {
    CacheFolder& cache = Folder();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.path = std::move(folder);
}

std::string Caching::cachePath() {
    CacheFolder& cache = Folder();
    std::lock_guard<std::mutex> lock(cache.mutex);
    return cache.path.empty() ? (fs::path(Application::persistentDataPath()) / "BundleCache").string() : cache.path;
}

bool Caching::ready() {
    std::error_code ec;
    fs::create_directories(cachePath(), ec);
    return fs::is_directory(cachePath(), ec);
}

bool Caching::ClearCache() {
    std::error_code ec;
    std::string folder = cachePath();
    if (!fs::exists(folder, ec)) return true;
    bool ok = true;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // A separate error code lets the walk go on after a failed removal; only an error in the
        // walk itself ends it.
        std::error_code rm;
        fs::remove_all(it->path(), rm);
        if (rm) ok = false;
    }
    return ok && !ec;
}

std::string Caching::CachedFile(const std::string& name, std::int64_t version) {
    RequireSafe(name);
    return (fs::path(cachePath()) / NameFolder(name) / (std::to_string(version) + ".bundle")).string();
}

bool Caching::IsVersionCached(const std::string& name, std::int64_t version) {
    // Tested here because CachedFile throws on an unsafe name, while this query answers false. A
    // true result means only that the file exists, not that it opens.
    if (!IsSafeRelativePath(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(CachedFile(name, version), ec);
}

BundleRequest::BundleRequest(std::string url, std::string name, std::int64_t version)
    : m_url(std::move(url)), m_name(std::move(name)), m_version(version) {}

std::shared_ptr<BundleRequest> BundleRequest::Get(const std::string& url, const std::string& cacheName,
                                                  std::int64_t version) {
    RequireSafe(cacheName);
    return std::shared_ptr<BundleRequest>(new BundleRequest(url, cacheName, version));
}

void BundleRequest::SendWebRequest() {
    if (m_sent) return;
    // Set before any work, so a request is sent at most once, even if it fails.
    m_sent = true;
    if (!Caching::ready()) {
        m_error = "Bundle cache folder unavailable: " + Caching::cachePath();
        m_done = true;
        return;
    }
    std::string file = Caching::CachedFile(m_name, m_version);
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) {
        OpenCached(file);
        // Still not done means the cached file was damaged, so control falls through to the
        // download.
        if (m_done) return;
    }
    m_download = WebRequest::Download(m_url, file);
    m_download->SendWebRequest();
}

void BundleRequest::OpenCached(const std::string& file) {
    try {
        m_bundle = AssetBundle::LoadFromFile(file);
        m_fromCache = true;
        m_done = true;
    } catch (const AssetBundleError& e) {
        // A damaged cache entry is dropped and fetched again.
        Console::LogWarning(std::string("BundleCache: ") + e.what() + "; downloading it again");
        std::error_code ec;
        fs::remove(file, ec);
    }
}

void BundleRequest::Abort() {
    if (m_download) m_download->Abort();
}

void BundleRequest::Settle() {
    // Returns early while the download runs and after the outcome is fixed, so the steps below run
    // once however often the accessors are called.
    if (m_done || !m_download || !m_download->isDone()) return;
    m_done = true;
    if (m_download->isError()) {
        m_error = m_download->error();
        return;
    }
    std::string file = m_download->path();
    try {
        m_bundle = AssetBundle::LoadFromFile(file);
    } catch (const AssetBundleError& e) {
        m_error = e.what();
        std::error_code ec;
        // Left in place, the bad file would count as cached for the next request.
        fs::remove(file, ec);
        return;
    }
    // Keep only this version of the name.
    std::error_code ec;
    // Older versions go only after the new one has opened, so a failed download leaves them alone.
    // With 6.bundle and 7.bundle present after fetching 7, 6.bundle is removed. Removal errors are
    // ignored, as the new bundle is already usable.
    fs::path folder = fs::path(file).parent_path();
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (it->path() != fs::path(file)) {
            std::error_code rm;
            fs::remove_all(it->path(), rm);
        }
    }
}

bool BundleRequest::isDone() {
    Settle();
    return m_done;
}

bool BundleRequest::isError() {
    Settle();
    return m_done && !m_error.empty();
}

const std::string& BundleRequest::error() {
    Settle();
    return m_error;
}

float BundleRequest::downloadProgress() {
    Settle();
    // A failed request also reports 1, so progress alone does not tell success.
    if (m_done) return 1.0f;
    return m_download ? m_download->downloadProgress() : 0.0f;
}

std::shared_ptr<AssetBundle> BundleRequest::assetBundle() {
    Settle();
    return m_error.empty() ? m_bundle : nullptr;
}

}  // namespace engine

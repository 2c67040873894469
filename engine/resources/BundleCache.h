#pragma once
// The versioned download cache of asset bundles. A bundle is cached under its cache name (the
// relative path the storage server knows it by) and a version: <cache folder>/<name>/<version>.bundle.
// Asking for a name and version already cached opens the cached file with no network traffic;
// otherwise the bundle is downloaded (engine/http), checked by opening it, and kept, replacing the
// other versions of that name.
//
//     auto req = engine::BundleRequest::Get(url, "TBL/TBL_A", 7);
//     req->SendWebRequest();
//     ... each frame: engine::Http::Poll(); if (req->isDone()) bundle = req->assetBundle();
//
// Cache names come from downloaded lists, so they must be safe relative paths (IsSafeRelativePath):
// an unsafe name throws AssetBundleError at Get and never touches the file system.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/http/WebRequest.h"
#include "engine/resources/AssetBundle.h"

namespace engine {

class Caching {
public:
    // The cache folder; empty means Application::persistentDataPath() + "/BundleCache".
    static void cachePath(std::string folder);
    static std::string cachePath();
    // True once the cache folder exists (it is created on the first call).
    static bool ready();
    // Removes every cached bundle; false when something could not be removed.
    static bool ClearCache();
    static bool IsVersionCached(const std::string& name, std::int64_t version);
    // Where a version of a name is kept (the name must be safe).
    static std::string CachedFile(const std::string& name, std::int64_t version);
};

class BundleRequest {
public:
    static std::shared_ptr<BundleRequest> Get(const std::string& url, const std::string& cacheName,
                                              std::int64_t version);

    void SendWebRequest();
    void Abort();

    const std::string& url() const { return m_url; }
    const std::string& cacheName() const { return m_name; }
    std::int64_t version() const { return m_version; }

    // These settle the request when its download has ended (as last seen by Http::Poll).
    bool isDone();
    bool isError();
    const std::string& error();
    // 0 to 1 (1 once done).
    float downloadProgress();
    // The opened bundle once done without error; null otherwise.
    std::shared_ptr<AssetBundle> assetBundle();
    // True when the bundle came from the cache.
    bool fromCache() const { return m_fromCache; }

private:
    BundleRequest(std::string url, std::string name, std::int64_t version);
    void Settle();
    void OpenCached(const std::string& file);

    std::string m_url;
    std::string m_name;
    std::int64_t m_version;
    bool m_sent = false;
    bool m_done = false;
    bool m_fromCache = false;
    std::string m_error;
    std::shared_ptr<WebRequest> m_download;
    std::shared_ptr<AssetBundle> m_bundle;
};

}  // namespace engine

/*
 * Downloads asset bundles from a local HTTP server and checks when a request is answered from the
 * disk cache instead. Each test serves bundle bytes under a path, builds a request from address,
 * cache name and version, and drives it to its end by polling. The server's hit count and the
 * request's fromCache flag then tell a download from a cache read. The cache path is static state,
 * so the fixture points it at a temporary folder for each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/TestHttpServer.h"
#include "support/TestTempDir.h"
#include "engine/resources/BundleCache.h"

using namespace engine;
using ballpark::test::TestHttpServer;
using ballpark::test::TestTempDir;

namespace {

// True means only that the request ended within ten seconds, not that it succeeded: a 404 also
// gives true, so callers look at the error next. Http::Poll runs on this thread, between sleeps of
// 1 ms.
bool Finish(const std::shared_ptr<BundleRequest>& req) {
    req->SendWebRequest();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        Http::Poll();
        if (req->isDone()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::vector<std::uint8_t> BundleWith(const std::string& text) {
    AssetBundleBuilder b;
    b.AddText("TBL/SIA", text);
    return b.Build();
}

class ResourceBundleCache : public ::testing::Test {
protected:
    void SetUp() override { Caching::cachePath(dir.str() + "/cache"); }
    // Runs before the fixture's members are destroyed, so the static path no longer names the
    // folder when dir goes.
    void TearDown() override { Caching::cachePath(""); }
    TestTempDir dir{"cache"};
    TestHttpServer server;
};

}  // namespace

TEST_F(ResourceBundleCache, DownloadsOnceThenServesTheVersionFromTheCache) {
    server.Serve("/TBL/TBL_A", BundleWith("v1"));
    auto first = BundleRequest::Get(server.BaseUrl() + "/TBL/TBL_A", "TBL/TBL_A", 1);
    ASSERT_TRUE(Finish(first));
    ASSERT_FALSE(first->isError()) << first->error();
    EXPECT_FALSE(first->fromCache());
    EXPECT_EQ(first->assetBundle()->LoadAsset<TextAsset>("TBL/SIA")->text(), "v1");
    EXPECT_TRUE(Caching::IsVersionCached("TBL/TBL_A", 1));

    auto again = BundleRequest::Get(server.BaseUrl() + "/TBL/TBL_A", "TBL/TBL_A", 1);
    ASSERT_TRUE(Finish(again));
    EXPECT_TRUE(again->fromCache());
    EXPECT_EQ(server.Hits("/TBL/TBL_A"), 1);

    // The address and name stay the same and only the version rises from 1 to 2, which is enough
    // to miss the cache: the hits go from 1 to 2, and storing version 2 drops version 1.
    server.Serve("/TBL/TBL_A", BundleWith("v2"));
    auto newer = BundleRequest::Get(server.BaseUrl() + "/TBL/TBL_A", "TBL/TBL_A", 2);
    ASSERT_TRUE(Finish(newer));
    EXPECT_EQ(newer->assetBundle()->LoadAsset<TextAsset>("TBL/SIA")->text(), "v2");
    EXPECT_EQ(server.Hits("/TBL/TBL_A"), 2);
    EXPECT_FALSE(Caching::IsVersionCached("TBL/TBL_A", 1));
    EXPECT_TRUE(Caching::IsVersionCached("TBL/TBL_A", 2));
}

TEST_F(ResourceBundleCache, FailedOrCorruptDownloadsAreErrorsAndNotCached) {
    // The one failure is used up by the first request, so the later request for the same name and
    // version gets the bundle.
    server.FailNext("/a/b", 404, 1);
    server.Serve("/a/b", BundleWith("ok"));
    auto missing = BundleRequest::Get(server.BaseUrl() + "/a/b", "a/b", 3);
    ASSERT_TRUE(Finish(missing));
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    EXPECT_FALSE(missing->assetBundle());
    EXPECT_FALSE(Caching::IsVersionCached("a/b", 3));

    // Here the transfer itself works and the error comes from reading the body as a bundle, which
    // must happen before anything is cached.
    server.Serve("/a/c", "this is not a bundle");
    auto corrupt = BundleRequest::Get(server.BaseUrl() + "/a/c", "a/c", 1);
    ASSERT_TRUE(Finish(corrupt));
    EXPECT_NE(corrupt->error().find("not a readable zip archive"), std::string::npos) << corrupt->error();
    EXPECT_FALSE(Caching::IsVersionCached("a/c", 1));

    // A damaged cache entry is fetched again.
    auto ok = BundleRequest::Get(server.BaseUrl() + "/a/b", "a/b", 3);
    ASSERT_TRUE(Finish(ok));
    ASSERT_FALSE(ok->isError());
    std::string cached = Caching::CachedFile("a/b", 3);
    // Cut to 10 bytes, the entry still exists but cannot be read, so the request must fall back to
    // the server instead of failing.
    std::filesystem::resize_file(cached, 10);
    auto refetch = BundleRequest::Get(server.BaseUrl() + "/a/b", "a/b", 3);
    ASSERT_TRUE(Finish(refetch));
    EXPECT_FALSE(refetch->isError()) << refetch->error();
    EXPECT_FALSE(refetch->fromCache());
}

TEST_F(ResourceBundleCache, CacheNamesCannotLeaveTheCacheFolder) {
    // The throw comes from Get itself, before anything is sent.
    for (std::string name : {"../x", "/tmp/x", "a/../../x", "a\\b", ""})
        EXPECT_THROW(BundleRequest::Get(server.BaseUrl() + "/x", name, 1), AssetBundleError) << name;
    // Names that nest do not share folders.
    EXPECT_NE(std::filesystem::path(Caching::CachedFile("a", 1)).parent_path(),
              std::filesystem::path(Caching::CachedFile("a/1.bundle", 1)).parent_path());
    // The slash in the name makes no nested folder: the file lies exactly one folder below the
    // cache path.
    EXPECT_EQ(std::filesystem::path(Caching::CachedFile("a/b", 1)).parent_path().parent_path(),
              std::filesystem::path(Caching::cachePath()));
}

TEST_F(ResourceBundleCache, ClearCacheForgetsEveryVersion) {
    server.Serve("/x/y", BundleWith("y"));
    ASSERT_TRUE(Finish(BundleRequest::Get(server.BaseUrl() + "/x/y", "x/y", 5)));
    ASSERT_TRUE(Caching::IsVersionCached("x/y", 5));
    EXPECT_TRUE(Caching::ClearCache());
    EXPECT_FALSE(Caching::IsVersionCached("x/y", 5));
    EXPECT_TRUE(Caching::ready());
}

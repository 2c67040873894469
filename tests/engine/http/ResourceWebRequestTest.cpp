/*
 * Runs web requests against a local test server and local files. SendWebRequest starts a request,
 * but its visible state moves forward only while Http::Poll is called, so the tests poll in a loop
 * until a condition holds. They cover text answers, errors, URL building, downloads to a file,
 * aborting, size limits and redirects. The server can fail, hold back or redirect an answer, which
 * lets a test look at a request halfway through.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "support/TestHttpServer.h"
#include "support/TestTempDir.h"
#include "engine/http/WebRequest.h"

using namespace engine;
using ballpark::test::TestHttpServer;
using ballpark::test::TestTempDir;

namespace {

// Polls like the frame loop does, until the condition holds or ten seconds pass.
bool PollUntil(const std::function<bool()>& condition) {
    // The steady clock is not moved by changes to the system time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        // Polls before looking at the condition, because that is when results are taken over.
        Http::Poll();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Running out of time gives false, so a request that hangs fails its test and does not block
    // the run.
    return false;
}

// Sends the request and polls it to the end. Uses EXPECT_TRUE because ASSERT_TRUE cannot be used
// in a function that returns a value.
std::shared_ptr<WebRequest> Finish(std::shared_ptr<WebRequest> req) {
    req->SendWebRequest();
    EXPECT_TRUE(PollUntil([&] { return req->isDone(); }));
    return req;
}

}  // namespace

TEST(ResourceWebRequest, FetchesTextAndReportsHttpErrors) {
    TestHttpServer server;
    server.Serve("/info.txt", "1,2\nhost,3\n");
    auto ok = Finish(WebRequest::Get(server.BaseUrl() + "/info.txt"));
    EXPECT_FALSE(ok->isError()) << ok->error();
    EXPECT_EQ(ok->text(), "1,2\nhost,3\n");
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_FLOAT_EQ(ok->downloadProgress(), 1.0f);

    auto missing = Finish(WebRequest::Get(server.BaseUrl() + "/none.txt"));
    EXPECT_TRUE(missing->isError());
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing->responseCode(), 404);

    // Fails the next request for this path once with status 503, although the content is still
    // being served.
    server.FailNext("/info.txt", 503, 1);
    auto busy = Finish(WebRequest::Get(server.BaseUrl() + "/info.txt"));
    EXPECT_EQ(busy->error(), "HTTP/1.1 503 Service Unavailable");
}

TEST(ResourceWebRequest, TransportFailuresAreErrorsNotCrashes) {
    // The server is started just to learn a port and is gone after the block, so the connection
    // below should find nobody listening.
    int port;
    {
        TestHttpServer closed;
        port = closed.port();
    }
    auto refused = Finish(WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/x"));
    EXPECT_TRUE(refused->isError());
    EXPECT_FALSE(refused->error().empty());

    auto scheme = Finish(WebRequest::Get("ftp://127.0.0.1/x"));
    EXPECT_TRUE(scheme->isError());
    EXPECT_NE(scheme->error().find("Unsupported URL scheme"), std::string::npos);
}

TEST(ResourceWebRequest, ResultsChangeOnlyWhenPolled) {
    TestHttpServer server;
    server.Serve("/a", "abc");
    auto req = WebRequest::Get(server.BaseUrl() + "/a");
    req->SendWebRequest();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits without polling until the server has seen the request. The further 100 ms give the
    // answer time to arrive, and still isDone must stay false until the first Poll.
    while (server.Hits("/a") == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(req->isDone());
    EXPECT_TRUE(PollUntil([&] { return req->isDone(); }));
    EXPECT_EQ(req->text(), "abc");
    EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST(ResourceWebRequest, PathsArePercentEncodedButForUnreservedCharactersAndSlashes) {
    const struct {
        std::string path, escaped;
    } cases[] = {
        {"Bundle/items_v2.zip", "Bundle/items_v2.zip"},
        {"a b%.txt", "a%20b%25.txt"},
        {"~user/-x_.y", "~user/-x_.y"},
        {"?#&=+:@", "%3F%23%26%3D%2B%3A%40"},
        {"\xc3\xa9t\xc3\xa9", "%C3%A9t%C3%A9"},  // UTF-8 bytes, upper-case digits
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Http::EscapePath(c.path), c.escaped) << c.path;
    EXPECT_EQ(Http::FileUrl("/tmp/a b"), "file:///tmp/a%20b");
}

TEST(ResourceWebRequest, FileUrlsReadLocalFiles) {
    TestTempDir dir("http");
    // The space in the folder name has to be escaped in the URL and turned back when the file is
    // read.
    std::string path = dir.Write("server dir/Connect_Info.txt", "9,9\n");
    std::string url = Http::FileUrl(path);
    EXPECT_EQ(url.find("file:///"), 0u);
    EXPECT_NE(url.find("server%20dir"), std::string::npos);
    EXPECT_TRUE(Http::IsFileUrl(url));
    auto req = Finish(WebRequest::Get(url));
    EXPECT_FALSE(req->isError()) << req->error();
    EXPECT_EQ(req->text(), "9,9\n");

    // A missing local file ends in an error, as a 404 does over HTTP.
    auto missing = Finish(WebRequest::Get(Http::FileUrl(dir / "nope.txt")));
    EXPECT_TRUE(missing->isError());
}

TEST(ResourceWebRequest, DownloadReportsProgressAndWritesTheFileOnlyWhenComplete) {
    TestHttpServer server;
    std::string body(20000, 'x');
    server.Serve("/b/big.bin", body);
    // The server stops after 5000 of the 20000 bytes, so progress stands at about a quarter while
    // the test looks.
    server.HoldAfter("/b/big.bin", 5000);
    TestTempDir dir("http");
    // Nothing here creates the cache folder, so the download has to.
    std::string target = dir / "cache/big.bin";

    auto req = WebRequest::Download(server.BaseUrl() + "/b/big.bin", target);
    req->SendWebRequest();
    ASSERT_TRUE(PollUntil([&] { return req->downloadedBytes() >= 5000; }));
    EXPECT_FALSE(req->isDone());
    EXPECT_GT(req->downloadProgress(), 0.0f);
    EXPECT_LT(req->downloadProgress(), 1.0f);
    // The target must not appear while bytes are still missing, so a reader cannot mistake a
    // partial file for a whole one.
    EXPECT_FALSE(std::filesystem::exists(target));

    server.Release();
    ASSERT_TRUE(PollUntil([&] { return req->isDone(); }));
    EXPECT_FALSE(req->isError()) << req->error();
    EXPECT_EQ(TestTempDir::Read(target), body);
    // The partial file beside the target must be gone once the download is complete.
    EXPECT_FALSE(std::filesystem::exists(target + ".part"));
}

TEST(ResourceWebRequest, FailedOrAbortedDownloadLeavesNoFile) {
    TestHttpServer server;
    server.Serve("/f", std::string(10000, 'y'));
    // Holding the answer after 100 of 10000 bytes makes sure the abort comes in the middle.
    server.HoldAfter("/f", 100);
    TestTempDir dir("http");

    auto failed = Finish(WebRequest::Download(server.BaseUrl() + "/gone", dir / "gone"));
    EXPECT_TRUE(failed->isError());
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
    EXPECT_FALSE(std::filesystem::exists(dir / "gone.part"));

    auto aborted = WebRequest::Download(server.BaseUrl() + "/f", dir / "f");
    aborted->SendWebRequest();
    ASSERT_TRUE(PollUntil([&] { return aborted->downloadedBytes() >= 100; }));
    aborted->Abort();
    server.Release();
    // An aborted request still has to be polled until it is done before its error is read.
    ASSERT_TRUE(PollUntil([&] { return aborted->isDone(); }));
    EXPECT_EQ(aborted->error(), "Request aborted");
    EXPECT_FALSE(std::filesystem::exists(dir / "f"));
}

TEST(ResourceWebRequest, MemoryAnswersAreBounded) {
    TestHttpServer server;
    server.Serve("/huge", std::string(5000, 'z'));
    auto req = WebRequest::Get(server.BaseUrl() + "/huge");
    WebRequestLimits limits;
    limits.maxMemoryBytes = 1000;
    // Set before Finish sends the request. The 5000-byte answer passes the limit of 1000, and the
    // part already received is not kept.
    req->limits(limits);
    Finish(req);
    EXPECT_TRUE(req->isError());
    EXPECT_NE(req->error().find("larger than 1000 bytes"), std::string::npos);
    EXPECT_TRUE(req->data().empty());
}

TEST(ResourceWebRequest, RedirectsStayOnTheWeb) {
    TestHttpServer server;
    TestTempDir dir("http");
    std::string secret = dir.Write("secret.txt", "local file");
    server.Serve("/real", "moved here");
    server.Redirect("/moved", server.BaseUrl() + "/real");
    // An answer from the web must not lead the client to a local file, even though file URLs work
    // when asked for directly.
    server.Redirect("/to-file", Http::FileUrl(secret));
    server.Redirect("/to-ftp", "ftp://127.0.0.1/x");

    auto moved = Finish(WebRequest::Get(server.BaseUrl() + "/moved"));
    EXPECT_FALSE(moved->isError()) << moved->error();
    EXPECT_EQ(moved->text(), "moved here");
    for (const char* path : {"/to-file", "/to-ftp"}) {
        auto req = Finish(WebRequest::Get(server.BaseUrl() + path));
        EXPECT_TRUE(req->isError()) << path;
        EXPECT_EQ(req->text().find("local file"), std::string::npos) << path;
    }
}

TEST(ResourceWebRequest, JoinPutsOneSlashBetween) {
    // The slash may be missing, on one side or on both; the result has exactly one. An empty base
    // adds none, so a relative path stays relative.
    EXPECT_EQ(Http::Join("http://h/a", "b.txt"), "http://h/a/b.txt");
    EXPECT_EQ(Http::Join("http://h/a/", "b.txt"), "http://h/a/b.txt");
    EXPECT_EQ(Http::Join("http://h/a/", "/b.txt"), "http://h/a/b.txt");
    EXPECT_EQ(Http::Join("", "b.txt"), "b.txt");
}

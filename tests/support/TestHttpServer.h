#pragma once
// A small HTTP/1.1 server for tests, standing in for the storage server. It listens on 127.0.0.1 at
// a free port, answers GET requests from a table of files, can be told to fail a path a number of
// times, and can hold a body half-way until the test releases it (to watch progress). One
// connection at a time, "Connection: close"; it stops in its destructor and on its own after a
// time limit, so a test can never hang on it.
//
//     TestHttpServer server;
//     server.Serve("/list.txt", "a/b=1=2\n");
//     server.FailNext("/a/b", 404, 1);
//     std::string base = server.BaseUrl();     // "http://127.0.0.1:PORT"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ballpark::test {

class TestHttpServer {
public:
    explicit TestHttpServer(std::chrono::seconds lifetime = std::chrono::seconds(60));
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return m_port; }
    std::string BaseUrl() const;

    void Serve(const std::string& path, const std::string& body);
    void Serve(const std::string& path, const std::vector<std::uint8_t>& body);
    void Remove(const std::string& path);
    // The next `times` requests of `path` answer `status` with a short body.
    void FailNext(const std::string& path, int status, int times);
    // Requests of `path` send the first `bytes` of the body, then wait for Release() (bounded).
    void HoldAfter(const std::string& path, std::size_t bytes);
    void Release();
    // Requests of `path` answer "302 Found" with this Location.
    void Redirect(const std::string& path, const std::string& location);

    int Hits(const std::string& path) const;
    int TotalHits() const;
    // Paths requested, in order.
    std::vector<std::string> Requests() const;

    void Stop();

private:
    void Run();
    void Handle(int fd);

    struct Route {
        std::vector<std::uint8_t> body;
        int failStatus = 0;
        int failTimes = 0;
        std::size_t holdAfter = 0;
        bool hold = false;
        std::string location;
    };

    int m_listen = -1;
    int m_port = 0;
    std::chrono::steady_clock::time_point m_deadline;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    std::map<std::string, Route> m_routes;
    std::map<std::string, int> m_hits;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

}  // namespace ballpark::test

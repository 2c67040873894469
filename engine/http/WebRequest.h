#pragma once
// Web requests over libcurl: fetch a text (or bytes) by URL, or download a file, on one worker
// thread. The main thread sees a request change only in Http::Poll, which the frame loop calls once
// a frame; between two polls a request reads the same, so every step of a frame agrees on it.
//
//     auto req = engine::WebRequest::Get("https://storage.example/list.txt");
//     req->SendWebRequest();
//     ...                               // each frame: engine::Http::Poll();
//     if (req->isDone()) { if (req->isError()) use(req->error()); else use(req->text()); }
//
// Schemes: http, https and file. https verifies the peer's certificate and host name (TLS 1.2 or
// later); redirects are followed for http and https only, and never from https down to http.
// file:// URLs are served from the local file system (the embedded default of a storage server).
// An answer with a status of 400 or more is an error ("HTTP 404 Not Found").

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class WebRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WebRequestLimits {
    long connectTimeoutSeconds = 15;
    // A transfer slower than one byte a second for this long is cut with an error.
    long stallSeconds = 30;
    // Largest body kept in memory by Get (0: no limit). Downloads to a file are not limited.
    std::uint64_t maxMemoryBytes = 64ull * 1024 * 1024;
    int maxRedirects = 8;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Kind { Memory, File };

    // A request that keeps the answer's body in memory.
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    // A request that writes the body to `path` (through "path.part", renamed when complete; a failed
    // download leaves no file at `path`).
    static std::shared_ptr<WebRequest> Download(const std::string& url, const std::string& path);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Hands the request to the worker thread; a second call does nothing.
    void SendWebRequest();
    // Stops the transfer; the request ends with the error "Request aborted".
    void Abort();

    void limits(const WebRequestLimits& value) { m_limits = value; }
    const WebRequestLimits& limits() const { return m_limits; }

    const std::string& url() const { return m_url; }
    const std::string& path() const { return m_path; }
    Kind kind() const { return m_kind; }

    // Main-thread view, refreshed by Http::Poll.
    bool isSent() const { return m_sent; }
    bool isDone() const { return m_view.done; }
    bool isError() const { return m_view.done && !m_view.error.empty(); }
    const std::string& error() const { return m_view.error; }
    long responseCode() const { return m_view.responseCode; }
    // 0 to 1; 0 while the size is unknown, 1 once done.
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const { return m_view.received; }
    // The body (Get only; empty for Download).
    const std::vector<std::uint8_t>& data() const { return m_view.body; }
    std::string text() const { return std::string(m_view.body.begin(), m_view.body.end()); }

private:
    friend class Http;
    friend struct HttpWorker;

    struct State {
        bool done = false;
        std::string error;
        long responseCode = 0;
        std::uint64_t received = 0;
        std::uint64_t total = 0;
        std::vector<std::uint8_t> body;
    };

    WebRequest(Kind kind, std::string url, std::string path);
    void Perform();  // worker thread

    Kind m_kind;
    std::string m_url;
    std::string m_path;
    WebRequestLimits m_limits;
    bool m_sent = false;
    std::atomic<bool> m_abort{false};

    std::mutex m_mutex;  // guards m_shared
    State m_shared;      // written by the worker
    State m_view;        // read by the main thread
};

class Http {
public:
    // Publishes the worker's progress and results to their requests. Main thread, once a frame.
    static void Poll();
    // Requests sent and not yet seen done by Poll.
    static std::size_t PendingCount();
    // Aborts what is running, drops what is queued and stops the worker (it restarts on the next send).
    static void Shutdown();

    static bool IsFileUrl(const std::string& url);
    // A path as part of a URL: every byte but the unreserved characters (A-Z a-z 0-9 - _ . ~) and '/'
    // percent-encoded, with upper-case hexadecimal digits ("a b%.txt" -> "a%20b%25.txt").
    static std::string EscapePath(const std::string& path);
    // file:// URL of a local absolute path (EscapePath of it).
    static std::string FileUrl(const std::string& absolutePath);
    // Joins a base address and a relative name with exactly one "/" between them.
    static std::string Join(const std::string& base, const std::string& name);
};

}  // namespace engine

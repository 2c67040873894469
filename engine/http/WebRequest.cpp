/*
 * Runs http, https and file requests through libcurl on a background thread and hands the results
 * to the main thread. SendWebRequest puts a request on the main thread's pending list and on the
 * worker's queue. The worker calls Perform, which fills m_shared under the request's mutex.
 * Http::Poll, run as a frame service, copies that into m_view and drops finished requests from the
 * list. Since the worker leaves m_view alone, the main thread reads it without a lock.
 */
#include "engine/http/WebRequest.h"
#include "engine/context/EngineContext.h"
#include "engine/loop/IoWait.h"
#include "engine/loop/PlayerLoop.h"

#include <curl/curl.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

namespace {

// Builds error text from the number alone. Perform asks only for codes of 400 and up, so an
// unlisted 418 gives "Client Error" and 507 "Server Error".
const char* ReasonPhrase(long code) {
    switch (code) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 410: return "Gone";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return code < 500 ? "Client Error" : "Server Error";
    }
}

std::string LowerScheme(const std::string& url) {
    std::string out;
    for (char c : url) {
        if (c == ':') break;
        out.push_back(static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c));
    }
    return out;
}

}  // namespace

// A client's worker thread: takes sent requests in order and performs them one at a time.
struct HttpWorker {
    // Guards queue, running and stop, which both threads use; pending is outside it.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<WebRequest>> queue;
    // The request now in Perform, null when idle; Stop needs it to abort a transfer under way.
    std::shared_ptr<WebRequest> running;
    std::thread thread;
    bool stop = false;

    // Main thread only: requests sent and not yet published as done.
    std::vector<std::shared_ptr<WebRequest>> pending;

    // Raised as each request ends, so a frame loop waiting for it wakes (engine/loop/IoWait.h); while
    // requests are pending, each frame waits for them a poll pace at most. Both are taken as the
    // worker starts: the context makes no other slot while it makes this one.
    std::shared_ptr<WakeEvent> ended;
    IoWait::Registration source;

    // The current context's worker (each client's requests run on its own thread).
    static HttpWorker& Instance() { return EngineContext::Current().Get<HttpWorker>(); }

    // Destroying a std::thread that is still joinable ends the program, so the worker must be
    // joined first.
    ~HttpWorker() { Stop(); }

    // Called for every request; with the thread already up it changes nothing. After Stop has
    // joined the thread it starts a new one, so sending works again.
    void Start() {
        static std::once_flag curlInit;
        // libcurl's global setup belongs once per process and before other curl calls, while there
        // may be several workers; call_once covers both.
        std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        if (!ended) {
            ended = IoWait::Event();
            source = IoWait::AddSource([this] {
                IoWait::Await await;
                if (!pending.empty()) await.until = IoWait::Clock::now() + IoWait::kPollPace;
                return await;
            });
        }
        std::lock_guard<std::mutex> lock(mutex);
        if (thread.joinable()) return;
        stop = false;
        thread = std::thread([this] { Run(); });
    }

    void Enqueue(std::shared_ptr<WebRequest> request) {
        Start();
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(std::move(request));
        }
        // Notified after the lock is released, so the woken worker need not wait for it.
        wake.notify_one();
    }

    void Run() {
        for (;;) {
            std::shared_ptr<WebRequest> request;
            {
                std::unique_lock<std::mutex> lock(mutex);
                // The condition covers spurious wake-ups and a notify sent before the wait began.
                // stop is tested first, so requests still queued at shutdown are not started.
                wake.wait(lock, [this] { return stop || !queue.empty(); });
                if (stop) return;
                request = queue.front();
                queue.pop_front();
                running = request;
            }
            // No worker lock is held here; otherwise a long transfer would block Enqueue on the
            // main thread, and Stop could not reach the request to abort it.
            request->Perform();
            // Raised only after Perform has set done, so the frame it wakes finds the result in
            // Poll.
            ended->Raise();
            std::lock_guard<std::mutex> lock(mutex);
            running.reset();
        }
    }

    // Blocks until the worker has ended. The running transfer is only flagged and stops when curl
    // next calls Progress. A second call finds no thread to join.
    void Stop() {
        std::deque<std::shared_ptr<WebRequest>> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
            if (running) running->m_abort = true;
            dropped.swap(queue);
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
        // These requests never reach Perform, so they are marked done here; without that they
        // would stay pending for good. The next Poll publishes their error.
        for (auto& request : dropped) {
            std::lock_guard<std::mutex> lock(request->m_mutex);
            request->m_shared.done = true;
            request->m_shared.error = "Request aborted";
        }
    }
};

WebRequest::WebRequest(Kind kind, std::string url, std::string path)
    : m_kind(kind), m_url(std::move(url)), m_path(std::move(path)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Kind::Memory, url, {}));
}

std::shared_ptr<WebRequest> WebRequest::Download(const std::string& url, const std::string& path) {
    if (path.empty()) throw WebRequestError("WebRequest::Download: empty destination path");
    return std::shared_ptr<WebRequest>(new WebRequest(Kind::File, url, path));
}

// Only the first call has an effect. The request must be owned by a shared_ptr, as Get and
// Download return it, because shared_from_this needs one.
void WebRequest::SendWebRequest() {
    if (m_sent) return;
    m_sent = true;
    // The frame loop hands finished work to the main thread once per frame.
    PlayerLoop::AddFrameService("http", &Http::Poll);
    HttpWorker& worker = HttpWorker::Instance();
    // Keeps the request alive until Poll has published it, even if the caller drops its pointer.
    worker.pending.push_back(shared_from_this());
    worker.Enqueue(shared_from_this());
}

// Only raises a flag, read before the transfer starts and in each progress call. The outcome still
// arrives through Poll, and a transfer that completes first remains a success.
void WebRequest::Abort() { m_abort = true; }

// Gives 1 for any finished request, failed ones included, and 0 while the size is unknown, which
// also avoids dividing by zero. 50 of 200 bytes gives 0.25.
float WebRequest::downloadProgress() const {
    if (m_view.done) return 1.0f;
    if (m_view.total == 0) return 0.0f;
    double rate = static_cast<double>(m_view.received) / static_cast<double>(m_view.total);
    if (rate > 1.0) rate = 1.0;
    return static_cast<float>(rate);
}

namespace {

// What the two curl callbacks need, as pointers into the request and Perform's locals, so it is
// valid only during that call. Perform fills it by position, so the field order matters.
struct Transfer {
    WebRequest::Kind kind;
    std::vector<std::uint8_t>* body;
    std::FILE* file;
    std::uint64_t maxMemory;
    bool overLimit = false;
    std::atomic<bool>* abort;
    std::mutex* mutex;
    std::uint64_t* received;
    std::uint64_t* total;
};

// Returning fewer bytes than were offered makes curl fail the transfer. With a limit of 100 and 90
// bytes held, a chunk of 20 is refused whole, while one of 10 fits. A limit of 0 means none, and
// file downloads skip the check.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (t->kind == WebRequest::Kind::Memory) {
        if (t->maxMemory != 0 && t->body->size() + bytes > t->maxMemory) {
            t->overLimit = true;
            return 0;
        }
        t->body->insert(t->body->end(), data, data + bytes);
        return bytes;
    }
    return std::fwrite(data, 1, bytes, t->file);
}

// A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK. curl calls this while no data
// moves as well, so an abort also ends a stalled transfer. A dltotal of 0 means the size is not
// known.
int Progress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    {
        std::lock_guard<std::mutex> lock(*t->mutex);
        *t->received = dlnow > 0 ? static_cast<std::uint64_t>(dlnow) : 0;
        *t->total = dltotal > 0 ? static_cast<std::uint64_t>(dltotal) : 0;
    }
    return t->abort->load() ? 1 : 0;
}

}  // namespace

// Runs on the worker thread. Each way out calls finish() exactly once; a return without it would
// leave the request pending forever.
void WebRequest::Perform() {
    std::string error;
    long code = 0;
    std::vector<std::uint8_t> body;
    std::string partPath = m_path + ".part";

    // Captures by reference, so it publishes error, code and body as they stand when it is called.
    auto finish = [&] {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shared.done = true;
        m_shared.error = error;
        m_shared.responseCode = code;
        m_shared.body = std::move(body);
        // A successful answer without an announced length takes the received count as its total.
        if (error.empty() && m_shared.total == 0) m_shared.total = m_shared.received;
    };

    // The abort may have come while the request was still queued.
    if (m_abort) {
        error = "Request aborted";
        finish();
        return;
    }
    std::string scheme = LowerScheme(m_url);
    if (scheme != "http" && scheme != "https" && scheme != "file") {
        error = "Unsupported URL scheme: " + m_url;
        finish();
        return;
    }

    std::FILE* file = nullptr;
    if (m_kind == Kind::File) {
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(m_path).parent_path();
        // The error code is not looked at, as a missing directory shows up in the fopen that
        // follows.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        // The data goes to a side file and m_path is touched only by the rename at the end, so a
        // failed download leaves an older file there as it was.
        file = std::fopen(partPath.c_str(), "wb");
        if (!file) {
            error = "Cannot write " + partPath;
            finish();
            return;
        }
    }

    CURL* curl = curl_easy_init();
    if (!curl) {
        if (file) std::fclose(file);
        std::remove(partPath.c_str());
        error = "curl_easy_init failed";
        finish();
        return;
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    Transfer transfer{m_kind, &body, file, m_limits.maxMemoryBytes, false, &m_abort, &m_mutex,
                      &m_shared.received, &m_shared.total};

    curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Never follow a redirect to another scheme, nor from https down to http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, scheme == "https" ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // curl_easy_setopt is variadic and reads a long here, so a narrower integer must be widened
    // first.
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(m_limits.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, m_limits.connectTimeoutSeconds);
    // Gives up after stallSeconds below 1 byte per second. No limit is set on the total time, so a
    // large download that keeps moving is not cut off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, m_limits.stallSeconds);
    // Keeps libcurl from using signals for timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "ballpark");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default; without this neither the byte counts nor Abort would work
    // during a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    CURLcode res = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);

    // The order matters: an abort or an exceeded limit also reaches curl as a failure, so the
    // later general case would hide the real reason. An HTTP status of 400 or more is a success to
    // curl with these options and needs its own test.
    if (res == CURLE_ABORTED_BY_CALLBACK || (m_abort && res != CURLE_OK)) {
        error = "Request aborted";
    } else if (transfer.overLimit) {
        error = "Answer larger than " + std::to_string(m_limits.maxMemoryBytes) + " bytes: " + m_url;
    } else if (res != CURLE_OK) {
        error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(res));
    } else if (scheme != "file" && code >= 400) {
        error = "HTTP/1.1 " + std::to_string(code) + " " + ReasonPhrase(code);
    }

    if (file) {
        // fclose writes out what is still buffered, so a full disk may show only here. It must
        // come before the rename.
        bool closed = std::fclose(file) == 0;
        if (error.empty() && !closed) error = "Cannot write " + partPath;
        if (error.empty()) {
            std::error_code ec;
            std::filesystem::rename(partPath, m_path, ec);
            if (ec) error = "Cannot move " + partPath + " to " + m_path + ": " + ec.message();
        }
        if (!error.empty()) {
            std::error_code ec;
            std::filesystem::remove(partPath, ec);
        }
    }
    // Comes after the rename, so a request seen as done without an error already has its file in
    // place.
    finish();
}

void Http::Poll() {
    HttpWorker& worker = HttpWorker::Instance();
    std::vector<std::shared_ptr<WebRequest>> still;
    still.reserve(worker.pending.size());
    for (auto& request : worker.pending) {
        {
            std::lock_guard<std::mutex> lock(request->m_mutex);
            request->m_view.received = request->m_shared.received;
            request->m_view.total = request->m_shared.total;
            request->m_view.responseCode = request->m_shared.responseCode;
            if (request->m_shared.done) {
                request->m_view.done = true;
                request->m_view.error = request->m_shared.error;
                // Moved, not copied: the worker no longer uses the body once done is set.
                request->m_view.body = std::move(request->m_shared.body);
            }
        }
        if (!request->m_view.done) still.push_back(request);
    }
    worker.pending.swap(still);
}

// Includes requests that have ended but that Poll has not yet published.
std::size_t Http::PendingCount() { return HttpWorker::Instance().pending.size(); }

void Http::Shutdown() { HttpWorker::Instance().Stop(); }

bool Http::IsFileUrl(const std::string& url) { return LowerScheme(url) == "file" && url.find("://") != std::string::npos; }

std::string Http::FileUrl(const std::string& absolutePath) { return "file://" + EscapePath(absolutePath); }

std::string Http::EscapePath(const std::string& path) {
    static constexpr const char* hex = "0123456789ABCDEF";
    std::string out;
    // Must be unsigned, as a negative char would index outside the hex table. Bytes are escaped
    // singly, so 0xC3 gives "%C3". A percent sign is escaped too, so "%20" becomes "%2520"; pass
    // only unescaped paths.
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Leaves one slash at the seam: "a" and "b", "a/" and "b", or "a/" and "/b" all give "a/b". An
// empty side adds no slash.
std::string Http::Join(const std::string& base, const std::string& name) {
    if (base.empty()) return name;
    if (name.empty()) return base;
    bool baseSlash = base.back() == '/';
    bool nameSlash = name.front() == '/';
    if (baseSlash && nameSlash) return base + name.substr(1);
    if (baseSlash || nameSlash) return base + name;
    return base + "/" + name;
}

}  // namespace engine

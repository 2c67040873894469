/*
 * Keeps lines of text in a file that is replaced whole, turning failed POSIX calls into
 * exceptions. Constructing a StoreFile tidies its folder under the lock and lets the lock go
 * again. Read then works alone, while Begin locks first, reads second and hands both to a Change,
 * whose Write replaces the file and whose destructor unlocks. New lines must be derived from that
 * Change's Lines, not from an earlier Read, or another server's update would be lost.
 */
#include "tools/server/StoreFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace ballpark::server {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
const char* const kTempInfix = ".new-";
constexpr std::size_t kTempSuffix = 6;  // the XXXXXX mkstemp fills

// Callers that must close or unlink first save errno beforehand, since those calls can overwrite
// it.
std::runtime_error Failure(const std::string& what, const std::string& path, int error) {
    return std::runtime_error("account store: cannot " + what + " " + path + ": " + std::strerror(error));
}

// A bare file name has an empty parent path, so the current folder "." stands in for it.
std::string Folder(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// write may take fewer bytes than asked: if 4096 of 10000 go out, the next call starts at 4096
// with 5904 left. The descriptor stays the caller's to close.
void WriteAll(int fd, const std::string& text, const std::string& path) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Failure("write", path, errno);
        done += static_cast<std::size_t>(n);
    }
}

// Flushes a folder's entries (a rename in it) to the disk.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw Failure("open the folder", folder, errno);
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // EINVAL means the file system cannot flush a folder, which is accepted.
    if (rc != 0 && error != EINVAL) throw Failure("flush the folder", folder, error);
}

}  // namespace

StoreFile::StoreFile(std::string path) : m_Path(std::move(path)) {
    if (m_Path.empty()) throw std::invalid_argument("account store: no file named");
    const int lock = Lock();
    const auto unlock = [lock] { ::close(lock); };
    try {
        struct stat st {};
        // A missing file fails stat and is left alone; any mode but 0600 is reset.
        if (::stat(m_Path.c_str(), &st) == 0 && (st.st_mode & 0777) != kOwnerOnly && ::chmod(m_Path.c_str(), kOwnerOnly) != 0)
            throw Failure("narrow the mode of", m_Path, errno);
        // What a writer killed between its temporary file and the rename left (and the fixed name an
        // earlier writer used): nobody else writes while the lock is held.
        const std::string base = std::filesystem::path(m_Path).filename().string();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(Folder(m_Path), ec)) {
            const std::string name = entry.path().filename().string();
            const std::string temp = base + kTempInfix;
            // For "store.txt" the prefix "store.txt.new-" has 14 characters, so only names of
            // exactly 20 match: "store.txt.new-a1B2c3" goes, "store.txt.new-old" stays.
            const bool stale = name == base + ".new" ||
                               (name.size() == temp.size() + kTempSuffix && name.compare(0, temp.size(), temp) == 0);
            if (stale) std::filesystem::remove(entry.path(), ec);
        }
    } catch (...) {
        unlock();
        throw;
    }
    unlock();
}

// The lock needs a file of its own because each rename puts a new file in the store's place, and a
// lock on the old one would no longer exclude anybody. Blocks until the lock is free; the caller
// owns the returned descriptor.
int StoreFile::Lock() const {
    const std::string path = m_Path + ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) throw Failure("open the lock", path, errno);
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        throw Failure("lock", path, error);
    }
    return fd;
}

std::vector<std::string> StoreFile::Read() const {
    const int fd = ::open(m_Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};  // a first start: no accounts yet
        throw Failure("open", m_Path, errno);
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw Failure("read", m_Path, error);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    std::vector<std::string> lines;
    // "a\n\nb" gives "a" and "b": the empty stretch is skipped, and a last line without a newline
    // still counts.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (end > at) lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

StoreFile::Change StoreFile::Begin() const {
    Change change(m_Path, Lock());
    change.m_Lines = Read();  // should this throw, the change's end unlocks
    return change;
}

StoreFile::Change::Change(std::string path, int lock) : m_Path(std::move(path)), m_Lock(lock) {}

// The source is left with -1, so its destructor cannot release the lock the new object now holds.
StoreFile::Change::Change(Change&& other) noexcept
    : m_Path(std::move(other.m_Path)), m_Lock(std::exchange(other.m_Lock, -1)), m_Lines(std::move(other.m_Lines)) {}

StoreFile::Change::~Change() {
    if (m_Lock >= 0) ::close(m_Lock);  // closing the lock file's last descriptor releases the lock
}

// A line must not contain a newline, or Read would split it.
void StoreFile::Change::Write(const std::vector<std::string>& lines) {
    const std::string& path = m_Path;
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    std::string temp = path + kTempInfix + std::string(kTempSuffix, 'X');
    // mkstemp writes the chosen name into temp, which the later messages, unlink and rename use.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) throw Failure("make a temporary file beside", path, errno);
    bool bOpen = true;
    try {
        if (::fchmod(fd, kOwnerOnly) != 0) throw Failure("set the mode of", temp, errno);
        WriteAll(fd, text, temp);
        // Flushed before the rename, so that a crash cannot leave the store's name on unwritten
        // data.
        if (::fsync(fd) != 0) throw Failure("flush", temp, errno);
        // Cleared before close, so the handler never closes the descriptor a second time.
        bOpen = false;
        if (::close(fd) != 0) throw Failure("close", temp, errno);
    } catch (...) {
        if (bOpen) ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw Failure("replace", path, error);
    }
    SyncFolder(Folder(path));
    m_Lines = lines;
}

}  // namespace ballpark::server

#include "engine/io/FolderLock.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

// How long a contender waits for a new holder to write its process id before it names none.
constexpr auto kOwnerWait = std::chrono::milliseconds(500);
constexpr auto kOwnerPoll = std::chrono::milliseconds(5);

bool MeansReadOnly(int error) { return error == EROFS || error == EACCES || error == EPERM; }

// The process id at the start of the file, or 0 when it holds none.
long ReadOwner(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || pid <= 0) return 0;
    return pid;
}

bool Alive(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// The holder writes its id just after it takes the lock, and a killed holder's id stays in the file
// until the next holder overwrites it: wait a moment for a living one.
long AwaitOwner(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + kOwnerWait;
    long last = 0;
    for (;;) {
        last = ReadOwner(fd);
        if (last != 0 && Alive(last)) return last;
        if (std::chrono::steady_clock::now() >= deadline) return last;
        std::this_thread::sleep_for(kOwnerPoll);
    }
}

bool WriteOwner(int fd) {
    const std::string text = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) != 0) return false;
    return ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

}  // namespace

FolderLock FolderLock::Acquire(const std::string& folder, std::string_view fileName) {
    FolderLock lock;
    lock.m_Path = (std::filesystem::path(folder) / std::string(fileName)).string();
    auto fail = [&lock](State state, int error) {
        lock.m_State = state;
        lock.m_Error = std::strerror(error);
        if (lock.m_Fd >= 0) ::close(lock.m_Fd);
        lock.m_Fd = -1;
        return std::move(lock);
    };

    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return fail(MeansReadOnly(ec.value()) ? State::ReadOnly : State::Failed, ec.value());
    }
    lock.m_Fd = ::open(lock.m_Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lock.m_Fd < 0) {
        const int error = errno;
        return fail(MeansReadOnly(error) ? State::ReadOnly : State::Failed, error);
    }
    if (::flock(lock.m_Fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK) return fail(State::Failed, error);
        lock.m_Owner = AwaitOwner(lock.m_Fd);
        ::close(lock.m_Fd);
        lock.m_Fd = -1;
        lock.m_State = State::InUse;
        return lock;
    }
    // The lock file may be writable in a folder that is not (an immutable folder): the folder's own
    // files could not be made.
    if (::access(folder.c_str(), W_OK) != 0) {
        const int error = errno;
        return fail(MeansReadOnly(error) ? State::ReadOnly : State::Failed, error);
    }
    if (!WriteOwner(lock.m_Fd)) {
        const int error = errno;
        return fail(MeansReadOnly(error) ? State::ReadOnly : State::Failed, error);
    }
    lock.m_State = State::Held;
    return lock;
}

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_Fd(std::exchange(other.m_Fd, -1)),
      m_State(std::exchange(other.m_State, State::None)),
      m_Owner(std::exchange(other.m_Owner, 0)),
      m_Error(std::move(other.m_Error)),
      m_Path(std::move(other.m_Path)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_Fd = std::exchange(other.m_Fd, -1);
        m_State = std::exchange(other.m_State, State::None);
        m_Owner = std::exchange(other.m_Owner, 0);
        m_Error = std::move(other.m_Error);
        m_Path = std::move(other.m_Path);
    }
    return *this;
}

void FolderLock::Release() {
    if (m_Fd >= 0) {
        // Emptied while still held, so no later contender reads this process's id (when it cannot
        // be emptied, the next holder overwrites it).
        if (m_State == State::Held) {
            const int emptied = ::ftruncate(m_Fd, 0);
            (void)emptied;
        }
        ::close(m_Fd);
        m_Fd = -1;
    }
    if (m_State == State::Held) m_State = State::None;
}

}  // namespace engine

#pragma once
// An exclusive lock on a folder, so that one process at a time works in it. The lock is an advisory
// lock (flock) on a lock file inside the folder, which holds the owner's process id as text for the
// others to name. The kernel drops the lock when its holder ends, however it ends: a killed holder
// leaves no stale lock, only its old process id in the file, which the next holder overwrites. The
// lock file is never removed (a process that opened it before the removal would lock a file no one
// else sees), and it is not handed to child processes.
//
//     engine::FolderLock lock = engine::FolderLock::Acquire(folder);
//     if (lock.state() == engine::FolderLock::State::InUse) report(lock.owner());
//
// A folder that cannot be written is refused as read-only, also when its lock file could still be
// locked: whoever takes the lock means to write there.

#include <string>
#include <string_view>

namespace engine {

class FolderLock {
public:
    enum class State {
        None,      // no lock asked for, or released
        Held,      // this object holds the lock
        InUse,     // another holder has it: owner() names its process when the file tells it
        ReadOnly,  // the folder, or its lock file, cannot be written
        Failed,    // the folder cannot be made or the lock file cannot be locked (error() says why)
    };

    static constexpr const char* kDefaultFileName = ".lock";

    // Takes the lock of `folder` (made, with its parents, when missing) through the file
    // `fileName` in it, without waiting: the state tells the outcome.
    static FolderLock Acquire(const std::string& folder, std::string_view fileName = kDefaultFileName);

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return m_State; }
    bool held() const { return m_State == State::Held; }
    // The process id the lock file names while another holds the lock; 0 when it names none.
    long owner() const { return m_Owner; }
    // The system's reason for ReadOnly and Failed, else empty.
    const std::string& error() const { return m_Error; }
    const std::string& path() const { return m_Path; }

    // Gives the lock up (the file is emptied and closed); nothing happens when none is held.
    void Release();

private:
    int m_Fd = -1;
    State m_State = State::None;
    long m_Owner = 0;
    std::string m_Error;
    std::string m_Path;
};

}  // namespace engine

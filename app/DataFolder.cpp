/*
 * Acquires the folder's lock into the caller's object and turns each state other than Held into
 * one start-up line and a false result.
 */
#include "app/DataFolder.h"

namespace ballpark::app {

bool LockDataFolder(const std::string& folder, engine::FolderLock& lock, std::ostream& out) {
    lock = engine::FolderLock::Acquire(folder);
    const std::string name = "the data folder " + folder;
    switch (lock.state()) {
        case engine::FolderLock::State::Held:
            return true;
        case engine::FolderLock::State::InUse:
            // The process number is printed only when it is above zero; otherwise the line just
            // says another process.
            out << "start-up failed: " << name << " is in use by "
                << (lock.owner() > 0 ? "process " + std::to_string(lock.owner()) : std::string("another process"))
                << "\n";
            return false;
        case engine::FolderLock::State::ReadOnly:
            out << "start-up failed: " << name << " is read-only (" << lock.error() << ")\n";
            return false;
        default:
            out << "start-up failed: " << name << " cannot be locked: " << lock.path() << ": " << lock.error() << "\n";
            return false;
    }
}

}  // namespace ballpark::app

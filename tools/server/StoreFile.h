#pragma once
// The account store's file, shared by every server that names it. A change holds an exclusive lock
// (flock on the lock file "<file>.lock" beside it, so it also holds between two servers of one
// process), reads the file afresh under it and writes the new lines to a unique temporary file in
// the same folder ("<file>.new-XXXXXX"), flushed to the disk, then renamed over the file and the
// folder flushed. A reader therefore sees the old store or the new one whole, a kill at any moment
// leaves one of them, and two servers on one file keep each other's changes. The store and its lock
// are readable and writable by their owner alone (mode 0600), since the store holds each account's
// name, member id and unique key: an existing file of a wider mode is narrowed when opened, and the
// temporary files a killed writer left are removed then, under the lock. A missing file is an
// empty store. Failures are std::runtime_error naming the file and the reason.
#include <string>
#include <vector>

namespace ballpark::server {

class StoreFile {
public:
    explicit StoreFile(std::string path);

    const std::string& Path() const { return m_Path; }
    // The file's lines as they stand (empty lines skipped); no lock is needed, since the file is only
    // ever replaced whole.
    std::vector<std::string> Read() const;

    // The file held for one change: locked, and read under the lock, when made; unlocked when it ends.
    class Change {
    public:
        ~Change();
        Change(Change&& other) noexcept;
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        Change& operator=(Change&&) = delete;

        const std::vector<std::string>& Lines() const { return m_Lines; }
        // Replaces the file with these lines, one a line.
        void Write(const std::vector<std::string>& lines);

    private:
        friend class StoreFile;
        Change(std::string path, int lock);
        std::string m_Path;
        int m_Lock;
        std::vector<std::string> m_Lines;
    };
    Change Begin() const;

private:
    int Lock() const;

    std::string m_Path;
};

}  // namespace ballpark::server

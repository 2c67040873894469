/*
 * Reads and writes whole files, manages folders and takes path text apart, using POSIX calls and
 * std::filesystem. The two binary readers open a descriptor and hand it to ReadOpenFile, which
 * closes it; ReadAllText adds the detection of byte-order marks. Full writes all end in one
 * WriteAllBytes, which fills a temporary file and renames it over the target. Failed reads and
 * writes surface as IoError or FileNotFoundError, while the Exists tests answer false. The path
 * functions work on the text alone and never touch the disk.
 */
#include "engine/io/File.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/Stream.h"
#include "engine/text/Utf.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string ErrnoText(int err) { return std::strerror(err); }

}  // namespace

namespace {

// Reads the open file to its end and closes it: straight into a buffer of the file's size, and on
// past it while the file still grows.
std::vector<std::uint8_t> ReadOpenFile(int fd, std::size_t expected, const std::string& path) {
    // The spare byte leaves room for the read that finds the end. A 10-byte file gets an 11-byte
    // buffer: one read returns 10, the next returns 0, and nothing is enlarged. It also keeps the
    // size above zero, so the doubling below works when expected is 0.
    std::vector<std::uint8_t> bytes(expected + 1);
    std::size_t done = 0;
    for (;;) {
        // Must happen before the read: with no room left, read would be asked for 0 bytes and its
        // answer of 0 would pass for the end of the file.
        if (done == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal interrupted the call before any data came, so it is simply repeated.
            if (errno == EINTR) continue;
            // Saved first because close may overwrite errno.
            const int err = errno;
            ::close(fd);
            throw IoError("Cannot read '" + path + "': " + ErrnoText(err));
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> File::ReadAllBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        // Only a missing file gets the more specific error; a refused permission, for example, is
        // an IoError.
        if (err == ENOENT) throw FileNotFoundError("File not found: '" + path + "'");
        throw IoError("Cannot open '" + path + "': " + ErrnoText(err));
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // The size is just a first guess for the buffer. Pipes and devices start from 0 and are read
    // until they end. A folder can be opened this way, but its read fails and throws IoError.
    return ReadOpenFile(fd, regular ? static_cast<std::size_t>(st.st_size) : 0, path);
}

// An empty result means there is no regular file at the path. Other trouble, such as a refused
// permission or a failed read, still throws, so callers can tell absent from unreadable.
std::optional<std::vector<std::uint8_t>> File::TryReadAllBytes(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // ENOTDIR arises when a middle part of the path is a file, as in "a.txt/b", so nothing can
        // exist there either.
        if (err == ENOENT || err == ENOTDIR) return std::nullopt;
        throw IoError("Cannot open '" + path + "': " + ErrnoText(err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return ReadOpenFile(fd, static_cast<std::size_t>(st.st_size), path);
}

std::string File::ReadAllText(const std::string& path) {
    std::vector<std::uint8_t> b = ReadAllBytes(path);
    // The marks are tested in turn and left out of the returned text. Each size test guards the
    // indexing after it, so files of 0 or 1 byte fall through to plain UTF-8.
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        return SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(b.data()) + 3, b.size() - 3));
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return Utf16LeBytesToUtf8(b.data() + 2, b.size() - 2);
    if (b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        // Big-endian pairs are swapped in place so that the little-endian decoder can be used: FE
        // FF 00 41 becomes 41 00 after the mark, which is "A". The bound i + 1 leaves an odd last
        // byte alone.
        for (std::size_t i = 2; i + 1 < b.size(); i += 2) std::swap(b[i], b[i + 1]);
        return Utf16LeBytesToUtf8(b.data() + 2, b.size() - 2);
    }
    return SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

void File::WriteAllBytes(const std::string& path, const std::uint8_t* bytes, std::size_t count) {
    static std::atomic<unsigned> counter{0};
    // The process id separates processes and the atomic counter separates threads and calls, so
    // writers of the same path do not share a temporary file. Staying in the target's folder keeps
    // the later rename within one folder.
    std::string temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw IoError("Cannot write '" + path + "': " + ErrnoText(errno));
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd, bytes + done, count - done);
        if (n < 0) {
            // Nothing was written by the interrupted call, so the loop repeats it from the same
            // offset.
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            throw IoError("Cannot write '" + path + "': " + ErrnoText(err));
        }
        done += static_cast<std::size_t>(n);
    }
    // The data is forced to disk before the rename, so the target's name is not switched to
    // contents that are still waiting to be written.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw IoError("Cannot write '" + path + "': " + ErrnoText(err));
    }
    // On POSIX, rename replaces an existing target in one step: another process opening the path
    // sees the old contents or the new ones, not a mixture.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw IoError("Cannot replace '" + path + "': " + ErrnoText(err));
    }
}

void File::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    WriteAllBytes(path, bytes.data(), bytes.size());
}

void File::WriteAllText(const std::string& path, std::string_view text) {
    // The text goes out byte for byte, without a mark or any cleaning.
    WriteAllBytes(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Adds to the file in place, creating it if needed, without the temporary file that WriteAllBytes
// uses. A failure can therefore leave part of the text behind.
void File::AppendAllText(const std::string& path, std::string_view text) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) throw IoError("Cannot open '" + path + "': " + ErrnoText(errno));
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so that it runs even after a short write. Its result counts too, since
    // buffered bytes may be written only at this point.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) throw IoError("Cannot write '" + path + "'");
}

bool File::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

void File::Delete(const std::string& path) {
    std::error_code ec;
    // std::remove would also delete an empty folder, so folders are refused beforehand.
    if (fs::is_directory(path, ec)) throw IoError("Cannot delete '" + path + "': it is a folder");
    // A file that is already gone counts as deleted.
    if (std::remove(path.c_str()) != 0 && errno != ENOENT)
        throw IoError("Cannot delete '" + path + "': " + ErrnoText(errno));
}

std::int64_t File::Length(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) throw FileNotFoundError("File not found: '" + path + "'");
    return static_cast<std::int64_t>(size);
}

void Directory::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // A folder that already exists is a success, since create_directories reports no error for it.
    if (ec || !fs::is_directory(path, ec)) throw IoError("Cannot create folder '" + path + "': " + ec.message());
}

bool Directory::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

void Directory::Delete(const std::string& path, bool recursive) {
    std::error_code ec;
    // Unlike File::Delete, a missing folder is an error here.
    if (!fs::is_directory(path, ec)) throw IoError("Folder not found: '" + path + "'");
    // Without recursive, remove fails on a folder that still has entries, and the check below
    // turns that into IoError.
    if (recursive)
        fs::remove_all(path, ec);
    else
        fs::remove(path, ec);
    if (ec) throw IoError("Cannot delete folder '" + path + "': " + ec.message());
}

namespace {

std::vector<std::string> List(const std::string& path, bool files) {
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec) throw IoError("Cannot list folder '" + path + "': " + ec.message());
    std::vector<std::string> out;
    for (const auto& entry : it) {
        std::error_code e2;
        // An entry whose type cannot be determined counts as neither file nor folder and is left
        // out. Each result begins with the path as given, and subfolders are not entered.
        if (files ? entry.is_regular_file(e2) : entry.is_directory(e2)) out.push_back(entry.path().string());
    }
    // The system lists entries in no fixed order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::vector<std::string> Directory::GetFiles(const std::string& path) { return List(path, true); }
std::vector<std::string> Directory::GetDirectories(const std::string& path) { return List(path, false); }

std::string Path::Combine(std::string_view a, std::string_view b) {
    if (b.empty()) return std::string(a);
    // An absolute second part replaces the first: "a" and "/b" give "/b", while "a" and "b", or
    // "a/" and "b", give "a/b".
    if (a.empty() || b.front() == '/') return std::string(b);
    std::string out(a);
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

std::string Path::GetFileName(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    // A path ending in a slash has an empty file name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Path::GetExtension(std::string_view path) {
    std::string name = GetFileName(path);
    std::size_t dot = name.find_last_of('.');
    // The dot is part of the result: "a.tar.gz" gives ".gz". A name without a dot, or ending in
    // one, has no extension.
    if (dot == std::string::npos || dot + 1 == name.size()) return {};
    return name.substr(dot);
}

std::string Path::GetFileNameWithoutExtension(std::string_view path) {
    std::string name = GetFileName(path);
    std::size_t dot = name.find_last_of('.');
    // Cuts at the last dot: "a.tar.gz" gives "a.tar", "name." gives "name", and a name such as
    // ".config" gives an empty text.
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string Path::GetDirectoryName(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string_view::npos) return {};
    // Keeps the root for "/x", where cutting at the slash would leave an empty text, the answer
    // for a path with no folder at all.
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

}  // namespace engine

/*
 * Resolves a pass phrase from the environment, else from a key file, else by generating one and
 * publishing it as that file. LoadOrCreatePassPhrase alternates reading and creating, so a process
 * that loses the race to create goes back and reads the winner's file. Publishing goes through a
 * temporary file that is complete before it gets its final name. Buffers that held the secret are
 * wiped along the way.
 */
#include "engine/db/PassPhrase.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/log/Console.h"

namespace engine {

namespace {

// Checked before line breaks are trimmed, so they count: 4096 bytes pass, 4097 are refused.
constexpr std::size_t kMaxKeyFileSize = 4096;

std::string ErrnoText(int err) { return std::strerror(err); }

// write may take only part of the text, so the loop continues from what is done and retries after
// a signal. The descriptor stays open on failure; the caller closes it.
void WriteAll(int fd, const std::string& text, const std::string& path) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw PassPhraseError("cannot write key file '" + path + "': " + ErrnoText(errno));
        }
        done += static_cast<std::size_t>(n);
    }
}

// A key file that others may read or write is narrowed to the owner (0600), with a warning; one
// whose mode cannot be changed is refused, since its pass phrase may no longer be secret.
void TightenMode(int fd, const std::string& path) {
    // Works on the open descriptor, so the file checked is the one then read, even if the path is
    // replaced meanwhile. On a throw the descriptor is already closed here.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        throw PassPhraseError("cannot read key file '" + path + "': " + ErrnoText(err));
    }
    // Group and other bits only: 0640 leaves 0040 and is narrowed, while 0400 leaves 0 and is kept
    // as it is.
    const mode_t loose = st.st_mode & (S_IRWXG | S_IRWXO);
    if (loose == 0) return;
    char old[8];
    std::snprintf(old, sizeof old, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        const int err = errno;
        ::close(fd);
        throw PassPhraseError("key file '" + path + "' has mode " + old +
                              ", open to other users, and its mode cannot be set to 0600: " + ErrnoText(err));
    }
    Console::LogWarning("key file '" + path + "' had mode " + old + ", open to other users; its mode is now 0600");
}

// Reads the key file; returns false when it does not exist.
bool ReadKeyFile(const std::string& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return false;
        throw PassPhraseError("cannot read key file '" + path + "': " + ErrnoText(errno));
    }
    TightenMode(fd, path);
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved before close, which may change errno.
            const int err = errno;
            ::close(fd);
            OPENSSL_cleanse(buffer, sizeof buffer);
            OPENSSL_cleanse(text.data(), text.size());
            throw PassPhraseError("cannot read key file '" + path + "': " + ErrnoText(err));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > kMaxKeyFileSize) {
            ::close(fd);
            OPENSSL_cleanse(buffer, sizeof buffer);
            OPENSSL_cleanse(text.data(), text.size());
            throw PassPhraseError("key file '" + path + "' is too large to be a key file");
        }
    }
    ::close(fd);
    OPENSSL_cleanse(buffer, sizeof buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // A file of nothing but line breaks ends up here too. Spaces and inner line breaks remain part
    // of the pass phrase.
    if (text.empty()) throw PassPhraseError("key file '" + path + "' is empty");
    out = std::move(text);
    return true;
}

// Creates the key file with a new pass phrase; returns false when another process created it first.
bool CreateKeyFile(const std::string& path, std::string& out) {
    std::string pass = GeneratePassPhrase();
    std::vector<char> temp(path.begin(), path.end());
    // mkstemp overwrites the six X in place, hence the writable vector. The temporary file sits
    // beside the key file because link cannot cross file systems.
    const char suffix[] = ".tmp-XXXXXX";
    temp.insert(temp.end(), suffix, suffix + sizeof suffix);  // includes the terminating zero
    const int fd = ::mkstemp(temp.data());  // mode 0600
    if (fd < 0) throw PassPhraseError("cannot create key file '" + path + "': " + ErrnoText(errno));
    const std::string tempPath(temp.data());
    try {
        // Makes the mode exactly 0600 whatever the umask took away.
        if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
            throw PassPhraseError("cannot set the mode of key file '" + path + "': " + ErrnoText(errno));
        }
        WriteAll(fd, pass + "\n", path);
        // The contents must reach the disk before link gives them the final name, or a crash could
        // leave an empty key file under it.
        if (::fsync(fd) != 0) throw PassPhraseError("cannot write key file '" + path + "': " + ErrnoText(errno));
    } catch (...) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        OPENSSL_cleanse(pass.data(), pass.size());
        throw;
    }
    ::close(fd);
    // link() never replaces an existing file, so a key file made meanwhile by someone else wins.
    const int rc = ::link(tempPath.c_str(), path.c_str());
    // Kept before unlink can overwrite it; EEXIST below is the lost race, not an error.
    const int err = errno;
    ::unlink(tempPath.c_str());
    if (rc != 0) {
        OPENSSL_cleanse(pass.data(), pass.size());
        if (err == EEXIST) return false;
        throw PassPhraseError("cannot create key file '" + path + "': " + ErrnoText(err));
    }
    out = std::move(pass);
    return true;
}

}  // namespace

std::string GeneratePassPhrase(std::size_t length) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    static_assert(sizeof kAlphabet - 1 == 64, "6 bits per character");
    std::vector<unsigned char> bytes(length);
    if (length > 0 && RAND_bytes(bytes.data(), static_cast<int>(length)) != 1) {
        throw PassPhraseError("the system's random source failed");
    }
    std::string pass(length, '\0');
    // 256 is a multiple of 64, so masking a random byte favours no character. A byte of 200 gives
    // 200 & 63 = 8, the letter I.
    for (std::size_t i = 0; i < length; ++i) pass[i] = kAlphabet[bytes[i] & 63u];
    OPENSSL_cleanse(bytes.data(), bytes.size());
    return pass;
}

std::string LoadOrCreatePassPhrase(const std::string& keyFilePath, const char* envVariable,
                                   PassPhraseOrigin* origin, MissingKeyFile missing) {
    // A variable set to an empty value counts as unset. A value found is returned as it stands,
    // without trimming, and the key file is not touched.
    if (envVariable != nullptr && *envVariable != '\0') {
        const char* value = std::getenv(envVariable);
        if (value != nullptr && *value != '\0') {
            if (origin) *origin = PassPhraseOrigin::Environment;
            return std::string(value);
        }
    }
    std::string pass;
    // A lost race normally ends in the second round, when the read finds the other process's file.
    // Three rounds bound the loop if the file is removed each time before it can be read.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (ReadKeyFile(keyFilePath, pass)) {
            if (origin) *origin = PassPhraseOrigin::KeyFile;
            return pass;
        }
        // Tested after the read has missed and before anything is created, so Refuse ends in the
        // first round.
        if (missing == MissingKeyFile::Refuse)
            throw MissingKeyFileError("key file '" + keyFilePath + "' does not exist");
        if (CreateKeyFile(keyFilePath, pass)) {
            if (origin) *origin = PassPhraseOrigin::CreatedKeyFile;
            return pass;
        }
    }
    throw PassPhraseError("key file '" + keyFilePath + "' keeps appearing and vanishing");
}

}  // namespace engine

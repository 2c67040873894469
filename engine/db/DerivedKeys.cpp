/*
 * Produces the text that keys a database file, paying for PBKDF2 once per salt. KeyTextFor drives
 * it: the first call asks the linked library for its version and iteration count, then each call
 * reads the salt from the file's start, finds or derives the key for it, and writes both as hex.
 * When no raw key can be given, the pass phrase itself comes back. The list of derived keys grows
 * with each new salt and is wiped in the destructor.
 */
#include "engine/db/DerivedKeys.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

// One text value of a statement that takes no key (the library's settings), or empty.
std::string PragmaText(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        // Copied before the finalize below, which frees the memory that text points to.
        if (text) value = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(stmt);
    return value;
}

// NewFile leads to the shared new-file salt, None to the plain pass phrase.
enum class SaltKind { Read, NewFile, None };

// The salt at the start of the file: a missing or empty file is a new one; a file too short to
// hold a salt, or one in the plain SQLite format, has none.
SaltKind ReadSalt(const std::string& path, DerivedKeys::Salt& salt) {
    if (path.empty() || path == ":memory:" || path.rfind("file:", 0) == 0) return SaltKind::None;
    std::ifstream in(path, std::ios::binary);
    if (!in) return SaltKind::NewFile;
    in.read(reinterpret_cast<char*>(salt.data()), static_cast<std::streamsize>(salt.size()));
    // A short read sets the stream's fail state, so the byte count decides: 0 is a new file, 1 to
    // 15 is too short, 16 is a salt.
    const std::streamsize got = in.gcount();
    if (got == 0) return SaltKind::NewFile;
    if (got != static_cast<std::streamsize>(salt.size())) return SaltKind::None;
    if (std::memcmp(salt.data(), "SQLite format 3\0", salt.size()) == 0) return SaltKind::None;
    return SaltKind::Read;
}

void AppendHex(std::string& out, const std::uint8_t* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < count; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0x0F];
    }
}

}  // namespace

DerivedKeys::DerivedKeys(std::string_view passPhrase) : m_passPhrase(passPhrase) {
    if (m_passPhrase.empty()) throw std::invalid_argument("DerivedKeys: the pass phrase is empty");
    if (RAND_bytes(m_newFileSalt.data(), static_cast<int>(m_newFileSalt.size())) != 1)
        throw std::runtime_error("DerivedKeys: no random salt from the system's random source");
}

DerivedKeys::~DerivedKeys() {
    OPENSSL_cleanse(m_passPhrase.data(), m_passPhrase.size());
    for (Derived& d : m_derived) OPENSSL_cleanse(d.key.data(), d.key.size());
}

bool DerivedKeys::Of(std::string_view passPhrase) const {
    // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides.
    return passPhrase.size() == m_passPhrase.size() &&
           CRYPTO_memcmp(passPhrase.data(), m_passPhrase.data(), m_passPhrase.size()) == 0;
}

void DerivedKeys::ReadLibraryDerivation() {
    // Set before the probe, so a failed one is not repeated and m_rawKeys stays false.
    m_libraryRead = true;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        const std::string version = PragmaText(db, "PRAGMA cipher_version;");
        const std::string iterations = PragmaText(db, "PRAGMA cipher_default_kdf_iter;");
        const int count = std::atoi(iterations.c_str());
        if (version.rfind("3.", 0) == 0 && count > 0) {
            m_rawKeys = true;
            m_iterations = count;
        }
    }
    sqlite3_close_v2(db);
}

const DerivedKeys::Derived& DerivedKeys::KeyOf(const Salt& salt) {
    for (const Derived& d : m_derived)
        if (d.salt == salt) return d;
    Derived d{salt, {}};
    if (PKCS5_PBKDF2_HMAC_SHA1(m_passPhrase.data(), static_cast<int>(m_passPhrase.size()), salt.data(),
                               static_cast<int>(salt.size()), m_iterations, static_cast<int>(d.key.size()),
                               d.key.data()) != 1)
        throw std::runtime_error("DerivedKeys: the key derivation failed");
    m_derived.push_back(d);  // a deque: the keys kept never move (no copy is left unwiped)
    // push_back stored a copy, so this local one is wiped; the returned reference stays valid as
    // later keys are added.
    OPENSSL_cleanse(d.key.data(), d.key.size());
    return m_derived.back();
}

std::string DerivedKeys::KeyTextFor(const std::string& path) {
    if (!m_libraryRead) ReadLibraryDerivation();
    Salt salt{};
    const SaltKind kind = m_rawKeys ? ReadSalt(path, salt) : SaltKind::None;
    if (kind == SaltKind::None) return m_passPhrase;
    if (kind == SaltKind::NewFile) salt = m_newFileSalt;
    const Derived& derived = KeyOf(salt);
    std::string text;
    // 3 + 2 * (32 + 16) = 99 characters: x, two quotes and 96 hex digits. Reserving them at once
    // keeps the string from reallocating and leaving key digits in freed memory.
    text.reserve(3 + 2 * (kKeySize + kSaltSize));
    text += "x'";
    AppendHex(text, derived.key.data(), derived.key.size());
    AppendHex(text, derived.salt.data(), derived.salt.size());
    text += '\'';
    return text;
}

}  // namespace engine

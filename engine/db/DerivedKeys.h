#pragma once
// DerivedKeys: the page keys one pass phrase gives the keyed databases, each derived once and kept
// in memory only (wiped when the keys go), for Database::Key(DerivedKeys&).
//
// SQLCipher derives the key of a file's pages from the pass phrase and the file's salt (its first
// 16 bytes) with PBKDF2 at full strength, again on every keyed open. Keyed through DerivedKeys, a
// connection gets the key already derived, in SQLCipher's raw form (the key and the salt as hex):
// the derivation's cost is paid once for each salt, not once for each open. A file made through
// DerivedKeys takes their salt (random, drawn once), so every file they make shares one
// derivation. The files are the same as with Key(passPhrase): the pass phrase alone opens what
// DerivedKeys made, and DerivedKeys open what the pass phrase made.
//
//     engine::DerivedKeys keys(passPhrase);
//     db.Open(path);
//     db.Key(keys);       // the first file of a salt derives; every later open does not
//
// The derivation is SQLCipher 3's (PBKDF2-HMAC-SHA1 at the library's default iteration count, a
// 32-byte key); with a library of another major version the keys leave the derivation to it, and
// every open derives as Key(passPhrase) does. One thread at a time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

class DerivedKeys {
public:
    static constexpr std::size_t kSaltSize = 16;
    static constexpr std::size_t kKeySize = 32;
    using Salt = std::array<std::uint8_t, kSaltSize>;

    // Throws std::invalid_argument for an empty pass phrase.
    explicit DerivedKeys(std::string_view passPhrase);
    ~DerivedKeys();
    DerivedKeys(const DerivedKeys&) = delete;
    DerivedKeys& operator=(const DerivedKeys&) = delete;

    // Whether these are the keys of that pass phrase.
    bool Of(std::string_view passPhrase) const;

    // The text to key the database file at the path with (sqlite3_key): the raw form of its page
    // key, derived now when its salt is new; the new-file salt's for a file that is missing or
    // empty. The pass phrase itself for what has no salt of its own to read (no path, an in-memory
    // database, a file shorter than a salt, a plain SQLite file) or when the library derives.
    std::string KeyTextFor(const std::string& path);

private:
    struct Derived {
        Salt salt;
        std::array<std::uint8_t, kKeySize> key;
    };
    // Reads the library's cipher version and iteration count, once.
    void ReadLibraryDerivation();
    const Derived& KeyOf(const Salt& salt);

    std::string m_passPhrase;
    Salt m_newFileSalt{};
    std::deque<Derived> m_derived;
    bool m_libraryRead = false;
    bool m_rawKeys = false;  // false: the library derives on every open
    int m_iterations = 0;
};

}  // namespace engine

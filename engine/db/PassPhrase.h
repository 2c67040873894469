#pragma once
// Where the pass phrase of the keyed databases comes from: an environment variable when it is set,
// else a key file. A missing key file is created on first use with a new random pass phrase,
// readable by the owner only (mode 0600); an existing one open to other users is narrowed to 0600
// with a console warning, or refused when its mode cannot be changed. The pass phrase is never written anywhere else and never
// appears in an error message.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

class PassPhraseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key file is missing where a new one may not be made (the data it keys exists already).
class MissingKeyFileError : public PassPhraseError {
public:
    using PassPhraseError::PassPhraseError;
};

enum class PassPhraseOrigin { Environment, KeyFile, CreatedKeyFile };

// Whether a missing key file is made with a new pass phrase, or refused.
enum class MissingKeyFile { Create, Refuse };

// Resolves the pass phrase. `envVariable` may be null or name an unset/empty variable, in which case
// the key file at `keyFilePath` is read (one line; a trailing line break is dropped) or, when it does
// not exist, created (MissingKeyFileError instead when `missing` is Refuse: nothing is written).
// Throws PassPhraseError when the key file cannot be read or created, or is empty. Concurrent first
// starts agree: the file is published atomically and the loser reads it.
std::string LoadOrCreatePassPhrase(const std::string& keyFilePath, const char* envVariable,
                                   PassPhraseOrigin* origin = nullptr,
                                   MissingKeyFile missing = MissingKeyFile::Create);

// A new random pass phrase of printable ASCII letters, digits, '-' and '_' (6 bits per character),
// from the system's cryptographic random source.
std::string GeneratePassPhrase(std::size_t length = 47);

}  // namespace engine

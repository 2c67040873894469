#pragma once
// AES-128 in ECB mode with PKCS#7 padding, through OpenSSL's EVP interface, and the system's
// cryptographic random source.
//
//     std::array<std::uint8_t, 16> key = engine::RandomKey128();
//     std::vector<std::uint8_t> sealed = engine::Aes128Ecb::Encrypt(key, plain.data(), plain.size());
//     std::vector<std::uint8_t> opened = engine::Aes128Ecb::Decrypt(key, sealed.data(), sealed.size());
//
// Encryption always pads: the result is the input length rounded up to the next multiple of 16, and
// an input that already is a multiple of 16 grows by a whole block. Decryption refuses input that is
// empty or not a multiple of 16, and input whose padding is not valid (a wrong key or corrupt bytes),
// with CryptoError; it never returns partial plain text. Key bytes never appear in an error message.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Aes128Ecb {
public:
    static constexpr std::size_t kBlockSize = 16;
    using Key = std::array<std::uint8_t, 16>;

    static std::vector<std::uint8_t> Encrypt(const Key& key, const std::uint8_t* data, std::size_t count);
    static std::vector<std::uint8_t> Decrypt(const Key& key, const std::uint8_t* data, std::size_t count);
};

// Fills the bytes from the system's cryptographic random source; CryptoError when it fails.
void RandomBytes(std::uint8_t* out, std::size_t count);
Aes128Ecb::Key RandomKey128();

// Overwrites the bytes with zeros in a way the compiler does not remove.
void SecureZero(void* data, std::size_t count);

}  // namespace engine

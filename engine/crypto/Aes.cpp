/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP calls, and wraps its random source and
 * its memory wipe. Both directions take one path: the length is checked against OpenSSL's int, a
 * new cipher context is made and keyed, and Update then Final write into a buffer one block longer
 * than the input, which is cut to the bytes written. No cipher state outlives a call, and a
 * refused input or failed OpenSSL step ends in a CryptoError.
 */
#include "engine/crypto/Aes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <string>

namespace engine {

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

CipherContext NewContext(const char* what) {
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CryptoError(std::string(what) + ": no cipher context");
    return ctx;
}

// Stops two blocks short of INT_MAX because the callers add written and last as ints, and padding
// can take that sum up to 16 bytes past the input.
int CheckedLength(std::size_t count, const char* what) {
    if (count > static_cast<std::size_t>(INT_MAX - 2 * static_cast<int>(Aes128Ecb::kBlockSize)))
        throw CryptoError(std::string(what) + ": input of " + std::to_string(count) + " bytes is too long");
    return static_cast<int>(count);
}

}  // namespace

std::vector<std::uint8_t> Aes128Ecb::Encrypt(const Key& key, const std::uint8_t* data, std::size_t count) {
    const int length = CheckedLength(count, "AES encryption");
    CipherContext ctx = NewContext("AES encryption");
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr) != 1)
        throw CryptoError("AES encryption: the cipher could not be set up");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes give 16 from Update and
    // 16 from Final, 32 of the 36 reserved.
    std::vector<std::uint8_t> out(count + kBlockSize);
    int written = 0;
    int last = 0;
    // Stands in for data when count is 0, where the caller's pointer may be null; Final still
    // writes one block of padding.
    static const std::uint8_t kNothing = 0;
    if (EVP_EncryptUpdate(ctx.get(), out.data(), &written, count ? data : &kNothing, length) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        throw CryptoError("AES encryption failed");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::vector<std::uint8_t> Aes128Ecb::Decrypt(const Key& key, const std::uint8_t* data, std::size_t count) {
    if (count == 0 || count % kBlockSize != 0)
        throw CryptoError("AES decryption: " + std::to_string(count) + " bytes are not a whole number of blocks");
    const int length = CheckedLength(count, "AES decryption");
    CipherContext ctx = NewContext("AES decryption");
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr) != 1)
        throw CryptoError("AES decryption: the cipher could not be set up");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    std::vector<std::uint8_t> out(count + kBlockSize);
    int written = 0;
    int last = 0;
    if (EVP_DecryptUpdate(ctx.get(), out.data(), &written, data, length) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        // Update may already have written decrypted blocks when Final rejects the padding, so they
        // are wiped before the buffer is freed.
        SecureZero(out.data(), out.size());
        throw CryptoError("AES decryption: the padding is not valid (wrong key or corrupt data)");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

void RandomBytes(std::uint8_t* out, std::size_t count) {
    if (count > static_cast<std::size_t>(INT_MAX)) throw CryptoError("random bytes: too many asked for");
    if (count && RAND_bytes(out, static_cast<int>(count)) != 1)
        throw CryptoError("random bytes: the system's random source failed");
}

Aes128Ecb::Key RandomKey128() {
    Aes128Ecb::Key key{};
    RandomBytes(key.data(), key.size());
    return key;
}

void SecureZero(void* data, std::size_t count) {
    if (data && count) OPENSSL_cleanse(data, count);
}

}  // namespace engine

#pragma once
// The cipher of the server connection: AES-128 in ECB mode with PKCS#7 padding under one key, and
// the XOR kind of the packet frame. The connection layer makes one for the whole run with a fresh
// random key, which the client hands to each server in its connect packet; ECB uses no
// initialisation vector.
//
// The key is a secret: nothing here writes it anywhere, error texts never contain it, and it is
// wiped when the cipher goes.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

class CryptoGraph {
public:
    static constexpr size_t kKeySize = 16;

    // A random 16-byte key (the form the client uses).
    CryptoGraph();
    // When both texts are non-empty, the key text's ASCII bytes (16 characters; others are refused
    // with std::invalid_argument) become the key; otherwise a random key, as the default does.
    CryptoGraph(const std::string& key, const std::string& iv);
    ~CryptoGraph();
    CryptoGraph(const CryptoGraph&) = delete;
    CryptoGraph& operator=(const CryptoGraph&) = delete;

    // The 16 key bytes.
    std::vector<uint8_t> GetKey() const;

    // AES of the whole array with final padding; failure: "text is not a valid string!(Encrypt)".
    std::vector<uint8_t> EncryptAES(const std::vector<uint8_t>& bytes) const;
    std::vector<uint8_t> EncryptAES(const uint8_t* bytes, size_t count) const;
    // AES decryption with padding removal; failure (a body that is not whole blocks, bad padding
    // from a wrong key or corrupt bytes): "text is not a valid string!(Decrypt)".
    std::vector<uint8_t> DecryptAES(const std::vector<uint8_t>& bytes) const;
    std::vector<uint8_t> DecryptAES(const uint8_t* bytes, size_t count) const;
    // A new array, each byte XOR btKey; the same call encodes and decodes.
    static std::vector<uint8_t> Encode_Decode_XOR(const std::vector<uint8_t>& bytes, uint8_t btKey);

    // Text helpers: AES of the UTF-8 text as upper-case hexadecimal, bytes to such hex, and hex back
    // to bytes ("hex is not a valid hex number!" for a bad pair or an odd length).
    std::string EncryptAES(const std::string& text) const;
    static std::string byte2Hex(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> hex2Byte(const std::string& hex);

private:
    std::array<uint8_t, kKeySize> m_Key{};
};

}  // namespace ballpark

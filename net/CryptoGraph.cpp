/*
 * Encrypts and decrypts byte arrays under one AES-128 key held by the object, and offers keyless
 * helpers for XOR and hexadecimal. The constructor settles the key, which then stays fixed until
 * the destructor overwrites it. The vector and text overloads pass their data to the
 * pointer-and-count ones, so each direction has a single place that calls the cipher and sets the
 * error text.
 */
#include "net/CryptoGraph.h"

#include "engine/crypto/Aes.h"

namespace ballpark {

CryptoGraph::CryptoGraph() : m_Key(RandomKey128()) {}

CryptoGraph::CryptoGraph(const std::string& key, const std::string& iv) {
    // One empty text is enough to discard the other, so a key given without an iv is not used. The
    // iv's content never enters the key.
    if (key.empty() || iv.empty()) {
        m_Key = RandomKey128();
        return;
    }
    if (key.size() != kKeySize)
        throw std::invalid_argument("CryptoGraph: a key text must have 16 characters, got " +
                                    std::to_string(key.size()));
    for (size_t i = 0; i < kKeySize; ++i) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        // The length counts bytes, so a two-byte UTF-8 character takes two of the 16 places and
        // becomes two question marks.
        m_Key[i] = c < 0x80 ? c : static_cast<uint8_t>('?');
    }
}

// Without this the key bytes would stay in the freed memory.
CryptoGraph::~CryptoGraph() { SecureZero(m_Key.data(), m_Key.size()); }

std::vector<uint8_t> CryptoGraph::GetKey() const { return std::vector<uint8_t>(m_Key.begin(), m_Key.end()); }

std::vector<uint8_t> CryptoGraph::EncryptAES(const std::vector<uint8_t>& bytes) const {
    return EncryptAES(bytes.data(), bytes.size());
}

std::vector<uint8_t> CryptoGraph::EncryptAES(const uint8_t* bytes, size_t count) const {
    // Only CryptoError gets the fixed text; any other exception passes through unchanged.
    try {
        return Aes128Ecb::Encrypt(m_Key, bytes, count);
    } catch (const CryptoError&) {
        throw CryptoError("text is not a valid string!(Encrypt)");
    }
}

std::vector<uint8_t> CryptoGraph::DecryptAES(const std::vector<uint8_t>& bytes) const {
    return DecryptAES(bytes.data(), bytes.size());
}

std::vector<uint8_t> CryptoGraph::DecryptAES(const uint8_t* bytes, size_t count) const {
    try {
        return Aes128Ecb::Decrypt(m_Key, bytes, count);
    } catch (const CryptoError&) {
        throw CryptoError("text is not a valid string!(Decrypt)");
    }
}

std::vector<uint8_t> CryptoGraph::Encode_Decode_XOR(const std::vector<uint8_t>& bytes, uint8_t btKey) {
    std::vector<uint8_t> out(bytes);
    for (uint8_t& b : out) b ^= btKey;
    return out;
}

std::string CryptoGraph::EncryptAES(const std::string& text) const {
    // Padding always adds at least one byte: 5 characters give one block and 32 digits, 16
    // characters give two blocks and 64 digits.
    return byte2Hex(EncryptAES(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string CryptoGraph::byte2Hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

std::vector<uint8_t> CryptoGraph::hex2Byte(const std::string& hex) {
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // An empty text passes this check and gives an empty array.
    if (hex.size() % 2 != 0) throw std::invalid_argument("hex is not a valid hex number!");
    std::vector<uint8_t> out(hex.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        const int hi = value(hex[2 * i]);
        const int lo = value(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("hex is not a valid hex number!");
        // For "3f" hi is 3 and lo is 15, and 3 << 4 | 15 gives 0x3F.
        out[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return out;
}

}  // namespace ballpark

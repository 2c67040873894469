#include "net/CryptoGraph.h"

#include <gtest/gtest.h>

#include "engine/crypto/Aes.h"

namespace ballpark {
namespace {

TEST(CryptoGraphTest, EveryCipherHasItsOwnRandomKey) {
    CryptoGraph a;
    CryptoGraph b;
    EXPECT_EQ(a.GetKey().size(), 16u);
    EXPECT_NE(a.GetKey(), b.GetKey());
    const std::vector<uint8_t> plain = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(a.DecryptAES(a.EncryptAES(plain)), plain);
}

TEST(CryptoGraphTest, DecryptionFailuresCarryTheirText) {
    // Fixed keys: under a random wrong key the padding check passes about one time in 256.
    CryptoGraph a("0123456789abcdef", "0123456789abcdef");
    CryptoGraph b("fedcba9876543210", "0123456789abcdef");
    const std::vector<uint8_t> sealed = a.EncryptAES(std::vector<uint8_t>(6, 7));
    try {
        b.DecryptAES(sealed);
        FAIL() << "a foreign key opened the body";
    } catch (const engine::CryptoError& e) {
        EXPECT_STREQ(e.what(), "text is not a valid string!(Decrypt)");
    }
    EXPECT_THROW(a.DecryptAES(std::vector<uint8_t>(15, 0)), engine::CryptoError);
}

TEST(CryptoGraphTest, KeyTextBecomesTheKey) {
    CryptoGraph fixed("0123456789abcdef", "0123456789abcdef");
    const std::vector<uint8_t> key = fixed.GetKey();
    EXPECT_EQ(std::string(key.begin(), key.end()), "0123456789abcdef");
    EXPECT_THROW(CryptoGraph("short", "iv"), std::invalid_argument);
    CryptoGraph random("", "");
    EXPECT_NE(random.GetKey(), key);
}

TEST(CryptoGraphTest, XorIsItsOwnInverse) {
    const std::vector<uint8_t> plain = {0x00, 0xC8, 0xFF, 0x12};
    const std::vector<uint8_t> coded = CryptoGraph::Encode_Decode_XOR(plain, 200);
    EXPECT_EQ(coded, (std::vector<uint8_t>{0xC8, 0x00, 0x37, 0xDA}));
    EXPECT_EQ(CryptoGraph::Encode_Decode_XOR(coded, 200), plain);
}

TEST(CryptoGraphTest, HexHelpers) {
    EXPECT_EQ(CryptoGraph::byte2Hex({0x00, 0xAB, 0x0F}), "00AB0F");
    EXPECT_EQ(CryptoGraph::hex2Byte("00ab0F"), (std::vector<uint8_t>{0x00, 0xAB, 0x0F}));
    for (const char* bad : {"0", "zz", "0g"}) {
        try {
            CryptoGraph::hex2Byte(bad);
            FAIL() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "hex is not a valid hex number!");
        }
    }
    CryptoGraph c;
    const std::string hex = c.EncryptAES(std::string("AB"));
    EXPECT_EQ(hex.size(), 32u);
    EXPECT_EQ(c.DecryptAES(CryptoGraph::hex2Byte(hex)), (std::vector<uint8_t>{'A', 'B'}));
}

}  // namespace
}  // namespace ballpark

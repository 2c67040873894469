/*
 * Checks AES-128 in ECB mode with padding by one published vector, by round trips over lengths
 * around the block edges, and by input that Decrypt must refuse with CryptoError. The tests share
 * one fixed key, so the ciphertexts are the same on each run.
 */
#include "engine/crypto/Aes.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Aes128Ecb;
using engine::CryptoError;

namespace {

const Aes128Ecb::Key kKey = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                             0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};

// The AES-128 example vector of FIPS-197 (appendix C.1); a whole block of input gains a block of
// padding (16 bytes of 0x10).
TEST(AesTest, EncryptsTheStandardVectorAndPadsAWholeBlock) {
    const std::vector<uint8_t> plain = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                        0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const std::vector<uint8_t> expected = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                                           0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};
    const std::vector<uint8_t> sealed = Aes128Ecb::Encrypt(kKey, plain.data(), plain.size());
    ASSERT_EQ(sealed.size(), 32u);
    // Only the first block is compared with the vector; the second holds the padding and is
    // checked by decrypting both.
    EXPECT_EQ(std::vector<uint8_t>(sealed.begin(), sealed.begin() + 16), expected);
    EXPECT_EQ(Aes128Ecb::Decrypt(kKey, sealed.data(), sealed.size()), plain);
}

TEST(AesTest, LengthsRoundUpToTheNextBlock) {
    for (size_t n : {0u, 1u, 6u, 15u, 16u, 17u, 31u, 32u}) {
        std::vector<uint8_t> plain(n, 0x5a);
        const std::vector<uint8_t> sealed = Aes128Ecb::Encrypt(kKey, plain.data(), plain.size());
        // Padding is added at every length: 0 and 15 bytes give 16, while 16 gives 32.
        EXPECT_EQ(sealed.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(Aes128Ecb::Decrypt(kKey, sealed.data(), sealed.size()), plain) << n;
    }
}

TEST(AesTest, RefusesCutBlocksAndWrongKeys) {
    const std::vector<uint8_t> plain(20, 0x11);
    std::vector<uint8_t> sealed = Aes128Ecb::Encrypt(kKey, plain.data(), plain.size());
    EXPECT_THROW(Aes128Ecb::Decrypt(kKey, sealed.data(), 0), CryptoError);
    // 20 bytes seal to 32, so one byte less leaves 31, which is not a whole number of blocks.
    EXPECT_THROW(Aes128Ecb::Decrypt(kKey, sealed.data(), sealed.size() - 1), CryptoError);
    Aes128Ecb::Key other = kKey;
    // The refusal depends on these exact bytes: after a change to the key, the flipped bit or the
    // plaintext, it has to be checked again.
    other[0] ^= 0x80;
    // A wrong key almost never yields valid padding; these bytes are known not to.
    EXPECT_THROW(Aes128Ecb::Decrypt(other, sealed.data(), sealed.size()), CryptoError);
}

TEST(AesTest, RandomKeysDiffer) { EXPECT_NE(engine::RandomKey128(), engine::RandomKey128()); }

}  // namespace

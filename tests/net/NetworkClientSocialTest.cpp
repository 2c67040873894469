// The shop-list and achievement-count bodies the network client sends, as bytes on the wire.
#include <gtest/gtest.h>

#include <vector>

#include "data/ShopProductManager.h"
#include "net/CryptoGraph.h"
#include "net/NetworkClient.h"
#include "net/PacketWriter.h"
#include "support/CapturingSend.h"

namespace ballpark {
namespace {

using Bytes = std::vector<uint8_t>;

// Each packet the writer completes lands in send.frames as one frame: an eight-byte header, with
// the type in bytes 6 and 7, then the body. The writer comes last among the members, so it is
// destroyed before the send and the cipher whose addresses it was given.
class NetworkClientSocialTest : public ::testing::Test {
public:
    void SetUp() override { writer.Initialize(&send, PacketWriter::kSendBufferSize, &cipher); }
    Bytes Body(std::size_t frame = 0) const { return Bytes(send.frames.at(frame).begin() + 8, send.frames.at(frame).end()); }
    uint16_t Type(std::size_t frame = 0) const {
        // Low byte first, and the shift binds tighter than the or: type 4039 arrives as C7 0F, so
        // 0xC7 | 0x0F << 8 gives 199 + 3840.
        return static_cast<uint16_t>(send.frames.at(frame)[6] | send.frames.at(frame)[7] << 8);
    }

    test::CapturingSend send;
    CryptoGraph cipher;
    PacketWriter writer;
};

TEST_F(NetworkClientSocialTest, DailyListRequestCarriesTheProposal) {
    SpecialShopProduct product;
    product.m_ShopID = 101;
    product.m_ShopType = SHOP_PRODUCT_TYPE::E_DAILY;
    product.m_ProductType = SHOP_DAILY_PRODUCT_TYPE::E_PLAYER;
    product.m_ProductID = 12345;
    product.m_Count = 3;
    product.m_MoneyType = 1;
    ASSERT_TRUE(NetworkClient::WriteShopSpecialItemList(writer, SHOP_PRODUCT_TYPE::E_DAILY, {product}));
    EXPECT_EQ(Type(), 4039);
    // The first byte is the list's kind. Numbers go out low byte first: shop id 101 as 65 00 00
    // 00, product id 12345 (0x3039) as 39 30 00 00 and the count 3 as 03 00 00 00, with the money
    // type as the last byte.
    EXPECT_EQ(Body(), (Bytes{0x03, 0x01, 0x65, 0x00, 0x00, 0x00, 0x02, 0x00, 0x39, 0x30, 0x00, 0x00, 0x03, 0x00,
                             0x00, 0x00, 0x01}));
    // Another kind sends its kind only.
    ASSERT_TRUE(NetworkClient::WriteShopSpecialItemList(writer, SHOP_PRODUCT_TYPE::E_EVENT, {product}));
    // Frame 1, since the daily list is still frame 0. The product is passed in again but leaves no
    // byte here.
    EXPECT_EQ(Body(1), (Bytes{0x01}));
}

TEST_F(NetworkClientSocialTest, AchievementCountIsSentForAnIdOnly) {
    ASSERT_TRUE(NetworkClient::WriteAchievementAddCount(writer, 700123, 1));
    EXPECT_EQ(Type(), 4122);
    // 700123 is 0x0AAEDB, four bytes low byte first, then the count in a single byte.
    EXPECT_EQ(Body(), (Bytes{0xDB, 0xAE, 0x0A, 0x00, 0x01}));
    EXPECT_FALSE(NetworkClient::WriteAchievementAddCount(writer, 0, 1));
    // The id 0 was turned down before anything reached the send, so the frame of the first call is
    // still the only one.
    EXPECT_EQ(send.frames.size(), 1u);
}

}  // namespace
}  // namespace ballpark

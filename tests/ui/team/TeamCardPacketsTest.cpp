// The team screen's requests as bytes, and its five answers read whole: the vectors of the
// exchanges, cut bodies and bytes out of range.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cards/PlayerCardManager.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "support/CapturingSend.h"
#include "ui/team/TeamCardPackets.h"

namespace ballpark::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Writes requests with a real PacketWriter whose frames land in a CapturingSend, and parses
// answers with a PacketReader from bodies spelled out byte by byte. Type and Body look only at the
// last captured frame, so each request is checked right after it is sent. Read and ExpectRefused
// enclose every parse between DeSerializeStart and DeSerializeEnd, which lets one reader serve
// several bodies in a test. Numbers wider than a byte go low byte first: 0xE9, 0x03, 0, 0 is 1001.
class TeamCardPacketsTest : public testing::Test {
protected:
    void SetUp() override { writer.Initialize(&send); }
    // The body of the last frame sent, after its 8-byte header.
    Bytes Body() const { return Bytes(send.frames.back().begin() + PacketWriter::usHeaderSize, send.frames.back().end()); }
    // Joins header bytes 6 and 7, low byte first: type 4027 is 0x0FBB, sent as 0xBB then 0x0F. At
    // least one frame must have been captured, since back() needs a last element.
    uint16_t Type() const { return static_cast<uint16_t>(send.frames.back()[6] | send.frames.back()[7] << 8); }
    template <class A>
    A Read(const Bytes& body) {
        reader.DeSerializeStart(body);
        A a = A::Read(reader);
        reader.DeSerializeEnd();
        return a;
    }
    // EXPECT_THROW catches the exception, so DeSerializeEnd still runs and the reader can take the
    // next body.
    template <class A>
    void ExpectRefused(const Bytes& body, const char* what) {
        reader.DeSerializeStart(body);
        EXPECT_THROW(A::Read(reader), PacketReadError) << what;
        reader.DeSerializeEnd();
    }

    // Declared before the writer, so it is destroyed after the writer that was given its address.
    CapturingSend send;
    PacketWriter writer;
    PacketReader reader;
};

TEST_F(TeamCardPacketsTest, RequestsAreLaidOutAsTheServerReadsThem) {
    // ASSERT rather than EXPECT: had the send failed, Type and Body would look at an earlier frame
    // or at none.
    ASSERT_TRUE(TeamCardRequests::Swap(writer, 2, 1001, 2, 1002, 1));
    EXPECT_EQ(Type(), 4027);
    EXPECT_EQ(send.frames.back()[2], 10);  // unencrypted
    EXPECT_EQ(Body(), (Bytes{0x02, 0xE9, 0x03, 0, 0, 0x02, 0xEA, 0x03, 0, 0, 0x01}));
    // One pair goes out as the count 1, then slot 2 with card 1001 and slot 3 with card 500 (0xF4,
    // 0x01).
    ASSERT_TRUE(TeamCardRequests::AutoSwap(writer, {{2, 1001, 3, 500}}));
    EXPECT_EQ(Type(), 4090);
    EXPECT_EQ(Body(), (Bytes{1, 2, 0xE9, 0x03, 0, 0, 3, 0xF4, 0x01, 0, 0}));
    ASSERT_TRUE(TeamCardRequests::LevelUp(writer, 1001));
    EXPECT_EQ(Type(), 4054);
    EXPECT_EQ(Body(), (Bytes{0xE9, 0x03, 0, 0, 0}));
    ASSERT_TRUE(TeamCardRequests::ItemEquip(writer, 1, 77));
    EXPECT_EQ(Type(), 4050);
    EXPECT_EQ(Body(), (Bytes{0, 0, 0, 0, 1, 77, 0, 0, 0}));
    ASSERT_TRUE(TeamCardRequests::EmblemEquip(writer, 78));
    EXPECT_EQ(Type(), 4052);
    EXPECT_EQ(Body(), (Bytes{78, 0, 0, 0}));
}

TEST_F(TeamCardPacketsTest, ChangeKindIsZeroWheneverASubstituteTakesPart) {
    using S = PLAYERCARD_SWAP_TYPE;
    constexpr int32_t kSub = 100;
    EXPECT_EQ(TeamCardRequests::ChangeKind(static_cast<int32_t>(S::ePCT_CHANGE_LINEUP), 4, 6), 1);
    EXPECT_EQ(TeamCardRequests::ChangeKind(static_cast<int32_t>(S::ePCT_CHANGE_POSITION), 4, 6), 2);
    // A card change gives 0 even when neither value is kSub, so 0 alone does not show that a
    // substitute took part.
    EXPECT_EQ(TeamCardRequests::ChangeKind(static_cast<int32_t>(S::ePST_CHANGE_CARD), 4, 6), 0);
    EXPECT_EQ(TeamCardRequests::ChangeKind(static_cast<int32_t>(S::ePCT_CHANGE_LINEUP), 4, kSub), 0);
    EXPECT_EQ(TeamCardRequests::ChangeKind(static_cast<int32_t>(S::ePCT_CHANGE_POSITION), kSub, 6), 0);
}

TEST_F(TeamCardPacketsTest, SwapAnswerPutsTheSecondSlotsPlacementFirst) {
    // The sixteen bytes are slot and card twice, the change kind, the result, then two pairs of
    // batting order and position. The pairs are crossed: 4, 6 belongs to m_Second and 1, 3 to
    // m_First.
    const auto a = Read<TeamCardSwapAnswer>({0x02, 0xE9, 0x03, 0, 0, 0x03, 0xF4, 0x01, 0, 0, 0, 0, 4, 6, 1, 3});
    EXPECT_EQ(a.m_First.m_Slot, 2);
    EXPECT_EQ(a.m_First.m_CardID, 1001u);
    EXPECT_EQ(a.m_Second.m_Slot, 3);
    EXPECT_EQ(a.m_Second.m_CardID, 500u);
    EXPECT_EQ(a.m_Result, 0);
    // What the first card (1001) takes: order 4 at 6; the second (500): order 1 at 3.
    EXPECT_EQ(a.m_Second.m_BattingOrder, 4);
    EXPECT_EQ(a.m_Second.m_Position, 6);
    EXPECT_EQ(a.m_First.m_BattingOrder, 1);
    EXPECT_EQ(a.m_First.m_Position, 3);
    const auto failed = Read<TeamCardSwapAnswer>({2, 1, 0, 0, 0, 3, 2, 0, 0, 0, 0, 2});
    EXPECT_EQ(failed.m_Result, 2);  // a failure ends the body
}

TEST_F(TeamCardPacketsTest, AutoSwapAnswerCarriesEachCardsValuesAfterIt) {
    // Result 0 and count 1 come first. Unlike the single swap, each card's order and position
    // directly follow its ID, so nothing is crossed: 1001 takes 0 and 7, 500 takes 0 and 0.
    const auto a = Read<TeamCardAutoSwapAnswer>({0, 1, 2, 0xE9, 0x03, 0, 0, 0, 7, 3, 0xF4, 0x01, 0, 0, 0, 0});
    ASSERT_EQ(a.m_Entries.size(), 1u);
    const TeamCardSwapAnswer& e = a.m_Entries[0];
    EXPECT_EQ(e.m_First.m_CardID, 1001u);
    EXPECT_EQ(e.m_First.m_BattingOrder, 0);
    EXPECT_EQ(e.m_First.m_Position, 7);
    EXPECT_EQ(e.m_Second.m_CardID, 500u);
    EXPECT_EQ(e.m_Second.m_Position, 0);
    EXPECT_TRUE(Read<TeamCardAutoSwapAnswer>({0, 0}).m_Entries.empty());
    // A nonzero result is a whole body by itself; no count is expected after it.
    EXPECT_EQ(Read<TeamCardAutoSwapAnswer>({5}).m_Result, 5);
}

TEST_F(TeamCardPacketsTest, LevelUpAndEquipmentAnswers) {
    // The card count 0x12710 does not fit in 16 bits, so a reader that took only two bytes for it
    // would fail here.
    const auto up = Read<TeamCardLevelUpAnswer>({0xE9, 0x03, 0, 0, 0, 0, 4, 0x10, 0x27, 0x01, 0, 0x20, 0x03, 0, 0});
    EXPECT_EQ(up.m_CardID, 1001u);
    EXPECT_EQ(up.m_Level, 4);
    EXPECT_EQ(up.m_CardCount, 0x12710u);
    EXPECT_EQ(up.m_Point, 800u);
    EXPECT_EQ(Read<TeamCardLevelUpAnswer>({0xE9, 0x03, 0, 0, 0, 3}).m_Result, 3);
    // The equipment answer is 14 bytes at every result; the sub item follows the result.
    const auto equip = Read<ItemEquipAnswer>({0, 0, 0, 0, 1, 77, 0, 0, 0, 5, 76, 0, 0, 0});
    EXPECT_EQ(equip.m_Result, 5);
    EXPECT_EQ(equip.m_EquipSlot, 1);
    EXPECT_EQ(equip.m_MainItemID, 77u);
    EXPECT_EQ(equip.m_SubItemID, 76u);
    ExpectRefused<ItemEquipAnswer>({0, 0, 0, 0, 1, 77, 0, 0, 0, 5}, "a failure without its sub item");
    EXPECT_EQ(Read<EmblemItemEquipAnswer>({78, 0, 0, 0, 1}).m_Result, 1);  // 5 bytes on failure
    const auto emblem = Read<EmblemItemEquipAnswer>({78, 0, 0, 0, 0, 0x41, 0x42, 0x0F, 0, 9, 0, 0, 0});
    EXPECT_EQ(emblem.m_EmblemItemID, 0x0F4241u);
    EXPECT_EQ(emblem.m_SubItemID, 9u);
}

TEST_F(TeamCardPacketsTest, CutOrOutOfRangeAnswersAreRefusedWhole) {
    // The swap bodies below each spoil one thing in an answer accepted above, so every refusal has
    // a single cause. This one has 15 of the 16 bytes.
    ExpectRefused<TeamCardSwapAnswer>({2, 0xE9, 0x03, 0, 0, 3, 0xF4, 0x01, 0, 0, 0, 0, 4, 6, 1}, "cut before the last byte");
    ExpectRefused<TeamCardSwapAnswer>({7, 0xE9, 0x03, 0, 0, 3, 0xF4, 0x01, 0, 0, 0, 0, 4, 6, 1, 3}, "slot kind 7");
    ExpectRefused<TeamCardSwapAnswer>({2, 0xE9, 0x03, 0, 0, 3, 0xF4, 0x01, 0, 0, 3, 0, 4, 6, 1, 3}, "change kind 3");
    ExpectRefused<TeamCardSwapAnswer>({2, 0xE9, 0x03, 0, 0, 3, 0xF4, 0x01, 0, 0, 0, 0, 4, 42, 1, 3}, "position 42");
    // The count says two entries but the bytes hold one, so the read must run out instead of
    // returning a partial list.
    ExpectRefused<TeamCardAutoSwapAnswer>({0, 2, 2, 0xE9, 0x03, 0, 0, 0, 7, 3, 0xF4, 0x01, 0, 0, 0, 0}, "count past the body");
    ExpectRefused<TeamCardAutoSwapAnswer>({0, 1, 2, 0xE9, 0x03, 0, 0, 0, 7, 0, 0xF4, 0x01, 0, 0, 0, 0}, "slot kind 0");
    ExpectRefused<TeamCardLevelUpAnswer>({0xE9, 0x03, 0, 0, 0, 0, 4, 0x10}, "level-up cut");
    ExpectRefused<EmblemItemEquipAnswer>({78, 0, 0, 0, 0, 1}, "emblem success cut");
}

}  // namespace
}  // namespace ballpark::test

// The pack-opening answers' one body layout: the card record as the vector gives it, the heads and
// middles of the kinds, and the bodies that must be refused whole.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "net/PacketReader.h"
#include "tools/server/GameServerDouble.h"
#include "ui/shop/OpenPackAnswer.h"

namespace ballpark {
namespace {

using P = PACKET_TYPE;
using server::PacketBody;

// A card record: skill uids 11 to 14; entries for 12 (5 points), 14 (2 points) and position skills
// from 99 on (7 points each); the last stat byte as given.
void Card(PacketBody& b, std::uint8_t lastStat, int positionSkills = 1) {
    // A leading byte, the card uid, its table id, then the uids of the four skills. The order of
    // these four decides where the used points below end up.
    b.U8(1).U32(7001).U32(5001).U32(11).U32(12).U32(13).U32(14);
    // The entry count covers both sorts of skill, so one position skill gives 3. Uids 12 and 14
    // are the second and fourth skill above, which makes the used points {0, 5, 0, 2}.
    b.U8(static_cast<std::uint8_t>(2 + positionSkills)).U32(12).U8(5).U32(14).U8(2);
    // Uids from 99 on match none of the four skills, so the reader has to file them as position
    // skills.
    for (int i = 0; i < positionSkills; ++i) b.U32(static_cast<std::uint32_t>(99 + i)).U8(7);
    // The values checked later are the 16-bit 6 (card count), the byte 2 after 120 (grade) and 88
    // (stamina). They differ from their neighbours, so a reader that slips by a field is noticed.
    b.U16(3).U16(4).U8(9).U16(6).U32(120).U8(2).U32(30).U8(4).U8(6).U8(88).U8(1).U8(lastStat).U8(0);
}

void Item(PacketBody& b, std::uint8_t training = 2) {
    // The last byte here announces how many training pairs follow. It has to agree with the loop
    // below, or all later fields shift.
    b.U32(900).U32(20009001).U32(1).U8(3).U8(2).U32(50).U8(1).U8(9).U8(training);
    // Pair i has type i + 1 and value 10, so with two pairs the second one reads back as type 2,
    // value 10.
    for (std::uint8_t i = 0; i < training; ++i) b.U8(static_cast<std::uint8_t>(i + 1)).U8(10);
    b.U8(0).U32(3600).F64(12.5);
}

// Uses a fresh reader for each body, so no read position carries over. The packet type is not in
// the bytes; it is passed beside them and selects the head's layout.
OpenPackAnswer Read(P ePacket, const std::vector<std::uint8_t>& body) {
    PacketReader r;
    r.DeSerializeStart(body);
    return OpenPackAnswer::Read(r, ePacket);
}

TEST(OpenPackAnswerTest, ACardRecordSplitsItsSkillPointsAndShiftsTheLastStat) {
    // The last stat is stored one lower than sent: 3 becomes 2, and 0 wraps round in its byte to
    // 255.
    for (const auto& [lastStat, stored] : {std::pair<int, int>{3, 2}, {0, 255}}) {
        PacketBody b;
        // Result, gold 6000, gems 90, ladder uid 2, view count 3, a zero cool-down, then the
        // number of cards. The item count follows after the cards.
        b.U8(0).U32(6000).U32(90).U8(2).U8(3).U32(0).U8(1);
        Card(b, static_cast<std::uint8_t>(lastStat));
        b.U8(0);
        const OpenPackAnswer a = Read(P::A_ADS_REWARD_REWARD, b.bytes);
        ASSERT_EQ(a.m_Cards.size(), 1u);
        const MAKE_PLAYERCARD_INFO& card = a.m_Cards[0];
        EXPECT_EQ(card.m_CardUID, 7001u);
        EXPECT_EQ(card.m_TblCardID, 5001u);
        EXPECT_EQ(card.m_SkillUsedPoint, (std::array<std::uint8_t, 4>{0, 5, 0, 2}));
        EXPECT_EQ(card.m_PositionSkillUID[0], 99u);
        EXPECT_EQ(card.m_PositionSkillUsedPoint[0], 7);
        // One position skill was sent, so the next place must still hold its zero.
        EXPECT_EQ(card.m_PositionSkillUID[1], 0u);
        EXPECT_EQ(card.m_CardCount, 6);
        EXPECT_EQ(card.m_Grade, 2);
        EXPECT_EQ(card.m_Stamina, 88);
        EXPECT_EQ(card.m_LastStatType[0], stored) << "last stat byte " << lastStat;
        EXPECT_EQ(a.m_Point, 6000u);
        EXPECT_EQ(a.m_Cash, 90u);
        EXPECT_EQ(a.m_NextAdsRewardUID, 2);
        EXPECT_EQ(a.m_AdsViewCount, 3);
    }
}

TEST(OpenPackAnswerTest, EachKindReadsItsOwnHeadAndMiddle) {
    PacketBody rewardBody;
    // This kind puts the slot (index 5, state 1, 3600 seconds and a further zero) between the
    // result and the money totals. No cards and one item follow.
    rewardBody.U8(0).U8(5).U8(1).U32(3600).U32(0).U32(10).U32(20).U8(0).U8(1);
    Item(rewardBody);
    const OpenPackAnswer reward = Read(P::A_REWARD_PACKAGE_OPEN, rewardBody.bytes);
    EXPECT_EQ(reward.m_SlotIndex, 5);
    EXPECT_EQ(reward.m_SlotState, PACKAGE_SLOT_STATE::E_LOCKED);
    EXPECT_EQ(reward.m_SlotRemainSec, 3600);
    EXPECT_EQ(reward.m_Point, 10u);
    ASSERT_EQ(reward.m_Items.size(), 1u);
    const ITEM_BASE& item = reward.m_Items[0];
    EXPECT_EQ(item.m_tblID, 20009001u);
    EXPECT_EQ(item.m_TrainingType[1], 2);
    EXPECT_EQ(item.m_TrainingValue[1], 10);
    EXPECT_EQ(item.m_DurationTime, 3600u);
    EXPECT_DOUBLE_EQ(item.m_ExpireTime, 12.5);
    EXPECT_EQ(item.m_ContainerType, 0);

    // Both shop kinds have one number between the result and the totals. For an opened package it
    // is the used item's uid, for a purchase the shop uid.
    EXPECT_EQ(Read(P::A_SHOP_PACKAGE_OPEN, PacketBody().U8(0).U32(77).U32(1).U32(2).U8(0).U8(0).bytes).m_UsedItemUID, 77u);
    EXPECT_EQ(Read(P::A_SHOP_PACKAGE_PURCHASE, PacketBody().U8(0).U32(4012).U32(1).U32(2).U8(0).U8(0).bytes).m_ShopUID,
              4012u);
    // Here the totals 1 and 2 come first and the kind's own three numbers after them, the reverse
    // of the shop kinds.
    const OpenPackAnswer achievement =
        Read(P::A_ACHIEVEMENT_REWARD, PacketBody().U8(0).U32(1).U32(2).U32(31).U32(32).U32(5).U8(0).U8(0).bytes);
    EXPECT_EQ(achievement.m_AchievementUID, 31u);
    EXPECT_EQ(achievement.m_NextAchievementID, 32u);
    EXPECT_EQ(achievement.m_AchievementCount, 5u);
    // A refusal ends the body.
    EXPECT_EQ(Read(P::A_EVENT_CHALLENGE_REWARD, {3}).m_Result, 3);
}

TEST(OpenPackAnswerTest, BodiesThatCannotBeReadWholeAreRefused) {
    // A well-formed shop answer around one card. With the head and the closing item count right,
    // the number of position skills alone decides whether it is accepted.
    const auto withCard = [](int positionSkills) {
        PacketBody b;
        b.U8(0).U32(0).U32(1).U32(2).U8(1);
        Card(b, 1, positionSkills);
        b.U8(0);
        return b.bytes;
    };
    const auto withItem = [](std::uint8_t training) {
        PacketBody b;
        b.U8(0).U32(0).U32(1).U32(2).U8(0).U8(1);
        Item(b, training);
        return b.bytes;
    };
    // The byte removed is the item count, a zero. The card before it is complete, so the reader
    // must not take a missing count for an empty list.
    std::vector<std::uint8_t> cut = withCard(1);
    cut.pop_back();
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> bad = {
        {"cut", cut},
        {"nine position skills", withCard(9)},
        {"five training pairs", withItem(5)},
        {"a card count past the body", PacketBody().U8(0).U32(0).U32(1).U32(2).U8(3).bytes},
        {"a slot state that names none", PacketBody().U8(0).U8(1).U8(4).U32(0).U32(0).U32(1).U32(2).U8(0).U8(0).bytes},
    };
    for (const auto& [what, body] : bad) {
        // The label picks the layout: a row whose name contains "slot" is read as a reward-slot
        // answer, the others as a shop answer. Mind this when naming a new row.
        const P ePacket = std::string(what).find("slot") != std::string::npos ? P::A_REWARD_PACKAGE_OPEN : P::A_SHOP_PACKAGE_OPEN;
        EXPECT_THROW(Read(ePacket, body), PacketReadError) << what;
    }
    // Eight position skills and four training pairs are still whole records.
    EXPECT_NO_THROW(Read(P::A_SHOP_PACKAGE_OPEN, withCard(8)));
    EXPECT_NO_THROW(Read(P::A_SHOP_PACKAGE_OPEN, withItem(4)));
    EXPECT_THROW(Read(P::A_SHOP_BUY, {0}), PacketReadError);
}

}  // namespace
}  // namespace ballpark

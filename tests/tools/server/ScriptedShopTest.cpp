// The server double's shop answers, sent to a connected client and read back with the client's own
// readers: the unlock and speed-up of a reward slot, the advert list, the event and achievement
// rewards, a scripted event list, the gold exchange's refusals, what the packs give, and the advert
// ladder's and fixed boxes' rewards, each paid once.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "data/ShopProductManager.h"
#include "foundation/R27_GLOBAL.h"
#include "net/LobbyAnswers.h"
#include "net/PacketWriter.h"
#include "support/server/LoopbackAskScene.h"
#include "tools/server/ScriptedShop.h"
#include "tools/server/TeamCardRules.h"
#include "ui/lobby/MainLobbyAnswers.h"
#include "ui/shop/OpenPackAnswer.h"

namespace ballpark::test {
namespace {

using P = PACKET_TYPE;
using server::ScriptedShop;

class ScriptedShopTest : public LoopbackAskScene {
protected:
    void SetUp() override {
        std::ifstream in(BALLPARK_SOURCE_DIR "/assets/TBL/NMShopTBL.txt");
        for (std::string line; std::getline(in, line);) tables["TBL/NMShopTBL"].push_back(line);
        LoopbackUIScene::SetUp();
        shop = std::make_unique<ScriptedShop>(server, 1000, 40);
        shop->AddProducts(BALLPARK_SOURCE_DIR "/assets");
        ConnectAndKeep();
    }

    std::unique_ptr<ScriptedShop> shop;
};

TEST_F(ScriptedShopTest, TheLobbyAndPackScreenRequestsGetAnswersTheClientReads) {
    EXPECT_TRUE(Ask(P::R_REWARD_PACKAGE_UNLOCK, P::A_REWARD_PACKAGE_UNLOCK, [](PacketWriter& w) { w.Write(uint8_t{2}); },
                    [](PacketReader& r) {
                        const RewardPackageUnlockAnswer a = RewardPackageUnlockAnswer::Read(r);
                        EXPECT_EQ(a.m_SlotIndex, 2);
                        EXPECT_EQ(a.m_State, PACKAGE_SLOT_STATE::E_UNLOCK_START);
                        EXPECT_EQ(a.m_RemainSec, ScriptedShop::kUnlockSeconds);
                    }));
    EXPECT_TRUE(Ask(P::R_REWARD_PACKAGE_REDUCTION, P::A_REWARD_PACKAGE_REDUCTION, [](PacketWriter& w) { w.Write(uint8_t{2}); },
                    [](PacketReader& r) {
                        const RewardPackageReductionAnswer a = RewardPackageReductionAnswer::Read(r);
                        EXPECT_EQ(a.m_Reduction, 1);
                        EXPECT_EQ(a.m_RemainSec, ScriptedShop::kUnlockSeconds / 2);
                    }));
    EXPECT_TRUE(Ask(P::R_ADS_REWARD_LIST, P::A_ADS_REWARD_LIST, [](PacketWriter&) {}, [](PacketReader& r) {
        const AdsRewardListAnswer a = AdsRewardListAnswer::Read(r);
        EXPECT_EQ(a.m_RewardUID, 1);
        EXPECT_EQ(a.m_ViewCount, 0);
    }));
    EXPECT_TRUE(Ask(
        P::R_EVENT_CHALLENGE_REWARD, P::A_EVENT_CHALLENGE_REWARD,
        [](PacketWriter& w) {
            w.Write(uint8_t{1});
            w.Write(uint8_t{3});
            w.Write(uint8_t{5});
        },
        [](PacketReader& r) {
            const OpenPackAnswer a = OpenPackAnswer::Read(r, P::A_EVENT_CHALLENGE_REWARD);
            EXPECT_EQ(a.m_Result, 0);
            EXPECT_EQ(a.m_LeagueID, 3);
            EXPECT_EQ(a.m_Cash, 40u);
        }));
    EXPECT_TRUE(Ask(P::R_ACHIEVEMENT_REWARD, P::A_ACHIEVEMENT_REWARD, [](PacketWriter& w) { w.Write(int32_t{7001}); },
                    [](PacketReader& r) {
                        const OpenPackAnswer a = OpenPackAnswer::Read(r, P::A_ACHIEVEMENT_REWARD);
                        EXPECT_EQ(a.m_AchievementUID, 7001u);
                        EXPECT_EQ(a.m_Point, 1000u);
                    }));
}

TEST_F(ScriptedShopTest, AScriptedEventListAndTheExchangesRefusals) {
    ScriptedShop::Offer offer;
    offer.m_ShopID = 6001;
    offer.m_ProductType = 1;
    offer.m_ProductID = 90000003;
    offer.m_MoneyType = 3;
    shop->SetOffers(0, {offer});
    shop->SetListSeconds(600);
    // The network client reads the list itself into the shop manager.
    ASSERT_TRUE(client->REQ_SHOP_SPECIAL_ITEM_LIST(SHOP_PRODUCT_TYPE::E_EVENT));
    ASSERT_TRUE(Until([] { return R27_GLOBAL::SHOP_MANAGER()->IS_RECV_EVENT_ITEM(); }));
    ASSERT_NE(R27_GLOBAL::SHOP_MANAGER()->GetProduct(SHOP_PRODUCT_TYPE::E_EVENT, 0), nullptr);
    EXPECT_EQ(R27_GLOBAL::SHOP_MANAGER()->GetProduct(SHOP_PRODUCT_TYPE::E_EVENT, 0)->m_ShopID, 6001u);

    struct Case {
        uint32_t shopID;
        uint8_t result;
    };
    // 2002 costs 250 gems, more than the wallet's 40; 9999 is no product.
    for (const Case& c : {Case{2002, 1}, Case{9999, 4}, Case{2001, 1}}) {
        EXPECT_TRUE(Ask(P::R_EXCHANGE_CASHTOPOINT, P::A_EXCHANGE_CASHTOPOINT, [&](PacketWriter& w) { w.Write(c.shopID); },
                        [&](PacketReader& r) { EXPECT_EQ(ExchangeCashToPointAnswer::Read(r).m_Result, c.result) << c.shopID; }));
    }
    EXPECT_EQ(shop->Gems(), 40u) << "a refused exchange takes nothing";
    EXPECT_EQ(shop->Gold(), 1000u);
}

TEST_F(ScriptedShopTest, TheAnswersPayFromTheKeptLedgerAndKeepEachChangeBeforeTheyLeave) {
    // The ledger kept outside the shop, as the game server keeps it on the signed-in account; the
    // keeper runs on the server's thread.
    std::mutex mutex;
    server::AccountLedger kept;
    kept.m_Gold = 500;
    kept.m_Gems = 300;
    std::vector<std::pair<uint32_t, uint32_t>> saved;  // the totals of each change kept
    shop->KeepLedgerWith([&](const std::function<bool(server::AccountLedger&)>& edit) {
        std::lock_guard<std::mutex> lock(mutex);
        if (edit(kept)) saved.emplace_back(kept.m_Gold, kept.m_Gems);
        return true;
    });
    ExchangeCashToPointAnswer answer;
    // 2002 costs 250 gems: the kept ledger pays it, and the change is kept when the answer arrives.
    ASSERT_TRUE(Ask(P::R_EXCHANGE_CASHTOPOINT, P::A_EXCHANGE_CASHTOPOINT, [](PacketWriter& w) { w.Write(uint32_t{2002}); },
                    [&](PacketReader& r) { answer = ExchangeCashToPointAnswer::Read(r); }));
    EXPECT_EQ(answer.m_Result, 0);
    EXPECT_EQ(answer.m_Cash, 50u);
    EXPECT_EQ(answer.m_Point, 500u + 55000u);
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(saved, (std::vector<std::pair<uint32_t, uint32_t>>{{answer.m_Point, answer.m_Cash}}));
    }
    EXPECT_EQ(shop->Gems(), 50u);
    // A refusal changes nothing and keeps nothing.
    ASSERT_TRUE(Ask(P::R_EXCHANGE_CASHTOPOINT, P::A_EXCHANGE_CASHTOPOINT, [](PacketWriter& w) { w.Write(uint32_t{2002}); },
                    [&](PacketReader& r) { answer = ExchangeCashToPointAnswer::Read(r); }));
    EXPECT_EQ(answer.m_Result, 1);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(saved.size(), 1u);
}

// With the pack tables read, the 80-gem Bronze Pack (shop 4011: package 90000001, 1,000 gold and
// three grade-2 cards) and the event league's prize for 7 wins (league 3: package 90000003, 8,000
// gold, three grade-3, three grade-4 and one grade-5 card) give their content: new cards join the
// kept ledger's cards under fresh uids, and a card of a table id already held adds to its count.
TEST_F(ScriptedShopTest, APackGivesTheGoldAndTheCardsItsPackageHolds) {
    shop->AddPacks(BALLPARK_SOURCE_DIR "/assets");
    std::map<uint32_t, uint8_t> grades;
    for (const auto& f : server::TableRows(BALLPARK_SOURCE_DIR "/assets/TBL/NMPlayerBaseTBL.txt", "test"))
        grades[static_cast<uint32_t>(std::stoul(f[0]))] = static_cast<uint8_t>(std::stoul(f[3]));
    std::mutex mutex;
    server::AccountLedger kept;
    kept.m_Gold = 500;
    kept.m_Gems = 300;
    kept.m_Cards.push_back({2, 1, 10043, 0, 3, 1, 1, 0});
    shop->KeepLedgerWith([&](const std::function<bool(server::AccountLedger&)>& edit) {
        std::lock_guard<std::mutex> lock(mutex);
        edit(kept);
        return true;
    });
    auto open = [&](P request, P answer, const std::function<void(PacketWriter&)>& body) {
        OpenPackAnswer a;
        EXPECT_TRUE(Ask(request, answer, body, [&](PacketReader& r) { a = OpenPackAnswer::Read(r, answer); }));
        EXPECT_EQ(a.m_Result, 0);
        std::map<uint8_t, int> byGrade;
        for (const MAKE_PLAYERCARD_INFO& c : a.m_Cards) {
            EXPECT_EQ(c.m_Grade, grades.at(c.m_TblCardID)) << c.m_TblCardID;
            ++byGrade[c.m_Grade];
        }
        return std::make_pair(a, byGrade);
    };
    const auto [bronze, bronzeGrades] =
        open(P::R_SHOP_PACKAGE_OPEN, P::A_SHOP_PACKAGE_OPEN, [](PacketWriter& w) { w.Write(uint32_t{4011}); });
    EXPECT_EQ(bronze.m_Point, 500u + 1000u);
    EXPECT_EQ(bronze.m_Cash, 300u - 80u);
    EXPECT_EQ(bronzeGrades, (std::map<uint8_t, int>{{2, 3}}));
    {
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_GE(kept.m_Cards.size(), 2u);
        for (const MAKE_PLAYERCARD_INFO& c : bronze.m_Cards) {
            const auto held = std::find_if(kept.m_Cards.begin(), kept.m_Cards.end(),
                                           [&](const server::StoredCard& k) { return k.m_UID == c.m_CardUID; });
            ASSERT_NE(held, kept.m_Cards.end());
            EXPECT_EQ(held->m_TblID, c.m_TblCardID);
            EXPECT_GT(c.m_CardUID, 1u);  // the held card keeps uid 1
        }
    }
    const auto [prize, prizeGrades] = open(P::R_EVENT_CHALLENGE_REWARD, P::A_EVENT_CHALLENGE_REWARD, [](PacketWriter& w) {
        w.Write(uint8_t{1});
        w.Write(uint8_t{3});
        w.Write(uint8_t{7});
    });
    EXPECT_EQ(prize.m_Point, 1500u + 8000u);
    EXPECT_EQ(prizeGrades, (std::map<uint8_t, int>{{3, 3}, {4, 3}, {5, 1}}));

    // Every grade-2 card already held: the Bronze Pack's three add to counts and make no new card.
    std::size_t before = 0;
    int countBefore = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& [id, grade] : grades) {
            const bool held = std::any_of(kept.m_Cards.begin(), kept.m_Cards.end(),
                                          [id = id](const server::StoredCard& k) { return k.m_TblID == id; });
            if (grade == 2 && !held) kept.m_Cards.push_back({3, 1000 + id % 100000, id, 0, 0, 1, 1, 0});
        }
        before = kept.m_Cards.size();
        for (const server::StoredCard& k : kept.m_Cards) countBefore += k.m_Count;
    }
    const auto [again, againGrades] =
        open(P::R_SHOP_PACKAGE_OPEN, P::A_SHOP_PACKAGE_OPEN, [](PacketWriter& w) { w.Write(uint32_t{4011}); });
    EXPECT_EQ(againGrades, (std::map<uint8_t, int>{{2, 3}}));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(kept.m_Cards.size(), before);
    int countAfter = 0;
    for (const server::StoredCard& k : kept.m_Cards) countAfter += k.m_Count;
    EXPECT_EQ(countAfter, countBefore + 3);
    for (const MAKE_PLAYERCARD_INFO& c : again.m_Cards) EXPECT_GE(c.m_CardCount, 2);
}

// The advert ladder pays each view's reward of the advert table once, in order: gold, gems, a
// package's gold and cards; a claim asked again gets the ladder as it stands and nothing more, and
// one past the next or of another ladder is refused. The seventh starts the table's cool-down, which
// the list answers too. The fixed boxes pay their package once until they fill again (the win-ball
// box at its count's goal); a reward slot pays the package a game end put there once it unlocks.
TEST_F(ScriptedShopTest, TheAdvertLadderAndTheFixedBoxesPayOnceAndRefuseWhatIsNotDue) {
    shop->AddPacks(BALLPARK_SOURCE_DIR "/assets");
    std::mutex mutex;
    server::AccountLedger kept;
    kept.m_Gold = 100;
    kept.m_Gems = 20;
    int keeps = 0;
    shop->KeepLedgerWith([&](const std::function<bool(server::AccountLedger&)>& edit) {
        std::lock_guard<std::mutex> lock(mutex);
        if (edit(kept)) ++keeps;
        return true;
    });
    // A request of two bytes and its answer, read by the pack screen's reader.
    auto ask = [&](P request, P answer, uint8_t first, uint8_t second) {
        OpenPackAnswer a;
        EXPECT_TRUE(Ask(request, answer,
                        [&](PacketWriter& w) {
                            w.Write(first);
                            w.Write(second);
                        },
                        [&](PacketReader& r) { a = OpenPackAnswer::Read(r, answer); }));
        return a;
    };
    auto claim = [&](uint8_t ladder, uint8_t viewed) { return ask(P::R_ADS_REWARD_REWARD, P::A_ADS_REWARD_REWARD, ladder, viewed); };
    // Ladder 1 of the sample table: 300 gold, 5 gems, 500 gold, the Bronze Pack, 1000 gold, 10 gems,
    // the Silver Pack; a cool-down of 600 s.
    OpenPackAnswer a = claim(1, 0);
    EXPECT_EQ(a.m_Result, 0);
    EXPECT_EQ(a.m_Point, 400u);
    EXPECT_EQ(a.m_AdsViewCount, 1);
    EXPECT_EQ(claim(1, 0).m_Point, 400u) << "asked again: nothing more";
    EXPECT_EQ(claim(1, 0).m_AdsViewCount, 1);
    for (const auto& [ladder, viewed] : {std::pair<uint8_t, uint8_t>{1, 2}, {2, 1}}) {
        EXPECT_EQ(claim(ladder, viewed).m_Result, 1) << int{ladder} << " " << int{viewed};
    }
    EXPECT_EQ(claim(1, 1).m_Cash, 25u);
    EXPECT_EQ(claim(1, 2).m_Point, 900u);
    a = claim(1, 3);
    EXPECT_EQ(a.m_Point, 1900u) << "the Bronze Pack's gold";
    EXPECT_EQ(a.m_Cards.size(), 3u) << "and its three cards";
    claim(1, 4);
    claim(1, 5);
    a = claim(1, 6);
    EXPECT_EQ(a.m_AdsViewCount, 7);
    EXPECT_EQ(a.m_AdsCoolTimeSec, 600u);
    EXPECT_EQ(a.m_Cards.size(), 5u) << "the Silver Pack's cards";
    EXPECT_EQ(claim(1, 7).m_Result, 1) << "nothing is due in the cool-down";
    EXPECT_TRUE(Ask(P::R_ADS_REWARD_LIST, P::A_ADS_REWARD_LIST, [](PacketWriter&) {}, [](PacketReader& r) {
        const AdsRewardListAnswer list = AdsRewardListAnswer::Read(r);
        EXPECT_EQ(list.m_RewardUID, 1);
        EXPECT_EQ(list.m_ViewCount, 7);
        EXPECT_GT(list.m_CoolTimeSec, 590u);
    }));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(kept.m_Ads.m_Views, 7);
        EXPECT_EQ(keeps, 7) << "one change kept a reward, none a repeat or a refusal";
    }

    auto open = [&](uint8_t slot, uint8_t useGems) { return ask(P::R_REWARD_PACKAGE_OPEN, P::A_REWARD_PACKAGE_OPEN, slot, useGems); };
    const uint32_t goldBefore = a.m_Point;
    a = open(5, 0);
    EXPECT_EQ(a.m_Result, 0);
    EXPECT_EQ(a.m_SlotIndex, 5);
    EXPECT_EQ(a.m_SlotState, PACKAGE_SLOT_STATE::E_UNLOCK_START) << "the free box's timer runs";
    EXPECT_EQ(a.m_SlotRemainSec, 14400) << "the free box's wait of the opening table";
    EXPECT_EQ(a.m_Point, goldBefore + 300) << "the free box's package: its gold";
    EXPECT_EQ(a.m_Cards.size(), 1u) << "and its card";
    EXPECT_EQ(open(5, 0).m_Result, 2) << "not filled again: nothing twice";
    shop->SetOpenNowPrice(10);
    const uint32_t gems = open(5, 1).m_Cash;
    EXPECT_EQ(gems, 35u - 10u) << "opened at once for the open-now price";
    a = open(6, 0);
    EXPECT_EQ(a.m_Result, 0);
    EXPECT_EQ(a.m_Cards.size(), 2u) << "the advert box's cards";
    EXPECT_EQ(open(6, 0).m_Result, 2) << "the advert box waits for the next advert";
    EXPECT_EQ(open(7, 0).m_Result, 2) << "the win-ball box fills by wins";
    {
        std::lock_guard<std::mutex> lock(mutex);
        kept.m_WinBalls = 10;
    }
    a = open(7, 0);
    EXPECT_EQ(a.m_Result, 0) << "filled at the opening table's goal";
    EXPECT_EQ(a.m_SlotState, PACKAGE_SLOT_STATE::E_NONE);
    EXPECT_EQ(a.m_Cards.size(), 4u) << "the win-ball box's cards";
    EXPECT_EQ(open(7, 0).m_Result, 2) << "its count starts again";
    for (uint8_t slot : {uint8_t{1}, uint8_t{4}, uint8_t{8}}) EXPECT_EQ(open(slot, 0).m_Result, 4) << int{slot};
    // A reward slot a game end filled opens once it unlocks, and is emptied.
    {
        std::lock_guard<std::mutex> lock(mutex);
        kept.m_RewardSlots[1] = {90000002, 1, 1};
    }
    EXPECT_EQ(open(2, 0).m_Result, 2) << "locked";
    EXPECT_TRUE(Ask(P::R_REWARD_PACKAGE_UNLOCK, P::A_REWARD_PACKAGE_UNLOCK, [](PacketWriter& w) { w.Write(uint8_t{2}); },
                    [](PacketReader&) {}));
    a = open(2, 0);
    EXPECT_EQ(a.m_Result, 0);
    EXPECT_EQ(a.m_Cards.size(), 5u) << "the Silver Pack's cards";
    EXPECT_EQ(open(2, 0).m_Result, 4) << "emptied";
    shop->SetOpenNowPrice(1000);
    EXPECT_EQ(open(5, 1).m_Result, 7) << "the gems do not reach";
}

}  // namespace
}  // namespace ballpark::test

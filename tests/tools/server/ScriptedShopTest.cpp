// The server double's shop answers, sent to a connected client and read back with the client's own
// readers: the unlock and speed-up of a reward slot, the advert list, the event and achievement
// rewards, a scripted event list, and the gold exchange's refusals.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ballpark::test

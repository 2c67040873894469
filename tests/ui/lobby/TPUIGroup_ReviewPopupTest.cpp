// The review question: the popup that the router opens and closes, the answer's bytes, and the
// reply, which stores the review state and opens the store page only for a yes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/io/Application.h"
#include "net/SdkSettings.h"
#include "net/TAccountManager.h"
#include "support/ui/LoopbackUIScene.h"
#include "ui/lobby/TPUIGroup_ReviewPopup.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;
constexpr uint16_t kMarketReview = 4088;

class TPUIGroup_ReviewPopupTest : public LoopbackUIScene {
protected:
    void SetUp() override {
        LoopbackUIScene::SetUp();
        ::setenv(SdkSettings::kStoreUrl, "https://store.example/app", 1);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        ui->RegisterUIGroupClass(G::eTG_REVIEW_POPUP, [] { return std::make_unique<TPUIGroup_ReviewPopup>(); });
    }
    void TearDown() override {
        ::unsetenv(SdkSettings::kStoreUrl);
        LoopbackUIScene::TearDown();
        engine::Application::Reset();
    }
    bool Reply(const Bytes& body) {
        PacketReader* r = NetworkClient::READER();
        r->DeSerializeStart(body);
        const bool accepted = TPUIGroup_ReviewPopup::ANS_MARKET_REVIEW();
        r->DeSerializeEnd();
        return accepted;
    }
    SD_GAME_ACCOUNT_INFO& Account() { return TINFO::ACCOUNT()->ACCOUNT_INFO(); }
};

TEST_F(TPUIGroup_ReviewPopupTest, TheRouterOpensThePopupAndClosesItAfterItsFade) {
    ui->PushUIEvent(UI_EVENT::eUE_MARKET_REVIEW_OPEN, 0);
    Frames(2);
    TPUIGroup* popup = ui->FindUIGroup(G::eTG_REVIEW_POPUP);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_NE(ui->CURR_UI(), popup) << "a passive panel";
    Frames(15);
    EXPECT_FALSE(popup->IsLocked());
    ui->PushUIEvent(UI_EVENT::eUE_MARKET_REVIEW_CLOSE, 0);
    Frames(20);
    EXPECT_EQ(ui->FindUIGroup(G::eTG_REVIEW_POPUP), nullptr);
}

TEST_F(TPUIGroup_ReviewPopupTest, EachAnswerIsOneByte) {
    Connect();
    for (uint8_t answer : {TPUIGroup_ReviewPopup::kAnswerYes, TPUIGroup_ReviewPopup::kAnswerNo,
                           TPUIGroup_ReviewPopup::kAnswerLater}) {
        const size_t before = SentCount(kMarketReview);
        ASSERT_TRUE(TPUIGroup_ReviewPopup::REQ_MARKET_REVIEW(answer));
        ASSERT_TRUE(Until([&] { return server.Count(kMarketReview) > before; }));
        EXPECT_EQ(server.Received(kMarketReview).back().body, (Bytes{answer}));
        EXPECT_EQ(server.Received(kMarketReview).back().kind, 10);
    }
}

TEST_F(TPUIGroup_ReviewPopupTest, OnlyAStoredYesOpensTheStorePage) {
    struct Row {
        Bytes body;
        bool accepted;
        uint8_t state;
        uint32_t cash;
        size_t opened;
    };
    Account().m_Cash = 5;
    const Row rows[] = {
        {{0, 0, 7, 0, 0, 0}, true, 0, 7, 0},      // later
        {{0, 1, 8, 0, 0, 0}, true, 1, 8, 0},      // no
        {{3}, false, 1, 8, 0},                    // refused: nothing changes
        {{0, 2, 9}, false, 1, 8, 0},              // cut: nothing changes
        {{0, 2, 0x2C, 1, 0, 0}, true, 2, 300, 1}, // yes
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.body));
        ui->POPUP()->ClosePopupCase();
        EXPECT_EQ(Reply(row.body), row.accepted);
        EXPECT_EQ(Account().m_MarketReview, row.state);
        EXPECT_EQ(Account().m_Cash, row.cash);
        EXPECT_EQ(engine::Application::openedURLs().size(), row.opened);
        EXPECT_EQ(ui->POPUP()->IsShown(), !row.accepted);
        if (!row.accepted) {
            EXPECT_EQ(ui->POPUP()->PCASE(), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        }
    }
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://store.example/app");
}

}  // namespace
}  // namespace ballpark::test

// The review question: the popup that the router opens and closes around the lobby. Its answers
// and the reply belong to the main lobby (TPUIGroup_MainTest).
#include <gtest/gtest.h>

#include <memory>

#include "support/ui/UIManagerScene.h"
#include "ui/lobby/TPUIGroup_ReviewPopup.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;

class TPUIGroup_ReviewPopupTest : public UIManagerScene {
protected:
    void SetUp() override {
        UIManagerScene::SetUp();
        ui->RegisterUIGroupClass(G::eTG_REVIEW_POPUP, [] { return std::make_unique<TPUIGroup_ReviewPopup>(); });
    }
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

}  // namespace
}  // namespace ballpark::test

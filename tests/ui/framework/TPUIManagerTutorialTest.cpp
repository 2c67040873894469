// The pitching tutorial's start replaces the group that started it, whichever that is.
#include <gtest/gtest.h>

#include "support/ui/UIManagerScene.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace ballpark::test {
namespace {

class TPUIManagerTutorialTest : public UIManagerScene {};

TEST_F(TPUIManagerTutorialTest, ThePitchingTutorialReplacesTheGroupThatStartedIt) {
    const int32_t start = static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_TUT_PITCHER_PREPARE);
    RegisterTestGroup(TPUI_GROUP::eTG_MAIN);
    RegisterTestGroup(TPUI_GROUP::eTG_VS_AI);
    ui->AddUIGroup(TPUI_GROUP::eTG_MAIN);
    ui->AddUIGroup(TPUI_GROUP::eTG_VS_AI);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_MAIN);
    ui->OnEnterModule(start);
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_MAIN));
    EXPECT_TRUE(ui->FindUI(TPUI_GROUP::eTG_VS_AI));
    EXPECT_EQ(ui->CURR_UI_TYPE(), TPUI_GROUP::eTG_MAX);

    // Started from the developer match screen, that screen goes.
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_VS_AI);
    ui->OnEnterModule(start);
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_VS_AI));

    // With no group current there is none to replace, and nothing else goes.
    ui->AddUIGroup(TPUI_GROUP::eTG_MAIN);
    ui->OnEnterModule(start);
    EXPECT_TRUE(ui->FindUI(TPUI_GROUP::eTG_MAIN));
}

}  // namespace
}  // namespace ballpark::test

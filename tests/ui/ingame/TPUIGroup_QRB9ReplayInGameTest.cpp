// The replay tool's screen: the replay mode's start event replaces the developer launcher with it,
// shown and current; a template that does not load leaves it empty and hidden.
#include <gtest/gtest.h>

#include <memory>

#include "support/ui/UIManagerScene.h"
#include "ui/ingame/TPUIGroup_QRB9ReplayInGame.h"

namespace ballpark::test {
namespace {

class TPUIGroup_QRB9ReplayInGameTest : public UIManagerScene {};

TEST_F(TPUIGroup_QRB9ReplayInGameTest, TheReplayStartReplacesTheLauncherWithTheScreen) {
    RegisterTestGroup(TPUI_GROUP::eTG_VS_AI);
    ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9_REPLAY_INGAME, [] { return std::make_unique<TPUIGroup_QRB9ReplayInGame>(); });
    ui->AddUIGroup(TPUI_GROUP::eTG_VS_AI);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_VS_AI);
    ui->PushUIEvent(UI_EVENT::eUE_QRB9_REPLAY_MATCH_START, 0);
    Frames(30);
    TPUIGroup* screen = ui->FindUIGroup(TPUI_GROUP::eTG_QRB9_REPLAY_INGAME);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), TPUI_GROUP::eTG_QRB9_REPLAY_INGAME);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_NE(screen->ROOT()->Find("ReplayTool/Play"), nullptr);
    EXPECT_EQ(ui->FindUIGroup(TPUI_GROUP::eTG_VS_AI), nullptr);
}

TEST_F(TPUIGroup_QRB9ReplayInGameTest, WithoutItsTemplateTheScreenStaysEmpty) {
    TPUIGroup_QRB9ReplayInGame screen;
    screen.Initialize(lower->transform(), "UIPrefabs/NoSuchTemplate", 1002);
    EXPECT_EQ(screen.ROOT(), nullptr);
    EXPECT_FALSE(screen.IsShow());
    screen.OnClick(static_cast<int32_t>(1014));
    screen.Destroy();
}

}  // namespace
}  // namespace ballpark::test

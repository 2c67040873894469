// The graphics quality screen on the shipped template: the choice and its check icons, the confirm
// (options stored and saved, the game camera's post-processing on, the loading window, the tutorial
// start 0.2 s later), the hide without a
// fade at quality 0, and packets left for the network client.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/io/Application.h"
#include "engine/render/QualitySettings.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "net/PACKET_TYPE.h"
#include "presentation/PostProcessLayer.h"
#include "presentation/camera/CameraManager.h"
#include "support/TestTempDir.h"
#include "support/ui/UIManagerScene.h"
#include "ui/framework/TPUIGroup_AdvenceSetting.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;

// Opens the screen through the manager's own create path, with a recording manager installed and
// the options kept in a temporary folder.
class TPUIGroup_AdvenceSettingTest : public UIManagerScene {
protected:
    // Notes each event before passing it on, so the log keeps the order in which the manager takes
    // them while its normal handling still runs.
    struct Seeing : TPUIManager {
        void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override {
            seen.push_back(static_cast<int>(eEvent));
            TPUIManager::OnUIEvent(eEvent, uiParam);
        }
        std::vector<int> seen;
    };
    void SetUp() override {
        UIManagerScene::SetUp();
        // The folder must be set before the options are initialized, since that is when the
        // options file is read.
        engine::Application::persistentDataPath(data.str());
        GAME_OPTION_MANAGER::Initialize();
        TINFO::UI_MANAGER(std::make_unique<Seeing>());
        // Fetched again so that the tests and the scene's helpers work on the recording manager
        // just installed.
        ui = TINFO::UI_MANAGER();
        ui->Initialize(lower, upper);
        // The factory has to be known before the next call, which creates the screen through it.
        ui->RegisterUIGroupClass(G::eTG_ADVENCE_SETTING, [] { return std::make_unique<TPUIGroup_AdvenceSetting>(); });
        ui->FindAndAddUIGroup(G::eTG_ADVENCE_SETTING, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
        ui->SetCurrentUIGroup(G::eTG_ADVENCE_SETTING);
        screen = static_cast<TPUIGroup_AdvenceSetting*>(ui->CURR_UI());
        // 15 frames are 0.25 s, enough for the 0.2 s opening fade to end and the screen to unlock.
        Frames(15);
    }
    void TearDown() override {
        // The scene goes first, while the options and paths it may use still stand. The resets
        // then clear static state that would otherwise reach the next test.
        UIManagerScene::TearDown();
        GAME_OPTION_MANAGER::ResetToInitialValues();
        engine::QualitySettings::Reset();
        engine::Application::Reset();
    }
    bool Checked(int i) const {
        return At(upper, "UpperUIAdvenceSetting/Dialog/ToggleGroup/Toggle" + std::to_string(i) +
                             "/Background/Checkmark/Ico")
            ->activeSelf();
    }
    static int32_t Id(BTC_TYPE b) { return static_cast<int32_t>(b); }
    std::vector<int>& Seen() { return static_cast<Seeing*>(ui)->seen; }

    // As a fixture member the folder outlives TearDown, so it is still there while the scene is
    // taken apart.
    TestTempDir data{"quality"};
    TPUIGroup_AdvenceSetting* screen = nullptr;
};

TEST_F(TPUIGroup_AdvenceSettingTest, ConfirmingUntouchedStoresMediumAndStartsTheTutorialAfterAFifthOfASecond) {
    ASSERT_NE(screen, nullptr);
    auto* cameras = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    GameObject* gameCamera = GameObject::Create("GameCamera");
    cameras->GAME_CAMERA(gameCamera);
    auto* layer = gameCamera->AddComponent<PostProcessLayer>();
    // Switched off beforehand, so that finding it on later proves the confirm did it.
    layer->enabled(false);
    TINFO::CAMMANAGER(cameras);
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_FALSE(Checked(0));
    EXPECT_TRUE(Checked(1));
    EXPECT_FALSE(Checked(2));
    ui->OnClick(Id(BTC_TYPE::eBTC_ADVENCE_SETTING_CONFIRM));
    EXPECT_EQ(GAME_OPTION_MANAGER::QUALITY(), 1);
    EXPECT_EQ(GAME_OPTION_MANAGER::CROWD_AMOUNT(), 25.0f);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(layer->enabled());
    // Drops the events logged while the screen opened and was confirmed; the checks below need a
    // log that starts empty.
    Seen().clear();
    Frame();
    ASSERT_NE(ui->FULL_LOADING_WIN(), nullptr);
    EXPECT_TRUE(ui->FULL_LOADING_WIN()->activeSelf());
    // The frame above starts the wait. 11 more make 11/60 = 0.183 s, still under 0.2 s; the next 4
    // bring it to 0.25 s.
    Frames(11);  // 0.183 s
    EXPECT_TRUE(Seen().empty());
    // The group's own 19 after 0.2 s, the manager's in the pass that follows.
    Frames(4);
    EXPECT_EQ(Seen(), (std::vector<int>{19}));

    // The options file holds what was chosen.
    GAME_OPTION_MANAGER::ResetToInitialValues();
    // The values in memory were reset first, so what is read now comes from the file and not from
    // the earlier confirm.
    GAME_OPTION_MANAGER::Initialize();
    EXPECT_EQ(GAME_OPTION_MANAGER::QUALITY(), 1);
    EXPECT_EQ(GAME_OPTION_MANAGER::CROWD_AMOUNT(), 25.0f);
}

TEST_F(TPUIGroup_AdvenceSettingTest, AChoiceSwitchedOffChangesNothingAndLowGoesWithoutAFade) {
    ui->OnValueChange(Id(BTC_TYPE::eBTC_ADVENCE_SETTING_OPTION3), true);
    // A report of a toggle going off must be ignored. If it counted as a choice, the selection
    // would move from 2 to 0 here.
    ui->OnValueChange(Id(BTC_TYPE::eBTC_ADVENCE_SETTING_OPTION1), false);
    EXPECT_EQ(screen->SelectedQuality(), 2);
    EXPECT_TRUE(Checked(2));
    EXPECT_FALSE(Checked(1));
    ui->OnValueChange(Id(BTC_TYPE::eBTC_ADVENCE_SETTING_OPTION1), true);
    EXPECT_TRUE(Checked(0));
    EXPECT_FALSE(Checked(2));
    ui->OnClick(Id(BTC_TYPE::eBTC_ADVENCE_SETTING_CONFIRM));
    EXPECT_EQ(GAME_OPTION_MANAGER::CROWD_AMOUNT(), 5.0f);
    // At quality 0 the hide destroys the screen in the next pass of the manager, without a fade.
    ui->HideUIGroup(G::eTG_ADVENCE_SETTING, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
    // A single pass is enough at quality 0; the medium test below still finds the screen after the
    // same pass.
    ui->OnUpdate();
    EXPECT_FALSE(ui->FindUI(G::eTG_ADVENCE_SETTING));
}

TEST_F(TPUIGroup_AdvenceSettingTest, AtMediumTheHideFadesAndPacketsAreLeftForTheNetworkClient) {
    EXPECT_FALSE(ui->OnProcessPacket(PACKET_TYPE::A_CHANNEL_INFO));
    // Stored directly, without a confirm, to put the hide on its fading path.
    GAME_OPTION_MANAGER::QUALITY(1);
    ui->HideUIGroup(G::eTG_ADVENCE_SETTING, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
    ui->OnUpdate();
    EXPECT_TRUE(ui->FindUI(G::eTG_ADVENCE_SETTING));
    Frames(15);
    EXPECT_FALSE(ui->FindUI(G::eTG_ADVENCE_SETTING));
}

}  // namespace
}  // namespace ballpark::test

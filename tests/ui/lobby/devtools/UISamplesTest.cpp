// The UI sample scenes' scripts: the team chooser's 20 cells, the shared pointer sample, the
// pick-off buttons' animations and the distance line.
#include "ui/lobby/devtools/UISamples.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Toggle.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/DBManager.h"
#include "support/TestTempDir.h"
#include "support/tables/GameUtilFixture.h"
#include "ui/lobby/TeamScrollView.h"

namespace ballpark {
namespace {

// Fixture for the sample scripts: each test attaches them to fresh objects, then drives them by
// running frames or by calling their handlers directly. The console capture lives as long as the
// fixture, so a test can look for a line logged at any point of its run.
class UISamplesTest : public test::GameUtilFixture {
protected:
    engine::ConsoleCapture console;
};

TEST_F(UISamplesTest, TheTeamChooserGetsTwentyCells) {
    GameObject* view = GameObject::Create("ScrollView");
    auto* sample = GameObject::Create("Sample")->AddComponent<SampleTeamCreate>();
    sample->scrollView = view->AddComponent<TeamScrollView>();
    // The list is assigned after AddComponent has returned, so the cells can be made only once a
    // frame has run. Numbering starts at 0, which makes the twentieth cell "Cell 19".
    engine::PlayerLoop::RunFrames(1);
    const auto& items = sample->scrollView->Items();
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items.back().Message, "Cell 19");
    EXPECT_EQ(items.back().TeamIndex, 19);
}

TEST_F(UISamplesTest, BothPointerMembersReferToOneObject) {
    auto* sample = GameObject::Create("Pointer")->AddComponent<PointerSample>();
    engine::PlayerLoop::RunFrames(1);
    ASSERT_NE(sample->Member1, nullptr);
    // This compares addresses, not contents: one object stands behind both members, so a change
    // through either is seen through the other.
    EXPECT_EQ(sample->Member1, sample->Member2);
    EXPECT_EQ(sample->Member2->member1, 3);
    EXPECT_EQ(sample->Member2->member2, 4);
}

TEST_F(UISamplesTest, ThePickOffButtonsPlayTheirAnimationsAndTheDistanceIsLogged) {
    GameObject* host = GameObject::Create("Sample");
    auto* sample = host->AddComponent<UIAnimationSample>();
    // No frame has run yet, so the sample takes the play manager's place while it is being added.
    EXPECT_EQ(R27_GLOBAL::TPLAY_MANAGER(), sample);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer("Base Layer");
    // The names are what tie the sample to this controller: the states are looked up by name, so
    // these strings must match the ones its buttons play.
    controller->AddState(engine::AnimatorState("Idle", {"Idle", 1.0f, true, {}}));
    controller->AddState(engine::AnimatorState("BallType_In", {"BallType_In", 1.0f, false, {}}));
    controller->AddState(engine::AnimatorState("BallType_Out", {"BallType_Out", 1.0f, false, {}}));
    sample->m_Main = GameObject::Create("Main")->AddComponent<Animator>();
    sample->m_Main->runtimeAnimatorController(controller);
    for (const auto& [button, state] : {std::pair{BTC_TYPE::eBTC_ACTION_APICKOFF_1B, "BallType_In"},
                                        std::pair{BTC_TYPE::eBTC_ACTION_APICKOFF_2B, "BallType_Out"}}) {
        // The second pass starts in the state the first one left, so BallType_Out is also shown to
        // follow BallType_In without a return to Idle.
        sample->OnClick(static_cast<int32_t>(button));
        engine::PlayerLoop::RunFrames(1);
        EXPECT_TRUE(sample->m_Main->GetCurrentAnimatorStateInfo(0).IsName(state)) << state;
    }

    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->transform()->position(Vector3(3, 4, 0));
    GameObject* holder = GameObject::Create("Dist");
    // The holder is inactive while the component is added and its targets are set. Activating it
    // is what logs the distance, with no frame run; with offsets 3 and 4 that is sqrt(9 + 16) = 5.
    holder->SetActive(false);
    auto* dist = holder->AddComponent<ObjectDist>();
    dist->m_Target1 = a;
    dist->m_Target2 = b;
    holder->SetActive(true);
    EXPECT_TRUE(console.Contains(" 디스턴스 = 5"));
}

TEST_F(UISamplesTest, TheFadingAndAccountSamplesTakeTheirButtonsAsThePlayManager) {
    test::TestTempDir data("samples");
    // Set before the samples are made, so that the account database created further down lands in
    // this test's own directory.
    engine::Application::persistentDataPath(data.str());
    auto* fading = GameObject::Create("Fading")->AddComponent<UIFadingSampleScene>();
    EXPECT_EQ(R27_GLOBAL::TPLAY_MANAGER(), fading);
    ASSERT_NE(R27_GLOBAL::DB_MANAGER(), nullptr) << "the first-stage start-up";
    fading->m_CanvasGroup = GameObject::Create("Group")->AddComponent<engine::CanvasGroup>();
    // The handler is called directly with the button's id: this button gives an alpha of 1, the
    // batter line-up button 0.5.
    fading->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_STEST_CREATE_ACCOUNT));
    EXPECT_FLOAT_EQ(fading->m_CanvasGroup->alpha(), 1.0f);
    fading->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_LINEUP_BATTER));
    EXPECT_FLOAT_EQ(fading->m_CanvasGroup->alpha(), 0.5f);

    auto* account = GameObject::Create("Account")->AddComponent<SampleAccount>();
    // The place of the play manager goes to the sample added last: first the fading one, now this
    // one, then the bat sample below.
    EXPECT_EQ(R27_GLOBAL::TPLAY_MANAGER(), account);
    const std::string accounts = data.str() + "/AccountInfo.db";
    // The same two button ids do other work in this sample: the batter line-up button leaves the
    // disk alone, and only the create button brings the database file into being.
    account->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_LINEUP_BATTER));
    EXPECT_FALSE(engine::File::Exists(accounts));
    account->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_STEST_CREATE_ACCOUNT));
    EXPECT_TRUE(engine::File::Exists(accounts));
    EXPECT_TRUE(R27_GLOBAL::DB_MANAGER()->IsOpen());
    // The create press leaves the database open; it is closed here, before the temporary directory
    // goes out of scope at the end of the test.
    R27_GLOBAL::DB_MANAGER()->CloseDataBase();

    auto* bat = GameObject::Create("ScreenBat")->AddComponent<ScreenBatSample>();
    EXPECT_EQ(R27_GLOBAL::TPLAY_MANAGER(), bat);
    engine::Application::Reset();
}

TEST_F(UISamplesTest, TheShareTestSharesEveryFrameThePointerIsHeld) {
    // The input state is static and outlives a test, so it is reset at both ends: a button left
    // down would add shares to the counts.
    engine::Input::Reset();
    auto* share = GameObject::Create("Share")->AddComponent<ShareTest>();
    engine::PlayerLoop::RunFrames(2);
    ASSERT_NE(share->Share(), nullptr);
    EXPECT_TRUE(share->Share()->SharedTexts().empty());
    engine::Input::InjectMouseButton(0, true);
    // One share per held frame: three frames down give three texts. The two frames before the
    // press and the two after the release add none, so the final count is exactly 3.
    engine::PlayerLoop::RunFrames(3);
    engine::Input::InjectMouseButton(0, false);
    engine::PlayerLoop::RunFrames(2);
    EXPECT_EQ(share->Share()->SharedTexts(), (std::vector<std::string>(3, "111")));
    EXPECT_TRUE(console.Contains("mouse"));
    engine::Input::Reset();
}

TEST_F(UISamplesTest, TheEventSampleIsItsScenesMainAndTypeTwoLocksTheToggle) {
    // Nothing hands the sample these two objects. They carry the agreed names and exist before its
    // first frame, and the checks below show that it reached both.
    auto* holder = GameObject::Create(SAMPLE::kObjectName)->AddComponent<SAMPLE>();
    auto* toggle = GameObject::Create(SampleEvent::kToggleName)->AddComponent<engine::Toggle>();
    auto* sample = GameObject::Create("Sample")->AddComponent<SampleEvent>();
    engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(holder->MAIN(), sample);
    ASSERT_EQ(R27_GLOBAL::TPLAY_MANAGER(), sample);  // where the sample binders report

    R27_GLOBAL::TPLAY_MANAGER()->OnValueChange(1, 7);
    // Type and value both matter: type 1 with 7 and type 2 with a bool leave the toggle usable,
    // and only type 2 with the integer 7 locks it.
    R27_GLOBAL::TPLAY_MANAGER()->OnValueChange(2, true);
    EXPECT_TRUE(toggle->interactable());
    R27_GLOBAL::TPLAY_MANAGER()->OnValueChange(2, 7);
    EXPECT_FALSE(toggle->interactable());
}

}  // namespace
}  // namespace ballpark

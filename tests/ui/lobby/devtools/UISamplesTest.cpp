// The UI sample scenes' scripts: the team chooser's 20 cells, the shared pointer sample, the
// pick-off buttons' animations and the distance line.
#include "ui/lobby/devtools/UISamples.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "support/tables/GameUtilFixture.h"
#include "ui/lobby/TeamScrollView.h"

namespace ballpark {
namespace {

class UISamplesTest : public test::GameUtilFixture {
protected:
    engine::ConsoleCapture console;
};

TEST_F(UISamplesTest, TheTeamChooserGetsTwentyCells) {
    GameObject* view = GameObject::Create("ScrollView");
    auto* sample = GameObject::Create("Sample")->AddComponent<SampleTeamCreate>();
    sample->scrollView = view->AddComponent<TeamScrollView>();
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
    EXPECT_EQ(sample->Member1, sample->Member2);
    EXPECT_EQ(sample->Member2->member1, 3);
    EXPECT_EQ(sample->Member2->member2, 4);
}

TEST_F(UISamplesTest, ThePickOffButtonsPlayTheirAnimationsAndTheDistanceIsLogged) {
    GameObject* host = GameObject::Create("Sample");
    auto* sample = host->AddComponent<UIAnimationSample>();
    EXPECT_EQ(R27_GLOBAL::TPLAY_MANAGER(), sample);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer("Base Layer");
    controller->AddState(engine::AnimatorState("Idle", {"Idle", 1.0f, true, {}}));
    controller->AddState(engine::AnimatorState("BallType_In", {"BallType_In", 1.0f, false, {}}));
    controller->AddState(engine::AnimatorState("BallType_Out", {"BallType_Out", 1.0f, false, {}}));
    sample->m_Main = GameObject::Create("Main")->AddComponent<Animator>();
    sample->m_Main->runtimeAnimatorController(controller);
    for (const auto& [button, state] : {std::pair{BTC_TYPE::eBTC_ACTION_APICKOFF_1B, "BallType_In"},
                                        std::pair{BTC_TYPE::eBTC_ACTION_APICKOFF_2B, "BallType_Out"}}) {
        sample->OnClick(static_cast<int32_t>(button));
        engine::PlayerLoop::RunFrames(1);
        EXPECT_TRUE(sample->m_Main->GetCurrentAnimatorStateInfo(0).IsName(state)) << state;
    }

    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->transform()->position(Vector3(3, 4, 0));
    GameObject* holder = GameObject::Create("Dist");
    holder->SetActive(false);
    auto* dist = holder->AddComponent<ObjectDist>();
    dist->m_Target1 = a;
    dist->m_Target2 = b;
    holder->SetActive(true);
    EXPECT_TRUE(console.Contains(" 디스턴스 = 5"));
}

}  // namespace
}  // namespace ballpark

// The animation viewer: its name list, the model built with the chosen role, form and hand, a state
// played or held at a point, and the list's clicks.
#include "ui/custom/devtools/ToolMain.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/CacheFixture.h"
#include "presentation/animation/devtools/ItemAutoAttach.h"
#include "ui/framework/devtools/AniViewFiller.h"

namespace ballpark {
namespace {

using B = BTC_TYPE;

// A handler that keeps the list's reports.
class ListReports : public Cloneable<ListReports, SampleBehaviour> {
public:
    // Each report is stored as (control id, value) in order of arrival, so a test can check the
    // count and the order as well as the content.
    std::vector<std::pair<int32_t, int32_t>> reports;
    void Awake() override {}
    using SampleBehaviour::OnValueChange;
    void OnValueChange(int32_t control, int32_t value) override { reports.emplace_back(control, value); }
};

// Builds the viewer the way a scene would: the model template and the name list are resources, the
// viewer and its list share one host object. A test registers the resources it needs first, then
// calls Viewer(). Leaving one out is how the missing-resource cases are made.
class ToolMainTest : public test::CacheFixture {
protected:
    // The viewer's model: an animator with a 2 s state "Throw" and the dressing component.
    static void AddModel() {
        // The template's name is also what Models() searches for, so the two strings have to
        // change together.
        GameObject* root = AddTemplate(ToolMain::kModelResource, "AniViewPlayer", {"Hip"});
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddLayer("Base Layer");
        controller->AddState(engine::AnimatorState("Idle", {"Idle", 1.0f, true, {}}));
        controller->AddState(engine::AnimatorState("Throw", {"Throw", 2.0f, false, {}}));
        root->AddComponent<Animator>()->runtimeAnimatorController(controller);
        root->AddComponent<ItemAutoAttach>();
    }
    // The list component is wired to the viewer before the frame runs, because the viewer fills it
    // while starting. The name list must be registered before this call, or the rows stay empty.
    ToolMain* Viewer() {
        GameObject* host = GameObject::Create("ToolMain");
        filler = host->AddComponent<AniViewFiller>();
        filler->BTEventString = "eBTC_ANI_LIST";
        auto* viewer = host->AddComponent<ToolMain>();
        viewer->m_Filler = filler;
        engine::PlayerLoop::RunFrames(1);
        return viewer;
    }
    // Counts root objects whose name contains the template's, not equals it, so a suffix added to
    // an instance's name does not hide it.
    static int Models() {
        int count = 0;
        for (GameObject* go : engine::Scene::GetRootGameObjects())
            if (go->name().find("AniViewPlayer") != std::string::npos) ++count;
        return count;
    }

    // Null until Viewer() has run.
    AniViewFiller* filler = nullptr;
};

TEST_F(ToolMainTest, TheListTakesEveryLineOfTheNameListAndNoneWithoutIt) {
    EXPECT_TRUE(ToolMain::LoadAnimListFile().empty());
    // Three entries come out of this text: the blank middle line is kept as an empty name, so row
    // numbers match line numbers, while the final newline adds no fourth entry.
    engine::Resources::Add(ToolMain::kNameList, std::make_shared<engine::TextAsset>("AnimListFile", "Idle\n\nThrow\n"));
    ToolMain* viewer = Viewer();
    EXPECT_EQ(TINFO::PMANAGER(), viewer);
    EXPECT_EQ(filler->m_PlayerDataList, (std::vector<std::string>{"Idle", "", "Throw"}));
    EXPECT_EQ(filler->GetSelectedAnimationName(), "") << "no row selected";
}

TEST_F(ToolMainTest, TheModelIsBuiltOnceWithTheChosenRoleFormAndHand) {
    ToolMain* viewer = Viewer();
    // With no template registered the build returns false and logs the resource path, and the same
    // viewer can still build once AddModel() has run.
    EXPECT_FALSE(viewer->BuildPlayer());
    EXPECT_TRUE(console.Contains("LoadedObject == nul Player/AniViewPlayer"));

    AddModel();
    // The choices are made before any model exists, so the viewer has to remember them and hand
    // them to the dressing component when it builds.
    viewer->OnValueChange(static_cast<int32_t>(B::eBTC_ANIVIEW_CREATE_PITCHER), true);
    viewer->OnValueChange(static_cast<int32_t>(B::eBTC_ANIVIEW_LPSIDE), true);
    viewer->OnValueChange(static_cast<int32_t>(B::eBTC_ANIVIEW_RPOVER), false);  // off changes nothing
    viewer->OnValueChange(static_cast<int32_t>(B::eBTC_LEFT_HAND), true);
    viewer->OnClick(static_cast<int32_t>(B::eBTC_ANIVIEW_LOADFROMFILE));
    // The second click must not leave a second model beside the first; the count below stays at 1.
    viewer->OnClick(static_cast<int32_t>(B::eBTC_ANIVIEW_LOADFROMFILE));
    EXPECT_EQ(Models(), 1);
    ASSERT_NE(viewer->m_AutoAttach.get(), nullptr);
    EXPECT_EQ(viewer->m_AutoAttach->m_PlayerRole, SIPLAYER_ROLE::eSR_PITCHER);
    EXPECT_EQ(viewer->m_AutoAttach->m_PitcherHand, PITCHER_HAND::ePH_LP_SIDE);
    EXPECT_TRUE(viewer->m_AutoAttach->m_bLeftHand);
}

TEST_F(ToolMainTest, ARowPlaysItsStateAndTheSliderHoldsThePose) {
    engine::Resources::Add(ToolMain::kNameList, std::make_shared<engine::TextAsset>("AnimListFile", "Throw\nIdle"));
    AddModel();
    ToolMain* viewer = Viewer();
    viewer->OnSliderValueChange(0.5f);  // no model: nothing
    ASSERT_TRUE(viewer->BuildPlayer());
    Animator* animator = viewer->m_Animator.get();
    viewer->OnSliderValueChange(0.5f);  // no row: the empty name finds no state
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Throw"));

    // Row 0 is "Throw" here, since this test's list puts it before "Idle".
    filler->OnClickItem(0);
    engine::PlayerLoop::RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Throw"));
    // The slider's value is used directly as normalized time: 0.5 is one second into the 2 s
    // state. It is read back with no frame in between, so the pose must be applied within the
    // call.
    for (const float at : {0.0f, 0.5f, 1.0f}) {
        viewer->OnSliderValueChange(at);
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, at);
    }
    // If the animator were still running, these frames would move the time past 1.0.
    engine::PlayerLoop::RunFrames(5);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "held";
}

TEST_F(ToolMainTest, AClickOnTheSelectedRowIsReportedAgain) {
    auto* reports = GameObject::Create("Reports")->AddComponent<ListReports>();
    auto* list = GameObject::Create("List")->AddComponent<AniViewFiller>();
    list->BTEventString = "eBTC_ANI_LIST";
    // The handler is set on the list itself, so the reports come here with no viewer in the scene.
    list->Handler = reports;
    list->AddAnimationName("Idle");
    list->AddAnimationName("Throw");
    engine::PlayerLoop::RunFrames(1);
    list->OnClickItem(1);
    list->OnClickItem(1);
    const std::pair<int32_t, int32_t> report{static_cast<int32_t>(B::eBTC_ANI_LIST), 1};
    // Comparing with exactly two equal pairs fails both when the repeated click is swallowed and
    // when one click reports twice.
    EXPECT_EQ(reports->reports, (std::vector<std::pair<int32_t, int32_t>>{report, report}));
    EXPECT_EQ(list->GetSelectedAnimationName(), "Throw");
}

}  // namespace
}  // namespace ballpark

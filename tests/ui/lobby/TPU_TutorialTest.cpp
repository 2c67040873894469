// The lobby tutorial's overlay: built once on the tutorial events, stepped, destroyed; its finger on
// each step's place (moved in from the side at the screen's lower right); the commentary of its steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "foundation/R27_GLOBAL.h"
#include "presentation/sound/SBCommentaryManager.h"
#include "support/ui/UIManagerScene.h"
#include "ui/lobby/TPU_Tutorial.h"

namespace ballpark::test {
namespace {

using E = UI_EVENT;

class TPU_TutorialTest : public UIManagerScene {
protected:
    void SetUp() override {
        UIManagerScene::SetUp();
        auto made = std::make_unique<TPU_Tutorial>();
        guide = made.get();
        ui->TUTORIAL_GUIDE(std::move(made));
    }
    int Instances() const {
        int count = 0;
        for (int i = 0; i < upper->transform()->childCount(); ++i)
            if (upper->transform()->GetChild(i)->gameObject()->name() == "UpperUITutorial") ++count;
        return count;
    }
    bool PanelShown(int step) const {
        Transform* panel = guide->ROOT()->Find("Step" + std::to_string(step));
        return panel && panel->gameObject()->activeSelf();
    }

    TPU_Tutorial* guide = nullptr;
};

// The match-play and open-package prompts are the lobby's own: a screen or a popup over the lobby
// puts them away, and they come back when the lobby is on top again; a later step is not touched,
// but for the store review's popup, which puts any step away.
TEST_F(TPU_TutorialTest, TheLobbysPromptsShowOnlyWhileTheLobbyIsOnTop) {
    RegisterTestGroup(TPUI_GROUP::eTG_MAIN);
    RegisterTestGroup(TPUI_GROUP::eTG_MAILBOX);
    ui->AddUIGroup(TPUI_GROUP::eTG_MAIN);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_MAIN);
    ui->PushUIEvent(E::eUE_TUTORIAL_START, 0);
    ui->OnUpdate();
    ASSERT_TRUE(guide->IsShown());

    ui->AddUIGroup(TPUI_GROUP::eTG_MAILBOX);
    EXPECT_FALSE(guide->IsShown()) << "put away as the popup opens";
    ui->DestroyUIGroup(TPUI_GROUP::eTG_MAILBOX);
    ui->OnUpdate();
    EXPECT_TRUE(guide->IsShown()) << "back with the lobby on top";

    // Put away by the lobby itself (its start press), it stays away.
    guide->SetActive(false);
    ui->OnUpdate();
    EXPECT_FALSE(guide->IsShown());

    // The open-package prompt points at the lobby's own package bar: it is put away the same way.
    ui->PushUIEvent(E::eUE_TUTORIAL_OPEN_PACKAGE, 0);
    ui->OnUpdate();
    ASSERT_TRUE(guide->IsShown());
    ui->AddUIGroup(TPUI_GROUP::eTG_MAILBOX);
    ui->OnUpdate();
    EXPECT_FALSE(guide->IsShown()) << "the package prompt put away under the popup";
    ui->DestroyUIGroup(TPUI_GROUP::eTG_MAILBOX);
    ui->OnUpdate();
    EXPECT_TRUE(guide->IsShown()) << "the package prompt back with the lobby on top";

    ui->PushUIEvent(E::eUE_TUTORIAL_GO_TEAMINFO, 0);
    ui->OnUpdate();
    ui->AddUIGroup(TPUI_GROUP::eTG_MAILBOX);
    ui->OnUpdate();
    EXPECT_TRUE(guide->IsShown()) << "the team-info step leads on to other screens";

    // The store review's popup over the lobby puts the guide away at any step, until it closes.
    ui->DestroyUIGroup(TPUI_GROUP::eTG_MAILBOX);
    RegisterTestGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    ui->AddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    ui->OnUpdate();
    EXPECT_FALSE(guide->IsShown()) << "put away under the review popup";
    ui->DestroyUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    ui->OnUpdate();
    EXPECT_TRUE(guide->IsShown()) << "back as the review popup closes";
}

TEST_F(TPU_TutorialTest, TheEventsBuildTheOverlayOnceStepItAndDestroyIt) {
    ui->PushUIEvent(E::eUE_TUTORIAL_OPEN_PACKAGE, 0);
    ui->OnUpdate();
    ASSERT_TRUE(guide->IsInitialized());
    EXPECT_EQ(guide->CURRENT_STEP(), 1);
    EXPECT_TRUE(PanelShown(1));
    EXPECT_EQ(ui->TUTORIAL_UI(), guide);
    EXPECT_EQ(guide->ROOT()->GetSiblingIndex(), upper->transform()->childCount() - 1);

    // A second start while it exists shows the same instance again and brings it to the front.
    guide->SetActive(false);
    ui->PushUIEvent(E::eUE_TUTORIAL_START, 0);
    ui->OnUpdate();
    EXPECT_EQ(Instances(), 1);
    EXPECT_TRUE(guide->ROOT()->gameObject()->activeSelf());
    EXPECT_EQ(guide->CURRENT_STEP(), 0);
    EXPECT_TRUE(PanelShown(1)) << "steps 0 to 3 hide no earlier panel";

    struct Case {
        UI_EVENT event;
        int step;
    };
    for (Case c : {Case{E::eUE_TUTORIAL_GO_TEAMINFO, 2}, Case{E::eUE_TUTORIAL_CHANGE_PLAYER, 3},
                   Case{E::eUE_TUTORIAL_NEXT_STEP, 4}, Case{E::eUE_TUTORIAL_UPGRADE_PLAYER, 10},
                   Case{E::eUE_TUTORIAL_REWARD, 16}}) {
        ui->PushUIEvent(c.event, 0);
        ui->OnUpdate();
        EXPECT_EQ(guide->CURRENT_STEP(), c.step);
        EXPECT_TRUE(PanelShown(c.step));
    }
    EXPECT_FALSE(PanelShown(15)) << "step 16 hides panel 15";
    EXPECT_FALSE(PanelShown(3)) << "step 4 hid panel 3";

    ui->PushUIEvent(E::eUE_TUTORIAL_FINISH, 0);
    ui->OnUpdate();
    EXPECT_FALSE(guide->IsInitialized());
    EXPECT_EQ(ui->TUTORIAL_UI(), nullptr);
    Frames(1);
    EXPECT_EQ(Instances(), 0);
}

// A guide that goes on from the first match's prompt without its start button (the match played
// from the lobby's play button) shows the package prompt alone, not over the stale match prompt.
TEST_F(TPU_TutorialTest, AGuidePastTheLobbysPromptsLeavesNoneOfThemUp) {
    ui->PushUIEvent(E::eUE_TUTORIAL_START, 0);
    ui->OnUpdate();
    ASSERT_TRUE(PanelShown(0));
    ui->PushUIEvent(E::eUE_TUTORIAL_OPEN_PACKAGE, 0);
    ui->OnUpdate();
    EXPECT_FALSE(PanelShown(0));
    EXPECT_TRUE(PanelShown(1));
    ui->PushUIEvent(E::eUE_TUTORIAL_GO_TEAMINFO, 0);
    ui->OnUpdate();
    EXPECT_FALSE(PanelShown(1));
    EXPECT_TRUE(PanelShown(2));
}

TEST_F(TPU_TutorialTest, TheFingerGoesOnTheStepsPlaceAndComesInFromTheSideAtTheLowerRight) {
    // Panels 0 to 3 with a finger place under a parent at the given local position; panel 4 without one.
    struct Case {
        Vector3 parentAt;
        bool moved;
    };
    const std::vector<Case> cases = {
        {{161, 399, 0}, true}, {{160, 0, 0}, false}, {{200, 400, 0}, false}, {{-300, -500, 0}, false}};
    GameObject* root = GameObject::CreateTemplate("TestTutorial");
    for (size_t i = 0; i < cases.size(); ++i) {
        GameObject* panel = GameObject::Create("Step" + std::to_string(i), root->transform());
        GameObject* point = GameObject::Create("Point", panel->transform());
        point->transform()->localPosition(cases[i].parentAt);
        GameObject* place = GameObject::Create("FingerAni", point->transform());
        place->transform()->localPosition({7, 8, 0});
        // A deeper namesake under an earlier child is not the first found.
        GameObject* deep = GameObject::Create("Deep", panel->transform());
        GameObject::Create("FingerAni", deep->transform());
    }
    GameObject::Create("Step4", root->transform());
    GameObject::Create("FingerAnimation", root->transform());
    engine::Resources::Add("UIPrefabs/TestTutorial", std::make_shared<engine::TemplateAsset>("TestTutorial", root));

    guide->Initialize(upper->transform(), "UIPrefabs/TestTutorial");
    ASSERT_TRUE(guide->IsInitialized());
    EXPECT_FALSE(guide->Finger()->gameObject()->activeSelf()) << "hidden until a step places it";
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        guide->SetTutorialStep(static_cast<int32_t>(i));
        Transform* place = guide->FingerPlace(static_cast<int32_t>(i));
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->parent()->gameObject()->name(), "Point");
        EXPECT_EQ(guide->Finger()->parent(), place);
        EXPECT_TRUE(guide->Finger()->gameObject()->activeSelf());
        EXPECT_EQ(guide->Finger()->localPosition(), Vector3(0, 0, 0));
        if (cases[i].moved) {
            EXPECT_EQ(place->localPosition(), Vector3(50, 100, 0));
            EXPECT_NEAR(place->localEulerAngles().z, 45.0f, 1e-3f);
        } else {
            EXPECT_EQ(place->localPosition(), Vector3(7, 8, 0));
            EXPECT_NEAR(place->localEulerAngles().z, 0.0f, 1e-3f);
        }
    }
    guide->SetTutorialStep(4);
    EXPECT_FALSE(guide->Finger()->gameObject()->activeSelf()) << "a panel without a place hides the finger";
}

TEST_F(TPU_TutorialTest, StepsWithALineSpeakItAndTheFirstPackPressSpeaksOnce) {
    SBCommentaryManager* commentary = R27_GLOBAL::SB_COMMENTARY_MANAGER();
    ASSERT_NE(commentary, nullptr);
    std::vector<int32_t> lines;
    commentary->LINE_LISTENER([&](int32_t key) { lines.push_back(key); });
    guide->Initialize(upper->transform(), TPUIManager::kTutorialGuideTemplate);
    struct Case {
        int step;
        std::vector<int32_t> said;
    };
    for (Case c : {Case{0, {}}, Case{1, {2312}}, Case{2, {2314}}, Case{6, {2318}}, Case{7, {}}, Case{10, {2319}},
                   Case{12, {}}, Case{16, {2321}}}) {
        lines.clear();
        guide->SetTutorialStep(c.step);
        EXPECT_EQ(lines, c.said) << c.step;
    }
    guide->SetTutorialStep(1);
    lines.clear();
    guide->Setp1_OepnBTClick();
    guide->Setp1_OepnBTClick();
    EXPECT_EQ(lines, std::vector<int32_t>{2313}) << "once, the line for a pressed package";
    EXPECT_TRUE(guide->OPEN_PACK_CLICK());
    EXPECT_FALSE(guide->Finger()->gameObject()->activeSelf());
    auto* text = guide->ROOT()->Find("Step1/Dialog/Image/Text")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "129");
    guide->Step1_FingerActive();
    EXPECT_TRUE(guide->Finger()->gameObject()->activeSelf());
}

// The overlay with its panels' dialog texts in the string table.
class TPU_TutorialTextTest : public TPU_TutorialTest {
protected:
    void SetUp() override {
        std::vector<std::string>& rows = tables["TBL/NMStringTBL"];
        rows.push_back(TableRow({"129", "opened", "opened", "opened", "opened", "opened", "opened"}));
        for (int step = 0; step < TPU_Tutorial::kStepCount; ++step) {
            const std::string text = "step " + std::to_string(step);
            rows.push_back(TableRow({std::to_string(130 + step), text, text, text, text, text, text}));
        }
        TPU_TutorialTest::SetUp();
    }
    std::string Dialog(int step) const {
        Transform* at = guide->ROOT()->Find("Step" + std::to_string(step) + "/Dialog/Image/Text");
        return at ? at->gameObject()->GetComponent<engine::Text>()->text() : "(no dialog)";
    }
};

TEST_F(TPU_TutorialTextTest, EachStepsPanelShowsItsTextAndThePressedPackItsOwn) {
    guide->Initialize(upper->transform(), TPUIManager::kTutorialGuideTemplate);
    ASSERT_TRUE(guide->IsInitialized());
    for (int step = 0; step < TPU_Tutorial::kStepCount; ++step) {
        guide->SetTutorialStep(step);
        EXPECT_EQ(Dialog(step), "step " + std::to_string(step));
    }
    guide->SetTutorialStep(1);
    guide->Setp1_OepnBTClick();
    EXPECT_EQ(Dialog(1), "opened");
    guide->SetTutorialStep(1);
    EXPECT_EQ(Dialog(1), "opened") << "a pressed package keeps its text when the step is shown again";
}

}  // namespace
}  // namespace ballpark::test

// The cut-scene director on a sample-data match and a small timeline template: the role table, the
// actors built per role (a repeated role twice, an undressed one empty), the canvases and the camera
// rig hidden while the timeline plays and shown again at its end, which the timeline itself sends;
// and the cut-scenes that must not start.
#include "presentation/TPTimelineDirector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/cutscene/TPTimeLineObject.h"
#include "presentation/cutscene/TPTimelineEvent.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"

namespace ballpark::test {
namespace {

using R = E_TLDIRECTOR_ACTOR_ROLE;
using SR = SIPLAYER_ROLE;

// The scene host's button routing as far as the cut-scene goes: both buttons to the director.
class CutSceneHost : public engine::Cloneable<CutSceneHost, RecordingHost> {
public:
    using RecordingHost::OnClick;
    void OnClick(int32_t iButton) override {
        RecordingHost::OnClick(iButton);
        if (TPTimelineDirector* director = TINFO::TL_DIRECTOR()) director->OnClick(iButton);
    }
};

class TPTimelineDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpSampleDataMatchRegistry(services);
        if (HasFatalFailure()) return;
        host = engine::GameObject::Create("Host")->AddComponent<CutSceneHost>();
        TINFO::PMANAGER(host);
        TINFO::TL_DIRECTOR(std::make_unique<TPTimelineDirector>());
        director = TINFO::TL_DIRECTOR();
        lower = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        upper = engine::GameObject::Create("UpperCanvas")->AddComponent<engine::Canvas>();
        rig = engine::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
        director->SetCanvas(lower, upper);
        director->SetCameraManager(rig);
    }
    void TearDown() override { TearDownSampleDataMatchRegistry(); }

    void StartMatch() { match = AddSampleTeamsMatch(host, TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY); }
    // A template of a 2 s timeline: figures with the roles given, the end event active from 1 s, and
    // an event that asks for another cut-scene active from the start.
    static void AddTemplate(std::initializer_list<R> roles) {
        GameObject* root = GameObject::CreateTemplate("Timeline");
        auto* object = root->AddComponent<TPTimeLineObject>();
        auto* timeline = root->AddComponent<engine::PlayableDirector>();
        timeline->duration(2.0f);
        int n = 0;
        for (R role : roles) {
            GameObject* figure = GameObject::Create("Figure" + std::to_string(n++), root->transform());
            GameObject::Create("Hips", figure->transform());
            auto* r = figure->AddComponent<TPTimeLineRole>();
            r->eRole = role;
            object->m_ActorRoleList.emplace_back(r);
        }
        auto event = [&](const char* name, const char* button, float start) {
            GameObject* go = GameObject::Create(name, root->transform());
            go->SetActive(false);
            go->AddComponent<TPTimelineEvent>()->BTEventString = button;
            timeline->AddActivation(go, start, 2.0f);
        };
        event("Again", "eBTC_MAKE_TIMELINE", 0.0f);
        event("End", "eBTC_PLAY_TIMELINE_COMPLETE", 1.0f);
        engine::Resources::Add(TPTimelineDirector::kTemplate, std::make_shared<engine::TemplateAsset>("Timeline", root));
    }
    bool Shown() const {
        return lower->gameObject()->activeSelf() && upper->gameObject()->activeSelf() && rig->gameObject()->activeSelf();
    }
    bool Hidden() const {
        return !lower->gameObject()->activeSelf() && !upper->gameObject()->activeSelf() && !rig->gameObject()->activeSelf();
    }

    RecordingMatchServices services;
    CutSceneHost* host = nullptr;
    TMatch* match = nullptr;
    TPTimelineDirector* director = nullptr;
    engine::Canvas* lower = nullptr;
    engine::Canvas* upper = nullptr;
    CameraManager* rig = nullptr;
    engine::ConsoleCapture console;
};

TEST(TPTimelineDirectorRoles, EachActorRoleDressesAsItsPlayerRole) {
    const std::pair<R, int> table[] = {
        {R::eTAR_NONE, -1},
        {R::eTAR_HOME_CATCHER, 0},    {R::eTAR_HOME_PITCHER, 1},  {R::eTAR_HOME_FBMAN, 2},  {R::eTAR_HOME_SBMAN, 3},
        {R::eTAR_HOME_SSMAN, 5},      {R::eTAR_HOME_TBMAN, 4},    {R::eTAR_HOME_BATTER, 9}, {R::eTAR_HOME_RUNNER, 10},
        {R::eTAR_AWAY_CATCHER, 0},    {R::eTAR_AWAY_PITCHER, 1},  {R::eTAR_AWAY_FBMAN, 2},  {R::eTAR_AWAY_SBMAN, 3},
        {R::eTAR_AWAY_SSMAN, 5},      {R::eTAR_AWAY_TBMAN, 4},    {R::eTAR_AWAY_BATTER, 9}, {R::eTAR_AWAY_RUNNER, 10},
        {static_cast<R>(17), -1},     {static_cast<R>(-1), -1}};
    for (const auto& [role, player] : table)
        EXPECT_EQ(static_cast<int>(TPTimelineDirector::ConvertActorRole2PlayerRole(role)), player) << static_cast<int>(role);
}

TEST_F(TPTimelineDirectorTest, ACutSceneHidesTheCanvasesUntilItsTimelineSendsItsEnd) {
    StartMatch();
    AddTemplate({R::eTAR_HOME_PITCHER, R::eTAR_AWAY_BATTER, R::eTAR_HOME_PITCHER, R::eTAR_NONE});
    host->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAKE_TIMELINE));
    GameObject* instance = director->INSTANCE();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->name(), "Timeline_Intro");
    EXPECT_TRUE(Hidden());
    // The event that asks for another cut-scene is refused: only the end may come from a timeline.
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "a timeline may not send eBTC_MAKE_TIMELINE"));
    EXPECT_EQ(director->INSTANCE(), instance);

    // One actor per role in list order: the repeated role dressed twice as the same player, the
    // undressed figure an empty actor.
    const auto& actors = director->ACTOR_LIST();
    ASSERT_EQ(actors.size(), 4u);
    EXPECT_EQ(actors[0]->BASE_OBJECT()->name(), "Figure0");
    EXPECT_EQ(actors[1]->BASE_OBJECT()->name(), "Figure1");
    EXPECT_EQ(actors[2]->BASE_OBJECT()->name(), "Figure2");
    EXPECT_EQ(actors[3]->BASE_OBJECT(), nullptr);
    const PlayerCostumeData* pitcher = match->TPLAY_INFO()->HOME_TEAM()->CURR_PITCHER()->PLAYER_CARD()->COSTUME_INFO();
    const PlayerCostumeData* leadOff = match->TPLAY_INFO()->AWAY_TEAM()->GetBatterLineup(0)->PLAYER_CARD()->COSTUME_INFO();
    const float pitcherScale = Mathf::Lerp(0.93f, 1.09f, pitcher->GetHeight());
    EXPECT_FLOAT_EQ(actors[0]->BASE_OBJECT()->transform()->localScale().x, pitcherScale);
    EXPECT_FLOAT_EQ(actors[2]->BASE_OBJECT()->transform()->localScale().x, pitcherScale);
    EXPECT_FLOAT_EQ(actors[1]->BASE_OBJECT()->transform()->localScale().x, Mathf::Lerp(0.93f, 1.09f, leadOff->GetHeight()));
    Ref<GameObject> figure = actors[0]->BASE_OBJECT();

    // The timeline plays on; at 1 s it activates its end event, which ends the cut-scene.
    engine::PlayerLoop::RunFrames(20);  // 20 steps are well short of 1 s
    EXPECT_TRUE(Hidden());
    engine::PlayerLoop::RunFrames(120);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(director->ACTOR_LIST().empty());
    EXPECT_EQ(director->INSTANCE(), nullptr);
    EXPECT_EQ(figure.get(), nullptr);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "타임라인 이벤트 종료!"));

    // A second cut-scene builds a fresh set of actors.
    ASSERT_TRUE(director->MakeTimeline());
    EXPECT_EQ(director->ACTOR_LIST().size(), 4u);
    EXPECT_NE(director->ACTOR_LIST()[0]->BASE_OBJECT(), nullptr);
    EXPECT_FALSE(director->MakeTimeline());  // not while it plays
    director->TimelineComplete();
    EXPECT_TRUE(Shown());
}

TEST_F(TPTimelineDirectorTest, NoCutSceneStartsWithoutAMatchOrATemplate) {
    AddTemplate({R::eTAR_HOME_PITCHER});
    EXPECT_FALSE(director->MakeTimeline());  // no current match: no line-ups to dress from
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "no current match"));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(director->INSTANCE(), nullptr);

    StartMatch();
    engine::Resources::Remove(TPTimelineDirector::kTemplate);
    EXPECT_FALSE(director->MakeTimeline());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "Timeline_Intro LoadedObject == nul"));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(director->ACTOR_LIST().empty());
}

}  // namespace
}  // namespace ballpark::test

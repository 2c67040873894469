/*
 * Drives the small scene behaviours and the registry slots of R27_GLOBAL and TINFO through a live
 * scene, building game objects, adding one component and watching what activation, destruction or
 * a scene change does to them. Components that act on activation are added to an inactive object,
 * so their fields can be set before SetActive(true) triggers them. Where an object is expected to
 * die, a Ref taken beforehand tells whether it did. Scene clears are followed by one PlayerLoop
 * frame before the survivors are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/BehaviourExt.h"
#include "foundation/BootStrap.h"
#include "foundation/DontDestory.h"
#include "foundation/EventInitializer.h"
#include "foundation/ObjectFinder.h"
#include "net/NetworkClient.h"

namespace ballpark::test {
namespace {

using engine::GameObject;
using engine::Ref;

class BehavioursTest : public RegistryFixture {
public:
    // Compares names among the scene roots only, so children never count. Inactive roots do count,
    // which the boot strap test relies on when it expects 2 after switching one manager off.
    static int CountRoots(const std::string& name) {
        int n = 0;
        for (GameObject* root : engine::Scene::GetRootGameObjects()) n += root->name() == name ? 1 : 0;
        return n;
    }
};

// A play manager that records what reaches it.
class RecordingPlayManager : public engine::Cloneable<RecordingPlayManager, BehaviourExt> {
public:
    void OnClick(int32_t iButton) override { calls.push_back("click " + std::to_string(iButton)); }
    void OnClick(int32_t iButton, int32_t iValue) override {
        calls.push_back("click " + std::to_string(iButton) + " " + std::to_string(iValue));
    }
    void OnValueChange(int32_t, bool bOn) override { calls.push_back(bOn ? "toggle on" : "toggle off"); }
    void OnValueChange(int32_t, int32_t iValue) override { calls.push_back("item " + std::to_string(iValue)); }
    // std::to_string prints a float with six decimals, so 0.5f is recorded as "slider 0.500000";
    // the stick position below follows the same rule.
    void OnValueChange(int32_t, float fValue) override { calls.push_back("slider " + std::to_string(fValue)); }
    void OnValueChange(int32_t, const std::string& text) override { calls.push_back("text " + text); }
    void OnEnterModule(int32_t eState) override { calls.push_back("state " + std::to_string(eState)); }
    // Records only whether a payload came along, not its value: an empty std::any gives " none",
    // any held value " obj".
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override {
        calls.push_back("event " + std::to_string(ePlayEvent) + (tbeObj.has_value() ? " obj" : " none"));
    }
    void OnStickChange(ZONESTICK_TYPE eStickType, const Vector2& v2Pos) override {
        calls.push_back("stick " + std::to_string(static_cast<int>(eStickType)) + " " + std::to_string(v2Pos.x));
    }
    void OnStickDownUPChange(ZONESTICK_TYPE, bool bDown) override { calls.push_back(bDown ? "down" : "up"); }
    std::vector<std::string> calls;
};

TEST_F(BehavioursTest, PlayManagerReceivesEveryNotification) {
    auto* manager = GameObject::Create("root")->AddComponent<RecordingPlayManager>();
    // The same object goes into both registries, and the calls below arrive through either getter,
    // so one list collects them in call order.
    R27_GLOBAL::TPLAY_MANAGER(manager);
    TINFO::PMANAGER(manager);
    BehaviourExt* pm = R27_GLOBAL::TPLAY_MANAGER();
    ASSERT_EQ(pm, manager);
    pm->OnClick(56);
    pm->OnClick(57, 3);
    pm->OnValueChange(1, true);
    pm->OnValueChange(1, 4);
    pm->OnValueChange(1, 0.5f);
    // The std::string is spelled out because a bare literal is a const char*, which converts to
    // bool in preference to std::string and would pick the toggle overload.
    pm->OnValueChange(1, std::string("abc"));
    pm->OnEnterModule(12);
    TINFO::PMANAGER()->OnPlayEvent(7, std::any());
    pm->OnPlayEvent(8, std::any(1));
    pm->OnStickChange(ZONESTICK_TYPE::eZST_ACTION_BAT_POS, Vector2(1.0f, 2.0f));
    pm->OnStickDownUPChange(ZONESTICK_TYPE::eZST_ACTION_BAT_POS, false);
    EXPECT_EQ(manager->calls,
              (std::vector<std::string>{"click 56", "click 57 3", "toggle on", "item 4", "slider 0.500000", "text abc",
                                        "state 12", "event 7 none", "event 8 obj", "stick 4 1.000000", "up"}));

    // Neither registry is cleared by hand: once the object is destroyed, both getters must answer
    // null instead of a dangling pointer.
    engine::Destroy(manager->gameObject());
    EXPECT_EQ(R27_GLOBAL::TPLAY_MANAGER(), nullptr);
    EXPECT_EQ(TINFO::PMANAGER(), nullptr);
}

TEST_F(BehavioursTest, DontDestoryKeepsTopLevelObjectsOnly) {
    GameObject* keep = GameObject::Create("keep");
    keep->AddComponent<DontDestory>();
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    // The child carries the same component as "keep" but has a parent, so it goes down with that
    // parent when the scene is cleared.
    child->AddComponent<DontDestory>();
    // The refs are taken while both objects live; afterwards they test false for a destroyed
    // object, which a raw pointer could not show.
    Ref<GameObject> childRef(child);
    Ref<GameObject> keepRef(keep);

    engine::Scene::Clear();
    engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(CountRoots("parent"), 0);
}

TEST_F(BehavioursTest, BootStrapCreatesTheNetworkManagerOnceAndRemovesItself) {
    GameObject* templ = GameObject::CreateTemplate("NetworkTemplate");
    templ->AddComponent<NetworkClient>();

    auto run = [&](bool withTemplate) {
        GameObject* boot = GameObject::Create("BootStrap");
        // Kept inactive while the component is added, otherwise Awake would run before
        // m_NetworkManager is assigned.
        boot->SetActive(false);
        auto* bootstrap = boot->AddComponent<BootStrap>();
        if (withTemplate) bootstrap->m_NetworkManager = templ;
        Ref<GameObject> bootRef(boot);
        boot->SetActive(true);  // Awake
        // No frame runs in between, so the boot object has to be gone by the time SetActive
        // returns, with or without a template.
        EXPECT_FALSE(bootRef);
    };

    run(false);
    EXPECT_EQ(CountRoots("NetworkManager"), 0);

    run(true);
    ASSERT_EQ(CountRoots("NetworkManager"), 1);
    // The manager is found as "NetworkManager" although its template is called "NetworkTemplate",
    // so the copy is renamed.
    GameObject* manager = GameObject::Find("NetworkManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->GetComponent<NetworkClient>(), nullptr);

    run(true);  // one exists already: nothing new
    EXPECT_EQ(CountRoots("NetworkManager"), 1);

    engine::Scene::Clear();  // the manager survives scene changes
    engine::PlayerLoop::RunFrame();
    // Compares the pointer as well as the name: the same object must have survived, not a newly
    // made one.
    EXPECT_EQ(GameObject::Find("NetworkManager"), manager);

    manager->SetActive(false);  // an inactive one is not found: a second is made
    run(true);
    EXPECT_EQ(CountRoots("NetworkManager"), 2);
}

TEST_F(BehavioursTest, EventInitializerSwitchesItsObjectsEachTimeItIsShown) {
    GameObject* on = GameObject::Create("on");
    GameObject* off = GameObject::Create("off");
    GameObject* panel = GameObject::Create("panel");
    panel->SetActive(false);
    auto* init = panel->AddComponent<EventInitializer>();
    init->m_ActiveObject = on;
    init->m_DeActiveObject = off;
    on->SetActive(false);

    // The second pass shows that the switch happens at each activation and not just the first. The
    // end of the pass puts both objects back in the opposite state, so the next pass has something
    // to change.
    for (int shown = 0; shown < 2; ++shown) {
        panel->SetActive(true);
        EXPECT_TRUE(on->activeSelf());
        EXPECT_FALSE(off->activeSelf());
        panel->SetActive(false);
        on->SetActive(false);
        off->SetActive(true);
    }

    // Unset objects are skipped.
    init->m_ActiveObject = nullptr;
    // The loop left "on" inactive and "off" active. With m_ActiveObject unset, "on" stays as it
    // was while "off" is still switched off.
    panel->SetActive(true);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

TEST_F(BehavioursTest, ObjectFinderIndexesDescendantsFirstNameWins) {
    GameObject* model = GameObject::Create("model");
    GameObject* hips = GameObject::Create("Hips", model->transform());
    GameObject* spine = GameObject::Create("Spine", hips->transform());
    // This "Hand" lies three levels down, the next one directly under the model. Expecting the
    // deep one fixes the walk as depth first in child order; a level-by-level walk would find the
    // shallow one.
    GameObject* firstHand = GameObject::Create("Hand", spine->transform());
    GameObject::Create("Hand", model->transform());
    auto* finder = model->AddComponent<ObjectFinder>();

    EXPECT_EQ(finder->FindObject("Hips"), nullptr);  // before Initialize
    finder->Initialize();
    EXPECT_EQ(finder->FindObject("Hand"), firstHand);
    EXPECT_EQ(finder->FindObject("Spine"), spine);
    EXPECT_EQ(finder->FindObject("model"), nullptr);  // the root itself is not a descendant
    EXPECT_EQ(console.Count(), 0u);                   // the duplicate is not shown

    // AddValue replaces an entry that exists, the opposite of Initialize, where the first name
    // wins.
    finder->AddValue("Hand", hips);
    EXPECT_EQ(finder->FindObject("Hand"), hips);
    // Clear empties the index but keeps it, so HasIndex stays true; Destroy drops it, and
    // Initialize can build it again from the same children.
    finder->Clear();
    EXPECT_EQ(finder->FindObject("Spine"), nullptr);
    EXPECT_TRUE(finder->HasIndex());
    finder->Destroy();
    EXPECT_FALSE(finder->HasIndex());
    finder->Initialize();
    EXPECT_EQ(finder->FindObject("Spine"), spine);
}

}  // namespace
}  // namespace ballpark::test

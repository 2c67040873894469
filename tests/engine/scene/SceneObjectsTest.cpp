/*
 * Exercises the scene's object model: activation callbacks, delayed and immediate destruction,
 * deep copies, scene loads, lookups by type and handles that notice when their target is gone.
 * Probe writes its callbacks into g_log and counts destructor runs in g_freed, so a test can
 * compare the order of events and tell a marked object from a freed one. Tests build a small tree,
 * often clear the log to drop the callbacks of the setup, act, then compare. Destroy leaves the
 * object in memory until Scene::EndOfFrame, so that call separates the two halves of many checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Both are globals because a probe's destructor and callbacks must be able to write after the test
// has lost its pointer to the probe.
std::vector<std::string> g_log;
int g_freed = 0;

// Logs every callback as "<id>:<callback>".
class Probe : public Cloneable<Probe> {
public:
    std::string id = "probe";
    int counter = 0;
    // Instantiate redirects these handles to the copies when they point into the copied tree, and
    // keeps them when they point outside it.
    Ref<GameObject> target;
    Ref<Probe> peer;
    // Stays null if the object had no child when Awake ran. After Instantiate it therefore tells
    // whether the children were in place before the callbacks began.
    Transform* seenChildInAwake = nullptr;

    // Counts the real release of memory, which OnDestroy in the log does not prove by itself.
    ~Probe() override { ++g_freed; }
    void Awake() override {
        g_log.push_back(id + ":Awake");
        if (transform()->childCount() > 0) seenChildInAwake = transform()->GetChild(0);
    }
    void OnEnable() override { g_log.push_back(id + ":OnEnable"); }
    void Start() override { g_log.push_back(id + ":Start"); }
    void OnDisable() override { g_log.push_back(id + ":OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ":OnDestroy"); }
};

// Has no callbacks, so it can be added, copied and looked up without touching g_log.
class Marker : public Cloneable<Marker> {
public:
    int value = 0;
};

class SceneObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the log and the counter are cleared, because freeing leftover
        // probes runs ~Probe and would raise g_freed again.
        Scene::Reset();
        Time::Reset();
        g_log.clear();
        g_freed = 0;
    }
    void TearDown() override { Scene::Reset(); }

    // Under an inactive parent or a template Awake has not run yet when the id is set, so the
    // later callbacks log the given id instead of "probe".
    static Probe* AddProbe(GameObject* go, const std::string& id) {
        auto* p = go->AddComponent<Probe>();
        p->id = id;  // set after AddComponent: Awake of an active object has already logged "probe"
        return p;
    }
};

TEST_F(SceneObjectsTest, AwakeAndOnEnableFollowActivation) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Probe>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"probe:Awake", "probe:OnEnable"}));

    g_log.clear();
    GameObject* parent = GameObject::Create("parent");
    // The parent is switched off before the child gets its component, so Awake is held back
    // although the child itself is active.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    Probe* p = child->AddComponent<Probe>();
    EXPECT_TRUE(g_log.empty());  // inactive in the hierarchy: nothing yet
    // Awake is still to come, so it will log "c" and not the default id.
    p->id = "c";
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    // Switching off and on again adds OnDisable and OnEnable but no second Awake: Awake runs once
    // in a component's life.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));

    g_log.clear();
    p->enabled(false);
    p->enabled(false);  // no change, no call
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:OnDisable"}));
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:OnDisable"}));  // disabled: no OnEnable
    EXPECT_FALSE(p->isActiveAndEnabled());
}

TEST_F(SceneObjectsTest, DisabledBehaviourIsAwokenButNotEnabled) {
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    Probe* p = holder->AddComponent<Probe>();
    // The behaviour has not been enabled yet, so disabling it logs no OnDisable. Activation then
    // gives Awake alone, and OnEnable waits for enabled(true).
    p->enabled(false);
    holder->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"probe:Awake"}));
    p->enabled(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"probe:Awake", "probe:OnEnable"}));
}

TEST_F(SceneObjectsTest, DestroyMarksAtOnceAndFreesAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = GameObject::Create("victim", parent->transform());
    GameObject* child = GameObject::Create("child", go->transform());
    Probe* p = AddProbe(child, "p");
    // The handles are taken before the Destroy, to show that existing ones turn empty without
    // being assigned.
    Ref<GameObject> goRef = go;
    Ref<Probe> probeRef = p;
    Ref<GameObject> childRef = child;
    // Drops Awake and OnEnable of the setup, so the log checks below see only what destruction
    // causes.
    g_log.clear();

    Destroy(go);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(childRef);  // the whole subtree at once
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(goRef.get(), nullptr);
    // Going through an empty handle throws, while get() above just returns null. The raw pointer p
    // would give no such check.
    EXPECT_THROW(probeRef->counter++, MissingReferenceException);
    EXPECT_EQ(parent->transform()->childCount(), 0);  // detached at once
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
    EXPECT_EQ(g_freed, 0);  // ... but still in memory
    EXPECT_TRUE(g_log.empty());

    // The callbacks run here, not in Destroy: OnDisable first, then OnDestroy, then the memory is
    // released. Of three objects only the parent is left.
    Scene::EndOfFrame();
    EXPECT_EQ(g_freed, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
    EXPECT_EQ(Scene::objectCount(), 1);

    Destroy(goRef);    // an empty handle: nothing
    Destroy(nullptr);  // nothing
    Scene::EndOfFrame();
}

TEST_F(SceneObjectsTest, DestroyComponentAndDestroyImmediate) {
    GameObject* go = GameObject::Create("go");
    Probe* p = AddProbe(go, "p");
    Marker* m = go->AddComponent<Marker>();
    g_log.clear();
    Destroy(p);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);  // lookups skip marked components
    EXPECT_EQ(go->GetComponent<Marker>(), m);
    Scene::EndOfFrame();
    EXPECT_EQ(g_freed, 1);
    // The Transform and the Marker remain. The count is read after the end of the frame, when the
    // marked probe has left the list.
    EXPECT_EQ(go->components().size(), 2u);

    Probe* q = AddProbe(go, "q");
    g_log.clear();
    Ref<Probe> qRef = q;
    // Callbacks and release both happen inside this call, so g_freed goes from 1 to 2 with no end
    // of frame.
    DestroyImmediate(q);
    EXPECT_EQ(g_freed, 2);
    EXPECT_FALSE(qRef);
    EXPECT_EQ(g_log, (std::vector<std::string>{"q:OnDisable", "q:OnDestroy"}));

    // This third probe brings g_freed to 3. The end of frame after DestroyImmediate must leave it
    // at 3, since the pending entry for the same object may not free it again.
    AddProbe(go, "r");
    Destroy(go);           // pending ...
    DestroyImmediate(go);  // ... and finished now: freed once
    EXPECT_EQ(g_freed, 3);
    Scene::EndOfFrame();
    EXPECT_EQ(g_freed, 3);
    EXPECT_EQ(Scene::objectCount(), 0);
}

TEST_F(SceneObjectsTest, TransformsCannotBeDestroyed) {
    GameObject* go = GameObject::Create("go");
    // A Transform goes only with its object, so both ways of destroying it are refused with an
    // exception.
    EXPECT_THROW(Destroy(go->transform()), std::invalid_argument);
    EXPECT_THROW(DestroyImmediate(go->transform()), std::invalid_argument);
}

TEST_F(SceneObjectsTest, DestroyedObjectsRefuseNewParts) {
    GameObject* go = GameObject::Create("go");
    GameObject* other = GameObject::Create("other");
    // The raw pointer go may still be used below, because the object is only marked and no end of
    // frame runs inside this test. After Scene::EndOfFrame it would dangle.
    Destroy(go);
    EXPECT_THROW(go->AddComponent<Marker>(), MissingReferenceException);
    // The refusal concerns the new parent: other is alive, but it may not be hung under a marked
    // object.
    EXPECT_THROW(other->transform()->SetParent(go->transform()), MissingReferenceException);
    EXPECT_THROW(Instantiate(go), MissingReferenceException);
    EXPECT_THROW(GameObject::Create("x", go->transform()), MissingReferenceException);
}

TEST_F(SceneObjectsTest, InstantiateDeepCopiesComponentsAndChildren) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* templ = GameObject::CreateTemplate("Ball");
    templ->tag("Ball");
    templ->layer(9);
    Probe* rootProbe = AddProbe(templ, "root");
    // Made with the ordinary Create, yet it counts as part of the template through its parent: the
    // probe added to it below logs nothing.
    GameObject* shadow = GameObject::Create("PShadow", templ->transform());
    shadow->transform()->localPosition({0, -1, 0});
    GameObject* hidden = GameObject::Create("Hidden", templ->transform());
    // Checks that an object's own inactive flag is copied too, and that it stays in second place
    // among the children.
    hidden->SetActive(false);
    Probe* shadowProbe = AddProbe(shadow, "shadow");
    shadow->AddComponent<Marker>()->value = 7;
    rootProbe->counter = 42;
    rootProbe->target = shadow;          // inside the tree: remapped
    rootProbe->peer = shadowProbe;       // inside the tree: remapped
    shadowProbe->target = outside;       // outside: kept
    EXPECT_TRUE(g_log.empty());          // templates get no callbacks

    GameObject* copy = Instantiate(templ);
    ASSERT_NE(copy, templ);
    EXPECT_EQ(copy->name(), "Ball(Clone)");
    EXPECT_EQ(copy->tag(), "Ball");
    EXPECT_EQ(copy->layer(), 9);
    EXPECT_FALSE(copy->isTemplate());
    ASSERT_EQ(copy->transform()->childCount(), 2);
    // Children keep their order in the copy, so index 0 is PShadow and index 1 is Hidden.
    GameObject* copyShadow = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copyShadow->name(), "PShadow");
    EXPECT_EQ(copy->transform()->GetChild(1)->gameObject()->name(), "Hidden");
    EXPECT_FALSE(copy->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_EQ(copyShadow->transform()->localPosition().y, -1.0f);

    Probe* cp = copy->GetComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_NE(cp, rootProbe);
    EXPECT_EQ(cp->counter, 42);
    EXPECT_EQ(cp->id, "root");
    // The original pointed at shadow, so the copy must point at copyShadow. A plain member copy
    // would still lead back into the template.
    EXPECT_EQ(cp->target.get(), copyShadow);
    EXPECT_EQ(cp->peer.get(), copyShadow->GetComponent<Probe>());
    EXPECT_EQ(copyShadow->GetComponent<Probe>()->target.get(), outside);
    EXPECT_EQ(copyShadow->GetComponent<Marker>()->value, 7);
    EXPECT_EQ(cp->gameObject(), copy);
    // Awake ran once the whole copy existed, root first.
    EXPECT_EQ(cp->seenChildInAwake, copyShadow->transform());
    // An object gets Awake and OnEnable together before its child gets either. The template's
    // probes add nothing, although they carry the same ids.
    EXPECT_EQ(g_log, (std::vector<std::string>{"root:Awake", "root:OnEnable", "shadow:Awake", "shadow:OnEnable"}));

    cp->counter = 1;  // the template is untouched
    EXPECT_EQ(rootProbe->counter, 42);
    // Remapping works on the copy's handles only; those of the template still lead to its own
    // child.
    EXPECT_EQ(rootProbe->target.get(), shadow);
}

TEST_F(SceneObjectsTest, InstantiatePlacements) {
    GameObject* templ = GameObject::CreateTemplate("T");
    templ->transform()->localPosition({1, 0, 0});
    Transform* parent = GameObject::Create("parent")->transform();
    // The parent sits at height 10 and the template at height 0, so the heights below tell whether
    // a copy kept its local or its world position.
    parent->position({0, 10, 0});

    GameObject* asRoot = Instantiate(templ);
    EXPECT_EQ(asRoot->transform()->parent(), nullptr);
    EXPECT_EQ(asRoot->transform()->position().x, 1.0f);

    // Without the flag the local position is kept, so the copy moves with the parent: world y is
    // 10 + 0 = 10.
    GameObject* local = Instantiate(templ, parent);
    EXPECT_EQ(local->transform()->parent(), parent);
    EXPECT_EQ(local->transform()->localPosition().x, 1.0f);
    EXPECT_EQ(local->transform()->position().y, 10.0f);

    // With the flag the world position is kept instead: world y stays 0, which makes local y 0 -
    // 10 = -10.
    GameObject* world = Instantiate(templ, parent, true);
    EXPECT_EQ(world->transform()->position().y, 0.0f);
    EXPECT_EQ(world->transform()->localPosition().y, -10.0f);

    GameObject* given = Instantiate(templ, Vector3{0, 0, 5}, Quaternion::identity(), parent);
    EXPECT_EQ(given->transform()->position().z, 5.0f);
    EXPECT_EQ(given->transform()->parent(), parent);

    // Added only now, so the copies made above have no Marker and the one below is the first to
    // carry it.
    Marker* m = templ->AddComponent<Marker>();
    m->value = 3;
    // The result is the matching component on the new object, not the object itself, so the caller
    // reaches the copy through gameObject().
    Marker* mc = Instantiate(m);  // copying a component copies its whole object
    EXPECT_NE(mc, m);
    EXPECT_EQ(mc->value, 3);
    EXPECT_EQ(mc->gameObject()->name(), "T(Clone)");
}

TEST_F(SceneObjectsTest, InstantiateOfAnInactiveOriginalStaysQuiet) {
    GameObject* templ = GameObject::CreateTemplate("T");
    templ->SetActive(false);
    AddProbe(templ, "t");
    GameObject* copy = Instantiate(templ);
    EXPECT_TRUE(g_log.empty());
    // The copy inherits the inactive flag of its original, so its callbacks wait for this first
    // activation.
    copy->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"t:Awake", "t:OnEnable"}));
}

TEST_F(SceneObjectsTest, LoadSceneKeepsOnlyDontDestroyOnLoadRoots) {
    GameObject* kept = GameObject::Create("NetworkManager");
    DontDestroyOnLoad(kept);
    GameObject* parent = GameObject::Create("SceneRoot");
    GameObject* child = GameObject::Create("ChildMarked", parent->transform());
    // The child is marked here, but the load goes by roots, and its root was not marked.
    DontDestroyOnLoad(child);  // not a root: ignored, goes with its scene
    GameObject* templ = GameObject::CreateTemplate("T");
    Ref<GameObject> parentRef = parent, childRef = child, keptRef = kept, templRef = templ;

    int built = 0;
    Scene::RegisterScene("Main", [&] {
        ++built;
        GameObject::Create("MainRoot");
    });
    // Runs the builder before returning, unlike the asynchronous load, so the name and the count
    // can be checked with no frame in between.
    Scene::LoadScene("Main");
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Scene::name(), "Main");
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(templRef);
    // The handles above already read as they should before this. The lists and counts below are
    // taken after the old scene's objects have been released.
    Scene::EndOfFrame();
    std::vector<std::string> roots;
    for (GameObject* go : Scene::GetRootGameObjects()) roots.push_back(go->name());
    // The kept object comes before the root the builder made. The template is absent here,
    // although objectCount includes it.
    EXPECT_EQ(roots, (std::vector<std::string>{"NetworkManager", "MainRoot"}));
    EXPECT_EQ(Scene::objectCount(), 3);  // kept, MainRoot, template

    EXPECT_THROW(Scene::LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(SceneObjectsTest, ChildComponentLookups) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* c = GameObject::Create("c", root->transform());
    Marker* mb = b->AddComponent<Marker>();
    Marker* mc = c->AddComponent<Marker>();
    // The tree is root with children a and c, and b below a. Switching off a hides b while c stays
    // visible.
    a->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Marker>(), mc);  // b is under an inactive object
    // The search goes depth first: the subtree of a is finished before c, so b is found first
    // although it lies deeper.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), mb);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{mc}));
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{mb, mc}));
    // The active check covers the object the search starts from, not only those below it.
    EXPECT_EQ(mb->GetComponentInChildren<Marker>(), nullptr);  // inactive itself
    EXPECT_EQ(c->GetComponents<Component>().size(), 2u);       // Transform and Marker
}

// A family for lookups by type: a base without a Cloneable, an interface beside the component
// base, a type derived from a concrete one without a Cloneable of its own, and many unrelated types.
class Shape : public Behaviour {
protected:
    // Protected constructors keep a plain Shape from being created, while derived types can still
    // be built and copied through it.
    Shape() = default;
    Shape(const Shape&) = default;
};
class Round : public Cloneable<Round, Shape> {};
class Square : public Cloneable<Square, Shape> {};
// Has no tie to the component classes, so a lookup by it must look at the whole component and not
// only along its chain of component bases.
class Labelled {
public:
    virtual ~Labelled() = default;
    std::string label = "label";
};
class LabelledRound : public Cloneable<LabelledRound, Round>, public Labelled {};
class Oval : public Round {};
// Each N gives a separate type with no relation to the others, a cheap way to put many types on
// one object.
template <int N>
class Numbered : public Cloneable<Numbered<N>> {};

// The comma fold adds one component per number, in rising order.
template <int... N>
void AddNumbered(GameObject* go, std::integer_sequence<int, N...>) {
    (go->AddComponent<Numbered<N>>(), ...);
}
template <int... N>
int CountNumbered(GameObject* go, std::integer_sequence<int, N...>) {
    // Adds up one true or false per type, so 40 means that no lookup failed. A + fold needs at
    // least one number in the sequence.
    return ((go->GetComponent<Numbered<N>>() != nullptr) + ...);
}

TEST_F(SceneObjectsTest, LookupsByTypeFindBasesInterfacesAndExactTypesAlike) {
    GameObject* go = GameObject::Create("go");
    auto* square = go->AddComponent<Square>();
    auto* labelled = go->AddComponent<LabelledRound>();
    auto* oval = go->AddComponent<Oval>();
    GameObject* many = GameObject::Create("many");
    constexpr auto kMany = std::make_integer_sequence<int, 40>();
    AddNumbered(many, kMany);
    for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from what the first learnt
        SCOPED_TRACE(pass);
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
        // A lookup returns the first match in the order of adding: square for Shape, and labelled,
        // not oval, for Round.
        EXPECT_EQ(go->GetComponent<Shape>(), square);
        EXPECT_EQ(go->GetComponent<Round>(), labelled);
        EXPECT_EQ(go->GetComponent<Oval>(), oval);
        EXPECT_EQ(go->GetComponents<Round>(), (std::vector<Round*>{labelled, oval}));
        // The object has four components, but its Transform is not a Behaviour.
        EXPECT_EQ(go->GetComponents<Behaviour>().size(), 3u);
        Labelled* asLabel = go->GetComponent<Labelled>();
        // Labelled is the second base, so its part may lie at another address than the component.
        // The cast gives the adjusted pointer that the lookup must return too.
        ASSERT_EQ(asLabel, static_cast<Labelled*>(labelled));
        EXPECT_EQ(asLabel->label, "label");
        EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
        // The other object holds a Numbered<3>; what was learnt there must not leak into the
        // answer for this one.
        EXPECT_EQ(go->GetComponent<Numbered<3>>(), nullptr);
        EXPECT_EQ(CountNumbered(many, kMany), 40);
        EXPECT_EQ(many->GetComponent<Shape>(), nullptr);
        EXPECT_EQ(many->GetComponents<Behaviour>().size(), 40u);
    }
}

TEST_F(SceneObjectsTest, LookupsDuringAStepSeeComponentsRemovedAndAddedInIt) {
    struct Looker : Cloneable<Looker> {
        std::vector<std::string> seen;
        void Note(const std::string& when) {
            // An entry reads as moment, number of shapes, whether a Round is found, whether a
            // Labelled is found. With Square and LabelledRound present that is
            // "start:2:round:label".
            seen.push_back(when + ":" + std::to_string(GetComponents<Shape>().size()) + ":" +
                           (GetComponent<Round>() ? "round" : "-") + ":" + (GetComponent<Labelled>() ? "label" : "-"));
        }
        void Update() override {
            Note("start");
            // Only marked, but already skipped by lookups: one shape is left, and Round and
            // Labelled are gone with it, since Square is neither.
            Destroy(GetComponent<LabelledRound>());
            Note("destroyed");
            // Frees another component while this object's Update is running, so the count falls to
            // 0 in the middle of the step.
            DestroyImmediate(GetComponent<Square>());
            Note("freed");
            // The new component is found in the same step, without waiting for the next frame. It
            // is a Round but no Labelled, hence "added:1:round:-".
            gameObject()->AddComponent<Round>();
            Note("added");
        }
    };
    Time::UseVirtualClock(0.25);
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Square>();
    go->AddComponent<LabelledRound>();
    auto* looker = go->AddComponent<Looker>();
    PlayerLoop::RunFrame();
    EXPECT_EQ(looker->seen, (std::vector<std::string>{"start:2:round:label", "destroyed:1:-:-", "freed:0:-:-",
                                                      "added:1:round:-"}));
    EXPECT_EQ(go->components().size(), 3u);  // Transform, Looker and the new Round
}

TEST_F(SceneObjectsTest, RefsConvertAndCompare) {
    GameObject* go = GameObject::Create("go");
    Marker* m = go->AddComponent<Marker>();
    Ref<Marker> r = m;
    // A handle converts to a handle of a base type and still refers to the same object.
    Ref<Component> base = r;
    Ref<Marker> empty;
    EXPECT_TRUE(r);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(r == m);
    EXPECT_TRUE(base.get() == m);
    EXPECT_TRUE(empty == nullptr);
    Marker* raw = r;
    EXPECT_EQ(raw, m);
    // A handle that was never set throws the same exception as one whose target was destroyed.
    EXPECT_THROW(empty->value = 1, MissingReferenceException);
    Scene::Reset();  // freed without Destroy: the handle reads empty too
    EXPECT_FALSE(r);
}

}  // namespace

/*
 * Checks the tree of game objects: sibling order, lookup by path or name, world and local
 * transform values, and the rules for changing parents. Objects are created in a static scene,
 * either as roots or under a given transform, and the tests then compare names, pointers or
 * coordinates. Since the scene is shared, it is reset around each test, which keeps root lists and
 * name searches from seeing another test's objects. Transform lookups start from one node and see
 * inactive children, whereas GameObject::Find covers the active scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class SceneHierarchyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
    }
    void TearDown() override { Scene::Reset(); }

    // Reads the children by index, so the result shows sibling order as well as membership.
    static std::vector<std::string> ChildNames(const Transform* t) {
        std::vector<std::string> names;
        for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
        return names;
    }
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (GameObject* go : Scene::GetRootGameObjects()) names.push_back(go->name());
        return names;
    }
    // Compares each component within 1e-5, as rotations leave small rounding errors that an exact
    // comparison would reject.
    static void ExpectNear(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
    }
};

TEST_F(SceneHierarchyTest, ChildrenKeepTheirOrderAndSiblingIndex) {
    GameObject* parent = GameObject::Create("parent");
    Transform* p = parent->transform();
    // A new child is appended after its siblings, which gives the starting order a, b, c, d.
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, p);
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"a", "b", "c", "d"}));

    p->Find("d")->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"d", "a", "b", "c"}));
    p->Find("a")->SetAsLastSibling();
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"d", "b", "c", "a"}));
    // The index is the place after the move: taking "c" out of d, b, c, a leaves d, b, a, and
    // inserting at 1 gives d, c, b, a.
    p->Find("c")->SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"d", "c", "b", "a"}));
    p->Find("d")->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"c", "b", "a", "d"}));
    EXPECT_EQ(p->Find("a")->GetSiblingIndex(), 2);
    // Four children make 0 to 3 the valid indices. GetChild throws outside them, unlike
    // SetSiblingIndex, which clamps.
    EXPECT_THROW(p->GetChild(4), std::out_of_range);
    EXPECT_THROW(p->GetChild(-1), std::out_of_range);
}

TEST_F(SceneHierarchyTest, RootsAreOrderedToo) {
    GameObject::Create("one");
    GameObject::Create("two");
    GameObject* pool = GameObject::Create("OBJ_POOL");
    // Sibling calls work on an object without a parent too; they then order the scene's root list.
    pool->transform()->SetAsFirstSibling();
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"OBJ_POOL", "one", "two"}));
    EXPECT_EQ(pool->transform()->GetSiblingIndex(), 0);
    GameObject* child = GameObject::Create("child", pool->transform());
    child->transform()->SetParent(nullptr);  // becomes the last root
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"OBJ_POOL", "one", "two", "child"}));
}

TEST_F(SceneHierarchyTest, TransformFindFollowsRelativePaths) {
    GameObject* root = GameObject::Create("root");
    Transform* r = root->transform();
    Transform* a1 = GameObject::Create("a", r)->transform();  // first "a" has no "b"
    GameObject::Create("x", a1);
    Transform* a2 = GameObject::Create("a", r)->transform();
    Transform* b = GameObject::Create("b", a2)->transform();
    Transform* c = GameObject::Create("c", b)->transform();
    b->gameObject()->SetActive(false);  // inactive children are found by a transform's Find

    struct Case { const char* path; const Transform* expected; };
    // "a/b" must go on to the second "a" after the first one turns out to have no "b", while plain
    // "a" gives the first. "b" alone is null because it is no direct child of the root, and an
    // empty part, as in "a//b" or "a/b/", matches nothing.
    for (Case k : {Case{"a", a1}, Case{"a/b", b}, Case{"a/b/c", c}, Case{"a/x", a1->Find("x")}, Case{"b", nullptr},
                   Case{"", nullptr}, Case{"a//b", nullptr}, Case{"a/b/", nullptr}, Case{"zz", nullptr}}) {
        EXPECT_EQ(r->Find(k.path), k.expected) << '"' << k.path << '"';
    }
    // The path counts from the transform it is called on, so the same "c" is reached without the
    // leading "a".
    EXPECT_EQ(a2->Find("b/c"), c);
}

TEST_F(SceneHierarchyTest, FindDescendantSearchesDepthFirstInSiblingOrder) {
    // panel
    //   Left            (inactive)
    //     Deep
    //       FingerAni   <- the first in depth-first order
    //   FingerAni       <- nearer the panel, but in a later branch
    //   Right
    //     FingerAni
    Transform* panel = GameObject::Create("FingerAni")->transform();  // the start itself is not tested
    Transform* left = GameObject::Create("Left", panel)->transform();
    Transform* deep = GameObject::Create("Deep", left)->transform();
    Transform* first = GameObject::Create("FingerAni", deep)->transform();
    Transform* shallow = GameObject::Create("FingerAni", panel)->transform();
    Transform* right = GameObject::Create("Right", panel)->transform();
    Transform* inRight = GameObject::Create("FingerAni", right)->transform();
    // Deactivating the branch must not change the results: the first match still lies inside it.
    left->gameObject()->SetActive(false);

    EXPECT_EQ(panel->FindDescendant("FingerAni"), first);
    EXPECT_EQ(panel->FindDescendant("Deep"), deep);
    EXPECT_EQ(right->FindDescendant("FingerAni"), inRight);
    EXPECT_EQ(deep->FindDescendant("FingerAni"), first);
    EXPECT_EQ(first->FindDescendant("FingerAni"), nullptr);  // no children
    EXPECT_EQ(panel->FindDescendant("Select"), nullptr);
    EXPECT_EQ(panel->FindDescendant(""), nullptr);
    // The search goes by current names. With this one renamed, the next match in order is the
    // panel's direct child, ahead of the one under "Right".
    first->gameObject()->name("Other");
    EXPECT_EQ(panel->FindDescendant("FingerAni"), shallow);
}

TEST_F(SceneHierarchyTest, GameObjectFindSeesActiveObjectsOnly) {
    GameObject* gm = GameObject::Create("GameManager");
    GameObject* net = GameObject::Create("NetworkManager", gm->transform());
    GameObject* hidden = GameObject::Create("Hidden");
    GameObject* under = GameObject::Create("UnderHidden", hidden->transform());
    // Only the parent is switched off. "UnderHidden" keeps its own flag, yet it is not found
    // either, as an inactive ancestor hides it.
    hidden->SetActive(false);

    struct Case { const char* query; GameObject* expected; };
    // A single name matches at any depth, so "NetworkManager" is found below its parent. With
    // slashes the order counts, from parent to child, and a leading slash is accepted.
    for (Case k : {Case{"GameManager/NetworkManager", net}, Case{"/GameManager/NetworkManager", net},
                   Case{"NetworkManager", net}, Case{"GameManager", gm}, Case{"Hidden", nullptr},
                   Case{"UnderHidden", nullptr}, Case{"Hidden/UnderHidden", nullptr},
                   Case{"NetworkManager/GameManager", nullptr}, Case{"", nullptr}}) {
        EXPECT_EQ(GameObject::Find(k.query), k.expected) << '"' << k.query << '"';
    }
    hidden->SetActive(true);
    EXPECT_EQ(GameObject::Find("Hidden/UnderHidden"), under);
    // A template is kept out of the scene search, although it was not deactivated here.
    GameObject::CreateTemplate("Template");
    EXPECT_EQ(GameObject::Find("Template"), nullptr);
}

TEST_F(SceneHierarchyTest, WorldValuesComposeTheParentChain) {
    Transform* p = GameObject::Create("p")->transform();
    p->position({1, 2, 3});
    p->rotation(Quaternion::Euler(0, 90, 0));
    p->localScale({2, 2, 2});
    Transform* c = GameObject::Create("c", p)->transform();
    c->localPosition({1, 0, 0});

    // The child's local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved by (1, 2,
    // 3), which gives (1, 2, 1).
    ExpectNear(c->position(), {1, 2, 1});  // +90 about y takes +x to -z
    ExpectNear(c->forward(), {1, 0, 0});
    // A direction is only rotated and keeps its length. TransformVector also applies the scale,
    // hence the 2 in the next check, and neither adds the position.
    ExpectNear(p->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(p->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(p->InverseTransformPoint(c->position()), {1, 0, 0});
    ExpectNear(p->localToWorldMatrix().MultiplyPoint({1, 0, 0}), c->position());
    ExpectNear(p->worldToLocalMatrix().MultiplyPoint({1, 2, 1}), {1, 0, 0});
    ExpectNear(c->lossyScale(), {2, 2, 2});

    c->position({1, 2, 5});  // world set: local follows
    // The steps run backwards: (1, 2, 5) less the parent's position is (0, 0, 2), turned back it
    // is (-2, 0, 0), and divided by the scale (-1, 0, 0).
    ExpectNear(c->localPosition(), {-1, 0, 0});
    c->rotation(Quaternion::identity());
    // The parent is turned by +90 about y, so the child needs -90 locally for its world rotation
    // to be the identity.
    EXPECT_NEAR(Quaternion::Angle(c->localRotation(), Quaternion::Euler(0, -90, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(c->eulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(SceneHierarchyTest, SetParentKeepsWorldOrLocalValues) {
    Transform* p = GameObject::Create("p")->transform();
    p->position({10, 0, 0});
    Transform* keep = GameObject::Create("keep")->transform();
    keep->position({1, 1, 1});
    Transform* local = GameObject::Create("local")->transform();
    local->position({1, 1, 1});

    // Passing true keeps the world position, so the local one becomes 1 - 10 = -9 in x.
    keep->SetParent(p, true);
    ExpectNear(keep->position(), {1, 1, 1});
    ExpectNear(keep->localPosition(), {-9, 1, 1});
    // Passing false keeps the local values, so the object moves in the world to 10 + 1 = 11 in x.
    local->SetParent(p, false);
    ExpectNear(local->localPosition(), {1, 1, 1});
    ExpectNear(local->position(), {11, 1, 1});
    // The parent setter keeps the world position. Had it kept the local one, the object would now
    // be at (-9, 1, 1).
    keep->parent(nullptr);
    ExpectNear(keep->position(), {1, 1, 1});
}

TEST_F(SceneHierarchyTest, SetParentRefusesCyclesAndMixedKinds) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    // "b" is a child of "a", so this would close a loop and a walk up the parents would not end.
    // The next line tries the shortest loop, an object under itself.
    EXPECT_THROW(a->SetParent(b), std::invalid_argument);
    EXPECT_THROW(a->SetParent(a), std::invalid_argument);
    Transform* templ = GameObject::CreateTemplate("t")->transform();
    // Templates and scene objects may not be mixed in one tree, whichever of the two would be the
    // parent.
    EXPECT_THROW(a->SetParent(templ), std::invalid_argument);
    EXPECT_THROW(templ->SetParent(b), std::invalid_argument);
    // The refused calls left the existing link in place.
    EXPECT_EQ(b->parent(), a);
}

TEST_F(SceneHierarchyTest, LookAtTurnsForwardToTheTarget) {
    Transform* t = GameObject::Create("aim")->transform();
    t->position({0, 0, 18.44f});
    t->LookAt(Vector3{0, 0, 0});
    // The target lies straight down the z axis from the start, so forward is -z at unit length,
    // whatever the distance.
    ExpectNear(t->forward(), {0, 0, -1});
    Quaternion before = t->rotation();
    t->LookAt(t->position());  // no direction: unchanged
    EXPECT_EQ(t->rotation(), before);
}

TEST_F(SceneHierarchyTest, LayersTagsAndComponentLookups) {
    GameObject* go = GameObject::Create("go");
    EXPECT_EQ(go->tag(), "Untagged");
    go->layer(31);
    EXPECT_THROW(go->layer(32), std::out_of_range);
    // Layers run from 0 to 31. A refused value leaves the former one, so the layer is still 31
    // afterwards.
    EXPECT_THROW(go->layer(-1), std::out_of_range);
    EXPECT_EQ(go->layer(), 31);
    // The transform is found like other components, and it answers with its object's name.
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    EXPECT_EQ(go->transform()->name(), "go");
}

}  // namespace

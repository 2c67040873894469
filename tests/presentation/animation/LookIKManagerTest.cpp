// The look-IK registry: a new ball re-aims the registered IKs that have any IK on, no ball turns
// their head look off, and a slot never reaches a destroyed figure.
#include "presentation/animation/LookIKManager.h"

#include <gtest/gtest.h>

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "match/physics/BObject.h"

namespace ballpark {
namespace {

using R = SIPLAYER_ROLE;

// A ball as the ball manager hands it over: only its scene object is read.
class SceneBall : public BObject {
public:
    explicit SceneBall(GameObject* object) : m_Object(object) {}
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return m_Object->transform()->position(); }
    GameObject* GetBaseObject() override { return m_Object; }

private:
    GameObject* m_Object;
};

class LookIKManagerTest : public ::testing::Test {
protected:
    void TearDown() override { Scene::Reset(); }
    static PlayerIK* Figure(const char* name) { return GameObject::Create(name)->AddComponent<PlayerIK>(); }

    LookIKManager looks;
};

TEST_F(LookIKManagerTest, ANewBallTurnsTheHeadsOfRegisteredIKsThatHaveAnyIKOn) {
    PlayerIK* handOnly = Figure("Shortstop");
    handOnly->SetPlayerHandIK(GameObject::Create("Glove")->transform(), true);
    PlayerIK* idle = Figure("Catcher");
    PlayerIK* unregistered = Figure("Pitcher");
    unregistered->SetPlayerHandIK(nullptr, true);
    looks.RegistLookIK(R::eSR_SSMAN, handOnly);
    looks.RegistLookIK(R::eSR_CATCHER, idle);

    GameObject* ballObject = GameObject::Create("Ball");
    SceneBall ball(ballObject);
    looks.ApplyLookIK(&ball);
    EXPECT_TRUE(handOnly->LOOL_IK());
    EXPECT_EQ(handOnly->m_LookTarget.get(), ballObject->transform());
    EXPECT_TRUE(handOnly->m_bActiveLeftHandIK);
    EXPECT_NE(handOnly->m_HandTarget.get(), ballObject->transform());  // hand targets stay
    EXPECT_FALSE(idle->LOOL_IK());
    EXPECT_FALSE(unregistered->LOOL_IK());

    // All balls gone: the head look goes off, the hand stays on.
    looks.ApplyLookIK(nullptr);
    EXPECT_FALSE(handOnly->LOOL_IK());
    EXPECT_EQ(handOnly->m_LookTarget.get(), nullptr);
    EXPECT_TRUE(handOnly->m_bActiveLeftHandIK);
}

TEST_F(LookIKManagerTest, SlotsAreReplacedEmptiedClearedAndNeverReachADestroyedFigure) {
    PlayerIK* first = Figure("First");
    PlayerIK* second = Figure("Second");
    looks.RegistLookIK(R::eSR_UMPIRE_1B, first);
    looks.RegistLookIK(R::eSR_UMPIRE_1B, second);
    EXPECT_EQ(looks.LookIK(R::eSR_UMPIRE_1B), second);
    looks.UnRegistLookIK(R::eSR_UMPIRE_1B);
    EXPECT_EQ(looks.LookIK(R::eSR_UMPIRE_1B), nullptr);

    // Roles outside the 19 slots are ignored.
    looks.RegistLookIK(static_cast<R>(19), first);
    looks.RegistLookIK(static_cast<R>(-1), first);
    EXPECT_EQ(looks.LookIK(static_cast<R>(19)), nullptr);

    looks.RegistLookIK(R::eSR_CFMAN, first);
    first->SetPlayerLookIK(second->transform());
    DestroyImmediate(first->gameObject());
    EXPECT_EQ(looks.LookIK(R::eSR_CFMAN), nullptr);
    looks.ApplyLookIK(nullptr);  // nothing to touch

    looks.RegistLookIK(R::eSR_CATCHER, second);
    looks.Clear();
    EXPECT_EQ(looks.LookIK(R::eSR_CATCHER), nullptr);
}

}  // namespace
}  // namespace ballpark

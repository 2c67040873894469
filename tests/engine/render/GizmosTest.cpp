// The scene view's pass: every active, enabled behaviour draws in hierarchy order, each starting in
// white; the picture stays until the next pass; drawing outside the pass is refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/context/EngineContext.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Draws a line from the origin to its object's position, in its colour when one is set.
class MarkProbe : public Cloneable<MarkProbe> {
public:
    void OnDrawGizmos() override {
        if (tinted) Gizmos::color(Color::red());
        Gizmos::DrawLine(Vector3::zero(), transform()->position());
    }
    bool tinted = false;
};

class GizmosTest : public ::testing::Test {
protected:
    EngineContext client;
    EngineContext::Scope scope{client};
};

TEST_F(GizmosTest, ActiveBehavioursDrawInHierarchyOrderEachStartingWhite) {
    GameObject* first = GameObject::Create("First");
    first->transform()->position(Vector3(1, 0, 0));
    first->AddComponent<MarkProbe>()->tinted = true;
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(first->transform());
    child->transform()->position(Vector3(2, 0, 0));
    child->AddComponent<MarkProbe>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<MarkProbe>();
    hidden->SetActive(false);
    GameObject::Create("Disabled")->AddComponent<MarkProbe>()->enabled(false);

    Gizmos::DrawScene();
    const auto& draws = Gizmos::Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].b, Vector3(1, 0, 0));
    EXPECT_EQ(draws[0].color, Color::red());
    EXPECT_EQ(draws[1].b, Vector3(2, 0, 0));
    EXPECT_EQ(draws[1].color, Color::white());

    // The picture is the last pass's: a later pass draws it anew.
    child->SetActive(false);
    EXPECT_EQ(Gizmos::Draws().size(), 2u);
    Gizmos::DrawScene();
    EXPECT_EQ(Gizmos::Draws().size(), 1u);
}

TEST_F(GizmosTest, DrawingOutsideThePassIsRefused) {
    EXPECT_THROW(Gizmos::DrawLine(Vector3::zero(), Vector3::one()), std::logic_error);
    EXPECT_THROW(Gizmos::DrawCube(Vector3::zero(), Vector3::one()), std::logic_error);
    // A behaviour that fails while drawing leaves the pass closed behind it.
    class Failing : public Cloneable<Failing> {
    public:
        void OnDrawGizmos() override { throw std::runtime_error("broken mark"); }
    };
    GameObject::Create("Broken")->AddComponent<Failing>();
    EXPECT_THROW(Gizmos::DrawScene(), std::runtime_error);
    EXPECT_THROW(Gizmos::DrawLine(Vector3::zero(), Vector3::one()), std::logic_error);
}

}  // namespace
}  // namespace engine

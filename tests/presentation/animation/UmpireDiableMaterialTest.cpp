// The uniform number hidden on an umpire body.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "presentation/animation/UmpireDiableMaterial.h"
#include "support/presentation/UmpireFixture.h"

namespace ballpark {
namespace {

// Gives one renderer a body material and two number materials, runs the hider on its object and
// checks the colours slot by slot. Materials are shared pointers that several bodies can hold, so
// hiding must change what this renderer's slots refer to and leave the original material objects
// alone.
class UmpireDiableMaterialTest : public test::UmpireFixture {};

TEST_F(UmpireDiableMaterialTest, TheNumberMaterialsOfAnUmpireBodyAreHiddenOnItsOwnCopies) {
    const engine::Color white(1, 1, 1, 1);
    auto material = [&](const char* name) {
        auto m = std::make_shared<engine::Material>(nullptr);
        m->name(name);
        m->SetColor("_Color", white);
        return m;
    };
    auto body = material("Uniform_Body");
    auto number = material("M_Number_L_01");
    auto stroke = material("Number_stroke_R");
    GameObject* go = GameObject::Create("Umpire");
    auto* renderer = go->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->sharedMaterials({body, number, stroke});
    auto* hider = go->AddComponent<UmpireDiableMaterial>();
    hider->DiableUmpireMaterial(go);
    const auto& now = renderer->sharedMaterials();
    // The same pointer as before: a material that is not a number is neither copied nor replaced.
    EXPECT_EQ(now[0], body);
    // Zero alpha as well as zero colour, where the slot began as opaque white.
    EXPECT_TRUE(now[1]->GetColor("_Color").Equals(engine::Color(0, 0, 0, 0)));
    EXPECT_TRUE(now[2]->GetColor("_Color").Equals(engine::Color(0, 0, 0, 0)));
    EXPECT_TRUE(number->GetColor("_Color").Equals(white));  // the players' shared number stays
    // An object without a renderer and a null object must both be accepted without a crash.
    hider->DiableUmpireMaterial(GameObject::Create("NoRenderer"));
    hider->DiableUmpireMaterial(nullptr);
}

}  // namespace
}  // namespace ballpark

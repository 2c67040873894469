// The players' looks in the window's AI match (Xvfb with Mesa's software renderer under
// scripts/test.sh): a player's uniform top shows the picture of his team's uniform row, so its
// piping is in the row's second number colour, and his back number's digits are painted in its
// first; the soft shadow under a fielder darkens the ground where his hips' shadow falls. The pixels
// are told apart by the object-id pass. A test that cannot open its window fails and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/SimulatedMatch.h"
#include "app/WindowDressing.h"
#include "app/WindowMatch.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SunLight.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/players/MatchBodyLookOutlet.h"
#include "match/players/PlayerDressing.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/animation/PlayerBones.h"
#include "support/RegistryFixture.h"
#include "support/app/WindowMatchRun.h"

namespace ballpark::test {
namespace {

constexpr uint32_t kSeed = 5;
constexpr uint64_t kPitchStep = 88;  // the first pitch in the air
constexpr int kWidth = 480;
constexpr int kHeight = 360;

class WindowUniformTest : public RegistryFixture {
protected:
    // The match at the pitch step, then `look`.
    static std::string AtThePitch(const std::function<std::string(app::WindowMatch&, const TBAEPlayInfo&)>& look) {
        return WithWindowMatch(kSeed, true, kWidth, kHeight, [&](app::WindowMatch& match) -> std::string {
            while (match.STEPS() < kPitchStep)
                if (!match.Step()) return "the match ended early";
            const TBAEPlayInfo* play = match.SIM().MODE() ? match.SIM().MODE()->TPLAY_INFO() : nullptr;
            if (!play || !play->DEFENSE_TEAM() || !play->ATTACK_TEAM()) return "no play state";
            return look(match, *play);
        });
    }

    static engine::Camera* Eye(const Vector3& at, const Vector3& target) {
        GameObject* eye = GameObject::Create("TestCamera");
        eye->transform()->position(at);
        eye->transform()->rotation(engine::Quaternion::LookRotation(target - at));
        engine::Camera* camera = eye->AddComponent<engine::Camera>();
        camera->fieldOfView(40.0f);
        return camera;
    }

    static const std::uint8_t* Pixel(const std::vector<std::uint8_t>& rgba, int x, int y) {
        return &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
    }

    // The pixel is the colour under some light between the ambient one and full sun.
    static bool Lit(const std::uint8_t* p, const Color& c) {
        const float dot = p[0] * c.r + p[1] * c.g + p[2] * c.b, norm = 255.0f * (c.r * c.r + c.g * c.g + c.b * c.b);
        const float s = norm > 0.0f ? dot / norm : 0.0f;
        if (s < 0.45f || s > 1.05f) return false;
        const float want[3] = {c.r * s * 255.0f, c.g * s * 255.0f, c.b * s * 255.0f};
        for (int i = 0; i < 3; ++i)
            if (std::fabs(static_cast<float>(p[i]) - want[i]) > 14.0f) return false;
        return true;
    }
};

// Seen from behind, the second baseman (the AI team fields first) and the batter (the user's team)
// each wear the uniform top of their side: its cloth shows their uniform row's piping colour, and
// the back number's digit plates show the number colour.
TEST_F(WindowUniformTest, AUniformShowsItsTeamsColoursAndTheBackNumber) {
    std::vector<std::string> misses;
    const std::string failure = AtThePitch([&](app::WindowMatch& match, const TBAEPlayInfo& play) -> std::string {
        const TBAEPlayer* players[] = {play.DEFENSE_TEAM()->GetDefenceLineup(DEFENSE_ROLE::eDR_SBMAN),
                                       play.ATTACK_TEAM()->CURR_BATTER()};
        for (const TBAEPlayer* player : players) {
            const bool fielder = player != players[1];
            const std::string who = fielder ? "the second baseman" : "the batter";
            GameObject* model = player && player->POBJECT() ? player->POBJECT()->OBJECT() : nullptr;
            if (!model) return who + " has no model";
            Transform* top = model->transform()->Find("eAE_BODY");
            if (!top) {
                misses.push_back(who + " wears no uniform top");
                continue;
            }
            MatchBodyLook look;
            MatchBodyLookOutlet* looks = MatchBodyLookOutlet::Current();
            if (!looks || !looks->LookOf(*player, fielder, look) || !look.parts) return who + " has no look";
            const bool home = look.teamType == TEAM_TYPE::eTM_HOME;
            const uint32_t body = (*look.parts)[static_cast<std::size_t>(home ? ITEM_EQUIP::eIE_BODY_H : ITEM_EQUIP::eIE_BODY_A)];
            const uint32_t uniform = PlayerDressing::UniformUID(body);
            const Color piping = PlayerDressing::UniformColor(uniform, DEF_COLOR::eDC_NUMBER2);
            const Color number = PlayerDressing::UniformColor(uniform, DEF_COLOR::eDC_NUMBER1);

            const Vector3 chest = PlayerBones::Find(model, PlayerBones::eChest)->position();
            const Vector3 back = model->transform()->forward() * -1.0f;
            engine::Camera* camera = Eye(chest + back * 2.2f + Vector3(0.0f, 0.1f, 0.0f), chest);
            engine::SceneDrawer& drawer = match.DRAWER();
            drawer.Draw(*camera, kWidth, kHeight);
            drawer.DrawIds(*camera, kWidth, kHeight);
            const std::vector<std::uint8_t> rgba = drawer.ReadPixels();
            int cloth = 0, pipingSeen = 0, digits = 0, numberSeen = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    GameObject* hit = drawer.ObjectAt(x, y);
                    if (!hit || !hit->transform()->IsChildOf(top)) continue;
                    const auto* skin = hit->GetComponent<engine::SkinnedMeshRenderer>();
                    const std::shared_ptr<Material> material = skin ? skin->sharedMaterial() : nullptr;
                    if (!material) continue;
                    const std::string& name = material->name();
                    if (name == "Number_L" || name == "Number_R") {
                        ++digits;
                        numberSeen += Lit(Pixel(rgba, x, y), number);
                    } else if (material->mainTexture()) {
                        ++cloth;
                        pipingSeen += Lit(Pixel(rgba, x, y), piping);
                    }
                }
            GameObject::DestroyImmediate(camera->gameObject());
            if (cloth < 200) misses.push_back(who + "'s uniform cloth shows on " + std::to_string(cloth) + " pixels");
            if (pipingSeen < 10) misses.push_back(who + "'s cloth shows its piping colour on " + std::to_string(pipingSeen) + " pixels");
            if (digits < 40) misses.push_back(who + "'s back number shows on " + std::to_string(digits) + " pixels");
            // The plates are picked whole; their digits' strokes cover a good part of them.
            if (numberSeen * 8 < digits)
                misses.push_back(who + "'s back number is in its colour on " + std::to_string(numberSeen) + " of " +
                                 std::to_string(digits) + " pixels");
        }
        return "";
    });
    ASSERT_TRUE(failure.empty()) << failure;
    for (const std::string& miss : misses) ADD_FAILURE() << miss;
}

// Seen from above, the ground where the shortstop's hips throw their shadow is the field's (the
// shadow is not picked) and darker with his shadow than without it.
TEST_F(WindowUniformTest, AFieldersShadowDarkensTheGroundUnderHim) {
    const std::string failure = AtThePitch([&](app::WindowMatch& match, const TBAEPlayInfo& play) -> std::string {
        const TBAEPlayer* shortstop = play.DEFENSE_TEAM()->GetDefenceLineup(DEFENSE_ROLE::eDR_SSMAN);
        GameObject* model = shortstop && shortstop->POBJECT() ? shortstop->POBJECT()->OBJECT() : nullptr;
        Transform* hips = model ? PlayerBones::Find(model, PlayerBones::eHips) : nullptr;
        if (!hips) return "the shortstop has no skeleton";
        const Vector3 h = hips->position();
        const Vector3 ground = Vector3(h.x, 0.0f, h.z) + engine::SunLight::Scene().ShadowOffset(h.y);
        engine::Camera* camera = Eye(ground + Vector3(0.0f, 8.0f, -0.5f), ground);
        engine::SceneDrawer& drawer = match.DRAWER();
        const Vector3 p = camera->WorldToScreenPoint(ground);
        const int x = static_cast<int>(std::floor(p.x)), y = kHeight - 1 - static_cast<int>(std::floor(p.y));
        drawer.DrawIds(*camera, kWidth, kHeight);
        GameObject* hit = drawer.ObjectAt(x, y);
        GameObject* field = match.DRESSING().FIELD();
        if (!hit || !field || !hit->transform()->IsChildOf(field->transform()))
            return "the ground under his shadow shows " + (hit ? hit->name() : std::string("nothing"));
        auto brightness = [&] {
            drawer.Draw(*camera, kWidth, kHeight);
            const std::vector<std::uint8_t> rgba = drawer.ReadPixels();
            const std::uint8_t* c = Pixel(rgba, x, y);
            return static_cast<float>(c[0]) + c[1] + c[2];
        };
        const float shaded = brightness();
        std::vector<GameObject*> shadows;
        for (int i = 0; i < field->transform()->childCount(); ++i) {
            GameObject* child = field->transform()->GetChild(i)->gameObject();
            if (child->name() == "Shadow" && child->activeSelf()) shadows.push_back(child);
        }
        if (shadows.empty()) return "the field holds no shadow";
        for (GameObject* s : shadows) s->SetActive(false);
        const float open = brightness();
        for (GameObject* s : shadows) s->SetActive(true);
        if (!(shaded < open * 0.8f))
            return "the ground in his shadow is " + std::to_string(shaded) + " bright, without it " + std::to_string(open);
        return "";
    });
    EXPECT_TRUE(failure.empty()) << failure;
}

}  // namespace
}  // namespace ballpark::test

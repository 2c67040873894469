// The stands of the window's match against an AI team are full (Xvfb with Mesa's software renderer
// under scripts/test.sh): in a wide shot from high behind home plate the crowd's seats in view are
// drawn as figures, so where a kept seat stands the picture shows a spectator, not the empty stand
// that shows once the crowd's drawing is off. A test that cannot open its window fails and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/WindowMatch.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameMeshDrawer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/GameObject.h"
#include "foundation/TINFO.h"
#include "presentation/stadium/CrowdGroupManager.h"
#include "support/RegistryFixture.h"
#include "support/app/WindowMatchRun.h"

namespace ballpark::test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class WindowCrowdTest : public RegistryFixture {};

TEST_F(WindowCrowdTest, AWideShotShowsTheSpectatorsOfTheKeptSeats) {
    const std::string failure = WithWindowMatch(5, true, kWidth, kHeight, [](app::WindowMatch& match) -> std::string {
        while (match.STEPS() < 88)
            if (!match.Step()) return "the match ended early";
        CrowdGroupManager* crowd = TINFO::CROWD_MANAGER();
        if (!crowd) return "the match has no crowd";
        if (!crowd->ACTIVE()) return "the crowd is not drawn";
        GameObject* eye = GameObject::Create("WideCamera");
        eye->transform()->position({0.0f, 40.0f, -70.0f});
        eye->transform()->rotation(engine::Quaternion::LookRotation(Vector3(0.0f, -40.0f, 130.0f)));
        engine::Camera* camera = eye->AddComponent<engine::Camera>();
        camera->fieldOfView(70.0f);
        crowd->CULL_CAMERA(eye);
        if (!match.Step()) return "the match ended early";
        engine::SceneDrawer& drawer = match.DRAWER();
        drawer.Draw(*camera, kWidth, kHeight);
        const std::vector<std::uint8_t> full = drawer.ReadPixels();
        const int drawn = drawer.frameMeshes().drawn();
        crowd->ACTIVE(false);
        if (!match.Step()) return "the match ended early";
        drawer.Draw(*camera, kWidth, kHeight);
        const std::vector<std::uint8_t> empty = drawer.ReadPixels();
        if (drawer.frameMeshes().drawn() != 0) return "the crowd is drawn with its drawing off";

        // The chest of each kept seat in the picture: a spectator shows there.
        int seats = 0, shown = 0;
        for (const POSTYPE_MANAGER& block : crowd->m_PosTypeManager)
            for (const AUDData* seat : block.m_List) {
                if (!seat->bAlive) continue;
                const Vector3 p = camera->WorldToScreenPoint(seat->audBound.center + Vector3(0.0f, 0.3f, 0.0f));
                const int x = static_cast<int>(std::floor(p.x)), y = kHeight - 1 - static_cast<int>(std::floor(p.y));
                if (p.z <= 0.0f || x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                ++seats;
                // A far figure is a few pixels tall: it shows when a pixel about its chest changed.
                bool changed = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int px = std::clamp(x + dx, 0, kWidth - 1), py = std::clamp(y + dy, 0, kHeight - 1);
                        const std::size_t i = (static_cast<std::size_t>(py) * kWidth + px) * 4;
                        int difference = 0;
                        for (int c = 0; c < 3; ++c) difference += std::abs(full[i + c] - empty[i + c]);
                        changed = changed || difference > 24;
                    }
                shown += changed;
            }
        if (seats < 100) return "only " + std::to_string(seats) + " kept seats are in the wide shot";
        if (drawn < seats) return std::to_string(drawn) + " spectators drawn for " + std::to_string(seats) + " seats in view";
        if (shown * 10 < seats * 8)
            return "a spectator shows at " + std::to_string(shown) + " of the " + std::to_string(seats) + " kept seats in view";
        return "";
    });
    EXPECT_TRUE(failure.empty()) << failure;
}

}  // namespace
}  // namespace ballpark::test

// The game camera's batter entrances in the window's AI match (Xvfb under scripts/test.sh): from the
// first batter to the third, every step of a batter's entrance keeps the camera out of every body
// on the field, and through the object-id pass the second half of the move shows the batter at
// his chest. A test that cannot open its window fails and says why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/SimulatedMatch.h"
#include "app/WindowDressing.h"
#include "app/WindowMatch.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/R27_GLOBAL.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/camera/CameraClipSet.h"
#include "presentation/camera/GameCameraManager.h"
#include "support/RegistryFixture.h"
#include "support/app/WindowMatchRun.h"

namespace ballpark::test {
namespace {

constexpr uint32_t kSeed = 5;
// Seed 5's third batter is in the middle of his entrance by then.
constexpr uint64_t kLastStep = 1400;
constexpr int kWidth = 640;
constexpr int kHeight = 360;

class WindowCameraClipTest : public RegistryFixture {};

// The bodies on the field this step: the defence and the batter.
std::vector<GameObject*> Figures(const app::WindowMatch& match, const TBAEPlayInfo& play) {
    std::vector<GameObject*> figures;
    const app::WindowDressing& dressing = match.DRESSING();
    for (int role = 0; role <= static_cast<int>(SIPLAYER_ROLE::eSR_RFMAN); ++role)
        if (GameObject* f = dressing.FIGURE(play.DEFENSE_TEAM()->GetDefenceLineup(static_cast<SIPLAYER_ROLE>(role))))
            figures.push_back(f);
    if (GameObject* f = dressing.FIGURE(play.ATTACK_TEAM()->CURR_BATTER())) figures.push_back(f);
    return figures;
}

TEST_F(WindowCameraClipTest, ABattersEntranceKeepsTheCameraOutOfTheBodiesAndShowsTheBatter) {
    std::vector<std::string> misses;
    int entrances = 0;
    int looks = 0;
    const std::string failure = WithWindowMatch(kSeed, true, kWidth, kHeight, [&](app::WindowMatch& match) -> std::string {
        GameCameraManager* director = R27_GLOBAL::PS_CAMERAMANAGER();
        Camera* camera = director ? director->MAIN_CAMERA() : nullptr;
        CameraClipSet* clips = camera ? camera->gameObject()->GetComponent<CameraClipSet>() : nullptr;
        if (!clips) return "the game camera has no clip set";
        const CameraClip* was = nullptr;
        while (match.STEPS() < kLastStep) {
            if (!match.Step()) return "the match ended early";
            const TBAEPlayInfo* play = match.SIM().MODE() ? match.SIM().MODE()->TPLAY_INFO() : nullptr;
            const CameraClip* now = clips->PLAYING();
            const bool entrance = now && now->name.rfind("Cam_BatterApp", 0) == 0;
            if (entrance && now != was) ++entrances;
            was = entrance ? now : nullptr;
            if (!entrance || !play) continue;
            const Vector3 eye = camera->transform()->position();
            for (GameObject* figure : Figures(match, *play)) {
                const Vector3 foot = FigureFeet(figure);
                const float ground = std::hypot(eye.x - foot.x, eye.z - foot.z);
                if (eye.y < foot.y + 2.0f && ground < 1.0f)
                    misses.push_back("step " + std::to_string(match.STEPS()) + ": the camera stands " +
                                     std::to_string(ground) + " m from " + figure->name());
            }
            // From the middle of the move on, every tenth step, the batter's chest is in the picture
            // and it shows him.
            const float seconds = camera->gameObject()->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime *
                                  now->fLength;
            GameObject* batter = match.DRESSING().FIGURE(play->ATTACK_TEAM()->CURR_BATTER());
            if (!batter || seconds < now->fLength * 0.5f || match.STEPS() % 10 != 0) continue;
            ++looks;
            const Vector3 chest = FigureFeet(batter);
            engine::SceneDrawer& drawer = match.DRAWER();
            drawer.DrawIds(*camera, kWidth, kHeight);
            const Vector3 p = camera->WorldToScreenPoint(chest + Vector3(0.0f, 1.2f, 0.0f));
            const int x = static_cast<int>(std::floor(p.x * kWidth / camera->pixelWidth()));
            const int y = kHeight - 1 - static_cast<int>(std::floor(p.y * kHeight / camera->pixelHeight()));
            GameObject* hit = drawer.ObjectAt(x, y);
            if (!hit || !hit->transform()->IsChildOf(batter->transform()))
                misses.push_back("step " + std::to_string(match.STEPS()) + ": the batter's chest at (" + std::to_string(x) +
                                 ", " + std::to_string(y) + ") shows " + (hit ? hit->name() : std::string("nothing")));
        }
        return "";
    });
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_GE(entrances, 3) << "the first three batters each make an entrance";
    EXPECT_GE(looks, 3) << "each entrance is looked at through the object-id pass";
    for (const std::string& miss : misses) ADD_FAILURE() << miss;
}

}  // namespace
}  // namespace ballpark::test

#pragma once
// The AI match of a seed in a hidden window of the given size, started with the auto-player at the
// user's controls or without it (a user's prompt playing on after `promptWait` seconds, 0 never), then `play`: the reason when the window or the match fell short,
// or what `play` returns (empty: all went well). For the tests of the window's match (test_app).
//
//     const std::string failure = test::WithWindowMatch(5, true, 640, 360, [](app::WindowMatch& m) { ... });
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/WindowMatch.h"
#include "engine/scene/GameObject.h"
#include "presentation/animation/PlayerBones.h"
#include "support/TestTempDir.h"

namespace ballpark::test {

// Where a player's figure (app::WindowDressing::FIGURE) stands this step: its skeleton's root, which
// the pose carries forward and down from the body's origin; the figure's own place without one.
inline engine::Vector3 FigureFeet(engine::GameObject* figure) {
    engine::Transform* root = figure ? PlayerBones::Find(figure, PlayerBones::eRoot) : nullptr;
    return root ? root->position() : figure ? figure->transform()->position() : engine::Vector3();
}
// The point a chest's height over it, where the id pass finds the figure's body.
inline engine::Vector3 FigureChest(engine::GameObject* figure) { return FigureFeet(figure) + engine::Vector3(0.0f, 1.2f, 0.0f); }

inline std::string WithWindowMatch(uint32_t seed, bool autoPlay, int width, int height,
                                   const std::function<std::string(app::WindowMatch&)>& play, float promptWait = 0.0f) {
    std::string failure;
    TestTempDir data("windowmatch");
    app::CommandLine cl;
    cl.dataDir = data.str();
    cl.assetsDir = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    cl.seed = seed;
    std::ostringstream out;
    app::RunClient(cl, out, [&](app::ClientSession& session) {
        app::WindowMatch match(session, seed, TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY);
        app::WindowMatch::Options options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.autoPlay = autoPlay;
        options.promptWait = promptWait;
        std::string why;
        if (!match.Open(options, why)) {
            failure = "the window cannot open: " + why;
            return 1;
        }
        if (!match.Start()) {
            failure = "the match did not start: " + out.str();
            return 1;
        }
        failure = play(match);
        return failure.empty() ? 0 : 1;
    });
    return failure;
}

}  // namespace ballpark::test

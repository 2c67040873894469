// One frame of the match against an AI team in a 1280 x 720 window on the machine's GL (Mesa's
// software renderer under scripts/bench.sh, which gives the run a display) at the first pitch of
// seed 5, timed in parts: the whole frame as the window shows it (the picture, its copy to the
// window and the present), the picture through the game camera alone, until the GL has drawn it
// (the aim: under 16 ms), and the object-id pass. The present is the frame less the picture. The
// picture is timed again with the crowd option at its full amount (every seat filled; the options'
// default fills 30 of 100). Start-up and the frames before the pitch are outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <epoxy/gl.h>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/WindowMatch.h"
#include "bench/FreshRun.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "foundation/GAME_OPTION_MANAGER.h"

namespace {

using namespace ballpark;

constexpr uint64_t kPitchStep = 88;

enum class Part { Frame, Picture, FullCrowdPicture, Ids };

void WindowFrame(benchmark::State& state, Part part) {
    const std::filesystem::path data = BALLPARK_BENCH_DATA_DIR;
    app::CommandLine cl = bench::FreshRun(data, 5);
    std::ostringstream out;
    std::string error;
    app::RunClient(cl, out, [&](app::ClientSession& session) {
        // The stadium draws its seats by the amount when the match builds it.
        if (part == Part::FullCrowdPicture) GAME_OPTION_MANAGER::CROWD_AMOUNT(GAME_OPTION_MANAGER::kMaxCrowdAmount);
        app::WindowMatch match(session, 5, TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY);
        app::WindowMatch::Options options;
        options.hidden = true;
        if (!match.Open(options, error)) return 1;
        if (!match.Start()) {
            error = "the match did not start";
            return 1;
        }
        while (match.STEPS() < kPitchStep && match.Step()) {
        }
        engine::Camera* camera = match.CAMERA();
        if (part == Part::Picture || part == Part::FullCrowdPicture) state.SetLabel("goal: <= 16 ms a picture");
        for (auto _ : state) {
            switch (part) {
                case Part::Frame: match.Draw(); break;
                case Part::Picture:
                case Part::FullCrowdPicture:
                    // The software renderer draws on its own threads: the picture is done when they are.
                    match.DRAWER().Draw(*camera, options.width, options.height);
                    glFinish();
                    break;
                case Part::Ids: match.DrawIds(); break;
            }
        }
        return 0;
    });
    std::filesystem::remove_all(data);
    if (!error.empty()) state.SkipWithError(error.c_str());
}

void BM_WindowFrame(benchmark::State& state) { WindowFrame(state, Part::Frame); }
void BM_WindowPicture(benchmark::State& state) { WindowFrame(state, Part::Picture); }
void BM_WindowPictureFullCrowd(benchmark::State& state) { WindowFrame(state, Part::FullCrowdPicture); }
void BM_WindowIdPass(benchmark::State& state) { WindowFrame(state, Part::Ids); }
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_WindowPicture)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_WindowPictureFullCrowd)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_WindowIdPass)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

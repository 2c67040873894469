// One frame of the match against an AI team in a 1280 x 720 window on the machine's GL (Mesa's
// software renderer under scripts/bench.sh, which gives the run a display): the picture through the
// game camera and the object-id pass, timed apart, at the first pitch of seed 5 (the aim: each under
// 16 ms). Start-up and the frames before the pitch are outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/WindowMatch.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"

namespace {

using namespace ballpark;

constexpr uint64_t kPitchStep = 88;

void WindowFrame(benchmark::State& state, bool ids) {
    const std::filesystem::path data = BALLPARK_BENCH_DATA_DIR;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    app::CommandLine cl;
    cl.assetsDir = BALLPARK_SOURCE_DIR "/assets";
    cl.dataDir = data.string();
    cl.seed = 5;
    std::ostringstream out;
    std::string error;
    app::RunClient(cl, out, [&](app::ClientSession& session) {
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
        for (auto _ : state) {
            if (ids)
                match.DrawIds();
            else
                match.Draw();
        }
        return 0;
    });
    std::filesystem::remove_all(data);
    if (!error.empty()) state.SkipWithError(error.c_str());
}

void BM_WindowPicture(benchmark::State& state) { WindowFrame(state, false); }
void BM_WindowIdPass(benchmark::State& state) { WindowFrame(state, true); }
BENCHMARK(BM_WindowPicture)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_WindowIdPass)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

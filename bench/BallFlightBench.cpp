// Building one batted-ball flight over the test stadium: four arcs with their fence and wall searches
// and up to two rolls, as the hit-ball object does once per batted ball.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/scene/Scene.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "presentation/TestStadium.h"

namespace {

using namespace ballpark;

struct Launch {
    float lh;
    float lr;
    float v;
};

// A ground ball to the fence, a line drive, a fly ball in the park, a wall bounce, home runs into
// the stands and over centre field, and a pop-up behind home plate.
constexpr std::array<Launch, 7> kLaunches = {{{5, 0, 45}, {12, -20, 38}, {30, 10, 30}, {25, 0, 40},
                                              {20, 20, 45}, {30, 0, 40}, {70, 175, 20}}};

void BuildFlight(benchmark::State& state, const Launch& launch) {
    engine::Scene::Reset();
    TestStadium::Build();
    BBHitBall ball;
    for (auto _ : state) {
        ball.Initialize();
        ball.BLHDegree(launch.lh);
        ball.BLRDegree(launch.lr);
        ball.BHitPos({0.0f, 1.0f, 0.0f});
        ball.BForce(launch.v * BBMath::cfBallMass);
        ball.BuildBall(true);
        benchmark::DoNotOptimize(ball.BLiveTime());
    }
    engine::Scene::Reset();
}

void BM_BallFlightBuild(benchmark::State& state) { BuildFlight(state, kLaunches[static_cast<size_t>(state.range(0))]); }
BENCHMARK(BM_BallFlightBuild)->DenseRange(0, static_cast<int>(kLaunches.size()) - 1);

// The queries that follow a build: a position every fixed step of the flight.
void BM_BallFlightPositions(benchmark::State& state) {
    engine::Scene::Reset();
    TestStadium::Build();
    BBHitBall ball;
    ball.Initialize();
    ball.BLHDegree(30.0f);
    ball.BHitPos({0.0f, 1.0f, 0.0f});
    ball.BForce(30.0f * BBMath::cfBallMass);
    ball.BuildBall(true);
    for (auto _ : state) {
        for (float t = 0.0f; t < ball.BLiveTime(); t += 0.04f) benchmark::DoNotOptimize(ball.GetPosition(t));
    }
    engine::Scene::Reset();
}
BENCHMARK(BM_BallFlightPositions);

}  // namespace

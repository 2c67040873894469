// What a user runs, timed whole: the `ballpark` program itself, one process a mode (start-up, the
// dummy audio driver opened as in a real run, its server programs, the job, the end), its wall
// time against the CPU time of the process and the children it waited for ("wall_per_cpu", the
// aim: at most 1.5 in every mode); and the simulated match of seed 1 in game seconds per CPU second,
// of the whole process ("game_per_cpu_s", the aim: at least 10,000) and of the match loop alone
// ("loop_game_per_cpu_s"). The match loop runs in this process on the same seed: its game time is
// the process's too, which the bench checks by the result line both print.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/SimulatedMatch.h"
#include "bench/FreshRun.h"
#include "engine/time/Time.h"

extern char** environ;

namespace {

using namespace ballpark;

// A run of the program: its exit, wall and CPU seconds and what it printed.
struct ProcessRun {
    int status = -1;
    double wall = 0.0, cpu = 0.0;
    std::string out;
};

ProcessRun RunProgram(const std::vector<std::string>& args) {
    const std::filesystem::path data = BALLPARK_BENCH_DATA_DIR;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const std::string outPath = (data / "out.txt").string();
    std::vector<std::string> line = {BALLPARK_PROGRAM};
    line.insert(line.end(), args.begin(), args.end());
    line.insert(line.end(), {"--assets", BALLPARK_SOURCE_DIR "/assets", "--data-dir", (data / "run").string()});
    std::vector<char*> argv;
    for (std::string& a : line) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return run;
    rusage usage{};
    // The usage of the program and of the children it waited for (its server programs).
    while (::wait4(pid, &run.status, 0, &usage) < 0) {
    }
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    run.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    std::ifstream in(outPath);
    std::ostringstream text;
    text << in.rdbuf();
    run.out = text.str();
    std::filesystem::remove_all(data);
    return run;
}

std::string ResultLine(const std::string& out) {
    const std::size_t at = out.find("\nresult: ");
    if (at == std::string::npos) return std::string();
    return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// The simulated match of seed 1 in this process: its game seconds, the CPU seconds of its loop and
// its result line as the program prints it.
struct LoopRun {
    double game = 0.0, cpu = 0.0;
    std::string result, error;
};

LoopRun RunMatchLoop() {
    const std::filesystem::path data = BALLPARK_BENCH_DATA_DIR;
    app::CommandLine cl = bench::FreshRun(data, 1);
    std::ostringstream out;
    LoopRun run;
    const int rc = app::RunClient(cl, out, [&](app::ClientSession& session) {
        app::MatchJob match(session, 1);
        if (!match.Start()) return 1;
        const double start = ThreadCpuSeconds();
        while (match.Step()) {
        }
        run.cpu = ThreadCpuSeconds() - start;
        run.game = static_cast<double>(match.SIM().STEPS()) * Time::fixedDeltaTime();
        return match.Finish();
    });
    std::filesystem::remove_all(data);
    run.result = ResultLine(out.str());
    if (rc != 0 || run.result.empty()) run.error = "the match did not play to its end";
    return run;
}

const char* const kModes[] = {"sim", "ai", "realtime", "substitute", "friend", "server"};

void BM_WholeProcess(benchmark::State& state) {
    const std::string mode = kModes[state.range(0)];
    state.SetLabel(mode);
    const std::vector<std::string> args =
        mode == "server" ? std::vector<std::string>{"--server"} : std::vector<std::string>{"--mode", mode};
    double wall = 0.0, cpu = 0.0;
    ProcessRun last;
    for (auto _ : state) {
        last = RunProgram(args);
        if (!WIFEXITED(last.status) || WEXITSTATUS(last.status) != 0) {
            state.SkipWithError(("ballpark " + mode + " did not end with 0").c_str());
            return;
        }
        state.SetIterationTime(last.wall);
        wall += last.wall;
        cpu += last.cpu;
    }
    state.counters["wall_s"] = benchmark::Counter(wall, benchmark::Counter::kAvgIterations);
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["wall_per_cpu"] = cpu > 0.0 ? wall / cpu : 0.0;
    if (mode != "sim") return;
    const LoopRun loop = RunMatchLoop();
    if (!loop.error.empty() || loop.result != ResultLine(last.out)) {
        state.SkipWithError(("the match loop's match is not the program's: " + loop.result + " / " + ResultLine(last.out)).c_str());
        return;
    }
    state.counters["game_s"] = loop.game;
    state.counters["game_per_cpu_s"] = cpu > 0.0 ? loop.game * static_cast<double>(state.iterations()) / cpu : 0.0;
    state.counters["loop_game_per_cpu_s"] = loop.cpu > 0.0 ? loop.game / loop.cpu : 0.0;
}
BENCHMARK(BM_WholeProcess)->DenseRange(0, 5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The keyed local databases a client opens: the main database at start-up, the account list and
// the user's own database, each keyed with the client's pass phrase. A first start makes the files;
// a later start opens them again in a new client; a running client switches between them. The
// key derivation's strength is the database format's, so what is measured is how often it is paid.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Application.h"
#include "foundation/DBManager.h"

namespace {

using namespace ballpark;

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "ballpark-bench-keyed-open";

void Prepare(bool empty) {
    ::setenv(DBManager::kPassPhraseEnvironment, "bench-pass-phrase", 1);
    if (empty) std::filesystem::remove_all(kFolder);
    std::filesystem::create_directories(kFolder);
    engine::Application::persistentDataPath(kFolder.string());
}

void OpenAsAClientDoes(DBManager& db) {
    db.Initialize();
    db.OpenAccountDB();
    db.OpenDataBase(1);
}

// Arg 0: a first start in an empty data folder; 1: a later start, the files made before.
void BM_ClientStartOpens(benchmark::State& state) {
    const bool later = state.range(0) == 1;
    Prepare(true);
    if (later) {
        DBManager made;
        OpenAsAClientDoes(made);
    }
    for (auto _ : state) {
        if (!later) {
            state.PauseTiming();
            Prepare(true);
            state.ResumeTiming();
        }
        DBManager db;
        OpenAsAClientDoes(db);
    }
    std::filesystem::remove_all(kFolder);
}
BENCHMARK(BM_ClientStartOpens)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A running client going back to the account list and then to the user's database.
void BM_ClientSwitchesDatabases(benchmark::State& state) {
    Prepare(true);
    DBManager db;
    OpenAsAClientDoes(db);
    for (auto _ : state) {
        db.OpenAccountDB();
        db.OpenDataBase(1);
    }
    db.Destroy();
    std::filesystem::remove_all(kFolder);
}
BENCHMARK(BM_ClientSwitchesDatabases)->Unit(benchmark::kMillisecond);

}  // namespace

#include "app/ClientRun.h"

#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/framework/QRB_9Zavedud.h"

namespace ballpark::app {

namespace {

// Frames run when --frames is not given: enough for the start-up steps to complete.
constexpr int64_t kDefaultFrames = 10;

void ApplySettings(const CommandLine& cl) {
    if (!cl.dataDir.empty()) engine::Application::persistentDataPath(cl.dataDir);
    engine::Application::streamingAssetsPath(cl.assetsDir);
    if (!cl.language.empty()) engine::Application::systemLanguageCode(cl.language);
    engine::Random::InitState(cl.seed.value_or(1));
    engine::Time::UseVirtualClock();
}

}  // namespace

int RunClient(const CommandLine& cl, std::ostream& out) {
    ApplySettings(cl);

    // The start-up scene: the resource facade and the scene host, whose creation stage runs on Awake.
    engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
    engine::GameObject* root = engine::GameObject::Create("QRB_9Zavedud");
    QRB_9Zavedud* host = root->AddComponent<QRB_9Zavedud>();

    const int64_t frames = cl.frames.value_or(kDefaultFrames);
    engine::PlayerLoop::RunFrames(static_cast<int>(frames));

    out << "ballpark: data folder " << engine::Application::persistentDataPath() << "\n";
    out << "ballpark: language " << engine::Enum<SI_LANGUAGE_TYPE>::ToString(GAME_OPTION_MANAGER::LANGUAGE_TYPE())
        << "\n";
    out << "ballpark: ran " << engine::Time::frameCount() << " frames, match clock "
        << R27_GLOBAL::FIXED_TIME() << " s\n";

    WatchException* watcher = host->WATCH_EXCEPTION();
    if (watcher != nullptr && watcher->CheckHasException()) {
        out << "ballpark: start-up failed: " << watcher->ExceptionString() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace ballpark::app

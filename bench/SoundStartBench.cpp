// Starting a sound that has played before, on the mixer as a run opens it (SDL's "dummy" driver):
// a source starting its clip again, and a one-shot of the same clip. The clips are the shipped
// effect and music clips, each a new copy from the resource facade, as the sound cache holds them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerOutput.h"
#include "engine/log/Console.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

const std::string kAssets = BALLPARK_SOURCE_DIR "/assets";

struct Sounds {
    std::vector<std::shared_ptr<AudioClip>> clips;
    AudioSource* source = nullptr;
};

Sounds Load() {
    Console::SetSink([](LogLevel, const std::string&) {});
    Scene::Reset();
    Resources::root(kAssets);
    Sounds sounds;
    for (const char* name : {"Sound/cheer_People1", "Sound/bgm_start", "Sound/cheer_People2"})
        if (auto clip = Resources::Load<AudioClip>(name))
            sounds.clips.push_back(std::static_pointer_cast<AudioClip>(clip->Clone()));
    sounds.source = GameObject::Create("SoundManager")->AddComponent<AudioSource>();
    return sounds;
}

void BM_SoundStartAgain(benchmark::State& state) {
    MixerOutput mixer("dummy");
    AudioOutput::Current(&mixer);
    Sounds sounds = Load();
    if (!mixer.IsOpen() || sounds.clips.empty()) state.SkipWithError("no mixer or no clips");
    std::size_t i = 0;
    for (auto _ : state) {
        sounds.source->clip(sounds.clips[i++ % sounds.clips.size()]);
        sounds.source->Play();
    }
    sounds.source->Stop();
    AudioOutput::Current(nullptr);
    Scene::Reset();
    Resources::Reset();
}
BENCHMARK(BM_SoundStartAgain)->Unit(benchmark::kMicrosecond);

void BM_OneShotAgain(benchmark::State& state) {
    MixerOutput mixer("dummy");
    AudioOutput::Current(&mixer);
    Sounds sounds = Load();
    if (!mixer.IsOpen() || sounds.clips.empty()) state.SkipWithError("no mixer or no clips");
    std::size_t i = 0;
    for (auto _ : state) sounds.source->PlayOneShot(sounds.clips[i++ % sounds.clips.size()]);
    AudioOutput::Current(nullptr);
    Scene::Reset();
    Resources::Reset();
}
// Each one-shot keeps a channel until it has played, so the count of them is bounded.
BENCHMARK(BM_OneShotAgain)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

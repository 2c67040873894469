#pragma once
// The sound manager's scene for tests: a root object "SoundManager" with the audio cache and one
// child audio source per channel (named after its SOUND_TYPE), every sound option on and a full
// crowd, on a virtual clock of `step` seconds a frame. Clips go into the cache under a key, named
// by the key ("2042"), so a test reads what a channel played from a recording output or the
// source's clip.
//
//     SoundScene scene;                  // in a fixture's SetUp
//     scene.AddClip(2042, 3.0f);         // a three-second line under key 2042
//     scene.sound->PlayCommentary(2042, false);
//     scene.Source(SOUND_TYPE::eST_COMMENTARY)->clip()->name();   // "2042"
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "presentation/AudioCache.h"
#include "presentation/sound/SoundManager.h"

namespace ballpark::test {

struct SoundScene {
    explicit SoundScene(double step = 0.1) {
        engine::Scene::Reset();
        engine::Time::Reset();
        engine::Time::UseVirtualClock(step);
        GAME_OPTION_MANAGER::BGM_SOUND_ON(true);
        GAME_OPTION_MANAGER::EFFECT_SOUND_ON(true);
        GAME_OPTION_MANAGER::AMBIENT_SOUND_ON(true);
        GAME_OPTION_MANAGER::COMMENTARY_SOUND_ON(true);
        GAME_OPTION_MANAGER::CROWD_AMOUNT(100.0f);
        root = engine::GameObject::Create("SoundManager");
        root->SetActive(false);
        cache = root->AddComponent<AudioCache>();
        sound = root->AddComponent<SoundManager>();
        sound->AUDIO_CACHE(cache);
        for (int i = 0; i < SoundManager::kChannelCount; ++i) {
            const std::string name = Enum<SOUND_TYPE>::ToString(static_cast<SOUND_TYPE>(i));
            sound->m_SoundSource[static_cast<size_t>(i)] =
                engine::GameObject::Create(name, root->transform())->AddComponent<engine::AudioSource>();
        }
        root->SetActive(true);
    }
    ~SoundScene() {
        SoundManager::Instance(nullptr);
        engine::Scene::Reset();
        engine::Time::Reset();
    }
    SoundScene(const SoundScene&) = delete;
    SoundScene& operator=(const SoundScene&) = delete;

    // A clip of `seconds` under the key, named by the key.
    void AddClip(int32_t key, float seconds) {
        constexpr int kRate = 1000;
        cache->AddAudioClip(
            key, std::make_shared<engine::AudioClip>(std::to_string(key), kRate, 1, static_cast<int>(seconds * kRate)),
            true);
    }
    engine::AudioSource* Source(SOUND_TYPE type) const { return sound->m_SoundList[static_cast<size_t>(type)].SSOURCE(); }
    // The name of the clip on the channel's source, or "" without one.
    std::string ClipOn(SOUND_TYPE type) const {
        engine::AudioSource* source = Source(type);
        return source && source->clip() ? source->clip()->name() : "";
    }

    engine::GameObject* root = nullptr;
    AudioCache* cache = nullptr;
    SoundManager* sound = nullptr;
};

}  // namespace ballpark::test

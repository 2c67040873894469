/*
 * Plays one-shot clips through an audio source on the listener's object, scaled by a volume loaded
 * lazily from the preferences. PlaySound settles the volume first and then asks FindListener for a
 * listener, which is remembered in the SoundState of the current context and looked up again once
 * it stops being usable.
 */
#include "ui/framework/UISoundSystem.h"

#include "engine/context/EngineContext.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace ballpark {

namespace {

struct SoundState {
    Ref<engine::AudioListener> listener;
    bool loaded = false;
    float globalVolume = 1.0f;
};

SoundState& S() { return engine::EngineContext::Current().Get<SoundState>(); }

// The active, enabled cameras of the scene, depth first from its roots.
std::vector<engine::Camera*> ActiveCameras() {
    std::vector<engine::Camera*> out;
    for (GameObject* root : engine::Scene::GetRootGameObjects())
        for (engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>())
            if (camera->enabled()) out.push_back(camera);
    return out;
}

engine::AudioListener* FindListener() {
    SoundState& s = S();
    if (s.listener && s.listener->usable()) return s.listener.get();
    s.listener = nullptr;
    std::vector<engine::AudioListener*> listeners = engine::AudioListener::FindUsable();
    if (!listeners.empty()) {
        s.listener = listeners.front();
        return s.listener.get();
    }
    std::vector<engine::Camera*> cameras = ActiveCameras();
    engine::Camera* camera = nullptr;
    for (engine::Camera* c : cameras)
        if (c->gameObject()->CompareTag("MainCamera")) {
            camera = c;
            break;
        }
    if (camera == nullptr && !cameras.empty()) camera = cameras.front();
    if (camera != nullptr) s.listener = camera->gameObject()->AddComponent<engine::AudioListener>();
    // A listener just added to a camera gets the same usable test, so callers receive a usable one
    // or null.
    return s.listener && s.listener->usable() ? s.listener.get() : nullptr;
}

}  // namespace

engine::AudioListener* UISoundSystem::mListener() { return S().listener.get(); }
bool UISoundSystem::mLoaded() { return S().loaded; }
float UISoundSystem::mGlobalVolume() { return S().globalVolume; }

float UISoundSystem::soundVolume() {
    SoundState& s = S();
    if (!s.loaded) {
        s.loaded = true;
        s.globalVolume = engine::PlayerPrefs::GetFloat(kSoundKey, 1.0f);
    }
    return s.globalVolume;
}

void UISoundSystem::soundVolume(float value) {
    if (soundVolume() == value) return;
    S().globalVolume = value;
    engine::PlayerPrefs::SetFloat(kSoundKey, value);
}

engine::AudioSource* UISoundSystem::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch) {
    if (!clip || !clip->alive()) return nullptr;
    volume *= soundVolume();
    // The negated comparison also rejects a NaN volume, for which volume <= 0.01f would be false.
    // A clip volume of 0.5 at a sound volume of 0.01 gives 0.005 and stays silent, with no
    // listener looked up or created.
    if (!(volume > 0.01f)) return nullptr;
    engine::AudioListener* listener = FindListener();
    if (listener == nullptr) return nullptr;
    auto* source = listener->GetComponent<engine::AudioSource>();
    if (source == nullptr) source = listener->gameObject()->AddComponent<engine::AudioSource>();
    source->priority(50);
    // The source is reused by later sounds, so the pitch is written on each call; otherwise a clip
    // would inherit the pitch of the one before.
    source->pitch(pitch);
    source->PlayOneShot(clip, volume);
    return source;
}

}  // namespace ballpark
